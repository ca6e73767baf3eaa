/*
 * Builds the about box and scrolls its credits. The constructor stacks a header, a band and a
 * bottom panel, then starts a timer that moves the credits label upwards inside the band. The
 * label is a plain child of the band without a layout there, so its position is free to change and
 * the band clips whatever lies outside. Sizes are kept in twips, 1440 to the inch, and converted
 * to pixels where widgets need them.
 */
#include "app/about_box.h"

#include "widgets/icons.h"
#include "widgets/twips.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace orimanta {

namespace {

constexpr QSize boxTwips{5715, 4065};
constexpr QSize iconTwips{495, 465};
constexpr QSize buttonTwips{1185, 345};
constexpr int headerTwips = 1200;
constexpr int bandTwips = 1440;
constexpr int creditsTwips = 2535;
constexpr int marginTwips = 240;
constexpr int stepTwips = 5;

/// Twenty pixels a second: slow enough to read.
constexpr std::chrono::milliseconds tick{16};

constexpr const char* credits = "Ориманта\n"
                                "Калькуляция для общественного питания\n\n"
                                "Продукты, цены и потери\n"
                                "Меню и химический состав блюд\n"
                                "Калькуляционные карты и ведомости\n\n"
                                "© Ковенто";

// Arguments go straight to the control's constructor. A control made without a parent gets one
// when the layout that holds it is installed on a widget.
template <class Control, class... Args>
Control* named(const char* name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(name);
    return control;
}

} // namespace

frmAbout2::frmAbout2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmAbout2");
    setWindowTitle("О программе");
    // Closing the box destroys it, OK included, so whoever keeps a pointer to it needs one that
    // becomes null by itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(makeHeader());
    layout->addWidget(makeCredits());
    layout->addWidget(makeBottom(), 1);
    // The box grows beyond its nominal size when fonts or translations of the labels make the
    // layout need more room.
    setFixedSize(toPixels(boxTwips).expandedTo(layout->sizeHint()));
    move(screen()->availableGeometry().center() - rect().center());

    auto* timText = named<QTimer>("timText", this);
    connect(timText, &QTimer::timeout, this, &frmAbout2::timText_Timer);
    timText->start(tick);
}

QWidget* frmAbout2::makeHeader()
{
    auto* icon = named<QLabel>("Image2");
    icon->setPixmap(programIcon().pixmap(toPixels(iconTwips)));

    auto* line = new QHBoxLayout;
    line->setSpacing(toPixels(marginTwips));
    line->addWidget(icon);
    line->addWidget(named<QLabel>("lblVersion", "Версия " ORIMANTA_VERSION));
    line->addWidget(named<QLabel>("lblSbor", "Сборка " + QString::number(ORIMANTA_BUILD)));
    line->addStretch();

    auto* separator = new QFrame;
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* lblTop = named<QWidget>("lblTop");
    lblTop->setMinimumHeight(toPixels(headerTwips));
    auto* layout = new QVBoxLayout(lblTop);
    layout->setContentsMargins(toPixels(marginTwips), 0, toPixels(marginTwips), 0);
    layout->addLayout(line, 1);
    layout->addWidget(separator);
    return lblTop;
}

QWidget* frmAbout2::makeCredits()
{
    auto* band = new QWidget;
    lblText_ = named<QWidget>("lblText", band);
    auto* lblMain = named<QLabel>("lblMain", credits);
    lblMain->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    (new QVBoxLayout(lblText_))->addWidget(lblMain);

    // No layout sizes this label, so it is done by hand: at least as wide as the box and 2535
    // twips high, or larger if the text needs it.
    lblText_->resize(lblText_->sizeHint().expandedTo(toPixels(QSize(boxTwips.width(), creditsTwips))));
    // The credits start just below the visible band, so the first tick brings their top edge into
    // view from underneath.
    lblText_->move(0, toPixels(bandTwips));
    band->setFixedHeight(toPixels(bandTwips));
    band->setMinimumWidth(lblText_->width());
    return band;
}

QWidget* frmAbout2::makeBottom()
{
    auto* cmdOK = named<QPushButton>("cmdOK", "OK");
    cmdOK->setMinimumWidth(toPixels(buttonTwips.width()));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* lblBottom = named<QWidget>("lblBottom");
    auto* layout = new QHBoxLayout(lblBottom);
    layout->setContentsMargins(QMargins() + toPixels(marginTwips));
    layout->addWidget(cmdOK, 0, Qt::AlignRight | Qt::AlignBottom);
    return lblBottom;
}

void frmAbout2::timText_Timer()
{
    // A label 2535 twips high has left the band once 1440 + 2535 = 3975 twips are risen, which
    // takes 795 ticks. Its top is then at -2535, and the next tick starts again from below.
    if (risenTwips_ >= bandTwips + toTwips(lblText_->height()))
        risenTwips_ = 0;
    // The distance is summed in twips because one step is less than a pixel at usual resolutions;
    // summing rounded pixels would lose or distort the motion.
    risenTwips_ += stepTwips;
    lblText_->move(0, toPixels(bandTwips - risenTwips_));
}

} // namespace orimanta
