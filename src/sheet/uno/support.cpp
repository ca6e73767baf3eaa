/*
 * Translates between the program's terms and those of the office: strings, ranges, lists and
 * properties. Cells are counted from 1 here and from 0 there, and the conversions of Range and
 * CellRangeAddress make up the difference. The helpers for properties and items ask the object for
 * the interface they need through as(), so an object that lacks it makes them throw.
 */
#include "sheet/uno/support.h"

#include <QFileInfo>
#include <QUrl>

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>

namespace orimanta::sheet {

// Both sides keep UTF-16, so the units are taken over as they are, with the length given rather
// than sought.
rtl::OUString toUno(const QString& text)
{
    return {reinterpret_cast<const sal_Unicode*>(text.utf16()), static_cast<sal_Int32>(text.size())};
}

QString fromUno(const rtl::OUString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}

QString fileUrl(const QString& path)
{
    return "file://" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/");
}

// Columns come before rows in the address. Rows 2 to 5 of columns 1 to 3 become columns 0 to 2 and
// rows 1 to 4.
css::table::CellRangeAddress toUno(const Range& range, sal_Int16 sheetIndex)
{
    return {sheetIndex, range.first.column - 1, range.first.row - 1, range.last.column - 1,
            range.last.row - 1};
}

// The sheet's index is dropped, so whoever turns the range back must supply one.
Range fromUno(const css::table::CellRangeAddress& address)
{
    Range range = Cell{address.StartRow + 1, address.StartColumn + 1};
    range.last = {address.EndRow + 1, address.EndColumn + 1};
    return range;
}

Reference<css::table::XCellRange> cellsOf(const Reference<css::table::XCellRange>& sheet, const Range& range)
{
    // The index doesn't matter here: only the four positions are used, and the sheet is the one
    // given.
    const auto at = toUno(range, 0);
    return sheet->getCellRangeByPosition(at.StartColumn, at.StartRow, at.EndColumn, at.EndRow);
}

Any any(const char* text)
{
    return any(QString(text));
}

Any any(const QString& text)
{
    return Any(toUno(text));
}

std::vector<Object> itemsOf(const Object& container)
{
    const auto list = as<css::container::XIndexAccess>(container);
    std::vector<Object> items(list->getCount());
    // An item that is no object leaves a null reference in its place.
    for (size_t index = 0; index < items.size(); ++index)
        list->getByIndex(static_cast<sal_Int32>(index)) >>= items[index];
    return items;
}

Sequence<css::beans::PropertyValue> argumentsOf(const Properties& properties)
{
    std::vector<css::beans::PropertyValue> arguments;
    for (const auto& [name, value] : properties)
        arguments.emplace_back(toUno(name), 0, value, css::beans::PropertyState_DIRECT_VALUE);
    return sequenceOf(arguments);
}

Any property(const Object& object, const QString& name)
{
    return as<css::beans::XPropertySet>(object)->getPropertyValue(toUno(name));
}

void setProperty(const Object& object, const QString& name, const Any& value)
{
    as<css::beans::XPropertySet>(object)->setPropertyValue(toUno(name), value);
}

// Names and values go as two lists matched by place. Both are filled in one pass over the map,
// which also keeps the names sorted.
void setProperties(const Object& object, const Properties& properties)
{
    std::vector<rtl::OUString> names;
    std::vector<Any> values;
    for (const auto& [name, value] : properties) {
        names.push_back(toUno(name));
        values.push_back(value);
    }
    as<css::beans::XMultiPropertySet>(object)->setPropertyValues(sequenceOf(names), sequenceOf(values));
}

} // namespace orimanta::sheet
