#pragma once

#include "data_folder/rows.h"
#include "model/context.h"
#include "support/doubles.h"

#include <QTemporaryDir>

namespace orimanta::test {

/// A temporary data folder with the starter bases (without templates) and a settings file, opened as
/// start-up opens them. A test that checks figures brings its own, so that the starter data can change:
///
///     test::Canteen canteen;
///     const int beef = canteen.addProduct("Вырезка", 500);
///     const int point = canteen.addPoint("Кафе", 10);
///     const QString table = canteen.addCollection("Проба", {{"Ростбиф", "100", {{beef, 200, 150}}}});
class Canteen {
    std::shared_ptr<QTemporaryDir> folder_;
    data::Catalogue products_;

public:
    /// The IDs of the starter units.
    static constexpr int kilogram = 1, litre = 2, piece = 3;
    /// The starter points of sale: their IDs are also their positions. The first has no markup of its
    /// own and no product has one there.
    static constexpr int diningRoom = 1, buffet = 2;
    /// The files of the starter's additional bases.
    static constexpr const char* additionalCostingBase = "Филиал.mdb";
    static constexpr const char* additionalProductBase = "Очищенные овощи.mdb";
    static constexpr const char* additionalDishBase = "Детское питание.mdb";

    Canteen();
    /// Another running copy of the program on the same folder and settings file.
    static Canteen secondCopyOf(const Canteen& first);

    /// Reads the settings and opens the bases anew, as the next start would. The members keep their
    /// addresses; close windows first.
    void restart();
    /// Restarts on a copy of the sample Access bases in place of the starter ones. False where the
    /// samples are absent: the test then skips.
    [[nodiscard]] bool useJetSamples();

    /// The data root, "KV_Bases" in the program folder.
    QString root() const;
    /// Holds the data root and, when taken for the user's configuration folder, the settings file.
    QString programFolder() const { return folder_->path(); }

    // These write to the bases that are open at the moment.

    /// A product with one supplier row, priced by the kilogram. Gives its code.
    int addProduct(const QString& name, double price, const data::Nutrients& nutrients = {});
    /// addProduct({.fullName = "Репа", .months = std::vector(12, 80.0)}, {.price = 40, .markup = 10}).
    /// The code 0 stands for the next free one, an empty short name for the full name.
    int addProduct(data::Product product, data::Price price);
    /// Gives the ID of the point, which stands last in every list.
    int addPoint(const QString& name, double markup = 0);
    void addMarkup(int product, int point, double markup);
    /// Dishes of starter or added products. Gives the recipe table; the collection stands last.
    QString addCollection(const QString& name, const std::vector<data::Recipe>& dishes);
    /// The same in a new additional dish base: addDishBase("x.mdb", {"Проба", {...}}).
    QString addDishBase(const QString& file, const data::Collection& collection);

    Settings settings;
    DataConfig config;
    ScriptedPrompts prompts;
    FixedClock clock;
    RecordedStatus status;
    db::Connections connections;
    BaseSwitcher bases;
    PieceRules pieces;
    QStringList MenuTypes;
    Context context;

private:
    Canteen(std::shared_ptr<QTemporaryDir> folder, data::Catalogue products);
    void start();
};

} // namespace orimanta::test
