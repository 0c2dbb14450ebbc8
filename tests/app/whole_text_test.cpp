// The whole texts kept beside the fields (a name in another script, a qualified date, a range,
// a long place, a five-letter temple code) in every output made as UTF-8: reports through
// kledg report, the drawn charts and the web site; an edit of a field in the editor shows the
// edit instead. The site also shows the sources and added events kept beside the records.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/report_test_util.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;
using testing::TempDir;

constexpr const char* kFile =
    "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n"
    "0 @I1@ INDI\n1 NAME Иван /Петров/\n1 SEX M\n"
    "1 BIRT\n2 DATE ABT 15 JAN 1896\n2 PLAC Santa Barbara, Santa Barbara, California, USA\n"
    "1 DEAT\n2 DATE BET 1946 AND 1955\n1 BAPL\n2 DATE 1 JAN 1900\n2 TEMP SLAKE\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Anna /Smith/\n1 SEX F\n1 BIRT\n2 DATE 15 JAN 1896\n"
    "2 PLAC Santa Barbara, Santa Barbara, California, USA\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE ABT 15 JUN 1920\n0 TRLR\n";

constexpr const char* kName = "Иван Петров";
constexpr const char* kPlace = "Santa Barbara, Santa Barbara, California, USA";

// A report made through its dialog and what its UTF-8 output holds.
struct ReportCase {
  const char* keys;
  const char* name;
  std::vector<std::string> wants;
};

class WholeTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::write_file(dir.path() + "whole.ged", kFile);
    std::string out, err;
    ASSERT_EQ(run_kledg_args({"-C", dir.path(), "import", dir.path() + "whole.ged"}, &out, &err), 0)
        << err;
  }
  // Creates a report through its dialog and returns it as kledg report prints it in UTF-8.
  std::string report(const std::string& keys, const std::string& name) {
    EXPECT_EQ(run_kledg(dir.path(), keys).status, 0);
    std::string out, err;
    EXPECT_EQ(run_kledg_args({"-C", dir.path(), "report", name, "--utf8"}, &out, &err), 0) << err;
    return out;
  }
  std::string run(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"-C", dir.path()};
    all.insert(all.end(), args.begin(), args.end());
    std::string out, err;
    EXPECT_EQ(run_kledg_args(all, &out, &err), 0) << err;
    return out;
  }
  static bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
  }

  void check_reports(const std::vector<ReportCase>& cases);

  TempDir dir;
  testing::ScopedEnv now{"KLEDG_NOW", testing::kTestNow};
};

// Makes each report through its dialog and finds the whole texts in its UTF-8 output, none of
// the stand-ins, and the report file itself as it was.
void WholeTextTest::check_reports(const std::vector<ReportCase>& cases) {
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = report(c.keys, c.name);
    for (const std::string& want : c.wants) EXPECT_TRUE(has(text, want)) << want << "\n" << text;
    EXPECT_FALSE(has(text, "????")) << text;
    // Anna's birth is an exact 15 JAN 1896 at the same place: hers prints as stored.
    if (has(text, "Anna Smith") && std::string(c.name) == "rinrpt1") {
      EXPECT_TRUE(has(text, "Anna Smith                     1   15 Jan 1896")) << text;
    }
    // The report file itself keeps its code page 437 lines.
    std::string out, err;
    ASSERT_EQ(run_kledg_args({"-C", dir.path(), "report", c.name}, &out, &err), 0) << err;
    EXPECT_TRUE(has(testing::read_file(dir.path() + c.name + ".rpt"), "???? ??????"));
  }
}

TEST_F(WholeTextTest, ChartReportsPrintNamesDatesAndPlacesWhole) {
  check_reports({
      {"{F5}{Enter}{F3}{Esc}",
       "pedigree",
       {std::string("1 ") + kName + "-0001", "Born: ABT 15 JAN 1896", kPlace,
        "Marr: ABT 15 JUN 1920 -0001", "Died: BET 1946 AND 1955"}},
      {"{F5}{Down}{Down}{Enter}{F3}{Esc}",
       "descend",
       {std::string(kName) + "-   1 (ABT 15 JAN 1896) m. Anna Smith-   2"}},
      {"{F5}{Down}{Down}{Down}{Enter}{F3}{Esc}",
       "famgs",
       {std::string("Husband: ") + kName, "Born: ABT 15 JAN 1896     Place: " + std::string(kPlace),
        "Marr: ABT 15 JUN 1920", "Died: BET 1946 AND 1955"}},
      {"{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}{Esc}",
       "tempsub",
       {std::string(kName) + "-    1", "Birth: ABT 15 JAN 1896 " + std::string(kPlace),
        "Baptism: 01 Jan 1900       SLAKE", "Marr: ABT 15 JUN 1920"}},
      {"{F5}{Down}{Enter}{F3}{Esc}",
       "ahnentaf",
       {std::string(kName) + "                       M  ABT 15 JAN 1896"}},
  });
}

TEST_F(WholeTextTest, ListsPrintNamesDatesAndPlacesWhole) {
  check_reports({
      {"{F6}{Enter}{F3}{Esc}",
       "rinrpt1",
       {std::string(kName) + "                    1   ABT 15 JAN 1896 " + kPlace +
        " BET 1946 AND 1955"}},
      {"{F6}{Down}{Enter}{F3}{Esc}", "rinrpt2", {kName, "ABT 15 JAN 1896", kPlace}},
      {"{F6}{Down}{Down}{Enter}{Down}y{F3}{Enter}{Esc}", "birthday", {kName}},
      {"{F6}{Down}{Down}{Down}{Enter}{F3}{Esc}", "mrinrpt", {kName, "ABT 15 JUN 1920"}},
  });
}

TEST_F(WholeTextTest, ChartsAndTheSiteWriteTheWholeTexts) {
  run({"chart", "pedigree", "1", "-o", dir.path() + "p.svg"});
  run({"chart", "family", "1", "-o", dir.path() + "f.svg"});
  const std::string pedigree = testing::read_file(dir.path() + "p.svg");
  const std::string family = testing::read_file(dir.path() + "f.svg");
  for (const char* want : {kName, "ABT 15 JAN 1896", "BET 1946 AND 1955"}) {
    EXPECT_TRUE(has(pedigree, want)) << want;
  }
  EXPECT_TRUE(has(family, "m. ABT 15 JUN 1920")) << family;
  EXPECT_FALSE(has(pedigree + family, "????"));

  run({"site", dir.path() + "site", "--include-living"});
  const std::string site = dir.path() + "site/";
  const std::string person = testing::read_file(site + "people/I1.html");
  for (const char* want : {kName, "ABT 15 JAN 1896", "BET 1946 AND 1955", kPlace, "temple SLAKE"}) {
    EXPECT_TRUE(has(person, want)) << want;
  }
  EXPECT_TRUE(has(person, "Pedigree of Иван Петров"));  // the pedigree's SVG
  EXPECT_TRUE(has(testing::read_file(site + "index.html"), "Петров"));
  EXPECT_TRUE(has(testing::read_file(site + "names.js"), kName));
  EXPECT_TRUE(has(testing::read_file(site + "places.html"), kPlace));
  const std::string place = testing::read_file(site + "places/P1.html");
  EXPECT_TRUE(has(place, "<h1>" + std::string(kPlace) + "</h1>")) << place;
  EXPECT_TRUE(has(place, "ABT 15 JAN 1896"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(site)) {
    if (entry.path().extension() != ".html") continue;
    EXPECT_FALSE(has(testing::read_file(entry.path().string()), "????")) << entry.path();
  }
}

TEST_F(WholeTextTest, AnEditedFieldShowsTheEditNotTheOldWholeText) {
  // The given names typed anew in the editor: the kept whole name no longer stands for the field.
  ASSERT_EQ(run_kledg(dir.path(), "{Enter}{Enter}IVAN{Enter}{Esc}").status, 0);
  const std::string text = report("{F6}{Down}{Enter}{F3}{Esc}", "rinrpt2");
  EXPECT_TRUE(has(text, "IVAN ??????")) << text;
  EXPECT_FALSE(has(text, kName)) << text;
  EXPECT_TRUE(has(text, "ABT 15 JAN 1896")) << text;  // the fields not edited stay whole
  run({"chart", "pedigree", "1", "-o", dir.path() + "p.svg"});
  EXPECT_FALSE(has(testing::read_file(dir.path() + "p.svg"), kName));
  run({"site", dir.path() + "site", "--include-living"});
  const std::string person = testing::read_file(dir.path() + "site/people/I1.html");
  EXPECT_TRUE(has(person, "IVAN ??????"));
  EXPECT_FALSE(has(person, kName));
}

// The site shows what is kept beside the records: citations as numbered endnotes linked to a
// page per source, and the events beside the fixed ones.
TEST(SiteSourcesTest, CitationsAreEndnotesAndEachSourceHasItsPage) {
  TempDir dir;
  testing::write_file(
      dir.path() + "cited.ged",
      "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n"
      "0 @I1@ INDI\n1 NAME John /Carter/\n1 BIRT\n2 DATE 3 MAR 1850\n2 SOUR @S1@\n3 PAGE folio 12\n"
      "1 RESI\n2 DATE 1881\n2 PLAC Crewe\n2 SOUR @S1@\n3 PAGE folio 40\n"
      "1 SOUR Family Bible\n"
      "0 @S1@ SOUR\n1 TITL Parish register of Crewe\n1 AUTH Church of St Michael\n0 TRLR\n");
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "import", dir.path() + "cited.ged"}, &out, &err), 0)
      << err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "site", dir.path() + "site", "--include-living"},
                           &out, &err),
            0)
      << err;
  const std::string person = testing::read_file(dir.path() + "site/people/I1.html");
  for (const char* want : {
           // The person's own citation first, then the birth's, then the residence's.
           "Sources for the person<sup class=\"cite\"><a href=\"#c1\">1</a></sup>",
           "<td>3 Mar 1850</td><td><sup class=\"cite\"><a href=\"#c2\">2</a></sup>",
           "<th scope=\"row\">Residence</th><td>1881</td><td>Crewe<sup class=\"cite\"><a "
           "href=\"#c3\">3</a></sup>",
           "<li id=\"c1\">Family Bible</li>",
           "<li id=\"c2\"><a href=\"../sources/S1.html\">Parish register of Crewe</a>, folio "
           "12</li>",
           "<li id=\"c3\"><a href=\"../sources/S1.html\">Parish register of Crewe</a>, folio "
           "40</li>",
       }) {
    EXPECT_NE(person.find(want), std::string::npos) << want << "\n" << person;
  }
  const std::string source = testing::read_file(dir.path() + "site/sources/S1.html");
  EXPECT_NE(source.find("<h1>Parish register of Crewe</h1>"), std::string::npos) << source;
  EXPECT_NE(source.find("<dt>Author</dt><dd>Church of St Michael</dd>"), std::string::npos);
  // Who cites it for what, each person linked.
  for (const char* want :
       {"<h2 id=\"cited\">Cited for</h2>", "<a href=\"../people/I1.html\">John Carter</a>",
        ": Birth, folio 12</li>", ": Residence, folio 40</li>"}) {
    EXPECT_NE(source.find(want), std::string::npos) << want << "\n" << source;
  }
}

}  // namespace
}  // namespace kledg
