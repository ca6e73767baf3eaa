#pragma once

#include "error.h"

#include <QString>

#include <optional>

namespace orimanta {

inline constexpr const char* programTitle = "Ориманта";
inline constexpr const char* vendorTitle = "Ковенто";

enum class Icon { none, information, question, warning, critical };

/// What an input box asks for. A full stop typed where a number is asked for enters as the decimal comma.
enum class Answer { text, number };

/// Every box that waits for the user. Lines of a text are separated by "\n".
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void message(const QString& text, Icon icon = Icon::none,
                         const QString& title = programTitle) = 0;
    /// True for Yes.
    virtual bool question(const QString& text, Icon icon = Icon::question,
                          const QString& title = programTitle) = 0;
    /// No value for Cancel.
    virtual std::optional<QString> input(const QString& text, const QString& title = programTitle,
                                         const QString& initial = {}, Answer answer = Answer::text) = 0;
    /// The chosen folder, or "" for Cancel.
    virtual QString Browse_For_Folder(const QString& title) = 0;
};

namespace Base_Func_KV {

/// The error box: the text, the module, the block and the code, a line each.
void Show_Err_Msg(Prompts& prompts, const QString& text, const QString& module = {},
                  const QString& block = {}, int code = 0);

} // namespace Base_Func_KV

/// The error box with the heading above the error's description. An error with a box of its own
/// shows that instead (critical, under the program's title).
void reportError(Prompts& prompts, const Error& error, const QString& heading, const QString& module,
                 const QString& block);

/// The error box of a failed command: "Ошибка выполнения функции:" and the description below it.
void reportFailure(Prompts& prompts, const Error& error, const QString& module, const QString& block);

} // namespace orimanta
