// Imports one Access base and prints the milliseconds. The import forks, which costs more the larger the
// process is, so it is timed in one like the program at its start.

#include "db/base_file.h"
#include "workplace.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
try {
    using namespace orimanta;

    const QApplication application(argc, argv);
    const QString file = QApplication::arguments().value(1);
    bench::UnattendedPrompts prompts;
    QString workingCopy;
    std::puts(QByteArray::number(bench::timed([&] { workingCopy = db::sqliteFileOf(file, prompts); })));
    bench::require(workingCopy != file, file + " is no Access base");
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
