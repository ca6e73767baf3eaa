#include "recipes/card_register.h"

#include "db/schema.h"
#include "util/regional.h"

namespace orimanta {

namespace {

using db::registerTable;

namespace mRe {

/// A daily dish has thousands of rows, so the callers ask only for the one value that they need.
db::RecordSet Open_Calc_Register(const db::Database& base, const QString& name, const QString& expression,
                                 const QString& order = {})
{
    return base.Open_Query("SELECT " + expression + " AS answer FROM " + db::quoted(registerTable) +
                               " WHERE [Имя_Карты] = ? " + order + " LIMIT 1",
                           {name});
}

int Get_Max_Card_Num(const db::Database& base)
{
    return base.Open_Query("SELECT MAX([Код_Карты]) AS answer FROM " + db::quoted(registerTable))
        .Get_Field("answer")
        .whole();
}

} // namespace mRe

/// What the register holds of a name before the new costing.
struct History {
    int cardNumber;
    int costings;
    QDateTime firstDate;
};

History historyOf(const db::Database& base, const QString& name)
{
    const auto ask = [&](const QString& expression, const QString& order = {}) {
        return mRe::Open_Calc_Register(base, name, expression, order).Get_Field("answer");
    };
    const int costings = ask("COUNT(*)").whole();
    if (costings == 0)
        return {mRe::Get_Max_Card_Num(base) + 1, 0, zeroDate()};

    const db::Value cardNumber = ask("[Код_Карты]", "ORDER BY [Дата] DESC, rowid DESC");
    if (cardNumber.isNull())
        throw Error(ErrorCode::invalidNull, "В реестре калькуляций нет номера карты блюда «" + name + "».");
    return {cardNumber.whole(), costings, ask("[Дата]", "ORDER BY [Дата]").date().value_or(zeroDate())};
}

/// Emptying the register is the cure for overflowed codes, but the engine's counter would outlive that.
void restartCodesWhenEmpty(const db::Database& base)
{
    if (!base.Open_Query("SELECT 1 FROM " + db::quoted(registerTable) + " LIMIT 1").onRow())
        base.execute("DELETE FROM sqlite_sequence WHERE name = ?", {registerTable});
}

} // namespace

CardRegistration mMenu::Register_Calc_Card(const Context& context, const QString& Dish)
{
    const db::Database base = context.costingBase();
    const QDate today = context.clock.today();
    CardRegistration card;
    // One transaction, or two running copies could give two names the same card number.
    base.transaction([&] {
        const History history = historyOf(base, Dish);
        if (history.costings == 0)
            restartCodesWhenEmpty(base);

        db::RecordSet row = base.Open_Table(registerTable);
        row.Add_New_Rec();
        row.Set_Field_Value("Имя_Карты", Dish);
        row.Set_Field_Value("Дата", today);
        row.Set_Field_Value("Код_Карты", history.cardNumber);
        row.Set_Field_Value("Код_Калькуляции", history.costings + 1);
        const std::int64_t code = row.Update_Rec();

        card.cardNumber = QString::number(history.cardNumber);
        card.costingNumber = QString::number(history.costings + 1);
        if (code <= maxRegisterCode) {
            card.registerCode = static_cast<std::int16_t>(code);
            card.date = dateText(today);
            card.firstDate = dateText(history.firstDate);
        }
    });
    return card;
}

} // namespace orimanta
