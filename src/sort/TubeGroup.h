// One tube: its pieces are the ordered children of its container, the first child being the top
// piece; a lifted piece hovers at the header above it. A tap on the tube lifts, drops or swaps.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace rb {

class Piece;

class TubeGroup final : public Component {
  REBOUND_COMPONENT(TubeGroup)

 public:
  std::vector<Handle<Piece>> pieces;  // the template's four piece slots, first child first
  Handle<GameObject> header;
  Handle<GameObject> container;
  Handle<GameObject> selectButton;  // the tap area (a collider on the tube layer)
  Handle<SpriteRenderer> tupe;
  Handle<ParticleSystem> confetti;
  int cPiece = 0;
  int pipeIndex = 0;

  GameObject* Container() const { return container.get(); }
  GameObject* Header() const { return header.get(); }
  int TubeIndex() const { return pipeIndex; }

  // Slot i shows data[i] (data[0] the top piece); slots beyond the data are destroyed.
  void Initialize(const std::vector<int>& data, int index);
  // true shows every remaining slot; false destroys them all (an empty tube).
  void SetStaus(bool status);

  // The player tapped this tube.
  void Select();
  // Lifts the top piece to the header; nothing on an empty tube.
  void SelectPiece();
  // Puts `curPiece` back on top of tube `curTube` at once; nothing is held afterwards.
  void ReturnPiece(Piece* curPiece, int curTube);
  // Drops `curPiece`, lifted from tube `curTube`, onto this tube, recording the move.
  void MovePieceToTube(Piece* curPiece, int curTube);
  // Confetti, a haptic pulse and a shake when the tube is finished.
  void CheckTube();

  Piece* GetPiece() const;  // the top piece, or null
  int PieceCount() const;
  std::vector<int> Ids() const;  // top first
  bool IsFinishGroup() const;
  void ChangeTube();
  // Puts every piece of the container in its slot, counted from the bottom.
  void LayoutPieces();
};

}  // namespace rb
