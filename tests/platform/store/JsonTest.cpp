// JSON text of saved documents: malformed text is reported, not thrown; 64-bit ticks stay exact
// through text and through the stores.
#include "platform/Json.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/MemoryStore.h"
#include "platform/store/LogCapture.h"
#include "sqlite/SqliteStore.h"
#include "support/TempDir.h"

namespace rb {
namespace {

// Follows JSON through ParseJson and DumpJson, first as bare text and then through both preference
// stores. Parsing gives an optional, empty on malformed text, while dumping gives text even for
// strings that are not valid UTF-8. In both cases the problem shows up as a log line, which
// LogCapture collects. The last test writes 64-bit integers as text, flushes, reopens each store
// and parses what comes back.
TEST(JsonTest, MalformedTextLogsOneLineNamingTheContextAndGivesNothing) {
  for (const char* text : {"", "{", "{\"a\":}", "[1, 2", "nul", "{\"a\":1} trailing", "\xFF"}) {
    SCOPED_TRACE(text);
    LogCapture log;
    EXPECT_EQ(ParseJson(text, "playInfo"), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.lines[0].rfind("playInfo: ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find("parse error"), std::string::npos) << log.lines[0];
  }
}

// The fields are deliberately not in alphabetical order: a sorting object type would put cLevel
// before firstTime.
TEST(JsonTest, DumpIsCompactAndKeepsFieldOrder) {
  Json record;
  record["firstTime"] = 1;
  record["levelUnlock"] = 2;
  record["cLevel"] = 0;
  record["lstLevels"] = Json::array({Json{{"lv", 0}, {"s", -1}}});
  record["rateUs"] = false;
  const std::string text = R"({"firstTime":1,"levelUnlock":2,"cLevel":0,)"
                           R"("lstLevels":[{"lv":0,"s":-1}],"rateUs":false})";
  EXPECT_EQ(DumpJson(record), text);
  std::optional<Json> back = ParseJson(R"({ "z" : 1,  "a" : 2 })", "test");
  ASSERT_TRUE(back);
  EXPECT_EQ(DumpJson(*back), R"({"z":1,"a":2})");
}

TEST(JsonTest, InvalidUtf8IsWrittenReplacedInsteadOfThrowing) {
  LogCapture log;
  std::string text;
  EXPECT_NO_THROW(text = DumpJson(Json{{"name", "ab\xFF"}}));
  // The byte FF cannot occur in UTF-8; it comes out as EF BF BD, the encoding of the replacement
  // character U+FFFD.
  EXPECT_EQ(text, "{\"name\":\"ab\xEF\xBF\xBD\"}");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(JsonTest, SixtyFourBitTicksRoundTripExactlyThroughTextAndStores) {
  const std::vector<int64_t> values = {
      638712345678901234,      // a date in ticks, above 2^53
      (int64_t{1} << 53) + 1,  // the first integer a double cannot hold
      std::numeric_limits<int64_t>::max(),
      std::numeric_limits<int64_t>::min(),
      -((int64_t{1} << 53) + 1),
  };
  TempDir dir;
  for (int64_t value : values) {
    SCOPED_TRACE(value);
    Json record;
    record["TimeLastGetReward"] = value;
    const std::string text = DumpJson(record);
    // Any detour through a double would show here: 2^53 + 1 is 9007199254740993, which a double
    // rounds to 9007199254740992.
    EXPECT_EQ(text, "{\"TimeLastGetReward\":" + std::to_string(value) + "}");

    MemoryStore memory;
    auto sqlite = SqliteStore::Open(dir.File("ticks.db"), nullptr);
    ASSERT_TRUE(sqlite);
    for (PreferenceStore* store :
         {static_cast<PreferenceStore*>(&memory), static_cast<PreferenceStore*>(sqlite.get())}) {
      store->SetString("playInfo", text);
      ASSERT_TRUE(store->Flush());
    }
    // The new store is opened before the assignment destroys the old one, so for a moment two
    // connections share the file.
    sqlite = SqliteStore::Open(dir.File("ticks.db"), nullptr);
    ASSERT_TRUE(sqlite);
    // The list holds its own strings, so they outlive the temporary store that Reopen returns.
    for (const std::string& stored :
         {memory.Reopen()->GetString("playInfo"), sqlite->GetString("playInfo")}) {
      std::optional<Json> back = ParseJson(stored, "playInfo");
      ASSERT_TRUE(back);
      EXPECT_EQ((*back)["TimeLastGetReward"].get<int64_t>(), value);
    }
  }
}

}  // namespace
}  // namespace rb
