#pragma once

#include "widgets/child_window.h"
#include "widgets/text_box.h"

namespace orimanta {

/// Edits a percentage of the settings. Each keystroke that leaves a number is stored. No dish could
/// be priced with any other text, so that brings back the value from before the typing: the "1,2" on
/// the way to "1,2,3" is nothing that the user meant.
class PercentBox : public TextBox {
    Q_OBJECT

public:
    enum class Empty { refused, meansZero };

    PercentBox(ChildWindow& window, const Option& option, Empty empty);

    /// Two arrows that step the percentage by 1, down to 0.
    QWidget* makeUpDown(const QString& name);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<double> percent() const;
    void tidy();
    void accept();
    void step(int by);
    /// Tells the user when the text is no number, and gives false then.
    bool check();

    ChildWindow& window_;
    Option option_;
    Empty empty_;
    QString lastGood_;
};

} // namespace orimanta
