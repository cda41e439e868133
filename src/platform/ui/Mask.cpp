/*
 * Keeps each mask in the DrawIndex from Awake until OnDestroy.
 */
#include "platform/ui/Mask.h"

#include "platform/render/DrawIndex.h"

namespace rb {

void Mask::Awake() {
  DrawIndex::Add(this);
}
void Mask::OnDestroy() {
  DrawIndex::Remove(this);
}

}  // namespace rb
