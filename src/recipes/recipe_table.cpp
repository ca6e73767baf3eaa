/*
 * Turns questions about one recipe table into SELECT statements whose text values are encoded with
 * the table's key before binding. The queries differ in columns and conditions but share select(),
 * and fields() reads their rows with that same key.
 */
#include "recipes/recipe_table.h"

namespace orimanta {

RecipeTable::RecipeTable(const Context& context, const QString& name)
    : base_(context.dishBase()), name_(name), key_(context.settings), prompts_(context.prompts)
{
}

db::RecordSet RecipeTable::allRows(const QString& recipe) const
{
    return select("*", "l1 = ? ORDER BY rowid", {recipe});
}

db::RecordSet RecipeTable::topRows(const QString& recipe) const
{
    return select("l2, l3", "l1 = ? AND l2 <> '' AND l13 = ? ORDER BY rowid", {recipe, "0"});
}

db::RecordSet RecipeTable::productRows(const QString& recipe) const
{
    // Compares encoded text, so it relies on the code of "pro" being the beginning of the code of
    // any longer text that starts so.
    return select("l14, l17, l18, l20, l21", "l1 = ? AND instr(l15, ?) = 1 ORDER BY rowid", {recipe, "pro"});
}

db::RecordSet RecipeTable::headings() const
{
    return select("l1, l2", "instr(l15, ?) > 0 ORDER BY l1, rowid", {"bld"});
}

void RecipeTable::requireMatchingKey() const
{
    // A table without row codes passes, since there is nothing to judge the key by.
    if (select("1", "l15 <> '' LIMIT 1", {}).onRow() &&
        !select("1", "instr(l15, ?) = 1 LIMIT 1", {"pro"}).onRow())
        throw Error(ErrorCode::invalidArgument,
                    QString("Рецептуры сборника не читаются с ключом %1.\n"
                            "Укажите в настройке Bl\\TextKey ключ, с которым записана база блюд.")
                        .arg(key_.value()));
}

db::RecordSet RecipeTable::select(const QString& fields, const QString& clauses,
                                  const QStringList& texts) const
{
    db::Values parameters;
    for (const QString& text : texts)
        parameters.emplace_back(Секретность::Encode_Str(text, key_));
    // The texts are bound in list order, one for each question mark in the clauses.
    return base_.Open_Query("SELECT " + fields + " FROM " + db::quoted(name_) + " WHERE " + clauses,
                            parameters);
}

} // namespace orimanta
