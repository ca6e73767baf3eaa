#include "db/indexes.h"

#include <algorithm>

namespace orimanta::db {

namespace {

/// Tables are told by their fields, because their names come from the settings or from the base.
struct LookUp {
    QString name;
    QString tellingField;
    QStringList key;
};

const std::vector<LookUp>& lookUps()
{
    static const std::vector<LookUp> all{
        {"menu", "NameMenu", {"ID_Real", "Date", "NameMenu"}},
        {"card_name", "Имя_Карты", {"Имя_Карты", "Дата"}},
        {"card_number", "Имя_Карты", {"Код_Карты"}},
        // A product has a few rows, one for each supplier and point, and so they stay in table order.
        {"prices", "ID_Sel", {"KodProd"}},
        {"product", "Имя2", {"Код"}},
        {"margin", "margin", {"dishe", "groupe", "base"}},
        {"recipe", "l15", {"l1"}},
    };
    return all;
}

/// The statements that create what is missing.
QStringList missingIndexes(const Database& base)
{
    const auto names = [&](const QString& sql, const Values& parameters = {}) {
        return textsOf(base.Open_Query(sql, parameters), "name");
    };
    const QStringList present = names("SELECT name FROM sqlite_schema WHERE type = 'index'");
    QStringList statements;
    for (const QString& table : names("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        // A primary key needs no second index.
        const QStringList fields = names("SELECT name FROM pragma_table_info(?) WHERE pk = 0", {table});
        const auto has = [&](const QString& field) { return fields.contains(field, Qt::CaseInsensitive); };
        for (const LookUp& lookUp : lookUps()) {
            const QString index = table + "_by_" + lookUp.name;
            if (present.contains(index) || !has(lookUp.tellingField) || !std::ranges::all_of(lookUp.key, has))
                continue;
            statements << QString("CREATE INDEX IF NOT EXISTS %1 ON %2 ([%3])")
                              .arg(quoted(index), quoted(table), lookUp.key.join("], ["));
        }
    }
    return statements;
}

} // namespace

void addLookUpIndexes(const Database& base)
{
    const QStringList statements = missingIndexes(base);
    if (statements.isEmpty())
        return;
    base.transaction([&] {
        for (const QString& statement : statements)
            base.execute(statement);
    });
}

} // namespace orimanta::db
