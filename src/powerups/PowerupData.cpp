/*
 * Answers what the player owns and has unlocked, changes item amounts, and reads the asset's
 * settings. Amounts and the unlocked level are read from the ResourceManager on each call and not
 * kept here. Without one, amounts are 0 and everything counts as locked. LoadAsset overwrites a
 * field only with a value that passes its checks.
 */
#include "powerups/PowerupData.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/Debug.h"
#include "player/Inventory.h"
#include "player/ItemDatabase.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

int PowerupData::Amount(int itemId) {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->Inventory().GetItem(itemId).a : 0;
}

bool PowerupData::Unlocked(int unlockAt) {
  ResourceManager* resources = ResourceManager::instance();
  // With unlockAt 9, a highest unlocked level of 8 is still locked and 9 is open.
  return resources && resources->PlayerInfo().LevelUnLock() >= unlockAt;
}

void PowerupData::CountPowerupUse() {
  EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{TypeMission::UsePowerUps, 1});
}

bool PowerupData::AddPowerup(int itemId, int count) {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return false;
  // Summed in 64 bits so that a large count cannot overflow. Owning 2 and adding -3 gives -1,
  // which is refused before anything changes.
  if (static_cast<long long>(Amount(itemId)) + count < 0) return false;
  resources->Inventory().Add(itemId, count);
  // One use is counted per call, whatever the size of the negative count.
  if (count < 0) CountPowerupUse();
  return true;
}

bool PowerupData::AddItem(int itemId, int count) {
  if (ResourceManager* resources = ResourceManager::instance())
    resources->Inventory().Add(itemId, count);
  return true;
}

void PowerupData::LoadAsset(const Json& json, const std::string& source) {
  // The list covers the latest load only; the fields are not reset, so a rejected entry leaves the
  // current value.
  problems_.clear();
  auto problem = [&](const std::string& where, const std::string& what) {
    problems_.push_back(source + ": " + where + ": " + what);
    Debug::LogError(problems_.back());
  };
  if (!json.is_object()) return problem("the whole asset", "not an object; using the defaults");
  auto whole = [&](const char* name, int& field, bool item) {
    auto it = json.find(name);
    if (it == json.end()) return problem(name, "missing; keeping " + std::to_string(field));
    // The type is tested first, so a text or a fraction is never read as a number; the range test
    // then makes the value fit an int.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1'000'000)
      return problem(name, "not a whole number from 0; keeping " + std::to_string(field));
    const int value = it->get<int>();
    // Item ids are checked only when the catalogue exists, so it has to be there before this load
    // for a wrong id to be caught.
    if (item && ItemDatabase::Instance() && !ItemDatabase::Instance()->Find(value))
      return problem(name, "item " + std::to_string(value) + " is not in the catalogue");
    field = value;
  };
  whole("undoUnlockAt", undoUnlockAt, false);
  whole("bompUnlockAt", bompUnlockAt, false);
  whole("shieldUnlockAt", shieldUnlockAt, false);
  whole("moreBallUnlockAt", moreBallUnlockAt, false);
  whole("removeBottomUnlockAt", removeBottomUnlockAt, false);
  whole("boosterUnlockAt", boosterUnlockAt, false);
  // From here on the fields are item ids, hence the catalogue check; the levels above skip it. A
  // bad field does not stop the ones after it.
  whole("bombItem", bombItem, true);
  whole("removeBottomItem", removeBottomItem, true);
  whole("moreBallItem", moreBallItem, true);
  whole("shieldItem", shieldItem, true);
  whole("undoItem", undoItem, true);
  whole("thunderItem", thunderItem, true);
  whole("missileItem", missileItem, true);
  whole("laserItem", laserItem, true);
}

}  // namespace rb
