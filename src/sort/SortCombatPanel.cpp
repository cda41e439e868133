/*
 * Connects the sort board to its on-screen controls: the buttons call into SortController, and its
 * LoadNewLevel and Tutorial events come back to refresh the labels, tap areas and hints. Start
 * subscribes before it asks for a level, because a set-up ends with the event that runs
 * UpdateLevel. The grid is arranged first and the tap areas placed second, since the areas are
 * measured from the arranged tubes. Hints share one text, one waiting routine and one hand
 * movement, so the routine and the movement are stopped before they are started again.
 */
#include "sort/SortCombatPanel.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "sort/SortBoardLayout.h"
#include "sort/SortController.h"
#include "sort/SortIngameHUD.h"
#include "sort/SortLevelPopup.h"
#include "sort/SortPausePopup.h"
#include "sort/SortTubeButton.h"
#include "sort/SortTubeGrid.h"
#include "sort/TubeGroup.h"
#include "ui/FrameReport.h"
#include "ui/HUD.h"
#include "ui/NotificationText.h"

namespace rb {
namespace {

constexpr float kHintReferenceHeight = 1920;  // the hint sits 500 px below a tube at this height
constexpr float kHintDrop = 500;
constexpr float kUnaffordableAlpha = 0.5f;

// Reads as 0 when there is no resource manager, so the coin offer then looks unaffordable.
int Coins() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->Inventory().GetItem(ConstantItemID::CoinId).a : 0;
}

// Writes only on a change, since Update refreshes the undo count every frame; an empty handle is
// skipped, which the optional undo label relies on.
void SetText(const Handle<Text>& field, const std::string& value) {
  if (Text* t = field.get(); t && t->text != value) t->text = value;
}

}  // namespace

void SortCombatPanel::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("addPipeByCoin", addPipeByCoin)
      .Bind("addPipeByAds", addPipeByAds)
      .Bind("pauseButton", pauseButton)
      .Bind("levelButton", levelButton)
      .Optional("btnUndo", btnUndo)
      .Bind("txtLevel", txtLevel)
      .Optional("txtUndo", txtUndo)
      .Bind("txtTutorial", txtTutorial)
      .Bind("addTubeGroup", addTubeGroup)
      .Optional("coinLook", coinLook)
      .Bind("tubeButtons", tubeButtons);
}

void SortCombatPanel::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (RippleButton* b = addPipeByCoin.get())
    b->AddListener(UiAction(this, &SortCombatPanel::AddTubeByCoin), true);
  if (RippleButton* b = addPipeByAds.get())
    b->AddListener(UiAction(this, &SortCombatPanel::AddTubeByAds), true);
  if (RippleButton* b = pauseButton.get())
    b->AddListener(UiAction(this, &SortCombatPanel::OpenPausePopup), true);
  if (RippleButton* b = levelButton.get())
    b->AddListener(UiAction(this, &SortCombatPanel::OpenLevelPopup), true);
  if (RippleButton* b = btnUndo.get()) b->AddListener(UiAction(this, &SortCombatPanel::Undo), true);
}

void SortCombatPanel::Awake() {
  // Scales the hint's drop with the real screen height: 1920 px gives 500, 2400 px gives 625.
  realHeight = static_cast<float>(Screen::height()) / kHintReferenceHeight * kHintDrop;
  HideHint();
}

void SortCombatPanel::Start() {
  EventDispatcher& bus = EventDispatcher::Instance();
  // Both listeners must be in place before the load below: without UpdateLevel hearing the set-up,
  // the panel would keep its old labels and have no tap areas.
  bus.AddListener<EventKey::LoadNewLevel>(this, &SortCombatPanel::UpdateLevel);
  bus.AddListener<EventKey::Tutorial>(this, &SortCombatPanel::Tutorial);
  listening_ = true;
  SortController* c = Controller();
  if (!c) return;
  // Taken before the load as well, because UpdateTube arranges this grid and PlaceTubeButtons
  // reads its scale.
  group = c->container;
  const SortIngameHUD* hud = dynamic_cast<SortIngameHUD*>(Hud());
  // A start level of 0 or more on the HUD wins over the player's progress; a negative one, or
  // another kind of HUD, falls back to the level of the sort data.
  if (hud && hud->startLevel >= 0)
    c->LoadLevel(hud->startLevel);
  else
    c->StartModeLevel();
}

void SortCombatPanel::OnDestroy() {
  // listening_ is set only in Start, so a panel destroyed earlier removes nothing; the dispatcher
  // itself may already be gone at shutdown.
  if (listening_ && EventDispatcher::HasInstance()) {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener<EventKey::LoadNewLevel>(this, &SortCombatPanel::UpdateLevel);
    bus.RemoveListener<EventKey::Tutorial>(this, &SortCombatPanel::Tutorial);
  }
  listening_ = false;
  handMove_.Kill();
}

SortController* SortCombatPanel::Controller() const {
  return SortController::Instance();
}

void SortCombatPanel::Update() {
  RefreshButtons();
}

void SortCombatPanel::RefreshButtons() {
  if (const SortController* c = Controller()) SetText(txtUndo, std::to_string(c->TimeBack()));
  // Full strength from exactly 100 coins, half at 99. This only dims the look; the refusal is made
  // in SortController::AddTubeByCoin.
  if (CanvasGroup* look = coinLook.get())
    look->alpha = Coins() >= SortController::kExtraTubeCoins ? 1 : kUnaffordableAlpha;
}

void SortCombatPanel::UpdateLevel() {
  SortController* c = Controller();
  if (!c) return;
  // False for a refused level, so no extra tube is offered over an empty board.
  UpdateAddTubeStatus(c->CanAddTube());
  UpdateText();
  UpdateTube();
  HideHint();
  step = 0;
  // A restart within the delay would otherwise leave two hints waiting.
  StopCoroutine(hintRoutine_);
  if (c->IsLevelLoaded() && (c->CurrentLevel() == 0 || c->CurrentLevel() == 1))
    hintRoutine_ = StartCoroutine(HintAfter(kHintDelay, c->CurrentLevel()));
  // The controller dispatches the event for a refused level too; this is where the player learns
  // of it.
  if (!c->IsLevelLoaded())
    if (NotificationText* notice = NotificationText::Instance())
      notice->Show("Level " + std::to_string(c->CurrentLevel() + 1) + " could not be loaded",
                   NoticeType::Error);
  RefreshButtons();
  // A new board brings new tube buttons: scripts and reports see them at once.
  if (Showed()) FrameReport::Shown(*this);
}

void SortCombatPanel::UpdateText() {
  if (const SortController* c = Controller())
    SetText(txtLevel, "LEVEL " + std::to_string(c->CurrentLevel() + 1));
}

void SortCombatPanel::UpdateTube() {
  const SortController* c = Controller();
  if (!c) return;
  if (SortTubeGrid* grid = group.get()) grid->Arrange(static_cast<int>(c->Pipes().size()));
  PlaceTubeButtons();
}

void SortCombatPanel::UpdateAddTubeStatus(bool status) {
  if (GameObject* offer = addTubeGroup.get()) offer->SetActive(status);
}

void SortCombatPanel::AddTubeByCoin() {
  SortController* c = Controller();
  if (!c || !c->AddTubeByCoin()) return;  // a tube already added, or too few coins
  UpdateAddTubeStatus(false);
  UpdateTube();
  RefreshButtons();
  if (Showed()) FrameReport::Shown(*this);
}

void SortCombatPanel::AddTubeByAds() {
  SortController* c = Controller();
  if (!c) return;
  // The video may outlast the panel, so the callback holds a handle and not `this`. The controller
  // runs it only once the tube was added to the same set-up of the level.
  Handle<SortCombatPanel> self = this;
  c->AddTubeByAds([self] {
    SortCombatPanel* panel = self.get();
    if (!panel) return;
    panel->UpdateAddTubeStatus(false);
    panel->UpdateTube();
    if (panel->Showed()) FrameReport::Shown(*panel);
  });
}

void SortCombatPanel::Undo() {
  SortController* c = Controller();
  // The controller's Undo does not test the allowance, so it is tested here; the last test leaves
  // a won or refused board as it is.
  if (!c || !c->CanUndo() || !c->AcceptsTaps()) return;
  c->Undo();
  RefreshButtons();
}

void SortCombatPanel::OpenPausePopup() {
  if (HUDBase* hud = Hud()) hud->Show<SortPausePopup>();
}

void SortCombatPanel::OpenLevelPopup() {
  if (HUDBase* hud = Hud()) hud->Show<SortLevelPopup>();
}

Frame* SortCombatPanel::OnBack() {
  OpenPausePopup();
  return this;
}

void SortCombatPanel::PlaceTubeButtons() {
  const SortController* c = Controller();
  GameObject* holder = tubeButtons.get();
  if (!c || !holder) return;
  const auto& tubes = c->Pipes();
  const SortTubeGrid* grid = group.get();
  const float scale = grid ? grid->transform().localScale().x : 1;
  // Half the tap area in world units: at a grid scale of 1.2, 1.45 × 5.6 becomes 1.74 × 6.72, so
  // the halves are 0.87 and 3.36.
  const Vector2 half{SortBoardLayout::TapSize.x * scale / 2,
                     SortBoardLayout::TapSize.y * scale / 2};
  // Runs to the longer of the two lists. Going from 9 tubes to 5, areas 0 to 4 are placed again
  // and 5 to 8 are switched off, kept for a later level.
  for (size_t i = 0; i < tubes.size() || i < tubeAreas_.size(); ++i) {
    if (i >= tubeAreas_.size()) {
      GameObject* area = GameObject::Create("tube" + std::to_string(i), holder);
      area->AddComponent<RectTransform>();
      area->AddComponent<Image>()->color = Color::clear();
      auto* button = area->AddComponent<SortTubeButton>();
      // The listener keeps the index, not the tube, since an area outlives the tubes of one level;
      // the controller looks up the current tube when tapped.
      const int index = static_cast<int>(i);
      button->AddListener(UiAction::Tagged(this, "tube",
                                           [index] {
                                             if (SortController* sort = SortController::Instance())
                                               sort->TapTube(index);
                                           }),
                          true);
      tubeAreas_.emplace_back(button);
    }
    SortTubeButton* button = tubeAreas_[i].get();
    if (!button) continue;
    const TubeGroup* tube = i < tubes.size() ? tubes[i].get() : nullptr;
    button->gameObject()->SetActive(tube != nullptr);
    if (!tube) continue;
    auto* rt = button->GetComponent<RectTransform>();
    // With both anchors at one point, sizeDelta is the area's full size and the anchored position
    // its centre, as the last two lines of the loop assume.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    const Vector3 centre =
        tube->transform().position() +
        Vector3(SortBoardLayout::TapOffset.x * scale, SortBoardLayout::TapOffset.y * scale, 0);
    const Vector2 a = rt->AnchoredPositionAtWorld(centre - Vector3(half.x, half.y, 0));
    const Vector2 b = rt->AnchoredPositionAtWorld(centre + Vector3(half.x, half.y, 0));
    rt->anchoredPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    rt->sizeDelta = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
}

Routine SortCombatPanel::HintAfter(float seconds, int level) {
  co_await WaitForSecondsRealtime{seconds};
  // The wait may outlast the level: a hint for level 0 must not appear on the next board, nor
  // after the win.
  const SortController* c = Controller();
  if (!c || c->CurrentLevel() != level || c->IsWon()) co_return;
  if (level == 0)
    ShowHint(kHintSelect, 0, true);
  else
    ShowHint(kHintSameColour, 1, false);
}

void SortCombatPanel::Tutorial() {
  StopCoroutine(hintRoutine_);  // a hint still waiting would cover this one
  step = 1;
  ShowHint(kHintMove, 1, true);
}

void SortCombatPanel::ShowHint(const std::string& text, int tubeIndex, bool hand) {
  Text* hint = txtTutorial.get();
  const SortController* c = Controller();
  const TubeGroup* tube = c ? c->Tube(tubeIndex) : nullptr;
  if (!hint || !tube) return;
  hint->gameObject()->SetActive(true);
  hint->text = text;
  if (auto* rt = hint->GetComponent<RectTransform>()) {
    Vector2 at = RectTransform::ScreenPointOf(tube->gameObject());
    // The drop is in screen pixels, so it is taken off before the point becomes an anchored
    // position.
    at.y -= realHeight;
    rt->anchoredPosition = rt->AnchoredPositionAt(at);
  }
  Transform& self = hint->transform();
  GameObject* pointer = self.childCount() > 0 ? self.GetChild(0)->gameObject() : nullptr;
  if (!pointer) return;
  // Stopped before the hand is placed or hidden, or the old loop would go on writing its height.
  handMove_.Kill();
  pointer->SetActive(hand);
  if (!hand) return;
  pointer->transform().SetLocalPosition({0, kHandRest, 0});
  // Swings between heights 120 and 220, half a second each way, in real time. It has no end of its
  // own, so HideHint and OnDestroy must kill it.
  handMove_ = Tweens::LocalMoveY(pointer->transform(), kHandRest + kHandRise, kHandStroke)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(-1, LoopType::Yoyo)
                  .SetRealTime()
                  .SetTarget(pointer);
}

void SortCombatPanel::HideHint() {
  handMove_.Kill();
  if (Text* hint = txtTutorial.get()) hint->gameObject()->SetActive(false);
}

}  // namespace rb
