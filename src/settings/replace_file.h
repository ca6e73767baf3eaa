#pragma once

#include <QString>

namespace orimanta {

/// Writes a file so that it is wholly old or wholly new, whatever happens. False when it stays old.
[[nodiscard]] bool replaceFile(const QString& path, const QByteArray& content);

} // namespace orimanta
