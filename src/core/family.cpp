#include "core/family.h"

#include "store/roles.h"
#include "store/text.h"

namespace kledg {

namespace {

void fill_position(App& app, int p, int rin, const IND& ind) {
  std::string surname = surname_of(ind.NAME);
  if (p == kKeyPos) app.key_surname = surname;
  FamilyMember& m = app.family[p];
  m.name = display_name(ind.NAME);
  m.rin = rin;
  m.birth = birth_text(ind);
  m.death = death_text(ind);
  m.sex = ind.SEX;
}

// Reads an individual into a position; an unreadable RIN leaves the position empty.
void load_position(App& app, int p, int rin) {
  IND ind;
  if (rin != 0 && app.data->ind.get(rin, &ind)) fill_position(app, p, rin, ind);
}

}  // namespace

void LOADFAMILY(App& app, int rin, int marriage_number) {
  DataSet& d = *app.data;
  IND key;
  if (!d.ind.get(rin, &key)) return;
  fill_position(app, kKeyPos, rin, key);
  // The surname of the family on the screen: its husband's, else the key individual's; never
  // one left from a family shown before.
  app.family_surname = app.key_surname;

  int m = (marriage_number >= 1 && marriage_number <= 8) ? key.MRIN[marriage_number - 1] : 0;
  MAR mar;
  if (key.PAR_MRIN != 0 && d.mar.get(key.PAR_MRIN, &mar)) {
    load_position(app, kFatherPos, mar.HUSBAND);
    load_position(app, kMotherPos, mar.WIFE);
  }
  if (m == 0 || !d.mar.get(m, &mar)) return;
  load_position(app, kSpousePos, other_spouse(mar, rin));
  IND husband;
  if (mar.HUSBAND != 0 && d.ind.get(mar.HUSBAND, &husband) && !is_deleted(husband))
    app.family_surname = surname_of(husband.NAME);
  for (int c = 0; c < 20; ++c) {
    if (mar.CHILD[c] == 0) break;
    load_position(app, kFirstChildPos + c, mar.CHILD[c]);
  }
}

}  // namespace kledg
