#pragma once

#include "reports/report_context.h"

namespace orimanta::Шаблоны {

inline constexpr const char* costingCard = "calc.xlt";
inline constexpr const char* menuBlank = "menucalc.xlt";
inline constexpr const char* productsStatement = "svod_calc.xlt";

/// Shows the template itself for editing. Reports its own failures.
void Open_Template(const ReportContext& reports, const QString& fileName);

} // namespace orimanta::Шаблоны
