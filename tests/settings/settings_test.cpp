/*
 * Tests the JSON settings file through one or two Settings objects on the same path. Reads fall
 * back on defaults, and saves must keep what others wrote.
 */
#include "settings/options.h"
#include "support/files.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace orimanta::test {
namespace {

using testing::HasSubstr;

struct SettingsFile : testing::Test {
    QTemporaryDir folder;
    QString file = folder.filePath("Ковенто/settings.json");
    Settings settings{file};
};

TEST_F(SettingsFile, TellsAnEmptyValueFromAnAbsentOneAndIgnoresCase)
{
    EXPECT_EQ(settings.text(option::dNDS), "18");
    // Removing a key that is not stored does not create the file.
    settings.remove(option::dNDS);
    EXPECT_FALSE(QFile::exists(file));

    settings.save("CALC", "dnds", "");
    EXPECT_EQ(settings.text(option::dNDS), "");
    settings.save("шаблонменю", "перваястрока", "12");
    EXPECT_EQ(settings.Get_Setting_By_Code(SettingSection::ШаблонМеню, "ПерваяСтрока", "10"), "12");

    settings.Delete_Setting_By_Code(SettingSection::Calc, "DNDS");
    EXPECT_EQ(Settings(file).text(option::dNDS), "18");
}

TEST_F(SettingsFile, StaysReadableAndInTheOrderThatItsEditorChose)
{
    // Keys that differ only in case become one: the first spelling and place stay, the last value
    // wins. New sections go to the end.
    writeFile(file, "\xEF\xBB\xBF{\"Перевод\": {\"я\": \"1\", \"а\": \"2\", \"Я\": \"3\"}}");
    const QString awkward = "ООО \"Уют\" \\ №1\nвторая строка";
    settings.save(option::Name_Org, awkward);

    EXPECT_EQ(QString(readFile(file)), R"({
  "Перевод": {
    "я": "3",
    "а": "2"
  },
  "User": {
    "Name_Org": "ООО \"Уют\" \\ №1\nвторая строка"
  }
}
)");
    EXPECT_EQ(Settings(file).text(option::Name_Org), awkward);
}

TEST_F(SettingsFile, TwoRunningCopiesSeeAndKeepEachOthersKeys)
{
    Settings other(file);
    settings.save(option::bNDS, "1");
    other.save(option::dNDS, "20");
    EXPECT_EQ(settings.text(option::dNDS), "20");

    settings.save(option::GlobalNac, "5");
    // Both copies' keys survive, since a save starts from the file as it is now.
    EXPECT_EQ(other.entries("Calc").size(), 3U);
}

TEST_F(SettingsFile, ThatDoesNotParseIsReportedAndNeverOverwritten)
{
    settings.save(option::dNDS, "20");
    // Each sample goes wrong on the second line, and a value that is not a string counts as wrong
    // too. Reads keep the last good value, while a save throws and leaves the bytes alone.
    for (const QByteArray broken :
         {"{\n\"Calc\": {\"a\": \"1\",}}", "{\n\"Calc\": {\"a\": 1}}", "{\n\"Calc\": \"x\"}",
          "{\n\"Calc\": {\"a\": \"\xE0\xE1\"}}", "{\n\"Calc\": {\"a\": \"1\\", "{}\n{}"}) {
        SCOPED_TRACE(broken.toStdString());
        writeFile(file, broken);

        EXPECT_EQ(settings.text(option::dNDS), "20");
        EXPECT_THAT([&] { settings.requireReadable(); },
                    testing::ThrowsMessage<Error>(HasSubstr("Строка 2")));
        EXPECT_THROW(settings.save(option::bNDS, "1"), Error);
        EXPECT_EQ(readFile(file), broken);
    }
}

TEST_F(SettingsFile, AFailedWriteIsReportedAndChangesNothing)
{
    writeFile(folder.filePath("Ковенто"), "a file where the folder should be");
    EXPECT_THAT([&] { settings.save(option::bNDS, "1"); }, FailsWith(ErrorCode::ioFailure));
    // The refused value must not stay in memory either.
    EXPECT_EQ(settings.text(option::bNDS), "0");
}

} // namespace
} // namespace orimanta::test
