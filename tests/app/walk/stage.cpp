/*
 * Builds the folder, dishes and templates that a walk needs and runs the program on them. The
 * constructor prepares the data before start(), which may be called again later: it replaces the
 * program but keeps the folder, the office and the user. The window queries read the MDI area
 * afresh at each call.
 */
#include "stage.h"

#include "reports/templates.h"
#include "support/files.h"
#include "support/widgets.h"

#include <QDir>

namespace orimanta::test {

// The initialisers rely on the order of declaration: canteen, dice and journal stand before user,
// which takes the folder path and the two references.
Stage::Stage(unsigned seed)
    : journal(seed), dice(seed), user(dice, journal, canteen.programFolder() + "/Карты/")
{
    QDir(canteen.programFolder()).mkdir("Карты");
    addAwkwardDishes();
    addTemplates();
    start();
}

void Stage::start()
{
    // The old program must be gone first; the assignment alone would build the new one while the
    // old still ran on the same folder.
    program.reset();
    program = std::make_unique<Program>(Environment{canteen.settings.file(),
                                                    canteen.programFolder(),
                                                    {},
                                                    user,
                                                    canteen.clock,
                                                    office,
                                                    [](const QString&) {}});
    if (!program->Main())
        throw std::logic_error("the program did not start");
    costingBaseSwitched = false;
    // Connected after Main(), so switches during start-up do not count. The main window is the
    // context object, so the connection ends with it. Once set, the flag stays true until the next
    // start, even if the base is switched back.
    QObject::connect(&context().bases, &BaseSwitcher::switched, &main(), [this](BaseKind kind) {
        costingBaseSwitched = costingBaseSwitched || kind == BaseKind::costing;
    });
    showActive(main());
}

QList<ChildWindow*> Stage::windows() const
{
    QList<ChildWindow*> open;
    // A closed window can linger in the area until its deletion, so it is skipped here.
    for (const QMdiSubWindow* frame : static_cast<QMdiArea*>(main().centralWidget())->subWindowList()) {
        if (auto* child = qobject_cast<ChildWindow*>(frame->widget()); child && !child->isClosed())
            open << child;
    }
    return open;
}

ChildWindow* Stage::window(const QString& name) const
{
    for (ChildWindow* open : windows()) {
        if (open->objectName() == name)
            return open;
    }
    return nullptr;
}

void Stage::addAwkwardDishes()
{
    const int egg = canteen.addProduct("Яйцо штучное", 9);
    const int water = canteen.addProduct("Вода даровая", 0);
    canteen.settings.save("Перевод", "1", QString("%1;40;1").arg(egg));
    // Cases that ordinary dishes miss: a product without a price, one product listed twice with
    // zero weights the second time, a dish without products, and outputs such as "1/2". The
    // products come first because the recipes need their codes.
    canteen.addCollection("Особые", {{"Яйцо [1 шт.]", "40", {{egg, 40, 40}}},
                                     {"Кипяток", "1/2", {{water, 200, 200}}},
                                     {"Дважды яйцо", "80/20", {{egg, 40, 40}, {egg, 0, 0}}},
                                     {"Пустое", "0", {}}});
}

void Stage::addTemplates()
{
    QDir(canteen.root()).mkdir("Шаблоны");
    for (const char* name : {Шаблоны::costingCard, Шаблоны::menuBlank, Шаблоны::productsStatement})
        writeFile(canteen.config.templatePath(name), {});
    // The template files above are empty, so the cell names are given to the office directly.
    office.definedNames = {{"Старт_Табл", "A6"}, {"Код_Кол", "A5"},   {"Имя_Кол", "B5"},
                           {"Брутто_Кол", "C5"}, {"Нетто_Кол", "D5"}, {"Предпр_Имя", "A1"},
                           {"Дата_Яч", "B2"}};
}

} // namespace orimanta::test
