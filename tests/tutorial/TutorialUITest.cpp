// The overlay as a player meets it: the catcher, the dialog written letter by letter (also with
// time stopped), a button target lifted above the catcher and still clickable, world targets,
// SaveAtStep and skipping, a step whose target is gone, and scripted presses.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Slot.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "player/TutorialSystemData.h"
#include "tutorial/TutorialFixture.h"
#include "ui/HomeLinks.h"

namespace rb::test {
namespace {

// Drives the tutorial overlay with simulated taps and stepped frames, and checks the text, the
// draw order, the time scale and how often the end action ran. A test usually registers steps
// under a key, binds targets to step indexes under that same key, and then shows the tutorial
// through ui, system or one of the links. Taps then either move the running tutorial on or are
// swallowed by the catcher. Time scale, sorting orders and the button hooks are changed while a
// step is shown, so tests also check what is left after the end.
class TutorialUITest : public TutorialFixture {};

TEST_F(TutorialUITest, TheDialogIsWrittenLetterByLetterInRealTimeAndTheFirstTapCompletesIt) {
  AddTutorial("Two", {{"Hello there"}, {"Second"}});
  Time::SetTimeScale(0);  // written while the game stands still
  int ended = 0;
  ui->ShowTutorial(ui->FindTutorialInfor("Two"), [&] { ++ended; });
  EXPECT_TRUE(CatcherUp());
  Step(4);  // a letter every 0.02 s, at most one a frame
  // Four frames have passed and only two letters are out, yet with the time scale at 0 even these
  // prove that the writing runs on unscaled time.
  EXPECT_EQ(ui->txtDescript->text, "He");
  EXPECT_FALSE(ui->isDoneShowText);

  Tap(Elsewhere());  // completes the text, stays on step 1
  EXPECT_EQ(ui->txtDescript->text, "Hello there");
  EXPECT_EQ(ui->descriptIndex, 0);
  // With the text complete, the same tap now leaves the step. One step with text therefore takes
  // two taps when the player is faster than the writing.
  Tap(Elsewhere());
  EXPECT_EQ(ui->descriptIndex, 1);
  // Half a second is room for 25 letters at 0.02 s each, and "Second" has 6. The text finishes by
  // itself, so the single tap below ends the tutorial instead of completing the text.
  Wait(0.5f);
  EXPECT_EQ(ui->txtDescript->text, "Second");
  Tap(Elsewhere());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(CatcherUp());
  EXPECT_FALSE(ui->IsShowing());
}

TEST_F(TutorialUITest, ARichTextPairIsShownWholeNeverAPartialTag) {
  AddTutorial("Bold", {{"a<b>bc</b>d"}});
  ui->ShowTutorial(ui->FindTutorialInfor("Bold"), {});
  std::vector<std::string> seen;
  // Each new text is recorded once, however many frames it stays. The limit of 20 frames stops the
  // loop if the text never finishes.
  for (int i = 0; i < 20 && !ui->isDoneShowText; ++i) {
    Step();
    if (seen.empty() || seen.back() != ui->txtDescript->text) seen.push_back(ui->txtDescript->text);
  }
  // The bold pair counts as one letter: the text jumps from 1 character to 10, with both tags and
  // the two letters between them added in one go. The leading empty entry is the first frame,
  // before a letter is due.
  EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "a<b>bc</b>", "a<b>bc</b>d"}));
}

TEST_F(TutorialUITest, AButtonTargetIsLiftedAboveTheCatcherAndItsOwnActionRunsFirst) {
  int clicks = 0;
  ButtonBase* bomb = MakeButton("bombButton", {0, -600}, &clicks);
  AddTutorial("Bomb", {{"", DescriptType::ClickTarget, TargetType::NeedTarget, true}});
  // A scale other than 1 shows at the end that the old value is restored and not just reset to 1.
  Time::SetTimeScale(2);
  // The chain sets the delay, the pointer's text and the target of step 0 before anything is
  // shown; the show further down uses these values.
  system->SetTimeActiveCanvas(0.1f)
      .InitPointer(true, 1, 1, "Try the bomb", 10, 270)
      .GetData("Bomb")
      .AssignTarget("Bomb", 0, bomb->gameObject());
  // Both the button's listener and the tutorial's end action write into this list, so it shows
  // their order within one tap.
  std::vector<std::string> order;
  bomb->AddListener([&] { order.push_back("use"); });
  system->ShowTutorial([&] { order.push_back("done"); });
  EXPECT_EQ(Time::timeScale(), 0.f);
  const Vector2 at = CentreOf(bomb->gameObject());
  EXPECT_NE(TopmostAt(at), bomb->gameObject());  // covered until the delay has passed
  // The delay is 0.1 s and the time scale is 0 here, so the lift can only happen if the delay
  // counts real time.
  Wait(0.2f);
  EXPECT_EQ(TopmostAt(at), bomb->gameObject());
  EXPECT_TRUE(ui->pointer->gameObject()->activeInHierarchy());
  EXPECT_GT(ui->pointer->TutorialGroup()->GetComponent<Canvas>()->sortingCanvas()->sortingOrder,
            bomb->GetComponent<Canvas>()->sortingOrder)
      << "the pointer draws over the lifted target";
  EXPECT_TRUE(ui->background->activeSelf());
  Wait(0.6f);  // the ring rings the target while the game stands still
  ParticleSystem* ring = ui->pointer->Ring();
  ASSERT_NE(ring, nullptr);
  EXPECT_GT(ring->particleCount(), 0);
  EXPECT_NEAR(RectTransform::ScreenPointOf(ring->gameObject()).x, at.x, 1);
  EXPECT_NEAR(RectTransform::ScreenPointOf(ring->gameObject()).y, at.y, 1);

  Tap(Elsewhere());  // not the target: nothing happens, nothing reaches the screen
  EXPECT_TRUE(CatcherUp());
  EXPECT_EQ(clicks, 0);
  Tap(at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"use", "done"}));
  EXPECT_FALSE(CatcherUp());
  EXPECT_EQ(Time::timeScale(), 2.f);
  // The lift and the hook are gone: the next tap is the button's own only.
  EXPECT_EQ(bomb->GetComponent<Canvas>(), nullptr);
  Tap(at);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"use", "done", "use"}));
  // One show gives one report line. The extra tap on the button after the end adds none.
  const auto lines = Reports("tutorial");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["tutorial"], "Bomb");
  EXPECT_EQ(lines[0]["done"], true);
}

TEST_F(TutorialUITest, APausingTutorialGivesBackTheScaleItFoundAboveHalf) {
  struct Case {
    float before, after;
  };
  // A scale of 2 comes back as 2, while 0.3 is not above one half and comes back as the cached 1.
  for (Case c : {Case{2, 2}, Case{0.3f, 1}, Case{1, 1}}) {
    SCOPED_TRACE(c.before);
    // The key is the same in each round, so the previous entry must go before the lookup by key.
    tutorials->Infors.clear();
    AddTutorial("Pause", {{"", DescriptType::TapToNext, TargetType::None, true}});
    // The cache outlives a round. Set back to 1, it cannot carry the 2 of the first case into the
    // 0.3 case, which relies on it.
    ui->timeScaleCache = 1;
    Time::SetTimeScale(c.before);
    ui->ShowTutorial(ui->FindTutorialInfor("Pause"), {});
    EXPECT_EQ(Time::timeScale(), 0.f);
    Tap(Elsewhere());
    EXPECT_FLOAT_EQ(Time::timeScale(), c.after);
  }
}

TEST_F(TutorialUITest, SaveAtStepRunsTheEndActionWhenThatStepIsLeftAndAgainAtTheEnd) {
  TutorialInfor& infor = AddTutorial("Saved", {{""}, {""}, {""}});
  // With the value 0, the first tap leaves step 0 and runs nothing, the second leaves step 1 and
  // runs the action, and the third ends the tutorial and runs it again. An end action used with
  // SaveAtStep must therefore bear being called twice.
  infor.SaveAtStep = 0;
  int ended = 0;
  ui->ShowTutorial(&infor, [&] { ++ended; });
  Tap(Elsewhere());
  EXPECT_EQ(ended, 0);
  Tap(Elsewhere());  // step 1 left
  EXPECT_EQ(ended, 1);
  Tap(Elsewhere());
  EXPECT_EQ(ended, 2);
}

TEST_F(TutorialUITest, SkippingEndsAtOnceAndSetsTimeScaleOne) {
  TutorialInfor& infor =
      AddTutorial("Skip", {{"One", DescriptType::TapToNext, TargetType::None, true}, {"Two"}});
  infor.IsSkip = true;
  // The first step pauses time and the scale found is 2, but skipping leaves 1. A normal end would
  // give the 2 back.
  Time::SetTimeScale(2);
  int ended = 0;
  ui->ShowTutorial(&infor, [&] { ++ended; });
  Step();
  ASSERT_TRUE(ui->btnSkip->gameObject()->activeInHierarchy());
  Tap(CentreOf(ui->btnSkip->gameObject()));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(CatcherUp());
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TutorialUITest, AStepWhoseTargetIsGoneIsSkippedAndInputComesBack) {
  int clicks = 0;
  ButtonBase* gone = MakeButton("gone", {0, 0}, &clicks);
  ButtonBase* other = MakeButton("other", {0, 400}, &clicks);
  TutorialInfor& infor =
      AddTutorial("Gone", {{"", DescriptType::ClickTarget, TargetType::NeedTarget}});
  // The target is bound while it still exists and destroyed only after the show, so the overlay
  // loses it in the middle of a step.
  ui->AssignTartget("Gone", {{0, gone->gameObject()}});
  int ended = 0;
  ui->ShowTutorial(&infor, [&] { ++ended; });
  Object::DestroyImmediate(gone->gameObject());
  Wait(1.f);
  EXPECT_TRUE(CatcherUp());
  // Together with the second above, this passes the limit even if the wait began a little after
  // the show.
  Wait(TutorialUI::kTargetWaitSeconds);
  EXPECT_FALSE(CatcherUp());
  // The end action runs although the target was never pressed, so a caller waiting for it is not
  // left hanging.
  EXPECT_EQ(ended, 1);
  // The count of 1 also checks that the message is not repeated on each waiting frame.
  EXPECT_EQ(logs.Count("[Tutorial] Gone: step 0 waits for a target that is gone; the step is "
                       "skipped"),
            1);
  // Both buttons share one counter, but the first is destroyed, so this click can only come from
  // the other one and proves that the catcher is down.
  Tap(CentreOf(other->gameObject()));
  EXPECT_EQ(clicks, 1);
  const auto lines = Reports("tutorial");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["skipped"], true);
}

TEST_F(TutorialUITest, AWorldTargetIsRaisedAndShowsThroughAHoleInTheDim) {
  // The brick is not a UI element; its place on the screen comes from the main camera, which is
  // also used below to find where to tap.
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->orthographicSize = 10;
  cam->tag = "MainCamera";
  GameObject* brick = GameObject::Create("Brick");
  auto* sprite = brick->AddComponent<SpriteRenderer>();
  sprite->sprite = "brick_1_0";
  sprite->sortingOrder = 3;
  TutorialInfor& infor =
      AddTutorial("World", {{"", DescriptType::ClickTarget, TargetType::NeedTarget}});
  ui->AssignTartget("World", {{0, brick}});
  int ended = 0;
  // Without a delay the target is raised within the two frames stepped below.
  ui->SetTimeActiveCanvas(0);
  ui->ShowTutorial(&infor, [&] { ++ended; });
  Step(2);
  // The raised order replaces the brick's own 3 and is not added to it. The 3 has to come back
  // when the step ends.
  EXPECT_EQ(sprite->sortingOrder, 450 + TutorialUI::kLiftOrder);
  const auto& parts = ui->background->children();
  ASSERT_EQ(parts.size(), 4u);
  int shown = 0;
  for (auto& p : parts) shown += p->activeSelf();
  EXPECT_EQ(shown, 4);  // the dim goes round the brick
  // No click of its own: a tap through the hole is the tap on it.
  Tap(Camera::main()->WorldToScreenPoint({0, 0, 0}));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(sprite->sortingOrder, 3);
}

TEST_F(TutorialUITest, AStepWithoutTextHidesTheDialogAndAnEmptyTutorialEndsAtOnce) {
  TutorialInfor& empty = AddTutorial("Empty", {});
  int ended = 0;
  // The end action runs inside this call, with no frame stepped, and no catcher is left to block
  // input.
  ui->ShowTutorial(&empty, [&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(CatcherUp());
  AddTutorial("Quiet", {{"Words"}, {""}});
  ui->ShowTutorial(ui->FindTutorialInfor("Quiet"), {});
  // "Words" needs about 0.1 s, so the text is complete and the one tap below moves to the step
  // without text.
  Wait(0.3f);
  EXPECT_TRUE(ui->hideWhenShowTarget.front()->activeSelf());
  Tap(Elsewhere());
  EXPECT_FALSE(ui->hideWhenShowTarget.front()->activeSelf());
}

TEST_F(TutorialUITest, AnUnregisteredKeyShowsNothingAndTheFeatureGoesOn) {
  int done = 0;
  // The action passed in still runs once for an unknown key, so callers may safely hang their next
  // move on it.
  system->GetData("NoSuchTutorial").ShowTutorial([&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(CatcherUp());
  EXPECT_EQ(logs.Count("[Tutorial] no tutorial is registered for the key NoSuchTutorial; "
                       "nothing is shown"),
            1);
}

TEST_F(TutorialUITest, TheLinkOfTheLowerLayersRunsOneChainWithTheRequestsValues) {
  int clicks = 0;
  ButtonBase* bomb = MakeButton("bombButton", {0, -600}, &clicks);
  AddTutorial("ActivePowerupBomb", {{"", DescriptType::ClickTarget, TargetType::NeedTarget}});
  TutorialStepRequest step;
  // The key picks the registered tutorial. Text, offset and target come from the request, so no
  // separate target assignment is needed.
  step.key = "ActivePowerupBomb";
  step.description = "Bomb: try it";
  step.offsetX = 270;
  step.target = bomb->gameObject();
  int done = 0;
  // The link has to be filled before a request can go through it, hence an assertion that stops
  // the test.
  ASSERT_TRUE(TutorialLinks::overlay.IsFilled());
  TutorialLinks::ShowTutorial(step, [&] { ++done; });
  Wait(0.2f);
  EXPECT_EQ(ui->pointer->descriptionText->text, "Bomb: try it");
  EXPECT_FLOAT_EQ(ui->pointer->offsetX, 270);
  Tap(CentreOf(bomb->gameObject()));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialUITest, TheHomeStepsPointAtTheModeTabThenTheFirstModeAndTheEndMarksTheModesDone) {
  int tabClicks = 0, modeClicks = 0;
  ButtonBase* tab = MakeButton("modeTab", {300, -900}, &tabClicks);
  // A mode's card, pressed through its own play button.
  GameObject* card = MakeElement("classicCard", screen, {0, 200});
  ButtonBase* play = MakeElement("btnPlay", card)->AddComponent<ButtonBase>();
  play->AddListener([&] { ++modeClicks; });
  card->SetActive(false);  // the mode list opens with the tab
  // The tab's own action opens the card, so the target of the second step is visible by the time
  // it is pointed at.
  tab->AddListener([&] { card->SetActive(true); });
  AddTutorial("ChooseClassicMode", {{"", DescriptType::ClickTarget, TargetType::NeedTarget},
                                    {"", DescriptType::ClickTarget, TargetType::NeedTarget}});
  ASSERT_TRUE(HomeLinks::tutorial.IsFilled());
  // Each call describes one step. The first starts the tutorial, and a later call with the same
  // key only supplies the target and look of its step.
  auto point = [](int target, GameObject* at, float scale, float angle, std::string text) {
    HomeTutorialStep step;
    step.key = static_cast<int>(TutorialKey::ChooseClassicMode);
    step.target = target;
    step.pointAt = at;
    step.scale = scale;
    step.angle = angle;
    step.text = std::move(text);
    step.activeDelay = 0.1f;
    HomeLinks::tutorial.get()->ShowPointer(step);
  };
  point(0, tab->gameObject(), 1.5f, 270, "");
  Wait(0.2f);
  EXPECT_EQ(TopmostAt(CentreOf(tab->gameObject())), tab->gameObject());
  Tap(CentreOf(card));  // still hidden and under the catcher
  Tap(CentreOf(tab->gameObject()));
  EXPECT_EQ(tabClicks, 1);
  // The tap has already moved to step 1, although the target of that step is only given by the
  // next call.
  EXPECT_EQ(ui->descriptIndex, 1);
  point(1, card, 1, -710, "Don't forget to try other modes. It will be fun!");
  EXPECT_EQ(ui->descriptIndex, 1) << "the running tutorial goes on; it does not start again";
  Wait(0.2f);
  EXPECT_EQ(ui->pointer->descriptionText->text, "Don't forget to try other modes. It will be fun!");
  EXPECT_FALSE(GameResource::Instance()->Tutorial()->FinishClassicMode());
  // The target is the card, but the press lands on the play button inside it. A click on a child
  // of the target completes the step too.
  Tap(CentreOf(play->gameObject()));
  EXPECT_EQ(modeClicks, 1);
  EXPECT_FALSE(CatcherUp());
  EXPECT_TRUE(GameResource::Instance()->Tutorial()->FinishClassicMode());
}

TEST_F(TutorialUITest, ScriptedPressesFinishWhatTheTutorialWaitsForAndLandOnTheTarget) {
  TutorialUI::SetScripted(true);
  int clicks = 0;
  ButtonBase* bomb = MakeButton("bombButton", {0, -600}, &clicks);
  TutorialInfor& infor =
      AddTutorial("Script", {{"Read me"}, {"", DescriptType::ClickTarget, TargetType::NeedTarget}});
  // The target belongs to index 1, as step 0 is text only. It is bound once and serves both shows
  // below.
  ui->AssignTartget("Script", {{1, bomb->gameObject()}});
  int ended = 0;
  // A press elsewhere (the start of a volley): the text, the tap and the tap on the target are
  // all given, the target's own action included.
  ui->ShowTutorial(&infor, [&] { ++ended; });
  ui->FinishForScript(nullptr);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(CatcherUp());
  // The script's own click on the target: lifted at once, and the click does the rest.
  ui->ShowTutorial(&infor, [&] { ++ended; });
  ui->FinishForScriptClick("bombButton");  // the text step goes; the target waits for the press
  EXPECT_EQ(ui->descriptIndex, 1);
  // No frame is stepped after the script call, so the lift cannot depend on the usual delay.
  EXPECT_EQ(TopmostAt(CentreOf(bomb->gameObject())), bomb->gameObject());
  Tap(CentreOf(bomb->gameObject()));
  // The counters run on from the first show: one end and one click were added by each.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(TutorialUITest, ThePointerSweepsTowardsItsTargetFromItsSideAndFacesIt) {
  // World points are screen pixels here (no camera); one unit from a target at (500, 800).
  GameObject* target = MakeElement("target", screen);
  target->GetComponent<RectTransform>()->SetScreenPosition({500, 800});
  TutorialPointer* p = ui->pointer.get();
  // Unit distances make the expected points easy to read as whole steps away from the target.
  p->multiDistance = 1;
  p->distance = 1;
  p->baseAngle = 225;
  struct Case {
    PointerPos side;
    Vector2 root, front, back;
    float facing;  // degrees
  };
  // One over the square root of two: a diagonal step of length 1 moves this far on each axis.
  const float k = 0.70710678f;
  // On TopRight the root is one unit out, the front two units out and the back on the target; on
  // BottomLeft front and back swap. On the straight sides the front equals the root and the back
  // is one unit further out. An angle of 0 faces right, so Left uses 0 and Top uses -90 to look
  // down at the target.
  const Case cases[] = {
      {PointerPos::TopRight, {500 + k, 800 + k}, {500 + 2 * k, 800 + 2 * k}, {500, 800}, -135},
      {PointerPos::BottomLeft, {500 - k, 800 - k}, {500, 800}, {500 - 2 * k, 800 - 2 * k}, 45},
      {PointerPos::Top, {500, 801}, {500, 801}, {500, 802}, -90},
      {PointerPos::Left, {499, 800}, {499, 800}, {498, 800}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    p->SetRootPos(c.side, target);
    EXPECT_NEAR(p->rootPos.x, c.root.x, 1e-3);
    EXPECT_NEAR(p->rootPos.y, c.root.y, 1e-3);
    EXPECT_NEAR(p->front.x, c.front.x, 1e-3);
    EXPECT_NEAR(p->front.y, c.front.y, 1e-3);
    EXPECT_NEAR(p->back.x, c.back.x, 1e-3);
    EXPECT_NEAR(p->back.y, c.back.y, 1e-3);
    // Brings equal directions to one value from 0 up to 360: both -135 and 225 become 225. The
    // inner remainder may be negative, hence the added full turn.
    auto turn = [](float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); };
    EXPECT_NEAR(turn(p->transform().localEulerZ()), turn(c.facing), 1e-2);
  }
}

}  // namespace
}  // namespace rb::test
