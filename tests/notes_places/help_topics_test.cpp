// F1 in every screen of the notes, places and search windows opens the help at its topic.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "notes_places/delplace.h"
#include "notes_places/editpl.h"
#include "notes_places/histedit.h"
#include "notes_places/isearch1.h"
#include "notes_places/isearch2.h"
#include "notes_places/mergepl.h"
#include "notes_places/notes_places_test_util.h"
#include "store/numbering.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/test_util.h"
#include "ui/help_index.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;
using testing::Waits;

// A manual of 100 lines and an index in which topic t starts at line 2t, so the line the help
// window opens at tells the topic.
void help_fixture(const std::string& dir) {
  std::string manual;
  for (int n = 1; n <= 100; ++n) {
    std::string line = "line " + std::to_string(n);
    line.resize(70, ' ');
    manual += line + "\r\n";
  }
  testing::write_file(dir + "manual.txt", manual);
  RealFileSystem fs;
  Table<HLP> index = help_table(dir + "help.idx");
  index.start_new(true);
  for (int topic = 1; topic <= kHelpTopics; ++topic) {
    HLP rec;
    rec.NAME = "topic " + std::to_string(topic);
    rec.LINE = static_cast<int16_t>(2 * topic);
    ASSERT_EQ(index.add(rec), topic);
  }
  ASSERT_OK(index.file().write_changes(fs));
}

// The help window opens at screen row 3, column 5, with its top line number at row 4, column
// 72; 0 when no help window is showing.
int help_line(const Screen& screen) {
  if (screen.row_text(4).substr(66, 5) != "Line:") return 0;
  return std::stoi(screen.row_text(4).substr(71, 5));
}

TEST(NotesPlacesHelpTest, F1ShowsTheTopicOfEachScreen) {
  using Procedure = std::function<void(App&)>;
  struct Case {
    const char* screen;
    Procedure run;
    const char* keys;
    int topic;
  };
  const Case cases[] = {
      {"notes", [](App& app) { HISTEDIT(app, 1, "John SMITH"); }, "{F1}", 8},
      {"edit list", EDITPL, "{F1}", 29},
      {"edit box", EDITPL, "{Enter}{F1}", 29},
      {"delete list", DELPLACE, "{F1}", 30},
      {"delete box", DELPLACE, "{Enter}{F1}", 30},
      {"primary list", MERGEPL, "{F1}", 31},
      {"secondary list", MERGEPL, "{Enter}{F1}", 31},
      {"merge question", MERGEPL, "{Enter}{Down}{Enter}{F1}", 31},
      {"word search", [](App& app) { ISEARCH1(app, 1); }, "smith{F1}", 40},
      {"places search", ISEARCH2, "{F1}", 41},
  };
  TempDir dir;
  {
    DiskDataSet d(dir.path());
    d.build().person("SMITH", "John", "M");
    new_place(d.data().pla, "Boston");
    new_place(d.data().pla, "Albany");
    d.save();
  }
  help_fixture(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Session s(dir.path(), c.keys);
    Waits waits(s);
    c.run(*s.app);
    EXPECT_EQ(help_line(waits.at_end), 2 * c.topic);
    // The wait that read F1 showed no help window.
    std::vector<ScriptKey> keys;
    std::string error;
    ASSERT_TRUE(ScriptTerminal::parse_key_script(c.keys, &keys, &error));
    ASSERT_GT(waits.screens.size(), keys.size());
    EXPECT_EQ(help_line(waits.screens[keys.size() - 1]), 0);
  }
}

}  // namespace
}  // namespace kledg
