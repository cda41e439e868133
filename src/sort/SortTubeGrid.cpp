/*
 * Lays the tubes out in centred lines: Arrange takes the settings for a tube count, and Relayout
 * places the active children by them.
 */
#include "sort/SortTubeGrid.h"

#include <vector>

#include "platform/GameObject.h"

namespace rb {

void SortTubeGrid::Arrange(int tubes) {
  arrangement_ = SortTubeArrangement::For(tubes);
  transform().SetLocalScale({arrangement_.scale, arrangement_.scale, 1});
  constraintCount = arrangement_.lines;
  spacingX = arrangement_.spacing;
  Relayout();
}

void SortTubeGrid::Relayout() {
  std::vector<GameObject*> cells;
  for (const auto& child : gameObject()->children())
    if (child->activeSelf() && !child->IsDestroyed()) cells.push_back(child.get());
  const int n = static_cast<int>(cells.size());
  if (n == 0) return;
  // Kept within 1 to n, so the division below never meets zero.
  const int lines = constraintCount < 1 ? 1 : (constraintCount > n ? n : constraintCount);
  // Rounded up: 7 tubes in 2 lines give (7 + 1) / 2 = 4, which leaves 3 for the last line.
  const int perLine = (n + lines - 1) / lines;
  const float gapX = spacingX / SortBoardLayout::kPixelsPerUnit;
  const float gapY = spacingY / SortBoardLayout::kPixelsPerUnit;
  const float pitchY = cellSize.y + gapY;
  for (int i = 0; i < n; ++i) {
    const int line = i / perLine;
    const int inLine = line == lines - 1 ? n - perLine * (lines - 1) : perLine;
    const int column = i - line * perLine;
    const float width = inLine * cellSize.x + (inLine - 1) * gapX;
    const float x = -width / 2 + cellSize.x / 2 + column * (cellSize.x + gapX);
    // Centres the lines on the origin: two of them sit half a pitch above and below it.
    const float y = (static_cast<float>(lines - 1) / 2 - static_cast<float>(line)) * pitchY;
    cells[static_cast<size_t>(i)]->transform().SetLocalPosition({x, y, 0});
  }
}

}  // namespace rb
