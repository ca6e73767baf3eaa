#include "db/jet/working_copy.h"

#include "db/database.h"
#include "db/jet/child_process.h"
#include "db/jet/import.h"
#include "db/jet/reader.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace orimanta::db::jet {

namespace {

using namespace std::chrono_literals;

/// A working copy tells in this table what it was made from.
constexpr QLatin1String sourceTable("orimanta_source");

/// Changes whenever the file is written or replaced, and costs no reading.
QString stampOf(const QString& file)
{
    const QFileInfo info(file);
    return QString("%1 %2 %3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

QString digestOf(const QString& file)
{
    QFile content(file);
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!content.open(QIODevice::ReadOnly) || !hash.addData(&content))
        throw Error(ErrorCode::ioFailure, "Не удалось прочитать файл базы данных: " + file);
    return hash.result().toHex();
}

/// The same content under a new stamp, as after copying the folder.
void renewStamp(const Database& copy, const QString& stamp)
{
    try {
        copy.execute("UPDATE " + sourceTable + " SET stamp = ?", {stamp});
    } catch (const Error&) {
        // A read-only or busy copy is still good; the next start compares the content again.
    }
}

/// A copy that cannot be read throws: it may hold the user's work, so it is never just replaced.
bool isCopyOf(const QString& copyFile, const QString& accessFile)
{
    if (!QFile::exists(copyFile))
        return false;
    const Database copy(copyFile, Access::readWrite);
    if (!copy.hasTable(sourceTable))
        return false;
    const RecordSet source = copy.Open_Table(sourceTable);
    const QString stamp = stampOf(accessFile);
    if (source.Get_Field("stamp").text() == stamp)
        return true;
    if (source.Get_Field("digest").text() != digestOf(accessFile))
        return false;
    renewStamp(copy, stamp);
    return true;
}

void writeCopy(const QString& accessFile, const QString& file)
{
    const Values source{stampOf(accessFile), digestOf(accessFile)};
    const Database copy(file, Access::create);
    copy.execute("PRAGMA journal_mode = MEMORY"); // an unfinished file is thrown away whole
    copy.transaction([&] {
        importTables(accessFile, copy);
        copy.execute("CREATE TABLE " + sourceTable + " (stamp TEXT, digest TEXT)");
        copy.execute("INSERT INTO " + sourceTable + " VALUES (?, ?)", source);
    });
}

/// Many times what a sound file of this size takes.
std::chrono::seconds timeAllowedFor(const QString& accessFile)
{
    return 5s + 2s * (QFileInfo(accessFile).size() >> 20);
}

Error cannotCreate(const QString& copyFile)
{
    return {ErrorCode::cannotOpenBase,
            "Не удалось создать рабочую копию базы, папка недоступна для записи: " + copyFile};
}

/// Replaces the target in one step, which QFile::rename does not, and makes that step durable.
bool moveFile(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        return false;
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

QString setAsideName(const QString& copyFile, int number)
{
    return copyFile + ".old" + QString::number(number);
}

QString unusedNameBeside(const QString& copyFile)
{
    int number = 1;
    while (QFile::exists(setAsideName(copyFile, number)))
        ++number;
    return setAsideName(copyFile, number);
}

/// An empty file that stays until the user has been told of the copy that was set aside. After a crash
/// in between, the menus would otherwise just seem to be gone.
QString reminderOf(const QString& setAside)
{
    return setAside + ".untold";
}

bool moveAside(const QString& copyFile, const QString& setAside)
{
    return QFile(reminderOf(setAside)).open(QIODevice::WriteOnly) && moveFile(copyFile, setAside);
}

void putInPlace(const QString& finished, const QString& copyFile)
{
    const QString setAside = QFile::exists(copyFile) ? unusedNameBeside(copyFile) : QString();
    if (!setAside.isEmpty() && !moveAside(copyFile, setAside))
        throw cannotCreate(copyFile);
    QFile journal(copyFile + "-journal"); // a deleted copy's journal would be played into the new one
    if ((journal.exists() && !journal.remove()) || !moveFile(finished, copyFile)) {
        if (!setAside.isEmpty())
            moveFile(setAside, copyFile);
        throw cannotCreate(copyFile);
    }
}

void makeCopy(const QString& accessFile, const QString& copyFile)
{
    QLockFile lock(copyFile + ".lock");
    lock.setStaleLockTime(2s); // only for what a crash leaves: a living owner's lock cannot be taken
    if (!lock.tryLock(2min)) {
        if (lock.error() != QLockFile::LockFailedError)
            throw cannotCreate(copyFile);
        throw Error(ErrorCode::baseLocked, "Базу данных загружает другая копия программы: " + accessFile);
    }
    if (isCopyOf(copyFile, accessFile))
        return; // another running copy of the program has just made it

    const QString unfinished = copyFile + ".part";
    const auto discard = [&] { QFile::remove(unfinished); };
    discard();
    const auto cleanUp = qScopeGuard(discard);
    if (!runInChildProcess([&] { writeCopy(accessFile, unfinished); }, timeAllowedFor(accessFile)))
        throw damagedFile(accessFile);
    putInPlace(unfinished, copyFile);
}

void tellOfCopiesSetAside(const QString& accessFile, const QString& copyFile, Prompts& prompts)
{
    for (int number = 1; QFile::exists(setAsideName(copyFile, number)); ++number) {
        const QString setAside = setAsideName(copyFile, number);
        if (!QFile::exists(reminderOf(setAside)))
            continue;
        prompts.message(
            "Файл базы данных заменён и загружен заново: " + accessFile +
                "\nПрежние данные со всеми изменениями, сделанными в программе, сохранены в файле: " +
                setAside,
            Icon::warning);
        QFile::remove(reminderOf(setAside));
    }
}

} // namespace

QString workingCopyOf(const QString& accessFile, Prompts& prompts)
{
    QString copyFile = accessFile + ".sqlite";
    if (!isCopyOf(copyFile, accessFile))
        makeCopy(accessFile, copyFile);
    tellOfCopiesSetAside(accessFile, copyFile, prompts);
    return copyFile;
}

} // namespace orimanta::db::jet
