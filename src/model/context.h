#pragma once

#include "db/base_switcher.h"
#include "util/clock.h"
#include "util/piece_rules.h"
#include "util/prompts.h"
#include "util/status_line.h"

namespace orimanta {

/// What the costing code and the windows work with. The application owns all of it.
struct Context {
    Settings& settings;
    DataConfig& config;
    db::Connections& connections;
    BaseSwitcher& bases;
    const PieceRules& pieces;
    QStringList& MenuTypes; ///< the names of the menu variants
    Prompts& prompts;
    StatusLine& status;
    const Clock& clock;
    bool commandRunning = false; ///< kept by the windows' command guard

    db::Database costingBase() const { return connections.Select_Connection(db::ConnSlot::costing); }
    db::Database productBase() const { return connections.Select_Connection(db::ConnSlot::products); }
    db::Database dishBase() const { return connections.Select_Connection(db::ConnSlot::dishes); }
};

} // namespace orimanta
