#pragma once

#include "sheet/uno/support.h"

#include <com/sun/star/awt/XRequestCallback.hpp>

#include <functional>

namespace orimanta::sheet {

using MainThread = Reference<css::awt::XRequestCallback>;

/// Has the office's main thread make the calls of the work, and waits for their end. From any other thread
/// they are not safe: copying a sheet now and then crashes the office, and showing a window freezes it.
void runOnMainThread(const MainThread& thread, const std::function<void()>& work);

} // namespace orimanta::sheet
