#pragma once
// Reading a GEDCOM file's lines into the records to import. A large file is read in parts at
// once, each part (a run of whole records) by a reader of its own on a thread of its own; the
// parts' records and logs are then joined in file order into exactly what one reading of the
// whole file gives. Where that could differ (a TRLR before the last part, one NOTE identifier
// in two parts), the file is read again in one go.

#include <cstdint>
#include <string_view>

#include "gedcom/cp437_text.h"
#include "gedcom/import_log.h"
#include "gedcom/import_model.h"
#include "gedcom/progress.h"

namespace kledg {

// The reading's share of the import's 1000 progress steps; writing the records takes the rest.
inline constexpr int64_t kReadShare = 500;

// Reads utf8 into the empty model; what cannot be carried exactly goes to log. parts: at most
// how many parts (1: one reading; 0: as many as the file's size and the machine's cores make
// worth it). Returns true when the file's first record is HEAD.
bool read_records(std::string_view utf8, int parts, const Cp437Encoder& encoder, ImportModel* model,
                  ImportLog* log, GedcomProgress& progress);

// Empties the model; a large one's many small blocks are given back at once, in pieces.
void free_records(ImportModel* model);

}  // namespace kledg
