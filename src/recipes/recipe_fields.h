#pragma once

#include "db/record_set.h"
#include "recipes/codec.h"

#include <cstdint>

namespace orimanta {

/// Separates the elements of the composition list and of the presentation texts.
inline constexpr QStringView listSeparator = u"<Str>";

/// The decoded fields of the current row of a recipe table. Null reads as "", 0 or false; a missing
/// field and a text that does not convert throw.
class RecipeFields {
public:
    RecipeFields(const db::RecordSet& row, TextKey key, Prompts& prompts)
        : row_(row), key_(key), prompts_(prompts)
    {
    }

    QString recipeName() const { return text("l1"); }
    QString Get_Fld_l2() const { return text("l2"); }       ///< yield
    QString Get_Fld_l3() const { return text("l3"); }       ///< number of the dish in its collection
    std::int16_t Get_Fld_l4() const { return whole("l4"); } ///< kind of dish
    std::int16_t Get_Fld_l5() const { return whole("l5"); }

    // Presentation texts
    QString Get_Fld_l6() const { return text("l6"); }
    QString Get_Fld_l7() const { return text("l7"); }
    QString Get_Fld_l8() const { return text("l8"); }
    QString Get_Fld_l9() const { return text("l9"); }
    QString Get_Fld_l10() const { return text("l10"); }
    QString Get_Fld_l11() const { return text("l11"); }
    QString Get_Fld_l12() const { return text("l12"); }

    QString Get_Fld_l13() const { return text("l13"); } ///< code of the parent row
    QString Get_Fld_l14() const { return text("l14"); } ///< product code
    QString Get_Fld_l15() const { return text("l15"); } ///< row code
    QString Get_Fld_l16() const { return text("l16"); }
    double Get_Fld_l17() const { return grams("l17"); } ///< gross
    double Get_Fld_l18() const { return grams("l18"); } ///< net
    QString Get_Fld_l19() const { return text("l19"); }
    QString Get_Fld_l20() const { return text("l20"); } ///< short name
    QString Get_Fld_l21() const { return text("l21"); } ///< full name
    bool Get_Fld_l22() const;
    QString Get_Fld_l23() const { return text("l23"); } ///< composition list
    QString Get_Fld_l24() const { return text("l24"); }
    bool Get_Fld_l25() const; ///< the one field that is not encoded

    bool isNull(const QString& field) const { return row_.Get_Field(field).isNull(); }
    /// Any encoded field, without conversion.
    QString text(const QString& field) const;

private:
    std::int16_t whole(const QString& field) const;
    double grams(const QString& field) const;

    const db::RecordSet& row_;
    TextKey key_;
    Prompts& prompts_;
};

/// A number as dish bases write it, with a decimal point. Any other text throws.
double toRecipeNumber(QStringView text);

} // namespace orimanta
