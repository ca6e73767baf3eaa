/*
 * Turns the text of the settings file into sections and back. Parser walks the bytes once, with
 * position_ as its only moving state: object() runs for the outer braces and, nested in it, for
 * each section, while QJsonDocument decodes the single strings. Writing goes through literal() for
 * the escapes and lays out one key to a line.
 */
#include "settings/settings_json.h"

#include "error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>

namespace orimanta {

namespace {

class Parser {
public:
    // Skips the three bytes of a UTF-8 byte order mark, which some editors put at the start.
    explicit Parser(const QByteArray& json) : json_(json), position_(json.startsWith("\xEF\xBB\xBF") ? 3 : 0)
    {
    }

    SettingsSections sections()
    {
        SettingsSections result;
        // An empty or blank file counts as having no sections.
        if (atEnd())
            return result;
        object([&](const QString& name) {
            // The reference stays good during the inner object(), because result grows again only
            // when the next section begins.
            auto& entries = result.emplace_back(SettingsSection{name, {}}).entries;
            object([&](const QString& key) { entries.push_back({key, text()}); });
        });
        if (!atEnd())
            fail("лишний текст после закрывающей скобки");
        return result;
    }

private:
    template <typename ReadValue>
    void object(const ReadValue& readValue)
    {
        expect('{');
        if (accept('}'))
            return;
        // After a comma another name is required, so a comma before the closing brace is an error.
        do {
            const QString name = text();
            expect(':');
            readValue(name);
        } while (accept(','));
        if (!accept('}'))
            fail("ожидается запятая или «}»");
    }

    QString text()
    {
        if (!accept('"'))
            fail("ожидается текст в двойных кавычках");
        qsizetype end = position_;
        // A backslash takes the next character with it, so \" does not end the text. That step can
        // carry end past the last byte, hence the >= below. A raw line break stops the search, so
        // a forgotten quote does not swallow the following lines.
        while (end < json_.size() && json_[end] != '"' && json_[end] != '\n')
            end += json_[end] == '\\' ? 2 : 1;
        if (end >= json_.size() || json_[end] != '"')
            fail("не закрыты кавычки");

        const QByteArray literal = json_.sliced(position_, end - position_);
        // The brackets make a whole JSON document of the single string, so that Qt does the
        // unescaping and checks the encoding.
        const QJsonDocument decoded = QJsonDocument::fromJson("[\"" + literal + "\"]");
        if (!decoded.isArray())
            fail("текст не в кодировке UTF-8 или содержит ошибку после «\\»");
        position_ = end + 1;
        return decoded.array().at(0).toString();
    }

    // Also skips white space, which accept() relies on. An error after it therefore names the line
    // of the next sign: a missing comma is reported where the following key stands.
    bool atEnd()
    {
        while (position_ < json_.size() && QByteArrayView(" \t\r\n").contains(json_[position_]))
            ++position_;
        return position_ == json_.size();
    }

    bool accept(char sign)
    {
        const bool found = !atEnd() && json_[position_] == sign;
        position_ += found ? 1 : 0;
        return found;
    }

    void expect(char sign)
    {
        if (!accept(sign))
            fail(QString("ожидается «%1»").arg(sign));
    }

    [[noreturn]] void fail(const QString& reason) const
    {
        const qsizetype line = json_.first(position_).count('\n') + 1;
        throw Error(ErrorCode::typeMismatch, QString("Строка %1: %2.").arg(line).arg(reason));
    }

    const QByteArray& json_;
    qsizetype position_;
};

// The compact array ["x"] without its brackets is the string with its quotes and escapes.
QByteArray literal(const QString& text)
{
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

} // namespace

SettingsSections parseSettings(const QByteArray& json)
{
    return Parser(json).sections();
}

QByteArray settingsJson(const SettingsSections& sections)
{
    QByteArrayList blocks;
    for (const SettingsSection& section : sections) {
        QByteArrayList lines;
        for (const auto& [key, value] : section.entries)
            lines << "\n    " + literal(key) + ": " + literal(value);
        blocks << "\n  " + literal(section.name) + ": {" + lines.join(',') + "\n  }";
    }
    return '{' + blocks.join(',') + "\n}\n";
}

} // namespace orimanta
