#pragma once
// The charts and family reports, each started from the print menu: its dialog, and the report
// file it writes on F3 (and F4 for the automatic pedigree run).

#include "core/app.h"

namespace kledg {

// Pedigree charts (pedigree.rpt): a table of chart requests; F3 makes the charts as entered,
// F4 continues every known great-grandparent on charts of their own.
void PEDIGREE(App& app);

// The ahnentafel of one individual (ahnentaf.rpt), generation by generation, up to 20.
void ANENTAFEL(App& app);

// The descendants chart of one individual (descend.rpt), down to 14 generations.
void DESCEND(App& app);

// Family group sheets (famgs.rpt) for up to 30 marriages.
void FGSREPORT2(App& app);

// The LDS family group sheets (famgs.rpt as well), with ordinance data and submitter block.
void FGSREPORT(App& app);

// The individual form (tempsub.rpt), one page each for up to 30 individuals.
void TSUBMIT(App& app);

}  // namespace kledg
