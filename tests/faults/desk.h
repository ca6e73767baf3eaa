#pragma once

#include "app/program.h"
#include "canteen/canteen.h"
#include "menu/composer_window.h"
#include "sheet_support/memory_office.h"

namespace orimanta::test {

/// Says Yes to everything. Which boxes a fault brings up cannot be scripted, so they are judged afterwards.
class AgreeableUser final : public Prompts {
public:
    void message(const QString& text, Icon, const QString&) override;
    bool question(const QString& text, Icon, const QString&) override;
    std::optional<QString> input(const QString& text, const QString&, const QString&, Answer) override;
    QString Browse_For_Folder(const QString& title) override;

    QStringList boxes;
    std::function<void(const QString&)> onBox = [](const QString&) {};
};

/// A canteen with one menu variant, "Обед", and an agreeable user at work in it.
struct Desk {
    Desk();

    /// Starts the real program on the folder and ends it. True when its main window came up.
    bool startProgram();

    /// Shows the user what the action throws.
    void attempt(const Action& action);
    /// Costs a recipe for the dining room and appends it to the menu.
    void addDish(const QString& table, const QString& recipe);
    /// Takes a recipe the whole way: the lists of the tree, a new menu of it, its card and its blank.
    void costAndPrint(const QString& table, const QString& recipe);
    /// Opens the composer, which is then given the menu that was composed so far.
    void openComposer();
    /// "Сохранить" in the composer.
    void saveMenu();

    Canteen canteen;
    AgreeableUser user;
    Context context{canteen.settings,  canteen.config, canteen.connections, canteen.bases, canteen.pieces,
                    canteen.MenuTypes, user,           canteen.status,      canteen.clock};
    MemoryOffice office;
    ReportContext reports{context, office};
    ComposedMenu menu{{"Обед"}};
    QMdiArea area;
    WindowHost host{context, area};
};

/// "ok", or what SQLite finds wrong with the base.
QString integrityOf(const db::Database& base);

} // namespace orimanta::test
