// A data directory on read-only media, through the real binary: the program, chart, duplicates
// and relate read it; the home screen says it is read-only and a change is refused with a
// message, never written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::TempDir;

std::string quoted(const std::string& s) {
  return "'" + s + "'";
}

TEST(ReadOnlyTest, AReadOnlyDataDirectoryIsReadAndChangesAreRefused) {
  TempDir dir, out;
  {
    testing::DiskDataSet d(dir.path());
    d.build().marry(d.build().person("SMITH", "John", "M"), d.build().person("JONES", "Mary", "F"));
    d.save();
  }
  const std::string before = read_file(dir.path() + "individ.dat");
  const std::string k = quoted(KLEDG_BINARY) + " -C " + quoted(dir.path());
  const std::string o = out.path();
  // A mount namespace of its own: the directory is bound read-only over itself for these runs
  // only, and nothing is left mounted afterwards.
  const std::string script =
      "mount --bind " + quoted(dir.path()) + " " + quoted(dir.path()) +
      " && mount -o remount,bind,ro " + quoted(dir.path()) + " || exit 77; " + k +
      " --keys '{Enter}{Tab}X{Esc}{Ctrl-X}Y' --screen-out " + quoted(o + "screen") + " 2>" +
      quoted(o + "err") + "; echo $? >" + quoted(o + "program") + "; " + k +
      " chart pedigree 1 -o " + quoted(o + "c.svg") + " --format svg >/dev/null 2>&1; echo $? >" +
      quoted(o + "chart") + "; " + k + " duplicates >/dev/null 2>&1; echo $? >" +
      quoted(o + "duplicates") + "; " + k + " relate 1 2 >" + quoted(o + "relate") +
      " 2>&1; echo $? >" + quoted(o + "relate_status");
  const int status =
      std::system(("unshare -m --propagation private sh -c " + quoted(script)).c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 77 || !std::filesystem::exists(o + "program")) {
    GTEST_SKIP() << "no mount namespace here to make a read-only directory";
  }
  const std::string screen = read_file(o + "screen");
  EXPECT_NE(testing::screen_line(screen, 4).find("READ-ONLY: changes cannot be saved"),
            std::string::npos)
      << screen;
  EXPECT_NE(
      testing::screen_line(screen, 25)
          .find("Could not save: the data directory is read-only: changes cannot be saved there"),
      std::string::npos)
      << screen;
  // The change typed is said not to be saved when the program ends, too.
  EXPECT_EQ(read_file(o + "program"), "1\n");
  EXPECT_NE(read_file(o + "err").find("read-only"), std::string::npos) << read_file(o + "err");
  EXPECT_EQ(read_file(o + "chart"), "0\n");
  EXPECT_EQ(read_file(o + "duplicates"), "0\n");
  EXPECT_EQ(read_file(o + "relate_status"), "0\n") << read_file(o + "relate");
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), before);
}

}  // namespace
}  // namespace kledg
