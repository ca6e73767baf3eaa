/*
 * Lists the dishes of the menu under variant headings and sets the portion count of the selected
 * row. The item at position n stands for rows_[n], so both are built together and the position of
 * the selected item picks the row to change. Once markStale() has been called, that link is not
 * relied on until Prods_Show() has rebuilt the list.
 */
#include "menu/portions_list.h"

#include "widgets/icons.h"

#include <QHeaderView>

namespace orimanta {

PortionsList::PortionsList(Prompts& prompts, ComposedMenu& menu, QWidget* parent)
    : QTreeWidget(parent), prompts_(prompts), menu_(menu)
{
    setHeaderLabels({"Блюдо/изделие", "Кол-во"});
    header()->setSectionsMovable(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
}

void PortionsList::Prods_Show()
{
    rows_ = portionRows(menu_);
    stale_ = false;

    const QIcon variantIcon = imlMainV(TreeIcon::group);
    const QIcon dishIcon = imlMainV(TreeIcon::dish);
    QFont bold = font();
    bold.setBold(true);
    QList<QTreeWidgetItem*> items;
    for (const PortionRow& row : rows_) {
        auto* item = items.emplace_back(new QTreeWidgetItem({row.name, row.portions}));
        item->setIcon(0, row.isHeading() ? variantIcon : dishIcon);
        if (row.isHeading())
            item->setFont(0, bold);
    }
    // The items are made without a parent and belong to the tree only from addTopLevelItems() on.
    clear();
    addTopLevelItems(items);
    setCurrentItem(topLevelItem(0));
}

void PortionsList::askPortions()
{
    // A stale row may stand for a dish that has moved or gone, so this call only rebuilds and the
    // user has to ask again.
    if (stale_) {
        Prods_Show();
        return;
    }
    if (selectedItems().isEmpty())
        return;

    const PortionRow row = rows_[indexOfTopLevelItem(selectedItems().first())];
    if (const auto answer =
            prompts_.input("Введите количество порций:", "Расчет продуктов", "1", Answer::number)) {
        setPortions(menu_, row, *answer);
        // One answer for a variant can change several dishes, so the text of every row is renewed.
        // Keeping the items keeps the selection and the scroll position.
        rows_ = portionRows(menu_);
        for (int index = 0; index < topLevelItemCount(); ++index)
            topLevelItem(index)->setText(1, rows_[index].portions);
    }
    setFocus();
}

void PortionsList::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    const int width = viewport()->width();
    setColumnWidth(0, width * 2 / 3);
    // The second column takes the remainder, so rounding leaves no gap: a width of 100 splits into
    // 66 and 34.
    setColumnWidth(1, width - columnWidth(0));
}

} // namespace orimanta
