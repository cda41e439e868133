// Enumerations that events carry between subsystems; they live here so that the event keys and
// every feature folder can name them without including each other.
#pragma once

namespace rb {

// The play state of the game state machine.
enum class GameState {
  None = 0,
  Playing = 1,
  Revoking = 2,
  Pausing = 3,
  LoadBoard = 4,
  GameOver = 5,
  WinGame = 6,
  Preview = 7,
  Revive = 8,
};

enum class GameMode { Normal = 0, Classic = 1, Merge = 2, Sort = 3 };

// Kinds of daily mission and royal pass progress.
enum class TypeMission {
  GetStart = 0,
  BreakBricks = 1,
  OnlineMinutes = 2,
  UsePowerUps = 3,
  PlayMode = 4,
  PassLevels = 5,
};

enum class NotifyType { Null = 0, NotifyMission = 1, NotifyRoyalPass = 2 };

struct SceneDefined {
  // Home and GamePlay are the same scene.
  enum class Index { Logo = 0, Home = 1, GamePlay = 1, SortBrick = 2 };
};

}  // namespace rb
