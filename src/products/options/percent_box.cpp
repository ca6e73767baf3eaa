/*
 * Keeps a percentage on screen and its stored option in step while the user types. Every change of
 * the text is saved at once; an unreadable text saves lastGood_ instead. Leaving the box with a
 * number rewrites it with two decimals and makes the stored value the new lastGood_, while leaving
 * it with anything else brings a message and the focus back. The arrows use setText() too, so
 * their steps are saved the same way.
 */
#include "products/options/percent_box.h"

#include "util/regional.h"

#include <QFocusEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orimanta {

// The stored text is loaded and tidied before textChanged is connected, so merely opening the
// window writes nothing.
PercentBox::PercentBox(ChildWindow& window, const Option& option, Empty empty)
    : TextBox(Typing::number, &window), window_(window), option_(option), empty_(empty),
      lastGood_(window.context().settings.text(option))
{
    setObjectName(option.key);
    setAlignment(Qt::AlignRight);
    setFixedWidth(fontMetrics().horizontalAdvance(" 0000,00 "));
    setText(lastGood_);
    tidy();

    window.onEvent(this, &QLineEdit::textChanged, "SaveParam",
                   [this] { window_.context().settings.save(option_, percent() ? text() : lastGood_); });
    window.onEvent(&window, &ChildWindow::closing, objectName(), [this] {
        // setText() clears the modified flag, so only typing since the last tidying or step can
        // bring the message on closing.
        if (isModified())
            check();
    });
}

QWidget* PercentBox::makeUpDown(const QString& name)
{
    auto* upDown = window_.make<QWidget>(name);
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins({});
    arrows->setSpacing(0);
    const int height = sizeHint().height();
    for (const int by : {1, -1}) {
        auto* arrow = new QToolButton(upDown);
        arrow->setArrowType(by > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAccessibleName(by > 0 ? "Больше" : "Меньше");
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(height * 3 / 4, (height + 1) / 2);
        arrows->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, by] { step(by); });
    }
    return upDown;
}

void PercentBox::focusOutEvent(QFocusEvent* event)
{
    TextBox::focusOutEvent(event);
    // After a menu, a message or another program the user comes back to the box.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (percent()) {
        accept();
        return;
    }
    // A message must not open in the middle of a change of focus.
    QTimer::singleShot(0, this, [this] {
        // By now the window may have closed or the text may have become a number; either way the
        // focus stays where it is.
        if (window_.isClosed() || check())
            return;
        // For this reason the other percentage box lets the focus go even when it is wrong too.
        setFocus(Qt::ActiveWindowFocusReason);
        selectAll();
    });
}

std::optional<double> PercentBox::percent() const
{
    if (text().isEmpty() && empty_ == Empty::meansZero)
        return 0;
    return parseNumber(text());
}

void PercentBox::tidy()
{
    if (const auto value = percent())
        setText(fixedText(*value, 2));
}

void PercentBox::accept()
{
    // Tidying comes first because its setText() saves the rounded text, which is then read back as
    // the value to return to.
    tidy();
    lastGood_ = window_.context().settings.text(option_);
}

void PercentBox::step(int by)
{
    // An unreadable text counts as 0, and the result stops at 0: one step down from 0.5 gives 0,
    // not -0.5.
    setText(fixedText(std::max(0.0, percent().value_or(0) + by), 2));
    accept();
    setFocus();
    selectAll();
}

bool PercentBox::check()
{
    if (!percent())
        Base_Func_KV::Show_Err_Msg(window_.context().prompts, numberWanted);
    return percent().has_value();
}

} // namespace orimanta
