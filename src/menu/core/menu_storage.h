#pragma once

#include "db/database.h"
#include "model/composed_menu.h"

#include <QDate>

namespace orimanta {

/// The day and the point of sale that a menu is made for.
struct MenuDay {
    QDate date;
    int pointOfSale;
};

/// The saved menus of a costing base: one row per product line, keyed by day and variant name.
class MenuStorage {
public:
    MenuStorage(db::Database base, QString table);

    /// The "dd.mm.yyyy" texts of the days with saved menus, in the order of the text.
    QStringList dates(int pointOfSale) const;
    /// The day's variants in saving order.
    QStringList MenuReadNames(const MenuDay& day) const;

    enum class Earlier { keep, replace };
    /// Stores the whole variant, with any others of its name, or, when anything throws, changes
    /// nothing. False when a variant of this name is already saved for the day and is to be kept.
    bool SaveMenuToBase(const ComposedMenu& menu, int variant, const MenuDay& day, Earlier earlier) const;

    /// Appends the saved dishes, in saving order, to the menu's variant of this name, if it has one.
    void ReadMenuFromBase(ComposedMenu& menu, const MenuDay& day, QString name) const;
    /// A new menu of just these saved variants.
    ComposedMenu read(const MenuDay& day, const QStringList& names) const;

private:
    db::Database base_;
    QString table_;
};

/// The variants of this name that hold dishes. The name is all that tells saved variants apart, so
/// they are saved as one: otherwise each would replace the one before it.
std::vector<int> variantsSavedAs(const ComposedMenu& menu, const QString& name);

/// The number of the variant with this name, or -1. Letter case counts only between names that differ
/// in nothing else. When no variant has the whole name, a trailing " [total]" is cut off it.
int GetIDMenuGromName(const ComposedMenu& menu, QString& name);

} // namespace orimanta
