// UI hit testing and pointer event dispatch: order, canvas groups, clicks, drags, hovering,
// and switching UI input off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace rb {
namespace {

// Feeds pointer events into the input queue, one per world step, and checks which UI objects
// receive what. Recorder components on the boxes append "name:Event" lines to this shared journal,
// so one comparison covers both the receivers and their order; the fixture clears it before each
// test. The boxes cover known pixel areas, which lets a test pick a point over a certain stack of
// them. Other checks ask the event system directly for its hits, for the current dispatcher or
// whether the pointer is over the UI.
std::vector<std::string> journal;

// Writes every pointer event it gets into the journal as "name:Event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
  REBOUND_COMPONENT(Recorder)
 public:
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }

 private:
  void Note(const char* what) { journal.push_back(name() + ":" + what); }
};

class DragRecorder : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  REBOUND_COMPONENT(DragRecorder)
 public:
  void OnBeginDrag(PointerEventData&) override { journal.push_back(name() + ":BeginDrag"); }
  void OnDrag(PointerEventData& e) override {
    // The x is cut to a whole number, so expected lines can be written plainly, as in "list:Drag
    // 70".
    journal.push_back(name() + ":Drag " + std::to_string(int(e.position.x)));
  }
  void OnEndDrag(PointerEventData&) override { journal.push_back(name() + ":EndDrag"); }
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::Reset();
    Input::Reset();
    journal.clear();
    // Made before anything else, so this is the current dispatcher even in the test that adds a
    // second one.
    events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas_ = MakeCanvas("Canvas", 0);
  }
  void TearDown() override { World::Reset(); }

  static Canvas* MakeCanvas(const char* name, int order) {
    GameObject* go = GameObject::Create(name);
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // A 200 × 200 image with its lower-left corner at (x, y) on a canvas of screen pixels.
  static Image* Box(const char* name, GameObject* parent, float x, float y, bool recorder = true) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is the centre of the box, hence the 100 added to the corner: x = 400 covers 400
    // to 600. For a box inside another, the corner counts from the parent's lower-left.
    go->AddComponent<RectTransform>()->Place({0, 0}, {x + 100, y + 100}, {200, 200});
    if (recorder) go->AddComponent<Recorder>();
    return go->AddComponent<Image>();
  }
  static void Pointer(PointerEventKind kind, Vector2 at) {
    Input::QueuePointer(kind, at);
    // Stepping here gives each event a frame of its own, so a tap takes two frames.
    World::Step(1 / 60.f);
  }
  static void Tap(Vector2 at) {
    Pointer(PointerEventKind::Down, at);
    Pointer(PointerEventKind::Up, at);
  }
  std::vector<std::string> Hits(Vector2 at) const {
    std::vector<std::string> out;
    for (auto& h : events_->RaycastAll(at)) out.push_back(h.gameObject->name);
    return out;
  }

  EventSystem* events_ = nullptr;
  Canvas* canvas_ = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(EventSystemTest, HitsFollowTheDrawOrderAndSkipWhatLetsThePointerThrough) {
  Box("back", canvas_->gameObject(), 0, 0);
  Box("front", canvas_->gameObject(), 100, 100);
  Canvas* popups = MakeCanvas("Popups", 5);
  Image* dialog = Box("dialog", popups->gameObject(), 150, 150);
  Canvas* low = MakeCanvas("Low", -1);
  Box("under", low->gameObject(), 150, 150);

  // (180, 180) lies in all four boxes. The canvas orders 5, 0 and -1 decide first; within one
  // canvas the later sibling, front, comes before back.
  EXPECT_EQ(Hits({180, 180}), (Names{"dialog", "front", "back", "under"}));
  EXPECT_EQ(Hits({50, 50}), (Names{"back"}));
  EXPECT_EQ(Hits({500, 500}), Names{});

  dialog->raycastTarget = false;
  EXPECT_EQ(Hits({180, 180}), (Names{"front", "back", "under"}));
  // A group on the canvas root takes out front and back together. It stays in place, so the checks
  // below only concern "under".
  canvas_->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(Hits({180, 180}), (Names{"under"}));
  low->receivesPointer = false;
  EXPECT_EQ(Hits({180, 180}), Names{});
  low->receivesPointer = true;
  // receivesPointer is on again, so the empty result comes from the inactive object alone.
  low->gameObject()->SetActive(false);
  EXPECT_EQ(Hits({180, 180}), Names{});
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameObject) {
  Image* ok = Box("ok", canvas_->gameObject(), 0, 0);
  Box("cancel", canvas_->gameObject(), 400, 0);
  Box("label", ok->gameObject(), 0, 0, false);  // no handler: its button takes the events

  // The label covers ok but has no handler, so the events climb to its parent. Exit follows the
  // release because a lifted touch is over nothing.
  Tap({50, 50});
  EXPECT_EQ(journal, (Names{"ok:Enter", "ok:Down", "ok:Up", "ok:Click", "ok:Exit"}));

  journal.clear();
  Pointer(PointerEventKind::Down, {50, 50});
  Pointer(PointerEventKind::Move, {450, 50});
  // Up goes to ok, where the press began, although the pointer is over cancel. As the two differ
  // there is no Click, and cancel only gets its Exit.
  Pointer(PointerEventKind::Up, {450, 50});
  EXPECT_EQ(journal,
            (Names{"ok:Enter", "ok:Down", "ok:Exit", "cancel:Enter", "ok:Up", "cancel:Exit"}));
}

TEST_F(EventSystemTest, ThePointerIsOverTheUiInTheFrameOfThePressAndOfTheRelease) {
  Box("button", canvas_->gameObject(), 0, 0);
  std::vector<bool> over;
  auto step = [&](PointerEventKind k, Vector2 at) {
    Pointer(k, at);
    over.push_back(events_->IsPointerOverGameObject());
  };
  step(PointerEventKind::Down, {10, 10});
  step(PointerEventKind::Move, {300, 300});
  // This release is back on the button and still counts as over the UI in its own frame; only the
  // next frame, without a touch, reports false.
  step(PointerEventKind::Up, {100, 100});
  World::Step(1 / 60.f);
  over.push_back(events_->IsPointerOverGameObject());  // no touch, nothing under it
  EXPECT_EQ(over, (std::vector<bool>{true, false, true, false}));
}

TEST_F(EventSystemTest, AGroupThatIsNotInteractableCatchesThePointerWithoutEvents) {
  Image* b = Box("button", canvas_->gameObject(), 0, 0);
  b->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  // The box counts as being under the pointer, yet not even Enter reaches its recorder.
  Pointer(PointerEventKind::Down, {50, 50});
  EXPECT_TRUE(events_->IsPointerOverGameObject());
  Pointer(PointerEventKind::Up, {50, 50});
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, SwitchingUiInputOffStopsEventsAndEndsAPressWithoutAClick) {
  Box("button", canvas_->gameObject(), 0, 0);
  Pointer(PointerEventKind::Down, {50, 50});
  // Cuts the open press short: the button gets Up and Exit but no Click. The release and the tap
  // that follow find no dispatcher and add nothing to the journal.
  events_->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
  EXPECT_FALSE(events_->IsPointerOverGameObject());
  Pointer(PointerEventKind::Up, {50, 50});
  Tap({50, 50});
  EXPECT_EQ(journal, (Names{"button:Enter", "button:Down", "button:Up", "button:Exit"}));

  journal.clear();
  events_->SetEnabled(true);
  EXPECT_EQ(EventSystem::current(), events_);
  Tap({50, 50});
  // Enter, Down, Up, Click and Exit, the same as for a first tap: nothing is left over from the
  // press that was cut short.
  EXPECT_EQ(journal.size(), 5u);
}

// Notes which dispatcher is current when its press ends.
class CurrentOnUp : public Component, public IPointerUpHandler {
  REBOUND_COMPONENT(CurrentOnUp)
 public:
  std::vector<EventSystem*> seen;
  void OnPointerUp(PointerEventData&) override { seen.push_back(EventSystem::current()); }
};

TEST_F(EventSystemTest, TheFirstDispatcherSwitchedOnHandlesInput) {
  EventSystem* second = GameObject::Create("Second")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), events_);
  // Switched off in the middle of a press: the press ends under the next dispatcher.
  auto* probe =
      Box("button", canvas_->gameObject(), 0, 0)->gameObject()->AddComponent<CurrentOnUp>();
  Pointer(PointerEventKind::Down, {50, 50});
  // The press ends inside this call, and by then second is already current, which is what the
  // probe notes.
  events_->SetEnabled(false);
  EXPECT_EQ(probe->seen, (std::vector<EventSystem*>{second}));
  EXPECT_EQ(EventSystem::current(), second);
  // Switching back on puts events_ behind second instead of taking over; its turn comes when
  // second's object goes inactive.
  events_->SetEnabled(true);
  EXPECT_EQ(EventSystem::current(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(EventSystem::current(), events_);
  Object::DestroyImmediate(events_->gameObject());
  EXPECT_EQ(EventSystem::current(), nullptr);
  second->gameObject()->SetActive(true);
  EXPECT_EQ(EventSystem::current(), second);
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndTakeThePressFromOtherObjects) {
  // A list that scrolls by dragging, holding a button.
  Image* list = Box("list", canvas_->gameObject(), 0, 0, false);
  // The list covers 0 to 800 both ways and the item is its child, so a press on the item finds a
  // drag handler further up.
  list->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {400, 400}, {800, 800});
  list->gameObject()->AddComponent<DragRecorder>();
  Box("item", list->gameObject(), 0, 0);

  Pointer(PointerEventKind::Down, {50, 50});
  Pointer(PointerEventKind::Move, {55, 50});  // under the 10 px threshold
  EXPECT_EQ(journal, (Names{"item:Enter", "item:Down"}));
  // Now 20 px from the press, so the list takes over. BeginDrag comes first, then the item gets
  // its Up, and the same move is already reported as a Drag. No Click follows the release, and the
  // item counts as hovered until then.
  Pointer(PointerEventKind::Move, {70, 50});
  Pointer(PointerEventKind::Move, {90, 50});
  Pointer(PointerEventKind::Up, {90, 50});
  EXPECT_EQ(journal, (Names{"item:Enter", "item:Down", "list:BeginDrag", "item:Up", "list:Drag 70",
                            "list:Drag 90", "list:EndDrag", "item:Exit"}));
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyAreOn) {
  Image* b = Box("closer", canvas_->gameObject(), 0, 0);
  struct Closer : Component, IPointerClickHandler {
    REBOUND_COMPONENT(Closer)
   public:
    // Destroys the object while its click is being handled. The event system has to let go of it
    // there: no Exit is logged, and the second tap hits nothing.
    void OnPointerClick(PointerEventData&) override { Object::DestroyImmediate(gameObject()); }
  };
  b->gameObject()->AddComponent<Closer>();
  Tap({50, 50});
  Tap({50, 50});
  EXPECT_EQ(journal, (Names{"closer:Enter", "closer:Down", "closer:Up", "closer:Click"}));
}

TEST_F(EventSystemTest, SliderFollowsThePressAndTheDrag) {
  GameObject* go = GameObject::Create("slider", canvas_->gameObject());
  go->AddComponent<RectTransform>()->Place({0, 0}, {600, 100}, {1000, 100});  // x 100..1100
  // Gives the slider a surface the pointer can hit; the fill below has no image of its own.
  go->AddComponent<Image>();
  Slider* slider = go->AddComponent<Slider>();
  slider->minValue = -90;
  slider->maxValue = 90;
  auto* fill = GameObject::Create("fill", go)->AddComponent<RectTransform>();
  fill->Stretch();
  slider->fillRect = fill;
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

  // The value follows the position across the width: (850 - 100) / 1000 = 0.75, and -90 + 0.75 ×
  // 180 = 45. At 853 it is 45.54, and 1500 lies past the right end, so the value is held at 90.
  // The release changes nothing and is not heard.
  Pointer(PointerEventKind::Down, {850, 100});
  Pointer(PointerEventKind::Move, {853, 100});  // no threshold for a slider
  Pointer(PointerEventKind::Move, {1500, 100});
  Pointer(PointerEventKind::Up, {1500, 100});
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(heard[0], 45);
  EXPECT_NEAR(heard[1], 45.54f, 1e-3f);
  EXPECT_FLOAT_EQ(heard[2], 90);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);

  slider->SetValue(90);  // unchanged: nobody is told
  slider->wholeNumbers = true;
  // Rounds to -45, which puts the fill at (-45 + 90) / 180 = 0.25. This is the fourth value heard.
  slider->SetValue(-44.6f);
  EXPECT_FLOAT_EQ(slider->value(), -45);
  EXPECT_NEAR(fill->anchorMax.x, 0.25f, 1e-4f);
  EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace rb
