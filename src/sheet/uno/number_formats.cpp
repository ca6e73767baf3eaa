/*
 * Turns number formats into Russian ones within the document's own table of formats, in which a
 * cell's format is a mere key. A code given by the caller is converted and added, and its key
 * returned. For formats already in use, the sheets are walked by groups of equally formatted
 * cells, and the keys of those groups are exchanged.
 */
#include "sheet/uno/calc_sheet.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

namespace orimanta::sheet {
namespace {

using css::lang::Locale;
using Formats = Reference<css::util::XNumberFormats>;

Formats formatsOf(const Object& document)
{
    return as<css::util::XNumberFormatsSupplier>(document)->getNumberFormats();
}

Locale russian()
{
    return {"ru", "RU", ""};
}

// Tries the cheapest way first: a Russian format keeps its key, and a built-in one has a Russian
// counterpart. The office gives the same key back for a format that isn't built in, so that its
// code must be converted from its own locale and added.
sal_Int32 inRussian(const Formats& formats, sal_Int32 key)
{
    const auto format = formats->getByKey(key);
    const auto locale = format->getPropertyValue("Locale").get<Locale>();
    if (locale.Language == russian().Language)
        return key;
    const sal_Int32 builtIn = as<css::util::XNumberFormatTypes>(formats)->getFormatForLocale(key, russian());
    if (builtIn != key)
        return builtIn;
    return formats->addNewConverted(format->getPropertyValue("FormatString").get<rtl::OUString>(), locale,
                                    russian());
}

} // namespace

sal_Int32 russianNumberFormat(const Object& document, const QString& code)
{
    // The code is read by American rules, with a point before the decimals: 0.00 becomes 0,00.
    return formatsOf(document)->addNewConverted(toUno(code), {"en", "US", ""}, russian());
}

void makeNumberFormatsRussian(const Object& document)
{
    const Formats formats = formatsOf(document);
    const auto sheets = as<css::sheet::XSpreadsheetDocument>(document)->getSheets();
    std::map<sal_Int32, sal_Int32> russianKeys;
    for (const Object& sheet : itemsOf(sheets)) {
        const auto looks =
            as<css::sheet::XUniqueCellFormatRangesSupplier>(sheet)->getUniqueCellFormatRanges();
        for (const Object& item : itemsOf(looks)) {
            const auto cells = as<css::beans::XPropertySet>(item);
            const auto key = cells->getPropertyValue("NumberFormat").get<sal_Int32>();
            // Groups that differ in font or colour may share a key, so the answer is remembered
            // across all the sheets.
            if (!russianKeys.contains(key))
                russianKeys[key] = inRussian(formats, key);
            if (russianKeys[key] != key)
                cells->setPropertyValue("NumberFormat", any(russianKeys[key]));
        }
    }
}

} // namespace orimanta::sheet
