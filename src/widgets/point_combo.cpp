/*
 * Fills a combo box with points of sale, keeping each ID as the entry's data, and reports both a
 * changed choice and a repeated one.
 */
#include "widgets/point_combo.h"

#include "recipes/points_of_sale.h"

namespace orimanta {

PointCombo::PointCombo(Context& context, QWidget* parent) : QComboBox(parent), context_(context)
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    connect(this, &QComboBox::currentIndexChanged, this, &PointCombo::pointChanged);
    connect(this, &QComboBox::activated, this, [this](int entry) {
        // Picking the current entry changes no index, so it is recognised by comparing with the
        // entry noted in showPopup. The note is used up by the first activation.
        if (std::exchange(openedOn_, -1) == entry)
            emit pointChosenAgain();
    });
}

void PointCombo::showPopup()
{
    openedOn_ = currentIndex();
    QComboBox::showPopup();
}

void PointCombo::Fill_Real_List()
{
    const auto points = mReal::Fill_Real_List(context_);
    {
        // Clearing and adding entries can each change the current index; blocking those signals
        // leaves the single one emitted after this block.
        const QSignalBlocker quiet(this);
        clear();
        for (const PointOfSale& point : points)
            addItem(point.name, point.ID);
    }
    emit pointChanged();
}

std::optional<int> PointCombo::shownId() const
{
    if (currentIndex() < 0)
        return std::nullopt;
    return currentData().toInt();
}

std::optional<int> PointCombo::Get_Real_ID() const
{
    return mReal::Get_Real_ID(context_, shownId());
}

bool PointCombo::selectPoint(int id)
{
    const int entry = findData(id);
    // pointChanged follows only if this entry was not current already.
    if (entry >= 0)
        setCurrentIndex(entry);
    return entry >= 0;
}

} // namespace orimanta
