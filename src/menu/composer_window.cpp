#include "menu/composer_window.h"

#include "widgets/base_chooser.h"

namespace orimanta {

frmMenu::frmMenu(Context& context, ComposedMenu& menu, const ReportContext& reports)
    : ChildWindow(context, "frmMenu", "Меню", {5655, 4755}), composer_(*this, menu), adding_(composer_),
      edits_(composer_), corrections_(composer_), storage_(composer_),
      popups_(composer_, reports, storage_, edits_, corrections_)
{
    // Never placed before, it opens in the top left corner, whatever other windows stand there.
    rememberPlacement(StoredMinimised::opensMaximised, QPoint(0, 0));
    connectPortions();
    connectBaseSwitch();

    startEmpty();
    composer_.ui.trvBl->Prepare_Tree_Bl();
    composer_.ui.trvBl->setFocus();
}

QSize frmMenu::sizeHint() const
{
    // At the design size the trees would hide the prices, which stand at the ends of their lines.
    const QFontMetrics text = fontMetrics();
    return ChildWindow::sizeHint().expandedTo({text.horizontalAdvance('0') * 140, text.height() * 40});
}

bool frmMenu::mayDropMenu()
{
    return !composer_.menu.hasDishes() || edits_.confirmClear();
}

bool frmMenu::selectPoint(const PointOfSale& point)
{
    PointCombo& points = *composer_.ui.cboReal;
    const int entry = points.findData(point.ID);
    if (entry < 0 || points.itemText(entry) != point.name)
        return false;
    if (points.shownId() != point.ID) {
        edits_.cmdClear_Click(false);
        points.selectPoint(point.ID);
    }
    return true;
}

const ComposedMenu& frmMenu::showSavedMenu(QDate date, int pointOfSale, const QStringList& variants)
{
    storage_.load({date, pointOfSale}, variants);
    return composer_.menu;
}

bool frmMenu::mayDropMenuForSwitch()
{
    return switchConsented_ || !composer_.menu.hasDishes() || confirmSwitch();
}

void frmMenu::connectPortions()
{
    PortionsList* list = composer_.ui.lProds;
    const auto ask = [list] { list->askPortions(); };
    onEvent(composer_.ui.tsMenu, &QTabWidget::currentChanged, "tsMenu_Click",
            [this] { composer_.showCurrentTab(); });
    onCommand(list, &QTreeWidget::itemDoubleClicked, "lProds_DblClick", ask);
    onKey(list, {Qt::Key_Return}, "lProds_DblClick", ask);
}

void frmMenu::connectBaseSwitch()
{
    attachBasePopup(*this, composer_.ui.cBaseCalc, "cPCalcs", BaseKind::costing);
    onCommand(composer_.ui.cBaseCalc, &QPushButton::clicked, "cBaseCalc_Click", [this] {
        switchConsented_ = confirmSwitch();
        if (switchConsented_)
            emit costingBasesRequested();
    });
    // The consent was for the menu as it stood.
    connect(composer_.ui.trvMenu, &MenuTree::rebuilt, this, &frmMenu::forgetSwitchConsent);
    onEvent(&context().bases, &BaseSwitcher::switched, "cPCalcs_Click", [this](BaseKind kind) {
        if (kind == BaseKind::costing)
            startEmpty();
    });
}

bool frmMenu::confirmSwitch()
{
    return context().prompts.question(
        "После смены подключения необходимо повторно составить текущее меню. Продолжить");
}

void frmMenu::startEmpty()
{
    // The menu goes first: whatever fails next, no dish of another base is left to be saved here.
    edits_.cmdClear_Click(false);
    composer_.ui.trvMenu->Prepare_Tree_Menu();
    composer_.ui.cboReal->Fill_Real_List();
}

} // namespace orimanta
