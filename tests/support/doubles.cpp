/*
 * Holds the script of a simulated user. The expect methods queue steps, and the overridden prompts
 * all pass through show, which compares the box with the front step and hands back its answer.
 * Steps must therefore be queued in the order in which the boxes will come.
 */
#include "support/doubles.h"

namespace orimanta::test {

ScriptedPrompts::~ScriptedPrompts()
{
    for (const Step& step : script_)
        ADD_FAILURE() << "never shown: " << qPrintable(step.kind + " with «" + step.textPart + "»");
}

void ScriptedPrompts::expectMessage(const QString& textPart)
{
    script_.push_back({"message", textPart, {}});
}

void ScriptedPrompts::expectQuestion(const QString& textPart, bool yes)
{
    // Only the presence of an answer counts: question returns has_value(), so "no" is stored as
    // nullopt, and an unexpected question is answered "no" too.
    script_.push_back({"question", textPart, yes ? std::optional<QString>("yes") : std::nullopt});
}

void ScriptedPrompts::expectInput(const QString& textPart, const std::optional<QString>& answer)
{
    script_.push_back({"input", textPart, answer});
}

void ScriptedPrompts::expectFolder(const QString& titlePart, const QString& folder)
{
    script_.push_back({"folder", titlePart, folder});
}

void ScriptedPrompts::message(const QString& text, Icon icon, const QString& title)
{
    show("message", {text, icon, title});
}

bool ScriptedPrompts::question(const QString& text, Icon icon, const QString& title)
{
    return show("question", {text, icon, title}).has_value();
}

std::optional<QString> ScriptedPrompts::input(const QString& text, const QString& title,
                                              const QString& initial, Answer answer)
{
    return show("input", {text, Icon::none, title, initial, answer});
}

QString ScriptedPrompts::Browse_For_Folder(const QString& title)
{
    // The title doubles as the text, because show matches the expected part against the text
    // alone.
    return show("folder", {title, Icon::none, title}).value_or("");
}

std::optional<QString> ScriptedPrompts::show(const QString& kind, const Box& box)
{
    // Kept before the check, so that last() also gives a box that was not expected.
    last_ = box;
    if (script_.empty() || script_.front().kind != kind || !box.text.contains(script_.front().textPart)) {
        // The front step stays queued after a mismatch; if its box never comes, the destructor
        // reports it as well.
        ADD_FAILURE() << "unexpected " << qPrintable(kind + ": «" + box.text + "»");
        return std::nullopt;
    }
    const Step step = script_.front();
    script_.pop_front();
    return step.answer;
}

} // namespace orimanta::test
