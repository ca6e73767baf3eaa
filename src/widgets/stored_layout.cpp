#include "widgets/stored_layout.h"

#include "error.h"
#include "util/regional.h"

#include <cmath>

namespace orimanta {

std::optional<int> storedLayoutNumber(const Settings& settings, const QString& section, const QString& key)
{
    constexpr double largest = 1'000'000;
    const auto number = parseStoredNumber(settings.text(section, key));
    if (!number || std::abs(*number) > largest)
        return std::nullopt;
    return toWhole(*number);
}

void saveLayoutQuietly(const std::function<void()>& save)
{
    try {
        save();
    } catch (const Error&) {
        // The next option that the user changes reports what is wrong with the settings file.
    }
}

} // namespace orimanta
