// kledg_generate DIR: writes the full benchmark data set into DIR.

#include <filesystem>
#include <iostream>

#include "generate.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kledg_generate DIR\n";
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
