/*
 * Keeps the names of the menu variants in the settings under numbered keys, from Menu1 up to
 * maxMenuVariants. Loading fills in default names when there is no first one, and saving numbers
 * the names anew by their place in the list.
 */
#include "util/menu_variants.h"

namespace orimanta {
namespace {

QString menuVariantKey(int number)
{
    return "Menu" + QString::number(number);
}

} // namespace

QStringList Start_UP::Load_Menu_Variants(Settings& settings)
{
    const QString section = sectionName(SettingSection::Calc);
    // An empty first name stands for settings not filled yet. The three defaults then replace
    // whatever the second and third keys hold.
    if (settings.text(section, menuVariantKey(1)).isEmpty()) {
        settings.update(section, {{menuVariantKey(1), "Основное меню"},
                                  {menuVariantKey(2), "Диетическое меню"},
                                  {menuVariantKey(3), "Банкетное меню"}});
    }

    QStringList names;
    for (int number = 1; number <= maxMenuVariants; ++number) {
        // Gaps are passed over, so a place in the list may differ from the number in the key: with
        // Menu2 empty, Menu3 comes second.
        if (const QString name = settings.text(section, menuVariantKey(number)); !name.isEmpty())
            names << name;
    }
    return names;
}

void saveMenuVariants(Settings& settings, const QStringList& names)
{
    const QString section = sectionName(SettingSection::Calc);
    std::vector<Settings::Entry> stored;
    std::vector<QString> removed;
    // Names beyond the maximum are not stored. If two names replace three, Menu1 and Menu2 are
    // written and Menu3 is removed, so that it doesn't return at the next loading.
    for (int number = 1; number <= Start_UP::maxMenuVariants; ++number) {
        const QString key = menuVariantKey(number);
        if (number <= names.size())
            stored.push_back({key, names[number - 1]});
        else if (!settings.text(section, key).isEmpty())
            removed.push_back(key);
    }
    settings.update(section, stored, removed);
}

} // namespace orimanta
