#pragma once

#include "products/card/markup_table.h"
#include "widgets/grid.h"

namespace orimanta {

/// The markups of a product at points of sale, each with the price that it gives.
class MarkupGrid : public Grid {
    Q_OBJECT

public:
    explicit MarkupGrid(ChildWindow& window);

    /// The prices are based on that supplier's.
    void Show_Nac(int lngKod, int supplierId);
    void showNothing();

private:
    enum Column { pointColumn, percentColumn, priceColumn };

    void Form_SGR();
    void addEditors();
    void Load_Menu_Nac();
    void refill();

    void Nac_Add();
    void askAndDelete();
    void Nac_Del();

    std::vector<CellValue> pointsFor(int row) const;
    void storePoint(int row, int pointId);
    void storePercent(int row, const QString& typed);
    void storePrice(int row, const QString& typed);
    /// False, after its message, on a line without a point.
    bool Nac_Name_Rec(int row, double dblNac);

    /// Lines that wait for their point stand below the stored ones.
    bool isBlank(int row) const { return row >= std::ssize(markups_); }
    /// No value for a blank line, or when the point has been deleted since the grid was filled.
    std::optional<Markup> markupAt(int row) const;
    void tell(const QString& text) const;

    std::optional<MarkupTable> product_;
    int supplierId_ = 0;
    std::vector<Markup> markups_;
};

} // namespace orimanta
