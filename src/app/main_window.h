#pragma once

#include "app/status_label.h"
#include "model/composed_menu.h"
#include "reports/report_context.h"
#include "widgets/window_host.h"

#include <QMainWindow>

namespace orimanta {

class frmMenu;

/// The program's frame: the menu that opens every other window, and the status line.
class mdiMain : public QMainWindow {
public:
    mdiMain(const ReportContext& reports, ComposedMenu& menu, StatusLabel& status);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Update_Cap();
    void addStatusPanel(StatusLabel& status);
    void addBasesMenu();
    void addWorkMenus();
    void addServiceMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const Action& action);

    /// Null when it cannot be opened, which is reported.
    frmMenu* showComposer();
    void showCostingBases();
    void showSummary();
    void showAbout();

    Context& context_;
    const ReportContext& reports_;
    ComposedMenu& menu_;
    QMdiArea* area_;
    WindowHost windows_;
    QPointer<QWidget> about_;
    QString caption_;
};

} // namespace orimanta
