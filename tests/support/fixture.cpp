/*
 * Fills a data set with linked individuals and marriages and can commit it to a directory on disk.
 * Records are numbered by the store first, then read, filled in and put back under that number.
 * People have to be added before the marriage that names them, because marrying also writes the
 * marriage's number into their records.
 */
#include "support/fixture.h"

#include <gtest/gtest.h>

#include "store/config.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg::testing {

int FamilyBuilder::person(const std::string& surname, const std::string& given,
                          const std::string& sex, const std::string& birth,
                          const std::string& death) {
  int rin = new_individual(data_.ind);
  IND ind;
  data_.ind.get(rin, &ind);
  ind.NAME = stored_name(surname, given);
  ind.SEX = sex;
  ind.BIRTHDATE = birth;
  // Derived from the stored date, so the two agree: "05 MAR 1890" gives 305, and a date lacking
  // day or month gives 0.
  ind.BIRTHDAY = static_cast<int16_t>(day_of_year(ind.BIRTHDATE.view()));
  ind.DEATHDATE = death;
  data_.ind.put(rin, ind);
  return rin;
}

void FamilyBuilder::add_marriage_to(int rin, int mrin) {
  IND ind;
  // RIN 0 stands for an unknown spouse, who has no record to link.
  if (rin == 0 || !data_.ind.get(rin, &ind)) return;
  // Takes the first free slot, so marriages stay in the order they were added. With no slot free
  // the record goes back unchanged.
  for (auto& m : ind.MRIN) {
    if (m == 0) {
      m = static_cast<int16_t>(mrin);
      break;
    }
  }
  data_.ind.put(rin, ind);
}

int FamilyBuilder::marry(int husband, int wife, std::initializer_list<int> children) {
  int mrin = new_marriage(data_.mar);
  MAR mar;
  data_.mar.get(mrin, &mar);
  mar.HUSBAND = static_cast<int16_t>(husband);
  mar.WIFE = static_cast<int16_t>(wife);
  int c = 0;
  for (int child : children) {
    mar.CHILD[c++] = static_cast<int16_t>(child);
    IND ind;
    data_.ind.get(child, &ind);
    ind.PAR_MRIN = static_cast<int16_t>(mrin);
    data_.ind.put(child, ind);
  }
  data_.mar.put(mrin, mar);
  add_marriage_to(husband, mrin);
  add_marriage_to(wife, mrin);
  return mrin;
}

int FamilyBuilder::marry_with(int husband, int wife, int first_child, int child_count) {
  // Links the couple first, then reads the marriage back to add children with consecutive RINs:
  // first_child 5 and child_count 3 link 5, 6 and 7.
  int mrin = marry(husband, wife);
  MAR mar;
  data_.mar.get(mrin, &mar);
  for (int c = 0; c < child_count; ++c) {
    mar.CHILD[c] = static_cast<int16_t>(first_child + c);
    IND ind;
    data_.ind.get(first_child + c, &ind);
    ind.PAR_MRIN = static_cast<int16_t>(mrin);
    data_.ind.put(first_child + c, ind);
  }
  data_.mar.put(mrin, mar);
  return mrin;
}

void FamilyBuilder::user(const std::string& title, const std::string& name) {
  USR usr;
  data_.usr.get(1, &usr);
  usr.RTITLE = title;
  usr.UNAME = name;
  data_.usr.put(1, usr);
}

DiskDataSet::DiskDataSet(const std::string& dir) : dir_(dir), data_(fs_, dir), builder_(data_) {
  data_.make_new();
}

void DiskDataSet::save() {
  // Passes the directory without its final "/".
  Config config(fs_, dir_.substr(0, dir_.size() - 1));
  ASSERT_TRUE(config.load().ok());
  config.dr.F1 = "./";
  config.save();
  Status s = data_.commit();
  if (s.ok()) s = config.commit();
  ASSERT_TRUE(s.ok()) << s.message();
}

}  // namespace kledg::testing
