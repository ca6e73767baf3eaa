/*
 * Runs the real dialogs behind the prompts and checks what each answer gives back. Since a prompt
 * blocks until its dialog ends, every test first queues its action with answer() and then calls
 * the prompt, whose own event loop carries the action out. A last test renders the icons of the
 * program, the tree and the commands.
 */
#include "support/printers.h"
#include "support/widgets.h"
#include "widgets/dialog_prompts.h"
#include "widgets/icons.h"
#include "widgets/look.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace orimanta::test {
namespace {

class Dialogs : public testing::Test {
protected:
    Dialogs() { setUpLook(); }

    /// Acts in the next dialog, and cancels it if that has left it open.
    static void answer(const std::function<void(QDialog&)>& act)
    {
        // A zero timer fires once the modal dialog's event loop runs, so this has to be called
        // before the prompt. The action is copied, because the caller's function object may be
        // gone by then.
        QTimer::singleShot(0, [act] {
            auto& dialog = *qobject_cast<QDialog*>(QApplication::activeModalWidget());
            act(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
    }

    static void clickButton(const QDialog& dialog, const QString& caption)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // Captions hold an & as shortcut mark, so it is removed before comparing.
            if (button->text().remove('&') == caption)
                return click(button);
        }
        // Only records the failure; answer() then rejects the open dialog, so the test does not
        // hang.
        ADD_FAILURE() << "no button " << caption.toStdString();
    }

    DialogPrompts dialogs;
    Prompts& prompts = dialogs;
};

TEST_F(Dialogs, AQuestionIsPlainTextWithRussianButtonsAndEscIsNo)
{
    answer([](QDialog& box) {
        // Plain text shows the tags in the question below as typed instead of making the word
        // bold.
        EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
        clickButton(box, "Да");
    });
    EXPECT_TRUE(prompts.question("Удалить <b>щи</b>?"));
    answer([](QDialog& box) { press(&box, Qt::Key_Escape); });
    EXPECT_FALSE(prompts.question("Удалить?"));
}

TEST_F(Dialogs, AnEmptyInputIsNotCancel)
{
    answer([](QDialog& box) {
        EXPECT_EQ(box.findChild<QLabel*>()->textFormat(), Qt::PlainText);
        retype(box.findChild<QLineEdit*>(), "");
        press(&box, Qt::Key_Return);
    });
    // An emptied field confirmed with Return gives a value that is an empty string; only
    // cancelling gives no value at all.
    EXPECT_EQ(prompts.input("Выход", "Меню", "150"), QString());
    answer([](QDialog& box) { clickButton(box, "Отмена"); });
    EXPECT_EQ(prompts.input("Выход", "Меню", "150"), std::nullopt);
}

TEST_F(Dialogs, AFullStopTypedWhereANumberIsAskedForIsTheDecimalComma)
{
    for (const auto& [answer, expected] : {std::pair{Answer::number, "2,5"}, {Answer::text, "2.5"}}) {
        // The class name is needed because the loop variable answer hides the function.
        Dialogs::answer([](QDialog& box) {
            retype(box.findChild<QLineEdit*>(), "2.5");
            press(&box, Qt::Key_Return);
        });
        EXPECT_EQ(prompts.input("Введите количество порций:", "Меню", "1", answer), expected);
    }
}

TEST_F(Dialogs, TheFolderDialogGivesTheTypedFolderOrNothing)
{
    const QTemporaryDir folder;
    answer([&](QDialog& dialog) {
        // This is the name of the line edit inside Qt's own file dialog, so the test depends on
        // the native one not being used.
        control<QLineEdit>(dialog, "fileNameEdit")->setText(folder.path());
        dialog.accept();
    });
    EXPECT_EQ(prompts.Browse_For_Folder("Выберите папку"), folder.path());
    answer([](QDialog& dialog) { clickButton(dialog, "Отмена"); });
    // Unlike input, cancelling here gives an empty string.
    EXPECT_EQ(prompts.Browse_For_Folder("Выберите папку"), "");
}

TEST(Icons, EveryPictureRenders)
{
    using enum TreeIcon;
    using enum CommandIcon;
    // Looks at one pixel near the middle of a 32 by 32 picture; an icon that draws nothing leaves
    // it transparent.
    for (const QIcon& icon : {programIcon(), imlMainV(collection), imlMainV(dish), imlMainV(product),
                              imlMainV(base), imlMainV(group), imlMain(up), imlMain(down)})
        EXPECT_GT(icon.pixmap(32).toImage().pixelColor(16, 18).alpha(), 0);
}

} // namespace
} // namespace orimanta::test
