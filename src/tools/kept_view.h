#pragma once
// Reading kept GEDCOM lines as data: the lines of an owner as a tree, and over it sources,
// citations and added events with their parts by name, so a reader need not know the lines.

#include <string>
#include <string_view>
#include <vector>

#include "store/data_set.h"

namespace kledg {

// A kept line with the lines under it.
struct KeptNode {
  int level = 0;
  int slot = kSlotRecord;
  std::string tag;
  std::string value;  // CONC and CONT joined in, CONT as a line break; "@@" as "@"
  std::vector<KeptNode> kids;

  // The value of the first line under this one with the tag; empty when there is none.
  std::string part(std::string_view tag) const;
  const KeptNode* child(std::string_view tag) const;
};

// The kept lines of an owner as trees, in order; a place line reads as its place's name
// (whole while the place keeps it).
std::vector<KeptNode> kept_tree(const DataSet& data, KeptOwner kind, int owner);

// A source record (SOUR) kept whole.
struct KeptSource {
  int number = 0;    // its own-record number
  std::string xref;  // as the export writes it
  std::string title, author, publication, abbreviation, text;
  std::string repository;  // the name of the repository, when it names one
  std::string call_number;
};

// A citation: a SOUR line under a fact.
struct KeptCitation {
  int source = 0;       // the source's number; 0 for a citation that names no record
  std::string text;     // the source's own words for one without a record
  std::string page;     // where in the source
  std::string quality;  // 0-3, as given
  std::string date;     // of the entry in the source
  std::string quote;    // text from the source
};

// An event or attribute beside the fixed ones.
struct KeptEvent {
  std::string tag;    // RESI, CENS, EVEN...
  std::string value;  // an attribute's value (a title, a religion) or "Y"
  std::string type, date, place, age, cause, agency;
  std::vector<KeptCitation> citations;
};

std::vector<KeptSource> kept_sources(const DataSet& data);
KeptCitation citation_of(const KeptNode& sour);
KeptEvent event_of(const KeptNode& line);
// True for the tags of individual and family events and attributes.
bool is_event_tag(std::string_view tag);
// The year of a date text for ordering (its last number of 3 or 4 digits); 0 when none.
int year_of(std::string_view date);
// How often each source is cited, by its number.
std::vector<std::pair<int, int>> citation_counts(const DataSet& data);

}  // namespace kledg
