#pragma once
// Builds small data sets for tests, on disk in a directory or in memory.

#include <initializer_list>
#include <string>

#include "store/data_set.h"
#include "store/file_system.h"

namespace kledg::testing {

// Adds records to a data set through the same numbering the program uses.
class FamilyBuilder {
 public:
  explicit FamilyBuilder(DataSet& data) : data_(data) {}
  // Adds an individual; returns the RIN.
  int person(const std::string& surname, const std::string& given, const std::string& sex,
             const std::string& birth = "", const std::string& death = "");
  // Adds a marriage of husband and wife (either may be 0) with children, linked both ways;
  // returns the MRIN.
  int marry(int husband, int wife, std::initializer_list<int> children = {});
  int marry_with(int husband, int wife, int first_child, int child_count);
  void user(const std::string& title, const std::string& name);

 private:
  void add_marriage_to(int rin, int mrin);
  DataSet& data_;
};

// A data directory on disk with an oft.cfg naming itself as "./", so screens show the same
// directory text wherever the test runs.
class DiskDataSet {
 public:
  explicit DiskDataSet(const std::string& dir);
  DataSet& data() { return data_; }
  FamilyBuilder& build() { return builder_; }
  // Writes everything to disk.
  void save();

 private:
  RealFileSystem fs_;
  std::string dir_;
  DataSet data_;
  FamilyBuilder builder_;
};

}  // namespace kledg::testing
