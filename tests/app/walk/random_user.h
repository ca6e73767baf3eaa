#pragma once

#include "dice.h"
#include "journal.h"
#include "util/prompts.h"

namespace orimanta::test {

/// Answers every box at random. A real modal box is up meanwhile, so the control in use loses the
/// focus and the windows' timers fire in the middle of the code that asks.
class RandomUser final : public Prompts {
public:
    RandomUser(Dice& dice, Journal& journal, QString folder);

    void message(const QString& text, Icon icon, const QString& title) override;
    bool question(const QString& text, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& text, const QString& title, const QString& initial,
                                 Answer answer) override;
    QString Browse_For_Folder(const QString& title) override;

    int boxes = 0;
    int focusLosses = 0;
    int timersFired = 0;

private:
    void lookAt(const QString& text);
    void fireTimers();

    Dice& dice_;
    Journal& journal_;
    QString folder_; ///< one that can be written to
    int openBoxes_ = 0;
};

} // namespace orimanta::test
