/*
 * Command-line entry that builds a data folder at the path given as its sole argument; it exits
 * with 0 on success, 1 on an Error and 2 on wrong usage.
 */
#include "data_folder/data_folder.h"
#include "error.h"
#include "recipes/codec.h"

#include <QCoreApplication>

#include <iostream>

using namespace orimanta;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first argument.
    if (arguments.size() != 2 || arguments[1].isEmpty() || arguments[1].startsWith('-')) {
        std::cerr << "Вызов: orimanta-make-data <новая папка данных>\n";
        return 2;
    }
    try {
        // The program reads dish bases with the key of the user's settings.
        const Settings settings(Settings::defaultFile());
        settings.requireReadable();
        const TextKey key(settings);
        data::makeDataFolder(arguments[1], data::readSources(), key.value());
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
