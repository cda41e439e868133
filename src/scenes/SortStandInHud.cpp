/*
 * Runs the sort scene with a text line and two buttons drawn in world space. Start takes the free
 * SortLinks slots, listens for LoadNewLevel and then loads a level; the controller's state is read
 * back into the labels by Refresh. Presses are polled in Update through a physics query, not
 * through the UI. A win arrives as ShowSortResult, which waits and then asks the controller for
 * the next level.
 */
#include "scenes/SortStandInHud.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/Collider2D.h"
#include "platform/Debug.h"
#include "platform/Physics2D.h"
#include "platform/Routine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortController.h"

namespace rb {
namespace {

constexpr int kOrderPanel = 60;

// A world-space label: `size` canvas units at a hundredth of a unit each.
Text* Label(const std::string& name, GameObject* parent, Vector3 at, Vector2 size, int fontSize) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  // At this scale the status line's {1000, 110} covers 10 by 1.1 world units.
  go->transform().SetLocalScale({0.01f, 0.01f, 1});
  auto* canvas = go->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  // Labels take no pointer input, as the buttons are found by their colliders.
  canvas->receivesPointer = false;
  canvas->sortingOrder = kOrderPanel + 1;
  go->AddComponent<RectTransform>()->sizeDelta = size;
  auto* text = go->AddComponent<Text>();
  text->fontSize = fontSize;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::white();
  text->raycastTarget = false;
  return text;
}

// The collider has the size of the panel, so the whole visible button reacts. Its label, {400,
// 110} or 4 by 1.1 world units, fits inside the 4.2 by 1.3 panel and is handed back through the
// reference.
GameObject* Button(const std::string& name, GameObject* parent, Vector3 at, Color color,
                   Text*& label) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->layer = SortStandInHud::ButtonLayer;
  const Vector2 size{4.2f, 1.3f};
  auto* panel = go->AddComponent<SpriteRenderer>();
  panel->sprite = "panel";
  panel->drawMode = SpriteDrawMode::Sliced;
  panel->size = size;
  panel->color = color;
  panel->sortingOrder = kOrderPanel;
  go->AddComponent<BoxCollider2D>()->SetSize(size);
  label = Label("Label", go, Vector3::zero(), {400, 110}, 40);
  return go;
}

}  // namespace

SortStandInHud* SortStandInHud::Build(GameObject* parent, SortController* controller) {
  // A rounded panel drawn nine-sliced, so the buttons keep round corners at any size.
  if (!Sprites::Has("panel"))
    Sprites::Register("panel", {64, 64}, 100, {0.5f, 0.5f}, {22, 22, 22, 22});
  GameObject* root = GameObject::Create("Sort Stand-in HUD", parent);
  auto* hud = root->AddComponent<SortStandInHud>();
  hud->controller = controller;
  hud->status = Label("Status Line", root, {0, 8.9f, 0}, {1000, 110}, 64);
  Text* undo = nullptr;
  Text* tube = nullptr;
  // Centres at 2.45 either side and a width of 4.2 leave a gap of 0.7 between the buttons, from
  // -0.35 to 0.35.
  hud->undoButton = Button("Undo", root, {-2.45f, -8.9f, 0}, Color::FromRGBA(0x3A4A8CFF), undo);
  hud->tubeButton =
      Button("Extra Tube", root, {2.45f, -8.9f, 0}, Color::FromRGBA(0x2E8C5AFF), tube);
  hud->undoLabel = undo;
  hud->tubeLabel = tube;
  return hud;
}

void SortStandInHud::OnCloned() {
  // A copy has not registered anything itself. Clearing the flags keeps its OnDestroy from undoing
  // registrations it never made; its own Start sets them again.
  registered_ = listening_ = false;
}

void SortStandInHud::Start() {
  // Takes only empty links, so a result popup or notice that is already there keeps its role.
  if (!SortLinks::resultPopup) SortLinks::resultPopup = this;
  if (!SortLinks::notice) SortLinks::notice = this;
  registered_ = true;
  // Listens before the load below, so that a LoadNewLevel raised during it already reaches the
  // status line.
  EventDispatcher::Instance().AddListener<EventKey::LoadNewLevel>(this,
                                                                  &SortStandInHud::OnLoadNewLevel);
  listening_ = true;
  // Entering the mode, as the mode list would: the highest unlocked level.
  SortController::Data().SetCurrentLevel();
  if (SortController* c = controller.get()) {
    // Levels count from 0, so 0 is a real choice here and only a negative value means none.
    if (startLevel >= 0)
      c->LoadLevel(startLevel);
    else
      c->StartModeLevel();
  }
}

void SortStandInHud::OnDestroy() {
  if (registered_) {
    // Each link is cleared only if it still points here, as another object may hold it by now.
    if (SortLinks::resultPopup == this) SortLinks::resultPopup = nullptr;
    if (SortLinks::notice == this) SortLinks::notice = nullptr;
  }
  // The dispatcher may already be gone when the scene is torn down, hence the check before
  // reaching for it.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::LoadNewLevel>(
        this, &SortStandInHud::OnLoadNewLevel);
  registered_ = listening_ = false;
}

void SortStandInHud::OnLoadNewLevel() {
  const SortController* c = controller.get();
  // The level is counted from 0 and shown from 1: board level 4 reads "LEVEL 5".
  if (!c) return;
  Refresh();
  if (Text* line = status.get())
    line->text = "LEVEL " + std::to_string(c->BoardLevel() + 1) +
                 (c->IsLevelLoaded() ? "" : "  COULD NOT BE LOADED");
}

void SortStandInHud::Refresh() {
  const SortController* c = controller.get();
  if (!c) return;
  if (Text* label = undoLabel.get()) label->text = "UNDO  " + std::to_string(c->TimeBack());
  int coins = 0;
  if (ResourceManager* resources = ResourceManager::instance())
    coins = resources->Inventory().GetItem(ConstantItemID::CoinId).a;
  // With 250 coins the label reads "+1 TUBE  250/100". The 100 is fixed text, so a change of price
  // has to be made here as well.
  if (Text* label = tubeLabel.get())
    label->text = c->LimitTube() ? "TUBE ADDED" : "+1 TUBE  " + std::to_string(coins) + "/100";
}

void SortStandInHud::ShowSortResult() {
  const SortController* c = controller.get();
  if (!c) return;
  if (Text* line = status.get())
    line->text = "LEVEL " + std::to_string(c->BoardLevel() + 1) + " CLEARED!";
  // The wait runs as a coroutine, so this call returns at once and the board stays live meanwhile.
  StartCoroutine(NextLevelAfter(kNextLevelDelay));
}

void SortStandInHud::ShowInfo(const std::string& text) {
  if (Text* line = status.get()) line->text = text;
}

Routine SortStandInHud::NextLevelAfter(float seconds) {
  // Real time, so the pause lasts equally long at any time scale.
  co_await WaitForSecondsRealtime{seconds};
  // The controller is looked up and the win checked after the wait, since the board may have
  // changed or gone in between; without a win still standing, nothing is loaded.
  if (SortController* c = controller.get(); c && c->IsWon()) c->PlayNextLevel();
}

void SortStandInHud::Update() {
  // Acts only on the frame a press begins, and only with a single touch, so a second finger
  // triggers nothing.
  if (!Input::GetMouseButtonDown(0) || Input::touchCount() != 1) return;
  SortController* c = controller.get();
  Camera* camera = Camera::main();
  if (!c || !camera) return;
  const Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
  // The mask limits the query to ButtonLayer, so tubes under the same point are not returned.
  for (Collider2D* hit : Physics2D::OverlapPointAll({world.x, world.y}, LayerBit(ButtonLayer))) {
    if (hit->gameObject() == undoButton.get() && c->CanUndo()) c->Undo();
    if (hit->gameObject() == tubeButton.get()) c->AddTubeByCoin();
  }
  // Runs after every accepted press, whether or not it hit a button, so the undo count and the
  // coins are read again after each tap.
  Refresh();
}

}  // namespace rb
