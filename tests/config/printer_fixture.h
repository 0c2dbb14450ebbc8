#pragma once
// Printer tables and screen capture for the configuration tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/printer_text.h"
#include "screen/screen.h"
#include "store/file_system.h"
#include "store/records.h"
#include "store/table.h"
#include "store/tables.h"
#include "support/session.h"

namespace kledg::testing {

// A printer with some typed codes: (index in record order, text).
inline PRT make_printer(const std::string& name,
                        const std::vector<std::pair<int, std::string>>& codes = {}) {
  PRT p;
  p.NAME = name;
  for (const auto& [i, text] : codes) p.CODES[i] = text;
  return p;
}

// Writes PRINTERS.DAT in dir (absolute, ending with "/"); no printers gives an empty file, so
// the installed copy is never used by accident.
inline void write_printers(const std::string& dir, const std::vector<PRT>& printers) {
  RealFileSystem fs;
  Status s = write_printer_file(fs, dir + kPrintersFile, printers);
  ASSERT_TRUE(s.ok()) << s.message();
}

// The live records of a printer file in record order.
inline std::vector<PRT> read_printers(const std::string& path) {
  RealFileSystem fs;
  Table<PRT> t = make_prt_table(path);
  Status s = t.load(fs);
  EXPECT_TRUE(s.ok()) << s.message();
  std::vector<PRT> out;
  for (int n = 1; n <= t.count(); ++n) {
    if (t.live(n)) out.push_back(t.at(n));
  }
  return out;
}

// The printer names of a table in name order.
inline std::vector<std::string> names_in_order(const Table<PRT>& t) {
  std::vector<std::string> names;
  for (int o = 1; o <= t.key_size(PRINTER_KEY); ++o) {
    names.push_back(t.at(t.key_record(PRINTER_KEY, o)).NAME.clip());
  }
  return names;
}

// Runs a procedure on the session; returns the screen of the first wait that found the key
// script used up (where the keys brought the user), before the Esc keys that end the run.
inline Screen screen_where_keys_end(Session& s, const std::function<void()>& run) {
  Screen at_end;
  bool seen = false;
  s.term->set_on_exhausted([&] {
    if (!seen) at_end = s.term->last_screen();
    seen = true;
  });
  run();
  s.term->set_on_exhausted(nullptr);
  EXPECT_TRUE(seen) << "the procedure used every key and returned";
  return at_end;
}

// Characters from..from+len-1 (from 1) of a screen row, as stored (code page 437).
inline std::string screen_text(const Screen& screen, int row, int col, int len) {
  return screen.row_text(row).substr(col - 1, len);
}

}  // namespace kledg::testing
