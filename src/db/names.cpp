/*
 * Puts the base's own spelling of table and field names into an SQL statement, where that spelling
 * has letters outside ASCII. respelled splits the statement into words, collects the tables it
 * mentions with their fields, and then replaces the words that match.
 */
#include "db/names.h"

#include "db/database.h"

#include <QRegularExpression>

#include <algorithm>

namespace orimanta::db {

namespace {

// The name is bare, while start and length also cover its quotes or brackets, so that a
// replacement swaps the whole token.
struct Word {
    QString name;
    qsizetype start;
    qsizetype length;
};

/// Everything outside the text literals that may be a name: quoted, bracketed or bare.
std::vector<Word> wordsOf(const QString& sql)
{
    // Text literals match the first alternative, which captures nothing, so they yield an empty
    // name and are skipped. 'it''s' passes as two adjoining literals.
    static const QRegularExpression token(R"re('[^']*'|"((?:[^"]|"")*)"|\[([^\]]*)\]|(\w+))re",
                                          QRegularExpression::UseUnicodePropertiesOption);
    std::vector<Word> words;
    for (const QRegularExpressionMatch& match : token.globalMatch(sql)) {
        const QString name = match.captured(1).replace("\"\"", "\"") + match.captured(2) + match.captured(3);
        if (!name.isEmpty())
            words.push_back({name, match.capturedStart(), match.capturedLength()});
    }
    return words;
}

bool isAscii(const QString& name)
{
    return std::ranges::all_of(name, [](QChar letter) { return letter.unicode() < 0x80; });
}

} // namespace

QString spelling(const QStringList& names, const QString& name)
{
    // An exact match goes first, so that names differing only in case each find themselves.
    if (names.contains(name))
        return name;
    const auto found = std::ranges::find_if(
        names, [&](const QString& known) { return known.compare(name, Qt::CaseInsensitive) == 0; });
    return found == names.end() ? QString() : *found;
}

QString respelled(const QString& sql, const QStringList& tables,
                  const std::function<QStringList(const QString& table)>& fieldsOf)
{
    std::vector<Word> words = wordsOf(sql);
    QStringList names;
    // Needs a pass of its own, because a field often stands before its table, as in SELECT a FROM
    // b.
    for (const Word& word : words) {
        if (const QString table = spelling(tables, word.name); !table.isEmpty())
            names << table << fieldsOf(table);
    }

    QString result = sql;
    std::ranges::reverse(words); // from the end, so that the earlier offsets stay true
    for (const Word& word : words) {
        // An unknown word gives an empty name, which counts as ASCII, so the word stays as it was.
        if (const QString name = spelling(names, word.name); !isAscii(name))
            result.replace(word.start, word.length, quoted(name));
    }
    return result;
}

} // namespace orimanta::db
