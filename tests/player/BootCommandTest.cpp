// `rebound-sim boot` on a real SQLite file: the documents of a first start, a second boot that
// changes nothing, and the refusals.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Json.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

struct SimRun {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BootCommandTest : public ::testing::Test {
 protected:
  SimRun Sim(const std::string& args) {
    std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    std::string command = std::string(REBOUND_SIM_PATH) + " " + args + " >" + out + " 2>" + err;
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
  }

  // `select key, value from prefs`, as a reviewer would read the file.
  std::map<std::string, std::string> Prefs(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "select key, value from prefs", -1, &stmt, nullptr),
              SQLITE_OK);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
      rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
  }

  TempDir dir;
};

TEST_F(BootCommandTest, FirstBootStoresTheSevenDocumentsOfANewPlayer) {
  std::string file = dir.File("player.db");
  SimRun run = Sim("boot --store " + file + " --now 2026-12-23T10:00:00 --seed 7");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"levelUnlock\":0,\"cLevel\":0,\"ballID\":61,"
            "\"inventory\":{\"2\":1,\"3\":1,\"4\":1,\"5\":1,\"6\":1}}\n");

  auto prefs = Prefs(file);
  std::vector<std::string> keys;
  for (const auto& [key, value] : prefs) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"cik", "inventory", "noteNotify", "playInfo", "sk",
                                            "smk", "tutk"}));
  EXPECT_EQ(prefs["sk"], "{}");
  EXPECT_EQ(prefs["inventory"],
            "{\"i\":[{\"i\":2,\"a\":1},{\"i\":3,\"a\":1},{\"i\":4,\"a\":1},{\"i\":5,\"a\":1},"
            "{\"i\":6,\"a\":1}]}");
  EXPECT_EQ(prefs["cik"], "{\"mrl\":0}");
  EXPECT_EQ(prefs["smk"], "{\"lu\":0}");
  EXPECT_EQ(prefs["tutk"],
            "{\"fpb\":false,\"fpr\":false,\"fpm\":false,\"fps\":false,\"fpu\":false,"
            "\"fhm\":false,\"fcm\":false,\"fbt\":false}");
  Json profile = Json::parse(prefs["playInfo"]);
  std::vector<std::string> fields;
  for (const auto& [name, value] : profile.items()) fields.push_back(name);
  EXPECT_EQ(fields,
            (std::vector<std::string>{"firstTime", "levelUnlock", "cLevel", "ballID", "lstLevels",
                                      "lstModeSave", "vipSave", "dailySave", "dailyMissionSave",
                                      "royalPassSave", "rateUs", "lstPackID"}));
  EXPECT_EQ(profile["firstTime"].get<int64_t>(), 639336168000000000);  // 2026-12-23 10:00
  EXPECT_EQ(profile["dailySave"]["indexReward"], 6);
  EXPECT_TRUE(Json::parse(prefs["noteNotify"]).contains("HasNotify"));

  // Booting again at the same moment loads the same player and stores the same texts.
  SimRun again = Sim("boot --store " + file + " --now 2026-12-23T10:00:00 --seed 7");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, run.out);
  EXPECT_EQ(Prefs(file), prefs);
}

TEST_F(BootCommandTest, RefusesBadArgumentsAndUnusableStoresWithOneLine) {
  std::string notADatabase = dir.File("notes.txt");
  std::ofstream(notADatabase) << "not a database\n";
  std::string fresh = dir.File("fresh.db");
  for (const std::string& args : std::vector<std::string>{
           "boot", "boot --store", "boot --store " + fresh + " --now yesterday",
           "boot --store " + fresh + " --now 2026-02-30T10:00:00",
           "boot --store " + fresh + " --seed twelve", "boot --store " + fresh + " --speed 2",
           "boot --store " + fresh + " --store " + fresh, "boot " + fresh,
           "boot --store " + dir.path().string(), "boot --store " + notADatabase,
           "boot --store " + dir.File("missing/dir/x.db")}) {
    SimRun run = Sim(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
    EXPECT_EQ(run.err.rfind("rebound-sim boot: ", 0), 0u) << run.err;
  }
  EXPECT_EQ(ReadFile(notADatabase), "not a database\n");
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

}  // namespace
}  // namespace rb::test
