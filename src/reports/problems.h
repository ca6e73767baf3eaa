#pragma once

#include "model/context.h"

#include <functional>

namespace orimanta::reports {

/// The failures that spoil a cell or a file but let an export go on. They are gathered, so that the user
/// gets one box and not one for each cell.
class Problems {
public:
    void add(const QString& description);
    /// Runs the step and keeps its failure, after the subject when there is one. False when it failed.
    bool attempt(const std::function<void()>& step, const QString& subject = {});

    /// Shows what has been gathered, if anything, and forgets it.
    void report(Prompts& prompts);

private:
    QStringList descriptions_;
};

/// Runs an export under the hourglass. A failure ends it and is reported, once. False when it failed.
bool runExport(const Context& context, const std::function<void()>& work);

/// Stands in for a document that would hold nothing.
void reportEmptyMenu(Prompts& prompts);

} // namespace orimanta::reports
