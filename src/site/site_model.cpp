/*
 * Builds the SiteModel from the stored records. make_site_model first settles for each person
 * whether they are shown or hidden and what name and years they carry; group_surnames then sorts
 * the shown people into surname pages, and collect_places files events under their places. Both
 * later steps read the flags set in people, so that pass has to come first. Privacy is applied
 * here: a hidden person enters with a surname at most, without years, given name or place events.
 */
#include "site/site_model.h"

#include <algorithm>
#include <tuple>

#include "pictures/person_lines.h"
#include "site/living.h"
#include "site/site_facts.h"
#include "site/site_text.h"
#include "store/date_text.h"
#include "store/text.h"
#include "store/whole_text.h"

namespace kledg {

namespace {

// Returns 0 for text that does not read as a date; life_years takes 0 as "year not known".
int year_in(const Str<11>& date) {
  DateParts parts = read_date_text(date.clip());
  return parts.is_date ? parts.year : 0;
}

// A christening year stands in for a missing birth year and a burial year for a missing death
// year. With no birth date, a christening in 1850 and a death in 1910 the result is "1850–1910";
// with the death alone it is "d. 1910".
std::string life_years(const IND& ind) {
  int born = year_in(ind.BIRTHDATE);
  if (born == 0) born = year_in(ind.CHRDATE);
  int died = year_in(ind.DEATHDATE);
  if (died == 0) died = year_in(ind.BURDATE);
  if (born != 0 && died != 0) return std::to_string(born) + "\u2013" + std::to_string(died);
  if (born != 0) return "b. " + std::to_string(born);
  if (died != 0) return "d. " + std::to_string(died);
  return "";
}

// The surname kept whole beside the record wins over the one cut from the stored NAME, which is in
// code page 437 and needs site_text to become UTF-8. For a hidden person years stays empty, and
// the surname is the only part of the name that gets through.
SitePerson make_person(const DataSet& d, int rin, const IND& ind, bool hidden) {
  SitePerson p;
  p.shown = true;
  p.hidden = hidden;
  WholeName whole;
  const bool has_whole =
      whole_name(WholeTexts(d.kept, KeptOwner::kIndividual, rin), ind.NAME, &whole);
  p.surname = has_whole ? whole.surname : site_text(surname_of(ind.NAME));
  if (hidden) {
    p.name = p.surname.empty() ? "Living" : "Living " + p.surname;
  } else {
    p.name = whole_display_name(d, rin, ind.NAME);
    p.years = life_years(ind);
  }
  return p;
}

// Surnames A-Z as the program's keys compare them; each gets a file name of its own even when
// two spell alike in ASCII ("O'BRIEN" and "O BRIEN").
void group_surnames(const DataSet& d, SiteModel* m) {
  // Grouping is by the exact stored surname, so two spellings with the same search key still get a
  // page each. People without a surname gather under "".
  std::map<std::string, std::vector<int>> by_surname;  // stored surname -> RINs
  for (int rin = 1; rin < static_cast<int>(m->people.size()); ++rin) {
    if (m->people[rin].shown) by_surname[surname_of(d.ind.at(rin).NAME)].push_back(rin);
  }
  std::vector<std::string> names;
  for (const auto& entry : by_surname) names.push_back(entry.first);
  // Stable, so surnames with equal keys stay in the map's order and the numbered slugs below come
  // out the same for the same data.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return search_key(a) < search_key(b);
  });
  std::map<std::string, int> slugs_used;
  for (const std::string& name : names) {
    SiteSurname s;
    s.name = site_text(name);
    s.key = search_key(name);
    s.slug = surname_slug(name);
    // The first surname with a slug keeps it bare, later ones get a number: "O BRIEN" sorts before
    // "O'BRIEN" (blank before apostrophe), so they become "o_brien" and "o_brien-2". surname_slug
    // never produces a "-", so a numbered slug cannot collide with another surname's own.
    int& used = slugs_used[s.slug];
    if (++used > 1) s.slug += "-" + std::to_string(used);
    s.people = by_surname[name];
    // A surname kept whole (another script) is written whole.
    for (int rin : s.people) {
      // make_person gives people without a whole name exactly this site_text form, so a difference
      // means a whole surname was kept. The first one found names the page for the whole group.
      if (m->people[rin].surname != s.name && !m->people[rin].surname.empty()) {
        s.name = m->people[rin].surname;
        break;
      }
    }
    // Within a surname: by given names as the keys compare them, then by RIN.
    std::vector<std::tuple<std::string, std::string, int>> order;
    // The years text is compared between the given names and the RIN. A hidden person has "" for
    // both texts, so they come first in RIN order and their position tells nothing about the given
    // name.
    for (int rin : s.people) {
      const bool hidden = m->people[rin].hidden;
      order.emplace_back(hidden ? "" : search_key(given_of(d.ind.at(rin).NAME)),
                         m->people[rin].years, rin);
    }
    std::sort(order.begin(), order.end());
    s.people.clear();
    for (const auto& o : order) s.people.push_back(std::get<2>(o));
    // The surname is pushed just after this, so the present size is the index it will have.
    for (int rin : s.people) m->people[rin].surname_page = static_cast<int>(m->surnames.size());
    m->surnames.push_back(std::move(s));
  }
}

// Files one event under its place, or does nothing when the record names no place. The place may
// still be a dead record here; collect_places removes those at the end.
void note_place(const DataSet& d, const WholeTexts& w, int slot, SiteModel* m, int place,
                const char* label, int rin, int rin2, const Str<11>& date) {
  if (place <= 0) return;
  // The date kept whole is preferred for reading, but the sort order is always taken from the
  // stored date.
  std::string when = w.date(slot, date);
  if (when.empty()) when = readable_date(date);
  m->places[place].push_back(PlaceEvent{label, rin, rin2, date_order(date), when});
  // The first event that kept a whole name decides how the place is written everywhere; later ones
  // do not replace it.
  if (d.pla.live(place) && m->whole_places.count(place) == 0) {
    std::string whole = w.place(slot, d.pla.at(place).NAME.clip());
    if (!whole.empty()) m->whole_places[place] = whole;
  }
}

void collect_places(const DataSet& d, SiteModel* m) {
  for (int rin = 1; rin < static_cast<int>(m->people.size()); ++rin) {
    // Skips hidden people as well as deleted ones, so no event of theirs reaches a place page.
    if (!open_person(*m, rin)) continue;
    const IND ind = d.ind.at(rin);
    const WholeTexts w(d.kept, KeptOwner::kIndividual, rin);
    note_place(d, w, kSlotBirt, m, ind.BIRTHPLACE, kBirthLabel, rin, 0, ind.BIRTHDATE);
    note_place(d, w, kSlotChr, m, ind.CHRPLACE, kChristeningLabel, rin, 0, ind.CHRDATE);
    note_place(d, w, kSlotDeat, m, ind.DEATHPLACE, kDeathLabel, rin, 0, ind.DEATHDATE);
    note_place(d, w, kSlotBuri, m, ind.BURPLACE, kBurialLabel, rin, 0, ind.BURDATE);
  }
  for (int mrin = 1; mrin <= d.mar.count(); ++mrin) {
    if (!d.mar.live(mrin)) continue;
    const MAR mar = d.mar.at(mrin);
    if (is_empty_marriage(mar)) continue;
    // Counted before the privacy test, so families includes marriages that are not shown on a
    // place page.
    ++m->families;
    // A marriage shows only when neither partner is kept private.
    auto ok = [&](int rin) {
      // Only a partner who is shown and hidden blocks the marriage. An absent, out-of-range or
      // deleted partner passes, and the other one can still carry the event.
      return rin <= 0 || rin >= static_cast<int>(m->people.size()) || !m->people[rin].shown ||
             !m->people[rin].hidden;
    };
    if (!ok(mar.HUSBAND) || !ok(mar.WIFE)) continue;
    // The husband leads if he can be shown, otherwise the wife leads alone with second at 0. When
    // neither can be shown the marriage is skipped.
    int first = open_person(*m, mar.HUSBAND) ? mar.HUSBAND : mar.WIFE;
    int second = first == mar.HUSBAND ? mar.WIFE : 0;
    if (!open_person(*m, first)) continue;
    if (!open_person(*m, second)) second = 0;
    note_place(d, WholeTexts(d.kept, KeptOwner::kFamily, mrin), kSlotMarr, m, mar.MARPLACE,
               kMarriageLabel, first, second, mar.MARDATE);
  }
  // Only places that are live records get a page.
  for (auto it = m->places.begin(); it != m->places.end();) {
    // live is tested first so that at is not asked for a record that is not live. erase returns
    // the next entry, which keeps the loop valid while it removes.
    const bool live = d.pla.live(it->first) && !is_freed_place(d.pla.at(it->first));
    it = live ? std::next(it) : m->places.erase(it);
  }
  for (auto& entry : m->places) {
    std::stable_sort(entry.second.begin(), entry.second.end(),
                     [](const PlaceEvent& a, const PlaceEvent& b) {
                       // Order 0 means undated and goes last. Two undated events compare as equal,
                       // and the stable sort leaves them as collected: people by RIN, then
                       // marriages.
                       if (a.order == 0 || b.order == 0) return a.order != 0 && b.order == 0;
                       return a.order < b.order;
                     });
  }
}

}  // namespace

SiteModel make_site_model(const DataSet& d, const SiteOptions& options) {
  SiteModel m;
  m.options = options;
  m.living = living_people(d, options.year);
  // One more than the record count, so that a RIN is its own index. Slots of deleted records keep
  // shown false, which the other code tests before using them.
  m.people.resize(static_cast<size_t>(d.ind.count()) + 1);
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    if (!d.ind.live(rin)) continue;
    const IND ind = d.ind.at(rin);
    if (is_deleted(ind)) continue;
    m.people[rin] = make_person(d, rin, ind, m.living[rin] && !options.include_living);
  }
  group_surnames(d, &m);
  collect_places(d, &m);
  m.sources = kept_sources(d);
  m.home = options.home;
  // A home that is 0, out of range or deleted falls back to the lowest RIN shown. A hidden person
  // is accepted, since they are shown too, as "Living". With nobody to show, home stays 0.
  if (m.home <= 0 || m.home >= static_cast<int>(m.people.size()) || !m.people[m.home].shown) {
    m.home = 0;
    for (int rin = 1; rin < static_cast<int>(m.people.size()) && m.home == 0; ++rin) {
      if (m.people[rin].shown) m.home = rin;
    }
  }
  return m;
}

std::string site_place_name(const DataSet& d, const SiteModel& m, int place) {
  auto whole = m.whole_places.find(place);
  return whole != m.whole_places.end() ? whole->second : place_text(d, place);
}

std::string person_file(int rin) {
  return "people/" + person_page_name(rin);
}

std::string person_page_name(int rin) {
  return "I" + std::to_string(rin) + ".html";
}

std::string place_file(int place) {
  return "places/P" + std::to_string(place) + ".html";
}

std::string surname_file(const SiteSurname& s) {
  return "surnames/" + s.slug + ".html";
}

}  // namespace kledg
