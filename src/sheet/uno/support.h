#pragma once

#include "sheet/address.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>

#include <map>
#include <vector>

// Every call on an object of the office, a change of its interface included, is a round trip.

namespace orimanta::sheet {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using Object = Reference<css::uno::XInterface>;
/// Sorted by name, as the office wants them.
using Properties = std::map<QString, Any>;

rtl::OUString toUno(const QString& text);
QString fromUno(const rtl::OUString& text);
QString fileUrl(const QString& path);

css::table::CellRangeAddress toUno(const Range& range, sal_Int16 sheetIndex);
Range fromUno(const css::table::CellRangeAddress& address);
Reference<css::table::XCellRange> cellsOf(const Reference<css::table::XCellRange>& sheet, const Range& range);

Any any(const char* text);
Any any(const QString& text);
template <class T>
Any any(const T& value)
{
    return Any(value);
}

/// Another interface of the object; throws when it has none such.
template <class Interface, class From>
Reference<Interface> as(const From& object)
{
    return {object, css::uno::UNO_QUERY_THROW};
}

template <class T>
Sequence<T> sequenceOf(const std::vector<T>& items)
{
    return {items.data(), static_cast<sal_Int32>(items.size())};
}

std::vector<Object> itemsOf(const Object& container);

Sequence<css::beans::PropertyValue> argumentsOf(const Properties& properties);
Any property(const Object& object, const QString& name);
void setProperty(const Object& object, const QString& name, const Any& value);
/// In one trip, for cells and styles.
void setProperties(const Object& object, const Properties& properties);

} // namespace orimanta::sheet
