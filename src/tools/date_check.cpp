#include "tools/date_check.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "reports/report_text.h"
#include "screen/cp437.h"
#include "store/clock.h"
#include "store/date_text.h"
#include "store/text.h"
#include "tools/date_cuts.h"

namespace kledg {

namespace {

// Days are counted on a scale of 31-day months and 12-month years: exact enough to order
// dates and to add whole years, which is all the check does.
constexpr int kYear = 12 * 31;
constexpr int kUnknownLow = std::numeric_limits<int>::min() / 2;
constexpr int kUnknownHigh = std::numeric_limits<int>::max() / 2;
// No life on record has been longer.
constexpr int kLongestLife = 120;

// The days a stored date may stand for; a date that says nothing certain spans everything.
struct Span {
  int low = kUnknownLow;
  int high = kUnknownHigh;
  // One fixed end is enough: a BEF date has an open low end and still counts as known.
  bool known() const { return low != kUnknownLow || high != kUnknownHigh; }
};

// The day of a year, month and day on the check's scale; a missing month or day counts as the
// first.
int day_number(int year, int month, int day) {
  return year * kYear + (month != 0 ? month - 1 : 0) * 31 + (day != 0 ? day - 1 : 0);
}

Span span_of(const DateParts& d) {
  if (!d.is_date || d.year == 0) return {};
  int first_month = d.month != 0 ? d.month : 1;
  int last_month = d.month != 0 ? d.month : 12;
  int low = d.year * kYear + (first_month - 1) * 31 + (d.day != 0 ? d.day - 1 : 0);
  int high = d.year * kYear + (last_month - 1) * 31 + (d.day != 0 ? d.day - 1 : 30);
  const std::string& q = d.qualifier;
  if (q.empty()) return {low, high};
  if (q == "BEF") return {kUnknownLow, low - 1};
  if (q == "AFT") return {high + 1, kUnknownHigh};
  if (q == "BET" || q == "FROM") return {low, kUnknownHigh};
  if (q == "TO") return {kUnknownLow, high};
  return {};  // about, estimated, calculated, interpreted: nothing certain
}

// The dates of one individual the check compares, read once.
struct LifeDates {
  Span birth, chr, death, burial;
  int parents = 0;  // PAR_MRIN
  // Stays false for entry 0 and for individuals that are not live or are deleted; life_of hides
  // those entries.
  bool live = false;
  // The latest the person can have been born, and the earliest.
  int born_by() const { return birth.known() ? birth.high : chr.high; }
  // A christening may come long after the birth, so it gives no lower limit and is not consulted
  // here.
  int born_from() const { return birth.low; }
  // The latest the person can have died: the burial bounds it when the death date is unknown.
  int dead_by() const { return death.known() ? death.high : burial.high; }
};

// Points into a record copy held by the caller, so it must not outlive that copy.
struct NamedDate {
  const char* what;
  const Str<11>* date;
};

// The impossible before the unusual; individuals in RIN order, then marriages in MRIN order;
// a record's reasons as found.
bool in_finding_order(const DateFinding& a, const DateFinding& b) {
  if (a.unusual != b.unusual) return b.unusual;
  if (a.marriage != b.marriage) return b.marriage;
  return a.number < b.number;
}

class Checker {
 public:
  explicit Checker(const DataSet& data) : data_(data) {
    const DateTime today = now();
    today_ = day_number(today.year, today.month, today.day);
  }

  std::vector<DateFinding> run() {
    const int count = data_.ind.count();
    lives_.assign(count + 1, LifeDates{});
    for (int rin = 1; rin <= count; ++rin) read_individual(rin);
    for (int rin = 1; rin <= count; ++rin) check_parents(rin);
    for (int mrin = 1; mrin <= data_.mar.count(); ++mrin) check_marriage(mrin);
    std::stable_sort(findings_.begin(), findings_.end(), in_finding_order);
    return std::move(findings_);
  }

 private:
  void add(bool marriage, int number, const std::string& name, std::string reason,
           bool unusual = false) {
    findings_.push_back({marriage, number, name, std::move(reason), unusual});
  }

  // Gives an empty name for a RIN of 0 or out of range; check_marriage relies on that to leave out
  // a missing spouse.
  std::string name_of(int rin) {
    if (rin <= 0 || rin > data_.ind.count()) return "";
    return report_name(data_.ind.at(rin).NAME);
  }

  // Text that is not a date, a day that does not exist, a date after today.
  void check_field(bool marriage, int number, const std::string& name, const NamedDate& f,
                   const DateParts& d) {
    std::string text = f.date->clip();
    if (!d.is_date) {
      add(marriage, number, name, std::string("not a date: ") + f.what + " \"" + text + "\"");
      return;
    }
    if (!day_exists(d))
      add(marriage, number, name, std::string("no such day: ") + f.what + " " + text);
    const Span span = span_of(d);
    if (span.low != kUnknownLow && span.low > today_)
      add(marriage, number, name, std::string(f.what) + " " + text + " is after today");
  }

  void read_individual(int rin) {
    if (!data_.ind.live(rin)) return;
    IND ind = data_.ind.at(rin);
    if (is_deleted(ind)) return;
    LifeDates& life = lives_[rin];
    life.live = true;
    life.parents = ind.PAR_MRIN;
    std::string name = report_name(ind.NAME);
    const NamedDate fields[] = {{"birth", &ind.BIRTHDATE}, {"christening", &ind.CHRDATE},
                                {"death", &ind.DEATHDATE}, {"burial", &ind.BURDATE},
                                {"baptism", &ind.BAPDATE}, {"endowment", &ind.ENDDATE},
                                {"sealing", &ind.SEALDATE}};
    Span* spans[] = {&life.birth, &life.chr, &life.death, &life.burial};
    for (int i = 0; i < 7; ++i) {
      if (fields[i].date->blank()) continue;
      DateParts d = read_date_text(fields[i].date->view());
      check_field(false, rin, name, fields[i], d);
      if (i < 4) *spans[i] = span_of(d);
    }
    const struct {
      const char* reason;
      const Span& late;
      const Span& early;
    } orders[] = {{"death before birth", life.death, life.birth},
                  {"death before christening", life.death, life.chr},
                  {"burial before birth", life.burial, life.birth},
                  {"burial before christening", life.burial, life.chr},
                  {"burial before death", life.burial, life.death},
                  {"christening before birth", life.chr, life.birth}};
    for (const auto& o : orders) {
      if (o.late.known() && o.early.known() && o.late.high < o.early.low)
        add(false, rin, name, o.reason);
    }
    // The earliest the death can be against the latest the birth can be.
    if (life.death.low != kUnknownLow && life.born_by() != kUnknownHigh &&
        life.death.low - life.born_by() > kLongestLife * kYear) {
      add(false, rin, name, "a life of over " + std::to_string(kLongestLife) + " years");
    }
  }

  // Null means there is nothing to compare with, so callers skip that person.
  const LifeDates* life_of(int rin) const {
    if (rin <= 0 || rin >= static_cast<int>(lives_.size()) || !lives_[rin].live) return nullptr;
    return &lives_[rin];
  }

  void check_parents(int rin) {
    const LifeDates* child = life_of(rin);
    if (child == nullptr) return;
    const int par = child->parents;
    if (par <= 0 || !data_.mar.live(par)) return;
    MAR mar = data_.mar.at(par);
    const LifeDates* father = life_of(mar.HUSBAND);
    const LifeDates* mother = life_of(mar.WIFE);
    std::string name;
    auto report = [&](const char* reason) {
      if (name.empty()) name = name_of(rin);
      add(false, rin, name, reason);
    };
    // For a father born in 1850 the limit is 688200 + 12 * 372 = 692664, the first day of 1862. A
    // child born in 1861 ends at 692663 and is reported. A child with neither birth nor
    // christening date has the open high end and passes.
    if (father != nullptr && father->born_from() != kUnknownLow &&
        child->born_by() < father->born_from() + 12 * kYear) {
      report("born before father was 12");
    }
    if (mother != nullptr && mother->born_from() != kUnknownLow &&
        child->born_by() < mother->born_from() + 12 * kYear) {
      report("born before mother was 12");
    }
    if (child->born_from() == kUnknownLow) return;
    // An unknown death needs no test here: dead_by() is then kUnknownHigh, which no birth can
    // exceed.
    if (mother != nullptr && child->born_from() > mother->dead_by()) {
      report("born after mother's death");
    }
    // A child can be born after its father has died, so a full year of the scale is allowed.
    if (father != nullptr && father->dead_by() != kUnknownHigh &&
        child->born_from() > father->dead_by() + kYear) {
      report("born over a year after father's death");
    }
  }

  void check_marriage(int mrin) {
    if (!data_.mar.live(mrin)) return;
    MAR mar = data_.mar.at(mrin);
    if (is_empty_marriage(mar)) return;
    std::string name = name_of(mar.HUSBAND);
    std::string wife = name_of(mar.WIFE);
    if (!wife.empty()) name = name.empty() ? wife : name + " & " + wife;
    const NamedDate fields[] = {{"marriage", &mar.MARDATE}, {"sealing", &mar.SEALDATE}};
    Span when;
    for (int i = 0; i < 2; ++i) {
      if (fields[i].date->blank()) continue;
      DateParts d = read_date_text(fields[i].date->view());
      check_field(true, mrin, name, fields[i], d);
      if (i == 0) when = span_of(d);
    }
    if (!when.known()) return;
    const struct {
      int rin;
      const char* young;
      const char* dead;
    } spouses[] = {
        {mar.HUSBAND, "marriage before husband was 12", "marriage after husband's death"},
        {mar.WIFE, "marriage before wife was 12", "marriage after wife's death"}};
    for (const auto& s : spouses) {
      const LifeDates* life = life_of(s.rin);
      if (life == nullptr) continue;
      // Unusual, not impossible: a child marriage is on record now and then.
      if (life->born_from() != kUnknownLow && when.high < life->born_from() + 12 * kYear) {
        add(true, mrin, name, s.young, true);
      }
      if (when.low > life->dead_by()) add(true, mrin, name, s.dead);
    }
  }

  const DataSet& data_;
  int today_ = 0;
  std::vector<LifeDates> lives_;
  std::vector<DateFinding> findings_;
};

}  // namespace

std::vector<DateFinding> find_impossible_dates(const DataSet& data) {
  std::vector<DateFinding> findings = Checker(data).run();
  std::vector<DateFinding> cuts = find_cut_dates(data);
  findings.insert(findings.end(), cuts.begin(), cuts.end());
  std::stable_sort(findings.begin(), findings.end(), in_finding_order);
  return findings;
}

std::string finding_line(const DateFinding& f) {
  return std::string(f.marriage ? "MRIN " : "RIN ") + std::to_string(f.number) + " " + f.name +
         ": " + (f.unusual ? "unusual: " : "") + f.reason;
}

int print_impossible_dates(const DataSet& data, std::ostream& out) {
  std::vector<DateFinding> findings = find_impossible_dates(data);
  bool impossible = false;
  // Names are stored in code page 437; the terminal reads UTF-8.
  for (const DateFinding& f : findings) {
    out << cp437_to_utf8(finding_line(f)) << "\n";
    impossible = impossible || !f.unusual;
  }
  return impossible ? 1 : 0;
}

}  // namespace kledg
