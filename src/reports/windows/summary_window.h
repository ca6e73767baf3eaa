#pragma once

#include "reports/blank/menu_summary.h"
#include "widgets/child_window.h"

class QTreeWidget;

namespace orimanta {

class PointCombo;

/// The summary of menus: prints chosen saved days of one point of sale into one blank.
class fSvodMenu : public ChildWindow {
    Q_OBJECT

public:
    /// Shows the composer, opening it when it is closed. Null when that failed and was reported.
    using OpenComposer = std::function<SummaryComposer*()>;

    fSvodMenu(Context& context, const ReportContext& reports, OpenComposer openComposer);

private:
    void layOut();
    void clearDates();
    void Load_Dates();
    void cForm_Click();

    const ReportContext& reports_;
    OpenComposer openComposer_;
    std::vector<reports::SavedMenu> saved_; ///< the rows of the list

    PointCombo* cReal_;
    QTreeWidget* lvDates_;
    QPushButton* cForm_;
};

} // namespace orimanta
