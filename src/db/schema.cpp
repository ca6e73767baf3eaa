/*
 * Brings a costing base up to the tables and columns the program works with: extra fields in the
 * menu table, the register and the margin table. Each step first asks what is there and changes
 * just what is missing. The changes run in transactions that nest (upgradeCostingBase,
 * createUnlessPresent and createTable each open one), so transaction() has to accept a call from
 * inside another. There are two ways in: upgradeCostingBase throws on failure, while
 * Upgrade_Menu_Table turns an Error into a message and leaves the margin table out.
 */
#include "db/schema.h"

#include "db/errors.h"
#include "db/indexes.h"

namespace orimanta::db {

namespace {

/// The texts have no size, since a composition text can be long.
std::vector<Field> missingMenuFields(const Database& base, const QString& menuTable)
{
    using enum FieldType;
    std::vector<Field> fields{
        {"Code_Dish", text}, {"Реестр_Код", integer}, {"Код_Карты", integer}, {"Код_Калькуляции", integer},
        {"Дата_Утв", date},  {"Дата_Сост", date},     {"sOut", text},         {"Хим_состав", text},
        {"Кол_порц", real},
    };
    const RecordSet menu = base.Open_Table(menuTable);
    // Fields that the table already has drop out, so a table that lacks just "sOut" gives a list
    // of one. An empty list is the sign that no change is needed.
    std::erase_if(fields, [&](const Field& field) { return menu.hasField(field.name); });
    return fields;
}

void addMenuFields(const Database& base, const QString& menuTable)
{
    // The list is read anew here, inside the caller's transaction. A field that another copy added
    // after the caller's first check would otherwise be added twice, which SQLite refuses. Of the
    // text fields, "Code_Dish" alone may hold an empty text.
    for (const Field& field : missingMenuFields(base, menuTable))
        Create_New_Fields(base, menuTable, field, field.name == "Code_Dish");
}

void createTable(const Database& base, const QString& name, const QString& fields)
{
    // Refuses rather than skips an existing table. Callers that want the skip go through
    // createUnlessPresent, and Upgrade_Menu_Table relies on the refusal.
    if (base.hasTable(name))
        throw Error(ErrorCode::databaseFailure, "Таблица уже существует: " + name);
    base.transaction([&] {
        base.execute(QString("CREATE TABLE %1 (%2)").arg(quoted(name), fields));
        addLookUpIndexes(base);
    });
}

/// Asks again under the write lock, because another running copy may have got there first.
void createUnlessPresent(const Database& base, const QString& table, const std::function<void()>& create)
{
    // With the table in place this returns before a transaction is opened, so the usual start
    // takes no write lock.
    if (base.hasTable(table))
        return;
    base.transaction([&] {
        if (!base.hasTable(table))
            create();
    });
}

void addRegister(const Database& base)
{
    createUnlessPresent(base, registerTable, [&] { Create_Table_Reg(base); });
}

void reportFieldFailure(Prompts& prompts, const Error& error)
{
    // A locked base gets advice on what to do, without a number. Other errors show their
    // description and code, such as 3000 for databaseFailure.
    if (error.code() == ErrorCode::baseLocked) {
        Base_Func_KV::Show_Err_Msg(prompts,
                                   "Не удалось получить монопольный доступ к базе!\n"
                                   "Закройте все программы, использующие базы программы и повторите попытку");
        return;
    }
    const QString text =
        "Ошибка выполнения функции\n" + error.description() + "\n" + QString::number(error.number());
    Base_Func_KV::Show_Err_Msg(prompts, text, "Работа_с_БД_Новая", "Create_New_Fields");
}

/// The register comes in the same transaction. False when the base refused the change.
bool upgradeMenus(const Database& base, const QString& menuTable, Prompts& prompts)
{
    try {
        // A missing menu table is told to the user but still ends in true, so the caller goes on
        // to create the register.
        if (!base.hasTable(menuTable)) {
            prompts.message(noSuchTable(menuTable).description());
        } else if (!missingMenuFields(base, menuTable).empty()) {
            // The try block stands around the transaction, so an Error first leaves it and undoes
            // both fields and register, and is shown after that.
            base.transaction([&] {
                addMenuFields(base, menuTable);
                addRegister(base);
            });
        }
        return true;
    } catch (const Error& error) {
        reportFieldFailure(prompts, error);
        return false;
    }
}

} // namespace

void Create_New_Fields(const Database& base, const QString& table, const Field& field, bool allowZeroLength)
{
    QString definition = quoted(field.name) + ' ' + field.sqlType();
    // A CHECK that comes out as null passes in SQL. The rows already in the table, which get null
    // in the new column, therefore meet it, and just the empty text is refused.
    if (field.type == FieldType::text && !allowZeroLength)
        definition += " CHECK (" + quoted(field.name) + " <> '')";
    base.execute("ALTER TABLE " + quoted(table) + " ADD COLUMN " + definition);
}

void Create_Table_Reg(const Database& base)
{
    createTable(base, registerTable,
                "[Код] INTEGER PRIMARY KEY AUTOINCREMENT, [Код_Карты] INTEGER, [Дата] DATE, "
                "[Имя_Карты] TEXT, [Код_Калькуляции] INTEGER");
}

void Create_Margin_Table(const Database& base)
{
    createUnlessPresent(base, marginTable, [&] {
        createTable(base, marginTable,
                    "id INTEGER PRIMARY KEY AUTOINCREMENT, groupe TEXT(255), dishe TEXT(255), "
                    "base TEXT(255), margin REAL");
    });
}

void upgradeCostingBase(const Database& base, const QString& menuTable)
{
    // The full check comes first so that a complete base opens no transaction. The steps below ask
    // again for themselves, since the answer may have changed by the time the transaction starts.
    if (missingMenuFields(base, menuTable).empty() && base.hasTable(registerTable) &&
        base.hasTable(marginTable))
        return;
    base.transaction([&] {
        addMenuFields(base, menuTable);
        addRegister(base);
        Create_Margin_Table(base);
    });
}

} // namespace orimanta::db

namespace orimanta {

void Base_Func_KV::Upgrade_Menu_Table(const db::Connections& connections, const DataConfig& config,
                                      Prompts& prompts)
{
    if (!connections.isConnected(db::ConnSlot::costing)) {
        Show_Err_Msg(prompts, "Ошибочная ссылка на базу!", "Работа_с_ДБ_новая", "flExist");
        return;
    }
    const db::Database base = connections.Select_Connection(db::ConnSlot::costing);
    // The failure has been shown by then, so this ends without a second message.
    if (!db::upgradeMenus(base, config.sTbMenu, prompts))
        return;
    try {
        // Still needed after a successful upgradeMenus, which adds the register just when fields
        // were missing. A menu table that is complete or absent leaves it to this call.
        db::addRegister(base);
        if (!base.Table_Exists(db::registerTable))
            db::Create_Table_Reg(base); // refuses, and so tells of a register spelt in another case
    } catch (const Error& error) {
        Show_Err_Msg(prompts, error.description(), "Работа_с_БД_Новая", "Create_Table_Reg", error.number());
    }
}

} // namespace orimanta
