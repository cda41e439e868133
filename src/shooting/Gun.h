// The gun at the foot of the play field: aiming and the guide line, the volley, counting the
// balls back in, the board-change routine that ends a turn, recall, undo and the ball set.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingletonBind.h"
#include "game/PlayLinks.h"
#include "platform/Math.h"
#include "platform/Physics2D.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class Ball;
class Camera;
class LineRenderer;
class Slider;
class Text;
struct ItemCollector;

class Gun : public SingletonBind<Gun>, public IGunControl {
  REBOUND_COMPONENT(Gun)

 public:
  static constexpr float lockTop = 7.0f;      // world y at and above which a touch never aims
  static constexpr float lockBottom = -5.0f;  // world y at and below which the guide line hides
  static constexpr int kStartRowShowable = 5;
  static constexpr int kMoreBallBonus = 30;  // balls the more-balls powerup adds to one volley

  float shootPerSeconds = 0.05f;  // game seconds between two balls of a volley
  int totalBall = 0;
  float ballRadius = 0.5f;  // radius of the guide casts; the ball template's once balls exist
  uint32_t layerMaskGuideLine = 0;
  Handle<LineRenderer> guideLine;    // points 0 to 2
  Handle<LineRenderer> perfectLine;  // the golden line, points 0 to 4
  Handle<Text> txtShootCount;
  Handle<GameObject> ballParent;
  Handle<GameObject> hand;
  Handle<GameObject> handGroup;
  std::array<Handle<GameObject>, 3> pointCollision;  // the golden line's bounce points
  Handle<GameObject> pointDefault;                   // the normal line's first contact
  // The ball skins; the catalogue's ball collector when left empty.
  const ItemCollector* ballItems = nullptr;
  Handle<Ball> ballTemplate;  // taken from the brick templates' registry on first need
  int rowShowable = 0;
  int ballRevokeCount = 0;
  int blockBreakCount = 0;
  int defaultBall = 0;
  int bonusBallSoft = 0;
  int oldBonusBallSoft = 0;
  int numberBallFinishedMove = 0;
  bool hasDown = false;
  bool goldenAim = false;
  bool slideUsing = false;
  bool checkNextTarget = false;
  Vector2 mousePosition;
  Vector2 directShoot;
  Vector2 dirUsingSlider;
  Handle<Camera> mainCamera;
  Handle<LineRenderer> dotLine;          // the guide line in use
  std::vector<Handle<Ball>> listBall;    // every ball the gun owns, in creation order
  std::vector<Handle<Ball>> activeBall;  // the balls launched in the current volley
  bool canShoot = false;
  bool UseMoreBall = false;
  bool LockSwipe = false;  // not read
  Handle<Slider> slider;
  Vector2 Target;
  Vector2 OffsetBallPos{0, 100};  // spare balls wait at Target - OffsetBallPos
  float ballSpeed = 19;           // world units per game second
  float distance = 0;             // length of the last drawn guide path
  float reaptCountPerUnit = 5;    // guide dots per unit of path
  float distanceRaycast = 20;

  int BallCount() const { return totalBall; }
  int ShootedTotal() const { return rowShowable; }
  void SetShootedTotal(int value) { rowShowable = value; }
  bool CanShoot() const { return canShoot; }

  void InitData(int level);
  void OnStartGame();
  void Shoot();
  void SetNextTarget(Vector2 pos);
  void SetShootCountText();
  void NotifyBallFinishedMove();
  void RevokeAllBall(float delayTime = 0, bool reloadBoard = true);
  void Undo(int rowValue = -1);
  void UseAddBall(bool value);
  void SetBonusBall(int count, bool reset = false);
  void ReloadShootCount(bool hasPowerup = false);
  void GenerateBall(bool isDefault = false);
  void GenBall(int count, bool isDefault = false);
  void ReGenerateBall();
  void OffsetListBall();
  void CheckWinLose();
  void ChangeShootStatus(bool status) { canShoot = status; }
  void SetCanShoot(bool status) override { ChangeShootStatus(status); }
  void IncreaseBlockBreakCount() { ++blockBreakCount; }
  void UsingGoldenAim();
  void IncreaseShootPerSecond();
  void DescreaseShootPerSecond();
  void IncreaseBallSpeed();
  void DescreaseBallSpeed();
  void SetSliderUsing(bool value);
  void SliderStay();
  void SliderExit();
  // Aim from the slider's value v: (-v, sqrt(90^2 - v^2)), v clamped to -90..90.
  void HandSlider();
  void HandMove();
  void TurnOffHand();
  void UpdateDirectShoot(bool usingSlider = false);
  void DrawGuideLine();
  void TurnOffDotLine(bool status = false);
  bool CheckLockTop();
  void UseThunderBall(bool /*value*/) {}

  // A hold along `direction` (world, from the gun) and a release, as a finger gives them:
  // false when that release would fire nothing (not armed, balls still out, or the first
  // contact on or below the bottom line).
  bool ShootTowards(Vector2 direction);

  // The board-change routine is running.
  bool IsChangingBoard() const;
  // A volley routine is launching balls.
  bool IsFiring() const;

 protected:
  void OnAwake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine ShootRoutine();
  Routine OnBoardChange();
  void SetupBeforeShoot();
  void StartBoardChange();
  void SetCountText(int count);
  float CountTextY() const;
  // The barrel back upright, as the gun stands between aims.
  void StandUp();
  // The golden or the normal line becomes the one in use; the other is hidden.
  void UseLine(bool golden);
  bool GuideLineEnabled() const;
  void SetLineEnabled(bool enabled);
  void SetMarker(const Handle<GameObject>& marker, Vector2 at, bool shown);
  // The contact centre of a guide cast: the hit point moved out along the normal.
  Vector2 ContactCentre(const RaycastHit2D& hit) const;

  RoutineHandle shootRoutine_;
  RoutineHandle boardRoutine_;
  TweenHandle handTween_;
  TweenHandle revokeReload_;
  bool guideEnabled_ = false;
};

}  // namespace rb
