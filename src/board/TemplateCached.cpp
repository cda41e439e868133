// Looking up and warming the templates the board spawns from.
#include "board/TemplateCached.h"

#include "board/BlockTarget.h"
#include "board/PreviewItem.h"
#include "core/PoolExtensions.h"
#include "core/PoolManager.h"
#include "shooting/Ball.h"

namespace rb {
namespace {

std::shared_ptr<TemplateCached>& Shared() {
  static std::shared_ptr<TemplateCached> shared;
  return shared;
}

// Null covers both an id outside the list and an entry whose handle resolves to nothing, so
// callers need only one test.
template <class T>
T* Entry(const std::vector<Handle<T>>& list, int id) {
  if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
  return list[id].get();
}

}  // namespace

TemplateCached* TemplateCached::Instance() {
  auto& shared = Shared();
  if (!shared) shared = std::make_shared<TemplateCached>();
  return shared.get();
}

// Replacing the registry can free the old one, so pointers from an earlier Instance() must not be
// kept across this call.
void TemplateCached::SetInstance(std::shared_ptr<TemplateCached> templates) {
  Shared() = std::move(templates);
}

BlockTarget* TemplateCached::GetBlock(int id) const {
  return Entry(Blocks, id);
}

BlockTarget* TemplateCached::GetBlock() const {
  return Entry(Blocks, 0);
}

PreviewItem* TemplateCached::GetBlockPreview(int id) const {
  return Entry(BlockPreviews, id);
}

// Works on the lists as they are at the time of the call, so they must be filled before it.
// Missing templates are passed over. Id 1 gets the larger pool, which is why the loops start
// higher up.
void TemplateCached::Preload() {
  if (BlockTarget* first = GetBlock(1)) PoolExtensions::RegisterPool(first, kFirstPoolSize);
  if (PreviewItem* first = GetBlockPreview(1)) PoolExtensions::RegisterPool(first, kFirstPoolSize);
  for (int id = 3; id < static_cast<int>(Blocks.size()); ++id) {
    if (BlockTarget* block = GetBlock(id)) {
      PoolExtensions::RegisterPool(block, kPoolSize);
      block->Preload();
    }
  }
  for (int id = 3; id < static_cast<int>(BlockPreviews.size()); ++id)
    if (PreviewItem* preview = GetBlockPreview(id))
      PoolExtensions::RegisterPool(preview, kPoolSize);
  if (Effects) Effects->Preload();
  if (rb::Ball* ball = Ball.get()) PoolExtensions::RegisterPool(ball, kFirstPoolSize);
}

void TemplateCached::DestroyPooled() {
  // Checked first so that teardown does not create a pool manager just to empty it.
  if (!PoolManager::Initialized()) return;
  PoolManager* pools = PoolManager::Instance();
  for (const auto& block : Blocks)
    if (BlockTarget* b = block.get()) pools->DestroyPooled(b);
  for (const auto& preview : BlockPreviews)
    if (PreviewItem* p = preview.get()) pools->DestroyPooled(p);
  if (rb::Ball* ball = Ball.get()) pools->DestroyPooled(ball);
}

void TemplatePools::Awake() {
  TemplateCached::Instance()->Preload();
}

// Walks the templates of the registry in use at this moment, so the one that was warmed in Awake
// should still be set when the scene goes.
void TemplatePools::OnDestroy() {
  TemplateCached::Instance()->DestroyPooled();
}

}  // namespace rb
