/*
 * Opens the bases at start-up, keeps each one with its configured file name, and hands them out by
 * slot. ConnectSet is the path that talks to the user: a base that is missing, cannot be opened or
 * lacks its table can lead to a question whose answer may end the program through ProgramExit. In
 * contrast, openFor throws and changes no slot, so a caller can test a base before attach puts it
 * in place. The stock slot has no base of its own and shares the entry of the costing base.
 */
#include "db/connections.h"

#include "db/base_file.h"
#include "db/errors.h"
#include "db/indexes.h"

#include <QFileInfo>

namespace orimanta::db {

namespace {

// Negative, so that neither result can be taken for a slot number.
constexpr int missingFile = -1;
constexpr int missingTable = -2;

std::size_t indexOf(ConnSlot slot)
{
    // Stock maps to the costing entry; subtracting 1 turns a slot number into an array index.
    return static_cast<std::size_t>(slot == ConnSlot::stock ? ConnSlot::costing : slot) - 1;
}

/// Bases copied from a disc or an archive often arrive marked read-only.
void makeWritable(const QString& file)
{
    const QFile::Permissions permissions = QFile::permissions(file);
    if (!permissions.testFlag(QFile::WriteOwner))
        QFile::setPermissions(file, permissions | QFile::WriteOwner);
}

Database openSqlite(ConnSlot slot, const QString& file)
{
    // Indexes cannot be added to a base opened read-only, so this slot returns before that step.
    if (slot == ConnSlot::dishes)
        return {file, Access::readOnly};
    Database base(file, Access::readWrite);
    try {
        addLookUpIndexes(base);
    } catch (const Error& error) {
        // A read-only or busy base works without them, only slower. A damaged one does not.
        if (error.code() == ErrorCode::cannotOpenBase)
            throw;
    }
    return base;
}

} // namespace

Connections::Connections(const DataConfig& config, Settings& settings, Prompts& prompts)
    : config_(config), settings_(settings), prompts_(prompts)
{
}

void Connections::Init_Connections()
{
    // Old connections go first, or a costing base that now fails to open would still count as
    // connected below.
    connections_ = {};
    ConnectSet(ConnSlot::costing, config_.sDbWS, config_.sTbNakl);
    ConnectSet(ConnSlot::products, config_.sDbProd, config_.sTbProd);
    ConnectSet(ConnSlot::dishes, config_.sNameBlBase, config_.sTable_Bl_Bases);
    // A user who has chosen to go on without the costing base is not asked a second time.
    if (isConnected(ConnSlot::costing))
        ConnectSet(ConnSlot::stock, config_.sDbWS, config_.sTbГруппы_ЕдИ, /*silent=*/true);
}

int Connections::ConnectSet(ConnSlot slot, const QString& file, const QString& table, bool silent)
{
    const QString path = config_.basePath(file);
    if (!QFileInfo(path).isFile()) {
        if (!silent)
            offerDefaultPaths(path);
        return missingFile;
    }
    try {
        // Stock normally finds the costing base attached and only has its table checked; it opens
        // the file itself when the shared entry is empty.
        if (slot != ConnSlot::stock || !isConnected(slot)) {
            const QString data = sqliteFileOf(path, prompts_);
            // Must precede opening, which asks for write access to every base but the dishes.
            if (slot != ConnSlot::dishes)
                makeWritable(data);
            attach(slot, file, openSqlite(slot, data));
        }
        // The base is already attached here, so it stays in its slot even if the table turns out
        // to be missing.
        if (Select_Connection(slot).hasTable(table))
            return static_cast<int>(slot);
    } catch (const Error& error) {
        if (error.code() == ErrorCode::wrongPassword)
            askToGoOn("Ошибочный пароль для базы данных!");
        else
            reportUnopened(path, error);
        // Reached when the user goes on after a failure, so a slot number in return does not prove
        // a connection.
        return static_cast<int>(slot);
    }
    if (!silent)
        askToGoOn("Запрашиваемая таблица не существует!");
    return missingTable;
}

void Connections::offerDefaultPaths(const QString& path)
{
    if (!prompts_.question("Файл базы (" + path + ") отсутствует в списке\n" +
                               "Восстановить пути доступа к базам данных по-умолчанию?",
                           Icon::question, "Подключение к базе данных"))
        return;
    // Refusing the offer lets start-up go on without this base. Accepting it ends the program,
    // since config_ still holds the old paths and only a new start can pick up the default ones.
    settings_.update(sectionName(SettingSection::Data), {}, {"Dir_Book", "DirBook"});
    prompts_.message("Восстановлены пути доступа к базам данных по-умолчанию. Перезагрузите программу!",
                     Icon::critical, vendorTitle);
    throw ProgramExit{};
}

void Connections::askToGoOn(const QString& problem)
{
    const QStringList lines{
        problem,
        "Вы можете продолжить работу с программой, однако часть возможностей будет залокирована!",
        "Продолжить?",
    };
    if (!prompts_.question(lines.join('\n'), Icon::warning))
        throw ProgramExit{};
}

void Connections::reportUnopened(const QString& path, const Error& cause)
{
    const QStringList lines{
        "Невозможно подключиться к базе данных: " + path,
        "Возможно в имени пути имеются русские буквы. Попытайтесь изменить путь к базам данных.",
        "Для этого можно перенести только папку с данными (обычно KV_Bases).",
        "Путь к этой папке хранится в реестре: ",
        QString("[%1, раздел %2]").arg(settings_.file(), sectionName(SettingSection::Data)),
        "в ключах Dir_Book и DirBook",
        "",
        "Модуль: Работа_с_ДБ_Новая",
        "",
        "Блок: ConnectSet",
        "",
        "Причина: " + cause.description(),
        "Продолжить?",
    };
    if (!prompts_.question(lines.join('\n'), Icon::critical, "Ошибка подключения"))
        throw ProgramExit{};
}

Database Connections::Select_Connection(ConnSlot slot) const
{
    const std::optional<Database>& base = connections_.at(indexOf(slot)).base;
    if (!base)
        throw Error(ErrorCode::objectNotSet, "Нет такого подключения к базе");
    return *base;
}

bool Connections::isConnected(ConnSlot slot) const
{
    return connections_.at(indexOf(slot)).base.has_value();
}

QString Connections::fileOf(ConnSlot slot) const
{
    return connections_.at(indexOf(slot)).file;
}

void Connections::Reconnect_Slot(ConnSlot slot, const QString& file, const QString& table)
{
    attach(slot, file, openFor(slot, file, table));
}

Database Connections::openFor(ConnSlot slot, const QString& file, const QString& table) const
{
    Database base = openSqlite(slot, sqliteFileOf(config_.basePath(file), prompts_));
    if (!base.hasTable(table))
        throw noSuchTable(table);
    return base;
}

void Connections::attach(ConnSlot slot, const QString& file, const Database& base)
{
    // Name and base are replaced together, so fileOf keeps matching what the slot holds.
    connections_.at(indexOf(slot)) = {file, base};
}

} // namespace orimanta::db
