// Sizes of the sort board in world units (a unit is 100 pixels of the 1080 × 2160 reference
// screen, so the camera shows 10.8 × 21.6 units) and how the tubes are arranged by their count.
#pragma once

#include "platform/Math.h"

namespace rb {

struct SortBoardLayout {
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float CameraSize = 10.8f;  // half the visible height
  static constexpr float GridY = -0.3f;       // centre of the tube grid

  // One tube cell, and where its pieces rest: slot 0 at the bottom.
  static constexpr float TubeWidth = 1.15f;
  static constexpr float TubeHeight = 4.7f;
  static constexpr float PieceSize = 0.98f;
  static constexpr float SymbolSize = 0.56f;
  static constexpr float SlotStep = 1.04f;
  static constexpr float FirstSlotY = -TubeHeight / 2 + 0.12f + PieceSize / 2;
  // Where a lifted piece hovers, above the tube's top.
  static constexpr float HeaderY = TubeHeight / 2 + 0.75f;
  // The tap area: the tube and the space above it where a lifted piece hovers.
  static constexpr Vector2 TapSize{TubeWidth + 0.3f, TubeHeight + 0.9f};
  static constexpr Vector2 TapOffset{0, 0.45f};
  static constexpr float LineSpacing = 1.6f;  // between two lines of tubes

  // The layer of the tubes' tap areas.
  static constexpr int TubeLayer = 11;

  // Drawing order of the board's sprites, back to front.
  static constexpr int OrderTube = 10;
  static constexpr int OrderPiece = 20;
  static constexpr int OrderFlying = 40;  // a piece on its way to another tube
  static constexpr int OrderConfetti = 50;

  static Vector2 SlotPosition(int slotFromBottom) {
    return {0, FirstSlotY + SlotStep * static_cast<float>(slotFromBottom)};
  }
};

// How the tubes of a level are arranged: the grid's scale, its number of lines and the
// horizontal spacing between tubes (reference pixels); the vertical spacing stays.
struct SortTubeArrangement {
  float scale = 1.2f;
  int lines = 1;
  float spacing = 100;

  static SortTubeArrangement For(int tubes) {
    if (tubes <= 4) return {1.2f, 1, 100};
    if (tubes == 5) return {1.2f, 1, 60};
    if (tubes <= 7) return {1.2f, 2, 100};
    if (tubes <= 9) return {1, 2, 100};
    if (tubes <= 12) return {1, 2, 60};
    return {0.9f, 2, 60};
  }
  bool operator==(const SortTubeArrangement&) const = default;
};

}  // namespace rb
