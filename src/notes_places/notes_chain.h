#pragma once
// Making an individual's notes chain whole before its lines are edited: created on first use,
// continued when it is shorter than ten lines.

#include <array>

#include "store/numbering.h"
#include "store/records.h"
#include "store/table.h"

namespace kledg {

enum class NotesOpen {
  kReady,         // the ten lines are there
  kNoIndividual,  // rin cannot be read or is a deleted individual; nothing written
  kFull,          // history.dat cannot take the lines needed; nothing written
};

struct NotesChain {
  NotesOpen result = NotesOpen::kNoIndividual;
  std::array<int, kNotesLines> lines{};  // record numbers of lines 1-10 when kReady
};

// The ten lines of rin's notes. Without notes the chain is created (ten appended records). A
// chain cut short is continued from its last good line with appended records: it ends at a
// NEXTPTR of 0 before line 10, or at a line that cannot be read, names another individual, or
// was already visited (so a damaged chain never loops or takes another individual's lines).
NotesChain open_notes_chain(Table<HIS>& his, Table<IND>& ind, int rin);

}  // namespace kledg
