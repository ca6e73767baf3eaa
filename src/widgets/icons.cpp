/*
 * Loads the program's SVG pictures from its compiled-in resources and maps the two icon
 * enumerations to them by name.
 */
#include "widgets/icons.h"

// A static library's resources are linked only when something names them, outside any namespace.
static QIcon loadIcon(const QString& name)
{
    Q_INIT_RESOURCE(icons);
    return QIcon(":/icons/" + name + ".svg");
}

namespace orimanta {

QIcon programIcon()
{
    return loadIcon("program");
}

QIcon imlMainV(TreeIcon position)
{
    // The enumeration has gaps, and a number cast to it may match no case: 25 leaves the switch
    // and gives an empty icon, just as none does.
    switch (position) {
    case TreeIcon::collection:
        return loadIcon("collection");
    case TreeIcon::dish:
        return loadIcon("dish");
    case TreeIcon::product:
        return loadIcon("product");
    case TreeIcon::base:
        return loadIcon("base");
    case TreeIcon::group:
        return loadIcon("group");
    case TreeIcon::none:
        break;
    }
    return {};
}

QIcon imlMain(CommandIcon picture)
{
    switch (picture) {
    case CommandIcon::up:
        return loadIcon("up");
    case CommandIcon::down:
        return loadIcon("down");
    }
    return {};
}

} // namespace orimanta
