#pragma once

#include "settings/settings.h"

#include <QPoint>

#include <optional>

class QWidget;

namespace orimanta {

/// How a window opens that was left minimised.
enum class StoredMinimised { opensNormal, opensMaximised };

// A frame's state, size and position are stored in twips, in the section named after its caption.
namespace Реестр {

/// A maximised or minimised frame leaves the stored size and position as they were.
void Save_Form_Placement(Settings& settings, const QWidget& frame);
/// A value that is absent or no number is passed over, and the frame ends up wholly in sight.
/// Without `unstoredPosition` a position that is not stored stays as the frame was made.
void Restore_Form_Placement(const Settings& settings, QWidget& frame,
                            StoredMinimised whenMinimised = StoredMinimised::opensNormal,
                            std::optional<QPoint> unstoredPosition = std::nullopt);

} // namespace Реестр

/// From now on saves the frame's placement once a change has come to rest.
void savePlacementOnChange(Settings& settings, QWidget& frame);

/// Moves and shrinks the frame until it lies within its parent, or within its screen.
void keepInSight(QWidget& frame);

} // namespace orimanta
