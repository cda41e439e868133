// The sort scene's puzzle: builds a level's tubes from its lists, keeps the move history, the
// held piece and the current movement, tests for the win, and offers the extra tube and undo.
// The logical state is the child order of the tube containers; animations only follow it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/SharedTypes.h"
#include "core/SingletonBind.h"
#include "platform/DeviceServices.h"
#include "platform/tween/TweenHandle.h"
#include "sort/BrickSortLoader.h"
#include "sort/SortLevelCheck.h"

namespace rb {

class BrickSortModeData;
class Piece;
class SortTubeGrid;
class TubeGroup;

class SortController final : public SingletonBind<SortController> {
  REBOUND_COMPONENT(SortController)

 public:
  static constexpr int kUndoPerLevel = 5;
  static constexpr int kExtraTubeCoins = 100;
  // The in-game check of a level gives up after this many states and lets the level play.
  static constexpr size_t kCheckStates = 200'000;

  int cLevel = 0;  // from the scene, then from the sort data when the panel starts
  Handle<GameObject> tubeTemplate;
  Handle<SortTubeGrid> container;
  int lastTimeCoin = 0;
  SortTubeLists matrix;
  std::vector<std::pair<int, int>> moveStorage;  // (from, to), oldest first
  std::vector<Handle<TubeGroup>> tubes;
  int cPipe = -1;
  int timeBack = 0;
  Handle<Piece> itemChoose;
  TweenHandle movingTween;
  int pipeAdded = 0;

  // The sort progress and assets the run uses (the resource manager's).
  static BrickSortModeData& Data();

  bool LimitTube() const { return pipeAdded > 0; }
  bool IsChoose() const;
  int CurrentPipe() const { return cPipe; }
  int TimeBack() const { return timeBack; }
  int LastTimeCoin() const { return lastTimeCoin; }
  bool CanUndo() const { return timeBack > 0; }
  int CurrentLevel() const { return cLevel; }
  Piece* ItemChoose() const;
  const std::vector<Handle<TubeGroup>>& Pipes() const { return tubes; }
  const TweenHandle& MovingTween() const { return movingTween; }

  // Unless `level` is -1 it becomes the current level; then the level is set up.
  void LoadLevel(int level = -1);
  void StartCurrentLevel();
  bool CanLoadLevel() const { return cLevel >= 0 && cLevel <= SortLevels::kLastLevel; }
  void InitData();

  SortController& SetItemChoose(Piece* piece);
  SortController& SetCTube(const TubeGroup* tube);
  SortController& SetCurrentTube(int index);
  SortController& SetCurrentLevel(int index);

  // True, and the win, when every tube is empty or complete.
  bool CheckWin();
  void Win();
  // Finishes the running movement at once (its completion included), then keeps `tween`.
  void SetNewMove(TweenHandle tween);
  // Finishes the running movement at once, so the next one starts from where it ends.
  void FinishMovement();
  void MakeMove(int from, int to) { moveStorage.emplace_back(from, to); }
  void RemoveLastMove() {
    if (!moveStorage.empty()) moveStorage.pop_back();
  }
  // Takes the newest move back (a held piece first goes home); nothing without a history.
  // Does not test CanUndo: a control offering undo tests it first.
  void Undo();
  void AddUndo(int n, bool setDefault = false) { timeBack = setDefault ? n : timeBack + n; }
  // Puts `piece` on top of `tube` (a container) at once and flies its icon to `posTo`; with
  // `whenFinish`, the landing runs the win test and then `whenFinish`.
  TweenHandle MovePiece(Piece* piece, Vector3 posTo, GameObject* tube,
                        std::function<void()> whenFinish = {});
  // One empty tube more, once per level; false when refused.
  bool AddBonusTube();
  // A text of `name` and one "from to" line per stored move, for the debug log.
  std::string LogStep(const std::string& name) const;

  // ---- what the screens and the tools call ----

  // The level of the sort data (unless -1) is set up: the sort panel's start.
  void StartModeLevel();
  // The extra tube for 100 coins: only while none was added in this level and the player holds
  // 100 coins. False when refused; nothing is spent then.
  bool AddTubeByCoin();
  // The extra tube after a rewarded video watched to the end; false when refused at once (a
  // tube was already added, or no video service). `onAdded` runs when the tube is added.
  bool AddTubeByAds(std::function<void()> onAdded = {});
  bool CanAddTube() const;
  // The result popup's next level: the level after the one won is played, and the sort data's
  // level advances with it when the level won was the sort data's.
  void PlayNextLevel();
  // The result popup's replay: the level just won is set up again.
  void ReplayWonLevel();
  // A tap on tube `index` (as the pointer would); false when there is no such tube.
  bool TapTube(int index);
  // The move from tube `from` to tube `to` made with two taps, as a player makes it; false,
  // with the tubes left as they were, when the move is not legal.
  bool PlayMove(int from, int to);
  // Whether the pieces would be drawn with their symbols changed: redraws every piece.
  void RefreshSymbols();

  TubeGroup* Tube(int index) const;
  TubeGroup* FirstTube() const { return Tube(0); }
  // The tubes' ids, top first, in tube order (the held piece counts for no tube).
  SortTubeLists Snapshot() const;
  // The current level's tubes were built (false for a refused level).
  bool IsLevelLoaded() const { return levelLoaded_; }
  // The current level was won and is still on the board (taps are ignored then).
  bool IsWon() const { return won_; }
  bool AcceptsTaps() const { return levelLoaded_ && !won_; }
  // The level whose tubes are on the board (cLevel moves on at a win).
  int BoardLevel() const { return boardLevel_; }
  // Why a level is refused ("" when playable); the solver runs only when `solve`. Cached.
  const SortLevelReport& CheckLevel(int level, bool solve);

  // Feedback helpers: a sound through the sound manager, a haptic pulse when "Vibration" is on.
  static void PlaySound(AudioClipDefine clip);
  static void Pulse(HapticKind kind);
  // Tells the bus about a move just made.
  void AnnounceMove(int from, int to);

 protected:
  void OnAwake() override;
  void Update() override;
  void OnCloned() override;

 private:
  TubeGroup* AddTube(const std::vector<int>& data);
  TubeGroup* TubeUnderPointer() const;

  bool levelLoaded_ = false;
  bool won_ = false;
  int boardLevel_ = -1;
  int levelSerial_ = 0;  // changes with every set-up, so a late video reward finds its level
  struct Checked {
    SortLevelReport report;
    bool solved = false;  // the solver ran for it
  };
  std::map<int, Checked> checked_;
};

}  // namespace rb
