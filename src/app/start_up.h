#pragma once

#include "db/data_config.h"

namespace orimanta {

namespace Base_Func_KV {

/// "/DIR:" and a path replaces the data root for this run; the last such argument wins, and all
/// others are ignored. A relative path starts at the program's folder.
void Parse_Command_Line(const QStringList& arguments, const QString& programFolder, DataConfig& config);

} // namespace Base_Func_KV

namespace Start_UP {

/// A line of the report for each of the three bases that is missing.
QStringList Check_Bases(const DataConfig& config);

} // namespace Start_UP

} // namespace orimanta
