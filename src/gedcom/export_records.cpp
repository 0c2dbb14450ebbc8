#include "gedcom/export_records.h"

#include <array>

#include "gedcom/export_kept.h"
#include "gedcom/gedcom_date.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/progress.h"
#include "store/key_index.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kNoteLinesWritten = 11;
constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string two_digits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

// The rule behind the HUSB, WIFE and CHIL links: a positive RIN whose record can be read and is
// not deleted. The export loop leaves out individuals by the same test, so these links do not
// point at a person who was skipped.
bool individual_is_exported(DataSet& data, int rin) {
  IND ind;
  return rin > 0 && data.ind.get(rin, &ind) && !is_deleted(ind);
}

void write_address(GedcomWriter& w, DataSet& data, int rin, const IND& ind, const KeptSet* k) {
  ADD address;
  if (!find_address(data, rin, ind, &address)) return;
  // The address as the file gave it, while the book holds what the import stored of it.
  if (k != nullptr && k->has_whole(kSlotAddr, "ADDR")) {
    std::string whole;
    const std::string stored = address.ADD1.clip() + "|" + address.ADD2.clip() + "|" +
                               address.ADD3.clip() + "|" + address.PHONE.clip();
    if (k->whole(kSlotAddr, "ADDR", stored, &whole)) {
      k->write(w, kSlotAddr);
      if (!address.PHONE.blank()) w.line("1 PHON", address.PHONE.clip());
      return;
    }
  }
  w.line("1 ADDR", address.ADD1.clip());
  // A blank second line is written when a third follows, so the third stays the third.
  if (!address.ADD2.blank() || !address.ADD3.blank()) w.line("2 CONT", address.ADD2.clip());
  if (!address.ADD3.blank()) w.line("2 CONT", address.ADD3.clip());
  // PHON stands beside ADDR in GEDCOM 5.5's address structure, not under it.
  if (!address.PHONE.blank()) w.line("1 PHON", address.PHONE.clip());
}

// The DATE line under an event or ordinance, at level.
void write_date(GedcomWriter& w, const std::string& level, const Str<11>& date,
                const KeptSet* k = nullptr, int slot = kSlotRecord) {
  std::string whole;
  if (k != nullptr && k->whole(slot, "DATE", date.clip(), &whole)) {
    w.raw_line(level + " DATE", std::stoi(level) + 1, whole, GedcomWriter::kLongestLine);
    return;
  }
  std::string value = write_gedcom_date(date);
  if (!value.empty()) w.line(level + " DATE", value);
}

// An event's or ordinance's own line: its value too, when the file gave one.
void write_event_line(GedcomWriter& w, std::string_view head, const KeptSet* k, int slot) {
  std::string whole;
  std::string_view tag = head.substr(head.find(' ') + 1);
  if (k != nullptr && k->whole(slot, tag, "", &whole)) {
    w.raw_line(head, 2, whole, GedcomWriter::kLongestLine);
  } else {
    w.line(head);
  }
}

// The place line of an event: the whole name while the place keeps what the import stored.
void write_place(GedcomWriter& w, DataSet& data, int place, const KeptSet* k, int slot) {
  std::string name, whole;
  if (!place_name(data, place, &name)) return;
  if (k != nullptr && k->whole(slot, "PLAC", name, &whole)) {
    w.raw_line("2 PLAC", 3, whole, GedcomWriter::kLongestLine);
  } else {
    w.line("2 PLAC", name);
  }
}

bool kept_for(const KeptSet* k, int slot) {
  return k != nullptr && (k->has(slot) || k->has_whole(slot, "DATE"));
}

void write_event(GedcomWriter& w, DataSet& data, const char* tag, const Str<11>& date, int place,
                 const KeptSet* k = nullptr, int slot = kSlotRecord) {
  if (date.blank() && place <= 0 && !kept_for(k, slot)) return;
  write_event_line(w, tag, k, slot);
  write_date(w, "2", date, k, slot);
  write_place(w, data, place, k, slot);
  if (k != nullptr) k->write(w, slot);
}

void write_ordinance(GedcomWriter& w, const char* tag, const char* level, const Str<11>& date,
                     const Str<3>& temple, const KeptSet* k = nullptr, int slot = kSlotRecord) {
  if (date.blank() && temple.blank() && !kept_for(k, slot)) return;
  std::string sub(level);
  write_event_line(w, tag, k, slot);
  write_date(w, sub, date, k, slot);
  std::string whole;
  if (k != nullptr && k->whole(slot, "TEMP", temple.clip(), &whole)) {
    w.raw_line(sub + " TEMP", std::stoi(sub) + 1, whole, GedcomWriter::kLongestLine);
  } else if (!temple.blank()) {
    w.line(sub + " TEMP", temple.clip());
  }
  if (k != nullptr) k->write(w, slot);
}

void write_notes(GedcomWriter& w, DataSet& data, int rin, const IND& ind, const KeptSet* k) {
  std::vector<std::string> lines = exported_note_lines(data, rin, ind);
  // The notes as the file gave them, while the chain holds what the import stored of them.
  if (k != nullptr && k->has_whole(kSlotNote, "NOTE")) {
    std::string stored, whole;
    for (size_t i = 0; i < lines.size(); ++i) stored += (i > 0 ? "\n" : "") + lines[i];
    if (k->whole(kSlotNote, "NOTE", stored, &whole)) {
      k->write(w, kSlotNote);
      return;
    }
  }
  // One note: its first line on the NOTE line, each further line on a CONT line.
  for (size_t i = 0; i < lines.size(); ++i) {
    w.long_line(i == 0 ? "1 NOTE" : "2 CONT", 2, lines[i]);
  }
}

// The sealing to parents, in the individual's record with the family it was made to. The
// standard's SLGC must name that family: without one it is written as the extension _SLGC,
// which this program reads back.
void write_child_sealing(GedcomWriter& w, DataSet& data, const IND& ind, const KeptSet* k) {
  if (ind.SEALDATE.blank() && ind.SEALTEMP.blank()) return;
  if (sealing_is_extension(data, ind)) {
    write_ordinance(w, "1 _SLGC", "2", ind.SEALDATE, ind.SEALTEMP, k, kSlotSlgc);
    return;
  }
  write_ordinance(w, "1 SLGC", "2", ind.SEALDATE, ind.SEALTEMP, k, kSlotSlgc);
  w.line("2 FAMC " + gedcom_xref('F', ind.PAR_MRIN));
}

void write_family_link(GedcomWriter& w, DataSet& data, const char* head, int mrin,
                       std::vector<bool>* families, const KeptSet* k, int slot) {
  if (!family_is_exported(data, mrin)) return;
  (*families)[mrin] = true;
  w.line(std::string(head) + " " + gedcom_xref('F', mrin));
  if (k != nullptr) k->write(w, slot, mrin);
}

// A text field's line: the whole text while the field holds what the import stored.
void write_field(GedcomWriter& w, const char* head, const std::string& value, const KeptSet* k,
                 int slot, std::string_view tag) {
  std::string whole;
  if (k != nullptr && k->whole(slot, tag, value, &whole)) {
    w.raw_line(head, 2, whole, GedcomWriter::kLongestLine);
  } else {
    w.line(head, value);
  }
}

// The submitter record's own lines, each followed by what is kept under it.
void write_submitter(GedcomWriter& w, const USR& user, const KeptSet* k) {
  w.line("0 @S1@ SUBM");
  std::string whole;
  if (k != nullptr && k->whole(kSlotSubmName, "NAME", user.UNAME.clip(), &whole)) {
    w.raw_line("1 NAME", 2, whole, GedcomWriter::kLongestLine);
  } else {
    w.line("1 NAME", user.UNAME.clip());
  }
  if (k != nullptr) k->write(w, kSlotSubmName);
  // The address as the file gave it, while the user information holds what was read of it.
  if (k != nullptr &&
      k->whole(kSlotSubmAddr, "ADDR", user.UADD1.clip() + "|" + user.UADD2.clip(), &whole)) {
    k->write(w, kSlotSubmAddr);
  } else {
    w.line("1 ADDR", user.UADD1.clip());
    w.line("2 CONT", user.UADD2.clip());
  }
  if (k != nullptr && k->whole(kSlotSubmPhon, "PHON", user.PHONE.clip(), &whole)) {
    w.raw_line("1 PHON", 2, whole, GedcomWriter::kLongestLine);
  } else {
    w.line("1 PHON", user.PHONE.clip());
  }
  if (k != nullptr) k->write(w, kSlotSubmPhon);
  if (!user.USTAKE.blank() || !user.STAKENO.blank()) {
    w.line("1 _STAL");
    w.line("2 NAME", user.USTAKE.clip());
    w.line("2 NUMB", user.STAKENO.clip());
  }
}

}  // namespace

bool place_name(DataSet& data, int n, std::string* name) {
  PLA pla;
  if (n <= 0 || !data.pla.get(n, &pla) || is_freed_place(pla)) return false;
  *name = pla.NAME.clip();
  return true;
}

bool find_address(DataSet& data, int rin, const IND& ind, ADD* out) {
  std::string key = text_key(ind.NAME.view());
  int best_rank = 0;
  for (int ord = data.add.key_lower_bound_value(ANAMEKEY, key);
       ord <= data.add.key_size(ANAMEKEY) && data.add.key_value_at(ANAMEKEY, ord) == key; ++ord) {
    ADD entry = data.add.at(data.add.key_record(ANAMEKEY, ord));
    int rank = 1 + (entry.NAME.view() == ind.NAME.view() ? 1 : 0) + (entry.RIN == rin ? 2 : 0);
    // Only a better one counts, so the owner is looked up for that one alone.
    if (rank <= best_rank) continue;
    IND owner;
    const bool someone_elses = entry.RIN != rin && entry.RIN > 0 &&
                               data.ind.get(entry.RIN, &owner) && !is_deleted(owner) &&
                               text_key(owner.NAME.view()) == key;
    if (someone_elses) continue;
    best_rank = rank;
    *out = entry;
  }
  return best_rank > 0;
}

std::vector<std::string> exported_note_lines(DataSet& data, int rin, const IND& ind) {
  std::vector<std::string> lines;
  int n = ind.HISTORY;
  // The first line and at most ten more; a line of another individual ends the chain.
  for (int read = 0; n > 0 && read < kNoteLinesWritten; ++read) {
    HIS line;
    if (!data.his.get(n, &line) || line.INDIV != rin) break;
    lines.push_back(line.NOTE.clip());
    n = line.NEXTPTR;
  }
  // Blank lines at the end of a chain of the editor's ten lines are its room, not text; a
  // shorter chain is as long as its text, blank lines and all.
  if (lines.size() >= static_cast<size_t>(kNotesLines)) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
  }
  return lines;
}

bool sealing_is_extension(DataSet& data, const IND& ind) {
  return (!ind.SEALDATE.blank() || !ind.SEALTEMP.blank()) &&
         !family_is_exported(data, ind.PAR_MRIN);
}

std::string gedcom_xref(char kind, int number) {
  return std::string("@") + kind + five_digits(number) + "@";
}

void write_header(GedcomWriter& w, const std::string& file_name, const DateTime& when,
                  const USR& user, const KeptSet* k) {
  w.line("0 HEAD");
  w.line("1 SOUR Kindred Ledger v4.0");
  w.line("1 DEST Kindred Ledger");
  std::string month = when.month >= 1 && when.month <= 12 ? kMonths[when.month - 1] : "";
  w.line("1 DATE " + two_digits(when.day) + " " + month + " " + std::to_string(when.year));
  w.line("2 TIME " + two_digits(when.hour) + ":" + two_digits(when.minute));
  if (!file_name.empty()) w.line("1 FILE", file_name);  // none for standard output
  // GEDCOM 5.5 requires these, and other programs read the text as ANSEL without CHAR.
  w.line("1 SUBM @S1@");
  w.line("1 GEDC");
  w.line("2 VERS 5.5");
  w.line("2 FORM LINEAGE-LINKED");
  w.line("1 CHAR UTF-8");
  write_submitter(w, user, k);
}

void write_submitter_kept(GedcomWriter& w, DataSet& data) {
  KeptSet k(data, KeptOwner::kSubmitter, 1);
  k.write(w, kSlotRecord);
}

void write_individual(GedcomWriter& w, DataSet& data, int rin, const IND& ind,
                      std::vector<bool>* families, bool address) {
  w.line("0 " + gedcom_xref('I', rin) + " INDI");
  // Most records keep nothing beside them; they are written without looking further.
  KeptSet kept(data, KeptOwner::kIndividual, rin);
  const KeptSet* k = kept.empty() ? nullptr : &kept;
  std::string whole;
  if (k != nullptr && k->whole(kSlotName, "NAME", ind.NAME.clip(), &whole)) {
    w.raw_line("1 NAME", 2, whole, GedcomWriter::kLongestLine);
  } else {
    w.name_line("1 NAME", gedcom_name_parts(ind.NAME));
  }
  if (k != nullptr) k->write(w, kSlotName);
  // The standard's values are M, F and U: "?" is written U, a blank sex not at all (unless the
  // file gave one, kept whole beside it).
  const std::string sex(ind.SEX.view());
  std::string whole_sex;
  if (k != nullptr && k->whole(kSlotSex, "SEX", sex, &whole_sex)) {
    w.raw_line("1 SEX", 2, whole_sex, GedcomWriter::kLongestLine);
  } else if (!ind.SEX.blank()) {
    w.line("1 SEX", sex == "M" || sex == "F" ? sex : "U");
  }
  if (k != nullptr) k->write(w, kSlotSex);
  if (address || k != nullptr) write_address(w, data, rin, ind, k);
  if (!ind.OCCUP.blank()) write_field(w, "1 OCCU", ind.OCCUP.clip(), k, kSlotOccu, "OCCU");
  if (k != nullptr) k->write(w, kSlotOccu);
  write_event(w, data, "1 BIRT", ind.BIRTHDATE, ind.BIRTHPLACE, k, kSlotBirt);
  write_event(w, data, "1 CHR", ind.CHRDATE, ind.CHRPLACE, k, kSlotChr);
  write_event(w, data, "1 DEAT", ind.DEATHDATE, ind.DEATHPLACE, k, kSlotDeat);
  write_event(w, data, "1 BURI", ind.BURDATE, ind.BURPLACE, k, kSlotBuri);
  write_ordinance(w, "1 BAPL", "2", ind.BAPDATE, ind.BAPTEMP, k, kSlotBapl);
  write_ordinance(w, "1 ENDL", "2", ind.ENDDATE, ind.ENDTEMP, k, kSlotEndl);
  write_child_sealing(w, data, ind, k);
  write_notes(w, data, rin, ind, k);
  for (int16_t mrin : ind.MRIN) {
    if (mrin > 0) write_family_link(w, data, "1 FAMS", mrin, families, k, kSlotFams);
  }
  if (ind.PAR_MRIN > 0) {
    write_family_link(w, data, "1 FAMC", ind.PAR_MRIN, families, k, kSlotFamc);
  }
  if (k != nullptr) k->write(w, kSlotRecord);
}

void write_family(GedcomWriter& w, DataSet& data, int mrin, const MAR& mar) {
  w.line("0 " + gedcom_xref('F', mrin) + " FAM");
  KeptSet kept(data, KeptOwner::kFamily, mrin);
  const KeptSet* k = kept.empty() ? nullptr : &kept;
  // A missing spouse is left out rather than written as @I00000@, which names no record.
  if (individual_is_exported(data, mar.HUSBAND)) {
    w.line("1 HUSB " + gedcom_xref('I', mar.HUSBAND));
    if (k != nullptr) k->write(w, kSlotHusb);
  }
  if (individual_is_exported(data, mar.WIFE)) {
    w.line("1 WIFE " + gedcom_xref('I', mar.WIFE));
    if (k != nullptr) k->write(w, kSlotWife);
  }
  for (int16_t rin : mar.CHILD) {
    if (rin <= 0 || !individual_is_exported(data, rin)) continue;
    w.line("1 CHIL " + gedcom_xref('I', rin));
    if (k != nullptr) k->write(w, kSlotChil, rin);
  }
  write_event(w, data, "1 MARR", mar.MARDATE, mar.MARPLACE, k, kSlotMarr);
  write_ordinance(w, "1 SLGS", "2", mar.SEALDATE, mar.SEALPLACE, k, kSlotSlgs);
  if (k != nullptr) k->write(w, kSlotRecord);
}

bool family_is_exported(DataSet& data, int mrin) {
  MAR mar;
  if (mrin <= 0 || !data.mar.get(mrin, &mar)) return false;
  // A spouse number alone is not enough: if the husband is deleted and there is no wife, the
  // children decide.
  if (individual_is_exported(data, mar.HUSBAND) || individual_is_exported(data, mar.WIFE)) {
    return true;
  }
  // Children whose parents are not known still share their family.
  for (int16_t rin : mar.CHILD) {
    if (individual_is_exported(data, rin)) return true;
  }
  return false;
}

}  // namespace kledg
