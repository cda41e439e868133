/*
 * Builds the pieces of one tube and turns a tap on it into a lift, a drop or a swap. The contents
 * are read from the container's child order each time, so a lifted piece stops counting as soon as
 * it has another parent. The held piece and the tube it came from are kept by SortController,
 * shared by the tubes. Select asks it for both and picks SelectPiece, ReturnPiece or
 * MovePieceToTube, and CheckTube celebrates once a piece has landed.
 */
#include "sort/TubeGroup.h"

#include "audio/SoundManager.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"
#include "sort/BrickSortModeData.h"
#include "sort/Piece.h"
#include "sort/SortBoardLayout.h"
#include "sort/SortController.h"
#include "sort/SortDataBrickSprite.h"
#include "sort/SortRules.h"

namespace rb {
namespace {

constexpr float kLiftSpeed = 5000;  // reference pixels per second

}  // namespace

void TubeGroup::Initialize(const std::vector<int>& data, int index) {
  ChangeTube();
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece* piece = pieces[i].get();
    if (!piece) continue;
    if (i < data.size())
      piece->Initialize(data[i]);
    else
      Object::DestroyImmediate(piece->gameObject());
  }
  cPiece = 0;
  pipeIndex = index;
  // Comes after the surplus slots are gone, since the positions depend on how many children the
  // container has left.
  LayoutPieces();
}

void TubeGroup::SetStaus(bool status) {
  for (auto& handle : pieces) {
    Piece* piece = handle.get();
    if (!piece) continue;
    if (status)
      piece->gameObject()->SetActive(true);
    else
      Object::DestroyImmediate(piece->gameObject());
  }
  LayoutPieces();
}

void TubeGroup::ChangeTube() {
  if (SpriteRenderer* image = tupe.get())
    image->sprite = SortController::Data().BrickSprite().TubeSprite();
}

Piece* TubeGroup::GetPiece() const {
  GameObject* box = container.get();
  if (!box || box->transform().childCount() == 0) return nullptr;
  return box->transform().GetChild(0)->gameObject()->GetComponent<Piece>();
}

int TubeGroup::PieceCount() const {
  GameObject* box = container.get();
  return box ? box->transform().childCount() : 0;
}

std::vector<int> TubeGroup::Ids() const {
  std::vector<int> ids;
  if (GameObject* box = container.get())
    for (const auto& child : box->children())
      if (const Piece* piece = child->GetComponent<Piece>()) ids.push_back(piece->Id());
  return ids;
}

bool TubeGroup::IsFinishGroup() const {
  return SortRules::IsFinished(Ids());
}

// Counting from the bottom keeps the lower pieces still when the top changes: of three, the
// children get slots 2, 1 and 0, and without the first the other two still get 1 and 0.
void TubeGroup::LayoutPieces() {
  GameObject* box = container.get();
  if (!box) return;
  const int count = box->transform().childCount();
  for (int i = 0; i < count; ++i) {
    const Vector2 slot = SortBoardLayout::SlotPosition(count - 1 - i);
    box->transform().GetChild(i)->SetLocalPosition({slot.x, slot.y, 0});
  }
}

void TubeGroup::Select() {
  SortController* controller = SortController::Instance();
  if (!controller) return;
  // The last movement lands first (its win test included), as the next one would land it.
  controller->FinishMovement();
  if (!controller->AcceptsTaps()) return;
  Piece* held = controller->ItemChoose();
  const int current = controller->CurrentPipe();
  if (current == pipeIndex) {
    if (held) {
      // A piece taken from a finished tube finishes it again on its return, so the tube and win
      // checks run here too.
      ReturnPiece(held, current);
      CheckTube();
      controller->CheckWin();
    } else {
      SelectPiece();
    }
  } else if (held) {
    const Piece* top = GetPiece();
    // The -1 for a missing top is never compared, because CanDrop accepts an empty tube on its
    // count alone.
    if (SortRules::CanDrop(held->Id(), PieceCount(), top ? top->Id() : -1)) {
      MovePieceToTube(held, current);
    } else {
      // The held piece goes home before the next is lifted, as SelectPiece replaces the
      // controller's held piece.
      ReturnPiece(held, current);
      SelectPiece();
    }
  } else {
    SelectPiece();
  }
  // Follows any accepted tap on the first tube of level 0, whichever branch it took.
  if (controller->CurrentLevel() == 0 && controller->FirstTube() == this)
    EventDispatcher::Instance().Dispatch(EventKey::Tutorial{});
}

void TubeGroup::SelectPiece() {
  SortController* controller = SortController::Instance();
  Piece* top = GetPiece();
  GameObject* hover = header.get();
  if (!controller || !top || !hover) return;
  controller->FinishMovement();
  Transform& t = top->transform();
  t.SetParent(&transform(), true);  // out of the container: the tube holds one piece fewer
  const Vector3 to = hover->transform().position();
  const float speed = kLiftSpeed / SortBoardLayout::kPixelsPerUnit;
  // The time follows the distance, so lifts share one speed: 500 reference pixels take 0.1
  // seconds.
  const float duration = (to - t.position()).Magnitude() / speed;
  controller->SetNewMove(Tweens::Move(t, to, duration).SetEase(Ease::Linear));
  controller->SetItemChoose(top).SetCTube(this);
  SortController::PlaySound(AudioClipDefine::UiSelect);
}

void TubeGroup::ReturnPiece(Piece* curPiece, int curTube) {
  SortController* controller = SortController::Instance();
  if (!controller || !curPiece) return;
  if (TubeGroup* home = controller->Tube(curTube); home && home->Container()) {
    Transform& t = curPiece->transform();
    Tweens::Kill(t);  // the lift, if still under way
    t.SetParent(&home->Container()->transform(), true);
    // The first child is the top piece, and this has to be settled before LayoutPieces hands out
    // slots by order.
    t.SetAsFirstSibling();
    home->LayoutPieces();
  }
  controller->SetItemChoose(nullptr).SetCurrentTube(-1);
}

void TubeGroup::MovePieceToTube(Piece* curPiece, int curTube) {
  SortController* controller = SortController::Instance();
  GameObject* hover = header.get();
  // Everything is checked before MakeMove, so that a move that cannot be carried out is not
  // recorded.
  if (!controller || !curPiece || !hover || !container) return;
  controller->MakeMove(curTube, pipeIndex);
  // The landing callback may run after this tube is gone, so it holds a handle and looks the tube
  // up then.
  Handle<TubeGroup> self(this);
  controller->MovePiece(curPiece, hover->transform().position(), container.get(), [self] {
    if (TubeGroup* tube = self.get()) tube->CheckTube();
  });
  controller->SetCurrentTube(pipeIndex).SetItemChoose(nullptr);
  controller->AnnounceMove(curTube, pipeIndex);
}

void TubeGroup::CheckTube() {
  if (!IsFinishGroup()) return;
  if (ParticleSystem* burst = confetti.get()) burst->Play();
  SortController::Pulse(HapticKind::Medium);
  Tweens::ShakeRotation(transform(), 1, 7, 15, 90, true);
  // An empty tube passes the finish test as well, but gets no score sound.
  if (PieceCount() > 0) SortController::PlaySound(AudioClipDefine::GetScore);
}

}  // namespace rb
