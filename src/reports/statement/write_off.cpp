/*
 * Stores a products statement in the stock base as one document: a header row, then a consumption
 * row for each product. addHeader runs first because its code links the rows to the document. Both
 * tables are written inside one transaction on the stock connection, so the header and its rows
 * are kept or dropped together.
 */
#include "reports/statement/write_off.h"

#include "util/regional.h"

namespace orimanta::reports {
namespace {

/// The program has one user.
constexpr int lUserID = 1;
constexpr int noSupplier = 0;
constexpr int consumptionDocument = 2;
/// A line holds the total of a whole menu: one "portion" of no particular yield.
constexpr int noYield = -1;
constexpr double onePortion = 1;

/// Gives the code of the new document.
std::int64_t addHeader(const db::Database& base, QDate date, const QDateTime& now, const QString& note)
{
    db::RecordSet headers = base.Open_Table("Накладные_Заголовки");
    headers.Add_New_Rec();
    headers.Set_Field_Value("Поставщик", noSupplier);
    headers.Set_Field_Value("Дата", date);
    headers.Set_Field_Value("Дата_Операции", now);
    headers.Set_Field_Value("Пользователь", lUserID);
    headers.Set_Field_Value("Документ", consumptionDocument);
    // Without a note the field is left unset, not filled with an empty text.
    if (!note.isEmpty())
        headers.Set_Field_Value("Примечание", note);
    return headers.Update_Rec();
}

} // namespace

void SaveVedToCalc(const Context& context, const VedProds& statement, QDate dtDate, int lWS,
                   const QString& sPrim)
{
    const db::Database base = context.connections.Select_Connection(db::ConnSlot::stock);
    base.transaction([&] {
        const std::int64_t document = addHeader(base, dtDate, context.clock.now(), sPrim);
        db::RecordSet lines = base.Open_Table("Расход_Товара");
        // An empty statement would leave a header without rows, so writeOffMenu turns it away
        // before calling.
        for (const StatementRow& product : statement) {
            lines.Add_New_Rec();
            lines.Set_Field_Value("Код_Прод", product.code);
            lines.Set_Field_Value("Название_рецептуры", QString("Меню рационов на " + dateText(dtDate)));
            lines.Set_Field_Value("Выход", noYield);
            // Gross and net are already totals. A product used at 50 g in 20 portions is stored as
            // 1000 g with a quantity of 1, not 20.
            lines.Set_Field_Value("Количество_Пор", onePortion);
            lines.Set_Field_Value("Код_Накл", document);
            lines.Set_Field_Value("Код_Склада", lWS);
            lines.Set_Field_Value("Брутто", product.gross);
            lines.Set_Field_Value("Нетто", product.net);
            lines.Set_Field_Value("Дата", dtDate);
            // The clock is read anew for each row, so these times may differ from the header's,
            // while "Дата" is the same in all of them.
            lines.Set_Field_Value("Дата_Операции", context.clock.now());
            lines.Update_Rec();
        }
    });
}

} // namespace orimanta::reports
