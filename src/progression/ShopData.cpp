// Reading pack lists from content.
#include "progression/ShopData.h"

#include "core/JsonFields.h"
#include "progression/RewardCheck.h"

namespace rb {

namespace {

struct ShopContent {
  std::vector<PackItem> lstPack;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("lstPack", self.lstPack);
  }
};

}  // namespace

const PackItem* ShopData::GetPackByItemPack(rb::PackItemID id) const {
  for (const auto& pack : lstPack)
    if (pack.packItemID == id) return &pack;
  return nullptr;
}

void ShopData::LoadAsset(const Json& json, const std::string& source) {
  ShopContent content;
  if (!FromJson(json, content, source)) return;
  for (size_t p = 0; p < content.lstPack.size(); ++p) {
    PackItem& pack = content.lstPack[p];
    pack.lstItemClaim = KeepGrantableClaims(
        pack.lstItemClaim, source + ": lstPack[" + std::to_string(p) + "].lstItemClaim");
  }
  lstPack = std::move(content.lstPack);
}

}  // namespace rb
