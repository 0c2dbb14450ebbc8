/*
 * Finds report kinds by title or by file name with a linear search of one constant table. Callers
 * get pointers into that table, which stay valid for the whole run and must not be freed. A title
 * leads on to app.report_file, which changes only after its lookup succeeds.
 */
#include "reports/catalogue.h"

#include "store/str.h"

namespace kledg {

namespace {

// Every file name must end in a four-character extension, as the functions below cut four
// characters off without looking. The order here is the order report_file_names lists.
constexpr ReportKind kCatalogue[] = {
    {kPedigreeTitle, "pedigree.rpt"},      {kAhnentafelTitle, "ahnentaf.rpt"},
    {kDescendantsTitle, "descend.rpt"},    {kFamilyGroupTitle, "famgs.rpt"},
    {kIndividualFormTitle, "tempsub.rpt"}, {kStatisticsTitle, "statist.rpt"},
    {kTimeLineTitle, "timeline.rpt"},      {kRinReport1Title, "rinrpt1.rpt"},
    {kRinReport2Title, "rinrpt2.rpt"},     {kMrinReportTitle, "mrinrpt.rpt"},
    {kBirthdayTitle, "birthday.rpt"},      {kAnniversaryTitle, "annivers.rpt"},
    {kMissingInfoTitle, "missing.rpt"},    {kOrdinanceListTitle, "ordchk.rpt"},
    {kHistoryNotesTitle, "histnote.rpt"},  {kAddressListTitle, "address.rpt"},
    {kMailLabelsTitle, "mailing.rpt"},     {kDateCheckTitle, "datechk.rpt"},
    {kDuplicatesTitle, "dupes.rpt"},       {kSummaryTitle, "summary.rpt"},
    {kSourceListTitle, "sources.rpt"},     {kNoSourcesTitle, "nosource.rpt"},
};

}  // namespace

const ReportKind* find_report(std::string_view title) {
  for (const ReportKind& kind : kCatalogue) {
    // Only the end of the argument is trimmed: "PEDIGREE  " matches, " PEDIGREE" and "pedigree" do
    // not.
    if (rtrim_blanks(title) == kind.title) return &kind;
  }
  return nullptr;
}

const ReportKind* find_report_file(std::string_view name) {
  for (const ReportKind& kind : kCatalogue) {
    std::string_view file = kind.file;
    if (name == file || name == file.substr(0, file.size() - 4)) return &kind;
  }
  return nullptr;
}

std::string report_file_names() {
  std::string names;
  for (const ReportKind& kind : kCatalogue) {
    std::string_view file = kind.file;
    if (!names.empty()) names += ", ";
    names += file.substr(0, file.size() - 4);
  }
  return names;
}

std::string report_path(const App& app, const ReportKind& kind) {
  // No separator is added, so data_dir must already end with one.
  return app.data_dir + kind.file;
}

bool set_report_file(App& app, std::string_view title) {
  const ReportKind* kind = find_report(title);
  if (kind == nullptr) return false;
  app.report_file = report_path(app, *kind);
  return true;
}

}  // namespace kledg
