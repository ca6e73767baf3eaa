/*
 * Runs the dialogue for adding, renaming and deleting names, and leaves storage to the derived
 * class. Each action asks the user, calls the matching store function and only then changes the
 * list, so an exception from storing leaves the list as it was. Rows are the only link to the
 * derived class, whose own records must therefore keep the same order. A moved selection is passed
 * on through selectionChanged.
 */
#include "products/reference/name_list_window.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace orimanta {

namespace {

QPushButton* squareButton(ChildWindow& window, const QString& name, const QString& sign, const QString& tip)
{
    QPushButton* button = window.signButton(name, sign, tip);
    button->setFixedWidth(button->sizeHint().height());
    return button;
}

} // namespace

// The list starts empty, and the store functions are called only from handlers: they are pure
// virtual and could not be called during this constructor. The derived class fills the list with
// showNames() once its own members exist.
NameListWindow::NameListWindow(Context& context, const Design& design)
    : ChildWindow(context, design.name, design.caption, design.twips), design_(design),
      rows_(new QVBoxLayout(this))
{
    auto* cAdd = squareButton(*this, "cAdd", "+", "Добавить новую позицию");
    auto* cDel = squareButton(*this, "cDel", "-", "Удалить выделенное");
    list_ = make<QListWidget>(design.listName); // after the buttons, as in the tab order
    list_->setAccessibleName(design.caption);
    layOut(cAdd, cDel);
    list_->setFocus();

    const QString keys = design.listName + "_KeyUp";
    onCommand(cAdd, &QPushButton::clicked, "cAdd_Click", [this] { add(); });
    onCommand(cDel, &QPushButton::clicked, "cDel_Click", [this] { removeSelected(); });
    onKey(list_, {Qt::Key_Insert}, keys, [this] { add(); });
    onKey(list_, {Qt::Key_Delete, Qt::Key_Backspace}, keys, [this] { removeSelected(); });
    onCommand(list_, &QListWidget::doubleClicked, design.listName + "_DblClick",
              [this] { renameSelected(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, &NameListWindow::selectionChanged);
}

void NameListWindow::layOut(QPushButton* cAdd, QPushButton* cDel)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cAdd);
    buttons->addWidget(cDel);
    buttons->addStretch();

    rows_->addLayout(buttons);
    rows_->addWidget(list_);
}

void NameListWindow::addBelowList(QLayout* controls)
{
    rows_->addLayout(controls);
}

void NameListWindow::showNames(const QStringList& names)
{
    list_->clear();
    list_->addItems(names);
    // Selecting the first row fires selectionChanged, so the derived class must have its row data
    // ready before calling showNames(). With no names, nothing gets selected.
    list_->setCurrentRow(0);
}

QStringList NameListWindow::names() const
{
    QStringList names;
    for (int row = 0; row < list_->count(); ++row)
        names << list_->item(row)->text();
    return names;
}

std::optional<int> NameListWindow::selectedRow() const
{
    // Asks for the selection, not the current row, as only the selection tells whether an action
    // has a target. An empty selection gives a null pointer here.
    const QListWidgetItem* entry = list_->selectedItems().value(0);
    return entry ? std::optional(list_->row(entry)) : std::nullopt;
}

void NameListWindow::add()
{
    if (!mayAdd())
        return;
    // A cancelled box becomes "", so it ends the action just as an empty name does.
    const QString name =
        context().prompts.input("Введите наименование:", "Меню", design_.proposedName).value_or("");
    if (name.isEmpty())
        return;
    // The record must exist before the row is selected, because listeners look up the new row at
    // once.
    storeAdded(name);
    list_->addItem(name);
    list_->setCurrentRow(list_->count() - 1);
}

void NameListWindow::renameSelected()
{
    const std::optional<int> row = selectedRow();
    if (!row)
        return;
    QListWidgetItem* entry = list_->item(*row);
    const QString name =
        context().prompts.input("Введите новое название:", design_.renameTitle, entry->text()).value_or("");
    if (name.isEmpty())
        return;
    // An unchanged name is stored as well; only an empty or cancelled one is not.
    storeRenamed(*row, name);
    entry->setText(name);
}

void NameListWindow::removeSelected()
{
    const std::optional<int> row = selectedRow();
    if (!row || !context().prompts.question("Удалить - '" + list_->item(*row)->text() + "' ?"))
        return;
    // From here until takeItem() the derived class has one row fewer than the list. Clearing the
    // selection in between lets listeners find no row instead of one that is out of step.
    storeRemoved(*row);
    // Otherwise the view would pass the selection on to a neighbour.
    list_->selectionModel()->clear();
    // takeItem() gives up ownership of the entry, so it has to be deleted here.
    delete list_->takeItem(*row);
}

} // namespace orimanta
