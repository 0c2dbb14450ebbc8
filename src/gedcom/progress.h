#pragma once
// Progress of a GEDCOM export or import: the messages of its screen's message line, and how far
// the whole run has gone (for a progress bar).

#include <cstdint>
#include <string>

namespace kledg {

class GedcomProgress {
 public:
  virtual ~GedcomProgress() = default;
  // A message for the message line ("Loading Individual 00012").
  virtual void message(const std::string& text) { (void)text; }
  // done of total steps of the whole run.
  virtual void fraction(int64_t done, int64_t total) {
    (void)done;
    (void)total;
  }
};

// A record number in five digits with leading zeros, as the messages and identifiers show it.
std::string five_digits(int number);

}  // namespace kledg
