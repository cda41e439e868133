/*
 * Turns small grids of numbers into level data, boots the main scene headless on it and plays
 * turns there. Both Boot overloads end in the one taking a LoadResource, which leaves `runner` and
 * `session` ready for Step and PlayTurn. Booting again within a test first drops the old pair,
 * session before runner.
 */
#include "shooting/TurnFixture.h"

#include "shooting/Gun.h"

#include "scenes/GameScenes.h"

namespace rb::test {
namespace {

// A negative cell becomes `fill`: with fill 1, cells 2,-1,0 give "2,1,0". The bottom rows are
// zeros whatever the fill.
std::string Join(const std::vector<Row>& rows, int fill) {
  std::string out;
  auto add = [&out](int v) {
    if (!out.empty()) out += ",";
    out += std::to_string(v);
  };
  for (const Row& row : rows)
    for (int v : row) add(v < 0 ? fill : v);
  for (int i = 0; i < 9 * LoadResource::kEmptyBottomRows; ++i) add(0);
  return out;
}

}  // namespace

std::shared_ptr<LoadResource> MakeLevelData(const std::vector<TestLevel>& levels) {
  auto data = std::make_shared<LoadResource>();
  for (const TestLevel& level : levels) {
    data->dataID.push_back(Join(level.ids, 0));
    std::vector<Row> values = level.values;
    // Ids 18,0,1 without values give lives 1,0,1.
    if (values.empty())
      for (const Row& row : level.ids) {
        Row ones{};
        for (size_t c = 0; c < 9; ++c) ones[c] = row[c] ? 1 : 0;
        values.push_back(ones);
      }
    data->dataValue.push_back(Join(values, 1));
    data->dataBallCount.push_back(level.balls);
  }
  return data;
}

// May run twice in one test: GoldenReplayTest calls it between replays, then gtest calls it at the
// end.
void TurnFixture::TearDown() {
  session.reset();
  runner.reset();
  LoadResource::ResetInstance();
}

void TurnFixture::Boot(const std::vector<TestLevel>& levels, int level, uint64_t seed,
                       const std::string& inputScript) {
  Boot(MakeLevelData(levels), level, seed, inputScript);
}

void TurnFixture::Boot(std::shared_ptr<LoadResource> data, int level, uint64_t seed,
                       const std::string& inputScript) {
  session.reset();
  runner.reset();
  LoadResource::SetInstance(std::move(data));
  HeadlessConfig config;
  config.seed = seed;
  config.frameDelta = kFrame;
  config.bootScene = GameSceneIndex::Main;
  config.inputScript = inputScript;
  runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
  // A failed ASSERT returns from Boot only, so callers check HasFatalFailure() before using
  // `session`.
  ASSERT_TRUE(runner->Boot());
  session = std::make_unique<LevelSession>();
  std::string error;
  ASSERT_TRUE(session->Start(level, &error)) << error;
  if (!keepHand) session->gun()->TurnOffHand();
  Step();
}

void TurnFixture::Step(int frames) {
  runner->Step(frames);
}

void TurnFixture::PlayTurn(Vector2 direction) {
  ASSERT_TRUE(session->Fire(direction));
  // The limit is 7200 frames of 1/60 s, 120 game seconds.
  ASSERT_TRUE(session->RunTurn([this] { Step(); }, kTurnFrames)) << "the turn never ended";
}

}  // namespace rb::test
