// The site's text helpers: search keys and file names from stored code page 437 names, dates
// without the field's padding, HTML escaping.

#include "site/site_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kledg {
namespace {

TEST(SiteTextTest, KeysAndSlugsFoldAccentsAndCase) {
  struct Case {
    const char* cp437;
    const char* key;
    const char* slug;
  };
  const Case cases[] = {
      {"SMITH", "smith", "smith"},
      {"Zo\x89", "zoe", "zoe"},              // Zoë
      {"\x90TIENNE", "etienne", "etienne"},  // Étienne
      {"O'BRIEN", "o'brien", "o_brien"},
      {"VAN DER BERG", "van der berg", "van_der_berg"},
      {"M\x9aLLER", "muller", "muller"},  // MÜLLER
      {"\xe1", "?", "_"},                 // ß has no base letter
      {"", "", "_"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(search_key(c.cp437), c.key) << c.cp437;
    EXPECT_EQ(surname_slug(c.cp437), c.slug) << c.cp437;
  }
}

TEST(SiteTextTest, DatesReadAsPeopleWriteThem) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"03 Feb 1870", "3 Feb 1870"}, {"   Mar 1850", "Mar 1850"},    {"ABT    1850", "ABT 1850"},
      {"       1850", "1850"},       {"10 Oct 1901", "10 Oct 1901"}, {"", ""},
  };
  for (const Case& c : cases) {
    Str<11> date;
    date = c.stored;
    EXPECT_EQ(readable_date(date), c.shown) << c.stored;
  }
}

TEST(SiteTextTest, HtmlEscapesWhatWouldEndTextOrAnAttribute) {
  EXPECT_EQ(html("Tom & \"Jerry\" <b>"), "Tom &amp; &quot;Jerry&quot; &lt;b&gt;");
  EXPECT_EQ(site_text(std::string_view("Zo\x89  ")), "Zo\u00eb");
}

}  // namespace
}  // namespace kledg
