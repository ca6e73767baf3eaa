#pragma once

#include "model/cls_prods.h"

#include <optional>

namespace orimanta {

/// A row of a recipe as it is read from a dish base.
struct RecipeRow : clsProds {
    /// "bld" (the dish), "pfx" (a semi-finished product) or "pro" (a product), and a number.
    const QString& code() const { return Kod; }
    /// The code of the row that this one belongs to; "0" on the dish itself.
    const QString& parentCode() const { return ID_Prod; }
};

/// The dish or one of its semi-finished products, holding the sums of what goes into it.
struct HsNode : RecipeRow {};

/// A line of the composed menu. It shows only the members that mean the same in every role.
class clsBludo : protected clsProds {
public:
    using clsProds::FullName;
    using clsProds::out;
    using clsProds::ShortName;
};

/// A dish of a menu variant.
class MenuLine : public clsBludo {
public:
    /// Percent.
    double markup() const { return SV; }
    void setMarkup(double percent) { SV = percent; }

    /// Empty when the dish has none.
    const QString& compositionText() const { return Kod; }
    void setCompositionText(const QString& text) { Kod = text; }

    struct Composition {
        QString text;
        double grams;
    };
    /// The text before the yield was first changed. Its figures are rounded, so every change scales
    /// them from here: by way of a mistyped small yield they would come back wrong.
    std::optional<Composition> costedComposition;

    /// The portion count as it was typed; portions() counts a text that is no number as 0.
    const QString& portionsText() const { return Num_Norm; }
    void setPortionsText(const QString& text) { Num_Norm = text; }
    double portions() const;

    /// The dish's number in its collection.
    const QString& dishNumber() const { return ID_Price; }
    void setDishNumber(const QString& number) { ID_Price = number; }

    /// The recipe table of a dish just added, the collection's name of one read from a saved menu.
    const QString& origin() const { return ID_Prod; }
    void setOrigin(const QString& origin) { ID_Prod = origin; }

    /// Where the recipe store keeps the dish's product lines.
    int storeIndex() const { return ID.toInt(); }

private:
    friend class ComposedMenu;
    void setStoreIndex(int index) { ID = QString::number(index); }
};

/// What the costing-card register says of one costing. The texts are empty where it said nothing.
struct CardRegistration {
    QString cardNumber;
    QString costingNumber;
    std::int16_t registerCode = 0;
    QString date;
    QString firstDate; ///< of the name's first costing; for that costing itself, the zero date

    bool operator==(const CardRegistration&) const = default;
};

/// A product of a menu dish, for one portion.
class MenuProdLine : public clsBludo {
public:
    using clsProds::Brutto;
    using clsProds::Netto;

    double cost() const { return En; }
    void setCost(double roubles) { En = roubles; }

    /// productCode() throws when the text is no number.
    const QString& productCodeText() const { return Kod; }
    void setProductCodeText(const QString& code) { Kod = code; }
    int productCode() const;

    const QString& dishName() const { return NameND; }
    void setDishName(const QString& name) { NameND = name; }

    /// The name of the recipe's collection, which is the dish's group in the menu.
    const QString& collection() const { return ID; }
    void setCollection(const QString& name) { ID = name; }

    CardRegistration registration() const { return {Num_Norm, Num_In_Base, ID_MB, ID_Prod, ID_Price}; }
    void setRegistration(const CardRegistration& card);
};

} // namespace orimanta
