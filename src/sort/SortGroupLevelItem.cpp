/*
 * Binds a row's five level items to the nodes item0 to item4 and gives them consecutive levels, so
 * a row starting at 10 shows 10 to 14; an empty handle is skipped.
 */
#include "sort/SortGroupLevelItem.h"

#include <string>

namespace rb {
namespace {

const std::array<const char*, SortGroupLevelItem::kLevelsPerRow> kNames = {
    "item0", "item1", "item2", "item3", "item4"};

}  // namespace

void SortGroupLevelItem::BindFields(NodeBinder& b) {
  for (size_t i = 0; i < levels.size(); ++i) b.Bind(kNames[i], levels[i]);
}

void SortGroupLevelItem::SetData(int firstLevel) {
  for (size_t i = 0; i < levels.size(); ++i)
    if (SortLevelItem* item = levels[i].get()) item->SetData(firstLevel + static_cast<int>(i));
}

}  // namespace rb
