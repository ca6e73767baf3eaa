#pragma once

#include "sheet/libre_office.h"

namespace orimanta::data {

/// Makes a real Excel 97 template (.xlt) of each starter template, in the templates folder of this data root.
void writeTemplates(const QString& root, sheet::LibreOffice& office);

} // namespace orimanta::data
