#pragma once

#include "stage.h"

/// Each describes a piece of the state. A move has really been made when its witness has changed.
namespace orimanta::test::witness {

QString dishes(const Stage& stage);
QString menuDate(const Stage& stage);
QString savedMenus(const Stage& stage);
QString documents(const Stage& stage);
QString preliminaryCosting(const Stage& stage);

QString costingBaseWrites(const Stage& stage);
QString productBaseWrites(const Stage& stage);
QString basesInUse(const Stage& stage);

QString options(const Stage& stage);
QString variantNames(const Stage& stage);
QString openWindows(const Stage& stage);

} // namespace orimanta::test::witness
