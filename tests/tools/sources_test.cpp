// Citations and sources through the real program: a fact's citations (cite, edit, remove),
// the source list with type-ahead by title (accents folded), the source editor and its
// repository, deleting a cited source (refused, or with its citations), where a source is
// cited, Merge Sources, a source cited 5000 times, and a citation whose source is gone.

#include <gtest/gtest.h>

#include "store/data_set.h"
#include "store/file_system.h"
#include "support/run_kledg.h"
#include "support/test_util.h"
#include "tools/kept_fixture.h"

namespace kledg {
namespace {

using testing::cli;
using testing::expect_sound;
using testing::exported;
using testing::has;
using testing::read_file;
using testing::run_kledg;
using testing::TempDir;

const char* const kFile =
    "0 HEAD\r\n1 CHAR UTF-8\r\n"
    "0 @I1@ INDI\r\n1 NAME Anna /Petrova/\r\n1 SEX F\r\n"
    "1 BIRT\r\n2 DATE 1896\r\n2 SOUR @S1@\r\n3 PAGE p. 12\r\n3 QUAY 3\r\n3 _X keep me\r\n"
    "1 DEAT\r\n2 DATE 1950\r\n"
    "1 CENS\r\n2 DATE 1910\r\n"
    "1 FAMS @F1@\r\n"
    "0 @I2@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 WIFE @I1@\r\n1 MARR\r\n2 DATE 1915\r\n2 SOUR @S2@\r\n"
    "0 @S1@ SOUR\r\n1 TITL Parish register\r\n"
    "0 @S2@ SOUR\r\n1 TITL \xC3\x89tat civil de Lyon\r\n1 AUTH Mairie\r\n"
    "0 @S3@ SOUR\r\n1 TITL Census 1910\r\n"
    "0 TRLR\r\n";

// The home screen's Tools menu rows.
const std::string kSources = "{F8}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}";
const std::string kMergeSources = "{F8}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}";
// The citations of the death (Name, Sex, Birth, Christening, Death).
const std::string kDeathCitations = "{Ctrl-E}{Down}{Down}{Down}{Down}{F4}";
const std::string kBirthCitations = "{Ctrl-E}{Down}{Down}{F4}";

TEST(SourcesTest, CitationsOfAFactAreCitedEditedAndRemoved) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  auto listed = run_kledg(dir.path(), kBirthCitations);
  EXPECT_TRUE(has(listed.screen, "Birth of Anna Petrova")) << listed.screen;
  EXPECT_TRUE(has(listed.screen, "p. 12")) << listed.screen;
  EXPECT_TRUE(has(listed.screen, "3 direct evidence")) << listed.screen;
  testing::expect_golden("tools/citations.txt", listed.screen);

  // Ins on the death: the source list in title order, accents folded (Census, État, Parish);
  // typing "et" finds État civil; the quality entry takes one character and moves on.
  auto picking = run_kledg(dir.path(), kDeathCitations + "{Ins}");
  EXPECT_LT(picking.screen.find("Census 1910"), picking.screen.find("tat civil de Lyon"));
  EXPECT_LT(picking.screen.find("tat civil de Lyon"), picking.screen.find("Parish register"));
  testing::expect_golden("tools/cite_source.txt", picking.screen);
  auto r =
      run_kledg(dir.path(),
                kDeathCitations + "{Ins}et{Enter}folio 9{Enter}2{Down}Died at home{Esc}{Esc}{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  expect_sound(dir.path());
  std::string ged = exported(dir.path());
  EXPECT_TRUE(has(ged,
                  "1 DEAT\r\n2 DATE 1950\r\n2 SOUR @S00002@\r\n3 PAGE folio 9\r\n3 QUAY 2\r\n"
                  "3 DATA\r\n4 TEXT Died at home\r\n"))
      << ged;
  // The facts list counts it.
  auto facts = run_kledg(dir.path(), "{Ctrl-E}");
  EXPECT_TRUE(has(facts.screen, "1950")) << facts.screen;

  // Enter edits: a new page and a quality that is no quality is asked again.
  run_kledg(dir.path(), kBirthCitations + "{Enter}p. 13{Enter}7{Esc}{Enter}{Down}1{Esc}{Esc}");
  ged = exported(dir.path());
  EXPECT_TRUE(has(ged, "2 SOUR @S00001@\r\n3 PAGE p. 13\r\n3 QUAY 1\r\n3 _X keep me\r\n")) << ged;
  auto asked = run_kledg(dir.path(), kBirthCitations + "{Enter}{Down}7{Esc}");
  EXPECT_TRUE(has(asked.screen, "The quality is 0, 1, 2 or 3")) << asked.screen;

  // An added event's citations; Del asks, then removes the citation with its lines.
  run_kledg(dir.path(),
            "{Ctrl-E}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{F4}{Ins}c{Enter}"
            "{Esc}{Esc}");
  ged = exported(dir.path());
  EXPECT_TRUE(has(ged, "1 CENS\r\n2 DATE 1910\r\n2 SOUR @S00003@\r\n")) << ged;
  run_kledg(dir.path(), kBirthCitations + "{Del}n");
  EXPECT_TRUE(has(exported(dir.path()), "3 PAGE p. 13"));
  run_kledg(dir.path(), kBirthCitations + "{Del}y{Esc}");
  ged = exported(dir.path());
  EXPECT_FALSE(has(ged, "PAGE p. 13")) << ged;
  EXPECT_FALSE(has(ged, "keep me")) << ged;
  expect_sound(dir.path());
  // Undo gives the citation back: each change was a step of its own.
  auto undone = run_kledg(dir.path(), "{Ctrl-Z}");
  EXPECT_TRUE(has(undone.screen, "Undone: events, citations and sources")) << undone.screen;
  EXPECT_TRUE(has(exported(dir.path()), "3 PAGE p. 13"));
}

TEST(SourcesTest, SourceListEditsAddsDeletesAndShowsWhereCited) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  auto listed = run_kledg(dir.path(), kSources);
  EXPECT_TRUE(has(listed.screen, "Sources 1-3 of 3")) << listed.screen;
  testing::expect_golden("tools/sources.txt", listed.screen);

  // Ins: a new source with its repository.
  run_kledg(dir.path(), kSources +
                            "{Ins}Zeitung{Enter}Anon{Enter}1901{Enter}ZT{Enter}City archive{Enter}"
                            "Main St 1{Enter}A-17{Enter}Bound{Esc}{Esc}");
  expect_sound(dir.path());
  std::string ged = exported(dir.path());
  EXPECT_TRUE(has(ged,
                  "1 TITL Zeitung\r\n1 AUTH Anon\r\n1 PUBL 1901\r\n1 ABBR ZT\r\n1 NOTE Bound\r\n"
                  "1 REPO @R0000"))
      << ged;
  EXPECT_TRUE(has(ged, "2 CALN A-17\r\n0 @R")) << ged;
  EXPECT_TRUE(has(ged, "@ REPO\r\n1 NAME City archive\r\n1 ADDR Main St 1\r\n")) << ged;

  // Enter on État civil (the second row): the author changes, the title keeps its accent.
  run_kledg(dir.path(), kSources + "{Down}{Enter}{Down}Ville{Esc}{Esc}");
  ged = exported(dir.path());
  EXPECT_TRUE(has(ged, "1 TITL \xC3\x89tat civil de Lyon\r\n1 AUTH Ville\r\n")) << ged;

  // Del on a cited source: refused, naming how often; the second question deletes it with its
  // citations. An uncited one is deleted after one question.
  auto refused = run_kledg(dir.path(), kSources + "{Down}{Del}{Enter}");
  EXPECT_TRUE(has(refused.screen, "Delete it with its 1 citation (Y/N)?")) << refused.screen;
  auto said = run_kledg(dir.path(), kSources + "{Down}{Del}");
  EXPECT_TRUE(has(said.screen, "This source is cited 1 time; it is not deleted")) << said.screen;
  EXPECT_TRUE(has(exported(dir.path()), "@S00002@ SOUR"));
  run_kledg(dir.path(), kSources + "{Down}{Del}{Enter}y{Esc}");
  ged = exported(dir.path());
  EXPECT_FALSE(has(ged, "@S00002@")) << ged;
  EXPECT_TRUE(has(ged, "1 MARR\r\n2 DATE 1915\r\n")) << ged;
  run_kledg(dir.path(), kSources + "{Del}y{Esc}");  // Census 1910, cited by nobody
  EXPECT_FALSE(has(exported(dir.path()), "Census 1910"));
  expect_sound(dir.path());

  // F2: where the parish register is cited; Enter makes that person the key individual.
  auto where = run_kledg(dir.path(), kSources + "{F2}");
  EXPECT_TRUE(has(where.screen, "RIN 1 Anna Petrova: Birth, p. 12")) << where.screen;
  auto key = run_kledg(dir.path(), "S" + kSources + "{F2}{Enter}{Esc}");
  EXPECT_TRUE(has(key.screen, "Key Indiv: F Anna Petrova")) << key.screen;
}

TEST(SourcesTest, MergeSourcesMovesTheCitationsInOneStep) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  const std::string before = read_file(dir.path() + "kept.dat");
  // Keep the parish register (third), merge État civil (second) into it.
  auto r = run_kledg(dir.path(), kMergeSources + "pa{Enter}et{Enter}y");
  EXPECT_TRUE(has(r.screen, "Merged; 1 citation moved")) << r.screen;
  expect_sound(dir.path());
  std::string ged = exported(dir.path());
  EXPECT_TRUE(has(ged, "1 MARR\r\n2 DATE 1915\r\n2 SOUR @S00001@\r\n")) << ged;
  EXPECT_FALSE(has(ged, "@S00002@")) << ged;
  auto same = run_kledg(dir.path(), kMergeSources + "pa{Enter}pa{Enter}");
  EXPECT_TRUE(has(same.screen, "A source cannot be merged with itself")) << same.screen;
  run_kledg(dir.path(), "{Ctrl-Z}");
  EXPECT_EQ(read_file(dir.path() + "kept.dat"), before);
}

TEST(SourcesTest, ASourceCitedFiveThousandTimes) {
  std::string file = "0 HEAD\r\n1 CHAR UTF-8\r\n";
  for (int i = 1; i <= 100; ++i) {
    file += "0 @I" + std::to_string(i) + "@ INDI\r\n1 NAME P" + std::to_string(i) + " /Many/\r\n";
    for (int e = 0; e < 50; ++e) {
      file += "1 RESI\r\n2 DATE " + std::to_string(1800 + e) + "\r\n2 SOUR @S1@\r\n3 PAGE " +
              std::to_string(i * 50 + e) + "\r\n";
    }
  }
  file += "0 @S1@ SOUR\r\n1 TITL Big register\r\n0 TRLR\r\n";
  TempDir dir;
  testing::imported(dir.path(), file);
  auto where = run_kledg(dir.path(), kSources + "{F2}{PgDn}");
  EXPECT_TRUE(has(where.screen, "16-30 of 5000")) << where.screen;
  auto refused = run_kledg(dir.path(), kSources + "{Del}");
  EXPECT_TRUE(has(refused.screen, "Big register")) << refused.screen;
  EXPECT_TRUE(has(refused.screen, "This source is cited 5000 times")) << refused.screen;
  run_kledg(dir.path(), kSources + "{Del}{Enter}y{Esc}");
  expect_sound(dir.path());
  EXPECT_FALSE(has(exported(dir.path()), "SOUR @S"));
}

TEST(SourcesTest, ACitationWhoseSourceIsGoneIsShownAndTheCheckerFindsIt) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  testing::on_disk(dir.path(),
                   [](DataSet& data) { remove_kept(data.kept, KeptOwner::kRecord, 1); });
  auto shown = run_kledg(dir.path(), kBirthCitations);
  EXPECT_TRUE(has(shown.screen, "(a deleted source)")) << shown.screen;
  int status = 0;
  std::string out = cli(dir.path(), {"check"}, &status);
  EXPECT_NE(status, 0) << out;
  cli(dir.path(), {"check", "--repair"}, &status);
  expect_sound(dir.path());
  EXPECT_FALSE(has(run_kledg(dir.path(), kBirthCitations).screen, "(a deleted source)"));
}

TEST(SourcesTest, TheCheckerFindsACitationOfARecordThatIsNoSource) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  // Record 1 is a source; a line calling it a repository names something it is not.
  testing::on_disk(dir.path(),
                   [](DataSet& data) { replace_kept_pointers(data.kept, "@S00001@", "@R00001@"); });
  int status = 0;
  std::string out = cli(dir.path(), {"check"}, &status);
  EXPECT_NE(status, 0) << out;
  EXPECT_TRUE(has(out, "kept record 1 as R")) << out;
  cli(dir.path(), {"check", "--repair"}, &status);
  expect_sound(dir.path());
  EXPECT_FALSE(has(exported(dir.path()), "@R00001@"));
}

TEST(SourcesTest, FindInSourcesAndEventsListsHitsAndMakesTheKeyIndividual) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  const std::string find = "{F8}{End}{Enter}";
  // Words of a citation's page, case ignored: the person and the fact.
  auto page = run_kledg(dir.path(), find + "P. 12{Enter}");
  EXPECT_TRUE(has(page.screen, "RIN 1 Anna Petrova: Birth: p. 12")) << page.screen;
  // An accented title found without its accent; every word must be there.
  auto title = run_kledg(dir.path(), find + "etat lyon{Enter}");
  EXPECT_TRUE(has(title.screen, "tat civil de Lyon")) << title.screen;
  EXPECT_TRUE(has(title.screen, "1-1 of 1")) << title.screen;
  auto none = run_kledg(dir.path(), find + "etat paris{Enter}");
  EXPECT_TRUE(has(none.screen, "Nothing found for etat paris")) << none.screen;
  // Enter on a person's hit makes the person the key individual; on a source's hit, where it
  // is cited comes first.
  auto key = run_kledg(dir.path(), "S" + find + "P. 12{Enter}{Enter}{Esc}");
  EXPECT_TRUE(has(key.screen, "Key Indiv: F Anna Petrova")) << key.screen;
  auto via = run_kledg(dir.path(), find + "lyon{Enter}{Enter}{Enter}{Esc}");
  EXPECT_TRUE(has(via.screen, "Key Indiv: M John Smith")) << via.screen;
}

}  // namespace
}  // namespace kledg
