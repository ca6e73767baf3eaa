#include "sheet/uno/connection.h"
#include "sheet_support/real_office.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>

namespace orimanta::sheet {
namespace {

TEST(OfficeMainThread, DoesTheWorkAndWaitingForItEndsWhenTheOfficeDies)
{
    test::RealOffice real;
    const auto connection = real.office().connection();
    const MainThread thread = connection->bridge().mainThread();

    std::future<void> queued;
    connection->call("", [&] {
        // The thread is busy with this work, so it never comes to the next.
        queued = std::async(std::launch::async, [&] { runOnMainThread(thread, [] { ADD_FAILURE(); }); });
        EXPECT_EQ(queued.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        kill(-connection->launcherId(), SIGKILL);
        queued.wait();
    });
    EXPECT_THROW(queued.get(), css::uno::Exception);
}

} // namespace
} // namespace orimanta::sheet
