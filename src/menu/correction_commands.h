#pragma once

#include "menu/composer.h"

#include <functional>

namespace orimanta {

/// The commands that ask for a new price or yield of the node selected in the menu tree. Each does
/// nothing on a node of another kind, and reports its own failures under its own name.
class CorrectionCommands {
public:
    explicit CorrectionCommands(Composer& composer);

    void Price_Prod_Correct();
    void CorPrice();
    void ReCalcOut();

private:
    /// Runs the correction on the store index of the selected dish, or says that the menu no longer
    /// holds that dish.
    void correctDish(const QString& block, const std::function<void()>& notFound,
                     void (CorrectionCommands::*correction)(int));

    void askProductPrice(const TreeNode* product);
    void askDishPrice(int storeIndex);
    void askYield(int storeIndex);
    void refuse(const QString& reason);

    Composer& composer_;
    Prompts& prompts_;
    ComposedMenu& menu_;
    MenuTree& tree_;
};

} // namespace orimanta
