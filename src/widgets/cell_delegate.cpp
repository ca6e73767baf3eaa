/*
 * Edits a grid cell in a text box or a drop-down list and hands the result to the callbacks in
 * editor_. createEditor asks them whether the row may be edited and what the choices are, and
 * stores the cell in edited_. The event filter catches Enter and Tab, and commit reads the editor,
 * closes it and then runs the commit callback as a window command. A pick from the opened list is
 * sent as an Enter key, so it takes the same path.
 */
#include "widgets/cell_delegate.h"

#include "widgets/events.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>

namespace orimanta {

namespace {

/// Emits `activated` only for a pick from the opened list, not for a step by key or wheel.
class DropDown final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // With its signals blocked, the list can change its entry by arrow or letter without
        // emitting activated, which would commit at once.
        const QSignalBlocker quiet(this);
        QComboBox::keyPressEvent(event);
        // Delete must not reach the grid, where it removes the row.
        event->accept();
    }

    void wheelEvent(QWheelEvent* event) override
    {
        const QSignalBlocker quiet(this);
        QComboBox::wheelEvent(event);
    }
};

bool commits(Qt::Key key)
{
    return key == Qt::Key_Return || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

std::optional<CellValue> valueOf(const QWidget* editor)
{
    // createEditor makes only these two kinds of editor, so what is no combo box can be cast to
    // TextBox.
    const auto* list = qobject_cast<const QComboBox*>(editor);
    if (!list)
        return CellValue{static_cast<const TextBox*>(editor)->text()};
    // Nothing is chosen yet; commit then returns early and leaves the editor open.
    if (list->currentIndex() < 0)
        return std::nullopt;
    return CellValue{list->currentText(), list->currentData()};
}

} // namespace

CellDelegate::CellDelegate(ChildWindow& window, CellEditor editor, QObject* parent)
    : QStyledItemDelegate(parent), window_(window), editor_(std::move(editor))
{
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& cell) const
{
    QWidget* editor = nullptr;
    // editor stays null when canEdit refuses the row or the list of choices is empty, and the view
    // then opens no editor.
    window_.handler(editor_.name, [&] {
        if (!editor_.canEdit || editor_.canEdit(cell.row()))
            editor = editor_.choices ? createDropDown(parent, cell) : createTextBox(parent, cell);
    });
    if (editor) {
        editor->setObjectName(editor_.name);
        // The event filter is given only the editor, so commit finds its cell through this.
        edited_ = cell;
    }
    return editor;
}

QWidget* CellDelegate::createTextBox(QWidget* parent, const QModelIndex& cell) const
{
    auto* box = new TextBox(editor_.typing, parent);
    box->setText(cell.data().toString());
    return box;
}

QWidget* CellDelegate::createDropDown(QWidget* parent, const QModelIndex& cell) const
{
    const std::vector<CellValue> choices = editor_.choices(cell.row());
    if (choices.empty())
        return nullptr;

    auto* list = new DropDown(parent);
    int current = -1;
    for (const CellValue& choice : choices) {
        // Choices are matched by their text, as the cell shows it; of equal texts the last is
        // selected.
        if (choice.text == cell.data().toString())
            current = list->count();
        list->addItem(choice.text, choice.id);
    }
    // Set after the loop, because a combo box selects the first item added to it. With -1 a cell
    // text that is not among the choices leaves the list without a selection.
    list->setCurrentIndex(current);
    list->view()->setMinimumWidth(list->sizeHint().width());
    connect(list, &QComboBox::activated, list, [list] {
        // sendEvent delivers at once, so the event may live on the stack. It reaches eventFilter
        // below as a typed Enter would.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &enter);
    });
    return list;
}

bool CellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && commits(pressedKey(*static_cast<QKeyEvent*>(event)))) {
        // A key held down is swallowed without a commit, so the Enter that is still pressed from
        // one cell can't commit the next.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            commit(static_cast<QWidget*>(editor));
        return true;
    }
    // A look into another program, where the price may stand, leaves the edit open.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    return QStyledItemDelegate::eventFilter(editor, event);
}

void CellDelegate::commit(QWidget* editor)
{
    const std::optional<CellValue> value = valueOf(editor);
    if (!value || !edited_.isValid())
        return;
    const int row = edited_.row();
    // A cell shows its number rounded, so storing a text that nobody touched would change the number.
    const auto* box = qobject_cast<const TextBox*>(editor);
    // setText leaves the box unmodified, so this holds until the user types. An empty text is
    // excepted and is passed on even if untouched; a pick from a list always is.
    const bool untouched =
        box && !box->isModified() && !value->text.isEmpty() && value->text == edited_.data().toString();
    // Closed before the command runs, so that the callback can change the grid with no editor
    // open. The row and the value were copied above, as the editor must not be read after this.
    emit closeEditor(editor);
    if (!untouched)
        window_.command(editor_.name, [&] { editor_.commit(row, *value); });
}

} // namespace orimanta
