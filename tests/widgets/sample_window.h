#pragma once

#include "canteen/canteen.h"
#include "support/widgets.h"
#include "widgets/child_window.h"

#include <gmock/gmock.h>

namespace orimanta::test {

/// An empty window of 400 by 300 pixels that a test furnishes from outside.
class SampleWindow : public ChildWindow {
public:
    explicit SampleWindow(Context& context) : ChildWindow(context, "fSample", "Проба", {6000, 4500}) {}

    using ChildWindow::rememberPlacement;
    using ChildWindow::setFixedFrame;
};

class WindowTest : public testing::Test {
protected:
    Canteen canteen;
    SampleWindow window{canteen.context};
};

inline Error sampleError()
{
    return {ErrorCode::baseLocked, "База занята"};
}

} // namespace orimanta::test
