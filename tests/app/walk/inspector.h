#pragma once

#include "stage.h"

class QTreeWidgetItem;

namespace orimanta::test {

/// What must hold whenever the program waits for the user.
class Inspector : public QObject {
public:
    explicit Inspector(Stage& stage) : stage_(stage) {}

    void inspect();

private:
    void inspectProgram() const;
    void inspectStore() const;
    void inspectTree(const ChildWindow& composer);
    void inspectVariant(const QTreeWidgetItem& node, int variant) const;
    void inspectDish(const QTreeWidgetItem& node, const MenuLine& dish) const;
    /// No value for a price that cannot be worked out.
    std::optional<double> priceOf(const MenuLine& dish) const;
    void noteVat();

    Stage& stage_;
    /// A change of the settings shows in the tree when it is next rebuilt.
    double vatInTree_ = 0;
};

} // namespace orimanta::test
