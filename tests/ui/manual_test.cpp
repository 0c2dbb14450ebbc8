// The manual the build installs, checked against the program: every help topic opens at the
// heading of its own screen, and every message the program can show is explained in it.
//
// The messages are collected from the program's source at test time, so a new message without
// a word in the manual fails here. They reach the user through these channels:
//   - calls that show a text: message_box, search_message, show_message, show_line,
//     show_progress, progress, message, show, complete, error, title, and the curses output of
//     the terminal layer (mvwaddnstr); every string literal among the arguments counts, and so
//     does the text of a k... constant named there;
//   - put() calls that draw in a message colour (kDialogMessageAttr, kMessageAttr, white on
//     red), and put() of a question or an "Enter ..." prompt;
//   - the bodies of functions that make messages (names holding "message" or "progress",
//     refusal, warn..., error);
//   - texts given to a dialog as its heading, prompt or error text (layout.heading = "...");
//   - questions anywhere ("(Y/N)", "[y/n]", "(D/N)"), and constants named k...Message or
//     k...Text.
// What is left out, and why:
//   - key legends ("F1-Help  Esc-Quit", "[Del]-Unlink"): the manual names each key with what it
//     does rather than quoting the legend's layout;
//   - texts with fewer than three letters (": ", "...", "?"), which say nothing alone;
//   - one-word pieces of a message put together with + or ?: ("Stopped: " + count): only the
//     pieces of two words or more are a fixed part worth finding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reports/catalogue.h"
#include "store/file_system.h"
#include "support/test_util.h"
#include "ui/data_files.h"
#include "ui/help_index.h"
#include "ui/help_manual.h"

namespace kledg {
namespace {

// ---- The installed manual and index --------------------------------------------------------

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string rtrim(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Runs of blanks and line ends become one blank, so a text is found however it is wrapped.
std::string joined(std::string_view text) {
  std::string out;
  for (char c : text) {
    bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (!blank) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

class InstalledManualTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(installed_data_dir().empty());
    std::string bytes = read_bytes(installed_data_dir() + "manual.txt");
    ASSERT_FALSE(bytes.empty()) << "no manual.txt in " << installed_data_dir();
    manual_.emplace(bytes);
    ASSERT_OK(index_.load(fs_));
  }

  RealFileSystem fs_;
  std::optional<HelpManual> manual_;
  Table<HLP> index_ = help_table(installed_data_dir() + "help.idx");
};

// Topic n opens at the heading ".n ..." of section n, and the heading names the screen that
// passes topic n: a word of the screen's own title, menu choice or report name.
TEST_F(InstalledManualTest, EveryTopicOpensAtTheHeadingOfItsScreen) {
  const std::map<int, std::string> screen_word = {
      {1, "MAIN SCREEN"},       // the home screen, which has no title of its own
      {2, "INDIVIDUAL"},        // "Edit Individual": surname, given name, occupation
      {3, "DATE"},              // the "Date" entries of the editors
      {4, "PLACE"},             // "SELECT PLACE NAME"
      {5, "USER"},              // "User Information", "Enter User ID information:"
      {6, "DIRECTORY"},         // "SELECT DRIVE AND DIRECTORY"
      {7, "EMPTY DATA FILES"},  // "CREATE EMPTY DATA FILES"
      {8, "NOTES"},             // "NOTES FOR :"
      {9, "LINKAGE EDITOR"},    // "LINKAGE EDITOR"
      {10, "CHILD"},            // "Enter Child Order:"
      {11, "MARRIAGE"},         // "Enter proper order of marriages for"
      {12, "REPORT"},           // the viewer's "REPORT:" line
      {13, kPedigreeTitle},     // report names of the catalogue
      {14, kAhnentafelTitle},
      {15, kDescendantsTitle},
      {16, kFamilyGroupTitle},
      {17, kTimeLineTitle},
      {18, kStatisticsTitle},
      {19, "ADDRESS"},          // "ADDRESS LIST", "EDIT ADDRESS"
      {20, "INDIVIDUAL LIST"},  // "PRINT ALPHA INDIVIDUAL LIST"
      {21, "MARRIAGE LIST"},    // "PRINT MARRIAGE LIST"
      {22, "NOTES LIST"},       // "Notes List"
      {23, kBirthdayTitle},
      {24, kAnniversaryTitle},
      {25, kMissingInfoTitle},
      {26, "ORDINANCE CHECK LIST"},  // "ORDINANCE CHECK LIST"
      {27, kIndividualFormTitle},
      {28, "MAILING"},                // "PRINT MAILING LABELS"
      {29, "EDIT PLACE NAME"},        // "EDIT PLACE NAME"
      {30, "DELETE PLACE NAME"},      // "SELECT PLACE NAME TO DELETE", "Delete Place Name"
      {31, "MERGE PLACE NAMES"},      // "MERGE PLACE NAMES"
      {32, "CHILD"},                  // "CHOOSE CHILD"
      {33, "MULTIPLE MARRIAGES"},     // "MULTIPLE MARRIAGES FOR"
      {34, "NAME SEARCH"},            // "NAME SEARCH"
      {35, "FAMILY TREE"},            // "FAMILY TREE"
      {36, "INDIVIDUAL"},             // "Edit Individual": sex, flags, LDS entries
      {37, "MARRIAGE"},               // "EDIT MARRIAGE"
      {38, "GEDCOM IMPORT"},          // "GEDCOM Import Utility"
      {39, "GEDCOM EXPORT"},          // "GEDCOM Export Utility"
      {40, "DATABASE SEARCH"},        // "DATABASE SEARCH"
      {41, "INDIVIDUAL PLACES"},      // "SEARCH for INDIVIDUAL PLACES"
      {42, "PROGRAM CONFIGURATION"},  // "PROGRAM CONFIGURATION"
      {43, "PRINTER SETUP"},          // "PRINTER SETUP"
  };
  ASSERT_EQ(static_cast<int>(screen_word.size()), kHelpTopics);
  std::set<int> lines;
  for (const auto& [topic, word] : screen_word) {
    HLP rec;
    ASSERT_TRUE(index_.get(topic, &rec)) << "topic " << topic;
    ASSERT_GE(rec.LINE, 1) << "topic " << topic;
    ASSERT_LE(rec.LINE, manual_->lines()) << "topic " << topic;
    const std::string heading = rtrim(manual_->text(rec.LINE));
    const std::string number = "." + std::to_string(topic) + " ";
    EXPECT_EQ(heading.substr(0, number.size()), number) << "topic " << topic << ": " << heading;
    EXPECT_NE(upper(heading).find(word), std::string::npos)
        << "topic " << topic << " opens at \"" << heading << "\", which does not name " << word;
    EXPECT_TRUE(lines.insert(rec.LINE).second) << "topic " << topic << " shares line " << rec.LINE;
  }
}

// ---- Messages in the program's source ------------------------------------------------------

struct Literal {
  size_t begin = 0;  // the opening quote in the source
  size_t end = 0;    // one past the closing quote
  std::string text;  // with its escapes read
};

// A source file with its string literals taken out: in `code` comments, preprocessor lines
// and the insides of literals are blanks, so only the program's own words remain.
struct Source {
  std::string name;
  std::string code;
  std::vector<Literal> literals;
};

bool is_ident(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the literal whose opening quote is at text[i]; returns the index after its closing
// quote. Adjacent literals ("a" "b") are one literal, as the compiler joins them.
size_t read_literal(const std::string& text, size_t i, std::string* value) {
  for (;;) {
    ++i;
    while (i < text.size() && text[i] != '"') {
      if (text[i] != '\\' || i + 1 >= text.size()) {
        *value += text[i++];
        continue;
      }
      char e = text[i + 1];
      i += 2;
      if (e == 'x') {
        int v = 0;
        while (i < text.size() && hex_value(text[i]) >= 0) v = v * 16 + hex_value(text[i++]);
        *value += static_cast<char>(v);
      } else {
        *value += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == '0' ? '\0' : e;
      }
    }
    ++i;  // the closing quote
    size_t next = i;
    while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
    if (next >= text.size() || text[next] != '"') return i;
    i = next;
  }
}

Source parse_source(const std::string& name, const std::string& text) {
  Source s;
  s.name = name;
  s.code = text;
  size_t i = 0;
  bool line_start = true;
  auto blank = [&s](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
      if (s.code[k] != '\n') s.code[k] = ' ';
    }
  };
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      line_start = true;
      ++i;
      continue;
    }
    if (line_start && c == '#') {
      size_t end = text.find('\n', i);
      if (end == std::string::npos) end = text.size();
      blank(i, end);
      i = end;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) line_start = false;
    if (text.compare(i, 2, "//") == 0) {
      size_t end = text.find('\n', i);
      if (end == std::string::npos) end = text.size();
      blank(i, end);
      i = end;
    } else if (text.compare(i, 2, "/*") == 0) {
      size_t end = text.find("*/", i + 2);
      end = end == std::string::npos ? text.size() : end + 2;
      blank(i, end);
      i = end;
    } else if (c == '\'' && (i == 0 || !is_ident(text[i - 1]))) {
      size_t end = i + 1;
      while (end < text.size() && text[end] != '\'') end += text[end] == '\\' ? 2 : 1;
      blank(i, std::min(end + 1, text.size()));
      i = end + 1;
    } else if (c == '"') {
      Literal lit;
      lit.begin = i;
      lit.end = read_literal(text, i, &lit.text);
      blank(lit.begin + 1, lit.end - 1);
      s.literals.push_back(lit);
      i = lit.end;
    } else {
      ++i;
    }
  }
  return s;
}

// The index of the bracket that closes the one at code[open]; npos when there is none.
size_t closing(const std::string& code, size_t open) {
  const char o = code[open];
  const char c = o == '(' ? ')' : '}';
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    if (code[i] == o) ++depth;
    if (code[i] == c && --depth == 0) return i;
  }
  return std::string::npos;
}

size_t skip_blanks(const std::string& code, size_t i) {
  while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
  return i;
}

// True when the literal is joined to other text by +, ?: (a fixed part of a built message).
bool is_part(const std::string& code, const Literal& lit) {
  size_t b = lit.begin;
  while (b > 0 && std::isspace(static_cast<unsigned char>(code[b - 1]))) --b;
  size_t a = skip_blanks(code, lit.end);
  auto joins = [&code](size_t at) {
    if (at >= code.size()) return false;
    char c = code[at];
    bool scope = c == ':' &&
                 ((at + 1 < code.size() && code[at + 1] == ':') || (at > 0 && code[at - 1] == ':'));
    return c == '+' || c == '?' || (c == ':' && !scope);
  };
  return (b > 0 && joins(b - 1)) || joins(a);
}

bool is_question(const std::string& text) {
  for (const char* mark : {"(Y/N)", "(y/n)", "[Y/N]", "[y/n]", "(D/N)"}) {
    if (text.find(mark) != std::string::npos) return true;
  }
  return false;
}

bool is_legend(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == ']' && text[i + 1] == '-') return true;
    if (text[i] == 'F' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      size_t j = i + 1;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (j < text.size() && text[j] == '-') return true;
    }
  }
  return text.find("Esc-") != std::string::npos || text.find("Enter-") != std::string::npos;
}

struct Message {
  std::string text;   // blanks joined
  std::string where;  // file and channel, for the failure message
};

class MessageCollector {
 public:
  explicit MessageCollector(std::vector<Source> sources) : sources_(std::move(sources)) {
    for (const Source& s : sources_) find_constants(s);
  }

  std::vector<Message> collect() {
    for (const Source& s : sources_) collect_from(s);
    for (const auto& [name, text] : constants_) {
      if (ends_with(name, "Message") || ends_with(name, "Text")) add(text, "constant " + name);
    }
    return messages_;
  }

 private:
  static bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }

  // kName = "text" and kName[] = "text".
  void find_constants(const Source& s) {
    for (const Literal& lit : s.literals) {
      size_t i = lit.begin;
      while (i > 0 && std::isspace(static_cast<unsigned char>(s.code[i - 1]))) --i;
      if (i == 0 || s.code[i - 1] != '=') continue;
      --i;
      while (i > 0 && std::isspace(static_cast<unsigned char>(s.code[i - 1]))) --i;
      if (i >= 2 && s.code[i - 1] == ']' && s.code[i - 2] == '[') i -= 2;
      size_t end = i;
      while (i > 0 && is_ident(s.code[i - 1])) --i;
      std::string name = s.code.substr(i, end - i);
      if (name.size() >= 2 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) {
        constants_[name] = lit.text;
      }
    }
  }

  void add(const std::string& text, const std::string& where, bool part = false) {
    std::string t = joined(text);
    int letters = static_cast<int>(std::count_if(
        t.begin(), t.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }));
    if (letters < 3 || is_legend(t)) return;
    if (part && t.find(' ') == std::string::npos) return;
    if (seen_.insert(t).second) messages_.push_back({t, where});
  }

  std::vector<const Literal*> literals_in(const Source& s, size_t from, size_t to) const {
    std::vector<const Literal*> out;
    for (const Literal& lit : s.literals) {
      if (lit.begin > from && lit.end <= to) out.push_back(&lit);
    }
    return out;
  }

  // The texts of the k... constants named between from and to.
  std::vector<std::string> constants_in(const Source& s, size_t from, size_t to) const {
    std::vector<std::string> out;
    for (size_t i = from; i < to; ++i) {
      if (is_ident(s.code[i]) && (i == 0 || !is_ident(s.code[i - 1]))) {
        size_t end = i;
        while (end < to && is_ident(s.code[end])) ++end;
        auto it = constants_.find(s.code.substr(i, end - i));
        if (it != constants_.end()) out.push_back(it->second);
        i = end;
      }
    }
    return out;
  }

  static bool shows_text(const std::string& name) {
    static const std::set<std::string> kShown = {"message_box", "search_message", "show_message",
                                                 "show_line",   "show_progress",  "progress",
                                                 "message",     "show",           "complete",
                                                 "error",       "title",          "mvwaddnstr"};
    return kShown.count(name) > 0;
  }

  static bool makes_messages(const std::string& name) {
    return name.find("message") != std::string::npos ||
           name.find("progress") != std::string::npos || name == "refusal" || name == "error" ||
           name.rfind("warn", 0) == 0;
  }

  static bool message_colour(const std::string& args) {
    for (const char* a : {"kDialogMessageAttr", "kMessageAttr", "attr(kWhite, kRed)"}) {
      if (args.find(a) != std::string::npos) return true;
    }
    return false;
  }

  void call(const Source& s, const std::string& name, size_t open, size_t close) {
    const std::string where = s.name + ": " + name + "()";
    const std::string args = s.code.substr(open, close - open);
    if (name == "put" && !message_colour(args)) {
      // A plain put() draws captions; only its questions and prompts are messages.
      std::vector<std::string> texts = constants_in(s, open, close);
      for (const Literal* lit : literals_in(s, open, close)) texts.push_back(lit->text);
      for (const std::string& t : texts) {
        if (is_question(t) || t.rfind("Enter ", 0) == 0) add(t, where);
      }
      return;
    }
    if (name != "put" && !shows_text(name)) return;
    for (const Literal* lit : literals_in(s, open, close))
      add(lit->text, where, is_part(s.code, *lit));
    for (const std::string& t : constants_in(s, open, close)) add(t, where);
  }

  void collect_from(const Source& s) {
    const std::string& code = s.code;
    for (size_t i = 0; i < code.size(); ++i) {
      if (!is_ident(code[i]) || (i > 0 && is_ident(code[i - 1]))) continue;
      size_t end = i;
      while (end < code.size() && is_ident(code[end])) ++end;
      const std::string name = code.substr(i, end - i);
      size_t open = skip_blanks(code, end);
      if (open < code.size() && code[open] == '(') {
        size_t close = closing(code, open);
        if (close == std::string::npos) break;
        call(s, name, open, close);
        // A function that makes messages: the literals of its body.
        size_t body = skip_blanks(code, close + 1);
        if (code.compare(body, 5, "const") == 0) body = skip_blanks(code, body + 5);
        if (body < code.size() && code[body] == '{' && makes_messages(name)) {
          size_t body_end = closing(code, body);
          for (const Literal* lit : literals_in(s, body, body_end)) {
            add(lit->text, s.name + ": " + name + " body", is_part(code, *lit));
          }
        }
      }
      // layout.heading = "...", layout.rin_prompt = "...", layout.error_text = "...".
      if (i > 0 && code[i - 1] == '.' &&
          (ends_with(name, "heading") || ends_with(name, "prompt") || ends_with(name, "text"))) {
        size_t eq = skip_blanks(code, end);
        if (eq + 1 < code.size() && code[eq] == '=' && code[eq + 1] != '=') {
          size_t at = skip_blanks(code, eq + 1);
          for (const Literal& lit : s.literals) {
            if (lit.begin == at) add(lit.text, s.name + ": " + name, is_part(code, lit));
          }
        }
      }
      i = end - 1;
    }
    for (const Literal& lit : s.literals) {
      if (is_question(lit.text)) add(lit.text, s.name + ": question");
    }
  }

  std::vector<Source> sources_;
  std::map<std::string, std::string> constants_;
  std::vector<Message> messages_;
  std::set<std::string> seen_;
};

std::vector<Source> program_sources() {
  std::vector<Source> sources;
  const std::filesystem::path src = std::filesystem::path(KLEDG_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::string name = std::filesystem::relative(entry.path(), src).string();
    sources.push_back(parse_source(name, read_bytes(entry.path().string())));
  }
  std::sort(sources.begin(), sources.end(),
            [](const Source& a, const Source& b) { return a.name < b.name; });
  return sources;
}

std::set<std::string> texts_of(const std::vector<Message>& messages) {
  std::set<std::string> out;
  for (const Message& m : messages) out.insert(m.text);
  return out;
}

// The collector's rules on small pieces of code: what each channel yields, and what is left
// out.
TEST(MessageCollectorTest, FindsTheTextsOfEachChannelAndLeavesOutTheRest) {
  struct Case {
    const char* what;
    const char* code;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"message box with a literal and a constant",
       "constexpr const char* kFull = \"The book is full.\";\n"
       "void f(App& app) { message_box(app, \"Disk\"  \"  gone.\"); message_box(app, kFull); }",
       {"Disk gone.", "The book is full."}},
      {"a message built from parts keeps its parts of two words",
       "void f(App& app, int n) { message_box(app, \"Stopped: \" + n + \" records were read\"); }",
       {"records were read"}},
      {"title and put in a message colour, but not a plain caption",
       "void f(Window& w) { w.title(2, \"Nothing here\"); w.put(1, 1, \"Surname:\");\n"
       "  w.put(4, 4, \"Please wait...\", kDialogMessageAttr); }",
       {"Nothing here", "Please wait..."}},
      {"questions and prompts of put, wherever a question stands",
       "void f(Window& w) { w.put(2, 2, \"Delete it (Y/N)?\"); w.put(3, 3, \"Enter RIN:\");\n"
       "  Question q{\"Include all [y/n]:\", \"\"}; }",
       {"Delete it (Y/N)?", "Enter RIN:", "Include all [y/n]:"}},
      {"the body of a function that makes messages, and a dialog's texts",
       "std::string link_message(int r) { if (r) return \"Already linked.\"; return \"\"; }\n"
       "void g() { layout.heading = \"PRINT LIST\"; layout.error_text = \"bad numbers.\"; }",
       {"Already linked.", "PRINT LIST", "bad numbers."}},
      {"legends, short pieces, comments and report lines are left out",
       "// message_box(app, \"not code\");\n"
       "void f(Window& w, App& app) { w.title(9, \"F1-Help  F9-Save  Esc-Abort\");\n"
       "  message_box(app, \"[Del]-Delete\"); show_line(s, 1, \": \");\n"
       "  pages.detail(ReportLine().text(7, \"List each child in order of birth.\").str()); }",
       {}},
      {"constants named as messages or texts",
       "constexpr const char* kEmptyText = \"  --Empty List--\";\n"
       "constexpr const char* kVersion = \"kledg 1.0\";",
       {"--Empty List--"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageCollector collector({parse_source("test.cpp", c.code)});
    std::set<std::string> expected(c.found.begin(), c.found.end());
    EXPECT_EQ(texts_of(collector.collect()), expected);
  }
}

// The collector reaches each channel in the program itself: if a message function is renamed
// the rules must follow, or the manual check below would pass on too few messages.
TEST(MessageCollectorTest, FindsTheProgramsMessagesOfEveryChannel) {
  const std::set<std::string> found = texts_of(MessageCollector(program_sources()).collect());
  const char* expected[] = {
      "A marriage can hold at most 20 children.",           // message_box of a constant
      "\"?\" is only for an individual without marriages",  // message_box of a literal
      "records is the most a file can hold",                // a part of file_full_message
      "This RIN has been erased!",                          // a message window's title
      "No Individuals available!",                          // the name search's box
      "Word not found",                                     // a search window's result line
      "Please wait while individual is deleted.",           // put in the message colour
      "Delete Individual (Y/N)?",                           // a question
      "Enter MRIN:",                                        // a prompt
      "Error - Selected individual must be MALE.",          // a refusal
      "This person already has 8 marriages.",               // link_message
      "Codes above 255 are left out of:",                   // a warning built in a function
      "Cannot print to",                                    // the printer's error text
      "entered child numbers.",                             // an order editor's error text
      "PRINT BIRTHDAY LIST",                                // a report dialog's heading
      "Finished...Press any key.",                          // the end of a report run
      "Loading Individual",                                 // GEDCOM progress
      "Please enlarge the window to 80 x 25",               // the terminal layer
      "data files are in use by another program",           // a ...Message constant
  };
  for (const char* text : expected) EXPECT_EQ(found.count(text), 1u) << text;
  for (const std::string& text : found) EXPECT_FALSE(is_legend(text)) << text;
}

// The texts not in the manual (compared with blanks joined, so wrapping does not matter).
std::vector<Message> not_in(const std::string& manual, const std::vector<Message>& messages) {
  const std::string text = joined(manual);
  std::vector<Message> missing;
  for (const Message& m : messages) {
    if (text.find(m.text) == std::string::npos) missing.push_back(m);
  }
  return missing;
}

TEST(MessageCollectorTest, ManualTextIsComparedWithBlanksJoined) {
  const std::string manual = "\"Word not\n  found\"  the word is not there.\nWORD GONE";
  const std::vector<Message> messages = {
      {"Word not found", "wrapped over two lines"},
      {"the word is not there.", "blanks"},
      {"Word gone", "another case"},
  };
  std::vector<Message> missing = not_in(manual, messages);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].text, "Word gone");
}

TEST_F(InstalledManualTest, ExplainsEveryMessageOfTheProgram) {
  const std::vector<Message> messages = MessageCollector(program_sources()).collect();
  std::string manual;
  for (int n = 1; n <= manual_->lines(); ++n) manual += manual_->text(n) + "\n";
  std::string report;
  for (const Message& m : not_in(manual, messages))
    report += "  \"" + m.text + "\"  (" + m.where + ")\n";
  EXPECT_TRUE(report.empty()) << "messages the manual does not quote:\n" << report;
}

}  // namespace
}  // namespace kledg
