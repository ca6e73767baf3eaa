/*
 * Checks that the options window writes each setting the moment its control changes, without a
 * button to confirm. Tests work the controls by keyboard or mouse and read the settings back,
 * mainly from the Calc section. They also cover options that exclude each other, input that is no
 * number, and a unit list or settings file changed behind the open window.
 */
#include "canteen/canteen.h"
#include "products/options/options_window.h"
#include "settings/options.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace orimanta::test {
namespace {

struct OptionsWindow : testing::Test {
    void open()
    {
        form = std::make_unique<frmFeat>(canteen.context);
        showActive(*form);
    }

    // A key that was never written comes back as "absent", which sets it apart from one stored as
    // empty or 0.
    QString stored(const QString& key) const { return canteen.settings.text("Calc", key, "absent"); }
    // Puts the three flags side by side in a fixed order, so 001 means that only bShowFullHS is
    // on.
    QString modes() const { return stored("bShowHSMenu") + stored("bShowECOnly") + stored("bShowFullHS"); }
    bool checked(const QString& name) const { return control<QCheckBox>(*form, name)->isChecked(); }
    QLineEdit* line(const QString& name) const { return control<QLineEdit>(*form, name); }

    // A percentage is checked when its box loses the focus, so the focus is moved elsewhere and
    // pending events are run.
    void leaveBox()
    {
        line("tOrgName")->setFocus();
        settle();
    }

    Canteen canteen;
    ScriptedPrompts& prompts = canteen.prompts;
    std::unique_ptr<frmFeat> form;
};

// Goes through the boxes by what the form contains, so a new one changes the count of 22 and has
// to be considered here. Each is pressed twice, which leaves it in its first state.
TEST_F(OptionsWindow, EveryCheckBoxIsStoredUnderItsKeyAtOnce)
{
    open();
    const QMap<QString, QString> otherKeys{{"cNDS", "bNDS"}, {"chkReCalc", "bReCalcPrice"}};
    QList<QCheckBox*> boxes = form->findChildren<QCheckBox*>();
    boxes.removeOne(control<QCheckBox>(*form, "chkBrutto"));
    ASSERT_EQ(boxes.size(), 22);
    for (QCheckBox* box : boxes) {
        const QString key = otherKeys.value(box->objectName(), box->objectName());
        SCOPED_TRACE(key.toStdString());
        const bool initially = key == "bShowGroupMenu" || key == "bShowDopBB";
        EXPECT_EQ(box->isChecked(), initially);
        for (const bool on : {!initially, initially}) {
            press(box, Qt::Key_Space);
            EXPECT_EQ(stored(key), on ? "1" : "0");
        }
    }
    // This box is stored as a word and the other way round: ticking it writes False, clearing it
    // writes True.
    for (const char* text : {"False", "True"}) {
        press(control(*form, "chkBrutto"), Qt::Key_Space);
        EXPECT_EQ(stored("boolProcUseInBase"), text);
    }
}

// Nothing may be written merely by opening the window, so each key is still absent before typing.
// The default text is selected first and is replaced by what is typed.
TEST_F(OptionsWindow, EveryTextIsStoredAsItIsTyped)
{
    open();
    EXPECT_EQ(control<QPlainTextEdit>(*form, "DirTit")->toPlainText(), "УТВЕРЖДАЮ: Директор");
    for (const QString key : {"summ100bl", "sale1bl", "out", "ZavTit", "EconTit", "DirTit", "SignForPrice"}) {
        auto* box = control<QPlainTextEdit>(*form, key);
        EXPECT_EQ(stored(key), "absent");
        box->selectAll();
        type(box, key);
        press(box, Qt::Key_Return);
        type(box, "О'Нил");
        EXPECT_EQ(stored(key), key + "\nО'Нил");
    }
    type(line("tOrgName"), "ООО \"Обед\"");
    type(line("txtName_Pop"), "Столовая");
    EXPECT_EQ(canteen.settings.text("User", "Name_Org"), "ООО \"Обед\"");
    EXPECT_EQ(canteen.settings.text("User", "Name_Pop"), "Столовая");
}

// With two modes stored as on, bShowFullHS wins and the other is cleared at opening. From then on,
// switching one mode on switches the previous one off.
TEST_F(OptionsWindow, AtMostOneCompositionModeIsOn)
{
    canteen.settings.update("Calc",
                            {{"bShowECOnly", "1"}, {"bShowFullHS", "1"}, {"boolProcUseInBase", "true"}});
    prompts.expectMessage("остальные режимы отображения химического состава недоступны!");
    open();
    EXPECT_EQ(modes(), "001");
    EXPECT_FALSE(checked("bShowECOnly"));
    EXPECT_TRUE(checked("chkBrutto"));
    // The lower-case true does not count as True: the box comes up ticked and the setting is
    // written back as False.
    EXPECT_EQ(stored("boolProcUseInBase"), "False");

    prompts.expectMessage("В режиме отображения калорийности химический состав не показывается!");
    press(control(*form, "bShowECOnly"), Qt::Key_Space);
    EXPECT_EQ(modes(), "010");
    prompts.expectMessage("В этом режиме только калорийность не показывается!");
    press(control(*form, "bShowHSMenu"), Qt::Key_Space);
    EXPECT_EQ(modes(), "100");
    EXPECT_FALSE(checked("bShowECOnly") || checked("bShowFullHS"));
}

TEST_F(OptionsWindow, OnlyNumbersAreStoredAsPercentages)
{
    open();
    EXPECT_EQ(line("GlobalNac")->text(), "0,00");
    EXPECT_EQ(line("dNDS")->text(), "18,00");
    EXPECT_FALSE(line("dNDS")->isEnabled());
    // The VAT rate can be edited only while this box is ticked, so it is pressed before the loop
    // types into dNDS.
    press(control(*form, "cNDS"), Qt::Key_Space);

    for (const QString key : {"dNDS", "GlobalNac"}) {
        // The letter is dropped and the point becomes a comma, so 12,5 is stored while typing.
        // Leaving the box pads it to 12,50.
        retype(line(key), "1б2.5");
        EXPECT_EQ(stored(key), "12,5");
        leaveBox();
        EXPECT_EQ(stored(key), "12,50");

        // These texts consist of permitted characters but are no numbers. The last good value
        // stays in the settings and the focus returns to the box until it is put right.
        for (const char* text : {",", "1,2,3"}) {
            retype(line(key), text);
            prompts.expectMessage("Укажите числовое значение!");
            leaveBox();
            EXPECT_TRUE(line(key)->hasFocus());
            EXPECT_EQ(stored(key), "12,50") << text;
        }
        // A valid number has to be left behind, or the next change of focus would raise the
        // message again.
        retype(line(key), "7");
    }
    click(control(*form, "UpDown1")->findChild<QToolButton*>());
    EXPECT_EQ(stored("GlobalNac"), "8,00");

    // Closing with a bad number still reports it, and the stored 8,00 remains.
    retype(line("GlobalNac"), ",");
    prompts.expectMessage("Укажите числовое значение!");
    form->close();
    settle();
    EXPECT_EQ(stored("GlobalNac"), "8,00");
}

// A value that is neither on nor off is read as off and written back as 0, so form and settings
// agree from the start.
TEST_F(OptionsWindow, AnUnreadableVatSwitchIsStoredAsTheFormShowsIt)
{
    canteen.settings.save(option::bNDS, "да");
    open();
    EXPECT_FALSE(checked("cNDS"));
    EXPECT_EQ(stored("bNDS"), "0");
}

// The list is empty until recalculation is ticked, and even then no unit is chosen. With only
// codes 1 and 3 left, the last entry is stored as 3, its code, and not as its place in the list.
TEST_F(OptionsWindow, TheUnitIsStoredByItsCodeUnlessTheUnitsHaveChanged)
{
    canteen.context.costingBase().execute("DELETE FROM dt105 WHERE ID NOT IN (1, 3)");
    open();
    auto* units = control<QComboBox>(*form, "cEDI");
    EXPECT_EQ(units->count(), 0);
    press(control(*form, "chkReCalc"), Qt::Key_Space);
    EXPECT_EQ(units->currentIndex(), -1);
    press(units, Qt::Key_End);
    EXPECT_EQ(stored("lCodeReCalc"), "3");

    // The window compares the number of units in the base with that in its list. Now they are 3
    // and 2, so a place in the list may no longer fit, and the choice is refused with both counts
    // in the message.
    canteen.context.costingBase().execute("INSERT INTO dt105 (Pref, Koef) VALUES ('т', 0.000001)");
    prompts.expectMessage("База ед. измерений была модифицирована!\nПовторите действие\n3-2");
    press(units, Qt::Key_Home);
    EXPECT_EQ(stored("lCodeReCalc"), "3");
    EXPECT_EQ(units->currentText(), "шт.");

    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    EXPECT_EQ(units->findText("т"), -1);
}

// The lone brace makes the settings file unreadable, so saving fails. The box must go back to
// cleared and the rate stay disabled, or the form would show something that was not stored.
TEST_F(OptionsWindow, ATickThatCannotBeStoredIsTakenBack)
{
    open();
    QFile file(canteen.settings.file());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{");
    file.close();

    prompts.expectMessage("frmFeat");
    press(control(*form, "cNDS"), Qt::Key_Space);
    EXPECT_FALSE(checked("cNDS"));
    EXPECT_FALSE(line("dNDS")->isEnabled());
}

} // namespace
} // namespace orimanta::test
