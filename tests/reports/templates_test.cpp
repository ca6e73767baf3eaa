/*
 * Opens templates for editing through the in-memory office and checks what is shown or reported.
 */
#include "documents_fixture.h"

namespace orimanta::test {
namespace {

using TemplateEditingTest = DocumentsTest;

TEST_F(TemplateEditingTest, ShowsTheTemplateItself)
{
    Шаблоны::Open_Template(desk, Шаблоны::menuBlank);

    ASSERT_EQ(office.shown().size(), 1U);
    EXPECT_TRUE(office.workbooks[0].isTemplateItself);
    EXPECT_EQ(office.workbooks[0].templatePath, canteen.root() + "/Шаблоны/menucalc.xlt");
}

TEST_F(TemplateEditingTest, ReportsAnOfficeThatDoesNotStartAndAMissingTemplate)
{
    // More failures than Create_Excel has attempts, so retrying cannot help. They are still
    // pending in the second call, where the missing template is reported instead: it is looked for
    // before the office is started.
    office.fail(Step::start, 99);
    prompts.expectMessage(
        "Закрыт сеанс Excel, повторите просмотр документа!\nШаблоны\nOpen_Template\nКод: 0");
    Шаблоны::Open_Template(desk, Шаблоны::costingCard);

    removeTemplate(Шаблоны::costingCard);
    prompts.expectMessage("Не найден шаблон: " + canteen.root() + "/Шаблоны/calc.xlt");
    Шаблоны::Open_Template(desk, Шаблоны::costingCard);
}

} // namespace
} // namespace orimanta::test
