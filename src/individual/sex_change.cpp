/*
 * Works out, without writing anything, which marriages and spouses must change when one
 * individual's sex does, and later stores the result. Planner runs a queue of individuals: each
 * has its unfitting marriages turned, and a spouse whose sex must follow joins the queue.
 * plan_sex_change only reads, so the caller can look at fits before apply_sex_change writes.
 */
#include "individual/sex_change.h"

#include <deque>
#include <utility>

#include "store/roles.h"

namespace kledg {

namespace {

class Planner {
 public:
  Planner(DataSet& data, int rin, const IND& ind) : data_(data), rin_(rin), ind_(ind) {}

  SexChange run(const std::string& new_sex) {
    sex_[rin_] = new_sex;
    todo_.push_back(rin_);
    while (!todo_.empty() && change_.fits) {
      int rin = todo_.front();
      todo_.pop_front();
      turn_marriages_of(rin);
    }
    return std::move(change_);
  }

 private:
  IND person(int rin) {
    if (rin == rin_) return ind_;
    auto it = change_.people.find(rin);
    if (it != change_.people.end()) return it->second;
    IND ind;
    data_.ind.get(rin, &ind);
    return ind;
  }

  // The planned copy comes first, so when a spouse's turn comes, the marriage they share already
  // shows its new roles.
  MAR marriage(int mrin) {
    auto it = change_.marriages.find(mrin);
    if (it != change_.marriages.end()) return it->second;
    MAR mar;
    data_.mar.get(mrin, &mar);
    return mar;
  }

  // The sex rin has in the plan: decided here, or as it stands.
  Str<1> sex_of(int rin) {
    auto it = sex_.find(rin);
    if (it != sex_.end()) return Str<1>(it->second);
    return person(rin).SEX;
  }

  // If husband 5 becomes female, the marriage turns, his wife 8 becomes male and is queued, and
  // her marriage to a second husband then turns too.
  void turn_marriages_of(int rin) {
    const Str<1> sex = sex_of(rin);
    for (int16_t mrin : person(rin).MRIN) {
      if (mrin == 0) break;
      MAR mar = marriage(mrin);
      const Role role = role_in(mar, rin);
      if (role == Role::kNone || fits_role(sex, role)) continue;
      const int other = other_spouse(mar, rin);
      if (other == rin) continue;  // named twice: for the checker, not for a sex change
      std::swap(mar.HUSBAND, mar.WIFE);
      change_.marriages[mrin] = mar;
      if (other != 0) give_role(other, role);
    }
  }

  // The other spouse now holds the role rin had, and must fit it.
  void give_role(int other, Role role) {
    const Str<1> sex = sex_of(other);
    if (sex == role_sex(role)) return;
    if (sex == "?" || sex.clip().empty()) {
      // Unknown fits either role; it keeps its sex.
      return;
    }
    // A sex already decided is the opposite one here, so the plan fails. Deciding each sex once
    // also queues nobody twice, which ends the loop in run.
    if (sex_.count(other) != 0 || other == rin_) {
      change_.fits = false;
      return;
    }
    sex_[other] = role_sex(role);
    IND ind = person(other);
    ind.SEX = role_sex(role);
    change_.people[other] = ind;
    todo_.push_back(other);
  }

  DataSet& data_;
  const int rin_;
  const IND ind_;
  SexChange change_;
  std::map<int, std::string> sex_;
  std::deque<int> todo_;
};

}  // namespace

SexChange plan_sex_change(DataSet& data, int rin, const IND& ind, const std::string& new_sex) {
  return Planner(data, rin, ind).run(new_sex);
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
