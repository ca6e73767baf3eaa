/*
 * Lists the saved menus of one point of sale and prints the chosen ones as one summary. Choosing a
 * point runs Load_Dates, which fills saved_ and the visible list in the same order. cForm_Click
 * then turns the selected row numbers into blocks and hands them to showSummary with the composer.
 * The list and saved_ must change together, because a row number is used as an index into saved_.
 */
#include "reports/windows/summary_window.h"

#include "widgets/point_combo.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orimanta {

fSvodMenu::fSvodMenu(Context& context, const ReportContext& reports, OpenComposer openComposer)
    : ChildWindow(context, "fSvodMenu", "Сводная ведомость по меню", {7095, 5100}), reports_(reports),
      openComposer_(std::move(openComposer)), cReal_(make<PointCombo>("cReal", context)),
      lvDates_(make<QTreeWidget>("lvDates")), cForm_(make<QPushButton>("cForm", "Сформировать"))
{
    layOut();
    setDefaultButton(cForm_);
    rememberPlacement();

    // Choosing the point already shown reads the list again, which picks up menus saved in the
    // meantime.
    for (const auto chosen : {&PointCombo::pointChanged, &PointCombo::pointChosenAgain})
        onEvent(cReal_, chosen, "Load_Dates", [this] { Load_Dates(); });
    onCommand(cForm_, &QPushButton::clicked, "cForm_Click", [this] { cForm_Click(); });
    onEvent(&context.bases, &BaseSwitcher::switched, "Form_Load", [this](BaseKind kind) {
        if (kind != BaseKind::costing)
            return;
        // The old rows go first, so menus of the former base can't stay in view if filling the
        // points fails.
        clearDates();
        cReal_->Fill_Real_List();
    });

    cReal_->Fill_Real_List();
    lvDates_->setFocus();
}

void fSvodMenu::layOut()
{
    cReal_->setToolTip("Для кого составляется меню");
    cReal_->setAccessibleDescription(cReal_->toolTip());

    lvDates_->setHeaderLabels({"Дата", "Меню"});
    lvDates_->header()->setSectionResizeMode(QHeaderView::Stretch);
    lvDates_->header()->setSectionsMovable(false);
    lvDates_->setRootIsDecorated(false);
    lvDates_->setUniformRowHeights(true);
    lvDates_->setAllColumnsShowFocus(true);
    lvDates_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    constexpr int gap = 6;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);
    column->addWidget(cReal_);
    column->addWidget(lvDates_, 1);
    column->addWidget(cForm_, 0, Qt::AlignRight);
}

void fSvodMenu::clearDates()
{
    lvDates_->clear();
    saved_.clear();
}

void fSvodMenu::Load_Dates()
{
    clearDates();
    // With no point shown the list simply stays empty, and no query is made.
    if (!cReal_->shownId())
        return;

    const HourGlass busy(context().status);
    context().status.Show_Status("Запрос списка сохраненных рационов...");
    if (const std::optional<int> point = cReal_->Get_Real_ID())
        saved_ = reports::listSavedMenus(context(), *point);
    if (saved_.empty())
        return;

    QList<QTreeWidgetItem*> rows;
    for (const reports::SavedMenu& menu : saved_)
        rows << new QTreeWidgetItem({menu.date, menu.variant});
    // The rows go in at once and in the order of saved_. Sorting the widget would break the match
    // between row and index.
    lvDates_->addTopLevelItems(rows);
    context().status.Show_Status("Список прочитан");
}

void fSvodMenu::cForm_Click()
{
    if (saved_.empty())
        return;
    std::vector<int> chosenRows;
    // Gives one index for each selected row, not one for each of its two cells. The rows come in
    // the order Qt reports them, which need not be that of the list.
    for (const QModelIndex& row : lvDates_->selectionModel()->selectedRows())
        chosenRows.push_back(row.row());
    if (chosenRows.empty()) {
        context().prompts.message("Вы выбраны даты для формирования!");
        return;
    }

    // The point is asked for again because the summary needs its id, and without one nothing is
    // opened.
    const std::optional<int> point = cReal_->Get_Real_ID();
    if (!point)
        return;
    const std::vector<reports::SummaryBlock> blocks = reports::summaryBlocks(saved_, chosenRows);
    // A null composer means the failure has already been reported, so the command ends without a
    // further message.
    if (SummaryComposer* composer = openComposer_()) {
        // Opening the composer shows its window, so this one is brought forward again before the
        // summary is made.
        bringToFront();
        reports::showSummary(reports_, *composer, {*point, cReal_->currentText()}, blocks);
    }
}

} // namespace orimanta
