/*
 * Saves variants of a composed menu as table rows and rebuilds dishes from them. Nothing in a row
 * numbers the dish within its variant, so reading puts rows together by menuRow::dishIdentity.
 * Saving deletes the variant's rows for the day and writes the new ones in one transaction. Rows
 * are found by point of sale, date text and variant name, and GetIDMenuGromName matches that name
 * to a variant of the menu.
 */
#include "menu/core/menu_storage.h"

#include "menu/core/menu_row.h"
#include "util/regional.h"

#include <map>

namespace orimanta {

namespace {

constexpr const char* ofDay = "ID_Real = ? AND [Date] = ?";
// A row without a variant name belongs to the variant whose name is empty.
constexpr const char* ofVariant = "ID_Real = ? AND [Date] = ? AND IFNULL(NameMenu, '') = ?";

// The values stand in the order of the question marks in ofVariant.
db::Values variantKey(const MenuDay& day, const QString& name)
{
    return {day.pointOfSale, dateText(day.date), name};
}

struct SavedDish {
    MenuLine dish;
    ProductLines lines;
};

std::vector<SavedDish> dishesOf(db::RecordSet rows)
{
    std::vector<SavedDish> dishes;
    // Holds indexes, as pointers into dishes would break when it grows.
    std::map<QStringList, std::size_t> indexByIdentity;
    for (const db::RecordSet& row : rows) {
        // dishes.size() is the index that a new dish is about to get. Rows with identities A, B, A
        // give two dishes, the first with the lines of rows one and three.
        const auto [entry, isNew] = indexByIdentity.try_emplace(menuRow::dishIdentity(row), dishes.size());
        if (isNew)
            dishes.push_back({menuRow::readDish(row), {}});
        dishes[entry->second].lines.Add(menuRow::readLine(row));
    }
    return dishes;
}

int variantNamed(const ComposedMenu& menu, const QString& name)
{
    const QStringList& names = menu.variantNames();
    // An exact match anywhere wins over a looser one earlier on: with variants "Lunch" and
    // "lunch", "lunch" finds 2 and "LUNCH" finds 1.
    for (const auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const auto found = std::ranges::find_if(
            names, [&](const QString& other) { return other.compare(name, sensitivity) == 0; });
        if (found != names.end())
            return static_cast<int>(found - names.begin()) + 1;
    }
    return -1;
}

} // namespace

MenuStorage::MenuStorage(db::Database base, QString table) : base_(std::move(base)), table_(std::move(table))
{
}

QStringList MenuStorage::dates(int pointOfSale) const
{
    return db::textsOf(base_.Open_Query("SELECT DISTINCT [Date] FROM " + db::quoted(table_) +
                                            " WHERE ID_Real = ? AND [Date] IS NOT NULL ORDER BY [Date]",
                                        {pointOfSale}),
                       "Date");
}

QStringList MenuStorage::MenuReadNames(const MenuDay& day) const
{
    // Grouping lists each name once, and the lowest rowid puts the variants in the order of their
    // first rows.
    return db::textsOf(base_.Open_Query("SELECT IFNULL(NameMenu, '') AS variant FROM " + db::quoted(table_) +
                                            " WHERE " + ofDay + " GROUP BY 1 ORDER BY MIN(rowid)",
                                        {day.pointOfSale, dateText(day.date)}),
                       "variant");
}

bool MenuStorage::SaveMenuToBase(const ComposedMenu& menu, int variant, const MenuDay& day,
                                 Earlier earlier) const
{
    const QString& name = menu.variantName(variant);
    bool stored = false;
    base_.transaction([&] {
        // Checked in the same transaction as the write it decides on. Leaving here keeps stored
        // false.
        if (earlier == Earlier::keep && MenuReadNames(day).contains(name))
            return;
        // Comes before the new rows, which have the same key and would be deleted with the old
        // ones.
        base_.execute("DELETE FROM " + db::quoted(table_) + " WHERE " + ofVariant, variantKey(day, name));
        db::RecordSet table = base_.Open_Table(table_);
        const menuRow::Key key{dateText(day.date), day.pointOfSale, name};
        for (const int namesake : variantsSavedAs(menu, name)) {
            for (const MenuLine& dish : menu.dishes(namesake))
                menuRow::appendDish(table, key, dish, menu.productLines(dish));
        }
        stored = true;
    });
    return stored;
}

void MenuStorage::ReadMenuFromBase(ComposedMenu& menu, const MenuDay& day, QString name) const
{
    // May cut a total off the local copy of name. The query below needs the shortened name, since
    // rows are saved without the total.
    const int variant = GetIDMenuGromName(menu, name);
    if (variant < 0)
        return;
    for (SavedDish& saved : dishesOf(base_.Open_Table(table_, ofVariant, variantKey(day, name))))
        menu.addDish(variant, std::move(saved.dish), std::move(saved.lines));
}

ComposedMenu MenuStorage::read(const MenuDay& day, const QStringList& names) const
{
    ComposedMenu menu(names);
    for (const QString& name : names)
        ReadMenuFromBase(menu, day, name);
    return menu;
}

std::vector<int> variantsSavedAs(const ComposedMenu& menu, const QString& name)
{
    std::vector<int> variants;
    for (int variant = 1; variant <= menu.variantCount(); ++variant) {
        if (menu.variantName(variant) == name && !menu.dishes(variant).empty())
            variants.push_back(variant);
    }
    return variants;
}

int GetIDMenuGromName(const ComposedMenu& menu, QString& name)
{
    const int variant = variantNamed(menu, name);
    const qsizetype bracket = name.indexOf('[');
    // With no bracket (-1), or one at the very start (0), there is no name to cut free.
    if (variant > 0 || bracket < 1)
        return variant;
    // The character before the bracket goes too: "Lunch [42]" has its bracket at 6 and is cut to 5
    // characters, "Lunch". The caller's name stays cut even if the second search finds nothing.
    name.truncate(bracket - 1);
    return variantNamed(menu, name);
}

} // namespace orimanta
