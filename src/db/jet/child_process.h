#pragma once

#include <chrono>
#include <functional>

namespace orimanta::db::jet {

/// Runs the work in a forked process and waits for it, because libmdb trusts the file that it reads.
/// An Error of the work is thrown again here. False when the work crashed or used up its processor
/// time or its memory.
bool runInChildProcess(const std::function<void()>& work, std::chrono::seconds processorTime);

} // namespace orimanta::db::jet
