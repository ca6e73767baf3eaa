#pragma once

#include "widgets/text_box.h"

#include <QVariant>

#include <functional>
#include <vector>

namespace orimanta {

/// What was typed, or an entry of a drop-down list with the record that it stands for.
struct CellValue {
    QString text{};
    QVariant id{};
};

/// How the cells of a column are edited. Enter, a double click or a typed character opens the editor;
/// a text editor takes the character in place of the cell's text. Enter and Tab commit, as does a pick from
/// the opened drop-down list; Esc, a click elsewhere and Enter on an untouched text cancel.
struct CellEditor {
    QString name{}; ///< the editor's object name, and the block that its error boxes name
    Typing typing = Typing::text;
    /// Makes the editor a drop-down list. Without entries the edit is refused. The last entry
    /// that reads like the cell is preselected.
    std::function<std::vector<CellValue>(int row)> choices{};
    /// When given, an answer of false refuses the edit.
    std::function<bool(int row)> canEdit{};
    /// Runs as a command after the editor has closed. The cell is unchanged: showing the new value,
    /// once it is stored, is up to this function, which may also refill the grid.
    std::function<void(int row, const CellValue& value)> commit{};
};

} // namespace orimanta
