#pragma once

#include "widgets/child_window.h"

#include <QComboBox>

namespace orimanta {

/// Chooses the unit for which costing cards give a product's price.
class UnitCombo : public QComboBox {
    Q_OBJECT

public:
    UnitCombo(ChildWindow& window, const QString& name);

    /// Lists the units of the costing base in use and selects the stored one, if it is among them.
    void Show_EDI();

private:
    void storeChoice();

    Context& context_;
};

} // namespace orimanta
