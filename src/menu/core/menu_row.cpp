/*
 * Translates between the menu's dishes and product lines and the rows of the table, by field name.
 * Writing joins three groups of fields in each row: the dish with its day, the card registration
 * and the product line. Reading takes one row at a time, so a caller uses dishIdentity to tell
 * which rows make up a dish, then readDish for one of them and readLine for each. The names
 * written and read have to stay in step.
 */
#include "menu/core/menu_row.h"

#include "util/regional.h"
#include "util/yields.h"

namespace orimanta::menuRow {

namespace {

using Fields = std::vector<std::pair<QString, db::Value>>;

// Stores no value rather than an empty text, for fields that may have nothing to hold.
db::Value unlessEmpty(const QString& text)
{
    return text.isEmpty() ? db::Value() : db::Value(text);
}

/// A text that is no date stays a text, which the table then refuses.
db::Value dateValue(const QString& text)
{
    const std::optional<QDateTime> date = parseDate(text);
    return date ? db::Value(*date) : unlessEmpty(text);
}

Fields dishFields(const db::RecordSet& table, const Key& key, const MenuLine& dish)
{
    Fields fields{
        {QStringLiteral("Date"), key.date},
        {QStringLiteral("ID_Real"), key.pointOfSale},
        {QStringLiteral("NameMenu"), key.variant},
        {QStringLiteral("NameBl"), dish.FullName},
        {QStringLiteral("Code_Dish"), dish.dishNumber()},
        {QStringLiteral("Out"), Base_Func_KV::Sum_Out(dish.out)},
        {QStringLiteral("Kol"), dish.markup()},
        {QStringLiteral("Кол_порц"), dish.portions()},
        {QStringLiteral("Хим_состав"), unlessEmpty(dish.compositionText())},
    };
    // Out holds only the figure from Sum_Out; sOut, where the table has it, keeps the yield as it
    // was written, and yieldText prefers it when reading.
    if (table.hasField("sOut"))
        fields.emplace_back("sOut", dish.out);
    return fields;
}

Fields lineFields(const MenuProdLine& line)
{
    return {
        {QStringLiteral("KodProd"), line.productCodeText()},
        {QStringLiteral("SN"), line.ShortName},
        {QStringLiteral("FN"), line.FullName},
        {QStringLiteral("BaseName"), line.collection()},
        {QStringLiteral("Price"), line.cost()},
        {QStringLiteral("Brutto"), line.Brutto},
        {QStringLiteral("Netto"), line.Netto},
    };
}

Fields cardFields(const CardRegistration& card)
{
    return {
        {QStringLiteral("Реестр_Код"), card.registerCode},
        {QStringLiteral("Код_Карты"), unlessEmpty(card.cardNumber)},
        {QStringLiteral("Код_Калькуляции"), unlessEmpty(card.costingNumber)},
        {QStringLiteral("Дата_Утв"), dateValue(card.date)},
        {QStringLiteral("Дата_Сост"), dateValue(card.firstDate)},
    };
}

void setFields(db::RecordSet& table, const Fields& fields)
{
    for (const auto& [name, value] : fields)
        table.Set_Field_Value(name, value);
}

db::Value field(const db::RecordSet& row, const QString& name)
{
    // Lets a table without the column read like one that has a null there.
    return row.hasField(name) ? row.Get_Field(name) : db::Value();
}

QString textOr(const db::Value& value, const QString& absent)
{
    return value.isNull() ? absent : value.text();
}

QString yieldText(const db::RecordSet& row)
{
    // Takes sOut, then Out, then "0": with sOut null and Out 150, the yield reads as 150.
    const db::Value typed = field(row, "sOut");
    return typed.isNull() ? textOr(field(row, "Out"), "0") : typed.text();
}

} // namespace

void appendDish(db::RecordSet& table, const Key& key, const MenuLine& dish, const ProductLines& lines)
{
    const Fields shared = dishFields(table, key, dish);
    // The lines of a dish nearly always share their card, and reading its dates costs more than a row.
    CardRegistration card;
    Fields ofCard;
    for (const MenuProdLine& line : lines) {
        // cardFields gives five entries, so ofCard is empty only before the first line. Without
        // that test, a first line whose registration equals a blank card would be written without
        // its card fields.
        if (ofCard.empty() || line.registration() != card) {
            card = line.registration();
            ofCard = cardFields(card);
        }
        // Each line becomes a full row, stored by Update_Rec; a dish without lines adds none.
        table.Add_New_Rec();
        setFields(table, shared);
        setFields(table, ofCard);
        setFields(table, lineFields(line));
        table.Update_Rec();
    }
}

QStringList dishIdentity(const db::RecordSet& row)
{
    // The register code is compared as a whole number, the rest as text. Values that differ from
    // product to product, such as KodProd and Brutto, stay out, or each line would look like
    // another dish.
    QStringList identity{QString::number(field(row, "Реестр_Код").whole())};
    for (const char* name :
         {"BaseName", "NameBl", "Code_Dish", "Out", "sOut", "Kol", "Хим_состав", "Кол_порц"})
        identity << field(row, name).text();
    return identity;
}

MenuLine readDish(const db::RecordSet& row)
{
    MenuLine dish;
    // A row holds one dish name, so after a load the short name equals the full one.
    dish.FullName = dish.ShortName = field(row, "NameBl").text();
    dish.out = yieldText(row);
    dish.setCompositionText(field(row, "Хим_состав").text());
    // A null count is passed on as "0", not as an empty text, and so is a null dish number.
    dish.setPortionsText(textOr(field(row, "Кол_порц"), "0"));
    dish.setMarkup(field(row, "Kol").number());
    dish.setDishNumber(textOr(field(row, "Code_Dish"), "0"));
    dish.setOrigin(field(row, "BaseName").text());
    return dish;
}

MenuProdLine readLine(const db::RecordSet& row)
{
    MenuProdLine line;
    line.setProductCodeText(textOr(field(row, "KodProd"), "0"));
    line.FullName = field(row, "FN").text();
    line.ShortName = field(row, "SN").text();
    line.Brutto = field(row, "Brutto").number();
    line.Netto = field(row, "Netto").number();
    // The dish's yield and name are repeated in each row, so a line gets them without its dish at
    // hand.
    line.out = yieldText(row);
    line.setDishName(field(row, "NameBl").text());
    line.setCollection(field(row, "BaseName").text());
    line.setCost(field(row, "Price").number());
    line.setRegistration({
        .cardNumber = field(row, "Код_Карты").text(),
        .costingNumber = field(row, "Код_Калькуляции").text(),
        .registerCode = static_cast<std::int16_t>(field(row, "Реестр_Код").whole()),
        .date = field(row, "Дата_Утв").text(),
        .firstDate = field(row, "Дата_Сост").text(),
    });
    return line;
}

} // namespace orimanta::menuRow
