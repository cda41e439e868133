// The grid that holds the tubes: its active children in order, in one or two centred lines
// (the first line takes the larger half), scaled as a whole.
#pragma once

#include "platform/Component.h"
#include "sort/SortBoardLayout.h"

namespace rb {

class SortTubeGrid final : public Component {
  REBOUND_COMPONENT(SortTubeGrid)

 public:
  int constraintCount = 1;  // lines of tubes
  float spacingX = 100;     // reference pixels between tubes in a line
  Vector2 cellSize{SortBoardLayout::TubeWidth, SortBoardLayout::TubeHeight};
  float spacingY = SortBoardLayout::LineSpacing * SortBoardLayout::kPixelsPerUnit;

  // Scale, lines and spacing for `tubes` tubes, then the layout.
  void Arrange(int tubes);
  // Places the active children by the current settings.
  void Relayout();
  const SortTubeArrangement& Arrangement() const { return arrangement_; }

 private:
  SortTubeArrangement arrangement_;
};

}  // namespace rb
