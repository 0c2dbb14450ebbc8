#include "linking/marriage_create.h"

#include <string>

#include "individual/edit_rin.h"
#include "store/numbering.h"
#include "store/record_file.h"
#include "store/roles.h"
#include "store/text.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kPromptWidth = 50;

std::string spouse_prompt(const IND& person) {
  return ("Enter Spouse of " + display_name(person.NAME)).substr(0, kPromptWidth);
}

// The new spouse is proposed with the opposite sex; none when the individual's is not known.
std::string opposite_sex(const IND& person) {
  if (person.SEX == "M") return "F";
  if (person.SEX == "F") return "M";
  return "";
}

// Puts mrin into the first free slot and sets a blank sex from the role; a record without a
// free slot is written without the link.
void link_marriage(Table<IND>& ind, int rin, int mrin, Role role) {
  IND person;
  if (!ind.get(rin, &person)) return;
  fix_blank_sex(&person, role);
  for (int16_t& slot : person.MRIN) {
    if (slot == 0) {
      slot = static_cast<int16_t>(mrin);
      break;
    }
  }
  ind.put(rin, person);
}

void file_full(App& app) {
  message_box(app, file_full_message(app.data->mar.path()));
}

}  // namespace

int create_marriage(App& app, int rin) {
  IND person;
  if (!app.data->ind.get(rin, &person)) return 0;
  // Checked before the spouse is made, so a full file leaves nothing half done.
  if (app.data->mar.count() >= kMaxRecords) {
    file_full(app);
    return 0;
  }
  // The marriage is made as the editor creates the spouse, so the two are saved together.
  int mrin = 0;
  auto link = [&app, rin, &mrin](int spouse) {
    IND individual = app.data->ind.at(rin);
    IND other = app.data->ind.at(spouse);
    int husband = 0;
    int wife = 0;
    // Where the sexes leave it open the individual is the wife unless male.
    const bool first = individual.SEX == "M";
    if (!choose_roles(first ? rin : spouse, first ? individual.SEX : other.SEX,
                      first ? spouse : rin, first ? other.SEX : individual.SEX, &husband, &wife)) {
      message_box(app, kRoleMismatch);
      return false;
    }
    MAR marriage;
    marriage.HUSBAND = static_cast<int16_t>(husband);
    marriage.WIFE = static_cast<int16_t>(wife);
    mrin = app.data->mar.add(marriage);
    if (mrin == 0) {
      file_full(app);
      return false;
    }
    link_marriage(app.data->ind, husband, mrin, Role::kHusband);
    link_marriage(app.data->ind, wife, mrin, Role::kWife);
    return true;
  };
  // The editor takes its caption and sex rules from the current position; the new individual
  // is a spouse whichever line the command came from (a father's line would force "M").
  const int position = app.position;
  app.position = kSpousePos;
  int spouse = EDIT_RIN(app, 0, spouse_prompt(person), opposite_sex(person), link);
  app.position = position;
  return spouse == 0 ? 0 : mrin;
}

}  // namespace kledg
