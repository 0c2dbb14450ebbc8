// kledg_generate DIR: writes the full benchmark data set into DIR.
// kledg_generate --gedcom FILE [INDIVIDUALS]: writes the benchmarks' GEDCOM file (30000
// individuals unless given), for measuring a whole `kledg import` run.
// kledg_generate --read-lines FILE: reads the file's lines and prints how many: the floor a
// whole import run is measured against.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "gedcom_generate.h"
#include "generate.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--read-lines") {
    std::ifstream in(argv[2], std::ios::binary);
    std::string line;
    long lines = 0;
    while (std::getline(in, line)) ++lines;
    std::cout << lines << "\n";
    return in.bad() ? 1 : 0;
  }
  if (argc >= 3 && argc <= 4 && std::string(argv[1]) == "--gedcom") {
    kledg::bench::GedcomSize size;
    if (argc == 4) {
      size.individuals = std::stoi(argv[3]);
      size.families = size.individuals / 3;
    }
    kledg::Status s = kledg::bench::write_gedcom(argv[2], size);
    if (!s.ok()) std::cerr << "kledg_generate: " << s.message() << "\n";
    return s.ok() ? 0 : 1;
  }
  if (argc != 2) {
    std::cerr << "usage: kledg_generate DIR | --gedcom FILE [INDIVIDUALS] | --read-lines FILE\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  std::string dir = std::filesystem::absolute(argv[1]).string();
  if (dir.back() != '/') dir += '/';
  kledg::Status s = kledg::bench::generate_data_set(dir, {});
  if (!s.ok()) {
    std::cerr << "kledg_generate: " << s.message() << "\n";
    return 1;
  }
  return 0;
}
