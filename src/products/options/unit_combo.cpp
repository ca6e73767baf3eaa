/*
 * Offers the units of the costing base and stores the ID of the one chosen. Show_EDI() fills the
 * list silently; a later change of the index leads to storeChoice(), which reads the units again
 * and saves only if the list still matches, or else reports and refills it.
 */
#include "products/options/unit_combo.h"

#include "recipes/units.h"
#include "settings/options.h"
#include "util/regional.h"

#include <algorithm>

namespace orimanta {

UnitCombo::UnitCombo(ChildWindow& window, const QString& name)
    : QComboBox(&window), context_(window.context())
{
    setObjectName(name);
    window.onEvent(this, &QComboBox::currentIndexChanged, name + "_Click", [this] { storeChoice(); });
    window.onEvent(&context_.bases, &BaseSwitcher::switched, "Show_EDI", [this](BaseKind kind) {
        // A disabled list that was never filled waits for its first Show_EDI().
        if (kind == BaseKind::costing && (isEnabled() || count() > 0))
            Show_EDI();
    });
}

void UnitCombo::Show_EDI()
{
    // Clearing and filling move the current index, which would otherwise run storeChoice() in
    // mid-load.
    const QSignalBlocker loading(this);
    const std::optional<double> stored = parseNumber(context_.settings.text(option::lCodeReCalc));
    clear();
    int selected = -1;
    for (const Choice& unit : Един_Измерения::listUnits(context_)) {
        // count() is the index that the next addItem() will take. Without a readable stored ID
        // nothing matches, and -1 leaves the list unselected.
        if (stored == unit.id)
            selected = count();
        addItem(unit.name, unit.id);
    }
    setCurrentIndex(selected);
}

void UnitCombo::storeChoice()
{
    const std::vector<Choice> units = Един_Измерения::listUnits(context_);
    if (units.empty() || currentIndex() < 0)
        return;
    const int chosen = currentData().toInt();
    // Both the number of units and the chosen ID must agree. If 5 are listed and the base now has
    // 6, the message ends in "6-5".
    if (std::ssize(units) == count() && std::ranges::count(units, chosen, &Choice::id) > 0) {
        context_.settings.save(option::lCodeReCalc, QString::number(chosen));
        return;
    }
    Base_Func_KV::Show_Err_Msg(context_.prompts,
                               QString("База ед. измерений была модифицирована!\nПовторите действие\n%1-%2")
                                   .arg(units.size())
                                   .arg(count()));
    Show_EDI();
}

} // namespace orimanta
