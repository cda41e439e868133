// Start-up load, save on pause and quit, and the online-minute timer.
#include "player/SaveLoadListener.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/Debug.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"

namespace rb {

void SaveLoadListener::Awake() {
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) return;
  // The documents are loaded once per run: loading again would drop unsaved progress.
  if (resources->IsLoaded()) return;
  SaveLoad::Load();
  isLoaded = true;
  resources->MarkLoaded();
  GameObject::DontDestroyOnLoad(gameObject());
  StartCoroutine(OnlineMinutes());
}

void SaveLoadListener::OnApplicationPause(bool paused) {
  if (paused && isLoaded) SaveLoad::Save();
}

void SaveLoadListener::OnApplicationQuit() {
  if (isLoaded) SaveLoad::Save();
}

Routine SaveLoadListener::OnlineMinutes() {
  while (true) {
    co_await WaitForSeconds{kOnlineMinuteSeconds};
    EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{TypeMission::OnlineMinutes, 1});
  }
}

}  // namespace rb
