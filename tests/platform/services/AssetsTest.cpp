// Finding assets by name: root order, suffixes, unknown names and names that try to leave
// the roots.
#include "platform/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/store/LogCapture.h"
#include "support/TempDir.h"

namespace rb {
namespace {

// Fixture with two search roots inside a temporary folder: "data" plays the shipped files and
// "override" is searched before it. The root list belongs to the whole process, so SetUp keeps the
// old one and TearDown puts it back.
class AssetsTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = Assets::Roots();
    override_ = dir_.path() / "override";
    shipped_ = dir_.path() / "data";
    Assets::SetRoots({shipped_.string()});
    // Comes after SetRoots, which replaces the whole list; the override root is then placed in
    // front of the shipped one.
    Assets::AddOverrideRoot(override_.string());
  }
  void TearDown() override { Assets::SetRoots(saved_); }

  static void Write(const std::filesystem::path& path, const std::string& text) {
    // Folders appear only when something is written, so in some tests a root is listed but does
    // not exist on disk. Binary mode keeps the bytes as given on platforms that translate line
    // ends.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  TempDir dir_;
  std::filesystem::path override_, shipped_;
  std::vector<std::string> saved_;
};

TEST_F(AssetsTest, TheDefaultRootIsTheShippedDataFolder) {
  // saved_ was read before SetUp changed anything. It is still the default only because the other
  // tests of this fixture restore the list.
  EXPECT_EQ(saved_, std::vector<std::string>{REBOUND_SOURCE_DATA_DIR});
  EXPECT_EQ(Assets::Roots(), (std::vector<std::string>{override_.string(), shipped_.string()}));
}

// The bare name comes before any suffix ("exact"), and .json before .txt ("both"). The root
// outranks the suffix: "shadow" gives the override's .txt although the shipped root has a .json.
TEST_F(AssetsTest, RootsAreSearchedInOrderAndSuffixesTriedInOrder) {
  Write(shipped_ / "mapdata.json", "shipped");
  Write(override_ / "mapdata.json", "override");
  Write(shipped_ / "Map/gamedata.txt", "1,2,3");
  Write(shipped_ / "both.json", "json");
  Write(shipped_ / "both.txt", "txt");
  Write(shipped_ / "exact", "exact");
  Write(shipped_ / "exact.json", "json");
  Write(override_ / "shadow.txt", "override txt");
  Write(shipped_ / "shadow.json", "shipped json");
  std::filesystem::create_directories(override_ / "folder.json");  // not a file: skipped
  Write(shipped_ / "folder.json", "the file");

  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c : {Case{"mapdata.json", "override"}, Case{"mapdata", "override"},
                        Case{"Map/gamedata", "1,2,3"}, Case{"both", "json"}, Case{"exact", "exact"},
                        Case{"shadow", "override txt"}, Case{"folder", "the file"}}) {
    LogCapture log;
    EXPECT_EQ(Assets::LoadText(c.name), c.text) << c.name;
    EXPECT_TRUE(Assets::Exists(c.name)) << c.name;
    // Trying a suffix or root that has no match is not an error, so a lookup that succeeds in the
    // end logs nothing.
    EXPECT_TRUE(log.lines.empty()) << c.name;
  }
  EXPECT_EQ(Assets::Resolve("Map/gamedata"), (shipped_ / "Map/gamedata.txt").string());
}

TEST_F(AssetsTest, AnUnknownNameLogsOneLineAndGivesNothing) {
  LogCapture log;
  EXPECT_EQ(Assets::LoadText("Map/nothing"), std::nullopt);
  // Checked before Exists and Resolve are called, so the single line is known to come from
  // LoadText.
  EXPECT_EQ(log.lines, std::vector<std::string>{"[Assets] not found: Map/nothing"});
  EXPECT_FALSE(Assets::Exists("Map/nothing"));
  EXPECT_EQ(Assets::Resolve("Map/nothing"), std::nullopt);
}

TEST_F(AssetsTest, NamesThatCouldLeaveTheRootsAreRefused) {
  Write(dir_.path() / "secret.txt", "secret");  // reachable by ../ from either root
  Write(shipped_ / "a..b.txt", "dots inside a name are fine");
  // The last name is built with its length, 15, because a plain C string would stop at the zero
  // byte and leave only "a". Backslashes are refused even without dots, as in "Map\gamedata", and
  // so is ".." where the path would stay inside the root, as in "Map/..".
  for (const std::string& name :
       {std::string("../secret"), std::string("Map/../../secret"), std::string(".."),
        std::string("Map/.."), (dir_.path() / "secret.txt").string(), std::string("..\\secret"),
        std::string("Map\\gamedata"), std::string(""), std::string("a\0/../../secret", 15)}) {
    LogCapture log;
    EXPECT_EQ(Assets::LoadText(name), std::nullopt) << name;
    EXPECT_FALSE(Assets::Exists(name)) << name;
    EXPECT_EQ(Assets::Resolve(name), std::nullopt) << name;
    // Stops here if nothing was logged, since the next line reads the first entry.
    ASSERT_FALSE(log.lines.empty()) << name;
    EXPECT_NE(log.lines[0].find("[Assets]"), std::string::npos);
  }
  // Only a path segment that is exactly ".." is refused, not two dots within a longer name.
  EXPECT_EQ(Assets::LoadText("a..b"), "dots inside a name are fine");
}

}  // namespace
}  // namespace rb
