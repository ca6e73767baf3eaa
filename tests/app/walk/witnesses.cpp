/*
 * Sums up parts of the program's state as strings for the walk, which takes a witness before and
 * after a move and counts the move as effective when the two differ. The strings are compared, not
 * parsed, so their format is free as long as a relevant change alters them. The sources are the
 * menu model, widgets, queries, settings and the office's workbooks.
 */
#include "witnesses.h"

#include "support/widgets.h"

#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orimanta::test::witness {
namespace {

// The query must name its result column "answer".
QString answerTo(const db::Database& base, const QString& query)
{
    return base.Open_Query(query).Get_Field("answer").text();
}

// SQLite counts the rows changed through this connection since it was opened. Rewriting a row with
// equal values therefore counts too, while writes through another connection do not.
QString writesTo(const db::Database& base)
{
    return answerTo(base, "SELECT total_changes() AS answer");
}

} // namespace

QString dishes(const Stage& stage)
{
    const ComposedMenu& menu = stage.menu();
    QStringList facts;
    // Variants are numbered from 1. Costs and markups are included, so a changed price shows even
    // when the list of dishes stays the same.
    for (int variant = 1; variant <= menu.variantCount(); ++variant) {
        for (const MenuLine& dish : menu.dishes(variant)) {
            facts << dish.FullName << dish.out << dish.portionsText() << QString::number(dish.markup());
            for (const MenuProdLine& line : menu.productLines(dish))
                facts << QString::number(line.cost());
        }
    }
    return facts.join('|');
}

QString menuDate(const Stage& stage)
{
    return control<QDateEdit>(stage.main(), "dtpDate")->text();
}

QString savedMenus(const Stage& stage)
{
    // The highest rowid reveals a replacement that keeps the count: with rows 1 to 3, deleting row
    // 1 and adding one turns "3 3" into "3 4".
    return answerTo(stage.context().costingBase(),
                    "SELECT count(*) || ' ' || max(rowid) AS answer FROM Menu");
}

QString documents(const Stage& stage)
{
    // The walk clears the workbooks before each gesture, so this counts those of the latest one. A
    // workbook both shown and saved counts once.
    return QString::number(std::ranges::count_if(stage.office.workbooks, [](const MemoryWorkbook& workbook) {
        return workbook.state == MemoryWorkbook::State::shown || !workbook.savedAs.isEmpty();
    }));
}

QString preliminaryCosting(const Stage& stage)
{
    return itemTexts(control<QAbstractItemView>(stage.main(), "sCalc")).join('|');
}

QString costingBaseWrites(const Stage& stage)
{
    return writesTo(stage.context().costingBase());
}

QString productBaseWrites(const Stage& stage)
{
    return writesTo(stage.context().productBase());
}

QString basesInUse(const Stage& stage)
{
    const DataConfig& config = stage.context().config;
    return config.sDbWS + config.sDbProd + config.sNameBlBase;
}

QString options(const Stage& stage)
{
    // Read from the file, so a change counts once it is written there. Changes in other sections
    // are ignored.
    QFile file(stage.canteen.settings.file());
    file.open(QIODevice::ReadOnly);
    const QJsonObject sections = QJsonDocument::fromJson(file.readAll()).object();
    return QJsonDocument(QJsonArray{sections["Calc"], sections["User"]}).toJson();
}

QString variantNames(const Stage& stage)
{
    return stage.context().MenuTypes.join('|');
}

QString openWindows(const Stage& stage)
{
    QStringList names;
    for (const ChildWindow* window : stage.windows())
        names << window->objectName();
    return names.join('|');
}

} // namespace orimanta::test::witness
