#pragma once

#include "sheet/office.h"

#include <chrono>
#include <functional>

namespace orimanta::sheet {

class Connection;

/// LibreOffice Calc. Nothing is started or looked at before the first use.
class LibreOffice final : public Office {
public:
    struct Options {
        /// Called again and again while the office starts or is slow, so that the windows can repaint.
        std::function<void()> whileWaiting;
        /// The folder of a profile of its own; when empty, the user's office is used.
        QString profile;
        /// Needs no display, shows nothing and ends with this object. It is never the user's office:
        /// without a profile it gets a temporary one.
        bool headless = false;
        /// How long any one step may take before the office counts as gone.
        std::chrono::milliseconds patience = std::chrono::minutes(2);
    };

    explicit LibreOffice(Options options);

    std::unique_ptr<Application> newApplication() override;
    /// Makes an Excel 97 template (.xlt) of a flat OpenDocument spreadsheet (.fods).
    void convertToTemplate(const QString& sourcePath, const QString& templatePath);

    /// The live connection, made first if need be.
    std::shared_ptr<Connection> connection();

private:
    Options options_;
    std::shared_ptr<Connection> connection_;
};

} // namespace orimanta::sheet
