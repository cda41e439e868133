// Instantiate points every handle of the copied components into the copy, whatever component
// holds it and however it is stored, and leaves handles to outside objects alone.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace rb {
namespace {

// Handles kept every way a game component keeps them.
class Holder : public Component {
  // The test below expects TypeName to give \"Holder\" for this class.
  REBOUND_COMPONENT(Holder)
 public:
  // Puts a handle one level deeper, inside a struct that is itself a map value; `amount` shows
  // that plain data beside it is copied unchanged.
  struct Row {
    Handle<GameObject> icon;
    int amount = 0;
  };
  Handle<GameObject> child;
  // Points at the component that holds it, so a copy must end up pointing at itself and not at the
  // template's Holder.
  Handle<Holder> self;
  // Aimed at an object that is not below the template, so it must come through the copy unchanged.
  Handle<GameObject> outside;
  std::vector<Handle<Text>> labels;
  std::map<std::string, Row> rows;
  // The handle sits in the closure's captured state, where it is not a field of the component; it
  // must be redirected all the same.
  std::function<GameObject*()> find;
  int cloned = 0;

 protected:
  // The template's count stays 0, so a copy that reads 1 was told exactly once.
  void OnCloned() override { ++cloned; }
};

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
};

TEST_F(InstantiateTest, EveryKindOfComponentIsCopiedWithItsHandlesPointingIntoTheCopy) {
  GameObject* outside = GameObject::Create("camera");
  Camera* camera = outside->AddComponent<Camera>();
  GameObject* tmpl = GameObject::Create("template");
  // Switched off before it gets components, so that they are only set up as data: a component on
  // an inactive object waits for its Awake.
  tmpl->SetActive(false);
  // The child and its components exist before any kind is added, because the `add` functions below
  // aim handles at them.
  GameObject* child = GameObject::Create("child", tmpl);
  child->AddComponent<RectTransform>();
  Text* label = child->AddComponent<Text>();

  // Each kind with its handle fields (if any) aimed at the template's child, and a check that
  // the copy's fields aim at the copy's child.
  struct Kind {
    // Also the type name expected at the same index in the copy's component list.
    const char* name;
    std::function<void()> add;
    // Left empty for kinds where being present in the copy under the right name is all that is
    // checked.
    std::function<void(GameObject* copy, GameObject* copyChild)> check;
  };
  auto rectOf = [](GameObject* g) { return g->GetComponent<RectTransform>(); };
  const std::vector<Kind> kinds = {
      {"RectTransform",
       [&] {
         tmpl->AddComponent<RectTransform>()->sizeDelta = {7, 8};
       },
       [&](GameObject* c, GameObject*) { EXPECT_EQ(rectOf(c)->sizeDelta, Vector2(7, 8)); }},
      {"Canvas", [&] { tmpl->AddComponent<Canvas>()->worldCamera = camera; },
       [&](GameObject* c, GameObject*) {
         EXPECT_EQ(c->GetComponent<Canvas>()->worldCamera.get(), camera);  // outside: kept
       }},
      {"CanvasScaler", [&] { tmpl->AddComponent<CanvasScaler>(); }, {}},
      {"CanvasGroup", [&] { tmpl->AddComponent<CanvasGroup>()->alpha = 0.5f; },
       [&](GameObject* c, GameObject*) { EXPECT_EQ(c->GetComponent<CanvasGroup>()->alpha, 0.5f); }},
      {"Image", [&] { tmpl->AddComponent<Image>()->sprite = "panel"; },
       [&](GameObject* c, GameObject*) { EXPECT_EQ(c->GetComponent<Image>()->sprite, "panel"); }},
      {"Slider",
       [&] {
         // Both fields aim at the same rect, and each is checked on its own, so redirecting just
         // one of them would fail.
         auto* s = tmpl->AddComponent<Slider>();
         s->fillRect = rectOf(child);
         s->handleRect = rectOf(child);
       },
       [&](GameObject* c, GameObject* cc) {
         EXPECT_EQ(c->GetComponent<Slider>()->fillRect.get(), rectOf(cc));
         EXPECT_EQ(c->GetComponent<Slider>()->handleRect.get(), rectOf(cc));
       }},
      {"ScrollRect",
       [&] {
         auto* s = tmpl->AddComponent<ScrollRect>();
         s->content = rectOf(child);
         s->viewport = rectOf(child);
       },
       [&](GameObject* c, GameObject* cc) {
         EXPECT_EQ(c->GetComponent<ScrollRect>()->content.get(), rectOf(cc));
         EXPECT_EQ(c->GetComponent<ScrollRect>()->viewport.get(), rectOf(cc));
       }},
      {"RecyclingList",
       [&] {
         auto* r = tmpl->AddComponent<RecyclingList>();
         // Needs the ScrollRect added by the entry before it, so these two entries must keep their
         // order. This handle leads to a component on the same object rather than to the child.
         r->scrollRect = tmpl->GetComponent<ScrollRect>();
         r->cellTemplate = child;
       },
       [&](GameObject* c, GameObject* cc) {
         EXPECT_EQ(c->GetComponent<RecyclingList>()->scrollRect.get(),
                   c->GetComponent<ScrollRect>());
         EXPECT_EQ(c->GetComponent<RecyclingList>()->cellTemplate.get(), cc);
       }},
      {"Mask", [&] { tmpl->AddComponent<Mask>(); }, {}},
      {"VerticalLayoutGroup", [&] { tmpl->AddComponent<VerticalLayoutGroup>()->spacing = 3; },
       [&](GameObject* c, GameObject*) {
         EXPECT_EQ(c->GetComponent<VerticalLayoutGroup>()->spacing, 3);
       }},
      {"EventSystem", [&] { tmpl->AddComponent<EventSystem>(); }, {}},
      {"SpriteRenderer", [&] { tmpl->AddComponent<SpriteRenderer>()->sprite = "ball"; }, {}},
      {"LineRenderer", [&] { tmpl->AddComponent<LineRenderer>(); }, {}},
      {"ParticleSystem", [&] { tmpl->AddComponent<ParticleSystem>(); }, {}},
      {"AudioSource", [&] { tmpl->AddComponent<AudioSource>(); }, {}},
      {"BoxCollider2D", [&] { tmpl->AddComponent<BoxCollider2D>(); }, {}},
      {"CircleCollider2D", [&] { tmpl->AddComponent<CircleCollider2D>(); }, {}},
      {"EdgeCollider2D", [&] { tmpl->AddComponent<EdgeCollider2D>(); }, {}},
      {"Holder",
       [&] {
         auto* h = tmpl->AddComponent<Holder>();
         h->child = child;
         h->self = h;
         h->outside = outside;
         // The same target twice: a repeated handle must be redirected in each place, and the
         // check reads the second one.
         h->labels = {label, label};
         h->rows["coin"] = {child, 5};
         // Captured by value as a handle. A plain pointer in the closure would keep leading to the
         // template's child after copying.
         Handle<GameObject> captured = child;
         h->find = [captured] { return captured.get(); };
       },
       [&](GameObject* c, GameObject* cc) {
         auto* h = c->GetComponent<Holder>();
         EXPECT_EQ(h->child.get(), cc);
         EXPECT_EQ(h->self.get(), h);
         EXPECT_EQ(h->outside.get(), outside);
         ASSERT_EQ(h->labels.size(), 2u);
         EXPECT_EQ(h->labels[1].get(), cc->GetComponent<Text>());
         EXPECT_EQ(h->rows["coin"].icon.get(), cc);
         EXPECT_EQ(h->rows["coin"].amount, 5);
         // Runs the copied closure, which must now find the copy's child.
         EXPECT_EQ(h->find(), cc);
         EXPECT_EQ(h->cloned, 1);
       }},
  };
  // Nothing was added while the table was built; the components are added here, in table order,
  // which is the order the loop below relies on.
  for (const Kind& k : kinds) k.add();

  // One copy serves all the kinds, so handles between components of different kinds are tested
  // together.
  GameObject* copy = GameObject::Instantiate(tmpl);
  GameObject* copyChild = copy->transform().Find("child")->gameObject();
  ASSERT_NE(copyChild, child);
  // Each kind must add exactly one component, since the loop pairs `kinds[i]` with
  // `components()[i]`. An ASSERT stops the test here, before a shorter list could be indexed past
  // its end.
  ASSERT_EQ(copy->components().size(), tmpl->components().size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(kinds[i].name);
    EXPECT_STREQ(copy->components()[i]->TypeName(), kinds[i].name);
    if (kinds[i].check) kinds[i].check(copy, copyChild);
  }
  // The template keeps its own.
  EXPECT_EQ(tmpl->GetComponent<Holder>()->child.get(), child);
  EXPECT_EQ(tmpl->GetComponent<Slider>()->fillRect.get(), rectOf(child));
}

// Checks the redirected handle by its effect: SetValue writes the value into the right anchor of
// the slider's fill.
TEST_F(InstantiateTest, ACopiedSliderMovesItsOwnFill) {
  GameObject* canvas = GameObject::Create("canvas");
  canvas->AddComponent<Canvas>();
  GameObject* tmpl = GameObject::Create("slider", canvas);
  tmpl->AddComponent<RectTransform>()->sizeDelta = {400, 40};
  GameObject* fill = GameObject::Create("fill", tmpl);
  fill->AddComponent<RectTransform>()->Stretch();
  auto* slider = tmpl->AddComponent<Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->SetValue(0.25f);

  // Copied after the value was set, so both fills start from 0.25 and only the next call can tell
  // them apart.
  GameObject* copy = GameObject::Instantiate(tmpl, canvas);
  copy->GetComponent<Slider>()->SetValue(0.75f);
  // If the copy still held the template's fill, 0.75 would appear here and the copy's own fill
  // would have stayed at 0.25.
  EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMax.x, 0.25f);
  EXPECT_EQ(
      copy->transform().Find("fill")->gameObject()->GetComponent<RectTransform>()->anchorMax.x,
      0.75f);
}

}  // namespace
}  // namespace rb
