// Data text holding control bytes (a crafted data file) reaches no report file raw: every report
// of the Print1 and Print2 menus, made by the real program, puts such a byte as "?", while the
// printer's codes of the configuration stay as they are; kledg check names such fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/config.h"
#include "store/file_system.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

const std::string kEsc = "\x1B[2J";  // clear the screen

// A couple and their child with ESC in names, places, dates, an occupation, notes and an
// address; the printer codes of the configuration are ESC sequences too.
void crafted_data_set(const std::string& dir) {
  testing::DiskDataSet set(dir);
  DataSet& d = set.data();
  int father = set.build().person("SM" + kEsc + "ITH", "Jo\x1Bhn", "M", "01 Jan 1900");
  int mother = set.build().person("BROWN", "Mary\x07", "F", "02 Feb 1902");
  int child = set.build().person("SMITH", "Kid", "M");
  const int mrin = set.build().marry(father, mother, {child});
  MAR mar;
  d.mar.get(mrin, &mar);
  mar.MARDATE = "05 Jun 1925";
  mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
  d.mar.put(mrin, mar);
  const int place = new_place(d.pla, "Lon" + kEsc + "don");
  IND ind;
  d.ind.get(father, &ind);
  ind.BIRTHPLACE = static_cast<int16_t>(place);
  ind.DEATHDATE = "1950\x1B";
  ind.OCCUP =
      "Smi\x1B"
      "th";
  ind.BAPTEMP = "S\x1BL";
  HIS note;
  note.INDIV = static_cast<int16_t>(father);
  note.NOTE = "A note " + kEsc + " here\x7F";
  ind.HISTORY = static_cast<int16_t>(d.his.add(note));
  d.ind.put(father, ind);
  ADD address;
  address.RIN = static_cast<int16_t>(father);
  address.NAME = ind.NAME.view();
  address.ADD1 = "1 High" + kEsc + " Street";
  d.add.add(address);
  set.save();
  // Two printer codes, each an ESC sequence, for every code field.
  RealFileSystem fs;
  Config config(fs, dir.substr(0, dir.size() - 1));
  ASSERT_TRUE(config.load().ok());
  for (Str<40>* f : {&config.dr.F6, &config.dr.F7, &config.dr.F8, &config.dr.F9, &config.dr.F10,
                     &config.dr.F11, &config.dr.F12}) {
    *f = "\x1B@#\x1B#@";
  }
  config.save();
  ASSERT_TRUE(config.commit().ok());
}

// Where a line of the report holds a byte below 0x20 or 0x7F that is not part of a printer code
// of the configuration ("ESC @ #" and "ESC # @"); the form-feed lines are the printer's own.
std::vector<std::string> raw_controls(const std::string& report) {
  std::vector<std::string> found;
  size_t start = 0;
  int n = 0;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    start = end + 1;
    ++n;
    if (line.find('\f') != std::string::npos) continue;
    for (size_t i = 0; i < line.size(); ++i) {
      const unsigned char b = static_cast<unsigned char>(line[i]);
      if (b >= 0x20 && b != 0x7F) continue;
      // The printer's codes, as the configuration holds them.
      if (line.compare(i, 3, "\x1B@#") == 0 || line.compare(i, 3, "\x1B#@") == 0) {
        i += 2;
        continue;
      }
      found.push_back("line " + std::to_string(n) + " column " + std::to_string(i + 1));
      break;
    }
  }
  return found;
}

TEST(ReportControlBytesTest, NoControlByteOfDataReachesAReportFile) {
  TempDir dir;
  crafted_data_set(dir.path());
  struct Case {
    const char* keys;  // from the home screen
    const char* file;
    const char* shown;  // data text of the report, its control bytes put as "?"
  } cases[] = {
      {"{F5}{Enter}{F3}", "pedigree.rpt", "SM?[2JITH"},
      {"{F5}{Down}{Enter}{F3}", "ahnentaf.rpt", "SM?[2JITH"},
      {"{F5}{Down}{Down}{Enter}{F3}", "descend.rpt", "SM?[2JITH"},
      {"{F5}{Down}{Down}{Down}{Enter}{F3}", "famgs.rpt", "SM?[2JITH"},
      {"{F5}{Down}{Down}{Down}{Down}{Enter}{F3}", "famgs.rpt", "SM?[2JITH"},
      {"{F5}{Down}{Down}{Down}{Down}{Down}{Enter}{Ins}{Enter}{F3}{F3}", "timeline.rpt",
       "Mary? BROWN"},
      {"{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}", "statist.rpt", ""},
      {"{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}", "missing.rpt", "SM?[2JITH"},
      {"{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}", "tempsub.rpt",
       "SM?[2JITH"},
      {"{F6}{Enter}{F3}", "rinrpt1.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Enter}{F3}", "rinrpt2.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Down}{Enter}{Enter}y{F3}", "birthday.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Down}{Down}{Enter}{F3}", "mrinrpt.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Down}{Down}{Down}{Enter}y{F3}", "annivers.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}", "address.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}", "mailing.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}", "histnote.rpt", "SM?[2JITH"},
      {"{F6}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}", "ordchk.rpt",
       "SM?[2JITH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::remove((dir.path() + c.file).c_str());
    testing::RunResult r = testing::run_kledg(dir.path(), std::string("R1{Enter}") + c.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string report = testing::read_file(dir.path() + c.file);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(raw_controls(report), std::vector<std::string>());
    EXPECT_NE(report.find(c.shown), std::string::npos);
  }
}

TEST(ReportControlBytesTest, TheCheckerWarnsOfControlBytesAndTheRepairKeepsThem) {
  // A control byte is the code of a glyph (ESC is the left arrow): the data set is sound, and
  // a repair keeps the text the user sees.
  TempDir dir;
  crafted_data_set(dir.path());
  std::string out, err;
  EXPECT_EQ(testing::run_kledg_args({"-C", dir.path(), "check"}, &out, &err), 0) << out;
  for (const char* finding :
       {"warning: individual 1: NAME holds a control byte (0x1B at character 3), which report "
        "files put as \"?\"",
        "warning: individual 1: OCCUP holds a control byte (0x1B at character 4)",
        "warning: individual 1: DEATHDATE holds", "warning: individual 1: BAPTEMP holds",
        "warning: individual 2: NAME holds a control byte (0x07 at character 11)",
        "warning: place 1: NAME holds", "warning: note 1: NOTE holds",
        "warning: address 1: NAME holds", "warning: address 1: ADD1 holds"}) {
    EXPECT_NE(out.find(finding), std::string::npos) << finding << "\n" << out;
  }
  EXPECT_EQ(out.find("individual 3:"), std::string::npos) << out;
  const std::string before = testing::read_file(dir.path() + "individ.dat");
  EXPECT_EQ(testing::run_kledg_args({"-C", dir.path(), "check", "--repair"}, &out, &err), 0)
      << out << err;
  EXPECT_EQ(testing::read_file(dir.path() + "individ.dat"), before);
}

}  // namespace
}  // namespace kledg
