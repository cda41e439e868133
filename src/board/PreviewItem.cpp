// A preview cell shows a brick's icon and starting life.
#include "board/PreviewItem.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rb {

void PreviewItem::Init(const std::string& iconSprite, int hp) {
  iconName_ = iconSprite;
  hp_ = hp;
  if (Image* image = icon.get()) image->sprite = iconSprite;
  if (Text* text = txtHP.get()) text->text = std::to_string(hp);
}

}  // namespace rb
