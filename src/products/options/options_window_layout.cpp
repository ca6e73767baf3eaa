/*
 * Builds the widget tree of the settings form and works out how large the form wants to be.
 * layOut() stacks the rows, which the make functions return ready to insert, and puts them all
 * into scroll_. Each control gets its option when it is created, so what remains here is to
 * arrange the controls and to wire which check box enables which neighbour. Dependent controls
 * start disabled and follow the toggled signal, so the stored states must be put into the boxes
 * after this wiring. sizeHint() measures the widget that layOut() hands to scroll_ and cannot run
 * before it.
 */
#include "products/options/option_table.h"
#include "products/options/options_window.h"
#include "products/options/percent_box.h"
#include "products/options/unit_combo.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStyle>

namespace orimanta {

namespace {

/// The form has some forty controls and must fit a screen 768 pixels high.
constexpr int tightSpacing = 2;

// The column has no parent yet: whoever inserts it into a widget or another layout takes
// ownership. Without arguments it comes back empty, to be filled by the caller.
QVBoxLayout* stack(std::initializer_list<QWidget*> controls = {})
{
    auto* column = new QVBoxLayout;
    column->setSpacing(tightSpacing);
    for (QWidget* control : controls)
        column->addWidget(control);
    return column;
}

} // namespace

// The size depends on the room around the form. With a whole of 900x700, a room of 1000x600 and
// scroll bars 16 wide, the form does not fit, so 916x716 is cut to 916x600: the vertical bar gets
// its own width and no horizontal one is needed.
QSize frmFeat::sizeHint() const
{
    const QSize whole = scroll_->widget()->sizeHint();
    // The direct parent is the frame around the form, whose margins are deducted below; its parent
    // is the area that must hold both. Without either, nothing limits the size.
    const QWidget* area = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    if (!area)
        return whole;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize room = area->size().shrunkBy(parentWidget()->contentsMargins());
    // boundedTo() takes the smaller width and the smaller height, so the result equals the whole
    // only when neither exceeds the room.
    const bool fits = whole.boundedTo(room) == whole;
    return fits ? whole : (whole + QSize(scrollBar, scrollBar)).boundedTo(room);
}

void frmFeat::layOut()
{
    auto* form = new QWidget;
    auto* rows = new QVBoxLayout(form);
    rows->addWidget(makeSwitch("chkBrutto", option::boolProcUseInBase,
                               "Использовать вместо сохранности массу &брутто в базе продуктов"));
    auto* texts = new QHBoxLayout;
    // The only row with a stretch factor: spare height goes to the texts, while the rows of
    // switches keep their own.
    rows->addLayout(texts, 1);
    texts->setSpacing(rows->contentsMargins().left());
    texts->addWidget(makeCardTexts(), 2);
    texts->addLayout(makeSideColumn(), 1);
    rows->addLayout(makeVat());
    rows->addLayout(makeSwitches());

    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // Lets the form grow with the viewport. Otherwise it would stay at its own size and the
    // stretch factors would have nothing to share out.
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(form);
    setLayout(stack({scroll_}));
    layout()->setContentsMargins({});
}

QWidget* frmFeat::makeCardTexts()
{
    auto* fraCalc = make<QGroupBox>("fraCalc", "Шаблон калькуляции");
    QVBoxLayout* column = stack();
    fraCalc->setLayout(column);
    for (const option_table::CardText& text : option_table::cardTexts) {
        // The box is created before its label because the label needs it as buddy, but it is added
        // after it.
        QPlainTextEdit* box = makeText(text.option, 1);
        column->addWidget(makeLabel(text.labelName, text.label, box));
        column->addWidget(box, 1);
    }
    return fraCalc;
}

QLayout* frmFeat::makeSideColumn()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(fontMetrics().height() / 2);
    // Starts the column one text line lower, since the group box beside it spends its top on a
    // title.
    column->addSpacing(fontMetrics().height());
    column->addLayout(makeGlobalMarkup());
    column->addLayout(makeRecalculation());

    QWidget* tOrgName = makeLine("tOrgName", option::Name_Org);
    QWidget* txtName_Pop = makeLine("txtName_Pop", option::Name_Pop);
    QWidget* SignForPrice = makeText(option::SignForPrice, 3);
    column->addLayout(stack({makeLabel("Label41", "Название организации", tOrgName), tOrgName}));
    column->addLayout(stack({makeLabel("Label7", "Название предприятия", txtName_Pop), txtName_Pop}));
    column->addLayout(stack({makeLabel("Label8", "Подпись к меню", SignForPrice), SignForPrice}), 1);
    return column;
}

QLayout* frmFeat::makeGlobalMarkup()
{
    // An emptied box counts as 0 here, whereas the VAT rate below refuses an empty text.
    auto* GlobalNac = new PercentBox(*this, option::GlobalNac, PercentBox::Empty::meansZero);
    auto* row = new QHBoxLayout;
    row->setSpacing(tightSpacing);
    row->addWidget(makeLabel("lblNac", "Общая на&ценка", GlobalNac), 1);
    row->addWidget(GlobalNac);
    row->addWidget(GlobalNac->makeUpDown("UpDown1"));
    row->addWidget(make<QLabel>("Label6", "%"));
    return row;
}

QLayout* frmFeat::makeRecalculation()
{
    QCheckBox* chkReCalc = makeSwitch("chkReCalc", option::bReCalcPrice, "Пересчитывать стоимость на");
    chkReCalc->setToolTip("Пересчитывать стоимость за 1 ед. в калькуляции из базовых единиц");
    auto* cEDI = new UnitCombo(*this, "cEDI");
    cEDI->setAccessibleName(chkReCalc->text());
    cEDI->setEnabled(false);
    // The units are listed only when the box gets ticked, so an unticked option costs no reading
    // of the base. The enabled state also tells UnitCombo whether to reload after a switch of
    // bases.
    onEvent(chkReCalc, &QCheckBox::toggled, "chkReCalc_Click", [chkReCalc, cEDI] {
        cEDI->setEnabled(chkReCalc->isChecked());
        if (chkReCalc->isChecked())
            cEDI->Show_EDI();
    });
    return stack({chkReCalc, cEDI});
}

QLayout* frmFeat::makeVat()
{
    QCheckBox* cNDS = makeSwitch("cNDS", option::bNDS, "Учитывать НДС в калькуляции");
    cNDS->setToolTip("Добавлять величину НДС после калькуляции стоимости");
    QWidget* dNDS = new PercentBox(*this, option::dNDS, PercentBox::Empty::refused);
    dNDS->setAccessibleName("Ставка НДС");
    QWidget* lPRoc = make<QLabel>("lPRoc", "%");

    auto* row = new QHBoxLayout;
    row->addWidget(cNDS);
    // The box and its percent sign are greyed together, each through a connection of its own.
    for (QWidget* control : {dNDS, lPRoc}) {
        control->setEnabled(false);
        connect(cNDS, &QCheckBox::toggled, control,
                [cNDS, control] { control->setEnabled(cNDS->isChecked()); });
        row->addWidget(control);
    }
    row->addStretch();
    return row;
}

QLayout* frmFeat::makeSwitches()
{
    auto* row = new QHBoxLayout;
    // The table is run through once for each side, so the switches of a column keep the table's
    // order even where the sides alternate in it.
    for (const option_table::Column side : {option_table::left, option_table::right}) {
        QVBoxLayout* column = stack();
        column->setSpacing(0);
        for (const option_table::Switch& entry : option_table::switches) {
            if (entry.column == side)
                column->addWidget(makeSwitch(entry.option.key, entry.option, entry.caption));
        }
        column->addStretch();
        row->addLayout(column);
    }
    return row;
}

} // namespace orimanta
