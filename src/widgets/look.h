#pragma once

namespace orimanta {

/// Makes the application Russian and gives it one style and its icon, whatever the desktop is.
/// Called once, before the first window.
void setUpLook();

} // namespace orimanta
