// The documents kept by features above the player data, each registered with its owner.
#include "scenes/PlayerDocuments.h"

#include "board/LoadResource.h"
#include "game/PlayerClassicInfo.h"
#include "player/GameResource.h"
#include "player/PlayerLinks.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "player/TutorialSystemData.h"
#include "progression/NoteNotify.h"
#include "progression/Progression.h"
#include "sort/BrickSortModeData.h"

namespace rb {

// Each document is registered as a pair of functions, one that writes its owner to text and one
// that reads it back. They look the owner up when they run, not here, so what they use is the
// owner of that moment.
void RegisterPlayerDocuments() {
  SaveLoad::Register(SaveLoad::kTutorialKey,
                     {[] { return GameResource::Instance()->Tutorial()->SaveToJson(); },
                      [](const std::string& text) {
                        // The result of the load is dropped and false returned, so reading this
                        // document never asks for it to be stored again.
                        GameResource::Instance()->Tutorial()->LoadFromJson(text);
                        return false;
                      }});
  SaveLoad::Register(SaveLoad::kClassicKey, SaveLoad::DataDocument<PlayerClassicInfo>());
  SaveLoad::Register(SaveLoad::kSortKey, SaveLoad::DataDocument<BrickSortModeData>());
  // Without a stored tree the content's own state is the first document, stored at once.
  SaveLoad::Register(SaveLoad::kNoteNotifyKey,
                     {[] { return ResourceManager::instance()->NoteNotify().SaveToJson(); },
                      [](const std::string& text) {
                        // Negated on purpose: a load that fails returns true, which asks for the
                        // document to be stored.
                        return !ResourceManager::instance()->NoteNotify().LoadFromJson(text);
                      }});

  RegisterProgression();
  // The three links also look their source up on each call and answer 0 while it does not exist,
  // so a reader needs no null check of its own.
  PlayerLinks::levelCount = [] {
    const LoadResource* levels = LoadResource::Instance();
    return levels ? levels->LevelMax() : 0;
  };
  PlayerLinks::classicBestLevel = [] {
    ResourceManager* r = ResourceManager::instance();
    return r ? r->ClassicInfo().MaxReachLevel() : 0;
  };
  PlayerLinks::sortUnlockedLevel = [] {
    ResourceManager* r = ResourceManager::instance();
    return r ? r->SortModeData().UnlockLevel() : 0;
  };
}

}  // namespace rb
