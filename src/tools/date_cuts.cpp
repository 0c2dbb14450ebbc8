#include "tools/date_cuts.h"

#include <string>

#include "reports/report_text.h"
#include "store/date_text.h"
#include "store/text.h"

namespace kledg {

namespace {

// A life is not longer than this; a year ten times too small cannot belong beside one within
// a life of it.
constexpr int kLongestLife = 120;

struct NamedDate {
  const char* what;
  const Str<11>* date;
};

int year_of(const Str<11>& date) {
  DateParts d = read_date_text(date.view());
  return d.is_date ? d.year : 0;
}

// Text that is no date and fills the field may be the first 11 characters of a longer one,
// unless it ends in a whole year.
bool fills_field_as_text(const Str<11>& date) {
  std::string text = date.str();
  if (text.front() == ' ' || text.back() == ' ' || read_date_text(text).is_date) return false;
  size_t last = text.rfind(' ');
  std::string word = last == std::string::npos ? text : text.substr(last + 1);
  bool year = word.size() == 4;
  for (char c : word) year = year && c >= '0' && c <= '9';
  return !year;
}

// A three-digit year whose first three digits another year of the record begins with (give
// or take a life): 185 beside 1910.
bool year_cut_short(int year, const std::vector<int>& others) {
  if (year < 100 || year > 999) return false;
  for (int other : others) {
    if (other >= 1000 && other >= year * 10 - kLongestLife && other <= year * 10 + 9 + kLongestLife)
      return true;
  }
  return false;
}

void check_dates(bool marriage, int number, const std::string& name,
                 const std::vector<NamedDate>& fields, const std::vector<int>& years,
                 std::vector<DateFinding>* findings) {
  for (const NamedDate& f : fields) {
    if (f.date->blank()) continue;
    if (fills_field_as_text(*f.date) || year_cut_short(year_of(*f.date), years)) {
      findings->push_back({marriage, number, name,
                           std::string(f.what) + " date \"" + f.date->clip() +
                               "\" may have been cut at 11 characters"});
    }
  }
}

std::vector<NamedDate> individual_dates(const IND& ind) {
  return {{"birth", &ind.BIRTHDATE}, {"christening", &ind.CHRDATE}, {"death", &ind.DEATHDATE},
          {"burial", &ind.BURDATE},  {"baptism", &ind.BAPDATE},     {"endowment", &ind.ENDDATE},
          {"sealing", &ind.SEALDATE}};
}

void add_years(const std::vector<NamedDate>& fields, std::vector<int>* years) {
  for (const NamedDate& f : fields) years->push_back(year_of(*f.date));
}

// The individual rin, when there is one to read.
bool person(const DataSet& data, int rin, IND* ind) {
  if (rin <= 0 || rin > data.ind.count() || !data.ind.live(rin)) return false;
  *ind = data.ind.at(rin);
  return !is_deleted(*ind);
}

}  // namespace

std::vector<DateFinding> find_cut_dates(const DataSet& data) {
  std::vector<DateFinding> findings;
  for (int rin = 1; rin <= data.ind.count(); ++rin) {
    IND ind;
    if (!person(data, rin, &ind)) continue;
    std::vector<NamedDate> fields = individual_dates(ind);
    std::vector<int> years;
    add_years(fields, &years);
    check_dates(false, rin, report_name(ind.NAME), fields, years, &findings);
  }
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    if (!data.mar.live(mrin)) continue;
    MAR mar = data.mar.at(mrin);
    if (is_empty_marriage(mar)) continue;
    std::vector<NamedDate> fields = {{"marriage", &mar.MARDATE}, {"sealing", &mar.SEALDATE}};
    std::vector<int> years;
    add_years(fields, &years);
    std::string name;
    for (int rin : {static_cast<int>(mar.HUSBAND), static_cast<int>(mar.WIFE)}) {
      IND ind;
      if (!person(data, rin, &ind)) continue;
      add_years(individual_dates(ind), &years);
      name += (name.empty() ? "" : " & ") + report_name(ind.NAME);
    }
    check_dates(true, mrin, name, fields, years, &findings);
  }
  return findings;
}

}  // namespace kledg
