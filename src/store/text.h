#pragma once
// Text helpers shared by the screens and reports: names, dates, flags and the markers of deleted
// and freed records. All text is code page 437, one byte a character; no locale is involved.

#include <string>
#include <string_view>

#include "store/records.h"
#include "store/str.h"

namespace kledg {

// Names: IND::NAME holds surname "^" given names.
// The part before the first "^" (the whole name when there is none), trailing blanks dropped.
std::string surname_of(const Str<32>& name);
// The part after the first "^" ("" when there is none), trailing blanks dropped.
std::string given_of(const Str<32>& name);
// Given names, one blank, surname; without given names just the surname, without a surname
// just the given names.
std::string display_name(const Str<32>& name);
// surname "^" given names, each without trailing blanks; when both are blank the surname is "?"
// ("?^"). Text beyond the field's 32 characters is cut, as any field assignment cuts: with a
// surname of 32 characters the caret and the given names are lost.
// The parts are made safe first (make_name_safe).
Str<32> stored_name(std::string_view surname, std::string_view given);
// Name parts as they may be stored: a caret inside either would move the split, so it becomes a
// blank; parts that would read as the deleted marker "@^@" keep a blank before the caret
// ("@ ^@", shown the same), so the person stays a person. True when anything changed.
bool make_name_safe(std::string* surname, std::string* given);
// Why typed name parts cannot be stored as they are, in words for the screen; "" when they
// can. Refused: a caret in either part, the deleted marker, and more than the 32 characters
// of the field with the caret (a surname of the whole 32 without given names loses only its
// caret, and reads the same).
std::string name_refusal(std::string_view surname, std::string_view given);
inline constexpr const char* kNamesTooLongMessage =
    "Surname and given names together may hold at most 31 characters";
inline constexpr const char* kCaretInNameMessage =
    "A name cannot hold \"^\": it divides surname from given names";
inline constexpr const char* kDeletedMarkerMessage =
    "\"@\" as surname and given names marks a deleted record";

// Dates: free text of 11 characters, day in characters 1-2, month abbreviation in 4-6, year in
// 8-11. Characters beyond the end of a shorter text count as blanks. A number field is read
// with blanks around the digits ignored, so " 5" and "5 " are both 5; anything else in it (a
// sign, a letter, no digit at all) makes it no number.
// The day, 1-31, from characters 1-2; 0 when they do not hold such a number.
int day_of(std::string_view date11);
// The month, 1-12, from characters 4-6 compared in upper case; 0 when they name no month.
int month_of(std::string_view date11);
// The day-of-year value month * 100 + day that orders birthdays and anniversaries; 0 unless
// both the day and the month are there ("31 FEB 1900" gives 231: the day is not checked
// against the month).
int day_of_year(std::string_view date11);
// The year from characters 8-11 when they form a number from 1000 to 3000; otherwise 0.
int known_year(std::string_view date11);

// Record markers.
inline constexpr const char* kDeletedName = "@^@";          // IND::NAME of a deleted individual
inline constexpr const char* kFreedPlaceName = "\x01\x01";  // PLA::NAME of a freed place record
// True for a deleted individual: NAME exactly "@^@".
bool is_deleted(const IND& ind);
// True for a freed place record: NAME CHR(1) CHR(1) followed by blanks.
bool is_freed_place(const PLA& pla);
// True for a place name that would read as a freed place record.
bool is_freed_place_name(std::string_view name);
inline constexpr const char* kFreedPlaceNameMessage =
    "That name marks a freed place record: choose another name";
// True for a dissolved marriage: husband and wife both 0.
bool is_empty_marriage(const MAR& mar);

// The stored value of a user flag: "Y" stays "Y", anything else becomes "N". Only the upper-case
// letter counts; the editor's flag entries are upper-case fields, so a typed y arrives as Y.
std::string flag_value(std::string_view typed);

// The "birth" and "death" columns of the family group table, without trailing blanks: the birth
// date, or the christening date when there is none; the death date, or the burial date.
std::string birth_text(const IND& ind);
std::string death_text(const IND& ind);

// What stands for a control byte of data text where it would otherwise be written raw: "?" is
// the same byte in every code page and terminal, and no printer reads it as a code.
inline constexpr char kControlStandIn = '?';

inline bool is_control_byte(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

// The text with each control byte replaced by kControlStandIn.
std::string without_control_bytes(std::string_view text);

}  // namespace kledg
