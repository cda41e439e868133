// The registry of templates the board spawns from: one brick template per id, the preview-cell
// templates of the start popup, the effect registry and the ball template.
#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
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
  // Destroys the idle copies of every template, before the templates go.
  void DestroyPooled();
};

// The templates live in the main scene: this component, on the scene's root, warms their pools
// when the scene wakes, so play spawns without making objects, and gives up their idle copies
// when the scene goes (the pool outlives scenes; a copy must not outlive its template).
class TemplatePools : public Component {
  REBOUND_COMPONENT(TemplatePools)

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rb
