// The seven saved documents as a start finds them: one line of the input per document, in save
// order ("tutk", "sk", "inventory", "playInfo", "cik", "smk", "noteNotify"; an empty line leaves
// the key absent). Whatever is stored, a start loads and saves without a crash, and what it
// saved is stable: load, save, load, save gives the same texts.
#include <map>
#include <memory>
#include <sstream>

#include "FuzzSupport.h"
#include "core/EventDispatcher.h"
#include "platform/Clock.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "player/GameResource.h"
#include "player/ItemDatabase.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "scenes/PlayerDocuments.h"

namespace rb::fuzz {
namespace {

using Texts = std::map<std::string, std::string>;

// A start of the game on `store`: its documents loaded, then saved as at quit.
Texts StartAndSave(MemoryStore& store) {
  static FixedClock clock;
  clock.Set(Ticks::FromDateTime({2026, 12, 23, 10, 0, 0}));
  World::Reset();
  Time::SetTimeScale(1);
  EventDispatcher::Dispose();
  ItemDatabase::Release();
  GameResource::SetInstance(nullptr);
  Services::SetStore(&store);
  Services::SetClock(&clock);
  RegisterPlayerDocuments();
  GameObject::Create("Resources")->AddComponent<ResourceManager>();
  SaveLoad::Load();
  SaveLoad::Save();
  Texts texts;
  for (const std::string& key : SaveLoad::DocumentKeys()) texts[key] = store.GetString(key, "");
  World::Reset();
  EventDispatcher::Dispose();
  Services::SetStore(nullptr);
  Services::SetClock(nullptr);
  return texts;
}

}  // namespace
}  // namespace rb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rb;
  fuzz::QuietLog();
  MemoryStore store;
  std::istringstream lines(fuzz::Text(data, size));
  std::string line;
  for (const std::string& key : SaveLoad::DocumentKeys()) {
    if (!std::getline(lines, line)) break;
    if (!line.empty()) store.SetString(key, line);
  }
  store.Flush();

  const fuzz::Texts first = fuzz::StartAndSave(store);
  auto again = store.Reopen();
  const fuzz::Texts second = fuzz::StartAndSave(*again);
  for (const auto& [key, text] : first)
    if (second.at(key) != text)
      fuzz::Broken("\"" + key + "\" changed between two saves:\n  " + text + "\n  " +
                   second.at(key));
  return 0;
}
