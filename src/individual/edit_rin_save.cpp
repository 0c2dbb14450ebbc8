// Leaving the individual editor: the entries go into the record, and a confirmed change of sex
// turns round the marriages it reaches.

#include "individual/date_entry.h"
#include "individual/individual_form.h"
#include "individual/sex_change.h"
#include "store/date_text.h"
#include "store/text.h"

namespace kledg {

namespace {

void store_entries(IndividualForm& f, IND* record) {
  IND& r = *record;
  const Form& form = f.form;
  // Names too long for the record (said when the name entries were left) are never cut into
  // it: the record keeps its former name until they fit.
  if (name_refusal(form.value(kSurnameEntry), form.value(kGivenEntry)) != kNamesTooLongMessage)
    r.NAME = stored_name(form.value(kSurnameEntry), form.value(kGivenEntry));
  // The entry can only differ from the accepted sex when it was edited and not completed.
  r.SEX = f.accepted_sex;
  r.OCCUP = form.value(kOccupationEntry);
  const DayMonthOrder order = typed_date_order(f.app.config.dr);
  auto store_date = [&](Str<11>* date, int entry) {
    *date = stored_typed_date(form.value(entry), date->clip(), order);
  };
  Str<11>* dates[4] = {&r.BIRTHDATE, &r.CHRDATE, &r.DEATHDATE, &r.BURDATE};
  for (int k = 0; k < 4; ++k) store_date(dates[k], kBirthDateEntry + 2 * k);
  Str<1>* flags[4] = {&r.FLAG1, &r.FLAG2, &r.FLAG3, &r.FLAG4};
  for (int k = 0; k < 4; ++k) *flags[k] = form.value(kFlag1Entry + k);
  Str<11>* lds_dates[3] = {&r.BAPDATE, &r.ENDDATE, &r.SEALDATE};
  Str<3>* temples[3] = {&r.BAPTEMP, &r.ENDTEMP, &r.SEALTEMP};
  for (int k = 0; k < 3; ++k) {
    store_date(lds_dates[k], kBapDateEntry + 2 * k);
    *temples[k] = form.value(kBapTempleEntry + 2 * k);
  }
  r.BIRTHDAY = static_cast<int16_t>(day_of_year(r.BIRTHDATE.view()));
}

// A date still being typed is kept as it will be laid out, so the stored date and its
// day-of-year key agree.
void lay_out_dates(IND* record) {
  IND& r = *record;
  Str<11>* dates[7] = {&r.BIRTHDATE, &r.CHRDATE, &r.DEATHDATE, &r.BURDATE,
                       &r.BAPDATE,   &r.ENDDATE, &r.SEALDATE};
  for (Str<11>* date : dates) *date = normalise_typed_date(date->clip()).text;
  r.BIRTHDAY = static_cast<int16_t>(day_of_year(r.BIRTHDATE.view()));
}

}  // namespace

IND shown_individual(IndividualForm& f) {
  IND shown = f.ind;
  store_entries(f, &shown);
  lay_out_dates(&shown);
  // The spouses turn round only when the form is left: until then the sex stays as it was, so
  // the record and its marriages agree.
  if (f.sex_change) shown.SEX = f.opening_sex;
  return shown;
}

void hold_until_typed(IndividualForm& f) {
  f.as_opened = shown_individual(f);
  f.untouched = true;
  f.app.holding_new_individual = true;
}

void keep_shown_individual(IndividualForm& f) {
  IND shown = shown_individual(f);
  if (f.untouched && !(shown == f.as_opened)) {
    // Something was typed: from this wait on the new individual is saved with its links.
    f.untouched = false;
    f.app.holding_new_individual = false;
  }
  if (!(f.app.data->ind.at(f.rin) == shown)) f.app.data->ind.put(f.rin, shown);
}

void save_individual(IndividualForm& f) {
  store_entries(f, &f.ind);
  if (!f.app.data->ind.put(f.rin, f.ind)) {
    f.app.screen.put(1, 1, "Cannot write record " + std::to_string(f.rin) + " of " + kIndFile,
                     attr(kWhite, kRed));
    return;
  }
  if (f.sex_change)
    apply_sex_change(*f.app.data, plan_sex_change(*f.app.data, f.rin, f.ind, f.ind.SEX.clip()));
}

}  // namespace kledg
