#include "gedcom/export_records.h"

#include <array>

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

bool individual_is_exported(DataSet& data, int rin) {
  IND ind;
  return rin > 0 && data.ind.get(rin, &ind) && !is_deleted(ind);
}

void write_address(GedcomWriter& w, DataSet& data, int rin, const IND& ind) {
  ADD address;
  if (!find_address(data, rin, ind, &address)) return;
  w.line("1 ADDR", address.ADD1.clip());
  // A blank second line is written when a third follows, so the third stays the third.
  if (!address.ADD2.blank() || !address.ADD3.blank()) w.line("2 CONT", address.ADD2.clip());
  if (!address.ADD3.blank()) w.line("2 CONT", address.ADD3.clip());
  // PHON stands beside ADDR in GEDCOM 5.5's address structure, not under it.
  if (!address.PHONE.blank()) w.line("1 PHON", address.PHONE.clip());
}

// The DATE line under an event or ordinance, at level.
void write_date(GedcomWriter& w, const std::string& level, const Str<11>& date) {
  std::string value = write_gedcom_date(date);
  if (!value.empty()) w.line(level + " DATE", value);
}

void write_event(GedcomWriter& w, DataSet& data, const char* tag, const Str<11>& date, int place) {
  if (date.blank() && place <= 0) return;
  w.line(tag);
  write_date(w, "2", date);
  std::string name;
  if (place_name(data, place, &name)) w.line("2 PLAC", name);
}

void write_ordinance(GedcomWriter& w, const char* tag, const char* level, const Str<11>& date,
                     const Str<3>& temple) {
  if (date.blank() && temple.blank()) return;
  std::string sub(level);
  w.line(std::string(tag));
  write_date(w, sub, date);
  if (!temple.blank()) w.line(sub + " TEMP", temple.clip());
}

void write_notes(GedcomWriter& w, DataSet& data, int rin, const IND& ind) {
  std::vector<std::string> lines = exported_note_lines(data, rin, ind);
  // One note: its first line on the NOTE line, each further line on a CONT line.
  for (size_t i = 0; i < lines.size(); ++i) {
    w.long_line(i == 0 ? "1 NOTE" : "2 CONT", 2, lines[i]);
  }
}

// The sealing to parents, in the individual's record with the family it was made to. The
// standard's SLGC must name that family: without one it is written as the extension _SLGC,
// which this program reads back.
void write_child_sealing(GedcomWriter& w, DataSet& data, const IND& ind) {
  if (ind.SEALDATE.blank() && ind.SEALTEMP.blank()) return;
  if (sealing_is_extension(data, ind)) {
    write_ordinance(w, "1 _SLGC", "2", ind.SEALDATE, ind.SEALTEMP);
    return;
  }
  write_ordinance(w, "1 SLGC", "2", ind.SEALDATE, ind.SEALTEMP);
  w.line("2 FAMC " + gedcom_xref('F', ind.PAR_MRIN));
}

void write_family_link(GedcomWriter& w, DataSet& data, const char* head, int mrin,
                       std::vector<bool>* families) {
  if (!family_is_exported(data, mrin)) return;
  (*families)[mrin] = true;
  w.line(std::string(head) + " " + gedcom_xref('F', mrin));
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
    IND owner;
    const bool someone_elses = entry.RIN != rin && entry.RIN > 0 &&
                               data.ind.get(entry.RIN, &owner) && !is_deleted(owner) &&
                               text_key(owner.NAME.view()) == key;
    if (someone_elses) continue;
    int rank = 1 + (entry.NAME.view() == ind.NAME.view() ? 1 : 0) + (entry.RIN == rin ? 2 : 0);
    if (rank > best_rank) {
      best_rank = rank;
      *out = entry;
    }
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
                  const USR& user) {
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
  w.line("0 @S1@ SUBM");
  w.line("1 NAME", user.UNAME.clip());
  w.line("1 ADDR", user.UADD1.clip());
  w.line("2 CONT", user.UADD2.clip());
  w.line("1 PHON", user.PHONE.clip());
  if (!user.USTAKE.blank() || !user.STAKENO.blank()) {
    w.line("1 _STAL");
    w.line("2 NAME", user.USTAKE.clip());
    w.line("2 NUMB", user.STAKENO.clip());
  }
}

void write_individual(GedcomWriter& w, DataSet& data, int rin, const IND& ind,
                      std::vector<bool>* families) {
  w.line("0 " + gedcom_xref('I', rin) + " INDI");
  w.name_line("1 NAME", gedcom_name_parts(ind.NAME));
  // The standard's values are M, F and U; a blank sex is not written.
  if (!ind.SEX.blank())
    w.line("1 SEX", ind.SEX.view() == "M" || ind.SEX.view() == "F" ? ind.SEX.view() : "U");
  write_address(w, data, rin, ind);
  if (!ind.OCCUP.blank()) w.line("1 OCCU", ind.OCCUP.clip());
  write_event(w, data, "1 BIRT", ind.BIRTHDATE, ind.BIRTHPLACE);
  write_event(w, data, "1 CHR", ind.CHRDATE, ind.CHRPLACE);
  write_event(w, data, "1 DEAT", ind.DEATHDATE, ind.DEATHPLACE);
  write_event(w, data, "1 BURI", ind.BURDATE, ind.BURPLACE);
  write_ordinance(w, "1 BAPL", "2", ind.BAPDATE, ind.BAPTEMP);
  write_ordinance(w, "1 ENDL", "2", ind.ENDDATE, ind.ENDTEMP);
  write_child_sealing(w, data, ind);
  write_notes(w, data, rin, ind);
  for (int16_t mrin : ind.MRIN) {
    if (mrin > 0) write_family_link(w, data, "1 FAMS", mrin, families);
  }
  if (ind.PAR_MRIN > 0) write_family_link(w, data, "1 FAMC", ind.PAR_MRIN, families);
}

void write_family(GedcomWriter& w, DataSet& data, int mrin, const MAR& mar) {
  w.line("0 " + gedcom_xref('F', mrin) + " FAM");
  // A missing spouse is left out rather than written as @I00000@, which names no record.
  if (individual_is_exported(data, mar.HUSBAND)) w.line("1 HUSB " + gedcom_xref('I', mar.HUSBAND));
  if (individual_is_exported(data, mar.WIFE)) w.line("1 WIFE " + gedcom_xref('I', mar.WIFE));
  for (int16_t rin : mar.CHILD) {
    if (rin <= 0 || !individual_is_exported(data, rin)) continue;
    w.line("1 CHIL " + gedcom_xref('I', rin));
  }
  if (!mar.MARDATE.blank() || mar.MARPLACE > 0) {
    w.line("1 MARR");
    write_date(w, "2", mar.MARDATE);
    std::string name;
    if (place_name(data, mar.MARPLACE, &name)) w.line("2 PLAC", name);
  }
  write_ordinance(w, "1 SLGS", "2", mar.SEALDATE, mar.SEALPLACE);
}

bool family_is_exported(DataSet& data, int mrin) {
  MAR mar;
  if (mrin <= 0 || !data.mar.get(mrin, &mar)) return false;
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
