#pragma once

#include "menu/add_commands.h"
#include "menu/menu_popups.h"
#include "reports/blank/menu_summary.h"

namespace orimanta {

/// The menu composer: the menus of one day and one point of sale. It always opens empty.
class frmMenu : public ChildWindow, public SummaryComposer {
    Q_OBJECT

public:
    /// The menu and the reports outlive the window.
    frmMenu(Context& context, ComposedMenu& menu, const ReportContext& reports);

    QSize sizeHint() const override;

    // For the summary of menus, which prints saved days through this window.

    bool mayDropMenu() override;
    bool selectPoint(const PointOfSale& point) override;
    const ComposedMenu& showSavedMenu(QDate date, int pointOfSale, const QStringList& variants) override;

    // For the list of costing bases.

    /// Asks before a switch drops dishes, unless the user has just agreed to that in this window.
    bool mayDropMenuForSwitch();
    void forgetSwitchConsent() { switchConsented_ = false; }

signals:
    /// The user wants the list of costing bases, fDopCalc.
    void costingBasesRequested();

private:
    void connectPortions();
    void connectBaseSwitch();
    bool confirmSwitch();
    void startEmpty();

    Composer composer_;
    AddCommands adding_;
    EditCommands edits_;
    CorrectionCommands corrections_;
    StorageCommands storage_;
    MenuPopups popups_;
    bool switchConsented_ = false;
};

} // namespace orimanta
