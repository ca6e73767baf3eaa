#pragma once

#include "canteen/canteen.h"

#include <map>

namespace orimanta::test {

/// A canteen whose dish base has one more collection, written row by row, so that it can hold anything.
class Kitchen : public testing::Test, protected Canteen {
protected:
    static constexpr const char* collection = "Проба";
    static constexpr const char* table = "Рецепты пробы";

    /// Plain texts by field; the fields that are not named stay Null.
    using Row = std::map<QString, QString>;

    Kitchen();

    static Row header(const QString& yield, Row more = {});
    static Row product(int code, const QString& gross, const QString& net, Row more = {});
    /// Elements 0 to length - 1, each holding its number plus one.
    static QStringList countingList(int length);

    void addRecipe(const QString& name, const std::vector<Row>& rows) const;
    /// The program's own connection to a dish base cannot write.
    db::Database writableDishBase() const { return {context.dishBase().file(), db::Access::readWrite}; }
    void costingSql(const QString& sql, const db::Values& parameters = {}) const;
    int registerSize() const;
};

} // namespace orimanta::test
