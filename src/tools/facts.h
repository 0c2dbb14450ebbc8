#pragma once
// The facts of a person as rows: the fixed fields of the records, then the events kept beside
// them (kept.dat) in date order, each with how often it is cited; and the reading and writing
// of one kept event as the event editor shows it.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

// One row of "FACTS AND SOURCES".
struct FactRow {
  std::string label;  // "Birth", "Residence"... (code page 437)
  std::string date;   // as shown (code page 437)
  std::string place;  // as shown (code page 437)
  int citations = 0;
  KeptOwner owner = KeptOwner::kIndividual;
  int slot = kSlotRecord;  // a fixed fact's slot; kSlotRecord for an added event
  int line = -1;           // an added event: the index of its line among its owner's lines
};

// The rows for individual rin, with the marriage mrin's (0: none) after the person's fixed
// facts.
std::vector<FactRow> fact_rows(const DataSet& data, int rin, int mrin);

// An added event as the editor shows it; texts are UTF-8 as kept.
struct EventFields {
  std::string tag = "EVEN";  // RESI, CENS, ...; EVEN for a custom type
  std::string type;          // the custom type (TYPE)
  std::string date;          // the whole text as typed or imported
  int place = 0;             // the place record, 0 for none
  std::string address, age, cause, agency, description, notes;
};

// The GEDCOM event and attribute types offered, with their names.
struct EventType {
  const char* tag;
  const char* name;
};
const std::vector<EventType>& event_types();
// The name of a tag ("Residence"); the tag itself when it is not one of the list.
std::string event_type_name(const std::string& tag);

// The event whose line is `line` among rin's kept lines.
EventFields read_event(const DataSet& data, int rin, int line);
// Writes the event over the one at `line` (-1: adds it after rin's lines), keeping the lines
// under it that the editor does not show (its citations and the like). False when kept.dat is
// full.
bool write_event(DataSet& data, int rin, int line, const EventFields& event);
// Removes the event at `line` with every line under it.
void delete_event(DataSet& data, int rin, int line);

// "FACTS AND SOURCES" for individual rin; mrin (0: none) is the marriage shown beside the
// spouse, listed too.
void FACTS(App& app, int rin, int mrin);

}  // namespace kledg
