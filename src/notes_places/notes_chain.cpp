#include "notes_places/notes_chain.h"

#include <algorithm>

#include "store/record_file.h"
#include "store/text.h"

namespace kledg {

namespace {

// The good lines of the chain from `first`, at most ten, into lines[0..]; returns how many.
int walk_chain(Table<HIS>& his, int rin, int first, std::array<int, kNotesLines>* lines) {
  int kept = 0;
  int n = first;
  while (kept < kNotesLines) {
    HIS line;
    if (n <= 0 || !his.get(n, &line) || line.INDIV != rin) break;
    if (std::find(lines->begin(), lines->begin() + kept, n) != lines->begin() + kept) break;
    (*lines)[kept++] = n;
    if (line.NEXTPTR == 0) break;
    n = line.NEXTPTR;
  }
  return kept;
}

// Appends lines kept+1 to 10, each pointing at the number the next append will get.
void append_lines(Table<HIS>& his, int rin, int kept, std::array<int, kNotesLines>* lines) {
  for (int i = kept; i < kNotesLines; ++i) {
    HIS line;
    line.INDIV = static_cast<int16_t>(rin);
    line.NEXTPTR = static_cast<int16_t>(i + 1 < kNotesLines ? his.count() + 2 : 0);
    (*lines)[i] = his.add(line);
  }
}

// Points line `kept` (or IND::HISTORY when no line is good) at the next record to be appended
// and appends the missing lines.
void continue_chain(Table<HIS>& his, Table<IND>& ind, int rin, IND person, int kept,
                    std::array<int, kNotesLines>* lines) {
  int next = his.count() + 1;
  if (kept == 0) {
    person.HISTORY = static_cast<int16_t>(next);
    ind.put(rin, person);
  } else {
    HIS last = his.at((*lines)[kept - 1]);
    last.NEXTPTR = static_cast<int16_t>(next);
    his.put((*lines)[kept - 1], last);
  }
  append_lines(his, rin, kept, lines);
}

}  // namespace

NotesChain open_notes_chain(Table<HIS>& his, Table<IND>& ind, int rin) {
  NotesChain chain;
  IND person;
  if (!ind.get(rin, &person) || is_deleted(person)) return chain;
  int kept = person.HISTORY == 0 ? 0 : walk_chain(his, rin, person.HISTORY, &chain.lines);
  if (his.count() > kMaxRecords - (kNotesLines - kept)) {
    chain.result = NotesOpen::kFull;
    return chain;
  }
  chain.result = NotesOpen::kReady;
  if (kept == kNotesLines) return chain;
  if (person.HISTORY == 0) {
    // A new chain is ten consecutive records.
    int first = create_notes_chain(his, ind, rin);
    for (int i = 0; i < kNotesLines; ++i) chain.lines[i] = first + i;
    return chain;
  }
  continue_chain(his, ind, rin, person, kept, &chain.lines);
  return chain;
}

}  // namespace kledg
