#pragma once
// The report catalogue: each kind of report has a title (at most 15 characters) that names it
// to the viewer and to printing, and a fixed file name in the data directory.

#include <string>
#include <string_view>

#include "core/app.h"

namespace kledg {

struct ReportKind {
  const char* title;  // "PEDIGREE", "RIN REPORT #1", ...
  const char* file;   // "pedigree.rpt", "rinrpt1.rpt", ...
};

// The titles, for the report procedures to pass to VIEWER, TOPRINT and ReportRun.
inline constexpr const char* kPedigreeTitle = "PEDIGREE";
inline constexpr const char* kAhnentafelTitle = "AHNENTAFEL";
inline constexpr const char* kDescendantsTitle = "DESCENDANTS";
inline constexpr const char* kFamilyGroupTitle = "FAMILY GROUP";
inline constexpr const char* kIndividualFormTitle = "INDIVIDUAL FORM";
inline constexpr const char* kStatisticsTitle = "STATISTICS";
inline constexpr const char* kTimeLineTitle = "TIME LINE";
inline constexpr const char* kRinReport1Title = "RIN REPORT #1";
inline constexpr const char* kRinReport2Title = "RIN REPORT #2";
inline constexpr const char* kMrinReportTitle = "MRIN REPORT";
inline constexpr const char* kBirthdayTitle = "BIRTHDAY";
inline constexpr const char* kAnniversaryTitle = "ANNIVERSARY";
inline constexpr const char* kMissingInfoTitle = "MISSING INFO";
inline constexpr const char* kOrdinanceListTitle = "ORDINANCE LIST";
inline constexpr const char* kHistoryNotesTitle = "HISTORY NOTES";
inline constexpr const char* kAddressListTitle = "ADDRESS LIST";
inline constexpr const char* kMailLabelsTitle = "MAIL LABELS";
inline constexpr const char* kDateCheckTitle = "DATE CHECK";
inline constexpr const char* kDuplicatesTitle = "DUPLICATES";
inline constexpr const char* kSummaryTitle = "IND SUMMARY";
inline constexpr const char* kSourceListTitle = "SOURCE LIST";
inline constexpr const char* kNoSourcesTitle = "NO SOURCES";

// The catalogue entry of a title, compared exactly with trailing blanks ignored; nullptr when
// the title is not in the catalogue.
const ReportKind* find_report(std::string_view title);

// The catalogue entry of a report file named with or without its ".rpt" ("pedigree",
// "statist.rpt"); nullptr when no report has that file.
const ReportKind* find_report_file(std::string_view name);
// The report files' names without ".rpt", separated by ", ", for messages.
std::string report_file_names();

// The report file of a kind: the data directory followed by the file name.
std::string report_path(const App& app, const ReportKind& kind);

// Looks the title up and sets the shared report-file name (app.report_file) to its file; false
// (and the name left as it was) when the title is not in the catalogue.
bool set_report_file(App& app, std::string_view title);

}  // namespace kledg
