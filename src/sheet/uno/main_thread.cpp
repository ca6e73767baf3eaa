#include "sheet/uno/main_thread.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <cppuhelper/implbase1.hxx>

#include <future>

namespace orimanta::sheet {
namespace {

/// The calls made from within a callback are served by the thread that called back.
class Callback final : public cppu::WeakImplHelper1<css::awt::XCallback> {
public:
    explicit Callback(std::packaged_task<void()> task) : task_(std::move(task)) {}
    void SAL_CALL notify(const Any&) override { task_(); }

private:
    std::packaged_task<void()> task_;
};

} // namespace

void runOnMainThread(const MainThread& thread, const std::function<void()>& work)
{
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    try {
        thread->addCallback(new Callback(std::move(task)), {});
    } catch (const css::uno::Exception&) {
        // The work may have begun before the line broke, so it is waited for all the same.
    }
    try {
        done.get();
    } catch (const std::future_error&) {
        // Only the office holds the callback, so a broken line drops it and ends the wait.
        throw css::lang::DisposedException();
    }
}

} // namespace orimanta::sheet
