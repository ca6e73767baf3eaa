/*
 * Drives the Calc fixture's application against a real office and checks the result from two
 * sides. Saved files are read back with readXls for values and sheet names, while View asks the
 * open document for formats, page setup and macro permission. View takes the first frame it finds,
 * so a test has to close other documents before looking. Workbooks come from openTemplate,
 * addWorkbook or editTemplate, and only the last may write to the template file.
 */
#include "calc_fixture.h"
#include "sheet/uno/calc_sheet.h"

#include <QDir>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/document/XEmbeddedScripts.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/util/XMergeable.hpp>

namespace orimanta::sheet {
namespace {

/// Looks at the active sheet of the first document in the office.
class View {
public:
    // Looks once, at construction. A document opened later needs a new View.
    explicit View(test::RealOffice& real)
    {
        const Object frame = itemsOf(real.office().connection()->bridge().desktop()->getFrames()).at(0);
        sheet = activeSheetOf(as<css::frame::XFrame>(frame)->getController()->getModel());
    }

    Object cells(const QString& range) const { return cellsOf(sheet.cells, parseRange(range)); }
    template <class T>
    T get(const QString& range, const QString& name) const
    {
        return property(cells(range), name).get<T>();
    }
    // Gives 0 where the cell has no line on that side, so widths can be compared to tell thick,
    // thin and absent lines apart.
    int line(const QString& cell, const QString& side) const
    {
        return static_cast<int>(get<css::table::BorderLine2>(cell, side + "Border2").LineWidth);
    }
    // Page settings belong to a style, not to the sheet: the sheet names its page style, which is
    // then looked up among the document's styles.
    Any page(const QString& name) const
    {
        const auto families = as<css::style::XStyleFamiliesSupplier>(sheet.document)->getStyleFamilies();
        const auto styles = as<css::container::XNameAccess>(families->getByName("PageStyles"));
        return property(
            styles->getByName(property(sheet.cells, "PageStyle").get<rtl::OUString>()).get<Object>(), name);
    }

    CalcSheet sheet;
};

TEST_F(Calc, TextsStayTextsAndTheTemplateKeepsWhatWasNotWritten)
{
    // Each of these would change if it were taken as typed input: a formula, a fraction or date, a
    // number losing its zero, a leading apostrophe, a date and a line break.
    const QStringList texts{"=1+1", "1/2", "05", "'руб.", "05.03.2024", "Щи\nвторая строка"};
    const QByteArray original = contentsOf(form);
    Workbook& book = application->openTemplate(form);
    for (int row = 1; row <= texts.size(); ++row)
        book.sheet().setText({row, 1}, texts[row - 1]);
    book.sheet().setText({1, 3}, "");
    book.sheet().setNumber({1, 4}, 1.0 / 3);
    book.saveAs(saved);

    const test::XlsSheet read = test::readXls(saved).at(0);
    for (int row = 1; row <= texts.size(); ++row)
        EXPECT_EQ(read.text(addressOf(Cell{row, 1})), texts[row - 1]);
    EXPECT_EQ(read.text("B1"), "Подпись");
    EXPECT_TRUE(read.isEmpty("C1"));
    EXPECT_EQ(read.number("D1"), 1.0 / 3);
    // Six texts and two more make 8, so a value that turns up in an unexpected cell fails as well.
    EXPECT_EQ(read.values.size(), texts.size() + 2);
    EXPECT_EQ(contentsOf(form), original);
    // Neither opening the template nor saving a copy may tie the document to a file.
    EXPECT_FALSE(as<css::frame::XStorable>(View(real).sheet.document)->hasLocation());

    EXPECT_EQ(book.namedRange("Старт_Табл"), parseRange(u"B5:D5"));
    EXPECT_THAT([&] { book.namedRange("Дата_Яч"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Дата_Яч")));
}

TEST_F(Calc, TheLookSurvivesInASavedFile)
{
    Workbook& book = application->openTemplate(form);
    Sheet& sheet = book.sheet();
    sheet.format(parseRange(u"A3"), {.bold = true, .underline = true});
    sheet.format(parseRange(u"C4"), {.bold = true, .underline = true});
    // The template's D1 has size 12, so the change of -2 must read back as 10 below.
    sheet.format(parseRange(u"D1"), {.italic = true, .fontSizeChange = -2, .alignment = Alignment::center});
    Function::Draw_Border_Box(sheet, parseRange(u"A6:C8"));
    Function::Draw_Inner_Borders(sheet, parseRange(u"A6:C8"));
    sheet.setColumnWidth(6, 30);
    // The text is 8 characters long, so row 10 gets 14 * 8 = 112 and row 11 gets 40. Across the
    // five merged columns that should take two lines and one line, measured against the plain row
    // 12.
    for (const int row : {10, 11}) {
        sheet.setText({row, 1}, QString("свёкла, ").repeated(row == 10 ? 14 : 5));
        sheet.merge({Cell{row, 1}, Cell{row, 5}});
        sheet.wrapAndFitRow({row, 1});
    }
    // Drawn after the merge on purpose: E10 is hidden under A10:E10, so its part of the right edge
    // has to show on the merged cell.
    Function::Draw_Border_Box(sheet, parseRange(u"E9:E12"));
    book.saveAs(saved);
    // Closed first, so that the only document left for View is the one read from the file.
    application->close(book);
    application->openTemplate(saved);

    const View view(real);
    EXPECT_EQ(test::readXls(saved).size(), 1);
    EXPECT_EQ(view.get<float>("A3", "CharWeight"), css::awt::FontWeight::BOLD);
    EXPECT_EQ(view.get<float>("B3", "CharWeight"), css::awt::FontWeight::NORMAL);
    EXPECT_EQ(view.get<sal_Int16>("C4", "CharUnderline"), css::awt::FontUnderline::SINGLE);
    EXPECT_EQ(view.get<float>("D1", "CharHeight"), 10);
    EXPECT_EQ(view.get<css::awt::FontSlant>("D1", "CharPosture"), css::awt::FontSlant_ITALIC);
    EXPECT_EQ(view.get<css::table::CellHoriJustify>("D1", "HoriJustify"), css::table::CellHoriJustify_CENTER);
    // B7 is the middle of the box. It has a thin line below, none on its left, and the outline
    // under B8 is thicker.
    EXPECT_GT(view.line("B7", "Bottom"), 0);
    EXPECT_GT(view.line("B8", "Bottom"), view.line("B7", "Bottom"));
    EXPECT_EQ(view.line("A7", "Left"), view.line("B8", "Bottom"));
    EXPECT_EQ(view.line("B7", "Left"), 0);
    // Sizes are in hundredths of a millimetre, so width 30 comes to about 59 mm.
    EXPECT_NEAR(view.get<css::awt::Size>("F1", "Size").Width, 5900, 100);
    EXPECT_TRUE(as<css::util::XMergeable>(view.cells("A10:E10"))->getIsMerged());
    EXPECT_EQ(view.line("A10", "Right"), view.line("E9", "Right")) << "a gap beside a merged cell";
    const double oneLine = view.get<css::awt::Size>("A12", "Size").Height;
    EXPECT_NEAR(view.get<css::awt::Size>("A10", "Size").Height / oneLine, 2, 0.3);
    EXPECT_NEAR(view.get<css::awt::Size>("A11", "Size").Height / oneLine, 1, 0.3);
}

TEST_F(Calc, CopiedSheetsGoToTheFrontWithTheirPageSetup)
{
    Workbook& target = application->addWorkbook();
    target.sheet().setNumber({1, 4}, 1);
    // Each copy goes before the earlier ones, so 1, then 2, then 3 end up in the order 3, 2, 1.
    // Both copies ask for the same name, which holds characters a sheet name may not have: these
    // go, and the second copy gets " (2)".
    for (const int number : {2, 3}) {
        Workbook& source = application->openTemplate(form);
        source.sheet().setNumber({1, 4}, number);
        target.copySheetToFront(source, "Суп: с/м");
        // The source is closed before the target is shown, so the copy must not depend on it.
        application->close(source);
    }
    application->show();

    const auto sheets = test::readXls(real.saveShown().at(0));
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[0].name, "Суп с м (2)");
    EXPECT_EQ(sheets[0].number("D1"), 3);
    EXPECT_EQ(sheets[1].number("D1"), 2);
    EXPECT_EQ(sheets[2].number("D1"), 1);
    const View view(real);
    const auto printing = as<css::sheet::XPrintAreas>(view.sheet.cells);
    EXPECT_EQ(view.get<float>("D1", "CharHeight"), 12);
    EXPECT_TRUE(view.page("IsLandscape").get<bool>());
    EXPECT_NEAR(view.page("LeftMargin").get<sal_Int32>(), 3000, 10);
    EXPECT_TRUE(printing->getPrintTitleRows());
    ASSERT_EQ(printing->getPrintAreas().getLength(), 1);
    EXPECT_EQ(fromUno(printing->getPrintAreas()[0]), parseRange(u"A1:F40"));
}

TEST_F(Calc, ABlankWorkbookGetsItsPrintSetup)
{
    application->addWorkbook().sheet().setPrintSetup({.landscape = true, .headerRow = 9});
    application->show();

    const View view(real);
    const auto printing = as<css::sheet::XPrintAreas>(view.sheet.cells);
    // 297 mm is the long side of A4, which is the width only when the page lies on its side.
    EXPECT_NEAR(view.page("Width").get<sal_Int32>(), 29'700, 10);
    EXPECT_EQ(view.page("ScaleToPagesX").get<sal_Int16>(), 1);
    EXPECT_TRUE(printing->getPrintTitleRows());
    // The office counts rows from 0 and Range from 1, so row 9 here is 8 in the office's own
    // address.
    EXPECT_EQ(fromUno(printing->getTitleRows()).first.row, 9);
}

TEST_F(Calc, EditingOpensTheTemplateItselfAndOnlyOnce)
{
    for (int time = 0; time < 2; ++time) {
        application->editTemplate(form);
        application->show();
    }
    EXPECT_EQ(real.shownCount(), 1);
    const View view(real);
    view.sheet.cells->getCellByPosition(0, 0)->setValue(7);
    // store() writes to the document's own file, so the 7 reaches the template only if the
    // template itself was opened.
    as<css::frame::XStorable>(view.sheet.document)->store();
    EXPECT_EQ(test::readXls(form).at(0).number("A1"), 7);
}

TEST_F(Calc, ATemplateMayRunNoMacroWhetherFilledOrEdited)
{
    // Creates a View on every call, as the document differs between the two checks.
    const auto mayRunMacros = [&] {
        return as<css::document::XEmbeddedScripts>(View(real).sheet.document)->getAllowMacroExecution();
    };
    Workbook& book = application->openTemplate(form);
    EXPECT_FALSE(mayRunMacros());
    application->close(book);

    application->editTemplate(form);
    application->show();
    EXPECT_FALSE(mayRunMacros());
}

TEST_F(Calc, ADamagedOrMissingTemplateIsAnError)
{
    const QByteArray whole = contentsOf(form);
    const QString damaged = real.filePath("damaged.xlt");
    // Includes show(), so the error may come from either call.
    const auto edit = [&] {
        application->editTemplate(damaged);
        application->show();
    };
    // Must run before the loop writes the file, because a missing file has an error code of its
    // own.
    EXPECT_THAT([&] { application->openTemplate(damaged); }, FailsWith(ErrorCode::fileNotFound));
    // Nothing at all, plain text that could pass for a table, the first half of a real template,
    // and a real beginning followed by filler.
    for (const QByteArray& contents : {QByteArray(), QByteArray("a;b\n1;2\n"), whole.left(whole.size() / 2),
                                       whole.left(8) + QByteArray(5000, 'x')}) {
        SCOPED_TRACE(contents.size());
        writeFile(damaged, contents);
        EXPECT_THAT([&] { application->openTemplate(damaged); }, FailsWith(ErrorCode::officeFailure));
        EXPECT_THAT(edit, FailsWith(ErrorCode::officeFailure));
    }
    // Failed attempts may leave no document behind, not even a hidden one.
    EXPECT_EQ(real.hiddenCount() + real.shownCount(), 0);
}

TEST_F(Calc, SavingReplacesAFileOrFailsAndLeavesNothingElse)
{
    const QDir folder(real.filePath("cards"));
    Workbook& book = application->openTemplate(form);
    // The folder does not exist yet. The same workbook must still be able to save once it does.
    EXPECT_THAT([&] { book.saveAs(folder.filePath("Щи.xls")); }, FailsWith(ErrorCode::ioFailure));

    ASSERT_TRUE(folder.mkpath("."));
    writeFile(folder.filePath("Щи.xls"), "old");
    book.saveAs(folder.filePath("Щи.xls"));
    EXPECT_EQ(test::readXls(folder.filePath("Щи.xls")).at(0).text("B1"), "Подпись");
    // Hidden files are listed too, so a forgotten temporary file would be noticed.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"Щи.xls"});
}

} // namespace
} // namespace orimanta::sheet
