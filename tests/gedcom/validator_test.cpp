// The export checked by a validator written by someone else: the Gedcom module of Debian's
// libgedcom-perl, with its GEDCOM 5.5 grammar. The format writes three things on purpose that
// the 5.5 grammar does not know (STAL under SUBM, TIME under HEAD, SLGC under CHIL); every
// other message is a fault.

#include <unistd.h>

#include <cstdio>
#include <set>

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

TEST(ValidatorTest, TheExportMeetsTheGedcom55GrammarApartFromThreeKnownTags) {
  std::string why;
  ASSERT_TRUE(have_gedcom_module(&why)) << why;
  testing::TempDir dir;
  testing::MemDataSet d;
  testing::build_full_fixture(d.data);
  std::string path = dir.path() + "fixture.ged";
  testing::write_file(path, testing::export_text(d.data));
  testing::write_file(dir.path() + "validate.pl", kValidator);
  std::string out;
  run("perl " + dir.path() + "validate.pl " + path, &out);
  ASSERT_NE(out.find("VALID "), std::string::npos) << "the validator did not run:\n" << out;

  const std::set<std::string> allowed = {"TIME is not a sub-item of HEAD",
                                         "STAL is not a sub-item of SUBM",
                                         "SLGC is not a sub-item of CHIL"};
  std::set<std::string> seen;
  for (const std::string& line : testing::lines_of(out)) {
    if (line.rfind("VALID ", 0) == 0 || line.empty()) continue;
    ASSERT_EQ(line.rfind("MESSAGE ", 0), 0u) << "unexpected output: " << line;
    // "MESSAGE file:5: TIME is not a sub-item of HEAD | Valid sub-items are ..."
    std::string message = line.substr(line.find(": ", 8) + 2);
    message = message.substr(0, message.find(" | "));
    EXPECT_TRUE(allowed.count(message)) << "validator: " << line;
    seen.insert(message);
  }
  // The fixture has a stake and child sealings, so all three are there: the check has teeth.
  EXPECT_EQ(seen, allowed) << out;
}

}  // namespace
}  // namespace kledg
