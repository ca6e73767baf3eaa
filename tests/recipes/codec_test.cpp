#include "recipes/codec.h"

#include "support/doubles.h"

#include <QTemporaryDir>

namespace orimanta {
namespace {

using Секретность::Encode_Str;
using Секретность::Set_Str;

TEST(Codec, StoresFourDigitsForEachCharacter)
{
    test::ScriptedPrompts prompts;
    EXPECT_EQ(Encode_Str(u"0Ёя", TextKey(0)), "004801680255");
    EXPECT_EQ(Encode_Str(u"0Ёя", TextKey(999)), "104711671254");
    EXPECT_EQ(Encode_Str(u"é", TextKey(0)), "0063");

    const QString name = "Ёжики д'Артаньяна № 5";
    EXPECT_EQ(Set_Str(Encode_Str(name, TextKey(138)), TextKey(138), prompts), name);
}

TEST(Codec, ReadsAShortLastGroupButNotASingleCharacter)
{
    test::ScriptedPrompts prompts;
    const std::pair<QString, QString> cases[]{
        {"", ""}, {"0", ""}, {"00650066x", "AB"}, {"0065006667", "ABC"}, {"00650066100", "ABd"}};
    for (const auto& [stored, text] : cases)
        EXPECT_EQ(Set_Str(stored, TextKey(0), prompts), text);
}

TEST(Codec, AMalformedValueAsksWhetherToGoOn)
{
    test::ScriptedPrompts prompts;
    const std::pair<QString, QString> cases[]{{"02000099", "5"}, {"02000356", "5"}, {"02000x00", "13"}};
    for (const auto& [stored, number] : cases) {
        prompts.expectQuestion("Внутренняя ошибка\nПродолжить?\nSet_Str\n" + number, true);
        EXPECT_EQ(Set_Str(stored, TextKey(100), prompts), "");
        EXPECT_EQ(prompts.last().icon, Icon::critical);
    }
    prompts.expectQuestion("Внутренняя ошибка", false);
    EXPECT_THROW(Set_Str(u"abcd", TextKey(100), prompts), ProgramExit);
}

TEST(Codec, RefusesAKeyOutsideItsRange)
{
    const QTemporaryDir folder;
    Settings settings(folder.filePath("settings.json"));
    for (const char* key : {"-1", "1000", "1,5", "ключ", ""}) {
        settings.save(option::TextKey, key);
        EXPECT_THAT([&] { TextKey{settings}; }, test::FailsWith(ErrorCode::invalidArgument)) << key;
    }
}

} // namespace
} // namespace orimanta
