// One small cell of the level preview on the start popup: the brick's icon and its life.
#pragma once

#include <string>

#include "platform/Component.h"

namespace rb {

class Image;
class Text;

class PreviewItem : public Component {
  REBOUND_COMPONENT(PreviewItem)

 public:
  static constexpr float kCellSize = 80;  // canvas units per preview cell

  Handle<Image> icon;
  Handle<Text> txtHP;

  void Init(const std::string& icon, int hp);
  // What Init set, for readers without a UI backend.
  const std::string& IconName() const { return iconName_; }
  int HP() const { return hp_; }

 private:
  std::string iconName_;
  int hp_ = 0;
};

}  // namespace rb
