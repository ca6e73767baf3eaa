/*
 * Turns key presses in a view into a search text and moves the selection to an item whose text
 * contains it. The base class listens for KeyPress: Up and Down ask Find_KeyUp for the
 * neighbouring match, and other keys are reduced to one character for Find_KeyPress. Both
 * subclasses store the edited text before they call firstMatch, which reads the stored text. A
 * handler returns false for a key that it leaves to the view.
 */
#include "widgets/type_ahead.h"

#include "widgets/events.h"

#include <QFocusEvent>
#include <QLabel>
#include <QListView>

namespace orimanta {

namespace {

constexpr QChar backspace = u'\b';
constexpr QChar escape = u'\x1b';
constexpr QChar ctrlBackspace = u'\x7f';

std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return event.modifiers().testFlag(Qt::ControlModifier) ? ctrlBackspace : backspace;
    case Qt::Key_Escape:
        return escape;
    // Delete and Tab may carry a control character as their text, and Delete's would pass for
    // ctrlBackspace and clear the search.
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        if (event.text().isEmpty() || event.modifiers().testFlag(Qt::AltModifier))
            return std::nullopt;
        return event.text().front();
    }
}

} // namespace

TypeAhead::TypeAhead(QAbstractItemView* view, QLabel* label) : QObject(view), view_(view), label_(label)
{
    // Typed angle brackets must show as they are; the default format could read them as rich text.
    label->setTextFormat(Qt::PlainText);
    watchEvents(view, QEvent::KeyPress, this,
                [this](QEvent& event) { return handleKey(static_cast<QKeyEvent&>(event)); });
    watchEvents(view, QEvent::FocusIn, this, [this](QEvent& event) {
        // A popup or the menu bar gives the focus back as it closes, which is no new visit to the view.
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            Find_Reset();
        return false;
    });
}

void TypeAhead::Find_Reset()
{
    setText({});
}

void TypeAhead::setText(const QString& text)
{
    text_ = text;
    label_->setText(text);
}

QString TypeAhead::edited(QChar typed) const
{
    if (typed == escape || typed == ctrlBackspace)
        return {};
    // With no text, left(-1) returns the whole string, which is empty, so backspace needs no check
    // here.
    return typed == backspace ? text_.left(text_.size() - 1) : text_ + typed;
}

QModelIndex TypeAhead::firstMatch(const QModelIndex& parent, int row, int step) const
{
    const QAbstractItemModel& model = *view_->model();
    // Both bounds are tested because the step may be negative. A start row of -1, or one past the
    // end, gives an invalid index at once. An empty search text is contained in any string, so the
    // start row itself then matches.
    for (const int rows = model.rowCount(parent); row >= 0 && row < rows; row += step) {
        const QModelIndex item = model.index(row, 0, parent);
        if (item.data().toString().contains(text_, Qt::CaseInsensitive))
            return item;
    }
    return {};
}

bool TypeAhead::handleKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) {
        return !text_.isEmpty() && !event.modifiers().testFlag(Qt::ControlModifier) &&
               Find_KeyUp(event.key() == Qt::Key_Up ? -1 : 1);
    }
    const auto typed = typedCharacter(event);
    return typed && Find_KeyPress(*typed);
}

mFind::mFind(QListView* list, QLabel* label) : TypeAhead(list, label), list_(list) {}

bool mFind::Find_KeyPress(QChar typed)
{
    if (text().isEmpty() && (typed == backspace || typed == ctrlBackspace))
        return false;
    setText(edited(text().isEmpty() ? typed.toUpper() : typed));
    // After Esc the text is empty, so this goes back to the top row.
    select(firstMatch({}, 0, 1));
    return true;
}

bool mFind::Find_KeyUp(int step)
{
    // Without a current item its row is -1: Down then starts at row 0, and Up finds nothing.
    return select(firstMatch({}, list_->currentIndex().row() + step, step));
}

bool mFind::select(const QModelIndex& match)
{
    if (match.isValid())
        list_->setCurrentIndex(match);
    return match.isValid();
}

TreeSearch::TreeSearch(KeyedTree* tree, QLabel* label) : TypeAhead(tree, label), tree_(tree)
{
    watchEvents(tree, QEvent::KeyPress, this, [this](QEvent& event) {
        const int key = static_cast<QKeyEvent&>(event).key();
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            Find_Reset();
        return false;
    });
}

bool TreeSearch::Find_KeyPress(QChar typed)
{
    if (typed == u'\r')
        return false;
    setText(edited(typed));

    const TreeNode* from = tree_->selected();
    if (!from)
        return true;
    const QModelIndex start = tree_->indexFromItem(from);
    // A root is searched inside even while it is closed. Among siblings the search starts at the
    // selected node itself, so a longer text can stay on it.
    const bool inside = !from->parent() || (from->childCount() > 0 && from->isExpanded());
    const QModelIndex match = inside ? firstMatch(start, 0, 1) : firstMatch(start.parent(), start.row(), 1);
    if (TreeNode* node = tree_->itemFromIndex(match)) {
        tree_->select(node);
        // Left open, a node with children would make the next character search inside it instead
        // of among its siblings.
        node->setExpanded(false);
    }
    return true;
}

bool TreeSearch::Find_KeyUp(int step)
{
    const QModelIndex start = tree_->indexFromItem(tree_->selected());
    if (!start.parent().isValid())
        return false;
    const QModelIndex match = firstMatch(start.parent(), start.row() + step, step);
    if (!match.isValid())
        return false;
    tree_->collapse(match.siblingAtRow(match.row() - step));
    tree_->select(tree_->itemFromIndex(match));
    return true;
}

} // namespace orimanta
