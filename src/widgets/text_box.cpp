#include "widgets/text_box.h"

#include "util/yields.h"

#include <QKeyEvent>

#include <algorithm>

namespace orimanta {

TextBox::TextBox(Typing typing, QWidget* parent) : QLineEdit(parent), typing_(typing) {}

bool TextBox::admits(QChar character) const
{
    if (typing_ == Typing::text || typing_ == Typing::uncheckedNumber || !character.isPrint())
        return true;
    if (character == '-')
        return typing_ == Typing::signedNumber;
    return Base_Func_KV::Is_Num_Key(character.unicode(), typing_ == Typing::yield);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const bool shortcut = event->modifiers().testFlag(Qt::ControlModifier);
    if (shortcut || typing_ == Typing::text)
        return QLineEdit::keyPressEvent(event);
    // Many keyboards, the keypad's among them, give a full stop for the decimal key, and dropping
    // it would store 12.5 as 125.
    if (event->text().contains('.')) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(),
                        QString(event->text()).replace('.', ','), event->isAutoRepeat(), event->count());
        TextBox::keyPressEvent(&comma);
        event->setAccepted(comma.isAccepted());
        return;
    }
    if (std::ranges::all_of(event->text(), [this](QChar typed) { return admits(typed); }))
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
    if (std::exchange(focusedByClick_, false))
        Select_All_Text();
}

void TextBox::Select_All_Text()
{
    selectAll();
}

} // namespace orimanta
