/*
 * Shows the suppliers in a grid and adds or deletes them through its popup menu. The constructor
 * defines the columns, fills the rows and then fits the widths, an order that matters because each
 * step works on the one before. Every row carries its supplier's ID as key, so a deletion does not
 * depend on the row's position. The table is not kept: suppliers() makes it anew from the costing
 * base in use, and a switch of that base reloads the rows.
 */
#include "products/reference/suppliers_window.h"

#include "products/reference/reference_table.h"
#include "util/regional.h"
#include "widgets/events.h"
#include "widgets/grid_layout.h"
#include "widgets/popup.h"

#include <QVBoxLayout>

namespace orimanta {

namespace {

// These are the grid's column numbers, so they must follow the order of the addColumn() calls in
// Form_SGR_Postav().
enum Column { colName, colComm, colID };

constexpr Option OfficeXpStyle{SettingSection::UserInterface, "OfficeXpStyle", "True"};
constexpr Option GradientHighlight{SettingSection::UserInterface, "GradientHighlight", "False"};
constexpr Option ButtonHighlight{SettingSection::UserInterface, "ButtonHighlight", "False"};

PopupLook storedLook(const Settings& settings)
{
    // A stored text that is no flag counts as off, even for the option declared with "True".
    const auto flag = [&](const Option& option) { return parseFlag(settings.text(option)).value_or(false); };
    return {.officeXp = flag(OfficeXpStyle),
            .gradientHighlight = flag(GradientHighlight),
            .buttonHighlight = flag(ButtonHighlight)};
}

} // namespace

frmPostavshiki::frmPostavshiki(Context& context)
    : ChildWindow(context, "frmPostavshiki", "Поставщики", {9000, 4965}),
      sgrPostav_(new Grid(*this, "sgrPostav"))
{
    (new QVBoxLayout(this))->addWidget(sgrPostav_);
    Form_SGR_Postav();
    Load_Menu_Poastav();
    Load_Data();
    fitColumns();
    onEvent(&context.bases, &BaseSwitcher::switched, "Load_Data", [this](BaseKind kind) {
        if (kind == BaseKind::costing)
            Load_Data();
    });
}

void frmPostavshiki::Form_SGR_Postav()
{
    sgrPostav_->setAccessibleName(windowTitle());
    sgrPostav_->addColumn({.key = "colName", .header = "Название", .width = 200});
    sgrPostav_->addColumn({.key = "colComm", .header = "Комментарий", .width = 200});
    sgrPostav_->addColumn({.key = "colID", .header = "ID", .align = Align::right, .visible = false});
    // Works on the columns just added, so it has to come after them.
    SGrid_Function::loadOrder(*sgrPostav_);
}

void frmPostavshiki::Load_Menu_Poastav()
{
    auto* cPPostav = new Popup(*this, "cPPostav");
    cPPostav->setLook(storedLook(context().settings));
    cPPostav->add({.caption = "&Добавить", .run = [this] { add(); }});
    QAction* remove = cPPostav->add({.caption = "&Удалить", .run = [this] { removeSelected(); }});
    cPPostav->attachTo(sgrPostav_, [this, remove] {
        // Set in the callback and not once at the start, since the selection changes between uses
        // of the menu.
        remove->setEnabled(sgrPostav_->selectedRow().has_value());
        return true;
    });

    // The menu key, unlike the mouse, stands for the selected row.
    watchEvents(sgrPostav_, QEvent::ContextMenu, this, [this](QEvent& event) {
        const bool byKey = static_cast<QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
        // Only the menu key with no row selected gives true. The mouse gives false even then, so a
        // supplier can be added to an empty grid.
        return byKey && !sgrPostav_->selectedRow();
    });
}

void frmPostavshiki::Load_Data()
{
    sgrPostav_->clearRows();
    // rows() returns a vector of its own, so the loop does not need the temporary table after the
    // call.
    for (const ReferenceRow& supplier : suppliers().rows())
        appendRow(supplier);
}

/// A stored width holds; a default one grows to fit its texts.
void frmPostavshiki::fitColumns()
{
    for (const Column column : {colName, colComm}) {
        // With a designed width of 200, texts that need 260 widen the column to 260, while texts
        // that need 120 leave it at 200.
        const int designed = sgrPostav_->columnWidth(column);
        sgrPostav_->resizeColumnToContents(column);
        sgrPostav_->fitColumn(column, std::max(designed, sgrPostav_->columnWidth(column)));
    }
    // Comes last so that a stored width overrides the fitted one.
    SGrid_Function::loadWidths(*sgrPostav_, "col");
}

int frmPostavshiki::appendRow(const ReferenceRow& supplier)
{
    // The ID serves as row key for deleting and is also written to the hidden column.
    const int row = sgrPostav_->addRow(supplier.ID);
    sgrPostav_->setText(row, colName, supplier.l1);
    sgrPostav_->setText(row, colComm, supplier.l2);
    sgrPostav_->setNumber(row, colID, supplier.ID);
    return row;
}

void frmPostavshiki::add()
{
    // The record is created before the row appears, so a failure adds nothing to the grid. The
    // supplier starts without a name or comment on screen.
    sgrPostav_->selectCell(appendRow({suppliers().add(), "", ""}));
}

void frmPostavshiki::removeSelected()
{
    const std::optional<int> row = sgrPostav_->selectedRow();
    if (!row)
        return;
    const QString question = "Удалить поставщика '" + sgrPostav_->text(*row, colName) + "'?";
    if (!context().prompts.question(question, Icon::question, "Поставщики"))
        return;
    // The record goes first: if that throws, the row stays visible. The key is read before
    // removeRow() discards it.
    suppliers().remove(sgrPostav_->rowKey(*row).toInt());
    sgrPostav_->removeRow(*row);
}

ReferenceTable frmPostavshiki::suppliers() const
{
    return {context().costingBase(), context().config.sTable_Client};
}

} // namespace orimanta
