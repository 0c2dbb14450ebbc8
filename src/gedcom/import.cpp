#include "gedcom/import.h"

#include <algorithm>

#include "gedcom/charset.h"
#include "gedcom/gedcom_lines.h"
#include "gedcom/import_keep.h"
#include "gedcom/import_records.h"
#include "gedcom7/gedcom7_lines.h"
#include "gedcom7/gedzip.h"
#include "store/numbering.h"
#include "store/record_file.h"
#include "store/replace_file.h"

namespace kledg {

namespace {

// The reading's share of the import's 1000 progress steps; writing the records takes the rest.
constexpr int64_t kReadShare = 500;
constexpr int kLinesPerReport = 4096;
// Room for as many records as the text could hold (a record takes some 100 bytes of a file at
// the least) up to what a data file holds, so they are not moved as they come; room not used
// is never touched.
constexpr size_t kBytesPerRecord = 100;
// The same for the links and places of the records (a FAMS, FAMC, CHIL or PLAC line takes some
// 12 bytes at the least), up to two a record that a data file holds.
constexpr size_t kBytesPerLink = 12;

void reserve_records(std::string_view text, ImportModel* model) {
  const size_t room = std::min(text.size() / kBytesPerRecord, static_cast<size_t>(kMaxRecords));
  model->individuals.reserve(room);
  model->families.reserve(room);
  model->inds.reserve(room);
  model->mars.reserve(room);
  model->order.reserve(2 * room);
  const size_t links = std::min(text.size() / kBytesPerLink, 2 * static_cast<size_t>(kMaxRecords));
  model->fams.reserve(links);
  model->famc.reserve(links);
  model->children.reserve(links);
  model->places.reserve(links);
}

// Reads the text's GEDCOM lines into the empty model; blank lines are passed over. The lines of
// a GEDCOM 7 file are translated into the 5.5 lines the reader reads. The reading's share of
// the progress follows the offset in the text. Returns true when the file's first record is
// HEAD; *after_trailer is set to the number of lines after the TRLR record.
bool read_records(std::string_view text, const Cp437Encoder& encoder, ImportModel* model,
                  ImportLog* log, GedcomProgress& progress, int* after_trailer) {
  reserve_records(text, model);
  RecordReader reader(encoder, model, log);
  const bool gedcom7 = is_gedcom7_text(text);
  GedcomLineReader lines(text, 0);
  GedcomLine line;
  Gedcom7Lines translator;
  std::vector<GedcomLine> translated;
  for (;;) {
    GedcomLineReader::Result result = lines.next(&line);
    if (result == GedcomLineReader::Result::kEnd) break;
    if (result == GedcomLineReader::Result::kLine && line.level == 1 && line.id == Tag::kBapm) {
      reader.christening_follows(record_holds(text, lines.offset(), 1, Tag::kChr));
    }
    if (line.number % kLinesPerReport == 0) {
      progress.fraction(
          kReadShare * static_cast<int64_t>(lines.offset()) / static_cast<int64_t>(text.size()),
          1000);
    }
    if (result == GedcomLineReader::Result::kLine && gedcom7) {
      translator.translate(line, &translated);
      for (const GedcomLine& l : translated) reader.read(l);
    } else if (result == GedcomLineReader::Result::kLine) {
      reader.read(line);
    } else if (result == GedcomLineReader::Result::kNotGedcom) {
      log->malformed(line.number);
    }
  }
  if (gedcom7) {
    translator.finish(&translated);
    for (const GedcomLine& l : translated) reader.read(l);
  }
  reader.finish(log);
  *after_trailer = reader.lines_after_trailer();
  return reader.began_with_header();
}

// Scales the writing phase's progress into the second half of the run.
class SecondHalf : public GedcomProgress {
 public:
  explicit SecondHalf(GedcomProgress& whole) : whole_(whole) {}
  void message(const std::string& text) override { whole_.message(text); }
  void fraction(int64_t done, int64_t total) override {
    // Maps done out of total onto the span from kReadShare to 1000: 0 gives kReadShare and done
    // equal to total gives 1000. Multiplying before dividing keeps the small steps that integer
    // division would lose. A total of zero or less counts as 1, which avoids dividing by zero.
    whole_.fraction(kReadShare + (1000 - kReadShare) * done / (total > 0 ? total : 1), 1000);
  }

 private:
  GedcomProgress& whole_;
};

// The log's line when the import is not on disk.
std::string not_saved_text(const std::string& why) {
  return "Nothing was saved: " + why + ", so the data set is as it was before the import.";
}

// Zero takes the plural form as well: 0 gives "0 places", 1 gives "1 place".
std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// bytes: the file's bytes after any byte-order mark, to which the report's offsets point.
void note_decoding(const DecodeReport& report, std::string_view bytes, ImportLog* log) {
  if (report.guessed > 0) {
    std::string where;
    std::vector<int> lines = line_numbers_at(bytes, report.guessed_at);
    for (size_t i = 0; i < lines.size(); ++i) {
      where += (i ? ", " : "") + std::to_string(lines[i]);
    }
    // guessed counts the bytes and guessed_at holds offsets, which may be fewer: with 12 guessed
    // and 10 offsets, the line list ends in dots.
    if (report.guessed > static_cast<int>(report.guessed_at.size())) where += ", ...";
    log->note(plural(report.guessed, "byte that is", "bytes that are") +
              " not UTF-8 read as Windows-1252 (line " + where + ").");
  }
  if (report.undefined > 0) {
    log->note(plural(report.undefined, "byte", "bytes") +
              " with no character in the file's character set read as \"?\".");
  }
}

std::string counts_text(const ImportCounts& c) {
  return plural(c.individuals, "individual", "individuals") + ", " +
         plural(c.families, "family", "families") + ", " + plural(c.places, "place", "places") +
         ", " + plural(c.note_lines, "note line", "note lines") + " and " +
         plural(c.addresses, "address", "addresses");
}

}  // namespace

Status read_gedcom_file(FileSystem& fs, const std::string& path, std::string* bytes) {
  Status s = fs.read_file(path, bytes);
  if (!s.ok() || !is_zip_archive(*bytes)) return s;
  // A GEDZIP archive: its GEDCOM file is what is imported.
  std::string gedcom;
  s = read_gedzip(*bytes, &gedcom);
  // Swapped even when read_gedzip failed, so bytes no longer holds the archive in either case; the
  // caller must go by the status.
  bytes->swap(gedcom);
  return s;
}

Status map_gedcom_file(FileSystem& fs, const std::string& path, MappedFile* file) {
  Status s = fs.map_file(path, file);
  if (!s.ok() || !is_zip_archive(file->bytes())) return s;
  std::string gedcom;
  s = read_gedzip(file->bytes(), &gedcom);
  // The archive is read through the mapping, so the extracted text replaces it only after
  // read_gedzip has returned. The text is moved into file because gedcom ends with this call.
  file->hold(std::move(gedcom));
  return s;
}

namespace {

std::string log_text(const std::vector<std::string>& head, const ImportResult& result) {
  std::string text;
  for (const std::string& h : head) text += h + "\n";
  return text + result.log_body;
}

}  // namespace

ImportResult import_gedcom(FileSystem& fs, std::string_view bytes, const std::string& name,
                           DataSet& data, GedcomProgress& progress) {
  ImportResult result;
  ImportLog log;
  // Until the import ends, the log says it did not finish; a log that cannot be written here
  // is reported by the write at the end, which tells the outcome.
  (void)replace_file(
      fs, data.dir() + kImportLogName,
      "GEDCOM import of " + name + "\n" + not_saved_text("the import did not finish") + "\n");
  Encoding encoding = detect_encoding(bytes);
  result.encoding = encoding.description;
  // The text as UTF-8: the file's bytes themselves when they are already, else decoded ones.
  std::string decoded;
  std::string_view utf8 = bytes.substr(std::min(encoding.skip, bytes.size()));
  if (!decodes_unchanged(bytes, encoding)) {
    DecodeReport report;
    Status s = decode_to_utf8(bytes, encoding, &decoded, &report);
    if (!s.ok()) log.note(s.message());
    note_decoding(report, utf8, &log);
    utf8 = decoded;
  }
  // A byte-order mark that the decoding kept (UTF-16 without a mark cannot have one).
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);

  ImportModel model;
  model.individual_room = static_cast<size_t>(std::max(0, kMaxRecords - data.ind.count()));
  model.family_room = static_cast<size_t>(std::max(0, 2 * kMaxRecords - data.mar.count()));
  Cp437Encoder encoder;
  const bool began_with_header =
      read_records(utf8, encoder, &model, &log, progress, &result.after_trailer);
  if (model.lines == 0) {
    log.note("The file holds no GEDCOM lines.");
  } else if (!began_with_header) {
    log.note("The file does not begin with a HEAD record: it may not be a GEDCOM file.");
  }
  SecondHalf second(progress);
  ApplyOutcome outcome = apply_records(model, data, log, second);
  result.trailer = model.trailer;
  // The records are written: their model is let go before kept.dat grows.
  model = ImportModel();
  // What the records cannot hold is kept beside them, from the text itself.
  KeepInput keep;
  keep.utf8 = utf8;
  keep.rins = std::move(outcome.rins);
  keep.mrins = std::move(outcome.mrins);
  keep.submitter = outcome.submitter;
  keep.gedcom7 = is_gedcom7_text(utf8);
  outcome.counts.places += keep_the_rest(keep, data, encoder, &log).places;
  log.forget_read_past_records();
  std::string().swap(decoded);
  result.counts = outcome.counts;
  result.full_files = outcome.full_files;
  result.not_held = outcome.not_held;
  result.cut = log.cut_count();
  result.replaced = log.replaced_count();
  result.ignored = log.ignored_count();
  result.unlinked = log.unlinked_count();
  result.dropped = log.dropped_count();

  std::vector<std::string> head = {"GEDCOM import of " + name, "Character set: " + result.encoding,
                                   "Imported: " + counts_text(result.counts) + "."};
  // An import that could not hold everything did not succeed, whatever its trailer says.
  head.push_back(result.full_files.empty() ? import_final_message(result)
                                           : import_stop_message(result));
  result.log_head = std::move(head);
  result.log_body = log.text({});
  data.write_with_next_commit(data.dir() + kImportLogName, log_text(result.log_head, result));
  return result;
}

void write_import_log(FileSystem& fs, DataSet& data, const Status& saved, ImportResult* result,
                      bool kept) {
  std::string path = data.dir() + kImportLogName;
  if (saved.ok()) {
    // The log of what was saved was written with the commit.
    if (fs.kind(path) == FileKind::kRegular) result->log_path = path;
    return;
  }
  // Held in the program, the import is saved with the next commit that can be written, and
  // its log with it.
  if (!kept) data.drop_pending_writes();
  std::vector<std::string> head = result->log_head;
  {
    // What was read is still listed below, but nothing of it counts as imported.
    const std::string why = "the data set could not be written (" + saved.message() + ")";
    head = {head[0],
            kept ? "Nothing is saved yet: " + why +
                       ". The import stays in the program and is saved with the next change "
                       "that can be written."
                 : not_saved_text(why),
            head[1]};
  }
  if (replace_file(fs, path, log_text(head, *result)).ok()) result->log_path = path;
}

std::string import_final_message(const ImportResult& result) {
  if (!result.trailer) return "No TRLR record - possibly bad data";
  if (result.after_trailer == 1) return "1 line after the end of the file was not read";
  if (result.after_trailer > 1) {
    return std::to_string(result.after_trailer) + " lines after the end of the file were not read";
  }
  return "File successfully imported...";
}

bool import_read_whole(const ImportResult& result) {
  return result.trailer && result.after_trailer == 0;
}

// Kinds with a count of zero are skipped, so 2 individuals, 0 families and 1 in notes give "2
// individuals, the notes of 1 individual". The notes figure counts people whose notes were left
// out, not lines.
std::string not_held_text(const NotHeld& n) {
  std::vector<std::string> parts;
  if (n.individuals > 0) parts.push_back(plural(n.individuals, "individual", "individuals"));
  if (n.families > 0) parts.push_back(plural(n.families, "family", "families"));
  if (n.notes > 0) {
    parts.push_back("the notes of " + plural(n.notes, "individual", "individuals"));
  }
  if (n.places > 0) parts.push_back(plural(n.places, "place", "places"));
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

// Each full file's message comes first, then the totals. With 5 individuals and 1 family imported
// and 3 places left out, the text ends "imported 5 individuals and 1 family; not held: 3 places
// (listed in import.log)".
std::string import_stop_message(const ImportResult& result) {
  if (result.full_files.empty()) return std::string();
  std::string out;
  for (const std::string& file : result.full_files) out += file_full_message(file) + "; ";
  out += "imported " + plural(result.counts.individuals, "individual", "individuals") + " and " +
         plural(result.counts.families, "family", "families");
  std::string left = not_held_text(result.not_held);
  if (!left.empty()) out += "; not held: " + left + " (listed in import.log)";
  return out;
}

}  // namespace kledg
