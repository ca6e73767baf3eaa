/*
 * Reads and edits the product rows of one base, finding each by its code. find may come back
 * without a row; open turns that into an error, and edit wraps open, change and store in a
 * transaction. Single products are read through open, while remove uses find directly, so that a
 * product already gone is no failure.
 */
#include "products/card/product_table.h"

#include "util/regional.h"

namespace orimanta {

namespace {

constexpr const char* codeField = "Код";
constexpr const char* shortNameField = "имя";
constexpr const char* fullNameField = "имя2";

ProductEntry entryOf(const db::RecordSet& row)
{
    const db::Value name = row.Get_Field(fullNameField);
    // Only a null name gets the placeholder. A name stored as empty text gives an empty line.
    return {row.Get_Field(codeField).whole(), name.isNull() ? "[без имени]" : name.text()};
}

} // namespace

std::vector<ProductEntry> ProductTable::list() const
{
    const QString sql = "SELECT [Код], [имя2] FROM " + db::quoted(table_) + " ORDER BY rowid";
    std::vector<ProductEntry> entries;
    for (const db::RecordSet& row : base_.Open_Query(sql))
        entries.push_back(entryOf(row));
    return entries;
}

ProductEntry ProductTable::entry(int code) const
{
    return entryOf(open(code));
}

ProductNames ProductTable::names(int code) const
{
    const db::RecordSet row = open(code);
    return {row.Get_Field(fullNameField).text(), row.Get_Field(shortNameField).text()};
}

int ProductTable::add(const PriceTable& prices) const
{
    int code = 0;
    // Finding a free code and adding the row form one transaction, so a failure leaves no
    // half-made product.
    base_.transaction([&] {
        const db::RecordSet largest =
            base_.Open_Query("SELECT MAX([Код]) AS code FROM " + db::quoted(table_));
        // With 120 as the largest code and price rows left under 121 and 122, the new product gets
        // 123. The loop adds 1.0 so that the sum is formed as a double, which does not overflow at
        // the largest int.
        code = toWhole(largest.Get_Field("code").number() + 1);
        // Such a code belongs to a deleted product, or to one of another product base, and recipes
        // that name it are still costed by those rows.
        while (prices.hasRows(code))
            code = toWhole(code + 1.0);

        db::RecordSet rows = base_.Open_Table(table_);
        rows.Add_New_Rec();
        rows.Set_Field_Value(codeField, code);
        for (const char* field : {shortNameField, fullNameField})
            rows.Set_Field_Value(field, "Новый продукт");
        rows.Update_Rec();
    });
    return code;
}

void ProductTable::remove(int code) const
{
    base_.transaction([&] {
        db::RecordSet row = find(code);
        if (row.onRow())
            row.Delete_Rec();
    });
}

std::vector<Error> ProductTable::storeNames(int code, const ProductNames& names) const
{
    // Tabbing through the boxes of a base that cannot be written is no error.
    const db::RecordSet stored = open(code);
    // When both names are equal to the stored ones, no transaction is opened and nothing is
    // written.
    if (stored.Get_Field(shortNameField) == names.shortName &&
        stored.Get_Field(fullNameField) == names.fullName)
        return {};

    std::vector<Error> refusals;
    edit(code, [&](db::RecordSet& row) {
        for (const auto& [field, name] :
             {std::pair{shortNameField, names.shortName}, std::pair{fullNameField, names.fullName}}) {
            // A refusal is caught for each field, inside the change, so the edit goes on and the
            // other name is still stored. Errors from opening or storing the row are not caught
            // and reach the caller.
            try {
                row.Set_Field_Value(field, name);
            } catch (const Error& refusal) {
                refusals.push_back(refusal);
            }
        }
    });
    return refusals;
}

db::RecordSet ProductTable::open(int code) const
{
    db::RecordSet row = find(code);
    if (!row.onRow())
        throw Error(ErrorCode::noCurrentRow, noSuchProduct);
    return row;
}

void ProductTable::edit(int code, const std::function<void(db::RecordSet&)>& change) const
{
    base_.transaction([&] {
        db::RecordSet row = open(code);
        row.Edit_Rec();
        // If the change throws, the row is not stored and the error leaves the transaction.
        change(row);
        row.Update_Rec();
    });
}

db::RecordSet ProductTable::find(int code) const
{
    return base_.Open_Table(table_, "[Код] = ?", {code});
}

} // namespace orimanta
