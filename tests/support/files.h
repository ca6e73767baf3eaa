#pragma once

#include <QString>

namespace orimanta::test {

/// Copies a folder of the sample Access files ("jet", "foreign") into the target folder, writable.
/// False where the samples, which are no part of the project, are absent: the test then skips.
bool copySamples(const QString& name, const QString& target);

QByteArray readFile(const QString& path);
/// Creates the folders on the way.
void writeFile(const QString& path, const QByteArray& content);

} // namespace orimanta::test
