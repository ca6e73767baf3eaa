#include "kitchen.h"

#include "recipes/codec.h"

namespace orimanta::test {

Kitchen::Kitchen()
{
    QStringList fields;
    for (int number = 1; number <= 28; ++number)
        fields << QString("l%1 TEXT").arg(number);
    const db::Database base = writableDishBase();
    base.transaction([&] {
        base.execute("CREATE TABLE " + db::quoted(table) + " (" + fields.join(", ") + ")");
        base.execute("DELETE FROM Base_ID");
        base.execute("INSERT INTO Base_ID (BD_Name, BD_Table) VALUES (?, ?)", {collection, table});
    });
}

Kitchen::Row Kitchen::header(const QString& yield, Row more)
{
    more.insert({{"l2", yield}, {"l13", "0"}, {"l15", "bld1"}});
    return more;
}

Kitchen::Row Kitchen::product(int code, const QString& gross, const QString& net, Row more)
{
    const QString number = QString::number(code);
    more.insert({{"l13", "bld1"},
                 {"l14", number},
                 {"l15", "pro" + number},
                 {"l17", gross},
                 {"l18", net},
                 {"l20", "Морковь"},
                 {"l21", "Морковь столовая"}});
    return more;
}

QStringList Kitchen::countingList(int length)
{
    QStringList elements;
    while (elements.size() < length)
        elements << QString::number(elements.size() + 1);
    return elements;
}

void Kitchen::addRecipe(const QString& name, const std::vector<Row>& rows) const
{
    const TextKey key(settings);
    const db::Database base = writableDishBase();
    base.transaction([&] {
        db::RecordSet stored = base.Open_Table(table);
        for (Row row : rows) {
            row["l1"] = name;
            stored.Add_New_Rec();
            for (const auto& [field, text] : row)
                stored.Set_Field_Value(field, field == "l25" ? text : Секретность::Encode_Str(text, key));
            stored.Update_Rec();
        }
    });
}

void Kitchen::costingSql(const QString& sql, const db::Values& parameters) const
{
    context.costingBase().execute(sql, parameters);
}

int Kitchen::registerSize() const
{
    return context.costingBase().Open_Table("Реестр_Калькуляций").Get_Rec_Count();
}

} // namespace orimanta::test
