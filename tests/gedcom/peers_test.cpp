// The export read by programs written by others, on every data set the exchange is tested with
// (a data set with every field, each file of ../shared/gedcom/ as imported, and
// generated files of 3000 and 30000 people with notes):
//   - Perl's Gedcom module (Debian's libgedcom-perl) validates it with its GEDCOM 5.5 grammar
//     without a single message;
//   - Gramps' command line (gramps -C ... -i) imports it without an error (but for the stake's
//     extension tag, which Gramps reports as not understood) and counts the same individuals
//     and families;
//   - LifeLines loads it through its menus (peers/lifelines_load.sh, in a tmux server of its
//     own) without an error and counts the same;
// and the export imported into an empty data set gives back the same records. A peer that is
// not installed skips its tests with the package to install (make test's dependency check
// installs them when run as root).

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>

#include "describe_records.h"
#include "gedcom_fixture.h"
#include "gedcom_generate.h"
#include "gedcom_test_util.h"

namespace kledg {
namespace {

using testing::MemDataSet;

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

// Empty when the command works, else why the peer's tests are skipped.
std::string missing(const std::string& probe, const std::string& package) {
  std::string out;
  if (run(probe, &out)) return std::string();
  return package + " is not installed: apt-get install " + package +
         " (make test installs it when run as root)";
}

// The value after "label" on a line of text; -1 when there is none.
int count_after(const std::string& text, const std::string& label) {
  size_t at = text.find(label);
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + at + label.size());
}

struct Case {
  const char* name;
  std::function<ImportResult(MemDataSet&)> build;
  // The file of ../shared/gedcom/ the data set comes from; nullptr for one built here. What the
  // export keeps of such a file is the file's own: a peer's complaint about the file itself is
  // no fault of the export.
  const char* file = nullptr;
};

ImportResult import_into(MemDataSet& d, const std::string& text) {
  ImportResult r = testing::import_text(d, text);
  EXPECT_TRUE(r.full_files.empty()) << import_stop_message(r);
  return r;
}

ImportResult from_file(MemDataSet& d, const char* name) {
  std::string bytes = testing::peer_file(name);
  EXPECT_FALSE(bytes.empty()) << name;
  return import_into(d, bytes);
}

ImportResult generated(MemDataSet& d, int individuals) {
  bench::GedcomSize size;
  size.individuals = individuals;
  size.families = individuals / 3;
  size.places = individuals / 15;
  return import_into(d, bench::generate_gedcom(size));
}

Case from(const char* name, const char* file) {
  return Case{name, [file](MemDataSet& d) { return from_file(d, file); }, file};
}

const Case kCases[] = {
    {"EveryField",
     [](MemDataSet& d) {
       testing::build_full_fixture(d.data);
       return ImportResult();
     }},
    from("Ansel", "ANSEL.GED"),
    from("Utf16", "unicode-littleendian-crlf.ged"),
    from("MixedLineEnds", "Issue_80.ged"),
    from("HundredLevels", "issue102_100levels.ged"),
    from("Indented", "minimal55indented.ged"),
    from("LongLine", "superlongline-ansel.ged"),
    {"Generated3000", [](MemDataSet& d) { return generated(d, 3000); }},
    {"Generated30000", [](MemDataSet& d) { return generated(d, 30000); }},
};

// A data set, its export, and the export in a file, made once for all the tests of a case.
struct Exported {
  MemDataSet data;
  ImportResult imported;  // how the data set was imported, when it was
  std::string text;
  ExportResult counts;
  testing::TempDir dir;
  std::string file;
  std::string original;  // the file it was imported from, in the file system; empty if none
};

Exported& exported(const Case& c) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Exported>> made;
  std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<Exported>& e = made[c.name];
  if (!e) {
    e = std::make_unique<Exported>();
    e->imported = c.build(e->data);
    if (c.file != nullptr) {
      e->original = e->dir.path() + "original.ged";
      testing::write_file(e->original, testing::peer_file(c.file));
    }
    e->text = testing::export_text(e->data.data, &e->counts);
    e->file = e->dir.path() + "export.ged";
    testing::write_file(e->file, e->text);
  }
  return *e;
}

class PeerTest : public ::testing::TestWithParam<Case> {};

// A validator's message without the file and line it names ("MESSAGE f.ged:23: MAP is ...").
std::string message_text(const std::string& line) {
  size_t at = line.find(".ged:");
  if (at == std::string::npos) return line;
  size_t colon = line.find(": ", at);
  return colon == std::string::npos ? line : line.substr(colon + 2);
}

// The tag of a message "MAP is not a sub-item of PLAC"; empty for any other message.
std::string tag_not_known(const std::string& message) {
  size_t at = message.find(" is not a sub-item of ");
  return at == std::string::npos ? std::string() : message.substr(0, at);
}

// True when a line of the text has the tag.
bool holds_tag(const std::string& text, const std::string& tag) {
  if (tag.empty()) return false;
  std::regex line("(^|[\\r\\n])[ \\t]*[0-9]+ " + tag + "( |[\\r\\n]|$)");
  return std::regex_search(text, line);
}

// The errors Gramps reports for a file ("N errors detected"; 0 for "No errors detected").
int gramps_errors(const std::string& out) {
  if (out.find("GEDCOM import report: No errors detected") != std::string::npos) return 0;
  return count_after(out, "GEDCOM import report: ");
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

constexpr const char* kValidator = R"(use strict;
use warnings;
use Gedcom;
local $SIG{__WARN__} = sub { my $m = $_[0]; $m =~ s/\n(?!\z)/ | /g; print "MESSAGE $m"; };
my $ged = Gedcom->new(grammar_version => "5.5", gedcom_file => $ARGV[0]);
my $valid = $ged->validate ? 1 : 0;
my @people = $ged->individuals;
my @families = $ged->families;
print "VALID $valid INDI ", scalar @people, " FAM ", scalar @families, "\n";
)";

TEST_P(PeerTest, PerlGedcomValidatesItWithoutAMessage) {
  std::string why = missing("perl -MGedcom -e1", "libgedcom-perl");
  if (!why.empty()) GTEST_SKIP() << why;
  Exported& e = exported(GetParam());
  testing::TempDir dir;
  testing::write_file(dir.path() + "validate.pl", kValidator);
  std::string out;
  run("perl " + dir.path() + "validate.pl " + e.file, &out);
  ASSERT_NE(out.find("VALID "), std::string::npos) << "the validator did not run:\n" << out;
  // The messages the original file itself gets, without their place: the export keeps what
  // the file holds, tags of other versions of GEDCOM and all.
  std::set<std::string> own;
  bool original_valid = true;
  std::string original_text;
  if (!e.original.empty()) {
    original_text = testing::read_file(e.original);
    std::string first;
    run("perl " + dir.path() + "validate.pl " + e.original, &first);
    original_valid = first.find("VALID 1") != std::string::npos;
    for (const std::string& line : testing::lines_of(first)) {
      if (line.rfind("MESSAGE ", 0) == 0) own.insert(message_text(line));
    }
  }
  if (original_valid) {
    EXPECT_NE(out.find("VALID 1"), std::string::npos) << out.substr(0, 4000);
  }
  EXPECT_EQ(count_after(out, " INDI "), e.counts.individuals);
  EXPECT_EQ(count_after(out, " FAM "), e.counts.families);
  int shown = 0;
  for (const std::string& line : testing::lines_of(out)) {
    if (line.rfind("MESSAGE ", 0) != 0 || own.count(message_text(line)) != 0) continue;
    // A tag of a later GEDCOM (a place's MAP, a submitter's GIVN) that the file itself holds,
    // which the 5.5 grammar does not know where the file has it.
    if (holds_tag(original_text, tag_not_known(message_text(line)))) continue;
    if (shown++ < 20) ADD_FAILURE() << "validator: " << line;
  }
}

TEST_P(PeerTest, GrampsImportsItWithoutAnErrorAndTheSameCounts) {
  std::string why = missing("command -v gramps", "gramps");
  if (!why.empty()) GTEST_SKIP() << why;
  Exported& e = exported(GetParam());
  testing::TempDir home;
  const std::string env = "GRAMPSHOME=" + home.path() + " LANG=C.UTF-8 LC_ALL=C.UTF-8 ";
  std::string out;
  run(env + "gramps -y -q -C tree -i " + e.file, &out);
  // Gramps reports every extension tag it does not know as an error: the stake's _STAL line
  // and the lines under it are the only such lines this program writes.
  const std::vector<std::string> stake = testing::lines_starting(e.text, "1 _STAL");
  int stake_lines = 0;
  if (!stake.empty()) {
    size_t at = e.text.find("1 _STAL\r\n");
    for (const std::string& l : testing::lines_of(e.text.substr(at))) {
      if (stake_lines > 0 && l[0] != '2') break;
      ++stake_lines;
    }
  }
  if (!e.original.empty()) {
    // The extension tags the file itself holds are written back: Gramps reports them in the
    // export as it does in the file, and nothing else.
    testing::TempDir first_home;
    std::string first;
    run("GRAMPSHOME=" + first_home.path() +
            " LANG=C.UTF-8 LC_ALL=C.UTF-8 gramps -y -q -C tree -i " + e.original,
        &first);
    EXPECT_LE(gramps_errors(out), std::max(0, gramps_errors(first)) + stake_lines)
        << out.substr(0, 4000);
  } else if (stake_lines == 0) {
    EXPECT_NE(out.find("GEDCOM import report: No errors detected"), std::string::npos)
        << out.substr(0, 4000);
  } else {
    EXPECT_NE(out.find("GEDCOM import report: " + std::to_string(stake_lines) + " errors detected"),
              std::string::npos)
        << out.substr(0, 4000);
    EXPECT_NE(out.find(": 1 _STAL"), std::string::npos) << out.substr(0, 4000);
  }
  std::string summary;
  run(env + "gramps -L tree", &summary);
  EXPECT_EQ(count_after(summary, "Number of people: "), e.counts.individuals) << summary;
  EXPECT_EQ(count_after(summary, "Number of families: "), e.counts.families) << summary;
}

TEST_P(PeerTest, LifeLinesLoadsItWithoutAnErrorAndTheSameCounts) {
  std::string why = missing("command -v llines && command -v llexec", "lifelines");
  if (why.empty()) why = missing("command -v tmux", "tmux");
  if (!why.empty()) GTEST_SKIP() << why;
  Exported& e = exported(GetParam());
  testing::TempDir work;
  std::string out;
  ASSERT_TRUE(run("bash " KLEDG_SOURCE_DIR "/tests/gedcom/peers/lifelines_load.sh " + work.path() +
                      "ll " + e.file,
                  &out))
      << out;
  EXPECT_NE(out.find("ERRORS 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("COUNT " + std::to_string(e.counts.individuals) + " " +
                     std::to_string(e.counts.families) + "\n"),
            std::string::npos)
      << out;
}

TEST_P(PeerTest, ImportedIntoAnEmptyDataSetItGivesBackTheSameRecords) {
  Exported& e = exported(GetParam());
  MemDataSet back;
  ImportResult r = testing::import_text(back, e.text);
  // A value cut again is cut as before; the records below show any that would differ. The
  // whole texts kept beside the fields come back in their letters, which are replaced again
  // as the first import replaced them, never more.
  EXPECT_EQ(r.unlinked + r.ignored, 0) << testing::import_log(back).substr(0, 4000);
  EXPECT_LE(r.replaced, e.imported.replaced) << testing::import_log(back).substr(0, 4000);
  EXPECT_LE(r.dropped, e.imported.dropped) << testing::import_log(back).substr(0, 4000);
  std::vector<std::string> differences = testing::round_trip_differences(e.data.data, back.data);
  for (size_t i = 0; i < differences.size() && i < 10; ++i) ADD_FAILURE() << differences[i];
  USR a = e.data.data.usr.at(1);
  USR b = back.data.usr.at(1);
  a.RTITLE = "";  // the report title is not part of the exchange
  EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(DataSets, PeerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace kledg
