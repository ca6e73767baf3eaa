#pragma once

#include "widgets/child_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace orimanta {

/// The settings form. It has no OK: every change is stored at once.
class frmFeat : public ChildWindow {
    Q_OBJECT

public:
    explicit frmFeat(Context& context);

    /// The whole form where the main window has room for it; elsewhere it scrolls.
    QSize sizeHint() const override;

private:
    void layOut();
    QWidget* makeCardTexts();
    QLayout* makeSideColumn();
    QLayout* makeGlobalMarkup();
    QLayout* makeRecalculation();
    QLayout* makeVat();
    QLayout* makeSwitches();

    QCheckBox* makeSwitch(const QString& name, const Option& option, const QString& caption);
    QLineEdit* makeLine(const QString& name, const Option& option);
    QPlainTextEdit* makeText(const Option& option, int lines);
    QLabel* makeLabel(const QString& name, const QString& caption, QWidget* buddy);

    void Form_Activate();
    void showSwitches();
    void storeSwitch(const Option& option, bool on);
    void warn(const QString& warning);

    QScrollArea* scroll_;
    std::vector<std::pair<QCheckBox*, Option>> switches_;
    bool loading_ = false;
};

} // namespace orimanta
