#pragma once

#include "model/context.h"

#include <QComboBox>

#include <optional>

namespace orimanta {

/// A drop-down list of the points of sale. An entry stands for the point that it shows, whatever
/// has been deleted since the list was filled.
class PointCombo : public QComboBox {
    Q_OBJECT

public:
    explicit PointCombo(Context& context, QWidget* parent = nullptr);

    /// Lists the points and selects the first, or tells the user that there are none. Emits
    /// pointChanged once.
    void Fill_Real_List();

    /// The ID behind the chosen entry, unchecked.
    std::optional<int> shownId() const;
    /// The same when the point still exists. Otherwise the user is told, and the command must stop.
    std::optional<int> Get_Real_ID() const;
    /// False when no entry stands for that point.
    bool selectPoint(int id);

    void showPopup() override;

signals:
    void pointChanged();
    /// The user has opened the list and picked the entry that was chosen already.
    void pointChosenAgain();

private:
    Context& context_;
    int openedOn_ = -1;
};

} // namespace orimanta
