#pragma once

#include "app/main_window.h"
#include "app/running_copy.h"

#include <memory>

namespace orimanta {

/// The world outside the program; tests hand in their own.
struct Environment {
    QString settingsFile;
    QString programFolder;
    QStringList arguments;
    Prompts& prompts;
    const Clock& clock;
    sheet::Office& office;
    std::function<void(const QString& folder)> showFolder = openInFileManager;
};

/// One run of the program. It owns all the state and lends it to the windows.
class Program {
public:
    explicit Program(Environment environment);

    /// Start-up. True when the main window is up; otherwise the user has been told why not.
    bool Main();
    mdiMain& objMain() { return *objMain_; }
    const Context& context() const { return context_; }
    const ComposedMenu& menu() const { return menu_; }

private:
    void confirmFurtherCopy();
    void configure();
    void openBases();
    void showMainWindow();

    Environment environment_;
    RunningCopy thisCopy_;
    Settings settings_;
    DataConfig config_;
    db::Connections connections_;
    BaseSwitcher bases_;
    PieceRules pieces_;
    QStringList MenuTypes;
    StatusLabel status_;
    Context context_;
    ReportContext reports_;
    ComposedMenu menu_;
    std::unique_ptr<mdiMain> objMain_;
};

} // namespace orimanta
