#pragma once

#include "products/card/loss_table.h"
#include "widgets/grid.h"

class QCheckBox;

namespace orimanta {

/// The processing variants or the monthly losses of a product, with the box that chooses between them.
class LossGrid : public Grid {
    Q_OBJECT

public:
    explicit LossGrid(ChildWindow& window);

    QCheckBox* seasonalBox() const { return chkSez_; }

    void showProduct(LossTable product);
    void showNothing();

private:
    enum Column { nameColumn, valueColumn };

    void Form_SGR();
    void Load_Menu_Meh();
    void Show_Meh();
    void showScale();
    void showSeasonal();

    void chkSez_Click(bool seasonal);
    void Meh_Obr_Add();
    void Del_Meh_Obr();
    void Def_Meh_Obr();
    void storeName(int row, const QString& name);
    void storeValue(int row, const QString& typed);

    /// A seasonal product has months, which cannot be added or deleted.
    bool takesVariants() const { return product_ && kind_ != Losses::Kind::seasonal; }
    int slotOf(int row) const { return rowKey(row).toInt(); }
    void inform(const QString& text) const;

    QCheckBox* chkSez_;
    /// As of the last fill: a typed figure means what the header and the other figures mean.
    LossScale scale_;
    std::optional<LossTable> product_;
    Losses::Kind kind_ = Losses::Kind::standard;
};

} // namespace orimanta
