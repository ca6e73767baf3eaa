/*
 * Times the composer's work: adding, saving, loading and listing. The large folder is measured
 * against the small one, against plain SQLite, or with a short collection against a long one.
 * Preparations and checks stay outside the measured times. Works that write to the large base take
 * their rows out again, because the works after them use the same base.
 */
#include "bare_base.h"
#include "menu/composer_window.h"
#include "recipes/add_dish.h"
#include "recipes/dish_lists.h"
#include "sheet/libre_office.h"
#include "workplace.h"
#include "works.h"

namespace orimanta::bench {

namespace {

// The composer is made from the place, so the place must stay declared first; it is then also
// destroyed last.
struct OpenComposer {
    OpenComposer(const QString& folder, const Stage& stage) : place(folder, stage.office) {}
    const MenuComposer* operator->() const { return &composer; }

    Workplace place;
    MenuComposer composer{place};
};

/// The rows that one save has added to the table of menus, which can be taken out and put in again.
class SavedRows {
public:
    // Must come after the save, and the table must have held the rowids 1 to earlierRows before
    // it. The members are initialized in the order of their declaration, each from the ones
    // before.
    SavedRows(const QString& file, int earlierRows)
        : base_(file), ofThisSave_(" FROM Menu WHERE rowid > " + QString::number(earlierRows)),
          rows_(base_.rows("SELECT *" + ofThisSave_))
    {
        require(!rows_.empty(), "no row was saved");
        for (BareBase::Row& row : rows_)
            row.erase(row.begin()); // the counter
        // With three fields besides the counter this gives VALUES (NULL, ?, ?, ?); the NULL lets
        // SQLite choose a new counter, which is again above the earlier rows.
        insert_ =
            base_.prepare("INSERT INTO Menu VALUES (NULL" + QString(", ?").repeated(rows_[0].size()) + ")");
    }

    void remove() const
    {
        // RETURNING 1 yields one row for each deleted one, so run counts the deletions. That also
        // checks that the last save, of either side, wrote the full number.
        require(base_.run("DELETE" + ofThisSave_ + " RETURNING 1") == std::ssize(rows_), "rows are missing");
    }

    void insert() const
    {
        // One transaction for all the rows, so the disk is waited for once and not after each row.
        base_.run("BEGIN");
        for (const BareBase::Row& row : rows_)
            base_.run(insert_, row);
        base_.run("COMMIT");
    }

private:
    BareBase base_;
    QString ofThisSave_;
    std::vector<BareBase::Row> rows_;
    BareBase::Statement insert_;
};

/// Reads, costs and registers the dish as the window does, but shows it nowhere.
Milliseconds addWithoutTree(Workplace& place, const DishName& name)
{
    // The menu is new for each call, so no dishes pile up in it, and finding the collection is not
    // timed.
    const Context& context = place.control<frmMenu>("frmMenu").context();
    ComposedMenu menu(context.MenuTypes);
    const DishOrder order{.Dish = name.dish,
                          .RecipeTable = findCollection(context, name.collection).value().table,
                          .IdReal = 1};
    return place.perform(
        [&] { require(mMenu::Add_Bludo_To_Menu(context, menu, order).has_value(), "no dish was added"); });
}

} // namespace

void addDish(benchmark::State& state, const Stage& stage)
{
    const DishName& name = stage.data.dailyDishes().at(1);
    // Only addPicked is timed. The check afterwards proves that the composition was really there
    // to be shown.
    const auto add = [&](const OpenComposer& composer) {
        composer->clear();
        composer->pick(name.collection, name.dish);
        const Milliseconds time = composer->addPicked();
        require(!composer->dishes().Item(1).compositionText().isEmpty(), "the dish has no composition");
        return time;
    };
    OpenComposer small(stage.data.small(), stage), large(stage.data.large(), stage);

    const QTemporaryDir folder = stage.data.scratch();
    // A base of its own on the same disk. Each insert is its own transaction, so it shows what one
    // durable commit costs.
    const BareBase bare(folder.filePath("bare.sqlite"));
    bare.run("CREATE TABLE costings (name TEXT)");
    const BareBase::Statement insert = bare.prepare("INSERT INTO costings VALUES ('Борщ')");

    compare(state, {{"small", [&] { return add(small); }},
                    {"large", [&] { return add(large); }},
                    {"large, tree left out", [&] { return addWithoutTree(large.place, name); }},
                    {"bare commit", [&] { return timed([&] { bare.run(insert); }); }}});
    stage.data.trimLargeRegister();
}

void addCollection(benchmark::State& state, const Stage& stage)
{
    const OpenComposer composer(stage.data.large(), stage);
    const auto add = [&](const QString& collection, int dishes) {
        composer->clear();
        composer->pick(collection);
        const Milliseconds time = composer->addPicked();
        require(composer->dishes().Count() == dishes, "dishes are missing");
        // Trimmed after every call, not once at the end as for single dishes: at one costing a
        // dish, two additions of 1,000 would bring 30,000 rows to the register's limit of 32,000.
        stage.data.trimLargeRegister();
        return time;
    };
    const Size& size = stage.data.size();
    compare(state, {{"100 dishes", [&] { return add(shortCollection, size.dishesOfShortCollection); }},
                    {"1,000 dishes", [&] { return add(longCollection, size.dishesOfLongCollection); }}});
}

void saveMenu(benchmark::State& state, const Stage& stage)
{
    const OpenComposer composer(stage.data.large(), stage);
    composer->pick(shortCollection);
    composer->addPicked();
    stage.data.trimLargeRegister();
    // The history runs backwards from today, so tomorrow has no rows yet and all that lie above
    // menuRows belong to this save.
    composer->setDate(QDate::currentDate().addDays(1));
    composer->save();
    const SavedRows rows(DataFolders::costingBase(stage.data.large()), stage.data.size().menuRows);

    // Both sides start from a table without the day's rows, and taking them out is not timed.
    const auto afresh = [&](const std::function<Milliseconds()>& save) {
        rows.remove();
        return save();
    };
    compare(state, {{"large", [&] { return afresh([&] { return composer->save(); }); }},
                    {"bare inserts", [&] { return afresh([&] { return timed([&] { rows.insert(); }); }); }}});
    rows.remove();
}

void loadMenu(benchmark::State& state, const Stage& stage)
{
    const OpenComposer small(stage.data.small(), stage), large(stage.data.large(), stage);
    // The small folder has a single saved day. In the large one the index goes 17, 34, 51 and so
    // on, so no call repeats an earlier one.
    int day = 0;
    compare(state, {{"small", [&] { return small->loadSavedDay(0); }},
                    {"large", [&] { return large->loadSavedDay(day += 17); }}});
}

void listDates(benchmark::State& state, const Stage& stage)
{
    const OpenComposer composer(stage.data.large(), stage);
    const BareBase bare(DataFolders::costingBase(stage.data.large()));
    // INDEXED BY makes prepare fail if that index cannot be used, instead of falling back to a
    // slower plan. The composer counts points from 0 and the base from 1, so ID_Real 2 is
    // choosePoint(1).
    const BareBase::Statement query = bare.prepare(
        "SELECT DISTINCT Date FROM Menu INDEXED BY Menu_by_menu WHERE ID_Real = 2 ORDER BY Date");
    const int days = bare.run(query);

    const auto list = [&] {
        const Milliseconds time = composer->choosePoint(1);
        require(days > 0 && composer->savedDays() == days, "dates are missing");
        // Goes back to the first point, so that the next call has a change to make.
        composer->choosePoint(0);
        return time;
    };
    compare(state, {{"large", list}, {"bare query", [&] { return timed([&] { bare.run(query); }); }}});
}

} // namespace orimanta::bench
