#pragma once

#include "menu/composer.h"

namespace orimanta {

/// The way of a recipe from the dish-base tree, past the yield and markup boxes, into the menu.
class AddCommands : public QObject {
public:
    explicit AddCommands(Composer& composer);

private:
    struct Target {
        int variant;
        int pointOfSale;
    };

    void ShowMarg();
    void storeMarkup();

    void cmdAdd_Click();
    void addDish(TreeNode* dish, const Target& target);
    void Add_All_Rec_To_Menu(TreeNode* parent, const Target& target);

    struct Pick {
        QString dish;
        double markup;
    };
    /// Adds dishes of one collection and then rebuilds the menu tree, once.
    void addFrom(TreeNode* collection, const std::vector<Pick>& picks, const Target& target);
    void showAdded(std::optional<int> lastDish);

    Composer& composer_;
    const ComposerControls& ui_;
};

} // namespace orimanta
