// The classic mode's stage table (a ClassicModeData.json text): it reads, or every problem is
// named; a table that reads as playable generates a board of 200 rows over eight empty ones
// (from a fixed seed), and the board builds on the headless main scene.
#include "FuzzSupport.h"
#include "board/GameLoader.h"
#include "game/ClassicModeData.h"
#include "game/IngameData.h"
#include "platform/HeadlessRunner.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "scenes/GameScenes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rb;
  fuzz::QuietLog();
  const Json json = Json::parse(fuzz::Text(data, size), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return 0;
  ClassicModeData stages;
  stages.LoadAsset(json, "fuzz/ClassicModeData.json");
  if (!stages.IsPlayable()) return 0;

  Random::Seed(1);
  const ClassicModeData::Board board = stages.GetBoard();
  constexpr size_t kCells =
      (ClassicModeData::kRows + ClassicModeData::kEmptyRows) * ClassicModeData::kColumns;
  if (board.ids.size() != kCells || board.values.size() != kCells)
    fuzz::Broken("a board of " + std::to_string(board.ids.size()) + " ids and " +
                 std::to_string(board.values.size()) + " values");
  for (size_t k = kCells - ClassicModeData::kEmptyRows * ClassicModeData::kColumns; k < kCells; ++k)
    if (board.ids[k] != 0) fuzz::Broken("a brick in the empty rows under the board");

  HeadlessConfig config;
  config.seed = 1;
  config.bootScene = GameSceneIndex::Main;
  HeadlessRunner runner(config, RegisterGameScenes);
  if (!runner.Boot()) fuzz::Broken("the main scene did not boot");
  IngameData::currentGameMode = GameMode::Classic;
  GameLoader* loader = World::FindObjectOfType<GameLoader>();
  if (!loader || !loader->ClassicLoadBoard(board.ids, board.values))
    fuzz::Broken("a playable stage table whose board does not build");
  IngameData::currentGameMode = GameMode::Normal;
  return 0;
}
