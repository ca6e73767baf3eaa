/*
 * Reads numbers out of text members and stores a card registration in the general members of a
 * product line.
 */
#include "model/lines.h"

#include "util/regional.h"

namespace orimanta {

double MenuLine::portions() const
{
    return parseNumber(Num_Norm).value_or(0);
}

int MenuProdLine::productCode() const
{
    return toWhole(Kod);
}

// Uses the same members as registration(), which reads them back; a change to one needs the same
// change in the other.
void MenuProdLine::setRegistration(const CardRegistration& card)
{
    Num_Norm = card.cardNumber;
    Num_In_Base = card.costingNumber;
    ID_MB = card.registerCode;
    ID_Prod = card.date;
    ID_Price = card.firstDate;
}

} // namespace orimanta
