// Writing the site: a new or empty directory or an earlier site is replaced whole; any other
// directory, and a file, are refused and left exactly as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/small_family.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg_args;
using testing::TempDir;
using testing::write_file;

// Runs the built program as a child process against a small family data set and checks what it
// leaves on disk. Each test gets two scratch directories: one holds the data set, passed with -C,
// and the other is the current directory of the run, so a plain name such as "family" becomes a
// directory inside it. The tests then look at that directory for the site itself and for the
// hidden siblings used while replacing it, ".family.kledg-new" and ".family.kledg-old".
class SiteFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::make_small_family(data_.path()); }

  // Returns the exit status: 0 when the site was written, 1 when the directory was refused or a
  // write failed. Both output streams are captured on each run and copied out only for callers
  // that pass a pointer.
  int site(const std::string& dir, std::string* out = nullptr, std::string* err = nullptr) {
    std::string o, e;
    int status = run_kledg_args({"-C", data_.path(), "site", dir}, &o, &e, work_.path());
    if (out != nullptr) *out = o;
    if (err != nullptr) *err = e;
    return status;
  }

  // Kept apart from the work directory, so that the data set's own files don't count among what a
  // run left there.
  TempDir data_;
  TempDir work_;
};

TEST_F(SiteFilesTest, ANewDirectoryGetsTheWholeSite) {
  std::string out;
  ASSERT_EQ(site("family", &out), 0);
  EXPECT_EQ(out, "Wrote 9 pages to family.\n");
  const std::string dir = work_.path() + "family/";
  for (const char* f : {".kledg-site", "index.html", "style.css", "search.js", "names.js",
                        "places.html", "people/I1.html", "people/I4.html", "surnames/smith.html",
                        "surnames/jones.html", "places/P1.html"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(dir + f)) << f;
  }
  // Nothing is left beside it.
  int entries = 0;
  // The iterator doesn't descend, but it does return names that begin with a dot, so a leftover
  // ".family.kledg-new" would make the count 2.
  for (const auto& e : std::filesystem::directory_iterator(work_.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(SiteFilesTest, AnEarlierSiteIsReplacedWhole) {
  ASSERT_EQ(site("family"), 0);
  const std::string dir = work_.path() + "family/";
  // No person has this number, so the second run won't overwrite the page. It disappears only if
  // the old directory is replaced as a whole rather than written over.
  write_file(dir + "people/I99.html", "a page of a person since removed");
  ASSERT_EQ(site("family"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir + "people/I99.html"));
  EXPECT_TRUE(std::filesystem::exists(dir + "people/I1.html"));
  EXPECT_FALSE(std::filesystem::exists(work_.path() + ".family.kledg-new"));
  EXPECT_FALSE(std::filesystem::exists(work_.path() + ".family.kledg-old"));
}

TEST_F(SiteFilesTest, AnEmptyDirectoryIsUsed) {
  std::filesystem::create_directory(work_.path() + "empty");
  ASSERT_EQ(site("empty"), 0);
  EXPECT_TRUE(std::filesystem::exists(work_.path() + "empty/index.html"));
}

TEST_F(SiteFilesTest, ADirectoryOfOtherFilesIsNeverTouched) {
  // A mistyped name: the home directory, say.
  const std::string home = work_.path() + "home/";
  std::filesystem::create_directories(home + "letters");
  write_file(home + "letters/aunt.txt", "Dear aunt");
  // A file with the name of one of the site's pages is not enough to pass for an earlier site.
  write_file(home + "index.html", "my own page");
  std::string err;
  EXPECT_EQ(site("home", nullptr, &err), 1);
  EXPECT_NE(err.find("is not empty and holds no site written by kledg"), std::string::npos) << err;
  EXPECT_EQ(read_file(home + "letters/aunt.txt"), "Dear aunt");
  EXPECT_EQ(read_file(home + "index.html"), "my own page");
  EXPECT_FALSE(std::filesystem::exists(work_.path() + ".home.kledg-new"));
  // A file is no directory, and what stands where the new site would be written is left too.
  write_file(work_.path() + "notes.txt", "notes");
  EXPECT_EQ(site("notes.txt", nullptr, &err), 1);
  EXPECT_EQ(read_file(work_.path() + "notes.txt"), "notes");
  // This directory has the name a run would use for its new site but no ".kledg-site" in it, so
  // the run must stop instead of clearing it. ALeftoverOfAStoppedRunGoes has the same name with
  // the marker, and there it is removed.
  std::filesystem::create_directories(work_.path() + ".family.kledg-new");
  write_file(work_.path() + ".family.kledg-new/mine.txt", "mine");
  EXPECT_EQ(site("family", nullptr, &err), 1);
  EXPECT_EQ(read_file(work_.path() + ".family.kledg-new/mine.txt"), "mine");
  EXPECT_FALSE(std::filesystem::exists(work_.path() + "family"));
}

TEST_F(SiteFilesTest, AFailedWriteLeavesTheEarlierSite) {
  ASSERT_EQ(site("family"), 0);
  const std::string index = read_file(work_.path() + "family/index.html");
  // A limit on the size of the files written stops the run at its first larger file (the
  // limit's signal ignored, so the write fails instead), as a full disk would.
  std::string out, err;
  // Bash counts this limit in units of 1024 bytes, so a file may grow to 2048 bytes. Both the
  // limit and the ignored signal survive exec and so apply to the program. The first run, made
  // without the limit, has already written the complete site that must survive.
  const std::string command = "trap '' XFSZ; ulimit -f 2; exec " + std::string(KLEDG_BINARY) +
                              " -C " + data_.path() + " site family";
  EXPECT_EQ(testing::run_program_args("/bin/bash", {"-c", command}, &out, &err, work_.path()), 1);
  EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
  EXPECT_EQ(read_file(work_.path() + "family/index.html"), index);
  EXPECT_TRUE(std::filesystem::exists(work_.path() + "family/people/I1.html"));
  EXPECT_FALSE(std::filesystem::exists(work_.path() + ".family.kledg-new"));
}

TEST_F(SiteFilesTest, ALeftoverOfAStoppedRunGoes) {
  // A run stopped while writing leaves its new directory, marked as the program's.
  std::filesystem::create_directories(work_.path() + ".family.kledg-new/people");
  // The marker's presence is what counts here; the file is empty.
  write_file(work_.path() + ".family.kledg-new/.kledg-site", "");
  write_file(work_.path() + ".family.kledg-new/people/I1.html", "half");
  ASSERT_EQ(site("family"), 0);
  EXPECT_FALSE(std::filesystem::exists(work_.path() + ".family.kledg-new"));
  // The half-written page must not be carried over into the finished site.
  EXPECT_NE(read_file(work_.path() + "family/people/I1.html"), "half");
}

TEST_F(SiteFilesTest, WrongArgumentsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each message is only part of the expected error text, and the status is 2, unlike the 1 of a
  // run that fails over its directory.
  const Case cases[] = {
      {{"site"}, "give the site's directory"},
      {{"site", "a", "b"}, "give one directory"},
      {{"site", "a", "--home", "x"}, "--home takes a RIN"},
      {{"site", "a", "--title"}, "--title needs a value"},
      {{"site", "a", "--colour"}, "unknown option --colour"},
      {{"site", "a", "--list-living"}, "--list-living takes no directory"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"-C", data_.path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string out, err;
    EXPECT_EQ(run_kledg_args(args, &out, &err, work_.path()), 2) << c.message;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  // Most of the cases name "a" before their mistake, so this shows that arguments are checked
  // before anything is created.
  EXPECT_FALSE(std::filesystem::exists(work_.path() + "a"));
}

}  // namespace
}  // namespace kledg
