// The registry of templates the board spawns from: one brick template per id, the preview-cell
// templates of the start popup, the effect registry and the ball template.
#pragma once

#include <memory>
#include <vector>

#include "platform/Object.h"

namespace rb {

class Ball;
class BlockTarget;
class PreviewItem;

// The effect templates (filled by the effects layer); warmed with the bricks.
class IEffectRegistry {
 public:
  virtual ~IEffectRegistry() = default;
  virtual void Preload() = 0;
};

class TemplateCached {
 public:
  static constexpr int kFirstPoolSize = 100;  // id 1, the commonest brick, and balls
  static constexpr int kPoolSize = 20;        // every other template from id 3 up

  // Index = brick id; entry 0 is never looked up (id 0 is an empty cell). Entries may be empty.
  std::vector<Handle<BlockTarget>> Blocks;
  std::vector<Handle<PreviewItem>> BlockPreviews;
  std::shared_ptr<IEffectRegistry> Effects;
  Handle<rb::Ball> Ball;

  // The registry in use: the one set last, else an empty one.
  static TemplateCached* Instance();
  static void SetInstance(std::shared_ptr<TemplateCached> templates);

  // The template of `id`, or null when there is none.
  BlockTarget* GetBlock(int id) const;
  BlockTarget* GetBlock() const;
  PreviewItem* GetBlockPreview(int id) const;
  // Warms the pools: bricks and previews, effects, balls.
  void Preload();
};

}  // namespace rb
