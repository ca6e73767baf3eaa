/*
 * Provides a line of input that filters typed characters by kind and selects its text on focus.
 * For numeric kinds an event filter first turns a typed full stop into a comma, and the new key
 * event then passes through keyPressEvent and admits like any other.
 */
#include "widgets/text_box.h"

#include "util/yields.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace orimanta {

namespace {

class FullStopAsComma : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Key combinations with Ctrl pass unchanged, so shortcuts keep working.
        if (key->modifiers().testFlag(Qt::ControlModifier) || !key->text().contains('.'))
            return false;
        // Sent as a typed comma, it meets the box's own filter and its undo as any keystroke does.
        QKeyEvent comma(key->type(), Qt::Key_Comma, key->modifiers(), QString(key->text()).replace('.', ','),
                        key->isAutoRepeat(), key->count());
        // The comma comes through this same filter again, but it holds no full stop and so goes on
        // to the box.
        QCoreApplication::sendEvent(watched, &comma);
        event->setAccepted(comma.isAccepted());
        return true;
    }
};

} // namespace

void typeFullStopAsComma(QLineEdit* box)
{
    // The box owns the filter, which lives as long as it does.
    box->installEventFilter(new FullStopAsComma(box));
}

TextBox::TextBox(Typing typing, QWidget* parent) : QLineEdit(parent), typing_(typing)
{
    if (typing != Typing::text)
        typeFullStopAsComma(this);
}

bool TextBox::admits(QChar character) const
{
    // Backspace and Enter arrive as unprintable characters and must pass, or the box could not be
    // edited.
    if (typing_ == Typing::text || typing_ == Typing::uncheckedNumber || !character.isPrint())
        return true;
    if (character == '-')
        return typing_ == Typing::signedNumber;
    return Base_Func_KV::Is_Num_Key(character.unicode(), typing_ == Typing::yield);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const bool shortcut = event->modifiers().testFlag(Qt::ControlModifier);
    // Arrow keys and the like carry no text, for which all_of is true. Text of several characters
    // is refused whole if one of them is not admitted.
    if (shortcut || std::ranges::all_of(event->text(), [this](QChar typed) { return admits(typed); }))
        QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    focusedByClick_ = event->reason() == Qt::MouseFocusReason;
    // Coming back from a menu or another program, the user goes on typing.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Select_All_Text();
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The base class has just placed the cursor and dropped the selection made on focus, so it is
    // made again. The flag is cleared at once, and the next click places the cursor normally.
    if (std::exchange(focusedByClick_, false))
        Select_All_Text();
}

void TextBox::Select_All_Text()
{
    selectAll();
}

} // namespace orimanta
