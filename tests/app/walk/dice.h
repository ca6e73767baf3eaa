#pragma once

#include <QStringList>

#include <random>

namespace orimanta::test {

/// Seeded choices. The standard distributions are left out, since they differ between libraries.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// 0 to count - 1.
    int below(qsizetype count) { return static_cast<int>(engine_() % static_cast<unsigned>(count)); }
    bool chance(int percent) { return below(100) < percent; }

    /// An empty list gives a default value.
    template <class Item>
    Item oneOf(const QList<Item>& items)
    {
        return items.isEmpty() ? Item{} : items[below(items.size())];
    }

    /// Mostly a sound amount, otherwise anything that a person might type or paste.
    QString text()
    {
        if (chance(65))
            return QString::number(1 + below(300)) + (chance(30) ? ",25" : "");
        return oneOf<QString>({"",
                               " ",
                               "0",
                               "-5",
                               "-100",
                               "1.5",
                               "1,2,3",
                               ",",
                               "-",
                               "150/50",
                               "1/0",
                               "/",
                               "0,0000001",
                               "1e308",
                               "1e-320",
                               "nan",
                               "99999999999999999999",
                               "32768",
                               "Обед",
                               "обед",
                               "Бар [1,00]",
                               "д'Артаньян \"и\" К&К",
                               "=1+1",
                               "../%1\\?",
                               QString(320, u'9'),
                               QString(300, u'я')});
    }

private:
    std::mt19937 engine_;
};

} // namespace orimanta::test
