/*
 * Times the saving of a costing card and the making of the price statement, each beside a bare
 * side that asks the same office for similar work over UNO. Bare work goes through timedInOffice,
 * which runs it within the connection's call. Each document opened here is closed again before the
 * next measurement, and closeStatement depends on that, since it expects a single open frame.
 */
#include "reports/templates.h"
#include "sheet/uno/calc_sheet.h"
#include "sheet/uno/connection.h"
#include "sheet/uno/files.h"
#include "workplace.h"
#include "works.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>

#include <QDir>

namespace orimanta::bench {

namespace {

using namespace sheet;

constexpr int firstStatementRow = 10;
constexpr int fixedStatementColumns = 8;

/// Talks to the office directly, and times only the talk.
Milliseconds timedInOffice(LibreOffice& office, const std::function<void(Bridge&)>& work)
{
    // Got before the clock starts, so waiting for the connection is not counted.
    const std::shared_ptr<Connection> connection = office.connection();
    Milliseconds time = 0;
    connection->call("The office refused", [&] { time = timed([&] { work(connection->bridge()); }); });
    return time;
}

void openSaveClose(Bridge& bridge, const QString& templatePath, const QString& target)
{
    // AsTemplate opens a new document made from the file, so the template itself is not changed.
    const Object document = bridge.openHidden(
        fileUrl(templatePath), {{"FilterName", any(templateFilter)}, {"AsTemplate", any(true)}});
    as<css::frame::XStorable>(document)->storeToURL(toUno(fileUrl(target)),
                                                    argumentsOf({{"FilterName", any(workbookFilter)}}));
    Bridge::close(document);
}

/// Numbers, which are the cheapest that a cell can hold.
Sequence<Sequence<Any>> blockOf(const Range& range)
{
    std::vector<Sequence<Any>> rows;
    // Each row repeats one number: 0.5 in the first, 1.5 in the second, and so on.
    for (int row = 0; row < range.rowCount(); ++row)
        rows.push_back(sequenceOf(std::vector(range.columnCount(), any(row + 0.5))));
    return sequenceOf(rows);
}

Milliseconds writeBareBlock(LibreOffice& office, const Range& range)
{
    // Only setDataArray counts. The time that timedInOffice returns would include opening the
    // document and building the block, so it is dropped. The block must have exactly the range's
    // rows and columns, or the office refuses it.
    Milliseconds time = 0;
    timedInOffice(office, [&](Bridge& bridge) {
        const Object document = bridge.openHidden("private:factory/scalc", {});
        const auto cells = as<css::sheet::XCellRangeData>(cellsOf(activeSheetOf(document).cells, range));
        const auto block = blockOf(range);
        time = timed([&] { cells->setDataArray(block); });
        Bridge::close(document);
    });
    return time;
}

void closeStatement(Bridge& bridge, Cell lastPrice)
{
    const std::vector<Object> frames = itemsOf(bridge.desktop()->getFrames());
    require(frames.size() == 1, "no statement is shown");
    const Object document = as<css::frame::XFrame>(frames[0])->getController()->getModel();
    // An empty cell has the value 0, so a positive number in the last column of the last row shows
    // that the statement was filled to its end.
    require(cellsOf(activeSheetOf(document).cells, lastPrice)->getCellByPosition(0, 0)->getValue() > 0,
            "the statement is not complete");
    Bridge::close(document);
}

} // namespace

void saveCard(benchmark::State& state, const Stage& stage)
{
    Workplace place(stage.data.large(), stage.office);
    const MenuComposer composer(place);
    const DishName& name = stage.data.dailyDishes().at(1);
    composer.pick(name.collection, name.dish);
    composer.addPicked();
    // Adding the dish has registered a costing; it is taken back before the rounds begin.
    stage.data.trimLargeRegister();

    const auto card = [&] {
        // A new folder for each call makes the count of one file below meaningful; it is deleted
        // on return.
        const QTemporaryDir folder = stage.data.scratch();
        stage.office.connection(); // waits, as the bare side does, for what the last round has left to do
        const Milliseconds time = composer.saveCards(folder.path());
        require(QDir(folder.path()).entryList(QDir::Files).size() == 1, "no card was saved");
        return time;
    };
    const auto bare = [&] {
        const QTemporaryDir folder = stage.data.scratch();
        const QString form = stage.data.large() + "/KV_Bases/Шаблоны/" + Шаблоны::costingCard;
        return timedInOffice(
            stage.office, [&](Bridge& bridge) { openSaveClose(bridge, form, folder.filePath("bare.xls")); });
    };
    // The first call bears the cost of what the office loads only once, so its time is thrown
    // away.
    card(); // warms the office up
    compare(state, {{"card", card}, {"bare open, save, close", bare}});
}

void priceStatement(benchmark::State& state, const Stage& stage)
{
    Workplace place(stage.data.large(), stage.office);
    const Size& size = stage.data.size();
    // With 10,000 products and 5 points this is rows 10 to 10,009 and columns 1 to 18: 8 fixed
    // ones and 2 for each point. The bare side writes a block of the same shape.
    const Range cells({firstStatementRow, 1},
                      {firstStatementRow + size.products - 1, fixedStatementColumns + 2 * size.points});

    const auto statement = [&] {
        const Milliseconds time = place.choose("Prod_Svod");
        // Closing is not timed, but a statement left open would make the next round find two
        // frames.
        timedInOffice(stage.office, [&](Bridge& bridge) { closeStatement(bridge, cells.last); });
        return time;
    };
    const auto bare = [&] { return writeBareBlock(stage.office, cells); };
    bare(); // warms the office up
    compare(state, {{"statement", statement}, {"bare block", bare}});
}

} // namespace orimanta::bench
