#pragma once
// What the data set keeps beside the records (kept.dat), written in the form of the GEDCOM 7
// standard: the kept lines are in GEDCOM 5.5 form, and each is mapped as it is written.
//   NOTE @N1@ (a pointer)     -> SNOTE @N1@; a NOTE record -> an SNOTE record
//   DATE text                 -> DATE with the standard's DateValue, and PHRASE for the rest:
//                                calendar escapes as keywords, B.C. as BCE, "INT d (p)" as d
//                                with PHRASE p, text that is no date as an empty DATE with
//                                PHRASE text
//   "@@" in a value           -> "@", only a leading "@" doubled
//   SOUR text (no pointer)    -> SOUR @VOID@ with PAGE text
//   RIN, AFN, RFN, HIST, ...  -> _RIN, _AFN, _RFN, _HIST...: the standard has no place for them,
//                                nor for TEXT or NAME under SOUR, TITL or FORM under OBJE and
//                                TYPE under FORM (all written as extensions, "_" and the tag)
// Lines already in the standard's form (a GEDCOM 7 file's own) are written as they are.

#include <string>
#include <string_view>

#include "gedcom/export_kept.h"
#include "gedcom7/gedcom7_date.h"
#include "store/data_set.h"

namespace kledg {

// A whole date text of a GEDCOM file (5.5 or 7.0 form) as the standard's DATE and PHRASE.
Gedcom7Date gedcom7_whole_date(std::string_view text);

// A kept value (5.5 escaping: "@@" for "@") as a GEDCOM 7 payload.
std::string gedcom7_value(std::string_view kept);

// Appends one line "LEVEL TAG VALUE" (value UTF-8, in kept form) mapped to the standard; parent:
// the tag of the line it stands under ("" when that is a line of the record's own fields).
void append_kept7_line(std::string* out, int level, std::string_view text,
                       std::string_view parent = "");

// True for the tag of an event the standard writes "Y" on when nothing else is known of it.
bool is_event(std::string_view tag);

// Code page 437 text as UTF-8.
std::string utf8_of_cp437(std::string_view cp437);

// Which kept lines the 7.0 export writes itself from the fields, so they are not written twice.
struct Kept7Skip {
  bool flags[4] = {false, false, false, false};  // _FLAG1.._FLAG4 at the record's end
  bool stake = false;                            // _STAKE (and _STAKENO) of the submitter
  bool date_text = false;                        // _DATETEXT under the event
  std::string address;  // the RESI the export wrote for the address, as kept lines
};

// Writes the slot's kept lines (of the index, when not -1). first_phrases: only the leading
// PHRASE lines of the slot (those under the event's DATE, written right after it); otherwise
// every other line.
void write_kept7(std::string* out, DataSet& data, const KeptSet& k, int slot, int index,
                 const Kept7Skip& skip, bool first_phrases = false);

// Every record of its own the data set keeps, in number order, as GEDCOM 7 records.
void write_kept7_records(std::string* out, DataSet& data);

}  // namespace kledg
