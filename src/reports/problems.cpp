/*
 * Turns failures into message boxes in two ways. Problems gathers the descriptions of steps that
 * may fail without ending an export and shows them in one box, while runExport ends its work at
 * the first Error and shows that one. An Error with officeUnavailable passes through attempt, so a
 * runExport around it ends the whole export.
 */
#include "reports/problems.h"

namespace orimanta::reports {
namespace {

constexpr int maxShownProblems = 10;

void showFailure(Prompts& prompts, const QString& description)
{
    prompts.message("Возникла ошибка: " + description, Icon::critical);
}

} // namespace

void Problems::add(const QString& description)
{
    if (!descriptions_.contains(description))
        descriptions_ << description;
}

bool Problems::attempt(const std::function<void()>& step, const QString& subject)
{
    try {
        step();
        return true;
    } catch (const Error& error) {
        // Without the office no later step can succeed.
        if (error.code() == ErrorCode::officeUnavailable)
            throw;
        add(subject.isEmpty() ? error.description() : subject + ": " + error.description());
        return false;
    }
}

void Problems::report(Prompts& prompts)
{
    if (descriptions_.isEmpty())
        return;
    QStringList shown = descriptions_.mid(0, maxShownProblems);
    // With 13 distinct problems the box holds the first 10 and a line that counts the other 3;
    // with exactly 10 there is no such line.
    if (descriptions_.size() > shown.size())
        shown << QString("Других ошибок: %1").arg(descriptions_.size() - shown.size());
    descriptions_.clear();
    showFailure(prompts, shown.join('\n'));
}

bool runExport(const Context& context, const std::function<void()>& work)
{
    try {
        // Declared inside the try block, so it is destroyed before the handler opens its box.
        const HourGlass hourGlass(context.status);
        work();
        return true;
    } catch (const Error& error) {
        showFailure(context.prompts, error.description());
        return false;
    }
}

void reportEmptyMenu(Prompts& prompts)
{
    prompts.message("В меню нет рецептур", Icon::information, "Меню");
}

} // namespace orimanta::reports
