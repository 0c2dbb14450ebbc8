#pragma once
// Citations of a fact and the sources they cite, read and written as kept GEDCOM lines: a
// citation is a SOUR line (with PAGE, QUAY, DATA with DATE and TEXT, NOTE under it) under the
// fact; a source is a SOUR record of its own (TITL, AUTH, PUBL, ABBR, REPO with CALN, NOTE),
// its repository a REPO record (NAME, ADDR).

#include <map>
#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"
#include "tools/facts.h"

namespace kledg {

// The fact a citation list belongs to: a slot of an individual or a marriage, or an added
// event (line: its index among the owner's lines; -1 for a slot).
struct FactRef {
  KeptOwner owner = KeptOwner::kIndividual;
  int number = 0;  // the RIN or MRIN
  int slot = kSlotRecord;
  int line = -1;
};
FactRef fact_ref(const FactRow& row, int rin, int mrin);

// A citation as its editor shows it (UTF-8).
struct CitationFields {
  int source = 0;           // the source record; 0 for one that names none
  std::string source_text;  // the words of a citation that names no record
  std::string page, quality, date, text, notes;
};

// The citations of a fact: the indices of their SOUR lines among the owner's lines.
std::vector<int> citation_lines(const DataSet& data, const FactRef& fact);
CitationFields read_citation(const DataSet& data, const FactRef& fact, int line);
// Writes the citation over the one at `line`, or adds it to the fact (line -1); false when
// kept.dat is full.
bool write_citation(DataSet& data, const FactRef& fact, int line, const CitationFields& c);
void delete_citation(DataSet& data, const FactRef& fact, int line);
// The words of a quality 0-3 ("" for none or another value).
std::string quality_words(const std::string& quality);

// A source as its editor shows it (UTF-8).
struct SourceFields {
  std::string title, author, publication, abbreviation;
  std::string repository, repository_address, call_number;
  std::string notes;
};

// The sources in title order (accents and case folded), with how often each is cited.
struct SourceEntry {
  int number = 0;
  std::string title;  // code page 437, for the screen
  std::string key;    // the folded title the list is ordered and searched by
  int cited = 0;
};
std::vector<SourceEntry> source_entries(const DataSet& data);

SourceFields read_source(const DataSet& data, int number);
// Writes the source (number 0: a new one); returns its number, 0 when kept.dat is full.
int write_source(DataSet& data, int number, const SourceFields& s);
// How often the source is cited.
int times_cited(const DataSet& data, int number);
// Deletes the source; with_citations also removes every citation of it (else it must have
// none).
void delete_source(DataSet& data, int number, bool with_citations);
// Moves every citation of `gone` to `keep`, then deletes `gone`.
void merge_sources(DataSet& data, int keep, int gone);

// One place a source is cited.
struct Citing {
  int rin = 0;       // the person (a marriage's husband, else its wife)
  std::string what;  // "RIN 12 Anna Petrova: Birth, p. 12" (code page 437)
  std::string fact;  // "Birth, p. 12": the fact and where in the source
};
std::vector<Citing> where_cited(const DataSet& data, int number);
// Where every source is cited, by the source's number, read in one pass.
std::map<int, std::vector<Citing>> all_citings(const DataSet& data);

// A Y/N question in a box; true on Y.
bool ask_yes(App& app, const std::string& question);
// Ends a step of the undo history: every change of these windows is undone on its own.
void end_change(App& app);

// The citations of a fact in a list: Ins cites a source, Enter edits, Del removes.
void CITATIONS(App& app, const FactRef& fact, const std::string& label);
// The source list to pick from (F3 adds one); the source's number, 0 on Esc.
int pick_source(App& app);
// Tools menu "Sources" and "Merge Sources".
void SOURCES(App& app);
void MERGESOURCES(App& app);

}  // namespace kledg

namespace kledg {

// A hit of "Find in Sources and Events": a person's fact (rin), or a source (source).
struct FoundHit {
  int rin = 0;
  int source = 0;
  std::string text;  // "RIN 12 Anna Petrova: Census: ...the words around..." (code page 437)
};
// Every kept line of a person, a marriage or a source whose text holds every word typed
// (code page 437; case and accents do not matter): source titles and texts, citation texts,
// event descriptions, places and notes.
std::vector<FoundHit> find_in_kept(const DataSet& data, const std::string& words);
// Tools menu "Find in Sources and Events".
void FINDKEPT(App& app);

}  // namespace kledg
