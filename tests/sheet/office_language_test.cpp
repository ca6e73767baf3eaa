/*
 * Runs one scenario in an office set to each of three languages and compares what the cells show.
 * The fixture prepares the profile and LC_ALL before the test body creates the office, which has
 * to find both in place when it starts. Both workbooks are then saved as CSV, so the expected
 * strings hold displayed texts, not stored values.
 */
#include "calc_fixture.h"

#include <QDir>

namespace orimanta::sheet {
namespace {

/// An office set to that language, on a machine whose locale knows no Cyrillic file names.
class OfficeLanguage : public testing::TestWithParam<const char*> {
protected:
    OfficeLanguage()
    {
        const QString settings = R"(<oor:items xmlns:oor="http://openoffice.org/2001/registry">
            <item oor:path="/org.openoffice.Setup/L10N">
            <prop oor:name="ooSetupSystemLocale"><value>%1</value></prop></item></oor:items>)";
        QDir(profile.path()).mkdir("user");
        writeFile(profile.filePath("user/registrymodifications.xcu"), settings.arg(GetParam()).toUtf8());
        qputenv("LC_ALL", "C");
    }
    ~OfficeLanguage() override { qputenv("LC_ALL", localeBefore); }

    // Read by its initializer before the constructor body overwrites LC_ALL, so the destructor can
    // put the old value back.
    const QByteArray localeBefore = qgetenv("LC_ALL");
    const QTemporaryDir profile;
};

TEST_P(OfficeLanguage, FormulasFillOnlyTheirRowsAndNumbersShowAComma)
{
    test::RealOffice real({.profile = profile.path()});
    const QString form = real.filePath("бланк.xlt");
    real.office().convertToTemplate(FORM_SOURCE, form);
    const auto application = real.office().newApplication();

    application->openTemplate(form).sheet().setNumber({1, 4}, 0.25);
    Sheet& sheet = application->addWorkbook().sheet();
    sheet.format(Range::wholeColumn(2), {.numberFormat = "0.000"});
    for (int row = 1; row <= 7; ++row)
        sheet.setNumber({row, 1}, row + 0.5);
    // Only odd rows get the formula: row 1 holds 1.5 and shows 1.5 * 1.5 = 2.25 as "2,250", while
    // row 2 keeps an empty second column.
    for (const int row : {1, 3, 5, 7})
        sheet.setFormula({row, 2}, "=RC[-1]*1.5");
    sheet.setText({6, 2}, "нет");
    application->show();

    const QStringList files = real.saveShown("csv");
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(QString(contentsOf(files[0])), ";Подпись;Образец;0,25000\n;0,5;;\n");
    EXPECT_EQ(QString(contentsOf(files[1])),
              "1,5;2,250\n2,5;\n3,5;5,250\n4,5;\n5,5;8,250\n6,5;нет\n7,5;11,250\n");
}

INSTANTIATE_TEST_SUITE_P(Any, OfficeLanguage, testing::Values("en-US", "ru-RU", "de-DE"));

} // namespace
} // namespace orimanta::sheet
