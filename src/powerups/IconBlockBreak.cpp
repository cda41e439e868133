#include "powerups/IconBlockBreak.h"

#include <algorithm>

#include "board/BlockView.h"
#include "platform/render/SpriteRenderer.h"

namespace rb {

void IconBlockBreak::Init(int squareType, Color color) {
  SpriteRenderer* s = icon.get();
  if (!s) return;
  float turn = 0;
  switch (squareType) {
    case BlockId::RowBreaker:
      s->sprite = line;
      break;
    case BlockId::ColumnBreaker:
      s->sprite = line;
      turn = 90;
      break;
    case BlockId::CrossBreaker:
      s->sprite = cross;
      break;
    case BlockId::AreaBreaker:
      s->sprite = block;
      break;
    default:
      break;
  }
  s->transform().SetLocalEulerZ(turn);
  s->transform().SetLocalScale({kScale, kScale, 1});
  SetColor(color);
}

Color IconBlockBreak::Darkened(Color c) {
  // Scaling r, g and b by the same factor keeps hue and saturation and scales the value.
  return {c.r * kDarken, c.g * kDarken, c.b * kDarken, c.a};
}

void IconBlockBreak::SetColor(Color color) {
  if (SpriteRenderer* s = icon.get()) s->color = Darkened(color);
}

}  // namespace rb
