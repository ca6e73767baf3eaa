/*
 * Decodes the fields of a recipe row and converts them to flags, whole numbers and weights. The
 * encoded fields all pass through text(), and null is tested on the stored value before a
 * conversion could fail on it.
 */
#include "recipes/recipe_fields.h"

#include "util/regional.h"

#include <utility>

namespace orimanta {

bool RecipeFields::Get_Fld_l22() const
{
    return !isNull("l22") && toFlag(text("l22"));
}

bool RecipeFields::Get_Fld_l25() const
{
    // Read straight from the row, without decoding. An empty text means false and never reaches
    // flag().
    const db::Value stored = row_.Get_Field("l25");
    return stored != db::Value("") && stored.flag();
}

QString RecipeFields::text(const QString& field) const
{
    return Секретность::Set_Str(row_.Get_Field(field).text(), key_, prompts_);
}

std::int16_t RecipeFields::whole(const QString& field) const
{
    const int value = isNull(field) ? 0 : toWhole(text(field));
    // A value such as 40000 throws here, where the cast alone would change it.
    if (!std::in_range<std::int16_t>(value))
        throw Error(ErrorCode::overflow,
                    QString("Число %1 слишком велико для поля %2.").arg(value).arg(field));
    return static_cast<std::int16_t>(value);
}

double RecipeFields::grams(const QString& field) const
{
    const db::Value stored = row_.Get_Field(field);
    // The "0" is compared as stored, before decoding, so a zero written without encoding is
    // accepted.
    return stored.isNull() || stored.text() == "0" ? 0 : toRecipeNumber(text(field));
}

double toRecipeNumber(QStringView text)
{
    if (const auto number = parseStoredNumber(text))
        return *number;
    throw Error(ErrorCode::typeMismatch, QString("В рецептуре вместо числа записано «%1».").arg(text));
}

} // namespace orimanta
