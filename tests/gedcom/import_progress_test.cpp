// The messages the writing pass of an import gives: not one for every record, but always in
// record order and always ending each pass on its last record, as the screen is left showing it.

#include <algorithm>

#include "gedcom/progress.h"
#include "gedcom_test_util.h"
#include "store/record_file.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::MemDataSet;

class Recorder : public GedcomProgress {
 public:
  void message(const std::string& text) override {
    for (const char* what : {"Loading Individual ", "Loading Marriage ", "Checking individual "}) {
      if (text.rfind(what, 0) == 0) messages.push_back(text);
    }
  }
  std::vector<std::string> messages;
};

std::vector<std::string> import_messages(MemDataSet& d, const std::vector<std::string>& lines) {
  Recorder recorder;
  import_gedcom(d.fs, gedcom(lines), "test.ged", d.data, recorder);
  return recorder.messages;
}

// True when every message of part is in whole, in the same order.
bool in_order_within(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  auto at = whole.begin();
  for (const std::string& m : part) {
    at = std::find(at, whole.end(), m);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

TEST(ImportProgressTest, MessagesKeepRecordOrderAndEndEachPassOnItsLastRecord) {
  // 250 individuals with two families among them and one at the end, so the first pass ends
  // on a family and neither pass ends on a round number.
  std::vector<std::string> lines = {"0 HEAD"};
  std::vector<std::string> every;  // the message of each record, in the order written
  auto individual = [&](int n) {
    lines.push_back("0 @I" + std::to_string(n) + "@ INDI");
    lines.push_back("1 NAME Person" + std::to_string(n) + " /Test/");
    every.push_back("Loading Individual " + five_digits(n));
  };
  auto family = [&](int n) {
    lines.push_back("0 @F" + std::to_string(n) + "@ FAM");
    lines.push_back("1 HUSB @I" + std::to_string(2 * n - 1) + "@");
    lines.push_back("1 WIFE @I" + std::to_string(2 * n) + "@");
    every.push_back("Loading Marriage " + five_digits(n));
  };
  for (int i = 1; i <= 150; ++i) individual(i);
  family(1);
  for (int i = 151; i <= 250; ++i) individual(i);
  family(2);
  family(3);
  lines.push_back("0 TRLR");
  for (int i = 1; i <= 250; ++i) every.push_back("Checking individual marriages " + five_digits(i));

  MemDataSet d;
  std::vector<std::string> shown = import_messages(d, lines);
  ASSERT_EQ(d.data.ind.count(), 250);
  EXPECT_TRUE(in_order_within(shown, every));
  EXPECT_LT(shown.size(), every.size());
  // The first pass's last message is on the line when the second begins.
  auto first_check = std::find_if(shown.begin(), shown.end(),
                                  [](const std::string& m) { return m.rfind("Checking", 0) == 0; });
  ASSERT_NE(first_check, shown.begin());
  EXPECT_EQ(*(first_check - 1), "Loading Marriage 00003");
  EXPECT_EQ(shown.back(), "Checking individual marriages 00250");
}

TEST(ImportProgressTest, AFullFileEndsThePassOnTheLastRecordWritten) {
  MemDataSet d;
  IND filler;
  filler.NAME = "FILL^Er";
  while (d.data.ind.count() < kMaxRecords - 1) d.data.ind.add(filler);
  std::vector<std::string> shown =
      import_messages(d, {"0 @A@ INDI", "1 NAME A /A/", "0 @B@ INDI", "1 NAME B /B/", "0 TRLR"});
  EXPECT_EQ(shown, (std::vector<std::string>{"Loading Individual 32767",
                                             "Checking individual marriages 32767"}));
}

}  // namespace
}  // namespace kledg
