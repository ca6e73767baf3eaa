// The program in a process of its own, with nobody at the keyboard.
//   <folder>                    starts, says so and ends
//   <folder> <collection>       also works in the composer and the card, and prints its peak memory in KiB

#include "ready.h"
#include "sheet/libre_office.h"
#include "widgets/look.h"
#include "workplace.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace orimanta;

void work(bench::Workplace& place, const QString& collection)
{
    const bench::MenuComposer composer(place);
    composer.pick(collection);
    composer.loadSavedDay(0);

    const QTemporaryDir cards;
    composer.saveCards(cards.path());

    const bench::ProductCard card(place);
    card.showNext();
}

QString peakKibibytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1);
}

} // namespace

int main(int argc, char** argv)
try {
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    setUpLook();

    sheet::LibreOffice office({.whileWaiting = repaintWindows, .headless = true});
    bench::Workplace place(arguments.value(1), office);
    bench::announceReady(place.mainWindow());
    if (arguments.size() > 2) {
        work(place, arguments[2]);
        std::puts(qPrintable(peakKibibytes()));
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
