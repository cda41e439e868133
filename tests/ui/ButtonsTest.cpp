// Press feedback, clicks and invoke-once buttons, bindings, the hold and ripple buttons, the
// explorer's disabled looks and the one-of-many display.
#include <gtest/gtest.h>

#include "ui/ButtonBase.h"
#include "ui/ButtonExplorer.h"
#include "ui/HoldButton.h"
#include "ui/ObjectsDisplay.h"
#include "ui/RippleButton.h"
#include "ui/UiFixture.h"

namespace rb::test {
namespace {

// Sends presses, releases and clicks to the button types and checks their scale, the listeners
// that run and their disabled looks. A button is built on its own canvas and given one frame to
// start, since the press feedback is measured against its resting scale. Pointer input goes
// through the screen, while a direct Click call skips it. The invoke-once state lives on the
// button: it is cleared by hiding and showing the object or by ResetInvokeState.
class ButtonsTest : public UiFixture {
 protected:
  template <class B>
  B* MakeButton(const std::string& name = "Button") {
    GameObject* canvas = MakeCanvas();
    GameObject* g = MakeElement(name, canvas);
    B* b = g->AddComponent<B>();
    Step();  // starts: the resting scale is taken
    return b;
  }
};

TEST_F(ButtonsTest, HoldingShrinksWithinATenthAndReleasingRestoresAtOnce) {
  for (bool interactable : {true, false}) {
    SCOPED_TRACE(interactable);
    ButtonBase* b = MakeButton<ButtonBase>();
    b->interactable = interactable;
    const Vector2 at = CentreOf(b->gameObject());
    PressAt(at);
    // Half of the tenth of a second, so the scale must be caught on its way between 1 and 0.95.
    // The second wait brings the total to 0.15 s, past the end of the shrink.
    Wait(0.05f);
    const float half = b->transform().localScale().x;
    Wait(0.1f);
    const float held = b->transform().localScale().x;
    if (interactable) {
      EXPECT_LT(half, 1.f);
      EXPECT_GT(half, 0.95f);
      EXPECT_FLOAT_EQ(held, 0.95f);
    } else {
      // A disabled button gives no press feedback at all.
      EXPECT_FLOAT_EQ(held, 1.f);
    }
    ReleaseAt(at);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.f);
    // Removes the whole canvas, or the button of the next round would share the same spot with
    // this one.
    Object::DestroyImmediate(b->gameObject()->parent());
  }
}

// A button at rest costs the frame nothing, yet every press shrinks it from the press's own
// frame on.
TEST_F(ButtonsTest, EveryPressShrinksFromItsOwnFrame) {
  ButtonBase* b = MakeButton<ButtonBase>();
  const Vector2 at = CentreOf(b->gameObject());
  // Leaves the button idle for a while first, so that the press has to wake it.
  Step(30);
  for (int press = 0; press < 3; ++press) {
    SCOPED_TRACE(press);
    PressAt(at);
    // Read without any wait after the press: the scale has already left 1 but is not yet at 0.95.
    const float first = b->transform().localScale().x;
    EXPECT_LT(first, 1.f);
    EXPECT_GT(first, 0.95f);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.95f);
    ReleaseAt(at);
    Step(10);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.f);
  }
}

TEST_F(ButtonsTest, APointerClickRunsTheActionsInBindingOrderOnlyWhenInteractable) {
  ButtonBase* b = MakeButton<ButtonBase>();
  std::vector<int> runs;
  b->AddListener([&] { runs.push_back(1); });
  b->AddListener([&] { runs.push_back(2); });
  Click(b->gameObject());
  EXPECT_EQ(runs, (std::vector<int>{1, 2}));
  b->SetState(false);
  Click(b->gameObject());
  // Still the two runs from before; the click on the disabled button added nothing.
  EXPECT_EQ(runs.size(), 2u);
}

TEST_F(ButtonsTest, InvokeOnceRunsOncePerShowing) {
  ButtonBase* b = MakeButton<ButtonBase>();
  b->invokeOnce = true;
  int runs = 0;
  b->AddListener([&] { ++runs; });
  b->Click();
  b->Click();
  EXPECT_EQ(runs, 1);
  b->gameObject()->SetActive(false);  // hidden with its screen, shown again
  b->gameObject()->SetActive(true);
  b->Click();
  EXPECT_EQ(runs, 2);
  // Arms the button again without hiding it.
  b->ResetInvokeState();
  b->Click();
  EXPECT_EQ(runs, 3);
}

// Offers member functions as listeners, which can be compared by object and method.
struct Counter {
  int a = 0, b = 0;
  void A() { ++a; }
  void B() { ++b; }
};

TEST_F(ButtonsTest, BindingTheSameActionTwiceKeepsOneAndResetAllKeepsOnlyTheNewOne) {
  ButtonBase* button = MakeButton<ButtonBase>();
  Counter c;
  button->AddListener(&c, &Counter::A);
  button->AddListener(&c, &Counter::A);
  // Two lambdas cannot be compared with each other, so the owner and the tag "b" tell the button
  // that the second is the same action.
  button->AddListener(UiAction::Tagged(&c, "b", [&] { c.B(); }));
  button->AddListener(UiAction::Tagged(&c, "b", [&] { c.B(); }));
  // Four bindings, two distinct actions.
  EXPECT_EQ(button->onClick.Count(), 2);
  button->Click();
  EXPECT_EQ(c.a, 1);
  EXPECT_EQ(c.b, 1);
  // The last argument clears the earlier listeners first, so A stays at 1 on the next click, while
  // B goes from 1 to 2 through this binding alone.
  button->AddListener(&c, &Counter::B, true);
  EXPECT_EQ(button->onClick.Count(), 1);
  button->ResetInvokeState();
  button->Click();
  EXPECT_EQ(c.a, 1);
  EXPECT_EQ(c.b, 2);
}

TEST_F(ButtonsTest, HoldButtonHoldsAndReleasesEveryTimeButClicksOncePerEnable) {
  HoldButton* b = MakeButton<HoldButton>();
  int holds = 0, releases = 0, clicks = 0;
  // Hold and release have their own listener lists, apart from the click list, and so escape both
  // the interactable check and the click limit.
  b->onHold.AddListener(UiAction([&] { ++holds; }));
  b->onRelease.AddListener(UiAction([&] { ++releases; }));
  b->AddListener([&] { ++clicks; });
  b->interactable = false;
  Click(b->gameObject());
  EXPECT_EQ(holds, 1);  // whatever interactable says
  EXPECT_EQ(clicks, 0);
  b->interactable = true;
  Click(b->gameObject());
  Click(b->gameObject());
  // One press while disabled and two while enabled make three. Of the two enabled clicks only the
  // first ran its action.
  EXPECT_EQ(holds, 3);
  EXPECT_EQ(releases, 3);
  EXPECT_EQ(clicks, 1);
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  Click(b->gameObject());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, RippleButtonShrinksToItsActiveScaleAndHonoursInvokeOnce) {
  RippleButton* b = MakeButton<RippleButton>();
  b->activeScale = 0.9f;
  b->invokeOnce = true;
  int clicks = 0;
  b->AddListener([&] {
    ++clicks;
    EXPECT_FALSE(b->invoked);  // the action runs before the flag is set
  });
  PressAt(CentreOf(b->gameObject()));
  Wait(0.15f);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.9f);
  ReleaseAt(CentreOf(b->gameObject()));
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.f);
  // The press and release above already counted as the one click, so this one is ignored.
  Click(b->gameObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, ExplorerShowsItsDisabledLookByKind) {
  ButtonExplorer* b = MakeButton<ButtonExplorer>();
  GameObject* mask = GameObject::Create("Mask", b->gameObject());
  b->disableMask = mask;
  Image* bg = b->GetComponent<Image>();
  ASSERT_EQ(b->mainBg.get(), bg);  // its own image when the layout names none

  // The kind is set before each SetState call, which applies the look of the kind in force at that
  // moment.
  b->disableType = DisableType::COLOR;
  b->SetState(false);
  EXPECT_EQ(bg->color, b->disableColor);
  b->SetState(true);
  EXPECT_EQ(bg->color, Color::white());

  b->disableType = DisableType::MASK;
  b->SetState(false);
  EXPECT_TRUE(mask->activeSelf());
  b->SetState(true);
  EXPECT_FALSE(mask->activeSelf());

  b->disableType = DisableType::MATERIAL;
  b->SetState(false);
  EXPECT_EQ(bg->material.style, "grayscale");
  EXPECT_FALSE(b->interactable);
  b->mainBg.Reset();  // a missing part is skipped
  b->SetState(true);
  EXPECT_TRUE(b->interactable);
}

TEST_F(ButtonsTest, ObjectsDisplayShowsExactlyTheSelectedChild) {
  GameObject* root = GameObject::Create("Looks");
  auto* display = root->AddComponent<ObjectsDisplay>();
  for (const char* n : {"A", "B", "C"})
    display->lstGameObject.push_back(GameObject::Create(n, root));
  // Only stores the index; the children stay active as created until Show.
  display->Init(1);
  EXPECT_TRUE(display->lstGameObject[0]->activeSelf());  // Init shows nothing
  display->Show();
  EXPECT_FALSE(display->lstGameObject[0]->activeSelf());
  EXPECT_TRUE(display->lstGameObject[1]->activeSelf());
  // The children are 0 to 2, so 5 matches none and all are hidden. The change takes effect without
  // another Show.
  display->SetIndexSelect(5);
  for (auto& g : display->lstGameObject) EXPECT_FALSE(g->activeSelf());
}

}  // namespace
}  // namespace rb::test
