#pragma once
// How records get their numbers: new and deleted individuals, new marriages, new, removed and
// merged places, and notes chains. Record numbers never change once given, so every
// cross-reference stays valid. Each function reports failure through its result; a full file
// (32767 records) is never written to.

#include <string>
#include <string_view>

#include "store/kept.h"
#include "store/records.h"
#include "store/table.h"

namespace kledg {

// Ten lines, chained; the notes editor edits them in place.
inline constexpr int kNotesLines = 10;

// The text to show when an add fails because a file has reached 32767 records, naming the file
// by its last path component: "individ.dat is full: 32767 records is the most a file can hold".
std::string file_full_message(const std::string& file_name);

// A blank individual: the first deleted record through NAME_KEY when there is one, else a new
// record. Returns its RIN; 0 when the file is full (nothing is written).
int new_individual(Table<IND>& ind);

// Makes rin a deleted individual: NAME "@^@", every other field blank or 0, its notes chain
// released. The record keeps its number. Returns false (writing nothing) when rin cannot be read.
bool delete_individual_record(Table<IND>& ind, Table<HIS>& his, int rin);

// Appends a blank marriage. Returns its MRIN; 0 when the file is full.
int new_marriage(Table<MAR>& mar);

// Stores a new place name in the first freed place record, or in a new one. Returns the record
// number; 0 when no record is free and the file is full.
int new_place(Table<PLA>& pla, std::string_view name);

// Removes a place record and sets every reference to it (IND birth, christening, death and
// burial places, MAR marriage place) to 0. Returns false (writing nothing) when place is 0 or
// negative.
// kept: the kept GEDCOM lines whose place lines go with the place; nullptr for none.
bool remove_place(Table<PLA>& pla, Table<IND>& ind, Table<MAR>& mar, int place,
                  Table<KEPT>* kept = nullptr);

// Frees place `from` (its name becomes CHR(1) CHR(1)) and points every reference to it at
// `into`. Returns false (writing nothing) unless both are readable and different.
bool merge_place(Table<PLA>& pla, Table<IND>& ind, Table<MAR>& mar, int from, int into,
                 Table<KEPT>* kept = nullptr);

// Appends the ten blank lines of rin's notes chain, each naming rin and pointing at the next
// (the tenth at 0), and sets IND::HISTORY to the first. Returns the first line's number; when
// rin already has notes, that chain's first line (nothing is written); 0 (nothing written) when
// rin cannot be read or history.dat has no room for ten more records.
int create_notes_chain(Table<HIS>& his, Table<IND>& ind, int rin);

// Releases the chain starting at line `first`: each line gets INDIV 0, NEXTPTR 0 and blank
// text. The walk stops at 0, at a line that cannot be read, and at a line already visited, so a
// damaged chain cannot loop. Released lines are not reused.
void release_notes_chain(Table<HIS>& his, int first);

}  // namespace kledg
