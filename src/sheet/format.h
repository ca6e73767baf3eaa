#pragma once

#include <QString>

#include <optional>

namespace orimanta::sheet {

enum class Alignment { left, center, right };

/// A change to the look of cells, such as {.bold = true}. What is left out stays as it is.
struct Format {
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    /// Points added to the size that the range's first cell has.
    std::optional<int> fontSizeChange;
    std::optional<Alignment> alignment;
    std::optional<bool> wrap;
    /// Written with a point ("0.000"), shown with a comma, whatever the office's language is.
    std::optional<QString> numberFormat;

    bool operator==(const Format&) const = default;
};

enum class Line { thin, medium };

/// Continuous lines to draw on a range. What is left out stays as it is.
struct Borders {
    std::optional<Line> outline;
    std::optional<Line> betweenRows;
    std::optional<Line> betweenColumns;

    bool operator==(const Borders&) const = default;
};

/// For a workbook without a template: A4, scaled down to the width of one page.
struct PrintSetup {
    bool landscape = false;
    /// The row that is repeated at the top of every page.
    std::optional<int> headerRow;

    bool operator==(const PrintSetup&) const = default;
};

} // namespace orimanta::sheet
