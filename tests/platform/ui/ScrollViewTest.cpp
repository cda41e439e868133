// Scroll views: masks clip drawing and the pointer, drags and flings move the content, layout
// groups place children, and recycling lists keep only the rows in view.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace rb {
namespace {

int clicks = 0;

class Clickable : public Component, public IPointerClickHandler {
  REBOUND_COMPONENT(Clickable)
 public:
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::Reset();  // 1080 x 2160, one canvas unit a pixel
    Input::Reset();
    clicks = 0;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
    // A 600 x 1000 viewport centred on the screen (x 240..840, y 580..1580), masked.
    view_ = Element("Viewport", canvas_, {0.5f, 0.5f}, {0, 0}, {600, 1000});
    view_->gameObject()->AddComponent<Image>();
    view_->gameObject()->AddComponent<Mask>();
    scroll_ = view_->gameObject()->AddComponent<ScrollRect>();
    content_ = Element("Content", view_->gameObject(), {0.5f, 1}, {0, 0}, {600, 3000});
    content_->pivot = {0.5f, 1};
    scroll_->content = content_;
  }
  void TearDown() override { World::Reset(); }

  static RectTransform* Element(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos,
                                Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->Place(anchor, pos, size);
    return rt;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Step(1.f / 60);
  }
  // A drag in screen pixels, `steps` frames long, then the release.
  static void Drag(Vector2 from, Vector2 to, int steps) {
    Input::QueuePointer(PointerEventKind::Down, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::QueuePointer(PointerEventKind::Move, Vector2::Lerp(from, to, float(i) / steps));
      Frames(1);
    }
    Input::QueuePointer(PointerEventKind::Up, to);
    Frames(1);
  }

  GameObject* canvas_ = nullptr;
  RectTransform* view_ = nullptr;
  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollViewTest, MasksClipDrawingAndThePointer) {
  // A button reaching out of the view's bottom edge (y 580).
  RectTransform* button =
      Element("Button", content_->gameObject(), {0.5f, 1}, {0, -950}, {200, 200});
  button->gameObject()->AddComponent<Image>();
  RenderFrame frame = RenderList::Build();
  const DrawItem* drawn = nullptr;
  for (const DrawItem& item : frame.items)
    if (item.source.get() == button->gameObject()->GetComponent<Image>()) drawn = &item;
  ASSERT_NE(drawn, nullptr);
  EXPECT_TRUE(drawn->clipped);
  EXPECT_NEAR(drawn->clip.y, 580, 1e-3f);
  EXPECT_NEAR(drawn->clip.height, 1000, 1e-3f);

  auto* events = EventSystem::current();
  auto top = [&](Vector2 p) {
    auto hits = events->RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  };
  EXPECT_EQ(top({540, 600}), button->gameObject());  // inside the view
  EXPECT_EQ(top({540, 560}), nullptr);               // under the button, but clipped away

  // A hidden mask graphic still catches the pointer; it is just not drawn.
  view_->gameObject()->GetComponent<Mask>()->showMaskGraphic = false;
  EXPECT_EQ(top({300, 1500}), view_->gameObject());
  for (const DrawItem& item : RenderList::Build().items)
    EXPECT_NE(item.source.get(), view_->gameObject()->GetComponent<Image>());
}

TEST_F(ScrollViewTest, WhatTheMaskHidesEntirelyIsNotDrawnAndCannotBeHit) {
  // Thirty rows of 100 under the 1000-high view, moved up by 50: row 0 half above the view's
  // top, rows 1 to 9 in it, row 10 half below its bottom, the rest hidden.
  content_->anchoredPosition = {0, 50};
  std::vector<Image*> rows;
  for (int i = 0; i < 30; ++i) {
    RectTransform* row =
        Element("Row", content_->gameObject(), {0.5f, 1}, {0, -100.f * i}, {600, 100});
    row->pivot = {0.5f, 1};
    rows.push_back(row->gameObject()->AddComponent<Image>());
  }
  // Lines bottom-aligned in a box just under the view run up into it, and show.
  auto label = [&](const char* name, float top) {
    RectTransform* rt = Element(name, content_->gameObject(), {0.5f, 1}, {0, top}, {600, 40});
    rt->pivot = {0.5f, 1};
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->text = "one\ntwo\nthree\nfour";
    t->fontSize = 60;
    t->alignment = TextAnchor::LowerLeft;
    return t;
  };
  Text* overflowing = label("Overflowing", -1070);
  Text* farBelow = label("FarBelow", -2500);

  std::set<const Component*> drawn;
  for (const DrawItem& item : RenderList::Build().items) drawn.insert(item.source.get());
  auto* events = EventSystem::current();
  for (int i = 0; i < 30; ++i) {
    bool inView = i <= 10;
    EXPECT_EQ(drawn.count(rows[i]), inView ? 1u : 0u) << "row " << i;
    // The drawn part is where the pointer finds the row.
    float y = Mathf::Clamp(1630 - 100.f * i - 50, 585.f, 1575.f);
    auto hits = events->RaycastAll({540, y});
    bool hit = !hits.empty() && hits.front().gameObject.get() == rows[i]->gameObject();
    EXPECT_EQ(hit, inView) << "row " << i;
  }
  EXPECT_EQ(drawn.count(overflowing), 1u);
  EXPECT_EQ(drawn.count(farBelow), 0u);

  // Scrolled to the end, the last rows come in and the first go.
  content_->anchoredPosition = {0, 2000};
  drawn.clear();
  for (const DrawItem& item : RenderList::Build().items) drawn.insert(item.source.get());
  EXPECT_EQ(drawn.count(rows[0]), 0u);
  EXPECT_EQ(drawn.count(rows[29]), 1u);
  EXPECT_EQ(drawn.count(farBelow), 1u);
}

TEST_F(ScrollViewTest, DraggingScrollsInsteadOfClickingAndAFlingRunsOutAtTheEdge) {
  RectTransform* button =
      Element("Button", content_->gameObject(), {0.5f, 1}, {0, -300}, {600, 200});
  button->gameObject()->AddComponent<Image>();
  button->gameObject()->AddComponent<Clickable>();

  Drag({540, 1000}, {540, 1300}, 10);  // up by 300 pixels: the content follows
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content_->anchoredPosition.y, 300, 35);  // and flings on a little
  Frames(300);
  EXPECT_EQ(scroll_->velocity(), Vector2(0, 0));
  const float rested = content_->anchoredPosition.y;
  EXPECT_GT(rested, 300);
  EXPECT_LE(rested, 2000);

  // A fast fling towards the end stops there: the content's bottom meets the view's.
  Drag({540, 700}, {540, 1500}, 2);
  Frames(300);
  EXPECT_NEAR(content_->anchoredPosition.y, 2000, 0.5f);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-3f);

  // Pulled past the top, it springs back.
  scroll_->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 1e-3f);
  Drag({540, 1200}, {540, 900}, 10);
  EXPECT_LT(content_->anchoredPosition.y, 0);
  Frames(120);
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 0.5f);

  // A tap without movement still clicks.
  Drag({540, 1280}, {540, 1280}, 1);
  EXPECT_EQ(clicks, 1);

  // The wheel: two turns towards the user scroll on, a turn away at the top stays at the top,
  // and turns outside the view do nothing.
  Input::QueueScroll({0, -2}, {540, 1000});
  Frames(1);
  EXPECT_NEAR(content_->anchoredPosition.y, 2 * scroll_->scrollSensitivity, 1e-3f);
  Input::QueueScroll({0, 5}, {540, 1000});
  Frames(1);
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 1e-3f);
  Input::QueueScroll({0, -2}, {100, 1000});
  Frames(1);
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollViewTest, LayoutGroupsPlaceTheirChildren) {
  auto rectOf = [](RectTransform* rt) { return RectTransform::Bounds(rt->GetCanvasCorners()); };
  auto make = [&](GameObject* parent, int n, Vector2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i)
      out.push_back(Element(("c" + std::to_string(i)).c_str(), parent, {0.5f, 0.5f}, {}, size));
    return out;
  };
  // The panel spans x 240..840, y 580..1580 (the viewport, unmasked here).
  Object::DestroyImmediate(view_->gameObject()->GetComponent<Mask>());

  GameObject* column =
      Element("column", view_->gameObject(), {0, 0}, {0, 0}, {0, 0})->Stretch()->gameObject();
  auto* v = column->AddComponent<VerticalLayoutGroup>();
  v->padding = {10, 10, 20, 20};
  v->spacing = 5;
  v->childAlignment = TextAnchor::UpperCenter;
  auto rows = make(column, 3, {100, 50});
  v->Apply();
  for (int i = 0; i < 3; ++i) {
    Rect r = rectOf(rows[i]);
    EXPECT_NEAR(r.x, 540 - 50, 1e-3f) << i;
    EXPECT_NEAR(r.y + r.height, 1580 - 20 - i * 55, 1e-3f) << i;
  }
  v->controlChildSize = true;
  v->Apply();
  EXPECT_NEAR(rectOf(rows[0]).width, 580, 1e-3f);
  Object::DestroyImmediate(column);

  GameObject* row =
      Element("row", view_->gameObject(), {0, 0}, {0, 0}, {0, 0})->Stretch()->gameObject();
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childAlignment = TextAnchor::LowerRight;
  auto cells = make(row, 2, {100, 40});
  h->Apply();
  EXPECT_NEAR(rectOf(cells[1]).x, 840 - 100, 1e-3f);
  EXPECT_NEAR(rectOf(cells[0]).x, 840 - 210, 1e-3f);
  EXPECT_NEAR(rectOf(cells[0]).y, 580, 1e-3f);
  Object::DestroyImmediate(row);

  // A grid of 130-wide cells: four fit in 600 with 20 between; the content grows to hold them.
  GameObject* grid =
      Element("grid", view_->gameObject(), {0.5f, 1}, {0, 0}, {600, 0})->gameObject();
  grid->GetComponent<RectTransform>()->pivot = {0.5f, 1};
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {130, 100};
  g->spacing = {20, 10};
  g->fitContent = true;
  auto tiles = make(grid, 10, {1, 1});
  g->Apply();
  int columns = 0, gridRows = 0;
  g->GridShape(10, columns, gridRows);
  EXPECT_EQ(columns, 4);
  EXPECT_EQ(gridRows, 3);
  EXPECT_NEAR(grid->GetComponent<RectTransform>()->rect().height, 320, 1e-3f);
  EXPECT_NEAR(rectOf(tiles[5]).x, 240 + 150, 1e-3f);  // second row, second column
  EXPECT_NEAR(rectOf(tiles[5]).y + 100, 1580 - 110, 1e-3f);
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  g->GridShape(10, columns, gridRows);
  EXPECT_EQ(gridRows, 4);
}

TEST_F(ScrollViewTest, ARecyclingListOfAThousandRowsMakesOnlyTheRowsInView) {
  GameObject* cell = Element("Level", canvas_, {0, 1}, {0, 0}, {600, 100})->gameObject();
  cell->SetActive(false);
  GameObject::Create("Label", cell)->AddComponent<RectTransform>()->Stretch();
  cell->transform().Find("Label")->gameObject()->AddComponent<Text>();
  auto* list = view_->gameObject()->AddComponent<RecyclingList>();
  list->scrollRect = scroll_;
  list->cellTemplate = cell;
  list->cellSize = {600, 100};
  list->spacing = {0, 10};
  int binds = 0;
  list->onBindCell = [&](GameObject* c, int index) {
    ++binds;
    c->GetComponentInChildren<Text>(true)->text = "Level " + std::to_string(index + 1);
  };
  list->SetCount(1000);
  EXPECT_NEAR(content_->rect().height, 1000 * 110 - 10, 1e-3f);
  // 1000 high, 110 a row: ten rows in view, one more below as a margin.
  EXPECT_EQ(list->firstVisible(), 0);
  EXPECT_LE(list->CellObjectCount(), 12);

  auto check = [&](int index) {
    GameObject* c = list->CellFor(index);
    ASSERT_NE(c, nullptr) << index;
    EXPECT_EQ(c->GetComponentInChildren<Text>()->text, "Level " + std::to_string(index + 1));
    // Drawn where its place in the whole list says.
    Rect r = RectTransform::Bounds(c->GetComponent<RectTransform>()->GetScreenCorners());
    float top = 1580 + content_->anchoredPosition.y - index * 110;
    EXPECT_NEAR(r.y + r.height, top, 1e-2f) << index;
  };
  check(3);
  list->ScrollTo(500);
  Frames(1);
  check(500);
  check(505);
  EXPECT_EQ(list->CellFor(3), nullptr);
  list->ScrollTo(999);  // as far as it goes: the last row at the bottom
  Frames(1);
  check(999);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-3f);
  EXPECT_LE(list->CellObjectCount(), 13);

  // A grid of three columns: a third of the rows.
  list->columns = 3;
  list->cellSize = {200, 100};
  list->SetCount(90);
  EXPECT_NEAR(content_->rect().height, 30 * 110 - 10, 1e-3f);
  list->ScrollTo(0);
  Frames(1);
  check(0);
  std::set<int> shown;
  for (int i = list->firstVisible(); i < list->endVisible(); ++i) shown.insert(i);
  EXPECT_EQ(shown.count(89), 0u);
  EXPECT_NEAR(
      RectTransform::Bounds(list->CellFor(2)->GetComponent<RectTransform>()->GetScreenCorners()).x,
      240 + 400, 1e-2f);
  EXPECT_GT(binds, 0);
}

}  // namespace
}  // namespace rb
