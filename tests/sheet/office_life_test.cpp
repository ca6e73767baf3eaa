/*
 * Checks how long an office process and its documents live: past the end of the program, a crash,
 * a kill, a freeze or a silence. The Calc tests work on the fixture's own office, while the
 * UsersOffice tests let several runs follow each other on one profile. There a test notes the
 * launcher's process id, ends its own side and polls until that process is gone. What a crashing
 * copy has to report travels through files in the profile.
 */
#include "calc_fixture.h"

#include <QTest>

#include <osl/pipe.hxx>
#include <osl/security.hxx>

#include <csignal>

namespace orimanta::sheet {
namespace {

using namespace std::chrono_literals;

/// One that has ended may linger in the process table until somebody asks how.
bool isRunning(pid_t id)
{
    // The state letter follows the name in parentheses, as in "123 (name) Z 1", so the search
    // includes the bracket. An empty read means that the process has left the table.
    const QByteArray state = contentsOf(QString("/proc/%1/stat").arg(id));
    return !state.isEmpty() && !state.contains(") Z ");
}

bool soon(const std::function<bool()>& condition)
{
    // Qt events keep running between the checks. The minute is only a limit for failures, since
    // the wait ends as soon as the condition holds.
    return QTest::qWaitFor(condition, 60'000);
}

void exportOne(Office& office)
{
    const auto application = Команды_для_БД_блюд::Create_Excel(office);
    application->addWorkbook().sheet().setText({1, 1}, "готово");
    application->show();
}

TEST_F(Calc, WhatWasNeverShownIsClosedWithItsApplication)
{
    application->addWorkbook();
    application->show();
    application->openTemplate(form);
    EXPECT_EQ(real.hiddenCount(), 1);
    // The template was opened after show(), so it is the one workbook still hidden and the only
    // one that may go with the application.
    application.reset();
    EXPECT_EQ(real.hiddenCount(), 0);
    EXPECT_EQ(real.shownCount(), 1);
}

TEST_F(Calc, WhatTheUserHasSeenInPrintPreviewOutlivesTheProgram)
{
    application->openTemplate(form);
    application->show();
    const auto connection = real.office().connection();
    const auto frames = connection->bridge().desktop()->getFrames();
    const auto frame = as<css::frame::XFrame>(itemsOf(frames).at(0));
    const auto normalView = frame->getController();
    connection->call("", [&] {
        css::util::URL preview;
        preview.Complete = preview.Main = ".uno:PrintPreview";
        preview.Protocol = ".uno:";
        preview.Path = "PrintPreview";
        as<css::frame::XDispatchProvider>(frame)->queryDispatch(preview, "", 0)->dispatch(preview, {});
    });
    // The preview gives the frame another controller, which is how the test sees that the switch
    // has happened.
    ASSERT_TRUE(soon([&] { return frame->getController() != normalView; }));

    connection->call("", [&] { connection->bridge().leave(false); });
    EXPECT_EQ(real.shownCount(), 1);
}

TEST_F(Calc, AKilledOfficeFailsTheExportInHandButNotTheNext)
{
    Workbook& book = application->openTemplate(form);
    writeFile(saved, "old");
    real.signal(SIGKILL);
    // It comes by itself only now and then, when a call overtakes the news that the line is broken.
    raise(SIGPIPE);
    // Getting here already matters: by default SIGPIPE would have ended the test process.
    EXPECT_THAT([&] { book.saveAs(saved); }, FailsWith(ErrorCode::officeUnavailable));
    EXPECT_THAT([&] { application->show(); }, FailsWith(ErrorCode::officeUnavailable));
    EXPECT_EQ(contentsOf(saved), "old");
    application.reset();

    // Each export follows the death of an office, so each needs a new one from the same object.
    // The last check accepts exactly one shown workbook, hence nothing may come back from the
    // office killed in between.
    exportOne(real.office());
    real.signal(SIGKILL);
    exportOne(real.office());
    EXPECT_EQ(real.shownSheet().text("A1"), "готово");
}

TEST(OfficeLife, TheWindowsRepaintWhileTheOfficeStartsOrIsSlowAndAFrozenOneIsGivenUp)
{
    int repaints = 0;
    test::RealOffice real({.whileWaiting = [&] { ++repaints; }, .patience = 1s});
    const auto connection = real.office().connection();
    // Resets the counter too, so that the check at the end counts only repaints made while the
    // office is frozen.
    EXPECT_GT(std::exchange(repaints, 0), 0);

    // The signal takes a moment to arrive.
    const auto ask = [&] {
        // Has no exit of its own: calls succeed until the office stops, and then only an exception
        // can end the loop.
        for (;;)
            connection->bridge().desktop()->getFrames();
    };
    kill(-connection->launcherId(), SIGSTOP);
    EXPECT_THAT([&] { connection->call("", ask); }, FailsWith(ErrorCode::officeUnavailable));
    EXPECT_GT(repaints, 0);
}

TEST(OfficeLife, AnOfficeThatListensButNeverAnswersIsGivenUp)
{
    const QString name = "silent" + QString::number(getpid());
    const osl::Pipe silent(toUno(name), osl_Pipe_CREATE, osl::Security());
    ASSERT_TRUE(silent.is());
    // Started before connecting, because a connection refused at once would also give null. Only
    // the expired timer shows that the full 300 ms were spent.
    const QDeadlineTimer patience(300ms);
    EXPECT_EQ(Bridge::connect(name, 300ms), nullptr);
    EXPECT_TRUE(patience.hasExpired()) << "it was not waited for";
}

/// The office as the program uses it, only with a profile of its own and windows drawn nowhere.
class UsersOffice : public testing::Test {
protected:
    UsersOffice() { qputenv("SAL_USE_VCLPLUGIN", "svp"); }
    ~UsersOffice() override { qunsetenv("SAL_USE_VCLPLUGIN"); }

    /// Runs the work in a copy of this test that is then killed, and gives the launcher's process.
    pid_t crashAfter(const std::function<void(Application&)>& work)
    {
        // In this style the child starts the test program anew and runs the test from its
        // beginning, fixture included. It would make a new profile, so TEST_PROFILE hands it the
        // parent's. The launcher's id comes back through a file, as the two share no memory.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        const auto crash = [&] {
            LibreOffice office({.profile = profile});
            const auto application = office.newApplication();
            work(*application);
            writeFile(profile + "/launcher", QByteArray::number(office.connection()->launcherId()));
            // In the child this is its own unused folder. SIGKILL runs no destructors, so it must
            // be removed by hand, and before the signal.
            folder.remove();
            raise(SIGKILL);
        };
        qputenv("TEST_PROFILE", profile.toUtf8());
        EXPECT_EXIT(crash(), testing::KilledBySignal(SIGKILL), "");
        qunsetenv("TEST_PROFILE");
        return contentsOf(profile + "/launcher").toInt();
    }

    QTemporaryDir folder;
    // Must stay below folder, whose path it takes when the variable is not set.
    const QString profile = qEnvironmentVariable("TEST_PROFILE", folder.path());
};

TEST_F(UsersOffice, EndsWithTheProgramWhenNothingIsShown)
{
    pid_t launcher = 0;
    {
        LibreOffice office({.profile = profile});
        office.newApplication()->addWorkbook();
        launcher = office.connection()->launcherId();
    }
    EXPECT_TRUE(soon([&] { return !isRunning(launcher); }));
}

TEST_F(UsersOffice, EndsAfterACrashWhenNothingIsShown)
{
    const pid_t launcher = crashAfter([](Application& application) { application.addWorkbook(); });
    ASSERT_GT(launcher, 0);
    EXPECT_TRUE(soon([&] { return !isRunning(launcher); }));
}

TEST_F(UsersOffice, OffersToRecoverTheUsersDocumentsButNotOurs)
{
    const auto recoverable = [&] {
        return contentsOf(profile + "/user/registrymodifications.xcu").count("Recovery/RecoveryList\"");
    };
    LibreOffice office({.profile = profile});
    exportOne(office);
    auto connection = office.connection();
    connection->call("", [&] { connection->bridge().openInView("private:factory/scalc", {}); });
    EXPECT_TRUE(soon([&] { return recoverable() > 0; }));
    // Two documents are open by now, the exported one and the one from openInView, but only the
    // latter may be listed.
    EXPECT_EQ(recoverable(), 1);
    kill(-connection->launcherId(), SIGKILL);

    // The question neither holds an export up nor is cut short by the end of the program.
    office.newApplication()->addWorkbook().saveAs(folder.filePath("карта.xls"));
    // A new office, since the previous one was killed. The same connection after the next export
    // shows that this office was reused, not replaced.
    connection = office.connection();
    connection->call("", [&] { connection->bridge().leave(false); });
    EXPECT_NO_THROW(exportOne(office));
    EXPECT_EQ(office.connection(), connection);
    kill(-connection->launcherId(), SIGKILL);
}

TEST_F(UsersOffice, KeepsWhatIsShownThroughACrashAndThroughLaterRuns)
{
    const pid_t launcher = crashAfter([](Application& application) {
        application.addWorkbook();
        application.show();
        application.addWorkbook();
    });
    {
        LibreOffice secondRun({.profile = profile});
        exportOne(secondRun);
    }

    {
        // It joins the office that is running, and closes it afterwards.
        test::RealOffice user({.profile = profile});
        // The crashed run left one shown and one hidden workbook, and the second run showed
        // another. The hidden one must disappear, which leaves 1 + 1 = 2.
        EXPECT_TRUE(soon([&] { return user.hiddenCount() == 0; }));
        EXPECT_EQ(user.shownCount(), 2);
    }
    EXPECT_TRUE(soon([&] { return !isRunning(launcher); }));
}

} // namespace
} // namespace orimanta::sheet
