/*
 * Checks for a display, sets up the application's look and services, and hands them to Program.
 * The event loop starts only if Main succeeds; otherwise the process ends with a failure code.
 */
#include "app/program.h"
#include "sheet/libre_office.h"
#include "widgets/dialog_prompts.h"
#include "widgets/look.h"

#include <QApplication>

#include <cstdio>

namespace {

bool hasDisplay()
{
    // One non-empty variable is enough; QT_QPA_PLATFORM also admits platforms that need no screen.
    // The check precedes QApplication, which would abort without a usable platform.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    using namespace orimanta;

    if (!hasDisplay()) {
        std::fputs("Ориманте нужен графический экран, а его нет: не задана переменная DISPLAY.\n"
                   "Orimanta needs a graphical display, and there is none: DISPLAY is not set.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    const QApplication application(argc, argv);
    setUpLook();

    // These objects are declared before program, which is given them, and so are destroyed after
    // it.
    DialogPrompts prompts;
    const SystemClock clock;
    sheet::LibreOffice office({.whileWaiting = repaintWindows});
    Program program({.settingsFile = Settings::defaultFile(),
                     .programFolder = QApplication::applicationDirPath(),
                     .arguments = QApplication::arguments().mid(1),
                     .prompts = prompts,
                     .clock = clock,
                     .office = office});
    return program.Main() ? QApplication::exec() : EXIT_FAILURE;
}
