#pragma once
// Reading a file of the GEDCOM 7 standard with the import's reader of GEDCOM 5.5 lines: each
// 7.0 line is given to the reader as the 5.5 line that means the same, so the two versions share
// one reader and one log.
//   0 @N1@ SNOTE text       -> 0 @N1@ NOTE text (a shared note is a note record)
//   n SNOTE @N1@            -> n NOTE @N1@
//   n XXXX @VOID@           -> the line marked unread: a pointer to nothing, listed as not read
//                              with the lines under it
//   n DATE JULIAN 1 MAR 1700 -> n DATE @#DJULIAN@ 1 MAR 1700 (the calendars as escapes)
//   n DATE d, n+1 PHRASE p  -> n DATE p when p fits in a date field and names d's year, so a
//                              date kept as text comes back as it was; else the PHRASE stays
//                              below the DATE, where the log names it as not read
//   n _DATETEXT text        -> n DATE text
//   n RESI, n+1 ADDR ...    -> n ADDR ... (the address of a residence whose first line it is,
//                              with its CONT and PHON)
//   1 _STAKE s, 2 _STAKENO  -> 1 STAL, 2 NAME s, 2 NUMB (the submitter's stake)
//   a "@@" inside a value   -> "@@@@" (the standard escapes only a leading "@")
// Every other line is given as it is.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/gedcom_lines.h"

namespace kledg {

// True when the file's header says it is of the GEDCOM 7 standard (HEAD.GEDC.VERS 7.x).
bool is_gedcom7_text(std::string_view utf8);

class Gedcom7Lines {
 public:
  // The 5.5 lines that a 7.0 line stands for, in order, into *out (cleared first). The lines
  // stay good until the next call.
  void translate(const GedcomLine& line, std::vector<GedcomLine>* out);
  // The lines still held at the end of the file.
  void finish(std::vector<GedcomLine>* out);

 private:
  GedcomLine& emit(std::vector<GedcomLine>* out, const GedcomLine& line);
  std::string_view keep(std::string text);
  void release_date(std::vector<GedcomLine>* out);
  void translate_one(const GedcomLine& line, std::vector<GedcomLine>* out);

  std::deque<std::string> texts_;  // the values made for the lines of the last call
  std::string held_text_;          // the held DATE's value
  bool holding_date_ = false;      // a DATE waits for a PHRASE that may follow
  GedcomLine held_;
  int resi_level_ = -1;    // the level of the RESI being read as an address; -1 outside one
  int resi_pending_ = -1;  // the level of the RESI of the line before
  bool in_submitter_ = false;
};

}  // namespace kledg
