/*
 * Opens a popup list of products with a search line and reports one row when it closes. A double
 * click, Return, Escape on an empty search and the hiding of the window all lead to choose. That
 * runs once, guarded by done_, and then hides the window, emits chosen and schedules the deletion.
 */
#include "products/card/product_picker.h"

#include "widgets/events.h"
#include "widgets/placement.h"
#include "widgets/twips.h"
#include "widgets/type_ahead.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace orimanta {

namespace {

constexpr QSize designSize = toPixels(QSize(3090, 1545));

} // namespace

cboProd::cboProd(QAbstractItemModel* products, QWidget* card)
    : QFrame(card, Qt::Popup), list_(new QListView(this))
{
    setObjectName("cboProd");
    setFrameShape(QFrame::StyledPanel);
    // The click that leaves the picker must not also act on the control beneath it.
    setAttribute(Qt::WA_NoMouseReplay);

    list_->setObjectName("cboProd");
    list_->setToolTip("Список продуктов, имеющихся в системе");
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setModel(products);
    list_->setCurrentIndex({}); // or getting the focus would put the cursor on the first line

    auto* lblBuff = new QLabel(this);
    lblBuff->setObjectName("lblBuff");
    search_ = new mFind(list_, lblBuff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(list_);
    layout->addWidget(lblBuff);

    connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& line) { choose(line.row()); });
    watchEvents(list_, QEvent::KeyPress, this,
                [this](QEvent& event) { return takeKey(static_cast<QKeyEvent&>(event)); });
}

void cboProd::showAt(QPoint screenPoint, int leastWidth)
{
    // Each side takes the largest of the hint, the design size and, for the width, leastWidth. The
    // window is moved into sight only after its size is set.
    setGeometry({screenPoint, sizeHint().expandedTo(designSize).expandedTo({leastWidth, 0})});
    keepInSight(*this);
    show();
    list_->setFocus();
}

/// A click elsewhere, or the program's going into the background, closes a popup window.
void cboProd::hideEvent(QHideEvent*)
{
    // Hiding from within choose comes here too, and done_ makes that second call return at once.
    choose(selectedRow().value_or(0));
}

bool cboProd::takeKey(const QKeyEvent& event)
{
    const Qt::Key key = pressedKey(event);
    if (key == Qt::Key_Return) {
        // Without a selected line Return is still consumed, and the picker stays open.
        if (const std::optional<int> row = selectedRow())
            choose(*row);
        return true;
    }
    // While there is search text, Escape is not taken here. On an empty search it closes the
    // picker with the first row.
    if (key == Qt::Key_Escape && search_->text().isEmpty()) {
        choose(0);
        return true;
    }
    return false;
}

std::optional<int> cboProd::selectedRow() const
{
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::nullopt : std::optional(selected.first().row());
}

void cboProd::choose(int row)
{
    // The flag is set and tested in one step, before hide can call back into this method.
    if (std::exchange(done_, true))
        return;
    // The window is gone before chosen is emitted, so whatever the card then shows is not covered
    // by it. Deletion waits for the event loop, because an event of this window may still be
    // running.
    hide();
    emit chosen(row);
    deleteLater();
}

} // namespace orimanta
