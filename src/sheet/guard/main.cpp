// Tidies the office up after a program that died without doing so. The program holds the other end of
// the standard input, and kills the guard when it ends in good order.
//
// orimanta-office-guard <pipe name> [--headless]

#include "sheet/uno/bridge.h"

#include <QDeadlineTimer>

#include <iostream>
#include <thread>

using namespace orimanta::sheet;
using namespace std::chrono_literals;

int main(int argc, char** argv)
{
    if (argc < 2)
        return EXIT_FAILURE;
    std::cin.ignore();

    // The office may still be starting.
    for (const QDeadlineTimer deadline(30s); !deadline.hasExpired();) {
        if (const auto bridge = Bridge::connect(argv[1], 30s)) {
            try {
                runOnMainThread(bridge->mainThread(), [&] { bridge->leave(argc > 2); });
            } catch (const css::uno::Exception&) {
                // It has gone already.
            }
            return EXIT_SUCCESS;
        }
        std::this_thread::sleep_for(200ms);
    }
    return EXIT_FAILURE;
}
