// A small headless board for board and rules tests: an empty world with the shipped brick
// templates, a board container placed like the play field's, a board builder, a profile, and
// level data written in the test ("1:3" is a normal brick of life 3, "0" an empty cell).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/BlockSprite.h"
#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "board/BrickTemplates.h"
#include "board/GameLoader.h"
#include "board/LoadResource.h"
#include "board/PreviewSprite.h"
#include "board/TemplateCached.h"
#include "core/EventDispatcher.h"
#include "core/LogCapture.h"
#include "core/Slot.h"
#include "game/IngameData.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb::test {

// Nine cells a row, top row first.
using Rows = std::vector<std::string>;

inline const std::string kEmptyRow = "0 0 0 0 0 0 0 0 0";

// `rows` followed by the three empty rows every level ends with.
inline Rows WithEmptyBottom(Rows rows) {
  for (int i = 0; i < LoadResource::kEmptyBottomRows; ++i) rows.push_back(kEmptyRow);
  return rows;
}

// The dataID and dataValue strings of `rows`.
inline std::pair<std::string, std::string> Encode(const Rows& rows) {
  std::string ids, values;
  for (const std::string& row : rows) {
    std::istringstream cells(row);
    std::string cell;
    while (cells >> cell) {
      if (!ids.empty()) {
        ids += ',';
        values += ',';
      }
      auto colon = cell.find(':');
      ids += cell.substr(0, colon);
      values += colon == std::string::npos ? "0" : cell.substr(colon + 1);
    }
  }
  return {ids, values};
}

class BoardTest : public ::testing::Test {
 protected:
  // The play runs without the screens that later layers put above it.
  SlotScope emptySlots_ = Slots::AllowEmpty();
  void SetUp() override {
    World::Reset();
    IngameData::currentGameMode = GameMode::Normal;
    resources = GameObject::Create("Resources")->AddComponent<ResourceManager>();
    templates = BrickTemplates::Build();
    container = GameObject::Create("Board Container");
    GameObject* loaderObject = GameObject::Create("Game Loader");
    loader = loaderObject->AddComponent<GameLoader>();
    loader->blockContainer = container;
    loader->offsetX = -4;
    loader->offsetY = -4;
    levels = std::make_shared<LoadResource>();
    LoadResource::SetInstance(levels);
  }

  void TearDown() override {
    World::Reset();
    LoadResource::ResetInstance();
    TemplateCached::SetInstance(nullptr);
    BlockSprite::SetInstance(nullptr);
    PreviewSprite::SetInstance(nullptr);
    IngameData::currentGameMode = GameMode::Normal;
  }

  // Appends a level; returns its number.
  int AddLevel(const Rows& rows, int balls = 10) {
    auto [ids, values] = Encode(rows);
    levels->dataID.push_back(ids);
    levels->dataValue.push_back(values);
    levels->dataBallCount.push_back(balls);
    return levels->LevelMax() - 1;
  }

  // Builds `level` as the profile's current level.
  bool Load(int level, GameObject* preview = nullptr) {
    resources->PlayerInfo().cLevel = level;
    return loader->LoadBoard(preview);
  }

  BlockTarget* At(int row, int col) const { return CellAt(loader->blockTargets, row, col); }
  static float LocalY(const BlockTarget* b) { return b->transform().localPosition().y; }
  static bool Shown(const BlockTarget* b) { return b->gameObject()->activeSelf(); }

  // Runs frames of 1/60 s for `seconds` of real time.
  static void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) World::Step(1.f / 60);
  }

  LogCapture logs;
  ResourceManager* resources = nullptr;
  BrickTemplateSet templates;
  GameObject* container = nullptr;
  GameLoader* loader = nullptr;
  std::shared_ptr<LoadResource> levels;
};

}  // namespace rb::test
