#include "gedcom/import_parts.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "gedcom/gedcom_lines.h"
#include "gedcom/import_records.h"
#include "gedcom7/gedcom7_lines.h"
#include "store/at_once.h"
#include "store/fresh_memory.h"
#include "store/numbering.h"

namespace kledg {

namespace {

constexpr int kLinesPerReport = 4096;
// Room for as many records as the text could hold (a record takes some 100 bytes of a file at
// the least) up to what a data file holds, so they are not moved as they come; room not used
// is never touched.
constexpr size_t kBytesPerRecord = 100;
// The least text worth a thread of its own.
constexpr size_t kPartBytes = 1 << 20;
// Individuals freed on one thread at the least.
constexpr size_t kPeopleToFree = 4096;

void reserve_records(std::string_view text, ImportModel* model) {
  const size_t room = std::min(text.size() / kBytesPerRecord, static_cast<size_t>(kMaxRecords));
  model->individuals.reserve(room);
  model->families.reserve(room);
  model->inds.reserve(room);
  model->mars.reserve(room);
}

// Splits the text into GEDCOM lines for the reader, numbered after lines_before; blank lines
// are passed over. The lines of a GEDCOM 7 file (gedcom7) are translated into the 5.5 lines the
// reader reads. When progress is given, the reading's share of it follows the offset in the text.
void read_lines(std::string_view text, int lines_before, bool gedcom7, RecordReader* reader,
                ImportLog* log, GedcomProgress* progress) {
  GedcomLineReader lines(text, lines_before);
  GedcomLine line;
  Gedcom7Lines translator;
  std::vector<GedcomLine> translated;
  for (;;) {
    GedcomLineReader::Result result = lines.next(&line);
    if (result == GedcomLineReader::Result::kEnd) break;
    if (progress != nullptr && line.number % kLinesPerReport == 0) {
      progress->fraction(
          kReadShare * static_cast<int64_t>(lines.offset()) / static_cast<int64_t>(text.size()),
          1000);
    }
    if (result == GedcomLineReader::Result::kLine && gedcom7) {
      translator.translate(line, &translated);
      for (const GedcomLine& l : translated) reader->read(l);
    } else if (result == GedcomLineReader::Result::kLine) {
      reader->read(line);
    } else if (result == GedcomLineReader::Result::kNotGedcom) {
      log->malformed(line.number);
    }
  }
  if (gedcom7) {
    translator.finish(&translated);
    for (const GedcomLine& l : translated) reader->read(l);
  }
}

// A part of the file with what its reader read.
struct Part {
  Part(const Cp437Encoder& encoder, std::string_view part_text)
      : text(part_text), reader(encoder, &model, &log) {
    reserve_records(text, &model);
  }
  std::string_view text;
  int lines_before = 0;
  ImportModel model;
  ImportLog log;
  RecordReader reader;
};

// Each part by pointer, so that each can be freed on a thread of its own.
using Parts = std::vector<std::unique_ptr<Part>>;

int part_count(std::string_view utf8, int parts, bool gedcom7) {
  // A GEDCOM 7 file's lines are translated with what came before them.
  if (parts == 1 || gedcom7) return 1;
  if (parts > 1) return parts;
  return static_cast<int>(pieces_worth(utf8.size(), kPartBytes));
}

// Parts of about equal size, each starting at a level-0 line.
void split(std::string_view utf8, int count, const Cp437Encoder& encoder, Parts* parts) {
  std::vector<size_t> starts = {0};
  for (int k = 1; k < count; ++k) {
    size_t at = next_record_start(utf8, utf8.size() * k / count);
    if (at > starts.back() && at < utf8.size()) starts.push_back(at);
  }
  starts.push_back(utf8.size());
  for (size_t k = 0; k + 1 < starts.size(); ++k) {
    parts->push_back(
        std::make_unique<Part>(encoder, utf8.substr(starts[k], starts[k + 1] - starts[k])));
  }
}

// True when the parts read as the whole file reads: no part but the last reached the TRLR
// record (the lines after it are not read), and no NOTE record's identifier is in two parts
// (the second is not read).
bool parts_join_exactly(const Parts& parts) {
  for (size_t k = 0; k + 1 < parts.size(); ++k) {
    if (parts[k]->reader.ended()) return false;
  }
  for (size_t k = 1; k < parts.size(); ++k) {
    for (const auto& note : parts[k]->model.notes) {
      for (size_t earlier = 0; earlier < k; ++earlier) {
        if (parts[earlier]->model.notes.count(note.first) != 0) return false;
      }
    }
  }
  return true;
}

void shift(Span* span, size_t by) {
  span->begin += static_cast<int>(by);
  span->end += static_cast<int>(by);
}

template <class T>
void move_all(std::vector<T>& from, std::vector<T>* to) {
  to->insert(to->end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Where a part's entries go in the joined lists: after those of the parts before it.
struct Offsets {
  size_t individuals = 0;
  size_t families = 0;
  size_t order = 0;
  size_t places = 0;
  size_t fams = 0;
  size_t famc = 0;
  size_t children = 0;
};

Offsets sizes_of(const ImportModel& m) {
  return {m.individuals.size(), m.families.size(), m.order.size(),   m.places.size(),
          m.fams.size(),        m.famc.size(),     m.children.size()};
}

Offsets operator+(const Offsets& a, const Offsets& b) {
  return {a.individuals + b.individuals, a.families + b.families, a.order + b.order,
          a.places + b.places,           a.fams + b.fams,         a.famc + b.famc,
          a.children + b.children};
}

// The list made n long, its fresh memory listed in blocks to be touched before it is filled.
template <class T>
void make_room(std::vector<T>* list, size_t n, std::vector<FreshBlock>* blocks) {
  list->reserve(n);
  blocks->push_back({list->data(), n * sizeof(T)});
}

// The model's lists made as long as all the parts' together. Their fresh pages are touched by
// several threads at once first, so that neither making them nor filling them faults on one.
void make_joined_lists(const Offsets& total, ImportModel* model) {
  std::vector<FreshBlock> blocks;
  make_room(&model->individuals, total.individuals, &blocks);
  make_room(&model->inds, total.individuals, &blocks);
  make_room(&model->families, total.families, &blocks);
  make_room(&model->mars, total.families, &blocks);
  make_room(&model->order, total.order, &blocks);
  make_room(&model->places, total.places, &blocks);
  make_room(&model->fams, total.fams, &blocks);
  make_room(&model->famc, total.famc, &blocks);
  make_room(&model->children, total.children, &blocks);
  touch_fresh_memory(blocks);
  // Each list is made on a thread of its own.
  const std::function<void()> make[] = {
      [&] { model->individuals.resize(total.individuals); },
      [&] { model->inds.resize(total.individuals); },
      [&] { model->families.resize(total.families); },
      [&] { model->mars.resize(total.families); },
      [&] {
        model->order.resize(total.order);
        model->places.resize(total.places);
      },
      [&] { model->fams.resize(total.fams); },
      [&] { model->famc.resize(total.famc); },
      [&] { model->children.resize(total.children); },
  };
  run_at_once(std::size(make), [&](size_t k) { make[k](); });
}

template <class T>
void move_into(std::vector<T>& from, size_t at, std::vector<T>* to) {
  std::move(from.begin(), from.end(), to->begin() + static_cast<std::ptrdiff_t>(at));
}

// Moves a part's entries into their places in the joined lists, as one reader going on through
// the part would have put them there; place_of is the joined number of each of the part's
// place names. The parts touch different entries, so they are moved at once.
void move_part(ImportModel& from, const Offsets& at, const std::vector<int>& place_of,
               ImportModel* to) {
  for (ImportIndividual& person : from.individuals) {
    shift(&person.places, at.places);
    shift(&person.fams, at.fams);
    shift(&person.famc, at.famc);
  }
  for (ImportFamily& family : from.families) {
    if (family.place >= 0) family.place = place_of[family.place];
    shift(&family.children, at.children);
  }
  for (ImportPlace& place : from.places) place.name = place_of[place.name];
  for (RecordRef& ref : from.order) {
    ref.index += static_cast<int>(ref.family ? at.families : at.individuals);
  }
  move_into(from.individuals, at.individuals, &to->individuals);
  move_into(from.inds, at.individuals, &to->inds);
  move_into(from.families, at.families, &to->families);
  move_into(from.mars, at.families, &to->mars);
  move_into(from.order, at.order, &to->order);
  move_into(from.places, at.places, &to->places);
  move_into(from.fams, at.fams, &to->fams);
  move_into(from.famc, at.famc, &to->famc);
  move_into(from.children, at.children, &to->children);
}

// The joined number of each place name of each part. Place names are numbered in the order
// first read, in the file as in a part, so the first part's numbers stand, and the model takes
// its names as they are. Most names of the other parts are among them; those are looked up at
// once, and only the rest are added, one by one in file order.
std::vector<std::vector<int>> number_place_names(Parts& parts, ImportModel* model) {
  model->place_names = std::move(parts[0]->model.place_names);
  model->place_ids = std::move(parts[0]->model.place_ids);
  std::vector<std::vector<int>> place_of(parts.size());
  for (size_t i = 0; i < model->place_names.size(); ++i) place_of[0].push_back(static_cast<int>(i));
  run_at_once(parts.size(), [&](size_t k) {
    if (k == 0) return;
    for (const std::string& name : parts[k]->model.place_names) {
      place_of[k].push_back(model->place_ids.find(name));
    }
  });
  for (size_t k = 1; k < parts.size(); ++k) {
    const std::deque<std::string>& names = parts[k]->model.place_names;
    for (size_t i = 0; i < names.size(); ++i) {
      if (place_of[k][i] < 0) place_of[k][i] = place_name_id(model, names[i]);
    }
  }
  return place_of;
}

// Joins the parts' records and logs into model and log, in file order.
void join_parts(Parts& parts, ImportModel* model, ImportLog* log) {
  std::vector<Offsets> at(parts.size());
  Offsets total;
  for (size_t k = 0; k < parts.size(); ++k) {
    at[k] = total;
    total = total + sizes_of(parts[k]->model);
  }
  std::vector<std::vector<int>> place_of = number_place_names(parts, model);
  make_joined_lists(total, model);
  run_at_once(parts.size(),
              [&](size_t k) { move_part(parts[k]->model, at[k], place_of[k], model); });
  for (size_t k = 0; k < parts.size(); ++k) {
    ImportModel& from = parts[k]->model;
    move_all(from.submitters, &model->submitters);
    model->notes.merge(from.notes);
    if (model->header_submitter.empty()) model->header_submitter = std::move(from.header_submitter);
    model->trailer = from.trailer;
    model->lines += from.lines;
    log->append(std::move(parts[k]->log));
    if (k > 0) parts[0]->reader.add_part(parts[k]->reader);
  }
  parts[0]->reader.finish(log);
}

// Reads the parts at once and joins them into model and log; false, with model and log as
// they were, when the parts would not read as the whole file does.
bool read_in_parts(std::string_view utf8, int count, const Cp437Encoder& encoder,
                   ImportModel* model, ImportLog* log, GedcomProgress& progress,
                   bool* began_with_header) {
  Parts parts;
  // The parts' many small blocks are given back at once too, each by a thread.
  struct FreeAtOnce {
    Parts& parts;
    ~FreeAtOnce() {
      run_at_once(parts.size(), [this](size_t k) { parts[k].reset(); });
    }
  } free_at_once{parts};
  split(utf8, count, encoder, &parts);
  if (parts.size() < 2) return false;
  // Each part's lines are numbered as in the whole file: first each part's lines are counted.
  std::vector<int> lines(parts.size());
  run_at_once(parts.size(), [&](size_t k) { lines[k] = count_lines(parts[k]->text); });
  for (size_t k = 1; k < parts.size(); ++k) {
    parts[k]->lines_before = parts[k - 1]->lines_before + lines[k - 1];
  }
  run_at_once(parts.size(), [&](size_t k) {
    Part& part = *parts[k];
    // Only a file that is not GEDCOM 7 is read in parts, whatever a part's own header says.
    read_lines(part.text, part.lines_before, false, &part.reader, &part.log,
               k == 0 ? &progress : nullptr);
  });
  if (!parts_join_exactly(parts)) return false;
  join_parts(parts, model, log);
  // The first part may hold only lines before the first record.
  for (const auto& part : parts) {
    if (part->reader.read_a_record()) {
      *began_with_header = part->reader.began_with_header();
      break;
    }
  }
  return true;
}

}  // namespace

void free_records(ImportModel* model) {
  std::vector<ImportIndividual>& people = model->individuals;
  const size_t pieces = pieces_worth(people.size(), kPeopleToFree);
  run_at_once(pieces, [&](size_t k) {
    for (size_t i = people.size() * k / pieces; i < people.size() * (k + 1) / pieces; ++i) {
      std::vector<ImportNote>().swap(people[i].notes);
      std::vector<ADD>().swap(people[i].addresses);
    }
  });
  *model = ImportModel();
}

bool read_records(std::string_view utf8, int parts, const Cp437Encoder& encoder, ImportModel* model,
                  ImportLog* log, GedcomProgress& progress) {
  bool began_with_header = false;
  const bool gedcom7 = is_gedcom7_text(utf8);
  const int count = part_count(utf8, parts, gedcom7);
  if (count > 1 && read_in_parts(utf8, count, encoder, model, log, progress, &began_with_header)) {
    return began_with_header;
  }
  reserve_records(utf8, model);
  RecordReader reader(encoder, model, log);
  read_lines(utf8, 0, gedcom7, &reader, log, &progress);
  reader.finish(log);
  return reader.began_with_header();
}

}  // namespace kledg
