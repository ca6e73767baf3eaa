/*
 * Builds the controls of the settings window and saves each option as soon as its control changes.
 * Text boxes save directly, while tick boxes go through storeSwitch, since writing one option may
 * alter others. After such a write all boxes are read again from the settings, with loading_ set
 * so that this is not taken for the user's own clicks.
 */
#include "products/options/options_window.h"

#include "products/options/switches.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QtMath>

namespace orimanta {

frmFeat::frmFeat(Context& context)
    : ChildWindow(context, "frmFeat", "Настройки", {8715, 9180}), scroll_(new QScrollArea(this))
{
    setFixedFrame();
    layOut();
    showSwitches();
    onEvent(this, &frmFeat::activated, "Form_Activate", [this] { Form_Activate(); });
}

QCheckBox* frmFeat::makeSwitch(const QString& name, const Option& option, const QString& caption)
{
    auto* box = make<QCheckBox>(name, caption);
    // The entry in switches_ is what lets showSwitches find the box. Until then it stands
    // unticked.
    switches_.emplace_back(box, option);
    connect(box, &QCheckBox::toggled, this, [this, option](bool on) { storeSwitch(option, on); });
    return box;
}

QLineEdit* frmFeat::makeLine(const QString& name, const Option& option)
{
    // The text is set before the signal is connected, so filling the box does not save the option
    // back.
    auto* box = make<QLineEdit>(name, context().settings.text(option));
    box->setCursorPosition(0);
    onEvent(box, &QLineEdit::textChanged, name + "_Change",
            [this, option](const QString& text) { context().settings.save(option, text); });
    return box;
}

QPlainTextEdit* frmFeat::makeText(const Option& option, int lines)
{
    auto* box = make<QPlainTextEdit>(option.key, context().settings.text(option));
    box->setTabChangesFocus(true);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const int margins = qCeil(box->document()->documentMargin()) + box->frameWidth();
    // Three lines of 16 pixels with a document margin of 4 and a frame of 1 give 48 + 10 + 1 = 59.
    // The size policy ignores the box's own hint, so this minimum keeps the lines visible.
    box->setMinimumHeight(lines * box->fontMetrics().lineSpacing() + 2 * margins + 1);
    onEvent(box, &QPlainTextEdit::textChanged, "SaveParam",
            [this, option, box] { context().settings.save(option, box->toPlainText()); });
    return box;
}

QLabel* frmFeat::makeLabel(const QString& name, const QString& caption, QWidget* buddy)
{
    QLabel* control = label(name, caption, buddy);
    control->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return control;
}

void frmFeat::Form_Activate()
{
    // The boxes show the stored state before any warning appears, and are read again after
    // normalise has run.
    showSwitches();
    warn(switches::normalise(context().settings));
    showSwitches();
}

void frmFeat::showSwitches()
{
    // setChecked emits toggled, which would otherwise write every option back and start this loop
    // again.
    const QScopedValueRollback loading(loading_, true);
    // An option that gives no value leaves its box as it is.
    for (const auto& [box, option] : switches_)
        box->setChecked(switches::read(context().settings, option).value_or(box->isChecked()));
}

void frmFeat::storeSwitch(const Option& option, bool on)
{
    if (loading_)
        return;
    // handler deals with a failed write, so the boxes are read again in that case too.
    handler("SaveParam", [&] { warn(switches::write(context().settings, option, on)); });
    // Other boxes may have gone off with this one, and a write that failed takes the tick back.
    showSwitches();
}

void frmFeat::warn(const QString& warning)
{
    if (!warning.isEmpty())
        context().prompts.message(warning, Icon::warning);
}

} // namespace orimanta
