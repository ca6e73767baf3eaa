/*
 * Lists the points of sale and edits the markup of the selected one. ids_ runs parallel to the
 * list and turns a row into the ID of its record. The markup is written when editing ends, when
 * the selection moves and when the window closes; the modified flag keeps these from writing the
 * same text twice. The target of a write is shownPoint_, not the selection, which may already have
 * moved on.
 */
#include "products/reference/points_window.h"

#include "util/regional.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

#include <QBoxLayout>
#include <QLabel>

namespace orimanta {

namespace {

ReferenceTable Activate_Base(const Context& context)
{
    return {context.costingBase(), context.config.sTbReal};
}

/// What pricing makes of the stored text, which may hold a decimal point or no number at all.
QString markupText(QString stored)
{
    // "12.5" becomes "12,5", and a text that is no number becomes "0".
    return parseStoredNumber(stored) ? stored.replace('.', ',') : "0";
}

} // namespace

fReal::fReal(Context& context)
    : NameListWindow(context, {.name = "fReal",
                               .caption = "Точки реализации",
                               .twips = {7515, 4965},
                               .listName = "lReal",
                               .proposedName = "точка реализации",
                               .renameTitle = "Точки реализации"}),
      points_(Activate_Base(context)), tNac_(make<TextBox>("tNac", Typing::uncheckedNumber))
{
    addMarkupBox();
    onEvent(this, &fReal::selectionChanged, "lReal_Click", [this] { showMarkup(); });
    onEvent(tNac_, &TextBox::editingFinished, "tNac_Validate", [this] { storeMarkup(); });
    onEvent(this, &fReal::closing, "tNac_Validate", [this] { storeMarkup(); });
    onEvent(&context.bases, &BaseSwitcher::switched, "Form_Load", [this](BaseKind kind) {
        if (kind == BaseKind::costing)
            load();
    });
    // Comes after the connections, because selecting the first point is what shows its markup.
    load();
}

void fReal::addMarkupBox()
{
    tNac_->setFixedWidth(std::max(toPixels(1095), fontMetrics().horizontalAdvance(" 0000,00 ")));
    tNac_->setEnabled(false);

    auto* row = new QHBoxLayout;
    row->addWidget(label("lNac", "Величина &наценки:", tNac_));
    row->addWidget(tNac_);
    row->addStretch();
    addBelowList(row);
}

void fReal::load()
{
    // Emptying the list clears the selection, which stores a pending markup while points_ still
    // refers to the former base. Replacing points_ first would send that write to the new one.
    showNames({});
    ids_.clear();
    tNac_->clear();

    points_ = Activate_Base(context());
    QStringList names;
    for (const ReferenceRow& point : points_.rows()) {
        ids_ << point.ID;
        names << (point.l1.isEmpty() ? "(без имени)" : point.l1);
    }
    // ids_ must be complete by now, since selecting the first row looks up its ID.
    showNames(names);
}

void fReal::storeAdded(const QString& name)
{
    // The new ID goes to the end, where the list will put the name.
    ids_ << points_.add(name);
}

void fReal::storeRenamed(int row, const QString& name)
{
    points_.store(ids_.at(row), "l1", name);
}

void fReal::storeRemoved(int row)
{
    // If removing throws, ids_ still matches the list, which keeps its row too.
    points_.remove(ids_.at(row));
    ids_.removeAt(row);
}

void fReal::showMarkup()
{
    // The selection can move while the focus is still in the box.
    storeMarkup();
    shownPoint_.reset();
    tNac_->setEnabled(false);

    // The record is read afresh. With no selection, or when the record has gone, the box stays
    // disabled and shownPoint_ empty, so nothing can be stored.
    const std::optional<int> row = selectedRow();
    const std::optional<ReferenceRow> point = row ? points_.find(ids_.at(*row)) : std::nullopt;
    if (!point)
        return;
    shownPoint_ = point->ID;
    storedMarkup_ = markupText(point->l2);
    // setText() resets the modified flag, so a markup that was only shown is never written back.
    tNac_->setText(storedMarkup_);
    tNac_->setEnabled(true);
}

void fReal::storeMarkup()
{
    if (!shownPoint_ || !tNac_->isModified())
        return;
    // An error box takes the focus, which would ask for the same write again.
    tNac_->setModified(false);
    const QString typed = tNac_->text();
    if (!parseNumber(typed))
        return;
    // storedMarkup_ moves on only after a successful write; after a failed one it puts the former
    // text back into the box.
    if (handler("tNac_Validate", [&] { points_.store(*shownPoint_, "l2", typed); }))
        storedMarkup_ = typed;
    else
        tNac_->setText(storedMarkup_);
}

} // namespace orimanta
