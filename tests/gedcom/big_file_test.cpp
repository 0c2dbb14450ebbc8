// A large file as another program writes it (30000 individuals, 10000 families, thousands of
// people with notes) arrives whole: every individual, family and note line, with import.log's
// counts those of the file and a sound data set.

#include "gedcom_generate.h"
#include "gedcom_test_util.h"
#include "store/numbering.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::import_log;
using testing::import_text;
using testing::lines_of;
using testing::MemDataSet;

struct FileCounts {
  int individuals = 0;
  int families = 0;
  int note_starts = 0;  // NOTE and CONT lines of individuals' notes: each starts a note line
};

FileCounts count_file(const std::string& text) {
  FileCounts c;
  for (const std::string& l : lines_of(text)) {
    if (l.size() > 4 && l.compare(l.size() - 5, 5, " INDI") == 0) ++c.individuals;
    if (l.size() > 3 && l.compare(l.size() - 4, 4, " FAM") == 0) ++c.families;
    if (l.rfind("1 NOTE ", 0) == 0 || l.rfind("2 CONT ", 0) == 0) ++c.note_starts;
  }
  return c;
}

TEST(BigFileTest, ThirtyThousandIndividualsWithNotesArriveWhole) {
  bench::GedcomSize size;
  std::string text = bench::generate_gedcom(size);
  FileCounts file = count_file(text);
  ASSERT_EQ(file.individuals, size.individuals);
  // Padded to ten records a person, these notes would not fit in one file.
  ASSERT_GT(file.note_starts, 15000);
  ASSERT_GT((size.individuals / size.notes_every) * kNotesLines, kMaxRecords);

  MemDataSet d;
  ImportResult r = import_text(d, text);
  EXPECT_TRUE(r.full_files.empty()) << import_stop_message(r);
  EXPECT_EQ(r.counts.individuals, file.individuals);
  EXPECT_EQ(r.counts.families, file.families);
  EXPECT_EQ(d.data.ind.count(), file.individuals);
  EXPECT_EQ(d.data.mar.count(), file.families);
  // Long lines wrap into more than one stored line; none is padding.
  EXPECT_GE(r.counts.note_lines, file.note_starts);
  EXPECT_EQ(d.data.his.count(), r.counts.note_lines);
  int linked = 0;
  for (int mrin = 1; mrin <= d.data.mar.count(); ++mrin) {
    const MAR& m = d.data.mar.at(mrin);
    if (m.HUSBAND != 0 && m.WIFE != 0) ++linked;
  }
  EXPECT_EQ(linked, file.families);
  std::string log = import_log(d);
  EXPECT_NE(log.find("Imported: " + std::to_string(file.individuals) + " individuals, " +
                     std::to_string(file.families) + " families, "),
            std::string::npos)
      << log.substr(0, 400);
  EXPECT_NE(log.find(std::to_string(r.counts.note_lines) + " note lines"), std::string::npos);
  EXPECT_EQ(log.find("Not held by the data set"), std::string::npos);
}

// Beyond what individ.dat holds, the individuals that fit come in with every family among them,
// wherever the families stand in the file.
TEST(BigFileTest, FortyThousandIndividualsGiveTheFileLimitAndEveryFamilyAmongThem) {
  std::vector<std::string> lines = {"0 HEAD", "1 CHAR ASCII"};
  const int people = 40000;
  for (int i = 1; i <= people; ++i) {
    lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
    lines.push_back("1 NAME P" + std::to_string(i) + " /S/");
    lines.push_back("1 NOTE n" + std::to_string(i));
  }
  // Families of three: husband, wife, child.
  for (int f = 1; 3 * f <= people; ++f) {
    lines.push_back("0 @F" + std::to_string(f) + "@ FAM");
    lines.push_back("1 HUSB @I" + std::to_string(3 * f - 2) + "@");
    lines.push_back("1 WIFE @I" + std::to_string(3 * f - 1) + "@");
    lines.push_back("1 CHIL @I" + std::to_string(3 * f) + "@");
  }
  lines.push_back("0 TRLR");
  MemDataSet d;
  ImportResult r = import_text(d, gedcom(lines));
  EXPECT_EQ(r.counts.individuals, kMaxRecords);
  EXPECT_EQ(r.not_held.individuals, people - kMaxRecords);
  const int families_among = (kMaxRecords + 2) / 3;  // 10923: the last has its husband only
  EXPECT_EQ(r.counts.families, families_among);
  EXPECT_EQ(r.not_held.families, people / 3 - families_among);
  EXPECT_EQ(d.data.mar.at(families_among).HUSBAND, kMaxRecords);
  EXPECT_EQ(d.data.mar.at(families_among).WIFE, 0);
  EXPECT_EQ(r.not_held.notes, 0);
  EXPECT_EQ(d.data.his.count(), kMaxRecords);
  EXPECT_NE(import_stop_message(r).find("imported 32767 individuals and 10923 families"),
            std::string::npos)
      << import_stop_message(r);
  // The first individuals left out are listed, the rest counted.
  const std::string log = import_log(d);
  EXPECT_NE(log.find("individual @I32768@: individ.dat is full"), std::string::npos);
  EXPECT_EQ(log.find("individual @I40000@: individ.dat is full"), std::string::npos);
  EXPECT_NE(log.find(" more (the first 1000 of a kind are listed)"), std::string::npos);
}

}  // namespace
}  // namespace kledg
