#pragma once

#include <QTemporaryDir>

#include <vector>

namespace orimanta::sheet {
class LibreOffice;
}

namespace orimanta::bench {

/// How much the large data folder holds, the starter data included.
struct Size {
    int products, points;
    int recipes, collections;
    int dishesOfShortCollection, dishesOfLongCollection;
    int menuRows, registerRows;
};

inline constexpr Size tenYears{10'000, 5, 5'000, 20, 100, 1'000, 1'000'000, 30'000};
inline constexpr Size tinySize{100, 5, 80, 10, 2, 20, 2'000, 100};

inline constexpr const char* shortCollection = "Сто блюд";
inline constexpr const char* longCollection = "Тысяча блюд";

struct DishName {
    QString collection, dish;
};

/// Two folders for a Workplace. The small one has the starter data and one saved day; the large one
/// adds products, recipes and a history of such days. Both show dishes with their full composition.
class DataFolders {
public:
    DataFolders(const Size& size, sheet::LibreOffice& office);

    const Size& size() const { return size_; }
    QString small() const { return root_.filePath("small"); }
    QString large() const { return root_.filePath("large"); }
    /// A new, empty folder on the same disk.
    QTemporaryDir scratch() const { return QTemporaryDir(root_.filePath("scratch")); }
    /// The dishes of a saved day, which both folders have.
    const std::vector<DishName>& dailyDishes() const { return dailyDishes_; }

    static QString costingBase(const QString& folder) { return folder + "/KV_Bases/DB/db101.mdb"; }
    /// Takes back the costings that a benchmark has registered: the register holds only 32,000.
    void trimLargeRegister() const;

private:
    Size size_;
    QTemporaryDir root_;
    std::vector<DishName> dailyDishes_;
};

} // namespace orimanta::bench
