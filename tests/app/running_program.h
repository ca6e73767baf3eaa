#pragma once

#include "app/program.h"
#include "canteen/canteen.h"
#include "sheet_support/memory_office.h"
#include "support/widgets.h"

#include <QAction>

namespace orimanta::test {

/// The whole program on the folder of a canteen, with a scripted user and an office in memory.
struct RunningProgram : testing::Test {
    std::unique_ptr<Program> newCopy(const QStringList& arguments = {})
    {
        return std::make_unique<Program>(Environment{canteen.settings.file(), canteen.programFolder(),
                                                     arguments, prompts, canteen.clock, *officeInUse});
    }

    bool start(const QStringList& arguments = {})
    {
        program.reset();
        program = newCopy(arguments);
        return program->Main();
    }

    mdiMain& main() { return program->objMain(); }

    void choose(const QString& menuItem)
    {
        control<QAction>(main(), menuItem)->trigger();
        settle();
    }

    Canteen canteen;
    ScriptedPrompts& prompts = canteen.prompts;
    MemoryOffice office;
    sheet::Office* officeInUse = &office; ///< at the next start
    std::unique_ptr<Program> program;
};

} // namespace orimanta::test
