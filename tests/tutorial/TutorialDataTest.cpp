// Tutorial content and progress: the "tutk" document (new player, missing and unknown members,
// unreadable text), the register's records, the introductions (lookup, the shipped levels that
// bring a new brick kind each open with its introduction), and the key-list controller.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/LogCapture.h"
#include "platform/Assets.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "player/FeatureIntroductionData.h"
#include "player/GameResource.h"
#include "player/TutorialSystemData.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialRegister.h"

namespace rb::test {
namespace {

// Feeds small JSON texts to the tutorial flags, the register and the introductions, and checks
// what they read, default, drop and write back. Other tests hold the shipped content against the
// keys the code uses and the bricks the levels contain; they install a GameResource instance first
// and clear it at the end. The controller tests run on the overlay fixture with a store in memory:
// ShowTutorial starts a tutorial, a tap ends it, and the finished keys are read back from the
// store as JSON text.
TEST(TutorialSystemDataTest, ANewPlayerHasEveryFlagFalse) {
  TutorialSystemData data;
  data.LoadFromJson("");
  EXPECT_FALSE(data.FinishAllTutorial());
  EXPECT_EQ(data.SaveToJson(),
            R"({"fpb":false,"fpr":false,"fpm":false,"fps":false,"fpu":false,"fhm":false,)"
            R"("fcm":false,"fbt":false})");
}

TEST(TutorialSystemDataTest, AllTutorialsMeansTheFivePowerupsWhateverTheOtherThree) {
  struct Case {
    const char* doc;
    bool all;
  };
  // The second document lacks only fpu, and the third adds it while leaving out fhm, fcm and fbt,
  // so the answer can only turn on the five powerup flags.
  const Case cases[] = {
      {R"({"fhm":true,"fcm":true,"fbt":true})", false},
      {R"({"fpb":true,"fpr":true,"fpm":true,"fps":true})", false},
      {R"({"fpb":true,"fpr":true,"fpm":true,"fps":true,"fpu":true})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    TutorialSystemData data;
    data.LoadFromJson(c.doc);
    EXPECT_EQ(data.FinishAllTutorial(), c.all);
  }
}

TEST(TutorialSystemDataTest, MissingMembersReadFalseAndUnknownOnesAreKept) {
  TutorialSystemData data;
  data.LoadFromJson(R"({"fpb":true,"newer":{"x":[1,2]},"fcm":true,"later":7})");
  EXPECT_TRUE(data.FinishPowerupBomb());
  EXPECT_TRUE(data.FinishClassicMode());
  EXPECT_FALSE(data.FinishBooster());
  data.SetFinishBooster(true);
  // The known flags come first in a fixed order, with missing ones written as false. Unknown
  // members follow in the order they were read, nested values included, so loading and saving
  // loses nothing.
  EXPECT_EQ(data.SaveToJson(),
            R"({"fpb":true,"fpr":false,"fpm":false,"fps":false,"fpu":false,"fhm":false,)"
            R"("fcm":true,"fbt":true,"newer":{"x":[1,2]},"later":7})");
}

TEST(TutorialSystemDataTest, AnUnreadableDocumentGivesANewPlayersFlags) {
  LogCapture logs;
  // The second text is valid JSON but not an object, so it must be turned down as well as text
  // that does not parse.
  for (const char* doc : {"not json", "[true]"}) {
    SCOPED_TRACE(doc);
    TutorialSystemData data;
    // Set before loading, so the check below shows that a failed load resets the flags instead of
    // leaving the old ones.
    data.SetFinishPowerupBomb(true);
    data.LoadFromJson(doc);
    EXPECT_FALSE(data.FinishPowerupBomb());
    // Position 1 is right after the opening brace: fpb is the first member written.
    EXPECT_EQ(data.SaveToJson().find("\"fpb\":false"), 1u);
  }
}

TEST(TutorialRegisterTest, StepsReadTheirOptionsByNameOrNumberAndBadOnesKeepDefaults) {
  LogCapture logs;
  TutorialRegister reg;
  // The first step mixes both spellings: TargetType by name and DescriptType by number, where 1
  // reads as ClickTarget. The second step has an unknown name and a number outside the options,
  // and has no Description, so all three fall back to their defaults.
  reg.LoadAsset(ParseJson(R"({"Infors": [
      {"Key": "A", "SaveAtStep": 0, "IsSkip": true, "DescriptInfor": [
        {"Description": "x", "TargetType": "NeedTarget", "DescriptType": 1, "PointerPos": "Left",
         "IsPause": true},
        {"TargetType": "Sideways", "PointerPos": 99}]},
      {"DescriptInfor": []},
      {"Key": "A", "IsSkip": false}]})",
                          "test")
                    .value(),
                "data/TutorialRegister.json");
  ASSERT_EQ(reg.Infors.size(), 2u);  // the one without a key is left out
  const TutorialInfor* a = reg.Find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsSkip);  // the first of two with one key
  EXPECT_EQ(a->SaveAtStep, 0);
  // The document does not mention SaveEndStage, so this is its default.
  EXPECT_TRUE(a->SaveEndStage);
  ASSERT_EQ(a->DescriptInfor.size(), 2u);
  const TutorialDescriptInfor& first = a->DescriptInfor[0];
  EXPECT_EQ(first.TargetType, TargetType::NeedTarget);
  EXPECT_EQ(first.DescriptType, DescriptType::ClickTarget);
  EXPECT_EQ(first.PointerPos, PointerPos::Left);
  EXPECT_TRUE(first.IsPause);
  const TutorialDescriptInfor& second = a->DescriptInfor[1];
  EXPECT_EQ(second.Description, "New description");
  EXPECT_EQ(second.TargetType, TargetType::None);
  EXPECT_EQ(second.PointerPos, PointerPos::None);
  // The message gives the place by index and key, so a wrong value can be found in the data file.
  EXPECT_TRUE(
      logs.Count("[Tutorial] data/TutorialRegister.json: Infors[0](A).DescriptInfor[1].TargetType: "
                 "unknown value \"Sideways\"; keeping the default"));
  EXPECT_EQ(reg.Find("B"), nullptr);
}

TEST(TutorialRegisterTest, EveryKeyTheFeaturesStartIsShipped) {
  GameResource::SetInstance(std::make_shared<GameResource>());
  TutorialRegister& reg = *GameResource::Instance()->Get<TutorialRegister>();
  // Walks the keys by number from 1 up to ActiveBooster. A key numbered above it is not checked
  // until this bound moves.
  for (int k = 1; k <= static_cast<int>(TutorialKey::ActiveBooster); ++k) {
    const TutorialKey key = static_cast<TutorialKey>(k);
    SCOPED_TRACE(TutorialKeyName(key));
    const TutorialInfor* infor = reg.Find(key);
    ASSERT_NE(infor, nullptr);
    ASSERT_FALSE(infor->DescriptInfor.empty());
    for (const TutorialDescriptInfor& step : infor->DescriptInfor)
      EXPECT_EQ(step.TargetType, TargetType::NeedTarget);  // each points at the feature's control
  }
  // A powerup's step waits for the tap on its button; the booster's for a tap anywhere.
  EXPECT_EQ(reg.Find(TutorialKey::ActivePowerupBomb)->DescriptInfor[0].DescriptType,
            DescriptType::ClickTarget);
  EXPECT_EQ(reg.Find(TutorialKey::ActiveBooster)->DescriptInfor[0].DescriptType,
            DescriptType::TapToNext);
  EXPECT_EQ(reg.Find(TutorialKey::ChooseClassicMode)->DescriptInfor.size(), 2u);
  GameResource::SetInstance(nullptr);
}

TEST(FeatureIntroductionDataTest, TheFirstEntryOfALevelIsItsIntroduction) {
  LogCapture logs;
  FeatureIntroductionData data;
  // Level 4 appears twice to show that the earlier entry wins, and level 5 has an empty icon,
  // which makes its entry unusable.
  data.LoadAsset(ParseJson(R"({"data": [
      {"level": 4, "icon": "a", "description": "first"},
      {"level": 9, "icon": "b", "description": "nine"},
      {"level": 4, "icon": "c", "description": "second"},
      {"level": 5, "icon": "", "description": "no picture"}]})",
                           "test")
                     .value(),
                 "data/FeatureIntroductionData.json");
  ASSERT_NE(data.GetData(4), nullptr);
  EXPECT_EQ(data.GetData(4)->Description(), "first");
  EXPECT_EQ(data.GetData(9)->Icon(), "b");
  EXPECT_EQ(data.GetData(5), nullptr);
  EXPECT_EQ(data.GetData(0), nullptr);
  // The 3 in data[3] is the entry's position in the document, counted from zero.
  EXPECT_EQ(logs.Count("[Tutorial] data/FeatureIntroductionData.json: data[3]: an introduction "
                       "needs an icon and a description; it is left out"),
            1);
  // A lookup before anything is loaded finds nothing.
  FeatureIntroductionData none;
  EXPECT_EQ(none.GetData(4), nullptr);
}

// The levels of the shipped data bring new brick kinds in turn: the first level that holds a
// special kind opens with that kind's introduction, and the first level with an ordinary brick
// in a new look opens with the introduction of the looks.
TEST(FeatureIntroductionDataTest, EachNewBrickKindIsIntroducedBeforeItsFirstLevel) {
  GameResource::SetInstance(std::make_shared<GameResource>());
  FeatureIntroductionData& intros = *GameResource::Instance()->Tutorial()->FeatureIntroduction();
  ASSERT_FALSE(intros.data.empty());
  const auto levels = ParseJson(Assets::LoadText("mapdata.json").value_or(""), "mapdata");
  ASSERT_TRUE(levels.has_value());
  std::map<int, int> firstLevel;  // kind -> first level holding it
  const Json& ids = (*levels)["dataID"];
  // Levels are numbered from zero here, by their place in dataID, and the introductions are looked
  // up with the same numbers.
  for (size_t level = 0; level < ids.size(); ++level) {
    const std::string row = ids[level].get<std::string>();
    size_t at = 0;
    while (at <= row.size()) {
      // The last cell has no comma after it, so the row's end stands in. For "0,7" the cells start
      // at 0 and 2, then at becomes 4, past the size of 3, and the loop ends. An empty cell would
      // make stoi throw.
      const size_t comma = std::min(row.find(',', at), row.size());
      const int id = std::stoi(row.substr(at, comma - at));
      // Zero is not counted as a brick. Rows are read in level order, so the first level stored
      // for a kind is its lowest.
      if (id != 0 && !firstLevel.count(id)) firstLevel[id] = static_cast<int>(level);
      at = comma + 1;
    }
  }
  const std::map<int, std::string> pictures = {
      {21, "intro_extra_ball"},   {7, "intro_row_breaker"},   {8, "intro_column_breaker"},
      {9, "intro_cross_breaker"}, {10, "intro_area_breaker"}, {18, "intro_row_laser"},
      {19, "intro_column_laser"}, {20, "intro_cross_laser"}};
  const std::string sprites = Assets::LoadText("ui/Sprites.txt").value_or("");
  for (const auto& [kind, picture] : pictures) {
    SCOPED_TRACE(picture);
    // Must come before firstLevel[kind] is read: for a kind that no level holds, the index
    // operator would insert level 0.
    ASSERT_TRUE(firstLevel.count(kind));
    const FeatureIntroductionInfo* info = intros.GetData(firstLevel[kind]);
    ASSERT_NE(info, nullptr) << "level " << firstLevel[kind];
    EXPECT_EQ(info->Icon(), picture);
    // The space after the name keeps a longer sprite name that begins the same way from matching.
    EXPECT_NE(sprites.find("sprite " + picture + " "), std::string::npos);
  }
  // A start value above any real level, so min takes the lowest level among kinds 22 to 25. Kinds
  // absent from the levels are skipped.
  int firstLook = 1 << 30;
  for (int kind = 22; kind <= 25; ++kind)
    if (firstLevel.count(kind)) firstLook = std::min(firstLook, firstLevel[kind]);
  ASSERT_NE(intros.GetData(firstLook), nullptr);
  EXPECT_EQ(intros.GetData(firstLook)->Icon(), "intro_ordinary");
  GameResource::SetInstance(nullptr);
}

// Adds a store in memory to the overlay fixture. Services holds only a pointer to this member, so
// TearDown takes it back before the fixture is destroyed.
class TutorialControllerTest : public TutorialFixture {
 protected:
  void SetUp() override {
    TutorialFixture::SetUp();
    Services::SetStore(&store);
  }
  void TearDown() override {
    Services::SetStore(nullptr);
    TutorialFixture::TearDown();
  }
  MemoryStore store;
};

TEST_F(TutorialControllerTest, ATutorialWaitsForTheKeyItNeedsAndItsEndActionNeverRuns) {
  // One step with empty text and the fixture's defaults: no target, and a tap anywhere moves on. A
  // single tap therefore ends the tutorial.
  TutorialInfor& needs = AddTutorial("ActivePowerupShield", {{""}});
  needs.NeedToDoneKey = "ActivePowerupBomb";
  TutorialController* c = TutorialController::Instance();
  int ended = 0, started = 0;
  c->ShowTutorial(
      TutorialKey::ActivePowerupShield, [&] { ++ended; }, [&] { ++started; });
  EXPECT_FALSE(CatcherUp());
  EXPECT_FALSE(c->IsShowingTutorial());
  EXPECT_EQ(ended + started, 0);

  // Puts the needed key straight into the done list, in place of playing the bomb tutorial.
  c->_lsDoneKey.push_back("ActivePowerupBomb");
  c->ShowTutorial(
      TutorialKey::ActivePowerupShield, [&] { ++ended; }, [&] { ++started; });
  // Exactly one start, so the callbacks of the refused call were dropped and not kept for later.
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(c->IsShowingTutorial());
  Tap(Elsewhere());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(c->IsShowingTutorial());
  EXPECT_TRUE(c->CheckHasKey(TutorialKey::ActivePowerupShield));
  // An empty key counts as done although the list does not hold it.
  EXPECT_TRUE(c->CheckHasKey(""));
}

TEST_F(TutorialControllerTest, SavingAtStartAndAtTheEndListsTheKeyTwice) {
  TutorialInfor& infor = AddTutorial("ActiveBooster", {{""}});
  // SaveEndStage keeps its default of true, so the key is saved once at the start and once more at
  // the end.
  infor.SaveWhenStart = true;
  TutorialController* c = TutorialController::Instance();
  c->ShowTutorial(TutorialKey::ActiveBooster);
  EXPECT_EQ(store.GetString(TutorialController::_doneKey), R"({"Items":["ActiveBooster"]})");
  Tap(Elsewhere());
  EXPECT_EQ(store.GetString(TutorialController::_doneKey),
            R"({"Items":["ActiveBooster","ActiveBooster"]})");
  // A later run reads them back; an unreadable text reads as none.
  c->LoadKey();
  // Two and not four: loading replaces the list in memory and does not add to it.
  EXPECT_EQ(c->_lsDoneKey.size(), 2u);
  store.SetString(TutorialController::_doneKey, "{broken");
  c->LoadKey();
  // The two keys held before the load are gone too, so unreadable text does not leave an old list
  // in place.
  EXPECT_TRUE(c->_lsDoneKey.empty());
}

TEST_F(TutorialControllerTest, AKeyThatSuppressesATutorialMarksItDoneWithoutShowing) {
  TutorialInfor& infor = AddTutorial("ChooseClassicMode", {{""}});
  infor.NotShowWhenHasKey = "ActiveBooster";
  TutorialController* c = TutorialController::Instance();
  // Only the list in memory is set; the store gets its first text when ShowTutorial marks the
  // suppressed key as done.
  c->_lsDoneKey = {"ActiveBooster"};
  int ended = 0;
  c->ShowTutorial(TutorialKey::ChooseClassicMode, [&] { ++ended; });
  EXPECT_FALSE(CatcherUp());
  // The key is recorded as done, yet the end action does not run, so a caller cannot count on it
  // after ShowTutorial.
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(store.GetString(TutorialController::_doneKey),
            R"({"Items":["ActiveBooster","ChooseClassicMode"]})");
}

}  // namespace
}  // namespace rb::test
