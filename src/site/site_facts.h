#pragma once
// A person's and a marriage's facts as the site's pages list them: each a label, a date and a
// place, in date order. The pages walk the list, so facts from other records join it here.

#include <string>
#include <vector>

#include "store/records.h"
#include "store/str.h"
#include "store/whole_text.h"

namespace kledg {

struct Fact {
  std::string label;       // "Birth", "Death", ... (UTF-8)
  Str<11> date;            // as stored; blank when none
  int place = 0;           // PLA record; 0 when none
  std::string text;        // what the fact says beyond date and place (an occupation), UTF-8
  std::string whole_date;  // the whole date kept beside the field (UTF-8); "" when none
  int slot = 0;            // where the fact's whole texts are kept under its owner
};

// The individual's facts in date order; undated facts keep their own order after the dated.
// Whole dates and temple codes come from w, the individual's (or marriage's) whole texts.
std::vector<Fact> person_facts(const IND& ind, const WholeTexts& w = WholeTexts());
// The marriage's facts (the marriage, its sealing) in date order.
std::vector<Fact> marriage_facts(const MAR& mar, const WholeTexts& w = WholeTexts());

// A date's place in time for ordering: year, month and day as one number; 0 when undated.
long date_order(const Str<11>& date);

// The labels under which place pages list what happened there.
inline constexpr const char* kBirthLabel = "Birth";
inline constexpr const char* kChristeningLabel = "Christening";
inline constexpr const char* kDeathLabel = "Death";
inline constexpr const char* kBurialLabel = "Burial";
inline constexpr const char* kMarriageLabel = "Marriage";

}  // namespace kledg
