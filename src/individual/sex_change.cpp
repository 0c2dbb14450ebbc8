#include "individual/sex_change.h"

#include <utility>

#include "store/roles.h"
#include "store/text.h"

namespace kledg {

namespace {

// The role in which one of the spouse's marriages that the change does not turn round no
// longer fits its new sex; kNone when they all fit.
Role misfit_elsewhere(DataSet& data, const SexChange& change, int spouse, const IND& ind) {
  for (int16_t mrin : ind.MRIN) {
    if (mrin == 0) break;
    MAR mar;
    if (change.marriages.count(mrin) != 0 || !data.mar.get(mrin, &mar)) continue;
    const Role role = role_in(mar, spouse);
    if (role != Role::kNone && !fits_role(ind.SEX, role)) return role;
  }
  return Role::kNone;
}

// The spouse now holds the role the individual had and takes its sex; unknown fits either
// role and is kept.
void give_role(DataSet& data, SexChange* change, int spouse, Role role) {
  auto it = change->people.find(spouse);
  IND ind = it != change->people.end() ? it->second : data.ind.at(spouse);
  if (fits_role(ind.SEX, role)) return;
  ind.SEX = role_sex(role);
  change->people[spouse] = ind;
}

}  // namespace

SexChange plan_sex_change(DataSet& data, int rin, const IND& ind, const std::string& new_sex) {
  SexChange change;
  const Str<1> sex(new_sex);
  for (int16_t mrin : ind.MRIN) {
    if (mrin == 0) break;
    MAR mar;
    if (change.marriages.count(mrin) != 0 || !data.mar.get(mrin, &mar)) continue;
    const Role role = role_in(mar, rin);
    if (role == Role::kNone || fits_role(sex, role)) continue;
    const int other = other_spouse(mar, rin);
    if (other == rin) continue;  // named twice: for the checker, not for a sex change
    std::swap(mar.HUSBAND, mar.WIFE);
    change.marriages[mrin] = mar;
    if (other != 0) give_role(data, &change, other, role);
  }
  for (const auto& [spouse, person] : change.people) {
    const Role role = misfit_elsewhere(data, change, spouse, person);
    if (role == Role::kNone) continue;
    change.fits = false;
    change.blocking_spouse = spouse;
    change.blocking_role = role;
    break;
  }
  return change;
}

std::string sex_change_refusal(DataSet& data, const SexChange& change) {
  const int spouse = change.blocking_spouse;
  const char* role = change.blocking_role == Role::kHusband ? "husband" : "wife";
  return "Not changed: " + display_name(data.ind.at(spouse).NAME) + " (RIN " +
         std::to_string(spouse) + ") is also a " + role + " in another marriage.";
}

// Reads the marriages as stored, not as planned; empty slots and unreadable marriages are passed
// over.
bool holds_role(DataSet& data, int rin, const IND& ind, Role role) {
  for (int16_t mrin : ind.MRIN) {
    MAR mar;
    if (mrin != 0 && data.mar.get(mrin, &mar) && role_in(mar, rin) == role) return true;
  }
  return false;
}

// The individual's own record is not written here; that is left to the caller.
void apply_sex_change(DataSet& data, const SexChange& change) {
  if (!change.fits) return;
  for (const auto& [rin, ind] : change.people) data.ind.put(rin, ind);
  for (const auto& [mrin, mar] : change.marriages) data.mar.put(mrin, mar);
}

}  // namespace kledg
