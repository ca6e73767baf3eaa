/*
 * Builds the two data folders in a temporary directory near the program. The starter bases go
 * unchanged into the small folder and through Enlarger into the large one; in both, the same daily
 * dishes are then composed and saved by way of a Workplace. Only after that can addHistory work,
 * because it multiplies the menu and register rows which that composing has left in the large
 * base.
 */
#include "data_folders.h"

#include "data_folder/data_folder.h"
#include "data_folder/template_writer.h"
#include "db/schema.h"
#include "settings/options.h"
#include "workplace.h"

#include <QCoreApplication>

#include <random>

namespace orimanta::bench {

namespace {

using db::registerTable;

/// Numbered copies of the starter's products and dishes, as many as the size asks for.
class Enlarger {
public:
    // Keeps a flat list of the starter's dishes as models for the copies. The size is held by
    // reference, so it must outlive this object.
    Enlarger(const data::Bases& starter, const Size& size)
        : size_(size), bases_(starter), starterProducts_(static_cast<int>(starter.products.size()))
    {
        for (const data::Collection& collection : starter.collections)
            dishes_.insert(dishes_.end(), collection.dishes.begin(), collection.dishes.end());
    }

    // Products come first, because the markups are made from the finished price list and the
    // dishes draw their ingredients from it. The bases are moved out at the end, so an Enlarger
    // builds once.
    data::Bases build() &&
    {
        addProducts();
        addPoints();
        addCollections();
        return std::move(bases_);
    }

private:
    void addProducts()
    {
        std::vector<data::Price>& prices = bases_.costing.prices;
        // The remainder keeps the models among the starter's prices while the list grows: with 40
        // starter products, model 40 is price 0 again. The price is copied, not referred to, since
        // push_back may move the list. There must be at least as many starter prices as products.
        for (std::size_t model = 0; std::ssize(bases_.products) < size_.products; ++model) {
            data::Price price = prices[model % starterProducts_];
            data::Product product = bases_.products.at(price.product);
            // One above the highest code so far, so no product is overwritten; the price gets the
            // same code.
            product.code = price.product = bases_.products.rbegin()->first + 1;
            product.fullName += " № " + QString::number(product.code);
            bases_.products[product.code] = product;
            prices.push_back(price);
        }
    }

    /// Every product has a markup at every point, which is the most that the base can hold.
    void addPoints()
    {
        data::Costing& costing = bases_.costing;
        while (std::ssize(costing.points) < size_.points)
            costing.points.push_back({"Буфет № " + QString::number(costing.points.size()), 10});
        costing.markups.clear();
        // Points count from 1 here, and the markups run from 1 to 30. The generator has its
        // default seed, so every run draws the same numbers.
        for (int point = 1; point <= size_.points; ++point) {
            for (const data::Price& price : costing.prices)
                costing.markups.push_back({price.product, point, 1.0 + random_() % 30, price.date});
        }
    }

    void addCollections()
    {
        std::vector<data::Collection>& collections = bases_.collections;
        // Two places are kept for the short and the long collection: of 20, 18 are ordinary.
        const int ordinary = size_.collections - 2;
        while (std::ssize(collections) < ordinary)
            collections.push_back({"Сборник № " + QString::number(collections.size() + 1)});
        // What the two special collections and the starter leave to be made. With 5,000 recipes,
        // 100 and 1,000 special dishes and, say, 200 from the starter, 3,700 are dealt out in turn
        // to the ordinary collections. Nothing is added when the result is zero or less.
        const auto missing = size_.recipes - size_.dishesOfShortCollection - size_.dishesOfLongCollection -
                             std::ssize(dishes_);
        for (int dish = 0; dish < missing; ++dish)
            addDishes(collections[dish % ordinary], 1);
        addDishes(collections.emplace_back(shortCollection), size_.dishesOfShortCollection);
        addDishes(collections.emplace_back(longCollection), size_.dishesOfLongCollection);
    }

    void addDishes(data::Collection& collection, int count)
    {
        for (; count > 0; --count) {
            // The count runs on through all the collections, so the models take turns and every
            // copy's name gets a number of its own.
            data::Recipe& dish = collection.dishes.emplace_back(dishes_[dishesMade_ % dishes_.size()]);
            dish.name += " № " + QString::number(++dishesMade_);
            scatterProducts(dish);
        }
    }

    /// Look-ups then go all over the product and price tables.
    void scatterProducts(data::Recipe& recipe)
    {
        for (data::Ingredient& ingredient : recipe.ingredients)
            ingredient.product = bases_.costing.prices[random_() % size_.products].product;
        for (data::Recipe& part : recipe.semiFinished)
            scatterProducts(part);
    }

    const Size& size_;
    data::Bases bases_;
    const int starterProducts_;
    std::vector<data::Recipe> dishes_;
    std::size_t dishesMade_ = 0;
    std::minstd_rand random_;
};

void makeFolder(const QString& folder, const data::Bases& bases, const std::vector<DishName>& dailyDishes,
                sheet::LibreOffice& office)
{
    // Bases, templates and settings are put in place before the Workplace opens the folder.
    data::writeBases(folder + "/KV_Bases", bases);
    data::writeTemplates(folder + "/KV_Bases", office);
    Settings settings(Workplace::settingsFile(folder));
    settings.Save_Setting_By_Code(SettingSection::Calc, "Menu1", "Основное меню");
    settings.save(option::bShowHSMenu, "1");
    settings.save(option::bShowFullHS, "1");

    Workplace place(folder, office);
    const MenuComposer composer(place);
    for (const auto& [collection, dish] : dailyDishes) {
        composer.pick(collection, dish);
        composer.addPicked();
    }
    composer.save();
}

/// Appends copies of all the table's rows, numbered `n` from 1, until it has so many. The given fields
/// get the values of their SQL expressions.
void repeatRows(const db::Database& base, const QString& table, int rows,
                const std::map<QString, QString>& expressions)
{
    QStringList fields, values;
    const db::RecordSet present = base.Open_Table(table);
    for (const QString& field : present.fieldNames().sliced(1)) { // the counter stands first
        fields << db::quoted(field);
        values << (expressions.contains(field) ? expressions.at(field) : db::quoted(field));
    }
    // `copies` gives n from 1 to `rows`, and the outer LIMIT stops at the missing number: 10 rows
    // that shall become 100 are copied nine times. CROSS JOIN makes SQLite go through the whole
    // model for one n before the next, and MATERIALIZED keeps the model apart from the rows being
    // inserted. An empty table stays empty. The table must not hold more than `rows` already,
    // since SQLite takes a negative LIMIT for none.
    base.execute(
        QString("WITH RECURSIVE copies(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM copies LIMIT ?), "
                "model AS MATERIALIZED (SELECT * FROM %1) "
                "INSERT INTO %1 (%2) SELECT %3 FROM copies CROSS JOIN model LIMIT ?")
            .arg(db::quoted(table), fields.join(", "), values.join(", ")),
        {rows, rows - present.Get_Rec_Count()});
}

/// Every point has served the same dishes on each earlier day, so the register too knows them well.
void addHistory(const db::Database& base, const Size& size)
{
    // With 5 points, n = 1 to 4 gives points 2 to 5 today, and n = 5 gives point 1 yesterday.
    repeatRows(base, "Menu", size.menuRows,
               {{"ID_Real", QString("1 + n % %1").arg(size.points)},
                {"Date", "strftime('%d.%m.%Y', 'now', 'localtime', -(n / " + QString::number(size.points) +
                             ") || ' days')"}});
    repeatRows(base, registerTable, size.registerRows, {{"Дата", "datetime([Дата], -n || ' days')"}});
}

} // namespace

// Beside the program, since the system's temporary folder may lie in memory, where a commit costs nothing.
DataFolders::DataFolders(const Size& size, sheet::LibreOffice& office)
    : size_(size), root_(QCoreApplication::applicationDirPath() + "/../bench-data")
{
    require(root_.isValid(), "no folder for the data: " + root_.errorString());
    const data::Bases starter = data::readSources();
    // Enlarger only appends to the starter's collections, so these names are found in both
    // folders. Every starter collection must have a dish.
    for (const data::Collection& collection : starter.collections)
        dailyDishes_.push_back({collection.name, collection.dishes.front().name});

    makeFolder(small(), starter, dailyDishes_, office);
    makeFolder(large(), Enlarger(starter, size_).build(), dailyDishes_, office);
    addHistory({costingBase(large()), db::Access::readWrite}, size_);
}

// Relies on the kept rows having the rowids 1 to registerRows. Setting the sequence back as well
// makes the next costing get the same number as after the last trim, so the rounds stay alike and
// a later trim still finds what is new.
void DataFolders::trimLargeRegister() const
{
    const db::Database base(costingBase(large()), db::Access::readWrite);
    base.transaction([&] {
        base.execute("DELETE FROM " + db::quoted(registerTable) + " WHERE rowid > ?", {size_.registerRows});
        base.execute("UPDATE sqlite_sequence SET seq = ? WHERE name = ?",
                     {size_.registerRows, registerTable});
    });
}

} // namespace orimanta::bench
