#pragma once

#include "menu/composer_controls.h"

namespace orimanta {

/// What every group of the composer's commands works on: the window, its controls and the menu.
struct Composer {
    Composer(ChildWindow& owner, ComposedMenu& composed);

    /// Locks the point of sale while the menu holds dishes, which were priced for it.
    void Button() const;
    /// Brings the tree and the lock in line with a changed menu.
    void showMenu() const;
    /// Puts another menu in the place of this one and shows it on the current tab.
    void replaceMenu(ComposedMenu other) const;
    void showCurrentTab() const;

    /// Whether the menu still holds the dish of this node, in the node's variant. The tree shows the
    /// menu as it was at the last rebuild, and another window may have changed it since.
    enum class Lookup { found, noVariant, noDish };
    Lookup lookUp(const TreeNode* dish) const;

    QDate date() const { return ui.dtpDate->date(); }

    ChildWindow& window;
    Context& context;
    ComposedMenu& menu;
    ComposerControls ui;
};

} // namespace orimanta
