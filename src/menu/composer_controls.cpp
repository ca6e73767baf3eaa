/*
 * Makes the controls of the composer window and lays them out in a grid: the dish tree on the
 * left, the transfer buttons in the middle, the menu tabs on the right and a row for date, point
 * of sale and saved menus across the top. The constructor fills the pointer members step by step,
 * and later steps use controls made by earlier ones, so their order matters. The tab order comes
 * last because it names nearly all of them.
 */
#include "menu/composer_controls.h"

#include <QGridLayout>
#include <QTabBar>

namespace orimanta {

namespace {

constexpr int gap = 6;

QPushButton* smallButton(ChildWindow& window, const QString& name, const QString& sign, const QString& tip)
{
    QPushButton* button = window.signButton(name, sign, tip);
    // Follows the font: a height of 16 pixels gives a button 32 wide.
    button->setFixedWidth(button->fontMetrics().height() * 2);
    return button;
}

QPushButton* moveButton(ChildWindow& window, const QString& name, CommandIcon picture, const QString& whereTo)
{
    auto* button = smallButton(window, name, {},
                               "Изменить порядок следования рецептур. Переместить рецептуру " + whereTo);
    button->setIcon(imlMain(picture));
    // The button carries a picture and no text, so a screen reader needs a name to read out.
    button->setAccessibleName("Переместить рецептуру " + whereTo);
    return button;
}

/// For a control that is disabled most of the day and must still be read.
void keepLegibleWhenDisabled(QWidget* control)
{
    // Changes the disabled colours alone. The three roles cover labels, edit fields and buttons;
    // dark grey, 128 per channel, is divided by 1.5 and comes to about 85.
    QPalette colours = control->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(Qt::darkGray).darker(150));
    control->setPalette(colours);
}

QVBoxLayout* buttonColumn(QPushButton* upper, QPushButton* lower)
{
    auto* column = new QVBoxLayout;
    column->addWidget(upper);
    column->addWidget(lower);
    // Takes the spare height, so the two buttons stay together at the top.
    column->addStretch();
    return column;
}

QHBoxLayout* addPage(QTabWidget* tabs, const QString& name, const QString& caption)
{
    // Made without a parent, because addTab hands it over to the tab widget. The returned row is
    // already the page's layout and just needs filling.
    auto* page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, caption);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(gap, gap, gap, gap);
    row->setSpacing(gap);
    return row;
}

} // namespace

ComposerControls::ComposerControls(ChildWindow& window, ComposedMenu& menu)
{
    trvBl = window.make<DishBaseTree>("trvBl", window.context());
    LblBuff = window.make<QLabel>("LblBuff");
    LblBuff->setEnabled(false);
    keepLegibleWhenDisabled(LblBuff);
    // Without this the label would guess the format, and a text that looks like markup would not
    // appear as it is.
    LblBuff->setTextFormat(Qt::PlainText);
    // The width of the text is ignored, so a long one cannot push the column wider.
    LblBuff->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Must come before the next steps: lblMenu takes trvMenu as its buddy, and makeTransferButtons
    // measures the tab bar of tsMenu.
    makeMenuTabs(window, menu);
    lblMenu = window.label("lblMenu", "&Меню", trvMenu);

    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(gap, gap, gap, gap);
    grid->setSpacing(gap);
    grid->addLayout(makeTopRow(window), 0, 0, 1, 3);
    grid->addWidget(window.label("lblBl", "&Блюда", trvBl), 1, 0);
    grid->addWidget(trvBl, 2, 0);
    grid->addWidget(LblBuff, 3, 0);
    grid->addLayout(makeYieldRow(window), 4, 0);
    grid->addLayout(makeTransferButtons(window), 2, 1);
    grid->addWidget(lblMenu, 1, 2);
    // Spans rows 2 to 4, so the tabs reach from the top of the dish tree down to the yield row.
    grid->addWidget(tsMenu, 2, 2, 3, 1);
    // The row of the trees takes all the spare height. The outer columns share the spare width
    // equally, and the middle one keeps the width of its buttons.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    setTabOrder();
}

QLayout* ComposerControls::makeTopRow(ChildWindow& window)
{
    dtpDate = window.make<QDateEdit>("dtpDate", window.context().clock.today());
    dtpDate->setDisplayFormat("dd.MM.yyyy");
    dtpDate->setCalendarPopup(true);
    dtpDate->setToolTip("Дата на которую составляется (составлено) меню");

    cboReal = window.make<PointCombo>("cboReal", window.context());
    keepLegibleWhenDisabled(cboReal);
    cboReal->setToolTip("Для кого составляется меню");

    cmdReadMenu = window.make<QPushButton>("cmdReadMenu", "Загру&зить меню");
    cmdReadMenu->setToolTip("Загрузить выбранное меню");

    cboMenu = window.make<QComboBox>("cboMenu");
    cboMenu->setEditable(true);
    // A typed text does not become an entry of the list.
    cboMenu->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box gets a completer of its own, which would finish the typed text from
    // the list. It is made by setEditable, so it can be removed only after that call.
    cboMenu->setCompleter(nullptr);
    // The width is set by the eight characters below and not by the entries, so filling the list
    // does not shift the row.
    cboMenu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboMenu->setMinimumContentsLength(8);
    cboMenu->setToolTip("список дат на которые сохранено меню");
    // This box has no label, so its tip also serves as its name for a screen reader.
    cboMenu->setAccessibleName(cboMenu->toolTip());

    cBaseCalc = smallButton(window, "cBaseCalc", "...", "Изменить подключение к базе");

    auto* row = new QHBoxLayout;
    // Spelling out the element type lets labels, boxes and buttons share one list. Its order is
    // the order on the screen, each label before the control it leads to.
    for (QWidget* control : std::initializer_list<QWidget*>{window.label("lblDate", "&Дата", dtpDate),
                                                            dtpDate, window.label("lblReal", "д&ля", cboReal),
                                                            cboReal, cmdReadMenu, cboMenu, cBaseCalc})
        row->addWidget(control);
    row->addStretch();
    return row;
}

QLayout* ComposerControls::makeYieldRow(ChildWindow& window)
{
    txtOut = window.make<TextBox>("txtOut", Typing::yield);
    txtOut->setToolTip(
        "на какой выход пересчитать рецептуру (если не заполняется, то выход не пересчитывается)");
    tMarg = window.make<TextBox>("tMarg", Typing::number);
    // Wide enough for a yield in two parts, such as 250/30, in whatever font is set.
    for (TextBox* box : {txtOut, tMarg})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance("0000/000"));

    auto* row = new QHBoxLayout;
    row->addWidget(window.label("lblOut", "Пересчет на в&ыход", txtOut));
    row->addWidget(txtOut, 1);
    row->addWidget(window.label("lMarg", "На&ц.,%", tMarg));
    row->addWidget(tMarg, 1);
    return row;
}

QLayout* ComposerControls::makeTransferButtons(ChildWindow& window)
{
    cmdAdd = smallButton(window, "cmdAdd", ">", "добавить рецептуру в меню");
    cmdDel = smallButton(window, "cmdDel", "<", "удалить рецептуру из меню");
    QVBoxLayout* column = buttonColumn(cmdAdd, cmdDel);
    // Lowers the buttons by the height of the tab bar and the page's margin, so that ">" starts
    // level with the page's content: a bar of 24 pixels gives 24 + 6 = 30.
    column->insertSpacing(0, tsMenu->tabBar()->sizeHint().height() + gap);
    return column;
}

void ComposerControls::makeMenuTabs(ChildWindow& window, ComposedMenu& menu)
{
    tsMenu = window.make<QTabWidget>("tsMenu");
    trvMenu = window.make<MenuTree>("trvMenu", window.context(), menu);
    cUp = moveButton(window, "cUp", CommandIcon::up, "вверх");
    cDown = moveButton(window, "cDown", CommandIcon::down, "вниз");
    lProds = window.make<PortionsList>("lProds", window.context().prompts, menu);
    lProds->setAccessibleName("Продукты");

    QHBoxLayout* treePage = addPage(tsMenu, "menu", "Меню");
    // The tree takes the spare width of the page, and the move buttons keep theirs.
    treePage->addWidget(trvMenu, 1);
    treePage->addLayout(buttonColumn(cUp, cDown));
    addPage(tsMenu, "prods", "Продукты")->addWidget(lProds);
}

void ComposerControls::setTabOrder()
{
    // As a second way to its bar, the tab widget would keep Tab from coming round to the first control.
    tsMenu->setFocusProxy(nullptr);
    tsMenu->setFocusPolicy(Qt::NoFocus);

    QWidget* tabs = tsMenu->tabBar();
    const QList<QWidget*> order{dtpDate, cboReal, cmdReadMenu, cboMenu, cBaseCalc, trvBl, txtOut, tMarg,
                                cmdAdd,  cmdDel,  tabs,        trvMenu, cUp,       cDown, lProds};
    // Each call places one widget right after another, so the pairs must be linked from first to
    // last to form one chain. A new control needs a place in the list above, or Tab reaches it out
    // of turn.
    for (qsizetype next = 1; next < order.size(); ++next)
        QWidget::setTabOrder(order[next - 1], order[next]);
}

} // namespace orimanta
