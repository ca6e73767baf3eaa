#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace orimanta::bench {

using Milliseconds = double;

inline Milliseconds timed(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A time counts only when the work was really done.
inline void require(bool condition, const QString& otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise.toStdString());
}

} // namespace orimanta::bench
