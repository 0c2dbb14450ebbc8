#include "gedcom7/export7.h"

#include <array>
#include <string_view>
#include <vector>

#include "gedcom/export_kept.h"
#include "gedcom/export_records.h"
#include "gedcom/gedcom_lines.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/gedcom_writer.h"
#include "gedcom7/export7_kept.h"
#include "gedcom7/gedcom7_date.h"
#include "screen/cp437.h"
#include "store/replace_file.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<const char*, 7> kExtensionTags = {"_FLAG1", "_FLAG2",   "_FLAG3",   "_FLAG4",
                                                       "_STAKE", "_STAKENO", "_DATETEXT"};
constexpr int kReportEvery = 256;

// The lines of the file as UTF-8. A payload's code page 437 text is converted; only a leading
// "@" is doubled, as the standard escapes it; trailing blanks are not written.
class Writer {
 public:
  void line(std::string_view head, std::string_view value = std::string_view()) {
    out_ += head;
    size_t end = value.find_last_not_of(' ');
    value = value.substr(0, end == std::string_view::npos ? 0 : end + 1);
    if (!value.empty()) {
      out_ += ' ';
      if (value[0] == '@') out_ += '@';
      for (char c : value) {
        // Printable ASCII is itself in UTF-8; the rest goes through the code page.
        if (c >= 0x20 && c < 0x7F) {
          out_ += c;
        } else {
          append_utf8(cp437_to_unicode(static_cast<uint8_t>(c)), &out_);
        }
      }
    }
    out_ += '\n';
  }
  // A NAME line "given /surname/ suffix"; a slash inside a piece is written as U+2044
  // FRACTION SLASH, as the 5.5 export writes it, so the value's own slashes mark the surname.
  void name_line(std::string_view head, const NameParts& name) {
    out_ += head;
    out_ += ' ';
    if (!name.given.empty()) {
      if (name.given[0] == '@') out_ += '@';
      piece(name.given);
      out_ += ' ';
    }
    out_ += '/';
    piece(name.surname);
    out_ += '/';
    if (!name.suffix.empty()) {
      out_ += ' ';
      piece(name.suffix);
    }
    out_ += '\n';
  }
  std::string& text() { return out_; }

 private:
  void piece(std::string_view cp437) {
    for (char c : cp437) {
      if (c == '/') {
        out_ += "\xE2\x81\x84";
      } else if (c >= 0x20 && c < 0x7F) {
        out_ += c;
      } else {
        append_utf8(cp437_to_unicode(static_cast<uint8_t>(c)), &out_);
      }
    }
  }

  std::string out_;
};

std::string xref(char kind, int number) {
  return gedcom_xref(kind, number);
}

std::string two_digits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

bool individual_is_exported(DataSet& data, int rin) {
  IND ind;
  return rin > 0 && data.ind.get(rin, &ind) && !is_deleted(ind);
}

// What is kept for one record, with what the export writes itself from the fields.
struct Kept7 {
  const KeptSet* k = nullptr;
  Kept7Skip skip;
};

void write_kept(Writer& w, DataSet& data, const Kept7& kept, int slot, int index = -1) {
  if (kept.k != nullptr) write_kept7(&w.text(), data, *kept.k, slot, index, kept.skip);
}

// An event's date at level 2. Text that holds no date at all goes in _DATETEXT, since a DATE
// must hold one. The whole date the file gave stands in for the field while the field holds
// what was read of it.
void write_date(Writer& w, DataSet& data, const Str<11>& stored, Kept7* kept, int slot) {
  std::string whole;
  if (kept->k != nullptr && kept->k->whole(slot, "DATE", stored.clip(), &whole)) {
    append_kept7_line(&w.text(), 2, "DATE " + whole);
  } else if (!stored.blank()) {
    Gedcom7Date date = gedcom7_date(stored.view());
    if (date.value.empty()) {
      w.line("2 _DATETEXT", date.phrase);
      kept->skip.date_text = true;
    } else {
      w.line("2 DATE", date.value);
      if (!date.phrase.empty()) w.line("3 PHRASE", date.phrase);
    }
  }
  // The phrases kept under the date.
  if (kept->k != nullptr) {
    write_kept7(&w.text(), data, *kept->k, slot, -1, kept->skip, true);
  }
}

// A field's line: the whole text while the field holds what the import stored.
void write_field(Writer& w, const Kept7& kept, int level, std::string_view tag,
                 const std::string& stored, int slot) {
  std::string whole;
  if (kept.k != nullptr && kept.k->whole(slot, tag, stored, &whole)) {
    append_kept7_line(&w.text(), level, std::string(tag) + " " + whole);
  } else {
    w.line(std::to_string(level) + " " + std::string(tag), stored);
  }
}

bool kept_for(const Kept7& kept, int slot) {
  return kept.k != nullptr && (kept.k->has(slot) || kept.k->has_whole(slot, "DATE"));
}

// An event's or ordinance's own line: its value too, when the file gave one.
void write_event_line(Writer& w, const char* tag, const Kept7& kept, int slot) {
  std::string whole;
  if (kept.k != nullptr && kept.k->whole(slot, tag, "", &whole)) {
    append_kept7_line(&w.text(), 1, std::string(tag) + " " + whole);
  } else {
    w.line(std::string("1 ") + tag);
  }
}

void write_header(Writer& w, const DateTime& when, bool submitter) {
  w.line("0 HEAD");
  w.line("1 GEDC");
  w.line("2 VERS 7.0");
  w.line("1 SCHMA");
  for (const char* tag : kExtensionTags) {
    w.line(std::string("2 TAG ") + tag + " " + kExtensionBase + (tag + 1));
  }
  w.line("1 SOUR KINDRED_LEDGER");
  w.line("2 VERS 4.0");
  w.line("2 NAME Kindred Ledger");
  std::string month = when.month >= 1 && when.month <= 12 ? kMonths[when.month - 1] : "JAN";
  w.line("1 DATE " + std::to_string(when.day) + " " + month + " " + std::to_string(when.year));
  w.line("2 TIME " + two_digits(when.hour) + ":" + two_digits(when.minute));
  if (submitter) w.line("1 SUBM @U1@");
}

bool has_submitter(const USR& user) {
  return !user.UNAME.blank() || !user.UADD1.blank() || !user.UADD2.blank() || !user.PHONE.blank() ||
         !user.USTAKE.blank() || !user.STAKENO.blank();
}

void write_event(Writer& w, DataSet& data, const char* tag, const Str<11>& date, int place,
                 Kept7 kept, int slot) {
  std::string name;
  bool has_place = place_name(data, place, &name);
  if (date.blank() && !has_place && !kept_for(kept, slot)) return;
  write_event_line(w, tag, kept, slot);
  const size_t end_of_line = w.text().size();
  write_date(w, data, date, &kept, slot);
  if (has_place) write_field(w, kept, 2, "PLAC", name, slot);
  write_kept(w, data, kept, slot);
  // An event known to have happened, and no more: the standard says so by Y.
  if (w.text().size() == end_of_line && w.text().ends_with(std::string(" ") + tag + "\n")) {
    w.text().insert(end_of_line - 1, " Y");
  }
}

// The sealing to parents names the parents' family (@VOID@ when it is not known).
void write_ordinance(Writer& w, DataSet& data, const char* tag, const Str<11>& date,
                     const Str<3>& temple, Kept7 kept, int slot, const std::string& family = "") {
  if (date.blank() && temple.blank() && !kept_for(kept, slot)) return;
  write_event_line(w, tag, kept, slot);
  write_date(w, data, date, &kept, slot);
  if (!temple.blank() || (kept.k != nullptr && kept.k->has_whole(slot, "TEMP"))) {
    write_field(w, kept, 2, "TEMP", temple.clip(), slot);
  }
  if (!family.empty()) w.line("2 FAMC " + family);
  write_kept(w, data, kept, slot);
}

// Lines written at one level more: the address the file gave, under a residence.
std::string one_level_down(const std::string& lines) {
  std::string out;
  size_t i = 0;
  while (i < lines.size()) {
    size_t end = lines.find('\n', i);
    size_t sp = lines.find(' ', i);
    out += std::to_string(std::stoi(lines.substr(i, sp - i)) + 1);
    out += lines.substr(sp, end + 1 - sp);
    i = end + 1;
  }
  return out;
}

// The lines of the text as kept lines read back from a GEDCOM 7 file would hold them.
std::string as_kept(const std::string& lines) {
  std::string out;
  size_t i = 0;
  while (i < lines.size()) {
    size_t end = lines.find('\n', i);
    GedcomLine line;
    if (parse_gedcom_line(std::string_view(lines).substr(i, end - i), &line)) {
      out += std::to_string(line.level) + " " + std::string(line.tag);
      if (!line.value.empty()) out += " " + seven_value_as_55(line.value);
      out += "\n";
    }
    i = end + 1;
  }
  return out;
}

void write_address(Writer& w, DataSet& data, int rin, const IND& ind, Kept7* kept) {
  ADD address;
  if (!find_address(data, rin, ind, &address)) return;
  const size_t start = w.text().size();
  // The standard keeps a person's address on a residence.
  w.line("1 RESI");
  // The address as the file gave it, while the book holds what the import stored of it.
  std::string whole;
  const std::string stored = address.ADD1.clip() + "|" + address.ADD2.clip() + "|" +
                             address.ADD3.clip() + "|" + address.PHONE.clip();
  if (kept->k != nullptr && kept->k->whole(kSlotAddr, "ADDR", stored, &whole)) {
    std::string lines;
    write_kept7(&lines, data, *kept->k, kSlotAddr, -1, kept->skip);
    w.text() += one_level_down(lines);
  } else {
    w.line("2 ADDR", address.ADD1.clip());
    // A blank second line is written when a third follows, so the third stays the third.
    if (!address.ADD2.blank() || !address.ADD3.blank()) w.line("3 CONT", address.ADD2.clip());
    if (!address.ADD3.blank()) w.line("3 CONT", address.ADD3.clip());
  }
  if (!address.PHONE.blank()) w.line("2 PHON", address.PHONE.clip());
  // Read back, the residence is kept beside the address: it is not written twice.
  kept->skip.address = as_kept(w.text().substr(start));
}

// The notes chain as one NOTE with a CONT for every further line; the notes as the file gave
// them while the chain holds what the import stored of them.
void write_notes(Writer& w, DataSet& data, int rin, const IND& ind, const Kept7& kept) {
  std::vector<std::string> lines = exported_note_lines(data, rin, ind);
  if (kept.k != nullptr && kept.k->has_whole(kSlotNote, "NOTE")) {
    std::string stored, whole;
    for (size_t i = 0; i < lines.size(); ++i) stored += (i > 0 ? "\n" : "") + lines[i];
    if (kept.k->whole(kSlotNote, "NOTE", stored, &whole)) {
      write_kept(w, data, kept, kSlotNote);
      return;
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) w.line(i == 0 ? "1 NOTE" : "2 CONT", lines[i]);
}

const char* sex_of(const IND& ind) {
  if (ind.SEX.view() == "M") return "M";
  if (ind.SEX.view() == "F") return "F";
  return "U";
}

bool family_has_member(DataSet& data, const MAR& mar) {
  if (individual_is_exported(data, mar.HUSBAND) || individual_is_exported(data, mar.WIFE)) {
    return true;
  }
  for (int16_t child : mar.CHILD) {
    if (individual_is_exported(data, child)) return true;
  }
  return false;
}

// Which families are written, by MRIN: each is looked up for every member who names it.
std::vector<bool> written_families(DataSet& data) {
  std::vector<bool> written(static_cast<size_t>(data.mar.count()) + 1, false);
  MAR mar;
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    written[mrin] = data.mar.get(mrin, &mar) && family_has_member(data, mar);
  }
  return written;
}

bool family_written(const std::vector<bool>& written, int mrin) {
  return mrin > 0 && mrin < static_cast<int>(written.size()) && written[mrin];
}

void write_individual(Writer& w, DataSet& data, const std::vector<bool>& families, int rin,
                      const IND& ind) {
  w.line("0 " + xref('I', rin) + " INDI");
  // Most records keep nothing beside them; they are written without looking further.
  KeptSet set(data, KeptOwner::kIndividual, rin);
  Kept7 kept;
  kept.k = set.empty() ? nullptr : &set;
  std::string whole;
  if (kept.k != nullptr && kept.k->whole(kSlotName, "NAME", ind.NAME.clip(), &whole)) {
    append_kept7_line(&w.text(), 1, "NAME " + whole);
  } else {
    w.name_line("1 NAME", gedcom_name_parts(ind.NAME));
  }
  write_kept(w, data, kept, kSlotName);
  // A blank sex is not written, so it comes back blank rather than as "?" (U).
  const std::string sex(ind.SEX.view());
  if (kept.k != nullptr && kept.k->whole(kSlotSex, "SEX", sex, &whole)) {
    append_kept7_line(&w.text(), 1, "SEX " + whole);
  } else if (!ind.SEX.blank()) {
    w.line("1 SEX", sex_of(ind));
  }
  write_kept(w, data, kept, kSlotSex);
  const Str<1>* flags[4] = {&ind.FLAG1, &ind.FLAG2, &ind.FLAG3, &ind.FLAG4};
  for (int i = 0; i < 4; ++i) {
    if (flags[i]->blank()) continue;
    w.line("1 " + std::string(kExtensionTags[i]), flags[i]->view());
    kept.skip.flags[i] = true;
  }
  if (!ind.OCCUP.blank()) write_field(w, kept, 1, "OCCU", ind.OCCUP.clip(), kSlotOccu);
  write_kept(w, data, kept, kSlotOccu);
  write_event(w, data, "BIRT", ind.BIRTHDATE, ind.BIRTHPLACE, kept, kSlotBirt);
  write_event(w, data, "CHR", ind.CHRDATE, ind.CHRPLACE, kept, kSlotChr);
  write_event(w, data, "DEAT", ind.DEATHDATE, ind.DEATHPLACE, kept, kSlotDeat);
  write_event(w, data, "BURI", ind.BURDATE, ind.BURPLACE, kept, kSlotBuri);
  write_address(w, data, rin, ind, &kept);
  write_ordinance(w, data, "BAPL", ind.BAPDATE, ind.BAPTEMP, kept, kSlotBapl);
  write_ordinance(w, data, "ENDL", ind.ENDDATE, ind.ENDTEMP, kept, kSlotEndl);
  // The standard's SLGC names the parents' family: @VOID@ when there is none.
  write_ordinance(
      w, data, "SLGC", ind.SEALDATE, ind.SEALTEMP, kept, kSlotSlgc,
      family_written(families, ind.PAR_MRIN) ? xref('F', ind.PAR_MRIN) : std::string("@VOID@"));
  write_notes(w, data, rin, ind, kept);
  for (int16_t mrin : ind.MRIN) {
    if (!family_written(families, mrin)) continue;
    w.line("1 FAMS " + xref('F', mrin));
    write_kept(w, data, kept, kSlotFams, mrin);
  }
  if (family_written(families, ind.PAR_MRIN)) {
    w.line("1 FAMC " + xref('F', ind.PAR_MRIN));
    write_kept(w, data, kept, kSlotFamc, ind.PAR_MRIN);
  }
  write_kept(w, data, kept, kSlotRecord);
}

void write_family(Writer& w, DataSet& data, int mrin, const MAR& mar) {
  w.line("0 " + xref('F', mrin) + " FAM");
  KeptSet set(data, KeptOwner::kFamily, mrin);
  Kept7 kept;
  kept.k = set.empty() ? nullptr : &set;
  if (individual_is_exported(data, mar.HUSBAND)) {
    w.line("1 HUSB " + xref('I', mar.HUSBAND));
    write_kept(w, data, kept, kSlotHusb);
  }
  if (individual_is_exported(data, mar.WIFE)) {
    w.line("1 WIFE " + xref('I', mar.WIFE));
    write_kept(w, data, kept, kSlotWife);
  }
  for (int16_t rin : mar.CHILD) {
    if (!individual_is_exported(data, rin)) continue;
    w.line("1 CHIL " + xref('I', rin));
    write_kept(w, data, kept, kSlotChil, rin);
  }
  write_event(w, data, "MARR", mar.MARDATE, mar.MARPLACE, kept, kSlotMarr);
  write_ordinance(w, data, "SLGS", mar.SEALDATE, mar.SEALPLACE, kept, kSlotSlgs);
  write_kept(w, data, kept, kSlotRecord);
}

void write_submitter(Writer& w, DataSet& data, const USR& user) {
  w.line("0 @U1@ SUBM");
  KeptSet set(data, KeptOwner::kSubmitter, 1);
  Kept7 kept;
  kept.k = set.empty() ? nullptr : &set;
  std::string whole;
  // NAME is required; a submitter known only by an address is "Unknown".
  if (kept.k != nullptr && kept.k->whole(kSlotSubmName, "NAME", user.UNAME.clip(), &whole)) {
    append_kept7_line(&w.text(), 1, "NAME " + whole);
  } else {
    w.line("1 NAME", user.UNAME.blank() ? std::string("Unknown") : user.UNAME.clip());
  }
  write_kept(w, data, kept, kSlotSubmName);
  if (kept.k != nullptr &&
      kept.k->whole(kSlotSubmAddr, "ADDR", user.UADD1.clip() + "|" + user.UADD2.clip(), &whole)) {
    write_kept(w, data, kept, kSlotSubmAddr);
  } else if (!user.UADD1.blank() || !user.UADD2.blank()) {
    w.line("1 ADDR", user.UADD1.clip());
    if (!user.UADD2.blank()) w.line("2 CONT", user.UADD2.clip());
  }
  if (!user.PHONE.blank()) write_field(w, kept, 1, "PHON", user.PHONE.clip(), kSlotSubmPhon);
  write_kept(w, data, kept, kSlotSubmPhon);
  if (!user.USTAKE.blank() || !user.STAKENO.blank()) {
    w.line("1 _STAKE", user.USTAKE.clip());
    if (!user.STAKENO.blank()) w.line("2 _STAKENO", user.STAKENO.clip());
    kept.skip.stake = true;
  }
  write_kept(w, data, kept, kSlotRecord);
}

}  // namespace

std::string gedcom7_text(DataSet& data, const DateTime& when, GedcomProgress& progress,
                         ExportResult* result) {
  *result = ExportResult();
  Writer w;
  USR user;
  // A submitter record that holds nothing but kept lines is written too.
  const bool has_user = data.usr.get(1, &user);
  bool submitter =
      (has_user && has_submitter(user)) || !kept_lines(data.kept, KeptOwner::kSubmitter, 1).empty();
  write_header(w, when, submitter);
  const int individuals = data.ind.count();
  const int families = data.mar.count();
  const int64_t steps = static_cast<int64_t>(individuals) + families;
  const std::vector<bool> written = written_families(data);
  IND ind;
  for (int rin = 1; rin <= individuals; ++rin) {
    if (!data.ind.get(rin, &ind) || is_deleted(ind)) continue;
    write_individual(w, data, written, rin, ind);
    ++result->individuals;
    if (rin % kReportEvery == 0) progress.fraction(rin, steps);
  }
  MAR mar;
  for (int mrin = 1; mrin <= families; ++mrin) {
    if (!family_written(written, mrin) || !data.mar.get(mrin, &mar)) continue;
    write_family(w, data, mrin, mar);
    ++result->families;
    if (mrin % kReportEvery == 0) progress.fraction(individuals + mrin, steps);
  }
  if (submitter) write_submitter(w, data, user);
  write_kept7_records(&w.text(), data);
  w.line("0 TRLR");
  progress.fraction(steps, steps);
  return std::move(w.text());
}

bool is_gedcom7_file_name(const std::string& name) {
  constexpr std::string_view kSuffix = ".ged7";
  return name.size() > kSuffix.size() &&
         std::string_view(name).substr(name.size() - kSuffix.size()) == kSuffix;
}

Status export_gedcom7(FileSystem& fs, DataSet& data, const std::string& path, const DateTime& when,
                      GedcomProgress& progress, ExportResult* result) {
  progress.message("Creating GEDCOM file...");
  // As the 5.5 export: the new file is started first, so a name that cannot be used is
  // reported before any work, and an existing file is replaced only once the new one is whole.
  Status s = try_replacement(fs, path);
  if (!s.ok()) return s;
  return replace_file(fs, path, gedcom7_text(data, when, progress, result));
}

}  // namespace kledg
