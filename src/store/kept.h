#pragma once
// What a GEDCOM file held that the records of the other data files cannot: kept.dat. Each kept
// line is a GEDCOM line (its level, tag and value as the file gave them, UTF-8) under the record
// it came in (an individual, a marriage, the submitter, or a record of its own: a source, a
// repository, a note, a media object...), at the place in that record's structure it stood
// (after the birth, under the third child...). A field too narrow for its text (a date with a
// qualifier, a name in another script, a long place) keeps its whole text here beside it.
//
// Layout of a kept.dat record (record length 120; numbers little-endian):
//   0 BYTE   OWNER_KIND  1 individual, 2 marriage, 3 record of its own, 4 submitter; 0 released
//   1 LONG   OWNER       RIN, MRIN, the own record's number, or 1
//   5 BYTE   SLOT        where under the owner (KeptSlot)
//   6 SHORT  INDEX       which one of that slot: the child's or the marriage's slot, from 1
//   8 BYTE   KIND        "L" a line, "W" the whole text of a field, "+" more of the record before
//   9 BYTE   LEVEL       the GEDCOM level
//  10 SHORT  PLACE       a place record the line's value names (PLAC lines), else 0
//  12 BYTE   SIZE        bytes of TEXT used
//  13 TEXT[107]          the text, continued in "+" records that follow it
// A line is "TAG" or "TAG value"; an own record's level-0 line is "TAG" or "TAG value", its
// identifier made from its number. A whole text is "TAG", 0x1F, the field as it was stored
// (code page 437), 0x1F, the whole text: it stands for the field only while the field still
// holds what it held, so an edit of the field replaces both. Record numbers of this file are
// 32-bit: a large file's citations do not fit 32767.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"
#include "store/table.h"

namespace kledg {

inline constexpr const char* kKeptFile = "kept.dat";
// A kept.dat holds at most this many records.
constexpr int kKeptMaxRecords = 16 * 1024 * 1024;

enum class KeptOwner : uint8_t {
  kNone = 0,
  kIndividual = 1,
  kFamily = 2,
  kRecord = 3,
  kSubmitter = 4
};

// Where under its owner a kept line stands: after the structure named (whose own line is at the
// owner's level 1), or, for kRecord, at the end of the owner's record.
enum KeptSlot : uint8_t {
  kSlotRecord = 0,
  kSlotName = 1,
  kSlotSex = 2,
  kSlotOccu = 3,
  kSlotBirt = 4,
  kSlotChr = 5,
  kSlotDeat = 6,
  kSlotBuri = 7,
  kSlotBapl = 8,
  kSlotEndl = 9,
  kSlotSlgc = 10,
  kSlotNote = 11,
  kSlotAddr = 12,
  kSlotFams = 13,  // INDEX: the marriage slot
  kSlotFamc = 14,
  kSlotHusb = 20,
  kSlotWife = 21,
  kSlotChil = 22,  // INDEX: the child slot
  kSlotMarr = 23,
  kSlotSlgs = 24,
  kSlotSubmName = 30,
  kSlotSubmAddr = 31,
  kSlotSubmPhon = 32,
};

struct KEPT {
  static constexpr int kLength = 120;
  static constexpr int kTextRoom = 107;

  uint8_t OWNER_KIND = 0;
  int32_t OWNER = 0;
  uint8_t SLOT = 0;
  int16_t INDEX = 0;
  char KIND = 'L';
  uint8_t LEVEL = 0;
  int16_t PLACE = 0;
  std::string TEXT;  // at most kTextRoom bytes

  std::string encode() const;
  void encode(std::string* out) const;
  static KEPT decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
};

// The owner key: records of one owner together, in record-number order.
inline constexpr int KEPT_OWNER_KEY = 0;
std::string kept_owner_key(const KEPT& r);
std::string kept_owner_value(KeptOwner kind, int owner);

inline Table<KEPT> make_kept_table(std::string path) {
  return Table<KEPT>(std::move(path), {&kept_owner_key}, kKeptMaxRecords);
}

// One kept line, its text whole however many records it takes.
struct KeptLine {
  int n = 0;  // its first record
  KeptOwner owner_kind = KeptOwner::kNone;
  int owner = 0;
  int slot = kSlotRecord;
  int index = 0;
  char kind = 'L';
  int level = 0;
  int place = 0;
  std::string text;

  // For kind 'L': the tag and the value.
  std::string_view tag() const;
  std::string_view value() const;
};

// The lines of one owner, in their order.
std::vector<KeptLine> kept_lines(const Table<KEPT>& kept, KeptOwner kind, int owner);
// The records of a line: its first and as many "+" records as its text needs.
void kept_records(const KeptLine& line, std::vector<KEPT>* out);
// Appends a line (in as many records as its text needs); false when the file is full.
bool add_kept_line(Table<KEPT>& kept, const KeptLine& line);
// Removes every record of an owner; returns how many.
int remove_kept(Table<KEPT>& kept, KeptOwner kind, int owner);
// Gives every record of one owner to another, after the other's own lines.
void move_kept(Table<KEPT>& kept, KeptOwner kind, int from, int to);
// Every place line naming place `from` names `to` (0: none) instead.
void replace_kept_places(Table<KEPT>& kept, int from, int to);
// Every line whose value is the pointer `from` (as "@I00012@") points to `to` instead.
void replace_kept_pointers(Table<KEPT>& kept, std::string_view from, std::string_view to);
// Removes every line whose value is the pointer xref, with the lines under it.
void drop_kept_pointers(Table<KEPT>& kept, std::string_view xref);
// Removes the lines of the given slot and index (and the lines under them) of every owner of
// a kind: the child slot lines of a child who leaves, say.
void drop_kept_slot(Table<KEPT>& kept, KeptOwner kind, int owner, int slot, int index);
// Every line of the slot whose index is `from` gets index `to`: a merged child's lines.
void replace_kept_index(Table<KEPT>& kept, int slot, int from, int to);
// The largest own-record number in use (0 when none).
int last_kept_record(const Table<KEPT>& kept);

// A whole text kept beside a field: "TAG", the stored field, the whole text.
std::string whole_text(std::string_view tag, std::string_view stored, std::string_view whole);
// Splits a whole text; false when it is not one.
bool split_whole(std::string_view text, std::string_view* tag, std::string_view* stored,
                 std::string_view* whole);

// The pointer to an individual ('I') or a family ('F') as the export writes it: "@I00012@".
std::string gedcom_pointer(char kind, int number);
// The identifier an own record is written with: a letter from its tag and its number in five
// digits or more (@S00003@ for source 3).
std::string kept_record_xref(std::string_view tag, int number);
// The own record of an identifier written that way, and the letter; 0 when it is not one.
int kept_record_of_xref(std::string_view xref, char* letter);

}  // namespace kledg
