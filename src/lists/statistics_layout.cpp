// The statistics report's page: one block of 55 lines and the footer, written once.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lists/statistics.h"
#include "reports/report_line.h"

namespace kledg {

namespace {

// Lays out finished StatisticsCounts as one fixed page; beyond averages and percentages nothing is
// counted here. statistics_block creates a Block of empty lines, lets each section function write
// its own line numbers into it, and then moves the lines out. The sections share no line, so their
// order does not affect the result, but take has to come last. Averages go through
// rounded_quotient and figure, which together leave a number blank when there is nothing to divide
// by.
constexpr int kBlockLines = 55;
constexpr int kLeft = 8;
constexpr int kRuleWidth = 67;
constexpr int kFooterRuleWidth = 70;
constexpr int kLongestNameWidth = 30;

// A figure that may be blank (its divisor was 0).
ReportLine& figure(ReportLine& line, int col, int width, std::optional<long> value) {
  // Without a value only the number is left out. Text added later keeps its own column, so an
  // empty database still shows the percent sign at 59.
  if (value) line.number(col, width, *value);
  return line;
}

std::string rule(char c) {
  return ReportLine().repeat(kLeft, kRuleWidth, c).str();
}

// Puts the numbers at col, col + step, ... each width wide.
ReportLine& columns(ReportLine& line, int col, int step, int width, std::span<const int> v) {
  // With col 16, step 6 and width 4, the tenth number starts at 70 and ends at 73. The step must
  // be larger than the width to keep a gap.
  for (size_t i = 0; i < v.size(); ++i) line.number(col + static_cast<int>(i) * step, width, v[i]);
  return line;
}

std::optional<long> average(const SpanFigures& f) {
  // Halves round up: spans adding up to 125 over 2 people give 63. A group with no spans gives no
  // value.
  return rounded_quotient(f.sum, f.count);
}

// Lines are numbered from 1 as the layout counts them; unlisted lines stay blank.
class Block {
 public:
  Block() : lines_(kBlockLines) {}
  // n must be 1 to 55, since it is turned into an index without a check. Setting a line again
  // replaces its text.
  void set(int n, const std::string& text) { lines_[static_cast<size_t>(n - 1)] = text; }
  void set(int n, const ReportLine& line) { set(n, line.str()); }
  // Moves the lines out, so the block must not be written to or taken from afterwards.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

void page_top(Block& out, const ReportBasics& b) {
  using P = PrinterCode;
  out.set(1,
          ReportLine().codes(1, printer_codes(b.dr, {P::kInit, P::kBoldOff, P::k10Cpi, P::k6Lpi})));
  out.set(2, ReportLine().text(16, b.title));
  out.set(3, ReportLine().text(31, "STATISTICS REPORT"));
  out.set(4, ReportLine().text(55, "Date:").text(61, b.date));
}

void individual_counts(Block& out, const StatisticsCounts& c) {
  // The 100L makes the multiplication run in long, so a large count cannot overflow int first.
  const std::optional<long> male_percent = rounded_quotient(100L * c.males, c.individuals);
  std::optional<long> female_percent;
  // Taken as the remainder so that the two always add up to 100. With 1 male among 8, 12.5 rounds
  // to 13 and the females get 87; rounding 87.5 separately would give 88.
  if (male_percent) female_percent = 100 - *male_percent;
  out.set(5, rule('='));
  out.set(6, ReportLine().text(kLeft, "INDIVIDUAL STATISTICS"));
  out.set(7, rule('-'));
  out.set(8, ReportLine()
                 .text(kLeft, "Total Number of Individuals in Database:")
                 .number(49, 4, c.individuals));
  ReportLine males;
  males.text(32, "Number of Males:").number(49, 4, c.males);
  out.set(9, figure(males, 56, 3, male_percent).text(59, "%"));
  ReportLine females;
  // Everyone whose sex is not "M" is included here, as count_individual counts males only.
  females.text(30, "Number of Females:").number(49, 4, c.individuals - c.males);
  out.set(10, figure(females, 56, 3, female_percent).text(59, "%"));
}

void life_spans(Block& out, const StatisticsCounts& c) {
  // Needs only a death or burial year, so it can be larger than the next figure, which also needs
  // a birth or christening year.
  out.set(12, ReportLine().text(31, "Number of deceased individuals:").number(63, 4, c.deceased));
  out.set(13, ReportLine()
                  .text(kLeft, "Number of individuals with both birth and death dates:")
                  .number(63, 4, c.both_dates));
  ReportLine all;
  out.set(14, figure(all.text(24, "TOTAL Average Life Span:"), 48, 6, average(c.all)));
  ReportLine male;
  out.set(15, figure(male.text(25, "Male Average Life Span:"), 48, 6, average(c.male)));
  ReportLine female;
  out.set(16, figure(female.text(23, "Female Average Life Span:"), 48, 6, average(c.female)));
}

std::string longest_line(const char* caption, const SpanFigures& f) {
  return ReportLine()
      .text(kLeft, caption)
      .number(36, 3, f.longest)
      .text(40, "yrs")
      .text(44, f.longest_name.substr(0, kLongestNameWidth))
      .str();
}

void span_distribution(Block& out, const StatisticsCounts& c) {
  out.set(18, longest_line("Longest Life Span (Male)  :", c.male));
  out.set(19, longest_line("Longest Life Span (Female):", c.female));
  out.set(21, ReportLine().text(29, "LIFE SPAN DISTRIBUTION"));
  out.set(22, ReportLine().text(
                  9, "Years: 0-10 11-20 21-30 31-40 41-50 51-60 61-70 71-80 81-90   90+"));
  ReportLine all;
  // The columns follow span_bucket: 10 falls in the first, 11 in the second, 90 in the ninth and
  // 91 in the last. Each span is added to the total and to one of the two groups, so males and
  // females add up to this line.
  out.set(23, columns(all.text(10, "Total"), 16, 6, 4, c.all.buckets));
  ReportLine male;
  out.set(24, columns(male.text(10, "Males"), 16, 6, 4, c.male.buckets));
  ReportLine female;
  out.set(25, columns(female.text(8, "Females"), 16, 6, 4, c.female.buckets));
}

void notes(Block& out, const StatisticsCounts& c) {
  out.set(27,
          ReportLine().text(18, "Total Number of History Notes:").number(49, 5, c.history_notes));
  out.set(28,
          ReportLine().text(15, "Number of individuals with Notes:").number(50, 4, c.with_notes));
  ReportLine average_notes;
  average_notes.text(13, "Average number of notes per person:");
  // Divides by the individuals who have notes, not by all individuals.
  out.set(29, figure(average_notes, 50, 4, rounded_quotient(c.history_notes, c.with_notes)));
}

void marriage_counts(Block& out, const StatisticsCounts& c) {
  out.set(31, rule('='));
  out.set(32, ReportLine().text(kLeft, "MARRIAGE STATISTICS"));
  out.set(33, rule('-'));
  out.set(
      34,
      ReportLine().text(10, "Total Number of Marriages in Database:").number(49, 4, c.marriages));
  ReportLine age;
  age.text(24, "Average age at marriage:");
  // The divisor is the number of known spouse ages, not of marriages: one marriage can add none,
  // one or two.
  out.set(35, figure(age, 49, 4, rounded_quotient(c.age_sum, c.ages)));
  ReportLine children;
  children.text(kLeft, "Average Number of Children per marriage:");
  // Childless marriages count in the divisor, so 7 children over 2 marriages print as 4.
  out.set(36, figure(children, 49, 4, rounded_quotient(c.children_sum, c.marriages)));
}

void marriage_distributions(Block& out, const StatisticsCounts& c) {
  out.set(38,
          ReportLine().text(11, "NUMBER OF INDIVIDUALS WITH THE FOLLOWING NUMBER OF MARRIAGES"));
  out.set(39,
          ReportLine().text(10, "No of Marriages:    0    1    2    3    4    5    6    7    8"));
  ReportLine marriages;
  out.set(40, columns(marriages.text(kLeft, "No of Individuals:"), 27, 5, 4, c.by_marriages));
  out.set(42, ReportLine().text(33, "MARRIAGE AGE DISTRIBUTION"));
  out.set(43, ReportLine().text(kLeft,
                                "Age at marriage: <15  15-20 21-25 26-30 31-40 41-50 51-60  60+"));
  ReportLine ages;
  // The limits are those of age_column: 15 belongs to the second column, 60 to the seventh and 61
  // to the last.
  out.set(44, columns(ages.text(10, "No of individ:"), 25, 6, 3, c.by_age));
}

void children_distribution(Block& out, const StatisticsCounts& c) {
  out.set(46, ReportLine().text(27, "NUMBER OF CHILDREN PER MARRIAGE DISTRIBUTION"));
  out.set(47,
          ReportLine().text(9, "No of Children:   0    1    2    3    4    5    6    7  8-12 13+"));
  ReportLine line;
  line.text(kLeft, "No of Marriages:");
  const std::span<const int> counts(c.by_children);
  // Nine numbers end with the 8-12 column at 65. The tenth would fall at 70, which is where the
  // separate line below puts it.
  columns(line, 25, 5, 3, counts.first(9));
  // The last column stays blank until some marriage has 13 or more children.
  if (counts[9] > 0) line.number(70, 3, counts[9]);
  out.set(48, line);
}

void places(Block& out, const StatisticsCounts& c) {
  out.set(50, rule('='));
  out.set(51, ReportLine().text(kLeft, "PLACE NAME STATISTICS"));
  out.set(52, rule('-'));
  out.set(53, ReportLine().text(20, "TOTAL Number of Place names:").number(49, 5, c.place_names));
  out.set(54,
          ReportLine().text(16, "Total number of place name uses:").number(49, 5, c.place_uses));
  ReportLine average_uses;
  average_uses.text(11, "Average number of use per place name:");
  // Uses are the filled birth, christening, death, burial and marriage places added up by the
  // counters; without place names the average stays blank.
  out.set(55, figure(average_uses, 49, 5, rounded_quotient(c.place_uses, c.place_names)));
}

}  // namespace

std::vector<std::string> statistics_block(const StatisticsCounts& c, const ReportBasics& b) {
  Block out;
  page_top(out, b);
  individual_counts(out, c);
  life_spans(out, c);
  span_distribution(out, c);
  notes(out, c);
  marriage_counts(out, c);
  marriage_distributions(out, c);
  children_distribution(out, c);
  places(out, c);
  return out.take();
}

std::vector<std::string> statistics_footer(const ReportBasics& b) {
  // This rule covers columns 8 to 77, three more than the 67-wide rules inside the block.
  return {ReportLine().repeat(kLeft, kFooterRuleWidth, '-').str(), b.form_feed};
}

}  // namespace kledg
