// The shared interface on the game's main scene, driven like a player would: the confirmation
// and reward popups answered through the popup HUD, the settings popup opened, switched and
// closed by an input script that clicks buttons by name, and the report lines it gives.
#include <gtest/gtest.h>

#include <functional>

#include "audio/Haptic.h"
#include "audio/SettingPopup.h"
#include "audio/SoundManager.h"
#include "core/LogCapture.h"
#include "core/Slot.h"
#include "platform/HeadlessRunner.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "player/ConstantItemID.h"
#include "progression/RateUsPopup.h"
#include "scenes/GameScenes.h"
#include "support/NoFirstLaunch.h"
#include "support/ScreenClicks.h"
#include "ui/ConfirmPopup.h"
#include "ui/FrameReport.h"
#include "ui/NotificationText.h"
#include "ui/PopupHUD.h"
#include "ui/UiFixture.h"

namespace rb::test {
namespace {

// Each test boots a headless game on its main scene, acts through clicks, keys or an input script,
// steps frames, and then checks the popups, the collected report lines and the log. Boot has to
// come first, because `runner` and `hud` are null until then. Time moves only when the runner
// steps, so whatever a popup does over time, such as opening or closing, needs a Wait before its
// end state can be checked.
class PopupHudTest : public ::testing::Test {
 protected:
  void Boot(const std::string& script = "") {
    HeadlessConfig config;
    config.bootScene = GameSceneIndex::Main;
    config.seed = 5;
    config.inputScript = script;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    // Set before the runner boots, so lines reported while the scene comes up are collected too.
    GameReport::SetPrinter([this](const Json& e) { reports.push_back(e); });
    ASSERT_TRUE(runner->Boot());
    runner->Step();
    hud = PopupHUD::Instance();
    ASSERT_NE(hud, nullptr);
  }
  void TearDown() override {
    // The printer captures this fixture, so it is removed before the runner is destroyed;
    // otherwise a later report could write into a fixture that is gone.
    GameReport::SetPrinter({});
    runner.reset();
  }
  // Clicks the visible button named `name`, as a script's "click NAME" does.
  bool ClickButton(const std::string& name) { return test::ClickButton(*runner, name); }
  // Turns seconds into frames at 60 a second; the added half rounds to the nearest frame, so 0.4 s
  // is 24 frames even if the float product falls just short of a whole number.
  void Wait(float seconds) { runner->Step(static_cast<int>(seconds * 60 + 0.5f)); }
  void PressBackKey() { test::PressBackKey(*runner); }
  // Keeps only the "frame" events, in the order they were reported. Each of them must carry both
  // "name" and "shown".
  std::vector<std::string> FrameLines() const {
    std::vector<std::string> out;
    for (auto& r : reports)
      if (r["event"] == "frame")
        out.push_back(r["name"].get<std::string>() +
                      (r["shown"].get<bool>() ? " shown" : " hidden"));
    return out;
  }

  // The main scene runs without the screens later layers bring.
  SlotScope emptySlots_ = Slots::AllowEmpty();
  NoFirstLaunch noFirstLaunch_;  // no level under the popups
  LogCapture logs;
  std::unique_ptr<HeadlessRunner> runner;
  PopupHUD* hud = nullptr;
  std::vector<Json> reports;
};

TEST_F(PopupHudTest, ConfirmationRunsTheActionOnYesAndOnlyClosesOnNo) {
  Boot();
  for (const char* answer : {"confirmButton", "cancelButton"}) {
    SCOPED_TRACE(answer);
    // A fresh counter for each answer: it must reach 1 for confirmButton and stay 0 for
    // cancelButton.
    int yes = 0;
    ConfirmPopup* popup =
        hud->ShowConfirm([&] { ++yes; }, "", "Do you want to quit the game?", "Yes", "No");
    ASSERT_NE(popup, nullptr);
    Wait(0.4f);
    EXPECT_EQ(popup->contentText->text, "Do you want to quit the game?");
    EXPECT_FALSE(popup->titleText->gameObject()->activeSelf());  // no title given
    EXPECT_FALSE(FrameReport::FindButton("closeButton"));        // no close button asked for
    EXPECT_EQ(hud->Confirm(), popup);
    ASSERT_TRUE(ClickButton(answer));
    EXPECT_EQ(yes, std::string(answer) == "confirmButton" ? 1 : 0);
    // Checked with no frame in between: the answer takes the popup off the active frames at once,
    // while its object only has to be inactive 18 frames later.
    EXPECT_FALSE(hud->ContainsActiveFrame(popup));
    Wait(0.3f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
  }
  // A new player's main scene opens on the first level, whose panel shows before the report.
  EXPECT_EQ(FrameLines(), (std::vector<std::string>{"ConfirmPopup shown", "ConfirmPopup hidden",
                                                    "ConfirmPopup shown", "ConfirmPopup hidden"}));
}

TEST_F(PopupHudTest, RewardPopupShowsEachItemOnceAndClosesAfterItsDelay) {
  Boot();
  int closed = 0;
  // The two coin entries add up to 50 + 25 = 75 in the first visible item, the gem of amount 0
  // gets none, and item 3 is the second, which makes two.
  const std::vector<ItemClaim> granted{{ConstantItemID::CoinId, 50},
                                       {ConstantItemID::GemId, 0},
                                       {ConstantItemID::CoinId, 25},
                                       {3, 2}};
  RewardPopup* popup = hud->ShowRevivePopup(granted, ConceptClaimType::Normar, [&] { ++closed; });
  ASSERT_NE(popup, nullptr);
  Wait(0.5f);
  EXPECT_EQ(popup->VisibleItemCount(), 2);  // coins merged, the empty gem left out
  // At least two, not exactly two: Items may hold more entries than are visible, since spare ones
  // are hidden rather than removed.
  ASSERT_GE(popup->Items.size(), 2u);
  EXPECT_EQ(popup->Items[0]->amountText->text, "x75");
  EXPECT_EQ(popup->title->text, "REWARDS");
  EXPECT_FLOAT_EQ(popup->Items[0]->transform().localScale().x, 1);  // popped in
  ASSERT_TRUE(ClickButton("closeButton"));
  // The press disables the button while the popup still counts as showed, so a second press cannot
  // start another close during the delay; `closed` must end at 1.
  EXPECT_FALSE(popup->closeButton->interactable);
  EXPECT_TRUE(popup->Showed());
  Wait(0.35f);
  EXPECT_FALSE(popup->Showed());
  EXPECT_EQ(closed, 1);

  // Shown again with fewer items: the extra entry hides.
  hud->ShowRevivePopup({{ConstantItemID::GemId, 3}});
  Wait(0.5f);
  // Read through the pointer from the first call, so this also needs the hud to reuse the same
  // popup object.
  EXPECT_EQ(popup->VisibleItemCount(), 1);
  EXPECT_EQ(popup->Items[0]->amountText->text, "x3");
}

TEST_F(PopupHudTest, ThePopupLayerAndItsOpenPopupsSurviveASceneLoad) {
  Boot();
  SettingPopup* settings = hud->Show<SettingPopup>();
  Wait(0.4f);
  SceneManager::LoadScene(GameSceneIndex::Main);
  runner->Step();
  EXPECT_EQ(PopupHUD::Instance(), hud);
  EXPECT_TRUE(hud->IsFrameOnTop(settings));
  // The pointer check above shows that the old hud lived on; the counts of one show that loading
  // Main again put no second hud or event system beside it.
  EXPECT_EQ(World::FindObjectsOfType<PopupHUD>(true).size(), 1u);
  EXPECT_EQ(World::FindObjectsOfType<EventSystem>(true).size(), 1u);
  EXPECT_TRUE(FrameReport::FindButton("btnClose"));
  // The back key must still reach a popup that is older than the scene now under it.
  PressBackKey();
  EXPECT_FALSE(settings->Showed());
  Wait(0.3f);
  EXPECT_TRUE(FrameReport::FindButton("btnSetting"));  // the new scene's settings button
}

TEST_F(PopupHudTest, AScriptOpensTheSettingsSwitchesSoundAndGoesBack) {
  Boot(
      "5 click btnSetting\n"
      "40 click btnSliderSound\n"
      "70 key back\n"
      "90 click btnNowhere\n");
  // Boot has already stepped one frame, so 100 more run past the last script entry at 90, the one
  // that names no existing button.
  runner->Step(100);
  EXPECT_EQ(runner->store().GetInt(SoundManager::kSoundEffectEnable), 1);
  EXPECT_EQ(FrameLines(), (std::vector<std::string>{"SettingPopup shown", "SettingPopup hidden"}));
  Json shown;
  // Stops at the first SettingPopup line, which is the shown one; without the break the later
  // hidden line would replace it and its button list would be checked instead.
  for (auto& r : reports)
    if (r["event"] == "frame" && r["name"] == "SettingPopup") {
      shown = r;
      break;
    }
  EXPECT_FALSE(shown.contains("frame"));  // the apps add the frame number
  std::vector<std::string> names;
  for (auto& b : shown["buttons"]) names.push_back(b["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"btnClose", "btnSliderSound", "btnSliderVibration",
                                             "btnSliderSymbols", "btnLenguage", "btnRateUs"}));
  EXPECT_EQ(logs.Count("input script line 4: click btnNowhere: no visible button of that name; "
                       "the script goes on"),
            1);
  SettingPopup* settings = hud->GetFrame<SettingPopup>();
  EXPECT_EQ(settings->txtVersion->text, "Ver " + Application::version());
  EXPECT_TRUE(settings->btnSliderSound->isON);
}

TEST_F(PopupHudTest, ARoundCloseButtonHidesItsPopupOnceWithoutAWarning) {
  Boot();
  struct Case {
    const char* button;
    std::function<Frame*()> open;
  };
  // Both popups go through the same steps below. The trailing true arguments make the confirmation
  // show its closeButton, which the plain call in the first test does not have.
  const std::vector<Case> cases = {
      {"btnClose", [&] { return hud->Show<SettingPopup>(); }},
      {"closeButton",
       [&] { return hud->ShowConfirm({}, "", "Quit?", "Yes", "No", true, true, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Cleared on each pass so that the counts cover this popup alone; otherwise the second pass
    // would find four frame lines instead of two.
    reports.clear();
    logs.Clear();
    Frame* popup = c.open();
    Wait(0.4f);
    ASSERT_TRUE(ClickButton(c.button));
    Wait(0.4f);
    EXPECT_FALSE(hud->ContainsActiveFrame(popup));
    EXPECT_EQ(FrameLines().size(), 2u);  // shown, hidden
    // A message of any level that contains "[HUD]" fails the test, so a second hide that the hud
    // merely logs is caught as well.
    for (const std::string& m : logs.Messages()) EXPECT_EQ(m.find("[HUD]"), std::string::npos) << m;
  }
}

TEST_F(PopupHudTest, SettingsLanguageGivesItsNoticeAndRatingOpensItsPopup) {
  Boot();
  SettingPopup* settings = hud->Show<SettingPopup>();
  Wait(0.4f);
  ASSERT_TRUE(ClickButton("btnLenguage"));
  // Read right after the click without a step, so the notice text must be set within the press
  // itself.
  Text* notice = NotificationText::Instance()->text.get();
  EXPECT_EQ(notice->text, "Lenguage Comiong soon !!");
  ASSERT_NE(notice->canvas(), nullptr);  // drawn over the popups
  EXPECT_GT(notice->canvas()->sortingOrder, hud->GetComponent<Canvas>()->sortingOrder);
  ASSERT_TRUE(ClickButton("btnRateUs"));  // the rating prompt opens over the settings
  Wait(0.4f);
  EXPECT_TRUE(hud->IsFrameOnTop(hud->GetFrame<RateUsPopup>()));
  // Back closes only the popup on top: the rating prompt goes and the settings are on top again.
  PressBackKey();
  Wait(0.4f);
  EXPECT_TRUE(hud->IsFrameOnTop(settings));

  EXPECT_FALSE(Haptic::Pulse());  // vibration starts off
  ASSERT_TRUE(ClickButton("btnSliderVibration"));
  EXPECT_TRUE(SoundManager::Instance()->Vibration());
  EXPECT_TRUE(Haptic::Pulse(HapticKind::Success));
  // Exactly one pulse is recorded, so the one refused while vibration was off left nothing behind.
  EXPECT_EQ(runner->haptics().Pulses(), (std::vector<HapticKind>{HapticKind::Success}));
  EXPECT_TRUE(settings->Showed());
}

}  // namespace
}  // namespace rb::test
