/*
 * Makes GoogleTest print Qt strings and times legibly, and matches a thrown Error by its code. The
 * PrintTo overloads stand in the global namespace, where argument-dependent lookup finds them
 * beside Qt's types.
 */
#pragma once

#include "error.h"

#include <QDateTime>
#include <QString>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime& moment, std::ostream* out)
{
    *out << moment.toString(Qt::ISODate).toStdString();
}

namespace orimanta::test {

/// EXPECT_THAT([&] { ... }, FailsWith(ErrorCode::overflow))
inline auto FailsWith(ErrorCode code)
{
    return testing::Throws<Error>(testing::Property(&Error::code, code));
}

} // namespace orimanta::test
