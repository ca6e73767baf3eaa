#pragma once

#include "menu/composer.h"

namespace orimanta {

/// Removing, moving and clearing. They change only the menu in memory.
class EditCommands {
public:
    explicit EditCommands(Composer& composer);

    /// Asks whether the menu may be dropped.
    bool confirmClear();
    /// Empties the menu and gives it the configured variants again.
    void cmdClear_Click(bool bQuestion);

private:
    void cmdDel_Click();
    void Del_Group(const TreeNode* group);
    void Dishe_Move(bool bDown);
    /// Tells the user when the menu no longer holds the node's dish.
    bool identified(const TreeNode* dish);

    Composer& composer_;
    Prompts& prompts_;
    MenuTree& tree_;
};

} // namespace orimanta
