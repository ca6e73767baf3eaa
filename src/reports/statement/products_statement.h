#pragma once

#include "model/composed_menu.h"
#include "sheet/office.h"
#include "util/piece_rules.h"

#include <QDate>

#include <vector>

namespace orimanta::reports {

/// What all the portions need of one product, in grams.
struct StatementRow {
    int code = 0;
    QString name;
    double gross = 0;
    double net = 0;
};

/// The products statement: a row for each product, in the order in which the menu first uses them.
using VedProds = std::vector<StatementRow>;

/// Of one variant or of allVariants. A dish that is counted and has no portion count gets "0" in the menu.
VedProds buildStatement(ComposedMenu& menu, int lNumMenu);

/// Fills a workbook made from the statement's template. Throws when that lacks one of its names.
void ExportSvodVedToExcel(sheet::Workbook& workbook, const VedProds& statement, QDate dtDate,
                          const QString& enterprise, const PieceRules& pieces);

} // namespace orimanta::reports
