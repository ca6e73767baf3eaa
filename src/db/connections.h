#pragma once

#include "db/data_config.h"
#include "db/database.h"
#include "util/prompts.h"

#include <array>

namespace orimanta::db {

/// In the order of opening. The stock slot is a second number for the costing base and follows it.
enum class ConnSlot { costing = 1, products = 2, dishes = 3, stock = 4 };

/// The open bases, by slot. Ask for a base at each use: a slot can be re-pointed to another file.
class Connections {
public:
    Connections(const DataConfig& config, Settings& settings, Prompts& prompts);

    /// Opens the four slots on the configured bases, in order.
    void Init_Connections();
    /// Opens the slot on a file of the databases folder and checks that it has the table. Tells the
    /// user of a failure, unless it is a missing file or table and the call is silent, and throws
    /// ProgramExit when the user won't go on. Gives the slot's number, -1 for a missing file or -2
    /// for a missing table.
    int ConnectSet(ConnSlot slot, const QString& file, const QString& table, bool silent = false);

    /// Throws when the slot has no base.
    Database Select_Connection(ConnSlot slot) const;
    bool isConnected(ConnSlot slot) const;
    /// The stored name of the slot's file, such as "dop_bb\x.mdb".
    QString fileOf(ConnSlot slot) const;

    /// Opens the new base first: when that throws, the slot keeps its base and its name.
    void Reconnect_Slot(ConnSlot slot, const QString& file, const QString& table);

    /// The two halves of Reconnect_Slot, for a caller with work that may fail between them.
    Database openFor(ConnSlot slot, const QString& file, const QString& table) const;
    void attach(ConnSlot slot, const QString& file, const Database& base);

private:
    struct Connection {
        QString file;
        std::optional<Database> base;
    };

    void offerDefaultPaths(const QString& path);
    void askToGoOn(const QString& problem);
    void reportUnopened(const QString& path, const Error& cause);

    const DataConfig& config_;
    Settings& settings_;
    Prompts& prompts_;
    std::array<Connection, 3> connections_;
};

} // namespace orimanta::db
