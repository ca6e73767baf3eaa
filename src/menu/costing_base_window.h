#pragma once

#include "widgets/base_chooser.h"
#include "widgets/window_host.h"

namespace orimanta {

/// The list of costing bases. A switch empties the menu composer, so the list takes the composer's
/// place when it is opened over it, and asks before dishes are lost.
class fDopCalc : public BaseChooser {
    Q_OBJECT

public:
    /// The composer, if one is open, is among the host's windows.
    fDopCalc(Context& context, const WindowHost& host);

protected:
    bool confirmSwitch() override;

private:
    const WindowHost& host_;
};

} // namespace orimanta
