// One row of the sort level list: five levels side by side.
#pragma once

#include <array>

#include "sort/SortLevelItem.h"
#include "ui/NodeBinder.h"

namespace rb {

class SortGroupLevelItem final : public Component, public IBindsNodes {
  REBOUND_COMPONENT(SortGroupLevelItem)

 public:
  static constexpr int kLevelsPerRow = 5;

  std::array<Handle<SortLevelItem>, kLevelsPerRow> levels;

  // Item i shows level `firstLevel` + i.
  void SetData(int firstLevel);

  void BindFields(NodeBinder& b) override;
};

}  // namespace rb
