/*
 * Holds the state of one board and takes it from set-up through the moves to the win.
 * StartCurrentLevel clears the old tubes, checks the level, builds the new ones and only then
 * tells the bus. A tap ends in TubeGroup::Select, whether it comes from Update, TapTube or
 * PlayMove; MovePiece changes the tubes' order at once, and the landing of a move can run CheckWin
 * and then Win. MovePiece, PlayMove and Undo finish movingTween first, while a set-up kills it.
 * After a win cLevel already names the next level, but boardLevel_ stays with the tubes on screen.
 */
#include "sort/SortController.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/Logs.h"
#include "platform/Collider2D.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Services.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "sort/BrickSortModeData.h"
#include "sort/Piece.h"
#include "sort/SortBoardLayout.h"
#include "sort/SortDataBrickSprite.h"
#include "sort/SortEvents.h"
#include "sort/SortLinks.h"
#include "sort/SortRules.h"
#include "sort/SortTubeGrid.h"
#include "sort/TubeGroup.h"

namespace rb {

BrickSortModeData& SortController::Data() {
  if (ResourceManager* resources = ResourceManager::instance()) return resources->SortModeData();
  static BrickSortModeData standalone;  // no player data in this scene: the shipped assets
  return standalone;
}

void SortController::OnAwake() {
  moveStorage.clear();
  matrix.clear();
  tubes.clear();
}

void SortController::OnCloned() {
  // Handles copied from the original would still name its tubes, and InitData would destroy those
  // on the copy's first set-up.
  tubes.clear();
  itemChoose = {};
  movingTween = {};
}

bool SortController::IsChoose() const {
  return itemChoose.get() != nullptr;
}

Piece* SortController::ItemChoose() const {
  return itemChoose.get();
}

// Null for an index outside the list, including the -1 that cPipe holds when no tube is chosen, so
// callers test the result and not the index.
TubeGroup* SortController::Tube(int index) const {
  if (index < 0 || index >= static_cast<int>(tubes.size())) return nullptr;
  return tubes[static_cast<size_t>(index)].get();
}

SortController& SortController::SetItemChoose(Piece* piece) {
  itemChoose = piece;
  return *this;
}

SortController& SortController::SetCTube(const TubeGroup* tube) {
  cPipe = tube ? tube->TubeIndex() : -1;
  return *this;
}

SortController& SortController::SetCurrentTube(int index) {
  cPipe = index;
  return *this;
}

SortController& SortController::SetCurrentLevel(int index) {
  cLevel = index;
  return *this;
}

void SortController::LoadLevel(int level) {
  if (level != -1) cLevel = level;
  StartCurrentLevel();
}

void SortController::StartModeLevel() {
  LoadLevel(Data().CurrentLevel());
}

void SortController::InitData() {
  // Killed, where FinishMovement would complete it: a landing now would run the win test on a
  // board about to go.
  movingTween.Kill();
  for (auto& handle : tubes) {
    TubeGroup* tube = handle.get();
    if (!tube) continue;
    // An icon in flight sits in the flying layer, outside its tube: it goes with its piece.
    for (Piece* piece : tube->gameObject()->GetComponentsInChildren<Piece>(true))
      if (SpriteRenderer* icon = piece->icon.get();
          icon && icon->transform().parent() != &piece->transform())
        Object::Destroy(icon->gameObject());
    tube->gameObject()->SetActive(false);
    Object::Destroy(tube->gameObject());
  }
  tubes.clear();
  cPipe = -1;
  itemChoose = {};
  matrix.clear();
}

const SortLevelReport& SortController::CheckLevel(int level, bool solve) {
  auto it = checked_.find(level);
  // A stored report serves unless the solver is wanted and has not run yet. After CheckLevel(7,
  // false), a call with true checks level 7 again and replaces the entry; later calls of either
  // kind reuse it. The returned reference points into the map, so a replacement changes what it
  // shows.
  if (it != checked_.end() && (it->second.solved || !solve)) return it->second.report;
  SortSolver solver;
  solver.maxStates = kCheckStates;
  BrickSortModeData& data = Data();
  Checked entry{
      CheckSortLevel(data.GameLoader(), level, &data.BrickSprite(), solve ? &solver : nullptr),
      solve};
  return checked_.insert_or_assign(level, std::move(entry)).first->second.report;
}

void SortController::StartCurrentLevel() {
  moveStorage.clear();
  pipeAdded = 0;
  // A negative level also ends up at the last level, not the first.
  if (!CanLoadLevel()) {
    cLevel = SortLevels::kLastLevel;
    Debug::Log("[Sort] level coming soon!");
    SortLinks::notice.Call(&ISortNotice::ShowInfo, "level coming soon!");
  }
  InitData();
  // Raised even when the same level starts again, so AddTubeByAds can tell a replay from the board
  // its video was started for.
  ++levelSerial_;
  won_ = false;
  levelLoaded_ = false;
  boardLevel_ = cLevel;

  const SortLevelReport& report = CheckLevel(cLevel, true);
  if (!report.playable()) {
    Debug::LogError(report.problem + "; the level is refused");
  } else {
    // Giving up, at the state limit for instance, proves nothing either way, so the level still
    // counts as playable.
    if (report.solution.result == SortSolution::Result::GaveUp)
      Debug::LogWarning("[Sort] level " + std::to_string(cLevel) + " was not proven solvable (" +
                        report.solution.problem + "); it is played anyway");
    matrix = *report.tubes;
    for (const auto& list : matrix) AddTube(list);
    levelLoaded_ = true;
  }
  if (SortTubeGrid* grid = container.get()) grid->Arrange(static_cast<int>(tubes.size()));
  timeBack = kUndoPerLevel;
  // Sent last, and for a refused level too: listeners read the tubes, the undo count and the
  // loaded flag.
  EventDispatcher::Instance().Dispatch(EventKey::LoadNewLevel{});
}

TubeGroup* SortController::AddTube(const std::vector<int>& data) {
  GameObject* original = tubeTemplate.get();
  SortTubeGrid* grid = container.get();
  if (!original || !grid) {
    Debug::LogError("[Sort] the board has no tube template or grid");
    return nullptr;
  }
  GameObject* copy = GameObject::Instantiate(original, grid->gameObject());
  copy->SetActive(true);
  TubeGroup* tube = copy->GetComponent<TubeGroup>();
  if (!tube) {
    Object::Destroy(copy);
    return nullptr;
  }
  // Listed before Initialize so that the index passed is its place in the list: a bonus tube after
  // five others gets 5.
  tubes.emplace_back(tube);
  tube->Initialize(data, static_cast<int>(tubes.size()) - 1);
  tube->SetStaus(!data.empty());
  return tube;
}

bool SortController::CheckWin() {
  // The won_ test keeps a later landing from counting the win twice. The test for no tubes matters
  // because the loop below would let an empty board pass.
  if (!levelLoaded_ || won_ || tubes.empty()) return false;
  for (const auto& handle : tubes) {
    const TubeGroup* tube = handle.get();
    if (tube && !tube->IsFinishGroup()) return false;
  }
  // A lifted piece belongs to no tube: the board is not sorted while one is held.
  if (itemChoose) return false;
  Win();
  return true;
}

void SortController::Win() {
  if (won_) return;
  won_ = true;
  Pulse(HapticKind::Warning);
  PlaySound(AudioClipDefine::Success);
  BrickSortModeData& data = Data();
  // Kept for the log and the event, since cLevel moves on below. With the sort data at level 4,
  // winning 4 unlocks the next level, while winning 2 again unlocks nothing.
  const int won = cLevel;
  if (cLevel >= data.CurrentLevel()) data.SetNextUnlockLevel();
  ++cLevel;
  Logs::Log(LogStep("[Sort] level " + std::to_string(won + 1) + " won in " +
                    std::to_string(moveStorage.size()) + " moves"));
  EventDispatcher::Instance().Dispatch(
      SortLevelWon{won, static_cast<int>(moveStorage.size()), data.UnlockLevel()});
  SortLinks::resultPopup.Call(&ISortResultPopup::ShowSortResult);
}

void SortController::FinishMovement() {
  // Completing may start nothing new; the handle reads inactive afterwards.
  TweenHandle running = movingTween;
  // Emptied before completing, because the landing's callbacks may come back here and would
  // otherwise complete the same movement again.
  movingTween = {};
  if (running.IsActive()) running.Complete();
}

void SortController::SetNewMove(TweenHandle tween) {
  FinishMovement();
  movingTween = tween;
}

TweenHandle SortController::MovePiece(Piece* piece, Vector3 posTo, GameObject* tube,
                                      std::function<void()> whenFinish) {
  if (!piece || !tube) return {};
  // A piece still in flight must land before its start point is read, or the new path would begin
  // in mid-air.
  FinishMovement();
  // From (0, 1) to (2, 3) the path bends at (0, 3); from (0, 3) to (2, 1) it bends at (2, 3). At
  // equal heights the bend is the target itself.
  const Vector3 from =
      piece->icon ? piece->icon->transform().position() : piece->transform().position();
  // Up first, then across when the target is higher; otherwise across first, then down.
  const Vector3 corner =
      posTo.y > from.y ? Vector3(from.x, posTo.y, from.z) : Vector3(posTo.x, from.y, posTo.z);

  TweenHandle flight;
  {
    // The icon leaves first, so it stays where it is seen while the piece changes tubes.
    Handle<SortController> self(this);
    std::function<void()> landing;
    // The win test belongs only to moves that pass `whenFinish`; Undo passes none, so its landing
    // cannot win. `whenFinish` still runs if the controller is gone by then.
    if (whenFinish)
      landing = [self, whenFinish = std::move(whenFinish)] {
        if (SortController* c = self.get()) c->CheckWin();
        whenFinish();
      };
    flight = piece->MovePiece({corner, posTo}, std::move(landing));
  }
  Transform& t = piece->transform();
  Tweens::Kill(t);
  // The piece keeps its world position and becomes the first child, which is the top of the tube.
  // LayoutPieces comes after, so that it sees the new order.
  t.SetParent(&tube->transform(), true);
  t.SetAsFirstSibling();
  if (TubeGroup* owner = tube->GetComponentInParent<TubeGroup>()) owner->LayoutPieces();
  PlaySound(AudioClipDefine::Touch);
  SetNewMove(flight);
  return flight;
}

void SortController::Undo() {
  if (moveStorage.empty()) return;
  FinishMovement();
  // cPipe still names the held piece's tube here, so the return has to come before cPipe is
  // cleared.
  if (Piece* held = itemChoose.get())
    if (TubeGroup* home = Tube(cPipe)) home->ReturnPiece(held, cPipe);
  itemChoose = {};
  cPipe = -1;
  // The stored move runs backwards: for (0, 2) the top piece of tube 2 flies back to tube 0.
  const auto [from, to] = moveStorage.back();
  TubeGroup* source = Tube(to);
  TubeGroup* target = Tube(from);
  if (source && target && target->Header())
    if (Piece* top = source->GetPiece())
      MovePiece(top, target->Header()->transform().position(), target->Container());
  --timeBack;
  RemoveLastMove();
  PlaySound(AudioClipDefine::ResetBall);
}

bool SortController::CanAddTube() const {
  return pipeAdded == 0 && levelLoaded_ && !won_;
}

bool SortController::AddBonusTube() {
  if (!CanAddTube()) return false;
  TubeGroup* tube = AddTube({});
  if (!tube) return false;
  // Counted only once a tube exists, so a failed attempt does not use up the level's one extra
  // tube.
  ++pipeAdded;
  // The grid takes the arrangement of the new count, so the extra tube never runs off screen.
  if (SortTubeGrid* grid = container.get()) grid->Arrange(static_cast<int>(tubes.size()));
  PlaySound(AudioClipDefine::PowerUp);
  return true;
}

bool SortController::AddTubeByCoin() {
  if (!CanAddTube()) return false;
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return false;
  Inventory& inventory = resources->Inventory();
  if (inventory.GetItem(ConstantItemID::CoinId).a < kExtraTubeCoins) return false;
  inventory.Remove(ConstantItemID::CoinId, kExtraTubeCoins);
  return AddBonusTube();
}

bool SortController::AddTubeByAds(std::function<void()> onAdded) {
  if (!CanAddTube()) return false;
  ISortRewardedVideo* video = SortLinks::rewardedVideo.get();
  if (!video) {
    Debug::Log("[Sort] no rewarded video service; no tube added");
    return false;
  }
  Handle<SortController> self(this);
  const int serial = levelSerial_;
  video->ShowRewardVideo([self, serial, onAdded = std::move(onAdded)] {
    SortController* c = self.get();
    if (!c || c->levelSerial_ != serial) return;  // the level changed while the video ran
    // AddBonusTube tests CanAddTube again: if a tube was bought with coins or the level was won
    // while the video ran, it refuses and `onAdded` is not called.
    if (c->AddBonusTube() && onAdded) onAdded();
  });
  return true;
}

void SortController::PlayNextLevel() {
  BrickSortModeData& data = Data();
  // The level after the one won. The mode's level moves on only when that was the mode's level:
  // after an earlier level picked from the list, moving it on would open a level never unlocked.
  const int next = boardLevel_ + 1;
  // With the sort data at 3, winning 3 moves it on and plays 4; winning 1 leaves it at 3 and plays
  // 2.
  if (boardLevel_ == data.CurrentLevel()) data.SetCurrentNextLevel();
  LoadLevel(next);
}

void SortController::ReplayWonLevel() {
  // Win has moved cLevel past the board, so it is set back; before a win nothing needs setting
  // back.
  if (won_) cLevel = boardLevel_;
  StartCurrentLevel();
}

bool SortController::TapTube(int index) {
  TubeGroup* tube = Tube(index);
  if (!tube) return false;
  tube->Select();
  return true;
}

bool SortController::PlayMove(int from, int to) {
  // Comes before AcceptsTaps, because completing the last landing can win the level.
  FinishMovement();
  if (!AcceptsTaps() || from == to) return false;
  TubeGroup* source = Tube(from);
  TubeGroup* target = Tube(to);
  if (!source || !target) return false;
  // A piece still held goes home first, as a tap on its own tube would put it.
  if (Piece* held = itemChoose.get())
    if (TubeGroup* home = Tube(cPipe)) home->ReturnPiece(held, cPipe);
  const Piece* piece = source->GetPiece();
  const Piece* top = target->GetPiece();
  // An empty target passes -1 as its top id. Testing the rule before the first tap keeps an
  // illegal move from lifting a piece.
  if (!piece || !SortRules::CanDrop(piece->Id(), target->PieceCount(), top ? top->Id() : -1))
    return false;
  source->Select();
  target->Select();
  return true;
}

void SortController::RefreshSymbols() {
  for (const auto& handle : tubes)
    if (TubeGroup* tube = handle.get())
      for (Piece* piece : tube->gameObject()->GetComponentsInChildren<Piece>(true))
        piece->UpdateUI();
}

SortTubeLists SortController::Snapshot() const {
  SortTubeLists out;
  // A tube whose object is gone gives an empty list, so places in the result still match tube
  // indices.
  for (const auto& handle : tubes) out.push_back(handle ? handle->Ids() : std::vector<int>());
  return out;
}

std::string SortController::LogStep(const std::string& name) const {
  std::string text = name + "\n";
  for (const auto& [from, to] : moveStorage)
    text += std::to_string(from) + " " + std::to_string(to) + "\n";
  return text;
}

void SortController::AnnounceMove(int from, int to) {
  // The count includes this move only if MakeMove stored it before the call.
  EventDispatcher::Instance().Dispatch(
      SortMoveMade{boardLevel_, from, to, static_cast<int>(moveStorage.size())});
}

void SortController::PlaySound(AudioClipDefine clip) {
  if (SoundManager* sound = World::FindObjectOfType<SoundManager>(true)) sound->PlayAudioClip(clip);
}

void SortController::Pulse(HapticKind kind) {
  const SoundManager* sound = World::FindObjectOfType<SoundManager>(true);
  // Without a sound manager the saved setting decides, and one never saved counts as off.
  const bool vibration =
      sound ? sound->Vibration() : Services::Store().GetInt(SoundManager::kVibration, 0) == 1;
  if (vibration) Services::GetHaptics().Pulse(kind);
}

TubeGroup* SortController::TubeUnderPointer() const {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  const Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
  // A hit counts only when its tube is in `tubes`, so one already dropped by InitData cannot be
  // selected.
  for (Collider2D* hit :
       Physics2D::OverlapPointAll({world.x, world.y}, LayerBit(SortBoardLayout::TubeLayer)))
    if (TubeGroup* tube = hit->gameObject()->GetComponentInParent<TubeGroup>())
      for (const auto& handle : tubes)
        if (handle.get() == tube) return tube;
  return nullptr;
}

void SortController::Update() {
  if (!Input::GetMouseButtonDown(0) || Input::touchCount() != 1) return;
  // Presses on the panel's tap areas arrive through TapTube; without this test the same press
  // could select the tube a second time.
  if (const EventSystem* events = EventSystem::current();
      events && events->IsPointerOverGameObject())
    return;  // the screens over the board take it
  if (TubeGroup* tube = TubeUnderPointer()) tube->Select();
}

}  // namespace rb
