#pragma once

#include <QDialog>

namespace orimanta {

/// The version, and credits that rise through the band between the header and the bottom panel.
class frmAbout2 : public QDialog {
public:
    explicit frmAbout2(QWidget* parent);

private:
    QWidget* makeHeader();
    QWidget* makeCredits();
    QWidget* makeBottom();
    void timText_Timer();

    QWidget* lblText_ = nullptr;
    int risenTwips_ = 0;
};

} // namespace orimanta
