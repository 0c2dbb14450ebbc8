/*
 * Works out for each live record whether the person counts as living in a given year. One
 * LivingRule answers for all RINs and keeps each answer, so a child already reached through a
 * parent is not worked out again. A person's own records decide first, then the dates of marriages
 * and children; only a family without dates passes the question down to the children.
 */
#include "site/living.h"

#include "store/date_text.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kBornWithin = 100;
constexpr int kFamilyWithin = 80;

// The year a stored date names, any year at all; 0 when it names none.
int year_of(const Str<11>& date) {
  DateParts parts = read_date_text(date.clip());
  return parts.is_date ? parts.year : 0;
}

bool recorded_dead(const IND& ind) {
  return !ind.DEATHDATE.clip().empty() || !ind.BURDATE.clip().empty() || ind.DEATHPLACE != 0 ||
         ind.BURPLACE != 0;
}

class LivingRule {
 public:
  LivingRule(const DataSet& d, int year)
      : d_(d), year_(year), state_(static_cast<size_t>(d.ind.count()) + 1, kUnknown) {}

  bool living(int rin) {
    // The reference stays good through the recursion in decide, because state_ gets its full size
    // in the constructor and never grows.
    State& s = state_[static_cast<size_t>(rin)];
    if (s == kWorking) return false;  // a loop in damaged data: no answer from it
    if (s == kUnknown) {
      s = kWorking;
      s = decide(rin) ? kLiving : kDead;
    }
    return s == kLiving;
  }

 private:
  enum State : unsigned char { kUnknown, kWorking, kLiving, kDead };

  bool decide(int rin) {
    const IND ind = d_.ind.at(rin);
    if (is_deleted(ind) || recorded_dead(ind)) return false;
    int born = year_of(ind.BIRTHDATE);
    if (born == 0) born = year_of(ind.CHRDATE);
    // The limit itself is outside: for 2000, a birth in 1901 counts as living and one in 1900 does
    // not.
    if (born != 0) return year_ - born < kBornWithin;
    bool dated = false;
    bool recent = false;
    std::vector<int> children;
    for (int mrin : ind.MRIN) {
      if (mrin <= 0 || !d_.mar.live(mrin)) continue;
      const MAR mar = d_.mar.at(mrin);
      note(year_of(mar.MARDATE), &dated, &recent);
      for (int child : mar.CHILD) {
        if (child <= 0 || !d_.ind.live(child)) continue;
        const IND c = d_.ind.at(child);
        int year = year_of(c.BIRTHDATE);
        if (year == 0) year = year_of(c.CHRDATE);
        note(year, &dated, &recent);
        children.push_back(child);
      }
    }
    // One dated family fact is enough to settle it; if none is recent, the children are not asked.
    if (dated) return recent;
    for (int child : children) {
      if (living(child)) return true;
    }
    return false;
  }

  void note(int year, bool* dated, bool* recent) const {
    if (year == 0) return;
    *dated = true;
    // A year after the current one gives a negative difference and so counts as recent.
    if (year_ - year < kFamilyWithin) *recent = true;
  }

  const DataSet& d_;
  int year_;
  std::vector<State> state_;
};

}  // namespace

std::vector<bool> living_people(const DataSet& d, int current_year) {
  LivingRule rule(d, current_year);
  std::vector<bool> living(static_cast<size_t>(d.ind.count()) + 1, false);
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    if (d.ind.live(rin)) living[static_cast<size_t>(rin)] = rule.living(rin);
  }
  return living;
}

}  // namespace kledg
