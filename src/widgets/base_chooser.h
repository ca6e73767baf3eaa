#pragma once

#include "widgets/popup.h"

class QListWidget;

namespace orimanta {

/// The list window of a base switch: `lBases` and `cInst`. The kind gives it its name, caption and
/// size; fDopCalc, fDopBProd and fDopBB_2 derive from it. Other windows, the main one included,
/// learn of a switch from BaseSwitcher::switched. After a failure it stays open.
class BaseChooser : public ChildWindow {
    Q_OBJECT

public:
    BaseChooser(Context& context, BaseKind kind);

signals:
    /// The base is switched, the user has been told and the window has closed.
    void installed();

protected:
    /// Asked before the switch; false leaves everything as it is.
    virtual bool confirmSwitch() { return true; }

private:
    void fillList();
    void cInst_Click();

    BaseKind kind_;
    QListWidget* lBases_;
};

/// Gives the control a popup that lists the bases of the kind afresh at each showing, ticks the one
/// in use and switches to the one picked.
Popup* attachBasePopup(ChildWindow& window, QWidget* control, const QString& name, BaseKind kind);

} // namespace orimanta
