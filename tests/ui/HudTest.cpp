// The frame stack of a HUD and the back key between HUDs: showing, hiding, pausing, going back,
// working copies, the HUD singletons, and tween frames at time scale 0 and 1.
#include <gtest/gtest.h>

#include "ui/ButtonBack.h"
#include "ui/HUDManager.h"
#include "ui/PanelHUD.h"
#include "ui/TweenFrame.h"
#include "ui/UiFixture.h"

namespace rb::test {
namespace {

// Drives HUD frame stacks through small empty frame and HUD types, told apart by their C++ type
// alone. A test builds a HUD while its object is switched off, fills in its templates, switches it
// on with `Start`, and then shows, hides or pauses the working copies made from those templates.
// `Open` reads the resulting stack, bottom first, and the captured log is counted for the expected
// warnings. Templates must be added before `Start`, and frames are asked for only after it.
class FrameA : public TweenFrame {
  REBOUND_COMPONENT(FrameA)
};
class FrameB : public TweenFrame {
  REBOUND_COMPONENT(FrameB)
};
class FrameC : public TweenFrame {
  REBOUND_COMPONENT(FrameC)
};
// Derives from FrameA so that a lookup by base type can be told from a lookup by exact type.
class FrameASub : public FrameA {
  REBOUND_COMPONENT(FrameASub)
};
// The singleton is held per HUD class, so tests that need two HUDs at once need two classes.
// Neither class fixes its own drawing order; that comes from the argument of `MakeHud`.
class LowHUD : public HUD<LowHUD> {
  REBOUND_COMPONENT(LowHUD)
};
class HighHUD : public HUD<HighHUD> {
  REBOUND_COMPONENT(HighHUD)
};

class HudTest : public UiFixture {
 protected:
  // Leaves the HUD switched off. The object is deactivated before the component is added, so that
  // `order` and the templates are in place by the time `Start` activates it.
  template <class H>
  H* MakeHud(int order) {
    GameObject* g = MakeCanvas(std::string("HUD ") + std::to_string(order), order);
    g->SetActive(false);
    H* hud = g->AddComponent<H>();
    hud->order = order;
    return hud;
  }
  // A frame template under `hud`, with an optional 0.2 s show and hide fade.
  template <class F>
  F* AddTemplate(HUDBase* hud, bool animated = false) {
    // Templates are named by their position, T0 for the first and T1 for the second. The expected
    // warnings quote these names, so the order of `AddTemplate` calls in a test matters.
    GameObject* g =
        MakeElement(std::string("T") + std::to_string(hud->frames.size()), hud->gameObject());
    F* f = g->AddComponent<F>();
    if (animated) {
      for (Handle<TweenAnimation>* set : {&f->showAnimation, &f->hideAnimation}) {
        auto* fade = g->AddComponent<FadeTransition>();
        fade->duration = 0.2f;
        // The show fade keeps the default range, which runs alpha from 0 to 1; only the hide fade
        // needs its ends swapped.
        if (set == &f->hideAnimation) fade->from = 1, fade->to = 0;
        *set = g->AddComponent<TweenAnimation>();
        (*set)->transitions.push_back(fade);
      }
    }
    hud->frames.push_back(f);
    return f;
  }
  // The extra step gives the newly activated HUD one frame to run before the test touches it.
  void Start(HUDBase* hud) {
    hud->gameObject()->SetActive(true);
    Step();
  }
  // Plain pointers in stack order, the top frame last, so one comparison checks both which frames
  // are open and how they are stacked.
  static std::vector<Frame*> Open(const HUDBase* hud) {
    std::vector<Frame*> out;
    for (auto& h : hud->GetActiveFrames()) out.push_back(h.get());
    return out;
  }

  // Starts empty for each test, because the framework makes a new fixture object every time.
  // Within a test the counts add up over all calls made so far.
  LogCapture logs;
};

TEST_F(HudTest, ShowPushesHideRemovesAndTheTopFrameIsDrawnInFront) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  AddTemplate<FrameA>(hud);
  AddTemplate<FrameB>(hud);
  Start(hud);
  FrameA* a = hud->Show<FrameA>();
  FrameB* b = hud->Show<FrameB>();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Open(hud), (std::vector<Frame*>{a, b}));
  // Siblings are drawn in order, so the last child covers the others. The index has to be the last
  // of all children of the HUD, not just of the open frames.
  EXPECT_EQ(b->transform().GetSiblingIndex(), hud->transform().childCount() - 1);
  EXPECT_TRUE(a->Showed() && b->Showed() && b->gameObject()->activeSelf());
  EXPECT_EQ(hud->GetFrame<FrameA>(), a);  // one working copy per type, reused
  EXPECT_EQ(hud->GetLoadedFrames().size(), 2u);
  EXPECT_NE(a, hud->GetFrames()[0].get());  // the template stays a template
  // Hides the lower of the two frames: removal works anywhere in the stack, not only at the top.
  hud->Hide(a);
  EXPECT_EQ(Open(hud), (std::vector<Frame*>{b}));
  EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(HudTest, ShowingTheTopFrameAgainDoesNothingAndAnOpenOneMovesToTheTop) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  AddTemplate<FrameA>(hud);
  AddTemplate<FrameB>(hud);
  Start(hud);
  FrameA* a = hud->Show<FrameA>();
  int completed = 0;
  // The frame is already on top, so the call returns it but drops the completion callback. Code
  // that waits for that callback would wait forever.
  EXPECT_EQ(hud->Show(a, [&] { ++completed; }), a);
  EXPECT_EQ(completed, 0);
  FrameB* b = hud->Show<FrameB>();
  EXPECT_EQ(hud->Show(a), a);
  EXPECT_EQ(Open(hud), (std::vector<Frame*>{b, a}));
  // Two repeated shows were made, one on the top frame and one on a covered frame, yet the log
  // holds a single warning.
  EXPECT_EQ(logs.Count("[HUD] The trying to open a frame T0 has been opened before."), 1);
}

TEST_F(HudTest, HideAndShowHidesTheCurrentPauseAndShowResumesItAfterwards) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  AddTemplate<FrameA>(hud);
  AddTemplate<FrameB>(hud);
  Start(hud);
  FrameA* a = hud->Show<FrameA>();
  FrameB* b = hud->GetFrame<FrameB>();
  // The frame that was on top leaves the stack altogether, so hiding `b` afterwards leaves nothing
  // open; `a` is not brought back.
  hud->HideAndShow(b);
  EXPECT_EQ(Open(hud), (std::vector<Frame*>{b}));
  hud->Hide(b);
  EXPECT_TRUE(Open(hud).empty());
  EXPECT_FALSE(a->Showed());

  hud->Show(a);
  // Here `a` stays on the stack under `b`, only paused, and hiding `b` resumes it without a
  // further call.
  hud->PauseAndShow(b);
  EXPECT_TRUE(a->Paused());
  EXPECT_EQ(Open(hud), (std::vector<Frame*>{a, b}));
  hud->Hide(b);
  EXPECT_FALSE(a->Paused());
  EXPECT_EQ(Open(hud), (std::vector<Frame*>{a}));
}

TEST_F(HudTest, HidingPausingOrResumingAFrameThatIsNotOpenWarnsAndChangesNothing) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  AddTemplate<FrameA>(hud);
  Start(hud);
  // `GetFrame` makes the working copy without opening it, which gives a valid frame that is not on
  // the stack.
  FrameA* a = hud->GetFrame<FrameA>();
  EXPECT_EQ(hud->Hide(a), nullptr);
  EXPECT_EQ(hud->Pause(a), nullptr);
  EXPECT_EQ(hud->Resume(a), nullptr);
  // One line from each of the three calls above. The frame is named after its template, although
  // it is a copy.
  EXPECT_EQ(logs.Count("[HUD] The frame T0 has not been opened before."), 3);
  EXPECT_EQ(hud->Hide(), nullptr);  // no frame on top
}

TEST_F(HudTest, AFrameOfAnotherHudIsNeverOpened) {
  LowHUD* low = MakeHud<LowHUD>(0);
  HighHUD* high = MakeHud<HighHUD>(1);
  AddTemplate<FrameA>(low);
  Start(low);
  Start(high);
  FrameA* a = low->GetFrame<FrameA>();
  low->InitializeFrame(a);
  // A refused show returns null, logs one line naming the frame and the refusing HUD, and leaves
  // the frame unshown.
  EXPECT_EQ(high->Show(a), nullptr);
  EXPECT_EQ(logs.Count("[HUD] The trying to open a frame T0 is not within the scope of the "
                       "current hud HighHUD."),
            1);
  EXPECT_FALSE(a->Showed());
}

TEST_F(HudTest, GetFrameWantsExactlyTheTypeAndHideToUnwindsToIt) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  AddTemplate<FrameASub>(hud);
  AddTemplate<FrameB>(hud);
  AddTemplate<FrameC>(hud);
  Start(hud);
  // The only related template is a FrameASub. It would pass a dynamic cast to FrameA, but the
  // lookup compares exact types and so gives null and a log line.
  EXPECT_EQ(hud->GetFrame<FrameA>(), nullptr);
  EXPECT_EQ(logs.Count("[Frame] FrameA can't load"), 1);

  FrameASub* f = hud->Show<FrameASub>();
  FrameB* x = hud->Show<FrameB>();
  hud->Pause(x);
  FrameC* y = hud->Show<FrameC>();
  hud->Pause(f);
  // Before this call the stack is `f` (paused), `x` (paused), `y`. Everything above `f` is closed,
  // paused or not, and `f` itself is resumed so that it can be used again.
  EXPECT_EQ(hud->HideTo<FrameASub>(), f);
  EXPECT_EQ(Open(hud), (std::vector<Frame*>{f}));
  EXPECT_FALSE(f->Paused());
  EXPECT_FALSE(x->gameObject()->activeSelf());
  EXPECT_FALSE(y->gameObject()->activeSelf());
}

TEST_F(HudTest, AllAtOnceCountsTheOpenFrames) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  AddTemplate<FrameA>(hud);
  AddTemplate<FrameB>(hud);
  Start(hud);
  FrameA* a = hud->Show<FrameA>();
  FrameB* b = hud->Show<FrameB>();
  // The return value is the number of frames affected: 2 for each of the three calls, as both open
  // frames change state each time.
  EXPECT_EQ(hud->PauseAll(), 2);
  EXPECT_TRUE(a->Paused() && b->Paused());
  EXPECT_EQ(hud->ResumeAll(), 2);
  EXPECT_FALSE(a->Paused() || b->Paused());
  EXPECT_EQ(hud->HideAll(), 2);
  EXPECT_EQ(hud->GetActiveFrameCount(), 0);
}

TEST_F(HudTest, TheBackKeyClosesTheTopFrameOfTheHighestHudWithAnOpenFrame) {
  LowHUD* low = MakeHud<LowHUD>(0);
  HighHUD* high = MakeHud<HighHUD>(5);
  AddTemplate<FrameA>(low);
  AddTemplate<FrameB>(low);
  AddTemplate<FrameC>(high);
  Start(low);
  Start(high);
  FrameA* a = low->Show<FrameA>();
  FrameB* b = low->Show<FrameB>();
  FrameC* c = high->Show<FrameC>();
  // The stacks are `a`, `b` on order 0 and `c` on order 5. The first press takes `c`; with the
  // high HUD empty, the next two presses fall through to the low one and take `b`, then `a`.
  PressBack();
  EXPECT_FALSE(c->Showed());
  EXPECT_TRUE(a->Showed() && b->Showed());
  PressBack();
  EXPECT_FALSE(b->Showed());
  EXPECT_TRUE(a->Showed());
  PressBack();
  PressBack();  // nothing open anywhere: nothing happens
  EXPECT_EQ(low->GetActiveFrameCount() + high->GetActiveFrameCount(), 0);
  HUDManager::IgnoreUserInput(true);
  // Ignoring input blocks the key, not the code: a direct `Show` still opens the frame.
  low->Show(a);
  PressBack();
  EXPECT_TRUE(a->Showed());  // input ignored: the back key reaches no frame
  HUDManager::IgnoreUserInput(false);
  PressBack();
  EXPECT_FALSE(a->Showed());
}

TEST_F(HudTest, ThePanelHudKeepsItsLastFrameOnBack) {
  PanelHUD* panel = MakeHud<PanelHUD>(0);
  AddTemplate<FrameA>(panel);
  AddTemplate<FrameB>(panel);
  Start(panel);
  FrameA* a = panel->Show<FrameA>();
  // With one frame open the back key must leave it, or the panel would be blank. With two open,
  // the top one closes as on other HUDs.
  PressBack();
  EXPECT_TRUE(a->Showed());
  FrameB* b = panel->Show<FrameB>();
  PressBack();
  EXPECT_FALSE(b->Showed());
  EXPECT_TRUE(a->Showed());
}

TEST_F(HudTest, BackButtonInALowerFrameClosesTheFrameOnTopOfItsHud) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  FrameA* templateA = AddTemplate<FrameA>(hud);
  // The button goes into the template before `Start`, so that the working copy made later carries
  // its own button and back handler.
  GameObject* back = MakeElement("btnBack", templateA->gameObject());
  back->AddComponent<ButtonBase>();
  back->AddComponent<ButtonBack>();
  AddTemplate<FrameB>(hud);
  Start(hud);
  FrameA* a = hud->Show<FrameA>();
  FrameB* b = hud->Show<FrameB>();
  Step();
  // Looked up from the working copy; the template has a button of the same kind, which is not the
  // one on screen.
  ButtonBase* copyButton = a->gameObject()->GetComponentInChildren<ButtonBase>();
  ASSERT_NE(copyButton, nullptr);
  // The handler closes whatever is on top of its HUD, not the frame it sits in. The first click
  // therefore takes `b`, and only the second, with `a` on top, closes its own frame.
  copyButton->Click();
  EXPECT_FALSE(b->Showed());
  EXPECT_TRUE(a->Showed());
  copyButton->Click();
  EXPECT_FALSE(a->Showed());
}

TEST_F(HudTest, TheDefaultFrameOpensAtStartAndASecondHudOfAKindIsDestroyed) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  // The field holds the template; what opens at start is a frame of that type.
  hud->defaultFrame = AddTemplate<FrameA>(hud);
  Start(hud);
  EXPECT_NE(hud->GetFrameOnTop<FrameA>(), nullptr);
  EXPECT_EQ(LowHUD::Instance(), hud);

  LowHUD* second = MakeHud<LowHUD>(3);
  // A handle turns false once its object is destroyed, so it can still be tested after the step,
  // when a plain pointer would dangle.
  Handle<GameObject> secondObject = second->gameObject();
  secondObject->SetActive(true);
  EXPECT_EQ(logs.Count("[SINGLETON] Class LowHUD is initialized multiple times!"), 1);
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(LowHUD::Instance(), hud);
  EXPECT_EQ(HUDManager::GetHudCount(), 1);

  Object::DestroyImmediate(hud->gameObject());
  EXPECT_FALSE(LowHUD::HasInstance());
  // Asking for a HUD kind that was never made gives null and one log line rather than creating it.
  EXPECT_EQ(HighHUD::Instance(), nullptr);
  EXPECT_EQ(logs.Count("[SINGLETON] Class HighHUD must be added to scene before run!"), 1);
}

TEST_F(HudTest, TweenFramesAnimateOnRealTimeAndTheStackChangesAtTheCall) {
  for (float scale : {1.f, 0.f}) {
    SCOPED_TRACE(scale);
    // The framework runs `SetUp` once per test, so the second time scale needs its own fresh
    // world; otherwise the LowHUD of the first pass would still hold the singleton.
    World::Reset();
    UiFixture::SetUp();
    LowHUD* hud = MakeHud<LowHUD>(0);
    AddTemplate<FrameA>(hud, true);
    Start(hud);
    Time::SetTimeScale(scale);
    int shown = 0, hidden = 0, onceHidden = 0;
    FrameA* a = hud->Show<FrameA>([&] { ++shown; });
    Image* image = a->GetComponent<Image>();
    EXPECT_EQ(shown, 0);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    // Halfway through the 0.2 s fade. The second wait brings the total to 0.25 s, past its end. At
    // time scale 0 this passes only if the tween runs on real time.
    Wait(0.1f);
    EXPECT_GT(image->color.a, 0.2f);
    Wait(0.15f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(image->color.a, 1);

    a->SetOnOneShotHide([&] { ++onceHidden; });
    hud->Hide(a, [&] { ++hidden; });
    EXPECT_EQ(hud->GetActiveFrameCount(), 0);  // off the stack at once
    EXPECT_EQ(onceHidden, 1);                  // when the animated hide starts
    // The frame has left the stack but its object must stay active, or the fade-out would not be
    // seen.
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Wait(0.25f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());

    // Shown again while hiding: the hide never completes.
    hud->Show(a);
    Wait(0.25f);
    hud->Hide(a);
    Step(3);
    hud->Show(a);
    // Longer than either fade, so a leftover hide would have switched the object off by now.
    Wait(0.5f);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // The scale is global and would otherwise stay at 0 after the second pass.
    Time::SetTimeScale(1);
  }
}

TEST_F(HudTest, ShownAndHiddenFramesAreReportedWithTheirButtons) {
  LowHUD* hud = MakeHud<LowHUD>(0);
  FrameA* t = AddTemplate<FrameA>(hud, true);
  GameObject* ok = MakeElement("okButton", t->gameObject(), {0, -300});
  ok->AddComponent<ButtonBase>();
  GameObject* off = MakeElement("offButton", t->gameObject());
  off->AddComponent<ButtonBase>();
  off->SetActive(false);  // hidden buttons are not clickable
  Start(hud);
  FrameA* a = hud->Show<FrameA>();
  EXPECT_TRUE(Reports("frame").empty());  // printed once the show has finished
  Wait(0.3f);
  hud->Hide(a);
  // Read straight after `Hide`, with no wait: the hidden line is printed at the call, while the
  // shown line had to wait for the fade.
  auto lines = Reports("frame");
  ASSERT_EQ(lines.size(), 2u);
  // With a size of 200 by 100, the button's centre is at 440 + 100 = 540 and 1330 + 50 = 1380.
  // `offButton` is left out because it is inactive.
  EXPECT_EQ(DumpJson(lines[0]),
            R"({"event":"frame","name":"FrameA","shown":true,"buttons":[{"name":"okButton",)"
            R"("rect":[440.0,1330.0,200.0,100.0]}]})");
  EXPECT_EQ(DumpJson(lines[1]), R"({"event":"frame","name":"FrameA","shown":false})");
}

}  // namespace
}  // namespace rb::test
