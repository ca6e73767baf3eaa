#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace orimanta::db {

/// The value of a field or a parameter. The readers convert by the regional settings, give the
/// neutral value for null, and throw for a text that does not convert.
class Value {
public:
    using Data = std::variant<std::monostate, std::int64_t, double, QString, QDateTime, bool>;

    Value() = default;
    Value(int value) : data_(std::int64_t{value}) {}
    Value(std::int64_t value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(bool value) : data_(value) {}
    Value(QString value) : data_(std::move(value)) {}
    Value(const char* value) : data_(QString(value)) {}
    Value(QDateTime value) : data_(std::move(value)) {}
    Value(QDate value);

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    const Data& data() const { return data_; }

    QString text() const;
    double number() const;
    std::optional<double> optionalNumber() const { return isNull() ? std::nullopt : std::optional(number()); }
    int whole() const;
    bool flag() const;
    std::optional<QDateTime> date() const;

    bool operator==(const Value&) const = default;

private:
    Data data_;
};

using Values = std::vector<Value>;

} // namespace orimanta::db
