// Each format written through cairo and read back: the PDF by pdftotext, the SVG by xmllint,
// the PNG by its header; pages of SVG and PNG in numbered files; failures as statuses.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/chart_cli.h"
#include "pictures/draw_picture.h"
#include "pictures/layouts.h"
#include "pictures/svg_text.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::TempDir;

// Runs a shell command; its standard output and exit status.
int run(const std::string& command, std::string* out) {
  // Emptied before the start is tried, so a command that cannot be started gives -1 and no text
  // left from an earlier call.
  out->clear();
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return -1;
  char buf[4096];
  // The pipe is read to its end before pclose, which waits for the command; n bytes are appended
  // as they come, zero bytes included.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out->append(buf, n);
  int status = ::pclose(p);
  // WEXITSTATUS yields 0 to 255, so -1 cannot be mistaken for a command's own status. A command
  // killed by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The shell's own lookup exits with 0 when the tool is found, so a test can stop with an install
// hint instead of an obscure failure later.
bool have(const char* tool) {
  std::string out;
  return run(std::string("command -v ") + tool, &out) == 0;
}

// A small family whose names need more than ASCII: code page 437 bytes for ç, ü and é.
struct Accents {
  // Declared before d, whose initializer takes it. The data set lives in memory, but the charts
  // need a real disk because pdftotext and xmllint are separate processes.
  MemFileSystem fs;
  RealFileSystem disk;  // where the charts go
  DataSet d{fs, "/d/"};
  int child = 0;
  Accents() {
    d.make_new();
    testing::FamilyBuilder b(d);
    int dad = b.person("M\x81LLER", "Fran\x87ois", "M", "03 Feb 1870");
    // The literal is split because a hex escape takes every hex digit that follows: \x82e would be
    // read as one escape.
    int mum = b.person("LEF\x90VRE",
                       "Ren\x82"
                       "e",
                       "F");
    child = b.person("M\x81LLER", "Zo\x89", "F", "17 Sep 1901");
    b.marry(dad, mum, {child});
  }
  // Fields not set here keep their defaults; tests that need other paper, resolution or
  // generations change the returned copy.
  ChartOptions options(ChartKind kind, PictureFormat format, const std::string& file) {
    ChartOptions o;
    o.kind = kind;
    o.rin = child;
    o.format = format;
    o.file = file;
    return o;
  }
};

// The names as a chart must show them: given name first, in Unicode. Byte 0x81 of the data, for
// example, has to arrive as U+00FC.
const std::vector<std::string> kNames = {"Fran\u00e7ois M\u00fcLLER", "Ren\u00e9e LEF\u00c9VRE",
                                         "Zo\u00eb M\u00fcLLER"};

TEST(DrawTest, PdfHoldsTheNamesAsText) {
  ASSERT_TRUE(have("pdftotext")) << "pdftotext is missing: apt-get install poppler-utils";
  Accents a;
  TempDir dir;
  for (ChartKind kind : {ChartKind::kPedigree, ChartKind::kFamily}) {
    const std::string file = dir.path() + "chart.pdf";
    ChartResult result;
    ASSERT_OK(make_chart(a.disk, a.d, a.options(kind, PictureFormat::kPdf, file), &result));
    EXPECT_EQ(result.files, std::vector<std::string>{file});
    EXPECT_EQ(read_file(file).substr(0, 5), "%PDF-");
    std::string text;
    // The final dash sends the text to standard output, which run collects; the quotes keep a path
    // with spaces in one piece.
    ASSERT_EQ(run("pdftotext -enc UTF-8 '" + file + "' -", &text), 0);
    for (const std::string& name : kNames) EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}

TEST(DrawTest, SvgIsXmlAndHoldsTheNames) {
  ASSERT_TRUE(have("xmllint")) << "xmllint is missing: apt-get install libxml2-utils";
  Accents a;
  TempDir dir;
  const std::string file = dir.path() + "chart.svg";
  ChartResult result;
  ASSERT_OK(
      make_chart(a.disk, a.d, a.options(ChartKind::kFamily, PictureFormat::kSvg, file), &result));
  std::string out;
  // run reads standard output alone, so xmllint's complaints are redirected there to appear in the
  // failure message.
  EXPECT_EQ(run("xmllint --noout '" + file + "' 2>&1", &out), 0) << out;
  std::string svg = read_file(file);
  for (const std::string& name : kNames) EXPECT_NE(svg.find(name), std::string::npos) << name;
  // Text that XML gives a meaning is escaped.
  EXPECT_EQ(xml_escaped("A&B <C> \"D\""), "A&amp;B &lt;C&gt; &quot;D&quot;");
}

// Width and height from a PNG's header.
void png_size(const std::string& bytes, int* w, int* h) {
  // The signature takes 8 bytes, the first chunk's length and type 8 more, then width and height 4
  // each: 24 in all. A failed ASSERT leaves only this helper, with the caller's zeros unchanged.
  ASSERT_GE(bytes.size(), 24u);
  ASSERT_EQ(bytes.substr(1, 3), "PNG");
  // Big-endian. Without the unsigned casts a high byte would turn negative: width 1241 is 00 00 04
  // D9, and D9 as a signed char is -39 instead of 217.
  auto at = [&](size_t i) {
    return (static_cast<unsigned char>(bytes[i]) << 24) |
           (static_cast<unsigned char>(bytes[i + 1]) << 16) |
           (static_cast<unsigned char>(bytes[i + 2]) << 8) |
           static_cast<unsigned char>(bytes[i + 3]);
  };
  *w = static_cast<int>(at(16));
  *h = static_cast<int>(at(20));
}

TEST(DrawTest, PngHasTheSizeAskedFor) {
  Accents a;
  TempDir dir;
  struct Case {
    PaperSize paper;
    bool landscape;
    int dpi;
    int width;
    int height;
  };
  // A part of a pixel counts as a whole one: A4 is 210 mm wide, about 1240.2 pixels at 150 dpi, so
  // 1241 is expected. Letter at 100 dpi comes out even, 850 by 1100.
  for (const Case& c :
       {Case{PaperSize::kA4, false, 150, 1241, 1754}, Case{PaperSize::kA4, true, 72, 842, 596},
        Case{PaperSize::kLetter, false, 100, 850, 1100},
        Case{PaperSize::kLetter, true, 300, 3300, 2550}}) {
    ChartOptions o = a.options(ChartKind::kFamily, PictureFormat::kPng, dir.path() + "f.png");
    o.paper = c.paper;
    o.landscape = c.landscape;
    o.dpi = c.dpi;
    ChartResult result;
    ASSERT_OK(make_chart(a.disk, a.d, o, &result));
    int w = 0, h = 0;
    png_size(read_file(o.file), &w, &h);
    EXPECT_EQ(w, c.width) << c.dpi;
    EXPECT_EQ(h, c.height) << c.dpi;
  }
}

TEST(DrawTest, PagesOfSvgAndPngGoToNumberedFiles) {
  // A single page keeps the name as given. Otherwise the number goes before the extension, and a
  // dot in a directory name is no extension.
  EXPECT_EQ(page_file_name("tree.svg", 1, 1), "tree.svg");
  EXPECT_EQ(page_file_name("tree.svg", 2, 3), "tree-2.svg");
  EXPECT_EQ(page_file_name("out.d/tree", 1, 2), "out.d/tree-1");
  Accents a;
  TempDir dir;
  ChartOptions o = a.options(ChartKind::kPedigree, PictureFormat::kPng, dir.path() + "p.png");
  o.dpi = 20;
  o.generations = 2;  // Zoë's parents are the last generation: each is continued on a chart
  ChartResult result;
  ASSERT_OK(make_chart(a.disk, a.d, o, &result));
  // One chart for Zoë with her parents and one for each parent make three. ASSERT, because the
  // names below depend on the count.
  ASSERT_EQ(result.pages, 3);
  EXPECT_EQ(result.files, (std::vector<std::string>{dir.path() + "p-1.png", dir.path() + "p-2.png",
                                                    dir.path() + "p-3.png"}));
  for (const std::string& f : result.files) EXPECT_TRUE(std::filesystem::exists(f)) << f;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "p.png"));
  // The path ends in a slash, which is cut off here. This comes after the existence checks, which
  // need full paths, while the message gives bare file names.
  name_files_from(dir.path().substr(0, dir.path().size() - 1), &result);
  EXPECT_EQ(written_message(result), "Wrote p-1.png to p-3.png (3 pages).");
}

TEST(DrawTest, WhatCannotBeWrittenIsAStatus) {
  Accents a;
  ChartResult result;
  Status s = make_chart(
      a.disk, a.d, a.options(ChartKind::kFamily, PictureFormat::kPdf, "/no/such/dir/chart.pdf"),
      &result);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("cannot write /no/such/dir/chart.pdf"), std::string::npos)
      << s.message();
  s = make_chart(a.disk, a.d,
                 a.options(ChartKind::kFamily, PictureFormat::kPng, "/no/such/dir/c.png"), &result);
  EXPECT_FALSE(s.ok());
  // A poster wider than a PNG can be.
  Picture huge;
  // Built by hand with its three lists empty and a modest height, so the width is what gets
  // refused.
  huge.pages.push_back(Page{40000, 500, Rect{0, 0, 40000, 500}, {}, {}, {}});
  std::vector<std::string> files;
  s = draw_picture(a.disk, huge, PictureFormat::kPng, 72, "/tmp/never.png", &files);
  EXPECT_EQ(s.code(), Status::Code::kInvalid);
  // A refused picture must not report a file as written.
  EXPECT_TRUE(files.empty());
}

}  // namespace
}  // namespace kledg
