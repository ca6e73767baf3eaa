#include "widgets/dialog_prompts.h"

#include "widgets/text_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace orimanta {

namespace {

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::information:
        return QMessageBox::Information;
    case Icon::question:
        return QMessageBox::Question;
    case Icon::warning:
        return QMessageBox::Warning;
    case Icon::critical:
        return QMessageBox::Critical;
    case Icon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

// The command that asks may be showing the hourglass.
int waitForUser(QDialog& dialog)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    return result;
}

int showBox(const QString& text, Icon icon, const QString& title, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(boxIcon(icon), title, {}, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return waitForUser(box);
}

} // namespace

void DialogPrompts::message(const QString& text, Icon icon, const QString& title)
{
    showBox(text, icon, title, QMessageBox::Ok);
}

bool DialogPrompts::question(const QString& text, Icon icon, const QString& title)
{
    return showBox(text, icon, title, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> DialogPrompts::input(const QString& text, const QString& title, const QString& initial,
                                            Answer answer)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(QString(text).replace('&', "&&"));
    dialog.setTextValue(initial);
    if (answer == Answer::number)
        typeFullStopAsComma(dialog.findChild<QLineEdit*>());
    auto* label = dialog.findChild<QLabel*>();
    label->setTextFormat(Qt::PlainText);
    // The title shares its bar with an icon and buttons, and is often longer than the question.
    const QFontMetrics font = label->fontMetrics();
    label->setMinimumWidth(
        std::max(label->sizeHint().width(), font.horizontalAdvance(title) * 5 / 4 + font.height() * 7));
    if (waitForUser(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString DialogPrompts::Browse_For_Folder(const QString& title)
{
    QFileDialog dialog(QApplication::activeWindow(), title, QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    // The desktop's own dialog would speak the desktop's language.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // So would the types and dates of the detailed view.
    dialog.setViewMode(QFileDialog::List);
    return waitForUser(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace orimanta
