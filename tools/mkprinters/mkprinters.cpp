// Converts the printer table text (data/printers.txt) into the record file PRINTERS.DAT the
// program installs:  mkprinters printers.txt PRINTERS.DAT
// A table it cannot read is reported with its line number and no file is left behind (not
// even an older one), so a mistake in the table stops the build until it is corrected.

#include <cstdio>
#include <string>
#include <vector>

#include "config/printer_text.h"
#include "store/file_system.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkprinters PRINTERS.TXT PRINTERS.DAT\n");
    return 2;
  }
  const std::string source = argv[1];
  const std::string target = argv[2];
  kledg::RealFileSystem fs;
  std::string text;
  kledg::Status s = fs.read_file(source, &text);
  std::vector<kledg::PRT> printers;
  if (s.ok()) {
    s = kledg::parse_printer_text(text, &printers);
    if (!s.ok()) s = kledg::Status::Invalid(source + ": " + s.message());
  }
  if (s.ok()) s = kledg::write_printer_file(fs, target, printers);
  if (!s.ok()) {
    // An old or half-written file would not match the table.
    (void)fs.remove(target);
    std::fprintf(stderr, "mkprinters: %s\n", s.message().c_str());
    return 1;
  }
  return 0;
}
