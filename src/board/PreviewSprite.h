// The icons of the start popup's preview cells, indexed by brick id.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rb {

class PreviewSprite {
 public:
  std::vector<std::string> Data;  // sprite names; "" where an id has no icon

  // The registry in use: the one set last, else an empty one.
  static PreviewSprite* Instance();
  static void SetInstance(std::shared_ptr<PreviewSprite> sprites);

  // The icon of `id`, or "" when `id` is not below the list's count.
  std::string GetPreviewSprite(int id) const;
};

}  // namespace rb
