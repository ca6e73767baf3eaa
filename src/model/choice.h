#pragma once

#include <QString>

namespace orimanta {

/// A record of a reference table, as a list offers it.
struct Choice {
    int id = 0;
    QString name;
};

} // namespace orimanta
