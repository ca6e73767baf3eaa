/*
 * Finds the data root among the command-line arguments and puts it into the configuration, and
 * reports the base files that the configured paths do not lead to.
 */
#include "app/start_up.h"

#include <QFileInfo>

namespace orimanta {

namespace {

bool isSeparator(QChar character)
{
    return character == '/' || character == '\\';
}

QString dataRoot(const QString& path, const QString& programFolder)
{
    // The caller skips an empty path, so front() has a character to read. With the program in
    // /opt/kv, "data/" becomes /opt/kv/data, while /data and D:\data stay as they are.
    const bool absolute = isSeparator(path.front()) || path.mid(1, 2) == ":\\";
    QString root = absolute ? path : programFolder + (programFolder.endsWith('/') ? "" : "/") + path;
    if (isSeparator(root.back()))
        root.chop(1);
    return root;
}

} // namespace

void Base_Func_KV::Parse_Command_Line(const QStringList& arguments, const QString& programFolder,
                                      DataConfig& config)
{
    const QString prefix = "/DIR:";
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix, Qt::CaseInsensitive) && argument.size() > prefix.size())
            config.sDir_book = dataRoot(argument.sliced(prefix.size()), programFolder);
    }
}

QStringList Start_UP::Check_Bases(const DataConfig& config)
{
    QStringList report;
    const auto check = [&](const QString& file, const char* complaint) {
        // A folder of that name counts as missing too.
        if (const QString path = config.basePath(file); !QFileInfo(path).isFile())
            report << complaint + path;
    };
    check(config.sDbWS, "отсутствует база калькуляций - ");
    check(config.sDbProd, "отсутствует база продуктов - ");
    check(config.sNameBlBase, "отсутствует база блюд - ");
    return report;
}

} // namespace orimanta
