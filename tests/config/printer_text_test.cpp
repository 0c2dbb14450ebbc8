// The printer table text, its conversion into PRINTERS.DAT, and the default table the build
// installs.

#include "config/printer_text.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "config/printer_fixture.h"
#include "store/printer_codes.h"
#include "support/test_util.h"
#include "ui/data_files.h"

namespace kledg {
namespace {

using testing::make_printer;
using testing::TempDir;

// The fifteen code lines with these values ("" for the rest).
std::string code_lines(const std::vector<std::pair<int, std::string>>& values = {}) {
  // Each index is the place of a code in record order, from 0 (Reset) to 14 (U.S.A.), and must
  // stay in that range because it goes straight into the array.
  std::array<std::string, 15> v;
  for (const auto& [i, text] : values) v[i] = text;
  std::string out;
  // A value left out still gets its line, such as "Denmark = ", because the parser refuses a block
  // that lacks a code line; a line with nothing after the "=" gives a blank code.
  for (int i = 0; i < 15; ++i) out += std::string(kPrinterCodeNames[i]) + " = " + v[i] + "\n";
  return out;
}

TEST(PrinterTextTest, ReadsPrinterBlocks) {
  // The second block lists U.S.A. before Reset, so it passes only if codes are placed by name and
  // not by position. Its last line has no line end, so the final line must count without one.
  std::string text =
      "# a comment\n"
      "\n"
      "printer = Epson 9-pin\n" +
      code_lines({{0, "<27>@"}, {1, "<27>E"}, {13, "<27>R<3>"}}) +
      "   # indented comment\n"
      "printer=HP LaserJet\r\n"  // no blanks around "=", and a CR LF ending
      "U.S.A.\t=\t<27>(10U  \r\n"
      "Reset = <27>E\r\n"
      "BoldOn =\n"
      "BoldOff = \n"
      "16 CPI = <27>(s16.66H\n"
      "10 CPI = <27>(s10H\n"
      "6 LPI = <27>&l6D\n"
      "8 LPI = <27>&l8D\n"
      "Denmark = \nFrance = \nGermany = \nItaly = \nSpain = \nSweden = \nU.K. = <27>(1E";
  std::vector<PRT> printers;
  ASSERT_OK(parse_printer_text(text, &printers));
  // Codes not listed here must come back blank: BoldOn and BoldOff of the second printer have a
  // line but no value.
  std::vector<PRT> expected = {
      make_printer("Epson 9-pin", {{0, "<27>@"}, {1, "<27>E"}, {13, "<27>R<3>"}}),
      make_printer("HP LaserJet", {{0, "<27>E"},
                                   {3, "<27>(s16.66H"},
                                   {4, "<27>(s10H"},
                                   {5, "<27>&l6D"},
                                   {6, "<27>&l8D"},
                                   {13, "<27>(1E"},
                                   {14, "<27>(10U"}})};
  EXPECT_EQ(printers, expected);
}

TEST(PrinterTextTest, RefusesWhatItCannotRead) {
  const std::string ok = "printer = A\n" + code_lines();
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"printer = A\nReset <27>@\n", "line 2: malformed line, expected NAME = VALUE"},
      {"Reset = <27>@\n", "line 1: a code comes before the first \"printer =\" line"},
      {ok + "Bold = <27>E\n", "line 17: unknown code name \"Bold\""},
      {ok + "Reset = <27>E\n", "line 17: a second Reset line for \"A\""},
      {"printer = A\n" + code_lines().substr(code_lines().find("BoldOn")),
       "line 1: printer \"A\" has no Reset line"},
      {ok + "printer = B\n", "line 17: printer \"B\" has no Reset line"},
      {"printer = A\nReset = <27>@<27>x<1><27>P<18>\n",
       "line 2: the Reset code of \"A\" is 22 characters; at most 20 fit as typed"},
      {"printer = A\nReset = <27,256>\n", "line 2: the Reset code of \"A\": the number 256"},
      {"printer = A\nReset = <27\n", "\"<\" without \">\""},
      {"printer = A\nReset = 27>\n", "\">\" without \"<\""},
      {"printer = A\nReset = <27,E>\n", "\"E\" between \"<\" and \">\""},
      {"printer = A\nReset = <>\n", "an empty number"},
      {"printer = A\nReset = \xc3\xa9\n", "line 2: only printable ASCII"},
      {"printer = A very long printer name indeed\n", "at most 25 fit"},
      {"printer =\n", "line 1: the printer name is empty"},
      {ok + "printer = a\n", "line 17: a second printer named \"a\""},
      {"# nothing\n\n", "the table has no printer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The list starts with an entry so that the check for an empty one below proves that a failed
    // parse clears what the caller passed in.
    std::vector<PRT> printers = {make_printer("left over")};
    Status s = parse_printer_text(c.text, &printers);
    ASSERT_FALSE(s.ok());
    // Only a part of the message is compared, which lets some cases leave out the line number.
    EXPECT_NE(s.message().find(c.message), std::string::npos) << s.message();
    EXPECT_TRUE(printers.empty());
  }
}

TEST(PrinterTextTest, CodeNotation) {
  for (const char* good :
       {"", "<27>E", "<27,40,115,49,54,72>", "<27>(s16.66H", "<255>", "<0>", "plain text"}) {
    // An empty result means that the notation is accepted. Both ends of the number range, 0 and
    // 255, are among the good codes, and so are text without any number and no text at all.
    EXPECT_EQ(code_notation_error(good), "") << good;
  }
}

TEST(PrinterTextTest, WritesARecordFileOfTheProgramsContainer) {
  TempDir dir;
  RealFileSystem fs;
  // The names are out of alphabetical order on purpose: the file must keep the order given, which
  // the comparison in record order below checks.
  std::vector<PRT> printers = {make_printer("Zeta", {{0, "<27>E"}}), make_printer("Alpha")};
  const std::string path = dir.path() + "PRINTERS.DAT";
  // The old file is longer than the 668 bytes of the new one, so a write that did not cut it off
  // would fail the size check.
  testing::write_file(path, std::string(5000, 'x'));  // an old file is replaced whole
  ASSERT_OK(write_printer_file(fs, path, printers));
  std::string bytes = testing::read_file(path);
  // A 16-byte header, then for each of the two records one status byte and 325 bytes of data: a
  // name of 25 and fifteen codes of 20.
  ASSERT_EQ(bytes.size(), 16u + 2 * (1 + 325));
  // The explicit length is needed because the literal holds a zero byte, which would otherwise end
  // the string after five characters. The last two bytes, 45 01 in hex, are the record length 325
  // with the low byte first.
  EXPECT_EQ(bytes.substr(0, 8), std::string("KLDG\x01\x00\x45\x01", 8));
  EXPECT_EQ(bytes[16], '\0');  // live
  EXPECT_EQ(bytes.substr(17, 25), "Zeta" + std::string(21, ' '));
  EXPECT_EQ(bytes.substr(17 + 25, 20), "<27>E" + std::string(15, ' '));
  EXPECT_EQ(testing::read_printers(path), printers);
  EXPECT_FALSE(fs.exists(path + ".jnl"));
}

// The converter program ---------------------------------------------------------------------

// Where the build puts the converter: tools/ beside bin/, which holds the test programs.
std::string converter_path() {
  // With an error code the call does not throw. If the link cannot be read the path is empty, and
  // the result is the relative path tools/mkprinters.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // The first parent_path drops the program name and the second drops bin, so /build/bin/test
  // leads to /build/tools/mkprinters.
  return (exe.parent_path().parent_path() / "tools" / "mkprinters").string();
}

int run_converter(const std::string& source, const std::string& target, const std::string& err) {
  std::string command = converter_path() + " '" + source + "' '" + target + "' 2>'" + err + "'";
  int status = std::system(command.c_str());
  // The exit code is packed inside the status that system returns and has to be taken out. Without
  // a normal exit the result is -1, which matches neither the 0 nor the 1 that the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PrinterConverterTest, ConvertsASmallTableAndRefusesAMalformedOne) {
  if (!std::filesystem::exists(converter_path())) {
    GTEST_SKIP() << converter_path() << " is not built (data/printers.cmake builds it)";
  }
  TempDir dir;
  const std::string source = dir.path() + "printers.txt";
  const std::string target = dir.path() + "out/PRINTERS.DAT";
  const std::string err = dir.path() + "err.txt";
  std::filesystem::create_directory(dir.path() + "out");
  testing::write_file(source, "printer = Tiny\n" + code_lines({{0, "<27>@"}, {14, "<27>R<0>"}}) +
                                  "printer = Text\n" + code_lines());
  ASSERT_EQ(run_converter(source, target, err), 0) << testing::read_file(err);
  EXPECT_EQ(testing::read_printers(target),
            (std::vector<PRT>{make_printer("Tiny", {{0, "<27>@"}, {14, "<27>R<0>"}}),
                              make_printer("Text")}));
  // A malformed line fails with the file and line named, and leaves no file behind, not
  // even the one made before.
  testing::write_file(source, "printer = Tiny\nReset: <27>@\n");
  EXPECT_EQ(run_converter(source, target, err), 1);
  // The converter puts the source path and a colon before the parser's own message.
  EXPECT_NE(testing::read_file(err).find(source + ": line 2: malformed line"), std::string::npos)
      << testing::read_file(err);
  EXPECT_FALSE(std::filesystem::exists(target));
  // So does a code longer than 20 characters.
  testing::write_file(source, "printer = Tiny\n" + code_lines({{3, "<27>(s16.66H<27>(s10B"}}));
  EXPECT_EQ(run_converter(source, target, err), 1);
  EXPECT_NE(testing::read_file(err).find("line 5: the 16 CPI code of \"Tiny\" is 21 characters"),
            std::string::npos)
      << testing::read_file(err);
}

// The default table ------------------------------------------------------------------------

std::vector<PRT> default_table() {
  // This reads the table text in the source tree, so the result does not depend on the converter
  // having been built.
  std::string text = testing::read_file(std::string(KLEDG_SOURCE_DIR) + "/data/printers.txt");
  std::vector<PRT> printers;
  Status s = parse_printer_text(text, &printers);
  EXPECT_TRUE(s.ok()) << "data/printers.txt " << s.message();
  return printers;
}

// The pointer returned points into the caller's vector, which must outlive it and stay unchanged.
// An unknown name fails the test here and gives null, so callers must check before using it.
const PRT* find(const std::vector<PRT>& printers, const char* name) {
  for (const PRT& p : printers) {
    if (p.NAME == name) return &p;
  }
  ADD_FAILURE() << "no printer " << name;
  return nullptr;
}

std::string converted(const PRT& p, int code) {
  bool bad = false;
  // Turns the typed notation into the bytes to send, so "<27>@" becomes ESC and "@". A code that
  // raises the flag fails the test with the printer and code named.
  std::string out = FIXCTRL(p.CODES[code].view(), &bad);
  EXPECT_FALSE(bad) << p.NAME.clip() << " " << kPrinterCodeNames[code];
  return out;
}

TEST(DefaultPrintersTest, FivePrintersWithTheirManualsCodes) {
  std::vector<PRT> printers = default_table();
  ASSERT_EQ(printers.size(), 5u);
  for (const PRT& p : printers) {
    // The configuration keeps 20 characters of the name: they must tell the printers apart.
    for (const PRT& q : printers) {
      // Addresses are compared, not contents, so that two equal entries in the table are still
      // checked against each other and fail.
      if (&p != &q) {
        EXPECT_NE(p.NAME.sub(1, 20), q.NAME.sub(1, 20));
      }
    }
    // The results are dropped; the calls are made for the check inside converted, which covers all
    // fifteen codes of the printer.
    for (int i = 0; i < 15; ++i) converted(p, i);
  }
  const PRT* fx = find(printers, "Epson 9-pin ESC/P");
  const PRT* lq = find(printers, "Epson 24-pin ESC/P2");
  const PRT* ibm = find(printers, "IBM Proprinter");
  const PRT* hp = find(printers, "HP LaserJet PCL 5");
  const PRT* text = find(printers, "Text Only (no codes)");
  // Stops before a null pointer is used below; find has already reported which name was missing.
  ASSERT_TRUE(fx && lq && ibm && hp && text);
  EXPECT_EQ(converted(*fx, 0), "\x1b@");
  EXPECT_EQ(converted(*fx, 3), "\x0f");
  EXPECT_EQ(converted(*fx, 13), "\x1bR\x03");
  EXPECT_EQ(converted(*lq, 0), std::string("\x1b@\x1bx\x01"));
  EXPECT_EQ(converted(*lq, 8), "\x1bR\x01");
  // The literal is split because E is a hex digit: written in one piece, the escape would take it
  // in as part of the number. "@", "R" and "(" are not hex digits and need no split.
  EXPECT_EQ(converted(*ibm, 1),
            "\x1b"
            "E");
  // Indexes 7 to 14 are the country character sets, Denmark to U.S.A., and this printer has none
  // of them.
  for (int i = 7; i < 15; ++i) EXPECT_TRUE(ibm->CODES[i].blank()) << kPrinterCodeNames[i];
  EXPECT_EQ(converted(*hp, 0),
            "\x1b"
            "E");
  EXPECT_EQ(converted(*hp, 1), "\x1b(s3B");
  EXPECT_EQ(converted(*hp, 3), "\x1b(s16.66H");
  EXPECT_EQ(converted(*hp, 7), "\x1b(0D");
  for (const auto& code : text->CODES) EXPECT_TRUE(code.blank());
}

TEST(DefaultPrintersTest, TheBuiltPrintersDatHoldsTheDefaultTable) {
  std::string path = installed_data_dir() + kPrintersFile;
  if (!std::filesystem::exists(path)) {
    GTEST_SKIP() << path << " is not built (data/printers.cmake builds it)";
  }
  std::vector<PRT> built = testing::read_printers(path);
  // Compares the built file with the current text, so a file left from an earlier table fails
  // here.
  EXPECT_EQ(built, default_table());
  // Two empty tables would also compare equal, so the size is checked as well.
  ASSERT_EQ(built.size(), 5u);
  for (const PRT& p : built) {
    for (const auto& code : p.CODES) EXPECT_LE(code.clip().size(), 20u);
  }
}

}  // namespace
}  // namespace kledg
