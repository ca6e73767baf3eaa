#pragma once

#include <QStringList>

#include <functional>
#include <random>

namespace orimanta::test {

/// Damages input. The same seed does the same damage everywhere.
class Mutator {
public:
    explicit Mutator(int seed) : random_(seed) {}

    qsizetype below(qsizetype limit) { return static_cast<qsizetype>(random_() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    template <typename Items>
    auto pick(const Items& items)
    {
        return items[below(std::ssize(items))];
    }

    /// Changes, drops, repeats or inserts some bytes, or cuts them short.
    QByteArray garbled(QByteArray bytes);
    /// An awkward value in place of the text, or of one number in it, or else the garbled text.
    QString misread(const QString& text);

private:
    std::mt19937 random_;
};

/// Runs the trial with the seeds from 1 on, up to the first failure. ORIMANTA_SEED=n runs only that one.
void forEachSeed(int shortRun, int longRun, const std::function<void(Mutator&)>& trial);

} // namespace orimanta::test
