// A person's facts in date order whatever field holds them; undated ones after, in their own
// order; occupation last.

#include "site/site_facts.h"

#include <gtest/gtest.h>

#include <string>

namespace kledg {
namespace {

std::string labels(const std::vector<Fact>& facts) {
  std::string out;
  for (const Fact& f : facts) out += (out.empty() ? "" : ", ") + f.label;
  return out;
}

TEST(SiteFactsTest, DateOrderThenUndatedThenOccupation) {
  IND ind;
  ind.BIRTHPLACE = 3;             // a place without a date
  ind.CHRDATE = "   Mar 1850";    // month and year
  ind.DEATHDATE = "ABT    1849";  // wrong, but earlier: it comes first
  ind.BURDATE = "02 Mar 1850";    // a day in the christening's month comes after it
  ind.BAPDATE = "not known";      // text that is no date
  ind.BAPTEMP = "SLA";
  ind.OCCUP = "Miller";
  const std::vector<Fact> facts = person_facts(ind);
  EXPECT_EQ(labels(facts), "Death, Christening, Burial, Birth, LDS baptism, Occupation");
  EXPECT_EQ(facts[4].text, "temple SLA");
  EXPECT_EQ(facts[5].text, "Miller");
  EXPECT_EQ(labels(person_facts(IND())), "");
}

TEST(SiteFactsTest, TheMarriageAndItsSealing) {
  MAR mar;
  mar.MARPLACE = 2;
  mar.SEALDATE = "01 Jan 1900";
  EXPECT_EQ(labels(marriage_facts(mar)), "LDS sealing to spouse, Marriage");
  mar.MARDATE = "05 May 1890";
  EXPECT_EQ(labels(marriage_facts(mar)), "Marriage, LDS sealing to spouse");
}

}  // namespace
}  // namespace kledg
