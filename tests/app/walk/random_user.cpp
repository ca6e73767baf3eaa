/*
 * Answers the program's prompts with dice throws and writes what it sees to the journal. The
 * prompt methods first go through lookAt, which runs a real modal dialog, checks the text,
 * disturbs focus and timers, and closes the dialog again; the answer is thrown after that. The
 * public counters add up over the whole walk, whose coverage check reads them.
 */
#include "random_user.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <gtest/gtest.h>

namespace orimanta::test {

RandomUser::RandomUser(Dice& dice, Journal& journal, QString folder)
    : dice_(dice), journal_(journal), folder_(std::move(folder))
{
}

void RandomUser::message(const QString& text, Icon, const QString&)
{
    lookAt(text);
}

bool RandomUser::question(const QString& text, Icon, const QString&)
{
    lookAt(text);
    const bool yes = dice_.chance(65);
    journal_.note(yes ? "yes" : "no");
    return yes;
}

std::optional<QString> RandomUser::input(const QString& text, const QString&, const QString& initial, Answer)
{
    lookAt(text);
    // Cancelling is thrown first and leaves no answer line in the journal.
    if (dice_.chance(10))
        return std::nullopt;
    const QString answer = dice_.chance(10) ? initial : dice_.text();
    journal_.note("answer " + answer);
    return answer;
}

QString RandomUser::Browse_For_Folder(const QString& title)
{
    lookAt(title);
    // Half of the four entries name the writable folder. It ends with a slash, so the third entry
    // is a subfolder of it.
    return dice_.oneOf<QString>({folder_, folder_, folder_ + "нет такой/", ""});
}

void RandomUser::lookAt(const QString& text)
{
    journal_.note("«" + text + "»");
    EXPECT_FALSE(text.contains("Внутренняя ошибка программы")) << qPrintable(text);
    // The rollback also runs when the assertion below returns early. Three nested boxes pass; the
    // fourth makes openBoxes_ 4 and is not shown.
    const QScopedValueRollback nesting(openBoxes_, openBoxes_ + 1);
    ASSERT_LT(openBoxes_, 4) << "each box brings up another: " << qPrintable(text);
    ++boxes;

    // The code that runs while the box is up may delete these widgets, which sets the pointers to
    // null.
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    QDialog box(window);
    // Runs once exec() below turns its event loop. The pending events go first, so that the focus
    // change has arrived before it is counted.
    QTimer::singleShot(0, &box, [&] {
        QCoreApplication::processEvents();
        focusLosses += focused && !focused->hasFocus();
        fireTimers();
        box.accept();
    });
    box.exec();
    // As a window manager does, some time later.
    if (window)
        window->activateWindow();
}

/// The user takes longer over the box than any timer runs.
void RandomUser::fireTimers()
{
    QList<QPointer<QTimer>> timers;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        for (QTimer* timer : window->findChildren<QTimer*>())
            timers << timer;
    }
    // A handler may delete or stop a timer further down the list, hence the check just before its
    // turn.
    for (const QPointer<QTimer>& timer : timers) {
        if (!timer || !timer->isActive())
            continue;
        QTimerEvent due(timer->timerId());
        QCoreApplication::sendEvent(timer, &due);
        ++timersFired;
    }
}

} // namespace orimanta::test
