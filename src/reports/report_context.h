#pragma once

#include "model/context.h"
#include "reports/blank/blank_layout.h"

#include <functional>

namespace orimanta {

namespace sheet {
class Office;
}

void openInFileManager(const QString& folder);

/// What the documents are made with. The application owns one.
struct ReportContext {
    Context& context;
    sheet::Office& office;
    MenuBlankLayout blankLayout = {};
    std::function<void(const QString& folder)> showFolder = openInFileManager;
};

} // namespace orimanta
