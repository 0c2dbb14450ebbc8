#pragma once
// A deterministic generator of a large GEDCOM file, written as another genealogy program would
// write it: UTF-8 with accented names and places, notes with CONT and CONC lines, addresses,
// and the usual tags this program does not keep (sources, custom tags).

#include <string>

#include "store/status.h"

namespace kledg::bench {

struct GedcomSize {
  int individuals = 30000;
  int families = 10000;
  int places = 2000;
  int notes_every = 8;     // every n-th individual has notes, of about five lines
  int address_every = 20;  // every n-th individual has an address
};

// The GEDCOM text; the same size always gives the same bytes.
std::string generate_gedcom(const GedcomSize& size);

// Writes generate_gedcom(size) to path.
Status write_gedcom(const std::string& path, const GedcomSize& size);

}  // namespace kledg::bench
