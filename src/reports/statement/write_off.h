#pragma once

#include "model/context.h"
#include "reports/statement/products_statement.h"

namespace orimanta::reports {

/// Appends the statement to the stock documents as one consumption from the warehouse lWS, with the note
/// sPrim. When it throws, nothing has been stored.
void SaveVedToCalc(const Context& context, const VedProds& statement, QDate dtDate, int lWS,
                   const QString& sPrim);

} // namespace orimanta::reports
