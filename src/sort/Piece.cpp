/*
 * Shows a sort piece and animates its icon from place to place. Only the icon's transform travels:
 * MovePiece lifts it onto the flying layer, runs it along a world path, hands it back to the piece
 * and settles it at the local position that Awake recorded. The caller's callback then runs and
 * the landing bounce starts. The Piece object itself is not moved here, so it must already stand
 * at its destination when the flight ends.
 */
#include "sort/Piece.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortBoardLayout.h"
#include "sort/SortController.h"
#include "sort/SortDataBrickSprite.h"
#include "sort/SortSettings.h"

namespace rb {
namespace {

constexpr float kSquashTime = 0.15f;
constexpr float kSettleTime = 0.2f;
constexpr float kBounceStep = 0.15f;

// Sums the legs, starting from `from`: (0,0) through (0,3) to (4,3) gives 3 + 4 = 7.
float PathLength(Vector3 from, const std::vector<Vector3>& path) {
  float length = 0;
  for (const Vector3& p : path) {
    length += (p - from).Magnitude();
    from = p;
  }
  return length;
}

}  // namespace

void Piece::Awake() {
  if (SpriteRenderer* i = icon.get()) oldPosition = i->transform().localPosition();
}

void Piece::OnCloned() {
  // A clone starts with an empty handle, so killing its bounce cannot reach that of the piece it
  // was copied from.
  bounce_ = {};
}

void Piece::Initialize(int newId) {
  id = newId;
  UpdateUI();
}

void Piece::UpdateUI() {
  const SortDataBrickSprite& sprites = SortController::Data().BrickSprite();
  if (SpriteRenderer* i = icon.get()) {
    const std::string* name = sprites.GetSprite(id);
    i->sprite = name ? *name : std::string();
  }
  if (SpriteRenderer* s = symbol.get()) {
    const std::string* name = sprites.GetSymbol(id);
    s->sprite = name ? *name : std::string();
    // The setting is read only here, so a change to it shows at the next UpdateUI.
    s->SetEnabled(name && SortSettings::ShowSymbols());
  }
}

void Piece::SetIconOrder(int order) {
  if (SpriteRenderer* i = icon.get()) i->sortingOrder = order;
  if (SpriteRenderer* s = symbol.get()) s->sortingOrder = order + 1;
}

TweenHandle Piece::MovePiece(std::vector<Vector3> path, std::function<void()> whenFinish) {
  SpriteRenderer* picture = icon.get();
  // With nothing to fly, whenFinish runs before this method returns, and the caller gets an empty
  // handle.
  if (!picture || path.empty()) {
    if (whenFinish) whenFinish();
    return {};
  }
  Transform& t = picture->transform();
  // Killed before the scale is reset, or the old bounce would go on changing the scale during the
  // flight.
  bounce_.Kill();  // a landing still bouncing
  t.SetLocalScale({1, 1, 1});
  if (GameObject* layer = Trans.get()) t.SetParent(&layer->transform(), true);
  t.SetEulerZ(0);  // upright in flight, even when it left a shaking tube
  SetIconOrder(SortBoardLayout::OrderFlying);

  const float worldSpeed = SpeedMove / SortBoardLayout::kPixelsPerUnit;
  // Measured before the path is moved into the tween. The time grows with the length, so long and
  // short flights have the same speed.
  const float duration = PathLength(t.position(), path) / worldSpeed;
  // The callbacks run later, when the piece may be gone, so they hold a handle and check it
  // instead of using `this`.
  Handle<Piece> self(this);
  return Tweens::Sequence()
      .Append(Tweens::Path(t, std::move(path), duration).SetEase(Ease::Linear))
      .AppendCallback([self] {
        Piece* piece = self.get();
        if (!piece || !piece->icon) return;
        Transform& picture = piece->icon->transform();
        // Back under the piece, because the settling move that follows works in the piece's local
        // space.
        picture.SetParent(&piece->transform(), true);
        picture.SetLocalEulerZ(0);
        piece->SetIconOrder(SortBoardLayout::OrderPiece);
      })
      .Append(Tweens::Scale(t, Vector3(0.5f, 1.5f, 1), kSquashTime).SetEase(Ease::Linear))
      .Join(Tweens::LocalMove(t, oldPosition, kSettleTime).SetEase(Ease::Linear))
      .AppendCallback([self, whenFinish = std::move(whenFinish)] {
        // The piece is looked up only after whenFinish, which may have destroyed it.
        if (whenFinish) whenFinish();
        if (Piece* piece = self.get()) piece->PuddingAnimtion();
      })
      .SetTarget(picture);
}

// Five steps of 0.15 seconds, 0.75 in all, swing between wide and tall by shrinking amounts; the
// last restores scale 1.
void Piece::PuddingAnimtion() {
  SpriteRenderer* picture = icon.get();
  if (!picture) return;
  Transform& t = picture->transform();
  static const Vector3 kSteps[] = {
      {1.2f, 0.5f, 1}, {0.8f, 1.2f, 1}, {1.1f, 0.8f, 1}, {0.9f, 1.05f, 1}, {1, 1, 1}};
  bounce_.Kill();
  SequenceHandle bounce = Tweens::Sequence();
  for (const Vector3& step : kSteps)
    bounce.Append(Tweens::Scale(t, step, kBounceStep).SetEase(Ease::Linear));
  bounce.SetTarget(picture);
  // Kept so that the next flight or bounce can stop this one.
  bounce_ = bounce;
}

}  // namespace rb
