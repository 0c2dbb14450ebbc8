// The loadable modules of lib/kledg/: the program starts without the libraries they hold, finds
// them beside itself, and says what is missing when one cannot be loaded.

#include "ui/modules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gedcom7/gedzip_entry.h"
#include "pictures/draw_entry.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

// What a command prints on its standard output; empty when it cannot be run.
std::string output_of(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  ::pclose(pipe);
  return out;
}

TEST(LoadModuleTest, AModuleThatCannotBeLoadedIsAnErrorThatSaysWhatAndWhere) {
  TempDir dir;
  const std::string not_a_module = dir.path() + "draw.so";
  testing::write_file(not_a_module, "not a shared object\n");
  struct Case {
    std::string path;
    const char* entry;
    std::string message;  // how the error begins
  } cases[] = {
      {"/no/such/dir/draw.so", kDrawEntry,
       "Drawn charts are not available: /no/such/dir/draw.so cannot be loaded ("},
      {not_a_module, kDrawEntry,
       "Drawn charts are not available: " + not_a_module + " cannot be loaded ("},
      {installed_module_path(kDrawModule), "kledg_no_such_entry",
       "Drawn charts are not available: " + installed_module_path(kDrawModule) +
           " has no kledg_no_such_entry ("},
      {"", kDrawEntry,
       "Drawn charts are not available: the program's own directory cannot be found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    void* address = &dir;
    Status s = load_module(c.path, c.entry, "Drawn charts are not available", &address);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.message().substr(0, c.message.size()), c.message) << s.message();
    EXPECT_EQ(address, nullptr);
  }
  // A second try fails the same way rather than finding something half loaded.
  void* address = nullptr;
  Status again = load_module("/no/such/dir/draw.so", kDrawEntry, "X", &address);
  EXPECT_NE(again.message().find("No such file"), std::string::npos) << again.message();
}

TEST(LoadModuleTest, EachModuleIsFoundBesideTheProgramAndExportsOnlyItsEntry) {
  struct Case {
    const char* module;
    const char* entry;
  } cases[] = {{kDrawModule, kDrawEntry}, {kGedzipModule, kGedzipEntry}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    // The test programs are in bin/ of the build tree, which has the shape of an installation.
    const std::string path = installed_module_path(c.module);
    const std::string expected = std::filesystem::canonical(std::string(KLEDG_BUILD_DIR)).string() +
                                 "/lib/kledg/" + c.module + ".so";
    EXPECT_EQ(path, expected);
    void* first = nullptr;
    Status s = load_module(path, c.entry, "X", &first);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_NE(first, nullptr);
    void* second = nullptr;
    ASSERT_TRUE(load_module(path, c.entry, "X", &second).ok());
    EXPECT_EQ(first, second);
    std::string exported = output_of("nm -D --defined-only '" + path + "' | awk '{print $3}'");
    EXPECT_EQ(exported, std::string(c.entry) + "\n");
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer build checks the modules' code too, not only the program's.
    std::string needed = output_of("nm -D --undefined-only '" + path + "'");
    EXPECT_NE(needed.find("__asan_report_"), std::string::npos);
#endif
  }
}

// The large libraries are the modules' alone: the program, and so every start of it, goes
// without them.
TEST(LoadModuleTest, TheProgramLinksNeitherTheDrawingNorTheZipLibraries) {
  const std::string program = output_of(std::string("ldd '") + KLEDG_BINARY + "'");
  ASSERT_NE(program.find("libc.so"), std::string::npos) << program;
  const std::string draw = output_of("ldd '" + installed_module_path(kDrawModule) + "'");
  const std::string gedzip = output_of("ldd '" + installed_module_path(kGedzipModule) + "'");
  for (const char* library : {"libcairo", "libpango", "libfontconfig", "libzip", "libcrypto"}) {
    SCOPED_TRACE(library);
    EXPECT_EQ(program.find(library), std::string::npos) << program;
  }
  EXPECT_NE(draw.find("libcairo"), std::string::npos) << draw;
  EXPECT_NE(draw.find("libpango"), std::string::npos) << draw;
  EXPECT_NE(gedzip.find("libzip"), std::string::npos) << gedzip;
}

// A copy of the program in a prefix without lib/kledg/: charts and GEDZIP archives are refused
// with the reason, and the rest works.
TEST(LoadModuleTest, TheProgramWithoutItsModulesSaysSoAndGoesOn) {
  TempDir prefix;
  std::filesystem::create_directory(prefix.path() + "bin");
  const std::string program = prefix.path() + "bin/kledg";
  std::error_code ec;
  std::filesystem::create_hard_link(KLEDG_BINARY, program, ec);
  if (ec) std::filesystem::copy_file(KLEDG_BINARY, program);
  TempDir data;
  {
    testing::DiskDataSet disk(data.path());
    disk.build().person("SMITH", "John", "M", "01 Jan 1850");
    disk.save();
  }
  const std::string real_prefix = std::filesystem::canonical(prefix.path()).string() + "/";
  std::string out, err;
  EXPECT_EQ(testing::run_program_args(
                program, {"-C", data.path(), "chart", "pedigree", "1", "-o", "p.pdf"}, &out, &err),
            1);
  EXPECT_EQ(err.substr(0, err.find('(')), "kledg: chart: Drawn charts are not available: " +
                                              real_prefix + "lib/kledg/draw.so cannot be loaded ");
  EXPECT_FALSE(std::filesystem::exists(data.path() + "p.pdf"));

  const std::string archive = data.path() + "family.gdz";
  testing::write_file(archive, std::string("PK\x03\x04", 4) + "an archive");
  EXPECT_EQ(testing::run_program_args(program, {"-C", data.path(), "import", archive}, &out, &err),
            1);
  EXPECT_EQ(err.substr(0, err.find('(')),
            "kledg: import: cannot read " + archive + ": The GEDZIP reader is not available: " +
                real_prefix + "lib/kledg/gedzip.so cannot be loaded ");

  // What needs no module still works, the same program checking the data set.
  EXPECT_EQ(testing::run_program_args(program, {"-C", data.path(), "check"}, &out, &err), 0) << err;
}

}  // namespace
}  // namespace kledg
