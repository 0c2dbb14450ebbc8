#pragma once
// What every page of the site needs to know of the data set, worked out once: who is shown as
// living, each person's name as the site writes it, the surnames and their pages, and what
// happened at each place.

#include <map>
#include <string>
#include <vector>

#include "store/data_set.h"
#include "tools/kept_view.h"

namespace kledg {

struct SiteOptions {
  std::string title = "Family history";  // UTF-8
  bool include_living = false;
  int home = 0;  // 0: the first person of the data set
  int year = 0;  // the current year the living rule counts from
};

struct SitePerson {
  bool shown = false;     // a live individual (not deleted)
  bool hidden = false;    // living and kept private: "Living" and the surname only
  std::string name;       // "John SMITH", or "Living SMITH" (UTF-8, not escaped)
  std::string surname;    // as stored, UTF-8
  std::string years;      // "1850–1910", "b. 1850", "" (nothing for a private person)
  int surname_page = -1;  // index into SiteModel::surnames
};

struct SiteSurname {
  std::string name;         // UTF-8; "" for people without a surname
  std::string key;          // as the program's keys compare it: base letters, lower case
  std::string slug;         // file name without ".html", unique
  std::vector<int> people;  // RINs in name order
};

// One happening at a place, for the place's page.
struct PlaceEvent {
  const char* label = "";
  int rin = 0;
  int rin2 = 0;  // the spouse for a marriage
  long order = 0;
  std::string date;  // readable
};

struct SiteModel {
  SiteOptions options;
  std::vector<SitePerson> people;                 // by RIN, [0] unused
  std::vector<SiteSurname> surnames;              // A-Z
  std::map<int, std::vector<PlaceEvent>> places;  // by PLA record, only places something shows
  // A place's whole name kept beside an event (UTF-8), by PLA record.
  std::map<int, std::string> whole_places;
  std::vector<KeptSource> sources;  // the source records kept beside the records
  std::vector<bool> living;         // the rule's answer by RIN, whether or not it is shown
  int home = 0;
  int families = 0;
};

// Works the model out; options.year must be set.
SiteModel make_site_model(const DataSet& d, const SiteOptions& options);

// The file of a person's page, relative to the site's top ("people/I12.html"), and its name
// within people/ ("I12.html").
std::string person_file(int rin);
std::string person_page_name(int rin);
// The file of a place's page ("places/P7.html") and of a surname's ("surnames/smith.html").
std::string place_file(int place);
// A place's name as the site writes it (UTF-8): its whole name when an event kept one beside the
// place record's name, else the record's name; "" for no place.
std::string site_place_name(const DataSet& d, const SiteModel& m, int place);
std::string surname_file(const SiteSurname& s);

// True when the person's dates, places, notes and facts may be shown.
inline bool open_person(const SiteModel& m, int rin) {
  return rin > 0 && static_cast<size_t>(rin) < m.people.size() && m.people[rin].shown &&
         !m.people[rin].hidden;
}

}  // namespace kledg
