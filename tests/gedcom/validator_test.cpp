// The export checked by a validator written by someone else: the Gedcom module of Debian's
// libgedcom-perl, with its GEDCOM 5.5 grammar: any message is a fault.

#include <unistd.h>

#include <cstdio>

#include "gedcom_fixture.h"
#include "gedcom_test_util.h"

namespace kledg {
namespace {

constexpr const char* kPackage = "libgedcom-perl";

// Runs a shell command; its standard output and error, and whether it exited with 0.
bool run(const std::string& command, std::string* output) {
  output->clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return false;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) output->append(buf, n);
  return ::pclose(pipe) == 0;
}

// Installs the module when it is missing and this test may (as root).
bool have_gedcom_module(std::string* why) {
  std::string out;
  if (run("perl -MGedcom -e1", &out)) return true;
  if (::geteuid() != 0) {
    *why = "the Perl module Gedcom is missing; install Debian's " + std::string(kPackage) +
           " (apt-get install " + kPackage + ")";
    return false;
  }
  std::string install =
      "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq " + std::string(kPackage);
  if (!run(install, &out)) run("apt-get update -qq && " + install, &out);
  if (run("perl -MGedcom -e1", &out)) return true;
  *why = "could not install " + std::string(kPackage) + " for the Perl module Gedcom: " + out;
  return false;
}

constexpr const char* kValidator = R"(use strict;
use warnings;
use Gedcom;
local $SIG{__WARN__} = sub { my $m = $_[0]; $m =~ s/\n(?!\z)/ | /g; print "MESSAGE $m"; };
my $ged = Gedcom->new(grammar_version => "5.5", gedcom_file => $ARGV[0]);
print "VALID ", ($ged->validate ? 1 : 0), "\n";
)";

TEST(ValidatorTest, TheExportMeetsTheGedcom55Grammar) {
  std::string why;
  ASSERT_TRUE(have_gedcom_module(&why)) << why;
  testing::TempDir dir;
  testing::MemDataSet d;
  testing::build_full_fixture(d.data);
  std::string path = dir.path() + "fixture.ged";
  std::string text = testing::export_text(d.data);
  // The fixture has a stake, child sealings and a header time: the check has teeth.
  ASSERT_NE(text.find("1 _STAL"), std::string::npos);
  ASSERT_NE(text.find("1 SLGC"), std::string::npos);
  testing::write_file(path, text);
  testing::write_file(dir.path() + "validate.pl", kValidator);
  std::string out;
  run("perl " + dir.path() + "validate.pl " + path, &out);
  ASSERT_NE(out.find("VALID "), std::string::npos) << "the validator did not run:\n" << out;
  EXPECT_NE(out.find("VALID 1"), std::string::npos) << out;
  for (const std::string& line : testing::lines_of(out)) {
    if (line.rfind("VALID ", 0) == 0 || line.empty()) continue;
    ADD_FAILURE() << "validator: " << line;
  }
}

}  // namespace
}  // namespace kledg
