// One ball of the puzzle. The piece object sits in its tube's container at once when it moves;
// its icon (the picture, with the colour's symbol on it) flies there in the shared flying layer
// and lands with a squash and a bounce.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class Piece final : public Component {
  REBOUND_COMPONENT(Piece)

 public:
  static constexpr float SpeedMove = 10000;  // reference pixels per second
  // The layer that carries flying pieces above every tube (the sort panel, or the board).
  static inline Handle<GameObject> Trans;

  Handle<SpriteRenderer> icon;
  Handle<SpriteRenderer> symbol;  // a child of the icon
  int id = 0;
  Vector3 oldPosition;  // the icon's resting local position

  int Id() const { return id; }
  void Initialize(int id);
  // The icon shows sprite `id` of the sort sprite set, and its symbol when symbols are on.
  void UpdateUI();
  // Flies the icon through `path` (world points) at SpeedMove; at the end it returns under the
  // piece, squashes, slides to rest, runs `whenFinish` and bounces. The returned movement ends
  // when `whenFinish` has run (the bounce plays on by itself).
  TweenHandle MovePiece(std::vector<Vector3> path, std::function<void()> whenFinish);
  // The landing bounce of the icon.
  void PuddingAnimtion();

 protected:
  void Awake() override;
  void OnCloned() override;

 private:
  void SetIconOrder(int order);

  TweenHandle bounce_;
};

}  // namespace rb
