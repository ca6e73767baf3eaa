/*
 * Supplies the document tests with a canteen, a menu to fill and an office kept in memory, so that
 * a report command can run and its cells be read back without an office program. A test adds
 * dishes with add(), sets options, scripts the expected prompts and passes desk, menu and date to
 * a command; afterwards it reads office and shownFolders. The order of the members matters, since
 * prompts and desk are initialised from members declared above them.
 */
#pragma once

#include "canteen/canteen.h"
#include "reports/menu_selection.h"
#include "reports/report_context.h"
#include "reports/templates.h"
#include "sheet_support/memory_office.h"
#include "support/files.h"

#include <QFile>

namespace orimanta::test {

// Amounts are for one dish, and cost is the cost of the whole gross amount, not of a unit: 4 for
// 100 is 0.04 each.
struct Product {
    int code;
    QString name;
    double gross, net, cost;
};

// The default products cost 4 + 6 = 10, the price of 10,00 that recurs in the tests. Tests also
// fill this aggregate by position, as in {"Чай", "Напитки"}, so the order of the fields counts.
struct Dish {
    QString name;
    QString collection = "Супы";
    std::vector<Product> products = {{1, "Свекла", 100, 80, 4}, {2, "Сметана", 20, 20, 6}};
    double markup = 0;
    QString composition;
    QString portions;
    CardRegistration card = {"12", "3", 1, "07.04.2024", "05.03.2024"};
};

/// A canteen with a hand-made menu of three variants and an office that only remembers.
class DocumentsTest : public testing::Test {
protected:
    using Kind = reports::MenuSelection::Kind;
    using Step = MemoryOffice::Step;

    DocumentsTest()
    {
        // Empty files are enough as templates here; removeTemplate() deletes one to bring about
        // the message for a missing template.
        for (const char* name : {Шаблоны::costingCard, Шаблоны::menuBlank, Шаблоны::productsStatement})
            writeFile(canteen.config.templatePath(name), {});
    }

    /// Every dish has the yield "150/50" and, in its collection, the number 100 plus its store index.
    reports::MenuSelection add(const Dish& dish, int variant = 1)
    {
        ProductLines lines;
        for (const Product& product : dish.products) {
            // Collection and registration are handed over on the product lines alone, so a dish
            // without products passes neither.
            MenuProdLine& line = lines.Add();
            line.setProductCodeText(QString::number(product.code));
            line.ShortName = product.name;
            line.FullName = product.name + " в/с";
            line.Brutto = product.gross;
            line.Netto = product.net;
            line.out = "150/50";
            line.setCost(product.cost);
            line.setDishName(dish.name);
            line.setCollection(dish.collection);
            line.setRegistration(dish.card);
        }
        MenuLine& added = menu.addDish(variant, {}, lines);
        added.FullName = dish.name;
        added.out = "150/50";
        added.setMarkup(dish.markup);
        added.setCompositionText(dish.composition);
        added.setPortionsText(dish.portions);
        added.setDishNumber(QString::number(100 + added.storeIndex()));
        // The result can go straight to a command as the user's selection.
        return {Kind::dish, variant, added.storeIndex()};
    }

    /// Keys of the section Calc.
    void set(const std::vector<Settings::Entry>& options) { canteen.settings.update("Calc", options); }
    void countByPiece(int code, int grams)
    {
        // For code 7 and 40 grams this stores "7;40;1". The key is the same on each call, so a
        // test can have one such product at a time.
        canteen.settings.save("Перевод", "1", QString("%1;%2;1").arg(code).arg(grams));
    }
    void removeTemplate(const char* name) { ASSERT_TRUE(QFile::remove(canteen.config.templatePath(name))); }

    /// The sheet of the workbook that was opened last, which the user must be looking at.
    const MemorySheet& lastSheet() const
    {
        const MemoryWorkbook& workbook = office.workbooks.at(office.workbooks.size() - 1);
        // A workbook that is not shown marks the test as failed, but its sheet is still returned.
        EXPECT_EQ(workbook.state, MemoryWorkbook::State::shown);
        return workbook.sheet();
    }

    /// That cell of the first sheet of every shown workbook.
    QStringList shownTexts(const QString& address) const
    {
        QStringList texts;
        for (const MemoryWorkbook& workbook : office.shown())
            texts << workbook.sheet().text(address);
        return texts;
    }

    Canteen canteen;
    ScriptedPrompts& prompts = canteen.prompts;
    MemoryOffice office;
    QStringList shownFolders;
    // The callback notes the folder a command wants to show to the user instead of opening it.
    ReportContext desk{
        canteen.context, office, {}, [this](const QString& folder) { shownFolders << folder; }};
    ComposedMenu menu{{"Основное", "Диетическое", "Банкетное"}};
    // A Monday, which the weekday titles of the menu blank rely on, and a year other than that of
    // the default registration, so a card shows which date it used.
    QDate date{2012, 3, 5};
};

} // namespace orimanta::test
