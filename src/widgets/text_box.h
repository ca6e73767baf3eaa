#pragma once

#include <QLineEdit>

namespace orimanta {

/// Which characters can be typed. In every kind that takes a number a typed full stop enters as the
/// decimal comma. Pasted text is not filtered: whoever reads the box checks it.
enum class Typing {
    text,
    number,          ///< digits and ","
    signedNumber,    ///< digits, "," and "-"
    yield,           ///< digits, "," and the separators "/" and "\"
    uncheckedNumber, ///< a number that is checked only when it is read, so that anything may be typed
};

/// What the user is told when that check finds no number.
inline constexpr const char* numberWanted = "Укажите числовое значение!";

/// Makes a full stop typed into a line of input enter as the decimal comma. Many keyboards, the
/// keypad's among them, give a full stop for the decimal key, and dropping it would store 12.5 as 125.
void typeFullStopAsComma(QLineEdit* box);

/// A line of input that selects its whole text when it gets the focus.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr) : TextBox(Typing::text, parent) {}
    explicit TextBox(Typing typing, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool admits(QChar character) const;
    void Select_All_Text();

    Typing typing_;
    bool focusedByClick_ = false;
};

} // namespace orimanta
