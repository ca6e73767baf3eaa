/*
 * Translates between check boxes and the texts in the settings, and keeps the composition modes
 * exclusive. read() gives the state to show, write() stores a click and normalise() repairs
 * contradictory settings. Both of the latter settle a conflict through leaveOnly(), which writes
 * the whole group in one update and hands back the warning of the mode that stays.
 */
#include "products/options/switches.h"

#include "util/option_values.h"
#include "util/regional.h"

#include <algorithm>
#include <array>

namespace orimanta::switches {

namespace {

struct CompositionMode {
    Option option;
    const char* warning;
};

/// The fullest first.
constexpr auto modes = std::to_array<CompositionMode>({
    {option::bShowFullHS, "В этом случае остальные режимы отображения химического состава недоступны!"},
    {option::bShowHSMenu, "В этом режиме только калорийность не показывается!"},
    {option::bShowECOnly, "В режиме отображения калорийности химический состав не показывается!"},
});

bool same(const Option& one, const Option& other)
{
    return qstrcmp(one.key, other.key) == 0;
}

/// Its box stands for the gross weight, its key for the opposite: the retention percentage.
bool isProductBaseMode(const Option& option)
{
    return same(option, option::boolProcUseInBase);
}

// Compares addresses, not keys, so the mode passed in must be an element of modes itself; a copy
// would count as its own rival.
bool hasRival(const Settings& settings, const CompositionMode& chosen)
{
    return std::ranges::any_of(
        modes, [&](const CompositionMode& mode) { return &mode != &chosen && isOn(settings, mode.option); });
}

QString leaveOnly(Settings& settings, const CompositionMode& chosen)
{
    std::vector<Settings::Entry> states;
    states.reserve(modes.size());
    for (const CompositionMode& mode : modes)
        states.push_back({mode.option.key, &mode == &chosen ? "1" : "0"});
    // The section of the chosen mode is used for all entries, so the modes must share one section.
    settings.update(sectionName(chosen.option.section), states);
    return chosen.warning;
}

} // namespace

std::optional<bool> read(const Settings& settings, const Option& option)
{
    // Anything but "True" reads as on, so this option never gives an empty result.
    if (isProductBaseMode(option))
        return settings.text(option) != "True";
    if (!parseNumber(settings.text(option)))
        return std::nullopt;
    return isOn(settings, option);
}

QString write(Settings& settings, const Option& option, bool on)
{
    for (const CompositionMode& mode : modes) {
        // Turning on the third mode while the second is on writes 0, 0, 1 and gives the third
        // one's warning. Turning a mode off, or on without a rival, is a plain save.
        if (on && same(mode.option, option) && hasRival(settings, mode))
            return leaveOnly(settings, mode);
    }
    if (isProductBaseMode(option))
        settings.save(option, on ? "False" : "True");
    else
        settings.save(option, on ? "1" : "0");
    return {};
}

QString normalise(Settings& settings)
{
    // "False" is what read() already makes of a misspelt text, so the repair leaves the box as it
    // was.
    if (const QString mode = settings.text(option::boolProcUseInBase); mode != "True" && mode != "False")
        settings.save(option::boolProcUseInBase, "False");
    if (const QString vat = settings.text(option::bNDS); vat != "0" && vat != "1")
        settings.save(option::bNDS, isOn(settings, option::bNDS) ? "1" : "0");
    // The first mode that is on wins: with the second and third both on, the states become 0, 1,
    // 0.
    for (const CompositionMode& mode : modes) {
        if (isOn(settings, mode.option) && hasRival(settings, mode))
            return leaveOnly(settings, mode);
    }
    return {};
}

} // namespace orimanta::switches
