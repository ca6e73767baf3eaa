/*
 * Reads and writes what share of one product is left after processing, kept in one row as numbered
 * slots, each with a name field and a percentage field. The row is seasonal when its flag is 1;
 * otherwise it has variants if some slot is named; otherwise only the standard value counts.
 * Writes go through products_.edit(), and adding or removing a variant does all its steps inside
 * one such call. LossScale converts between the stored percentage and the figure shown or typed.
 */
#include "products/card/loss_table.h"

#include "settings/options.h"
#include "util/words.h"

#include <algorithm>

namespace orimanta {

namespace {

constexpr const char* seasonalField = "l72";

QString nameField(int slot)
{
    return "Список" + QString::number(slot);
}

QString valueField(int slot)
{
    return slot == Losses::standardSlot ? "Out" : "Потери" + QString::number(slot);
}

Losses::Line lineOf(const db::RecordSet& row, int slot, const QString& name)
{
    return {slot, name, row.Get_Field(valueField(slot)).optionalNumber()};
}

/// Bases from elsewhere may have gaps between them.
std::vector<int> namedSlots(const db::RecordSet& row)
{
    std::vector<int> named;
    for (int slot = 1; slot <= Losses::slotCount; ++slot) {
        if (!row.Get_Field(nameField(slot)).text().isEmpty())
            named.push_back(slot);
    }
    return named;
}

/// The slot after the last variant or, when that was the last slot, the first gap.
std::optional<int> freeSlot(const std::vector<int>& named)
{
    // The list must not be empty, which addVariant() ensures. Names in 1 and 4 lead to 5, so the
    // new variant comes last; names in 1, 2 and 12 lead to 3.
    if (named.back() < Losses::slotCount)
        return named.back() + 1;
    for (int slot = 1; slot <= Losses::slotCount; ++slot) {
        // The binary search relies on the ascending order in which namedSlots() collects the
        // slots.
        if (!std::ranges::binary_search(named, slot))
            return slot;
    }
    return std::nullopt;
}

void setVariant(db::RecordSet& row, int slot, const db::Value& name, const db::Value& retention)
{
    row.Set_Field_Value(nameField(slot), name);
    row.Set_Field_Value(valueField(slot), retention);
}

void copyToStandard(db::RecordSet& row, int slot)
{
    row.Set_Field_Value(valueField(Losses::standardSlot), row.Get_Field(valueField(slot)));
}

} // namespace

// Any text other than exactly "True" selects grams.
LossScale::LossScale(const Settings& settings) : percent_(settings.text(option::boolProcUseInBase) == "True")
{
}

QString LossScale::header() const
{
    return percent_ ? "Сохранность" : "Выход, г";
}

std::optional<double> LossScale::shown(std::optional<double> retention) const
{
    if (percent_)
        return retention;
    // A missing retention counts as 0 here, and 0 must not reach the division below.
    if (retention.value_or(0) == 0)
        return std::nullopt;
    // A retention of 80 gives 125 g, and a typed 125 gives 80 again.
    return 100 / *retention * 100;
}

Losses LossTable::read() const
{
    const db::RecordSet row = products_.open(code_);
    std::vector<Losses::Line> lines;
    // The flag outranks the names: variant names may still be in the slots, but months are listed
    // instead.
    if (row.Get_Field(seasonalField).whole() == 1) {
        for (int month = 1; month <= Losses::slotCount; ++month)
            lines.push_back(lineOf(row, month, Base_Func_KV::Get_Month_Name(month, false, false)));
        return {Losses::Kind::seasonal, lines};
    }
    for (const int slot : namedSlots(row))
        lines.push_back(lineOf(row, slot, row.Get_Field(nameField(slot)).text()));
    if (lines.empty())
        return {Losses::Kind::standard, {lineOf(row, Losses::standardSlot, "(стандартн.)")}};
    return {Losses::Kind::variants, lines};
}

void LossTable::storeSeasonal(bool seasonal) const
{
    // Merely showing a product comes here too, and must not need the write lock.
    const db::Value stored = products_.open(code_).Get_Field(seasonalField);
    // A flag that was never set is null and differs from both answers, so it is written even for
    // false.
    if (!stored.isNull() && (stored.whole() == 1) == seasonal)
        return;
    products_.edit(code_, [&](db::RecordSet& row) { row.Set_Field_Value(seasonalField, seasonal ? 1 : 0); });
}

void LossTable::storeName(int slot, const QString& name) const
{
    products_.edit(code_, [&](db::RecordSet& row) { row.Set_Field_Value(nameField(slot), name); });
}

void LossTable::storeRetention(int slot, double retention) const
{
    products_.edit(code_, [&](db::RecordSet& row) { row.Set_Field_Value(valueField(slot), retention); });
}

std::optional<int> LossTable::addVariant() const
{
    std::optional<int> slot;
    products_.edit(code_, [&](db::RecordSet& row) {
        std::vector<int> named = namedSlots(row);
        if (named.empty()) {
            // The first call on a product without variants fills two slots: 1 with the standard
            // value and 2 with the new variant at 100.
            setVariant(row, 1, "потери", row.Get_Field(valueField(Losses::standardSlot)));
            named = {1};
        }
        slot = freeSlot(named);
        if (slot)
            setVariant(row, *slot, "очистка", 100);
    });
    return slot;
}

void LossTable::removeVariant(int slot) const
{
    products_.edit(code_, [&](db::RecordSet& row) {
        const std::vector<int> named = namedSlots(row);
        auto place = std::ranges::find(named, slot);
        if (place == named.end())
            return;

        // A single remaining variant is no choice, so its value becomes the standard one and both
        // names are cleared, the front one here and the back one below.
        if (named.size() == 2) {
            copyToStandard(row, slot == named.front() ? named.back() : named.front());
            row.Set_Field_Value(nameField(named.front()), "");
        } else {
            // Each later variant is copied into the named slot before it, gaps included. With
            // names in 1, 3 and 5, removing 1 moves 3 to 1 and 5 to 3, and then 5 loses its name.
            for (auto next = place + 1; next != named.end(); ++place, ++next)
                setVariant(row, *place, row.Get_Field(nameField(*next)), row.Get_Field(valueField(*next)));
        }
        // Clearing the name is enough to free the slot, because namedSlots() looks at names only;
        // the old value stays until a new variant overwrites it.
        row.Set_Field_Value(nameField(named.back()), "");
    });
}

void LossTable::makeDefault(int slot) const
{
    products_.edit(code_, [&](db::RecordSet& row) { copyToStandard(row, slot); });
}

} // namespace orimanta
