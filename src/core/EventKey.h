// Every key of the event bus: the integer keys and the record types of the typed family.
#pragma once

#include "core/IEventParams.h"
#include "core/SharedTypes.h"

namespace rb {

// Gives each event its identity on the bus: an int constant for the integer family, or a struct
// derived from IEventParams for the typed one. The two families keep separate listener tables, so
// an event sent in one never reaches listeners of the other, however alike the names are. Blocks
// appear in the records only as pointers, so declaring the class is enough here.
class BlockTarget;

struct EventKey {
  // The numbers are the lookup keys of the listener tables and must stay distinct: two constants
  // with one value would share their listeners. Debug lines show the number, not the name.
  static constexpr int OnLoadHomeScene = 1000;
  static constexpr int OnLoadGamePlayScene = 1001;
  static constexpr int OnLoadTutorialScene = 1002;
  static constexpr int OnInventoryChanged = 1003;
  static constexpr int OnCoinChanged = 1004;
  static constexpr int OnSkinChanged = 1005;
  static constexpr int OnOpenGemHome = 1006;

  static constexpr int OnShooted = 2000;
  static constexpr int OnBoardChanged = 2001;
  // std::any_cast needs the exact type that was stored, so a listener must ask for BlockTarget*,
  // not const BlockTarget*.
  static constexpr int OnSquareTouch = 2002;  // payload: the brick hit (BlockTarget*)
  static constexpr int OnSquareHitByLaser = 2003;
  static constexpr int OnSquareDisable = 2004;
  static constexpr int OnSquareTakeHit = 2005;
  // Send a plain int: a payload stored as long makes any_cast<int> throw.
  static constexpr int OnLoadLevel = 2006;  // payload: int, the board builder's level number
  static constexpr int OnStartPlayGame = 2007;
  static constexpr int OnWinGame = 2008;
  static constexpr int OnLoseGame = 2009;
  static constexpr int OnPauseGame = 2010;
  static constexpr int OnRevive = 2011;
  static constexpr int OnPowerupAddBall = 2012;
  static constexpr int OnPowerupAtkSquare = 2013;
  static constexpr int OnShowStarEndGame = 2014;
  static constexpr int OnPerfect = 2015;
  static constexpr int OnCurrentScoreChanged = 2016;  // payload: int, score change of an undo
  static constexpr int OnAddScore = 2017;
  static constexpr int OnChangeBallInGame = 2018;
  static constexpr int OnNoBlockInBoard = 2019;
  static constexpr int OnShieldCollision = 2020;
  static constexpr int OnResizeCamera = 2021;
  static constexpr int OnUseBall = 2022;

  static constexpr int OnRewardAdsLoaded = 3003;
  static constexpr int OnGoldenAimBought = 3004;

  // Records: constructed with their fields in declaration order, e.g. InventoryChanged{id, amount}.
  struct GameStateChanged : IEventParams {
    GameState gameState = GameState::None;
    GameStateChanged() = default;
    // The implicit constructor does not make a bare value a record for the bus; the type has to be
    // named, as in Dispatch(EventKey::OnStartGame{5}), since Dispatch(5) means integer key 5.
    GameStateChanged(GameState gameState_) : gameState(gameState_) {}
  };
  struct ScoreChangedParam : IEventParams {
    int StepScore = 0;
    int CurrentScore = 0;
    // Not owned. Copying the record copies just the pointer, so all listeners see the same block;
    // it is null unless the sender sets it.
    BlockTarget* Block = nullptr;
    ScoreChangedParam() = default;
    ScoreChangedParam(int StepScore_, int CurrentScore_, BlockTarget* Block_)
        : StepScore(StepScore_), CurrentScore(CurrentScore_), Block(Block_) {}
  };
  // A different type from InventoryChanged, so listeners of one do not hear the other.
  struct OnInventoryChange : IEventParams {
    int ID = 0;
    OnInventoryChange() = default;
    OnInventoryChange(int ID_) : ID(ID_) {}
  };
  struct OnClassicModeScoreChanged : IEventParams {
    int Score = 0;
    OnClassicModeScoreChanged() = default;
    OnClassicModeScoreChanged(int Score_) : Score(Score_) {}
  };
  struct OnStartGame : IEventParams {
    int Level = 0;
    OnStartGame() = default;
    OnStartGame(int Level_) : Level(Level_) {}
  };
  struct OnSquareDisableParam : IEventParams {
    BlockTarget* Block = nullptr;
    OnSquareDisableParam() = default;
    OnSquareDisableParam(BlockTarget* Block_) : Block(Block_) {}
  };
  struct OnLoadScene : IEventParams {
    // A default-built record cannot be told from one that really means Logo.
    SceneDefined::Index Index = SceneDefined::Index::Logo;
    OnLoadScene() = default;
    OnLoadScene(SceneDefined::Index Index_) : Index(Index_) {}
  };
  struct InventoryChanged : IEventParams {
    int id = 0;
    int amount = 0;
    InventoryChanged() = default;
    InventoryChanged(int id_, int amount_) : id(id_), amount(amount_) {}
  };
  struct QuestUpdateValue : IEventParams {
    TypeMission questType = TypeMission::GetStart;
    int amount = 0;
    QuestUpdateValue() = default;
    QuestUpdateValue(TypeMission questType_, int amount_)
        : questType(questType_), amount(amount_) {}
  };
  struct QuestUpdateView : IEventParams {
    TypeMission type = TypeMission::GetStart;
    QuestUpdateView() = default;
    QuestUpdateView(TypeMission type_) : type(type_) {}
  };
  struct NotifyEvent : IEventParams {
    NotifyType notifyType = NotifyType::Null;
    NotifyEvent() = default;
    NotifyEvent(NotifyType notifyType_) : notifyType(notifyType_) {}
  };
  // With no fields, the type is the whole message. Dispatch<T>() without an object also works, but
  // then listeners that take the record are skipped and logged.
  struct ClaimRoyalPass : IEventParams {};
  struct LoadNewLevel : IEventParams {};
  struct Tutorial : IEventParams {};
};

}  // namespace rb
