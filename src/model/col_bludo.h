#pragma once

#include "error.h"

#include <utility>
#include <vector>

namespace orimanta {

/// A position from 1 as an index from 0; throws when it lies outside the count.
std::size_t indexOfPosition(int position, std::size_t count);

/// An ordered list of lines, addressed from position 1.
template <typename Line>
class colBludo {
public:
    /// The reference holds until the list changes again.
    Line& Add(Line line = {}) { return lines_.emplace_back(std::move(line)); }
    void Remove(int position) { lines_.erase(lines_.begin() + indexOfPosition(position, lines_.size())); }

    Line& Item(int position) { return lines_[indexOfPosition(position, lines_.size())]; }
    const Line& Item(int position) const { return lines_[indexOfPosition(position, lines_.size())]; }

    int Count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }

    auto begin() { return lines_.begin(); }
    auto end() { return lines_.end(); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    std::vector<Line> lines_;
};

} // namespace orimanta
