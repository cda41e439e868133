// `rebound-sim play`: plays a level or a classic game through its real flow, headless: the
// level's start popup (boosters, the bonus play), a volley per --aim with the powerup presses of
// --use before it, the revive popup, the result popup and its way home; then the application
// quits as a player's would, so --store keeps what the play changed. A JSON line per turn, per
// powerup press and per booster, the frame, notice and video lines in between, and a result line.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>

#include "Aim.h"
#include "Commands.h"
#include "LevelRun.h"
#include "ads/AdsLogicManager.h"
#include "core/GameReport.h"
#include "game/GamesSystem.h"
#include "hud/CombatPanel.h"
#include "hud/ResultPopup.h"
#include "hud/RevivePopup.h"
#include "hud/StartLevelPopup.h"
#include "platform/Json.h"
#include "platform/Time.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "powerups/BoosterGroup.h"
#include "powerups/PowerupGroup.h"
#include "progression/ShopFrame.h"
#include "shooting/Gun.h"
#include "sqlite/SqliteStore.h"
#include "tutorial/FeatureIntroductionPopup.h"
#include "tutorial/TutorialUI.h"
#include "ui/ConfirmPopup.h"
#include "ui/IngameHUD.h"
#include "ui/PopupHUD.h"

namespace rb::sim {
namespace {

// A volley still in flight after this many game seconds is recalled, as a player would recall
// it (--recall-after changes it). The longest of 3,000 random first volleys over the shipped
// levels took 143 game seconds; most take a few.
constexpr double kDefaultRecallAfter = 120;
// Recalled balls are back and the board has changed within a couple of seconds.
constexpr int kRecallFrames = 60 * 10;
// The win check after a revive waits 1.5 s of real time; a video lasts a few seconds.
constexpr int kReviveSettleFrames = 60 * 2;
constexpr int kVideoFrames = 60 * 30;
// A win's result popup opens 2 s of real time after the win.
constexpr int kResultFrames = 60 * 5;
// The video providers load their first videos after start-up; a player asks after that.
constexpr int kVideoReadyFrames = 60 * 3;
// A feature introduction comes in and is confirmed within a second or so.
constexpr int kIntroductionFrames = 60 * 5;
// The gun arms again within a moment of a powerup's use.
constexpr int kArmFrames = 60;

const std::vector<std::string> kPowerups = {"bomb", "more-balls", "bottom-remove", "shield",
                                            "undo"};
const std::vector<std::string> kBoosters = {"thunder", "missile", "laser"};

struct Use {
  std::string powerup;
  int turn = 0;
};

// "bomb@2"; false with a one-line reason.
bool ParseUse(const std::string& text, Use& use, std::string& error) {
  const size_t at = text.find('@');
  use.powerup = text.substr(0, at);
  if (std::find(kPowerups.begin(), kPowerups.end(), use.powerup) == kPowerups.end()) {
    error = "--use '" + text + "': '" + use.powerup +
            "' is not a powerup (bomb, more-balls, bottom-remove, shield, undo)";
    return false;
  }
  const std::string turn = at == std::string::npos ? "" : text.substr(at + 1);
  auto [end, ec] = std::from_chars(turn.data(), turn.data() + turn.size(), use.turn);
  if (turn.empty() || ec != std::errc() || end != turn.data() + turn.size() || use.turn < 1) {
    error = "--use '" + text + "': the volley after '@' is a whole number from 1";
    return false;
  }
  return true;
}

// "thunder,laser"; false with a one-line reason.
bool ParseBoosters(const std::string& text, std::vector<std::string>& boosters,
                   std::string& error) {
  size_t from = 0;
  while (from <= text.size()) {
    const size_t comma = text.find(',', from);
    const std::string name = text.substr(from, comma == std::string::npos ? comma : comma - from);
    if (std::find(kBoosters.begin(), kBoosters.end(), name) == kBoosters.end()) {
      error = "--booster '" + text + "': '" + name + "' is not a booster (thunder, missile, laser)";
      return false;
    }
    if (std::find(boosters.begin(), boosters.end(), name) != boosters.end()) {
      error = "--booster '" + text + "' names " + name + " twice";
      return false;
    }
    boosters.push_back(name);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return true;
}

void Print(const Json& line) {
  std::printf("%s\n", DumpJson(line).c_str());
}

template <class F>
F* OpenPopup() {
  return PopupHUD::HasInstance() ? PopupHUD::Instance()->GetActiveFrame<F>() : nullptr;
}

// Short of coins, a powerup's use opened the shop over the play (time stops): the player leaves
// it without buying.
void LeaveShop(HeadlessRunner& runner) {
  if (ShopFrame* shop = OpenPopup<ShopFrame>()) {
    shop->Close();
    runner.RunUntil([] { return OpenPopup<ShopFrame>() == nullptr; }, kReviveSettleFrames);
  }
}

// The play meets the tutorials as a player would and never waits on them: a feature
// introduction is confirmed as soon as it has come in (the popup does that for a script), and a
// step still waiting when the script goes on gets its tap: on its target for a step that waits
// for one (the powerup's own use, then the two free ones), anywhere for the others. A tap that
// used a powerup lets the gun arm again before the volley (undo re-arms it a moment later).
void SettleTutorials(HeadlessRunner& runner, LevelSession& session) {
  IngameHUD* hud = IngameHUD::HasInstance() ? IngameHUD::Instance() : nullptr;
  if (auto* shown = hud ? hud->GetActiveFrame<FeatureIntroductionPopup>() : nullptr) {
    // Gone, and what it closes onto (the level's start steps) begun.
    Handle<FeatureIntroductionPopup> intro = shown;
    runner.RunUntil(
        [intro] {
          const FeatureIntroductionPopup* popup = intro.get();
          return !popup || !popup->gameObject()->activeSelf();
        },
        kIntroductionFrames);
    runner.Step();
  }
  TutorialUI* tutorial = TutorialUI::Instance();
  if (!tutorial || !tutorial->IsShowing()) return;
  tutorial->FinishForScript(nullptr);
  LeaveShop(runner);  // the undo's step taps the undo, which with no item may cost coins
  runner.RunUntil(
      [&session] {
        const Gun* gun = session.gun();
        return !gun || gun->CanShoot() || session.Outcome() != LevelOutcome::Playing;
      },
      kArmFrames);
}

int Coins() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->Inventory().GetItem(ConstantItemID::CoinId).a : 0;
}

// A press of a powerup's button as a finger gives it: "item", "coins", "shop" or "disabled".
std::string PressPowerup(const std::string& name) {
  CombatPanel* panel = CombatPanel::Instance();
  PowerupGroup* bar = panel ? panel->powerup.get() : nullptr;
  if (!bar) return "disabled";
  const std::map<std::string, ButtonExplorer*> buttons{{"bomb", bar->BombButton()},
                                                       {"more-balls", bar->MoreBallButton()},
                                                       {"bottom-remove", bar->BottomRemoveButton()},
                                                       {"shield", bar->ShieldButton()},
                                                       {"undo", bar->UndoButton()}};
  ButtonExplorer* button = buttons.at(name);
  if (!button || !button->interactable || !button->gameObject()->activeInHierarchy())
    return "disabled";
  // A tutorial step pointing at another control gets its tap first; this one's lifts at once.
  if (TutorialUI* tutorial = TutorialUI::Instance())
    tutorial->FinishForScript(button->gameObject());
  panel->ClearLastPaid();
  button->Click();
  switch (panel->LastPaid()) {
    case CombatPanel::Paid::Item:
      return "item";
    case CombatPanel::Paid::Coins:
      return "coins";
    case CombatPanel::Paid::Shop:
      return "shop";
    case CombatPanel::Paid::None:
      break;
  }
  return "disabled";
}

}  // namespace

int PlayCommand(const std::vector<std::string>& args) {
  // --aim and --use repeat; everything else goes through the usual option checks.
  std::vector<Vector2> aims;
  std::vector<Use> uses;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--aim" && args[i] != "--use") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) return Fail("play", "option '" + args[i] + "' needs a value");
    const std::string& value = args[i + 1];
    if (args[i] == "--aim") {
      Vector2 aim;
      if (!ParseAim(value, aim))
        return Fail("play", "--aim '" + value + "' is not a direction X,Y");
      aims.push_back(aim);
    } else {
      Use use;
      std::string error;
      if (!ParseUse(value, use, error)) return Fail("play", error);
      uses.push_back(use);
    }
    ++i;
  }
  Options options;
  std::string error;
  std::vector<std::string> names = LevelOptionNames();
  for (const char* name : {"revive", "recall-after", "booster"}) names.push_back(name);
  std::vector<std::string> kept;
  bool bonusPlay = false;
  for (const std::string& a : rest) {
    if (a == "--bonus-play") {
      bonusPlay = true;
      continue;
    }
    kept.push_back(a);
  }
  if (!options.Parse(kept, names, error)) return Fail("play", error);
  if (aims.empty()) return Fail("play", "at least one --aim X,Y is required");
  float recallAfter = kDefaultRecallAfter;
  if (auto text = options.Get("recall-after"))
    if (!ParseFinite(*text, recallAfter) || recallAfter <= 0)
      return Fail("play", "--recall-after '" + *text + "' is not a positive number of seconds");
  std::string revive = options.Get("revive").value_or("decline");
  if (revive == "accept") revive = "coins";  // the first name of the coin revive
  if (revive != "coins" && revive != "video" && revive != "decline" && revive != "stop")
    return Fail("play", "--revive '" + revive + "' is not coins, video, decline or stop");
  std::vector<std::string> boosters;
  if (auto text = options.Get("booster"))
    if (!ParseBoosters(*text, boosters, error)) return Fail("play", error);

  // Tutorials never hold the play: see SettleTutorials.
  TutorialUI::SetScripted(true);
  LevelRun run;
  if (!run.Open(options, error)) return Fail("play", error);
  if (run.classic && (!boosters.empty() || bonusPlay))
    return Fail("play", "--booster and --bonus-play are for the level start, not classic games");
  LevelSession& session = *run.session;
  HeadlessRunner& runner = *run.runner;
  auto step = [&runner] { runner.Step(); };
  // Frames, notices and videos shown during the play print between the turn lines.
  GameReport::SetPrinter(
      [&runner](const Json& event) { Print(GameReport::WithFrame(event, runner.Frame())); });
  struct PrinterOff {
    ~PrinterOff() { GameReport::SetPrinter({}); }
  } printerOff;

  // The start popup: the boosters are chosen on it, then play (or the bonus play).
  if (!run.classic) {
    runner.Step();
    SettleTutorials(runner, session);  // the booster introduction of its level
    std::vector<std::string> refused;
    StartLevelPopup* popup = OpenPopup<StartLevelPopup>();
    BoosterGroup* group = popup ? popup->boosterGroup.get() : nullptr;
    for (const std::string& name : boosters) {
      ButtonExplorer* toggle = !group              ? nullptr
                               : name == "thunder" ? group->thunderButton.get()
                               : name == "missile" ? group->missileButton.get()
                                                   : group->laserButton.get();
      const bool chosenBefore =
          toggle && toggle->interactable && toggle->gameObject()->activeInHierarchy();
      if (chosenBefore) toggle->Click();
      const bool chosen = group && (name == "thunder"   ? group->usingThunder
                                    : name == "missile" ? group->usingMissile
                                                        : group->usingLaser);
      if (!chosen) refused.push_back(name);
    }
    if (popup && bonusPlay) {
      runner.RunUntil([] { return AdsLogicManager::CanShowRewardVideo(); }, kVideoReadyFrames);
      if (RippleButton* bonus = popup->btnBonusPlay.get()) bonus->Click();
      // The video plays on the runner's clock; without one the popup stays and play is pressed.
      runner.RunUntil([] { return !OpenPopup<StartLevelPopup>(); }, kVideoFrames);
      if (StartLevelPopup* still = OpenPopup<StartLevelPopup>()) still->PlayGame();
    } else if (popup) {
      if (RippleButton* play = popup->btnPlay.get()) play->Click();
    }
    for (const std::string& name : boosters) {
      std::string paid = "refused";
      if (group)
        for (const BoosterGroup::Payment& p : group->LastPayments())
          if (p.booster == name) paid = p.paid;
      if (std::find(refused.begin(), refused.end(), name) != refused.end()) paid = "refused";
      Json line = Json::object();
      line["booster"] = name;
      line["paid"] = paid;
      Print(line);
    }
  }

  int turn = 0;
  for (const Vector2& aim : aims) {
    ++turn;
    for (const Use& use : uses) {
      if (use.turn != turn) continue;
      Json line = Json::object();
      line["use"] = use.powerup;
      line["turn"] = turn;
      line["paid"] = PressPowerup(use.powerup);
      Print(line);
      runner.Step();
      LeaveShop(runner);
    }
    if (session.Outcome() != LevelOutcome::Playing) break;  // a powerup won the level
    SettleTutorials(runner, session);
    if (session.Outcome() != LevelOutcome::Playing) break;  // a tutorial's tap won it
    const bool fired = session.Fire(aim);
    bool recalled = false;
    if (fired) {
      const double firedAt = Time::time();
      while (!session.TurnOver() && Time::time() - firedAt < recallAfter) step();
      if (!session.TurnOver()) {
        if (GamesSystem* system = session.system()) system->RevokeBall();
        recalled = true;
        if (!session.RunTurn(step, kRecallFrames)) {
          std::fprintf(stderr, "rebound-sim play: turn %d did not end after the recall\n", turn);
          return 1;
        }
      }
    }
    Print(TurnLine(turn, session, fired, recalled, run.classic));
    LevelOutcome outcome = session.Outcome();
    if (outcome == LevelOutcome::Revive && revive != "stop") {
      runner.RunUntil([] { return OpenPopup<RevivePopup>() != nullptr; }, kReviveSettleFrames);
      if (RevivePopup* offer = OpenPopup<RevivePopup>()) {
        if (revive == "coins") {
          if (ButtonExplorer* b = offer->onReviveByCoin.get()) b->Click();
        } else if (revive == "video") {
          runner.RunUntil([] { return AdsLogicManager::CanShowRewardVideo(); }, kVideoReadyFrames);
          if (ButtonExplorer* b = offer->onReviveByWatch.get()) b->Click();
          runner.RunUntil([] { return !OpenPopup<RevivePopup>(); }, kVideoFrames);
          // No video to watch: the player closes the offer.
          if (RevivePopup* still = OpenPopup<RevivePopup>()) still->OnClose();
        } else if (ButtonExplorer* b = offer->onClose.get()) {
          b->Click();
        }
      }
      runner.Step(kReviveSettleFrames);
      outcome = session.Outcome();
    }
    if (outcome != LevelOutcome::Playing) break;
  }

  // The end of a play: the result popup, and the way a player leaves it (the next level after
  // a win, else home).
  const LevelOutcome end = session.Outcome();
  if (end == LevelOutcome::Win || end == LevelOutcome::Loss) {
    runner.RunUntil([] { return OpenPopup<ResultPopup>() != nullptr; }, kResultFrames);
    if (ResultPopup* result = OpenPopup<ResultPopup>()) {
      runner.Step(kReviveSettleFrames);  // the stars fly in
      if (result->isWin) {
        result->OnNextLevel();
      } else {
        result->OnGotoHome();
        if (ConfirmPopup* confirm = OpenPopup<ConfirmPopup>()) confirm->OnButtonYesClicked();
      }
      runner.Step();
    }
  }

  // The application quits as a player's would, so a --store file keeps what the play changed.
  ResourceManager* resources = ResourceManager::instance();
  const int coins = Coins();
  const int unlocked = resources ? resources->PlayerInfo().LevelUnLock() : 0;
  const int current = resources ? resources->PlayerInfo().Clevel() : 0;
  Json last = ResultLine(session, run.classic);
  runner.Shutdown();

  last["coins"] = coins;
  last["unlocked"] = unlocked;
  last["current"] = current;
  Print(last);
  if (run.store && SaveLoad::LastSaveFailed())
    return Fail("play",
                "progress was not saved: " + run.store->Path() + ": " + run.store->LastFlushError(),
                1);
  return 0;
}

}  // namespace rb::sim
