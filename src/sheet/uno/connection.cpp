#include "sheet/uno/connection.h"

#include "error.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QUuid>

#include <clocale>
#include <future>

#include <langinfo.h>

namespace orimanta::sheet {
namespace {

using namespace std::chrono_literals;

constexpr auto launcherPath = OFFICE_PROGRAMS "/soffice";
constexpr auto repaintInterval = 50ms;
/// An open office that has been handed our request listens at once, or has ended meanwhile.
constexpr auto handOverTime = 10s;
constexpr auto timeToStart = 60s;
constexpr auto timeToEnd = 10s;

/// Runs the work on another thread and calls `meanwhile` on this one until it is done.
void runAside(const std::function<void()>& work, const std::function<void()>& meanwhile)
{
    auto done = std::async(std::launch::async, work);
    while (done.wait_for(repaintInterval) == std::future_status::timeout)
        meanwhile();
    done.get();
}

/// In any other locale, and in one that is named but not installed, the office cannot open "Шаблоны".
bool localeIsUtf8()
{
    const locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
    if (!locale)
        return false;
    const bool isUtf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return isUtf8;
}

} // namespace

Connection::Connection(LibreOffice::Options options)
    : options_(std::move(options)), pipeName_("orimanta" + QUuid::createUuid().toString(QUuid::Id128)),
      launcher_(launchCommand())
{
    if (!options_.whileWaiting)
        options_.whileWaiting = [] {};
    startGuard();
    runAside([this] { waitForOffice(); }, options_.whileWaiting);
    if (bridge_)
        return;
    // The guard stays, for an office that comes up after all.
    if (options_.headless)
        launcher_.stop();
    throw Error(ErrorCode::officeUnavailable, "Не удалось запустить LibreOffice Calc");
}

Connection::~Connection()
{
    options_.patience = std::min<std::chrono::milliseconds>(options_.patience, timeToEnd);
    attempt([this] { bridge_->leave(options_.headless); });
    bridge_.reset();
    if (guard_)
        guard_->stop();
    if (options_.headless)
        launcher_.stop(options_.patience);
}

bool Connection::isAlive()
{
    return attempt([] {}, options_.whileWaiting);
}

void Connection::call(const QString& failure, const std::function<void()>& work)
{
    try {
        run(work, options_.whileWaiting);
    } catch (const css::uno::Exception& exception) {
        if (!isAlive())
            throw Error(ErrorCode::officeUnavailable,
                        "LibreOffice закрыт или не отвечает, повторите просмотр документа!");
        const QString reason = fromUno(exception.Message);
        throw Error(ErrorCode::officeFailure, reason.isEmpty() ? failure : failure + ": " + reason);
    }
}

bool Connection::attempt(const std::function<void()>& work, const std::function<void()>& whileWaiting)
{
    try {
        run(work, whileWaiting);
        return true;
    } catch (const css::uno::Exception&) {
        return false;
    }
}

QStringList Connection::launchCommand()
{
    QStringList command;
    if (!localeIsUtf8())
        command = {"/usr/bin/env", "LC_ALL=C.UTF-8"};
    // No "--norestore": the user's own documents may join this office, and must keep their crash recovery.
    command += {launcherPath, "--nologo", "--nodefault", "--accept=pipe,name=" + pipeName_ + ";urp;"};
    // It holds for this start only, and gives way to a language chosen in the office's own settings.
    command << "--language=ru";
    QString profile = options_.profile;
    if (options_.headless) {
        command << "--headless";
        if (profile.isEmpty())
            profile = temporaryProfile_.emplace().filePath("profile");
    }
    if (!profile.isEmpty())
        command << "-env:UserInstallation=" + fileUrl(profile);
    return command;
}

void Connection::startGuard()
{
    const QFileInfo thisProgram(QFileInfo("/proc/self/exe").symLinkTarget());
    QStringList command{thisProgram.path() + "/orimanta-office-guard", pipeName_};
    if (options_.headless)
        command << "--headless";
    if (QFileInfo(command.first()).isExecutable())
        guard_.emplace(command);
}

void Connection::waitForOffice()
{
    QDeadlineTimer deadline(timeToStart);
    while (!deadline.hasExpired() && !launcher_.hasFailed()) {
        bridge_ = Bridge::connect(pipeName_, timeToStart);
        if (bridge_)
            return;
        if (launcher_.hasEnded())
            deadline = std::min(deadline, QDeadlineTimer(handOverTime));
        std::this_thread::sleep_for(20ms);
    }
}

void Connection::run(const std::function<void()>& work, const std::function<void()>& whileWaiting)
{
    const QDeadlineTimer deadline(options_.patience);
    const auto onMainThread = [&] { runOnMainThread(bridge_->mainThread(), work); };
    runAside(onMainThread, [&] {
        if (deadline.hasExpired())
            bridge_->cut();
        whileWaiting();
    });
}

} // namespace orimanta::sheet
