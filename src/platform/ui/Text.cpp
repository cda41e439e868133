/*
 * Hands a label's fields to TextGenerator as TextSettings, for layout in its own rectangle or for
 * measuring.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"

namespace rb {

TextSettings Text::settings() const {
  TextSettings s;
  s.fontSize = static_cast<float>(fontSize);
  s.bold = bold;
  s.wrap = wrap;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.bestFit = resizeTextForBestFit;
  s.minSize = static_cast<float>(resizeTextMinSize);
  s.maxSize = static_cast<float>(resizeTextMaxSize);
  s.richText = richText;
  return s;
}

TextBlock Text::Layout() const {
  const RectTransform* rt = rectTransform();
  // Without a RectTransform the box is empty, and a zero width turns wrapping off in the
  // generator.
  Rect r = rt ? rt->rect() : Rect{};
  return TextGenerator::Layout(text, settings(), {r.width, r.height});
}

Vector2 Text::PreferredSize(float maxWidth) const {
  return TextGenerator::PreferredSize(text, settings(), maxWidth);
}

}  // namespace rb
