/*
 * Sets up the product card for the grid tests and turns grids, query results and popups into lists
 * of text that can be compared. The constructor clears the product and cost tables, the test then
 * adds its own products, and open() builds a card on them; the grid and popup helpers need that
 * card.
 */
#include "card_fixture.h"

namespace orimanta::test {

CardFixture::CardFixture()
{
    productBase().execute("DELETE FROM dt010");
    costingBase().execute("DELETE FROM dt102");
}

// The old card is destroyed first, as make_unique alone would build the new one while the old one
// still exists.
void CardFixture::open()
{
    card.reset();
    card = std::make_unique<frmProdNew>(canteen.context);
    showActive(*card);
}

QStringList CardFixture::shown(const Grid* grid)
{
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            // Hidden columns are skipped, so a cell's place in the text can differ from its column
            // number.
            if (!grid->isColumnHidden(column))
                cells << grid->text(row, column);
        }
        rows << cells.join('|');
    }
    return rows;
}

QStringList CardFixture::stored(const db::Database& base, const QString& sql, const db::Values& parameters)
{
    QStringList rows;
    for (const db::RecordSet& row : base.Open_Query(sql, parameters)) {
        QStringList cells;
        // A null is spelled out so that it cannot be confused with an empty text.
        for (const QString& field : row.fieldNames())
            cells << (row.Get_Field(field).isNull() ? "null" : row.Get_Field(field).text());
        rows << cells.join('|');
    }
    return rows;
}

QStringList CardFixture::disabledItems(QWidget* control)
{
    QMenu* popup = openPopup(control);
    // An empty list would read as nothing being disabled, so a popup that fails to open is an
    // error.
    if (!popup)
        throw std::logic_error("no popup opens");
    QStringList captions;
    for (const QAction* item : popup->actions()) {
        if (!item->isEnabled())
            captions << item->text().remove('&');
    }
    popup->close();
    return captions;
}

} // namespace orimanta::test
