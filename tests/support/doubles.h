#pragma once

#include "support/printers.h"
#include "util/clock.h"
#include "util/prompts.h"
#include "util/status_line.h"

#include <QStringList>

#include <deque>

namespace orimanta::test {

/// Plays the user. Each box must be the next expected one and hold the expected text; a box that is
/// unexpected, and one that never comes, fail the test.
class ScriptedPrompts final : public Prompts {
public:
    struct Box {
        QString text;
        Icon icon = Icon::none;
        QString title;
        QString initial;
        Answer answer = Answer::text;
    };

    ~ScriptedPrompts() override;

    void expectMessage(const QString& textPart);
    void expectQuestion(const QString& textPart, bool yes);
    void expectInput(const QString& textPart, const std::optional<QString>& answer);
    void expectFolder(const QString& titlePart, const QString& folder);

    bool allShown() const { return script_.empty(); }
    /// For a closer look at the whole text, the icon or the title.
    const Box& last() const { return last_; }

    void message(const QString& text, Icon icon, const QString& title) override;
    bool question(const QString& text, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& text, const QString& title, const QString& initial,
                                 Answer answer) override;
    QString Browse_For_Folder(const QString& title) override;

private:
    struct Step {
        QString kind;
        QString textPart;
        std::optional<QString> answer;
    };
    std::optional<QString> show(const QString& kind, const Box& box);

    std::deque<Step> script_;
    Box last_;
};

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return moment; }
    void set(QDate date) { moment.setDate(date); }

    QDateTime moment{QDate(2026, 3, 5), QTime(10, 30), Qt::UTC};
};

class RecordedStatus final : public StatusLine {
public:
    ~RecordedStatus() override { EXPECT_EQ(hourGlasses, 0) << "the hourglass was left on"; }

    void Show_Status(const QString& text) override { texts << text; }
    void Set_Hour_Glass(bool done) override { hourGlasses += done ? -1 : 1; }

    QStringList texts;
    int hourGlasses = 0;
};

} // namespace orimanta::test
