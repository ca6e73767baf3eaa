#pragma once

#include "model/context.h"

#include <functional>

namespace orimanta {

using Action = std::function<void()>;

/// Runs the response to an event that the program itself may cause (a selection, a changed text, a
/// base switch), so it also runs in the middle of a command. An Error is reported with the module
/// and the block, and ProgramExit ends the event loop. True when the action ran to its end.
bool runHandler(Context& context, const QString& module, const QString& block, const Action& action);

/// The same for what only the user asks for (a button, a key, a menu item). It is refused while
/// a command or a handler runs in any window, so both call functions, never commands.
bool runCommand(Context& context, const QString& module, const QString& block, const Action& action);

} // namespace orimanta
