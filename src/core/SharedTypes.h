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

// The game's sounds: gameplay asks the sound manager for one of these by id.
enum class AudioClipDefine {
  Success = 0,
  Fail = 1,
  Warning = 2,
  Touch = 3,
  laser = 4,
  BombSound1 = 5,
  BombSound2 = 6,
  UiSelect = 7,
  ResetBall = 8,
  PowerUp = 9,
  LevelSelect = 10,
  Bonus1Ball = 11,
  GetScore = 12,
  GetGem = 13,
  Counting = 14,
  BackgroundMusic = 15,
};

enum class NotifyType { Null = 0, NotifyMission = 1, NotifyRoyalPass = 2 };

struct SceneDefined {
  // Home and GamePlay are the same scene.
  enum class Index { Logo = 0, Home = 1, GamePlay = 1, SortBrick = 2 };
};

}  // namespace rb
