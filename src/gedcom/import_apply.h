#pragma once
// Writing the records read from a GEDCOM file into the data set. Every individual and family is
// appended, so new numbers follow the order of the file; links are made once every record has
// its number, so the order of the records in the file does not matter. Individuals come first,
// then families, then notes: when a data file fills, what it cannot hold is left out and logged
// and the rest still comes in, so a full notes file costs notes, never people or families.
// What was written is linked both ways and nothing refers past it.

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/import_log.h"
#include "gedcom/import_model.h"
#include "gedcom/progress.h"
#include "store/data_set.h"

namespace kledg {

struct ImportCounts {
  int individuals = 0;
  int families = 0;
  int places = 0;      // place records added
  int note_lines = 0;  // note lines with text from the file
  int addresses = 0;
};

// What the data set could not hold because a file was full.
struct NotHeld {
  int individuals = 0;
  int families = 0;
  int notes = 0;   // individuals whose notes were left out
  int places = 0;  // place names left out
  bool any() const { return individuals + families + notes + places > 0; }
};

struct ApplyOutcome {
  ImportCounts counts;
  NotHeld not_held;
  std::vector<std::string> full_files;  // the data files that filled, in the order they did
  // The number each individual and family of the model got, by its index; 0 when not written.
  std::vector<int> rins;
  std::vector<int> mrins;
  std::string submitter;  // the identifier of the submitter read into the user information
};

// Writes the model into data, showing the messages of the import screen; what could not be
// linked or held goes to the log.
ApplyOutcome apply_records(ImportModel& model, DataSet& data, ImportLog& log,
                           GedcomProgress& progress);

// Splits a note line at word boundaries into lines of at most width characters, appended to out
// as views of line; a word longer than a line is cut. An empty line stays one empty line.
void wrap_note_line(std::string_view line, size_t width, std::vector<std::string_view>* out);

}  // namespace kledg
