#include "home/family_links.h"

#include "individual/edit_rin.h"
#include "linking/delindiv.h"
#include "linking/marriage.h"
#include "notes_places/histedit.h"
#include "store/numbering.h"
#include "store/roles.h"
#include "tools/facts.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr const char* kTooManyChildren = "A marriage can hold at most 20 children.";

// A new marriage record; 0 after telling the user the file is full.
int make_marriage(App& app) {
  int mrin = new_marriage(app.data->mar);
  if (mrin == 0) message_box(app, file_full_message(kMarFile));
  return mrin;
}

// Enters mrin in the first free marriage slot of an individual.
void add_marriage_slot(App& app, int rin, int mrin) {
  IND ind;
  if (!app.data->ind.get(rin, &ind)) return;
  for (int16_t& slot : ind.MRIN) {
    if (slot == mrin) return;
    if (slot == 0) {
      slot = static_cast<int16_t>(mrin);
      break;
    }
  }
  app.data->ind.put(rin, ind);
}

// Sets a blank sex from the role an individual has just been given.
void fix_sex(App& app, int rin, Role role) {
  IND ind;
  if (!app.data->ind.get(rin, &ind) || !ind.SEX.clip().empty()) return;
  fix_blank_sex(&ind, role);
  app.data->ind.put(rin, ind);
}

// Roles follow the sexes: a key individual of unknown sex takes the role the new spouse's sex
// leaves, and a blank sex is then set from the role. Two of one sex are not married (the
// editor then keeps nothing of the new individual).
bool link_spouse(App& app, int spouse) {
  DataSet& d = *app.data;
  IND key;
  IND other;
  if (!d.ind.get(app.key_rin, &key) || !d.ind.get(spouse, &other) || app.marriage < 1 ||
      app.marriage > 8)
    return false;
  // A new marriage goes into the first free slot, so the slots keep no gap.
  int slot = app.marriage - 1;
  while (slot > 0 && key.MRIN[slot - 1] == 0) --slot;
  int mrin = key.MRIN[slot];
  MAR mar;
  const bool shown = mrin != 0 && d.mar.get(mrin, &mar);
  int husband = 0;
  int wife = 0;
  bool fits = choose_roles(app.key_rin, key.SEX, spouse, other.SEX, &husband, &wife);
  if (!fits) {
    message_box(app, kRoleMismatch);
    return false;
  }
  if (!shown) {
    mrin = make_marriage(app);
    if (mrin == 0) return false;
    d.mar.get(mrin, &mar);
    key.MRIN[slot] = static_cast<int16_t>(mrin);
    app.marriage = slot + 1;
  }
  mar.HUSBAND = static_cast<int16_t>(husband);
  mar.WIFE = static_cast<int16_t>(wife);
  fix_blank_sex(&key, husband == app.key_rin ? Role::kHusband : Role::kWife);
  d.mar.put(mrin, mar);
  d.ind.put(app.key_rin, key);
  add_marriage_slot(app, spouse, mrin);
  fix_sex(app, spouse, husband == spouse ? Role::kHusband : Role::kWife);
  return true;
}

// A new father must not be female nor a new mother male (the editor proposes the sex, and its
// sex entry keeps to the role once linked).
bool link_parent(App& app, int pos, int parent) {
  DataSet& d = *app.data;
  IND key;
  IND person;
  if (!d.ind.get(app.key_rin, &key) || !d.ind.get(parent, &person)) return false;
  const Role role = pos == kFatherPos ? Role::kHusband : Role::kWife;
  if (!fits_role(person.SEX, role)) {
    message_box(app, kRoleMismatch);
    return false;
  }
  MAR mar;
  int mrin = key.PAR_MRIN;
  // The marriage the key individual is a child of is used when it exists, even with both
  // parents unknown, so the child is never listed in two marriages.
  if (mrin == 0 || !d.mar.get(mrin, &mar)) {
    mrin = make_marriage(app);
    if (mrin == 0) return false;
    d.mar.get(mrin, &mar);
    mar.CHILD[0] = static_cast<int16_t>(app.key_rin);
    key.PAR_MRIN = static_cast<int16_t>(mrin);
    d.ind.put(app.key_rin, key);
  }
  if (pos == kFatherPos) {
    mar.HUSBAND = static_cast<int16_t>(parent);
  } else {
    mar.WIFE = static_cast<int16_t>(parent);
  }
  d.mar.put(mrin, mar);
  add_marriage_slot(app, parent, mrin);
  fix_sex(app, parent, role);
  return true;
}

bool link_child(App& app, int child) {
  DataSet& d = *app.data;
  int mrin = current_mrin(app);
  MAR mar;
  if (mrin == 0 || !d.mar.get(mrin, &mar)) return false;
  for (int16_t& slot : mar.CHILD) {
    if (slot == 0) {
      slot = static_cast<int16_t>(child);
      d.mar.put(mrin, mar);
      IND ind;
      if (d.ind.get(child, &ind)) {
        ind.PAR_MRIN = static_cast<int16_t>(mrin);
        d.ind.put(child, ind);
      }
      return true;
    }
  }
  message_box(app, kTooManyChildren);
  return false;
}

}  // namespace

void clamp_marriage(App& app) {
  IND key;
  if (!app.data->ind.get(app.key_rin, &key)) return;
  int used = 0;
  while (used < 8 && key.MRIN[used] != 0) ++used;
  if (app.marriage < 1) app.marriage = 1;
  if (app.marriage > used) app.marriage = used > 0 ? used : 1;
}

int current_mrin(App& app) {
  IND key;
  if (!app.data->ind.get(app.key_rin, &key) || app.marriage < 1 || app.marriage > 8) return 0;
  return key.MRIN[app.marriage - 1];
}

void delete_at_position(App& app) {
  int p = app.position;
  if (p <= kKeyPos || app.family[p].rin <= 1) return;
  DELINDIV(app, app.family[p].rin, app.family[p].name.clip());
}

// The index (1-8) of mrin among an individual's marriages; 1 when it is not there.
int slot_of(App& app, int rin, int mrin) {
  IND ind;
  if (mrin != 0 && app.data->ind.get(rin, &ind)) {
    for (int c = 0; c < 8; ++c) {
      if (ind.MRIN[c] == mrin) return c + 1;
    }
  }
  return 1;
}

void edit_marriage_at_position(App& app) {
  const int p = app.position;
  const int rin = app.family[p].rin;
  if (rin == 0 || app.family[p].sex == "?") return;
  int slot = 1;
  if (p == kKeyPos) {
    slot = app.marriage;
  } else if (p == kSpousePos) {
    slot = slot_of(app, rin, current_mrin(app));
  } else if (p == kFatherPos || p == kMotherPos) {
    IND key;
    if (app.data->ind.get(app.key_rin, &key)) slot = slot_of(app, rin, key.PAR_MRIN);
  }
  MARRIAGE(app, rin, slot);
}

void facts_at_position(App& app) {
  const int p = app.position;
  if (app.family[p].rin == 0) return;
  FACTS(app, app.family[p].rin, p == kSpousePos ? current_mrin(app) : 0);
}

void edit_notes_at_position(App& app) {
  int p = app.position;
  if (app.family[p].rin == 0) return;
  HISTEDIT(app, app.family[p].rin, app.family[p].name.clip());
}

bool link_new_individual(App& app, int pos, int rin) {
  if (pos == kSpousePos) return link_spouse(app, rin);
  if (pos == kFatherPos || pos == kMotherPos) return link_parent(app, pos, rin);
  if (pos >= kFirstChildPos) return link_child(app, rin);
  return true;
}

void insert_child(App& app, int pos) {
  DataSet& d = *app.data;
  int mrin = current_mrin(app);
  MAR mar;
  if (pos < kFirstChildPos || pos > kLastChildPos || mrin == 0 || !d.mar.get(mrin, &mar)) return;
  if (mar.CHILD[19] != 0) {
    message_box(app, kTooManyChildren);
    return;
  }
  // The child is linked in one step as the editor creates it: the disk is written while the
  // editor waits for keys, and must never hold the child list with a gap in it.
  EDIT_RIN(app, 0, "Edit Individual", " ", [&app, mrin, pos](int child) {
    DataSet& data = *app.data;
    MAR m;
    if (!data.mar.get(mrin, &m) || m.CHILD[19] != 0) return false;
    int i = pos - kFirstChildPos;  // 0-based index of the child
    // Past the last child the new one simply comes last, so the list keeps no gap.
    int children = 0;
    while (children < 20 && m.CHILD[children] != 0) ++children;
    if (i > children) i = children;
    for (int c = 19; c > i; --c) m.CHILD[c] = m.CHILD[c - 1];
    m.CHILD[i] = static_cast<int16_t>(child);
    data.mar.put(mrin, m);
    IND ind = data.ind.at(child);
    ind.PAR_MRIN = static_cast<int16_t>(mrin);
    data.ind.put(child, ind);
    return true;
  });
}

}  // namespace kledg
