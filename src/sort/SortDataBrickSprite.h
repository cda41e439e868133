// The pictures of the sort mode: the tube, one piece sprite per colour id, and one symbol per
// colour id that is drawn on the piece so that colours can be told apart by shape too.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"

namespace rb {

class SortDataBrickSprite {
 public:
  std::string tubeSprite = "sort_tube";
  std::vector<std::string> spr;      // piece sprites by colour id
  std::vector<std::string> symbols;  // symbol sprites by colour id; may be shorter than spr

  const std::string& TubeSprite() const { return tubeSprite; }
  // spr[index], or nothing (null) when the index is negative or not below the sprite count.
  const std::string* GetSprite(int index) const;
  // The symbol of colour `index`, or null.
  const std::string* GetSymbol(int index) const;

  // The asset: {"tubeSprite": "...", "spr": [...], "symbols": [...]}.
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
