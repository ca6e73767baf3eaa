/*
 * Ties the list of costing bases to the menu composer, which is hidden if active, brought back
 * once a base is installed, and asked before a switch.
 */
#include "menu/costing_base_window.h"

#include "menu/composer_window.h"

namespace orimanta {

fDopCalc::fDopCalc(Context& context, const WindowHost& host)
    : BaseChooser(context, BaseKind::costing), host_(host)
{
    auto* composer = host.find<frmMenu>();
    if (composer && composer->isActiveChild()) {
        composer->hideWindow();
        connect(this, &BaseChooser::installed, composer, &ChildWindow::bringToFront);
    }
    // Consent lasts no longer than this list. The composer is looked up afresh, as it may have
    // closed meanwhile.
    connect(this, &ChildWindow::closing, this, [this] {
        if (auto* open = host_.find<frmMenu>())
            open->forgetSwitchConsent();
    });
}

bool fDopCalc::confirmSwitch()
{
    auto* composer = host_.find<frmMenu>();
    return !composer || composer->mayDropMenuForSwitch();
}

} // namespace orimanta
