// Dates through GEDCOM files: a DATE line's value in the stored 11-character form with what was
// left out logged, and a stored date written back as a GEDCOM 5.5 date value that reads back
// the same.

#include "gedcom/gedcom_date.h"

#include "gedcom_test_util.h"
#include "store/date_text.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::import_log;
using testing::import_text;
using testing::MemDataSet;

// Checks date text in three ways. The first test imports a one-person file for each DATE value and
// looks at the stored birth date and the import log; the second hands stored texts straight to
// write_gedcom_date; the third normalises typed dates, exports them and imports the result into a
// second data set. Each case of the first test gets a new data set, so record 1 and the log belong
// to that case alone.
TEST(GedcomDateTest, ReadsEachFormIntoItsFieldAndLogsWhatIsLeftOut) {
  struct Case {
    const char* value;
    const char* stored;
    const char* logged;  // "" when nothing is
  };
  const Case cases[] = {
      {"6 JUN 1923", "06 Jun 1923", ""},
      {"1685", "       1685", ""},
      {"NOV 1855", "   Nov 1855", ""},
      {"ABT 1877", "ABT    1877", ""},
      {"ABT 15 JAN 2001", "15 Jan 2001",
       "line 7: DATE \"ABT 15 JAN 2001\" stored as \"15 Jan 2001\" without \"ABT\""},
      {"AFT 1 OCT 1737", "01 Oct 1737", "without \"AFT\""},
      {"@#DJULIAN@ 24 APR 1827", "24 Apr 1827", "without \"@#DJULIAN@\""},
      {"BET 1801 AND 1805", "BET    1801", "without \"AND 1805\""},
      {"(stillborn)", "stillborn", ""},
      {"Unknown", "Unknown", ""},
      {"in the spring of that year", "in the spri", "DATE cut to 11 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    MemDataSet d;
    import_text(d, gedcom({"0 HEAD", "1 CHAR ASCII", "0 @I1@ INDI", "1 NAME A /B/", "1 SEX M",
                           "1 BIRT", std::string("2 DATE ") + c.value, "0 TRLR"}));
    EXPECT_EQ(d.data.ind.at(1).BIRTHDATE, c.stored);
    std::string log = import_log(d);
    // The whole date kept beside the field is no loss.
    size_t kept = log.find("Kept beside the records");
    // The section runs to the next blank line. When none follows, find gives npos, the count
    // exceeds what is left, and erase takes everything to the end.
    if (kept != std::string::npos) log.erase(kept, log.find("\n\n", kept) - kept);
    if (*c.logged != '\0') {
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("DATE"), std::string::npos) << log;
    }
  }
}

TEST(GedcomDateTest, WritesGedcomDateValues) {
  struct Case {
    const char* stored;
    const char* value;
  };
  // GEDCOM 5.5 wants AND and a second date after BET, and a phrase after INT, so these texts, like
  // one without a year, go out as a phrase in parentheses. ABTMar 1850 has no blank after ABT
  // because the field is full: 3 + 3 + 1 + 4 = 11.
  const Case cases[] = {
      {"03 Feb 1870", "3 FEB 1870"},  {"25 DEC 1890", "25 DEC 1890"},  {"   Mar 1850", "MAR 1850"},
      {"       1850", "1850"},        {"ABT    1850", "ABT 1850"},     {"abt 1850", "ABT 1850"},
      {"BEF    1850", "BEF 1850"},    {"ABTMar 1850", "ABT MAR 1850"}, {"5 JAN 1950", "5 JAN 1950"},
      {"15 mar 1920", "15 MAR 1920"}, {"BET    1801", "(BET 1801)"},   {"FROM   1801", "FROM 1801"},
      {"TO     1805", "TO 1805"},     {"INT    1850", "(INT 1850)"},   {"Unknown", "(Unknown)"},
      {"(stillborn)", "(stillborn)"}, {"15 Mar", "(15 Mar)"},          {"@#DJulIAN@", ""},
  };
  for (const Case& c : cases) {
    Str<11> stored;
    stored = c.stored;
    EXPECT_EQ(write_gedcom_date(stored), c.value) << c.stored;
  }
}

// Whatever the editors or the import store, an export and a new import store it again.
TEST(GedcomDateTest, ExportThenImportGivesTheSameStoredDates) {
  const char* typed[] = {"3 Feb 1870",
                         "Mar 1850",
                         "1850",
                         "abt 1850",
                         "BEF 1850",
                         "AFT 1850",
                         "EST 1850",
                         "CAL 1850",
                         "ABT MAR 1850",
                         "BET 1801 AND 1805",
                         "FROM 1801 TO 1805",
                         "TO 1805",
                         "15 Mar",
                         "Unknown",
                         "31 Feb 1900",
                         "923"};
  MemDataSet d;
  testing::FamilyBuilder b(d.data);
  std::vector<std::string> stored;
  // Records are numbered from 1 in the order added, so typed[i] becomes individual i + 1; marry(1,
  // 2) and the checks after the import count on it.
  for (const char* t : typed) {
    int rin = b.person("A", t, "M");
    IND ind = d.data.ind.at(rin);
    ind.BIRTHDATE = normalise_date(t).text;
    ind.BAPDATE = ind.BIRTHDATE;
    d.data.ind.put(rin, ind);
    // Keeps the normalised text, not the typed one: the exchange has to preserve what the field
    // held, even for 31 Feb 1900.
    stored.push_back(ind.BIRTHDATE.str());
  }
  int m = b.marry(1, 2);
  MAR mar = d.data.mar.at(m);
  mar.MARDATE = normalise_date("6 jun 1923").text;
  d.data.mar.put(m, mar);

  std::string text = testing::export_text(d.data);
  MemDataSet again;
  import_text(again, text);
  for (size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(typed[i]);
    IND ind = again.data.ind.at(static_cast<int>(i) + 1);
    EXPECT_EQ(ind.BIRTHDATE.str(), stored[i]);
    EXPECT_EQ(ind.BAPDATE.str(), stored[i]);
  }
  EXPECT_EQ(again.data.mar.at(1).MARDATE, "06 Jun 1923");
  // This test does not set ANNIV before the export; the import has to work out 606 from 06 Jun.
  EXPECT_EQ(again.data.mar.at(1).ANNIV, 606);
}

}  // namespace
}  // namespace kledg
