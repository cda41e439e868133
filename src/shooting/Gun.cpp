/*
 * Runs a turn of play from the aim to the next board. Dragging or the slider sets the direction
 * and draws the guide line, then Shoot disarms the gun and starts a coroutine that launches the
 * balls one by one. SetShootCountText counts the returned balls, and the last one starts the board
 * change, which arms the gun again unless the play is over or a revive is on offer. Two counts
 * carry the turn: numberBallFinishedMove must be back at totalBall before the next shot, and
 * ballRevokeCount ends the turn. A recall cuts the volley short and reaches the same reload
 * through a timer.
 */
#include "shooting/Gun.h"

#include <algorithm>
#include <cmath>

#include "board/LoadResource.h"
#include "board/TemplateCached.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/Format.h"
#include "core/Logs.h"
#include "core/PoolExtensions.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/RulesLinks.h"
#include "platform/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/GameResource.h"
#include "player/PlayerInfo.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "player/TutorialSystemData.h"
#include "shooting/Ball.h"
#include "shooting/BallSkins.h"
#include "shooting/InputUtils.h"
#include "shooting/ShootingLinks.h"

namespace rb {
namespace {

constexpr int kStartPlayGameTag = 1;
constexpr float kTargetAboveLanding = 0.4f;
// The count sits under the landing line, below the gun, where neither the barrel nor the
// guide dots ever pass over it.
constexpr float kCountTextBelowLine = 0.45f;
constexpr float kSpareOffsetDelay = 0.5f;   // real seconds after the last landing
constexpr float kRevokeSpreadMax = 0.35f;   // real seconds, each ball's own delay
constexpr float kRevokeReloadDelay = 0.4f;  // real seconds
constexpr float kBoardChangeWait = 0.4f;    // game seconds
constexpr float kReArmWait = 0.5f;          // game seconds
constexpr float kSliderRadius = 90.f;
constexpr float kHandFromX = -4.f, kHandToX = 4.f, kHandY = -2.f, kHandSweep = 2.5f;
constexpr float kIntervalStep = 0.003f;

// Asks for the singleton only once it is initialised and searches the world before that; the
// result can still be null, so callers check it.
GamesSystem* System() {
  return SingletonComponent<GamesSystem>::Initialized() ? GamesSystem::Instance()
                                                        : World::FindObjectOfType<GamesSystem>();
}

GameController* Rules() {
  GamesSystem* system = System();
  return system ? system->gameController() : nullptr;
}

// The play goes on: not won, not lost for good, not left for home.
bool PlayGoesOn() {
  GamesSystem* system = System();
  // Without a games system the play counts as going on, so the gun still gets armed.
  return !system || !system->IsPlayOver();
}

bool IsState(GameState state) {
  GamesSystem* system = System();
  // Without a system the state reads as None, so tests for Playing or Revive come out false.
  return system ? system->IsState(state) : state == GameState::None;
}

PlayerInfo* Profile() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? &resources->PlayerInfo() : nullptr;
}

}  // namespace

void Gun::OnAwake() {
  PlayLinks::gun.Fill(this, this);
  EventDispatcher::Instance().AddListener(EventKey::OnStartPlayGame, this, kStartPlayGameTag,
                                          std::function<void()>([this] { OnStartGame(); }));
}

void Gun::OnDestroy() {
  EventDispatcher::Instance().RemoveListener(EventKey::OnStartPlayGame, this, kStartPlayGameTag);
  PlayLinks::gun.Clear(this);
  handTween_.Kill();
  revokeReload_.Kill();
}

bool Gun::IsChangingBoard() const {
  return boardRoutine_.IsRunning();
}
bool Gun::IsFiring() const {
  return shootRoutine_.IsRunning();
}

// ---- level setup and start ----

void Gun::InitData(int level) {
  // A new board ends whatever the last play left running: a volley, a board change, the
  // reload of a recall.
  StopAllCoroutines();
  revokeReload_.Kill();
  if (PlayerInfo* profile = Profile()) profile->SetCurrentLevel(level);
  // Set before the reload below, which moves the gun, the count and the balls to Target.
  Target = transform().position();
  LoadResource* levels = LoadResource::Instance();
  defaultBall = levels ? levels->GetCurrentBallCount() : LoadResource::kDefaultBallCount;
  bonusBallSoft = 0;
  // Must come before GenerateBall, which fills the set up to the totalBall worked out here.
  ReloadShootCount(UseMoreBall);
  GenerateBall(true);
  // GenerateBall dresses only the balls it spawns; this dresses those kept from the last level
  // too.
  ReGenerateBall();
  blockBreakCount = 1;
  rowShowable = kStartRowShowable;
  mainCamera = Camera::main();
  UseLine(goldenAim);
  if (GameController* rules = Rules()) rules->ShowWarningLose(false);
}

void Gun::OnStartGame() {
  PlayerInfo* profile = Profile();
  const bool owned = profile && profile->GoldenAnim();
  bool trial = false;
  if (PrefData* pref = PrefData::Instance()) trial = pref->GoldenAimTrial();
  goldenAim = owned || trial;
  UseLine(goldenAim);
  HandMove();
}

void Gun::UseLine(bool golden) {
  // dotLine is the line that later drawing writes to; the other one is switched off so that the
  // two never show together.
  dotLine = golden ? perfectLine : guideLine;
  LineRenderer* other = golden ? guideLine.get() : perfectLine.get();
  if (other) other->SetEnabled(false);
}

void Gun::UsingGoldenAim() {
  goldenAim = !goldenAim;
  UseLine(goldenAim);
}

// ---- aiming ----

void Gun::Update() {
  // Input counts only while the gun is armed, so nothing aims or fires from a shot until the board
  // change is over.
  if (!canShoot) return;
  if (InputUtils::PointerDown() && !IsState(GameState::Playing)) {
    if (!CheckLockTop()) return;
    SetLineEnabled(true);
    hasDown = true;
  }
  // Aiming waits until the whole volley is back. hasDown is set here too, so a hold that began
  // before the gun was armed can still end in a shot.
  if (InputUtils::PointerHoldOverNothing() && numberBallFinishedMove >= totalBall) {
    if (!CheckLockTop()) return;
    TurnOffHand();
    UpdateDirectShoot(false);
    DrawGuideLine();
    hasDown = true;
  }
  if (InputUtils::PointerUp() && hasDown) {
    hasDown = false;
    // Read before TurnOffDotLine, which clears the flag; the other way round no release would ever
    // fire.
    const bool fires = GuideLineEnabled();
    TurnOffDotLine(false);
    if (fires) {
      Shoot();
    } else {
      StandUp();  // a drag that ends where nothing fires leaves no barrel in the floor
    }
  }
}

void Gun::StandUp() {
  transform().SetUp({0, 1});
}

bool Gun::GuideLineEnabled() const {
  return guideEnabled_;
}

void Gun::SetLineEnabled(bool enabled) {
  // The flag is kept apart from the renderer, so whether a release fires does not depend on a line
  // object being there.
  guideEnabled_ = enabled;
  if (LineRenderer* line = dotLine.get()) line->SetEnabled(enabled);
}

bool Gun::CheckLockTop() {
  Camera* camera = mainCamera.get();
  if (!camera) camera = Camera::main();
  const Vector3 screen = InputUtils::PointerScreenPosition();
  mousePosition = camera ? Vector2(camera->ScreenToWorldPoint(screen)) : Vector2(screen);
  // At or above lockTop the guide goes off, and with it the permission to fire on release; hasDown
  // is left as it was.
  if (mousePosition.y >= lockTop) {
    TurnOffDotLine(false);
    return false;
  }
  return true;
}

void Gun::UpdateDirectShoot(bool usingSlider) {
  // Runs from the gun to the pointer and is not normalised: a gun at (0, -4) and a pointer at (3,
  // 0) give (3, 4).
  directShoot = usingSlider ? dirUsingSlider : mousePosition - Vector2(transform().position());
  // A zero vector points nowhere, so the barrel keeps its last direction.
  if (directShoot.SqrMagnitude() > 0) transform().SetUp(directShoot);
}

Vector2 Gun::ContactCentre(const RaycastHit2D& hit) const {
  // The centre of the ball's circle when it touches the surface. With a radius of 0.5, a ceiling
  // hit at y = 5 with normal (0, -1) gives y = 4.5. The next cast starts here, since a circle
  // centred on the hit point itself would already overlap the wall.
  return hit.point + hit.normal * ballRadius;
}

void Gun::SetMarker(const Handle<GameObject>& marker, Vector2 at, bool shown) {
  GameObject* object = marker.get();
  if (!object) return;
  if (shown) {
    const float z = object->transform().position().z;
    object->transform().SetPosition(Vector3(at.x, at.y, z));
  }
  object->SetActive(shown);
}

// Follows the ball's path by circle casts: the plain line shows one bounce, the golden one three.
// Each cast starts at the contact centre of the hit before it. The first hit also decides whether
// the shot is allowed, through SetLineEnabled.
void Gun::DrawGuideLine() {
  LineRenderer* line = dotLine.get();
  const Vector2 origin = transform().position();
  const bool golden = goldenAim;
  auto cast = [this](Vector2 from, Vector2 direction) {
    return Physics2D::CircleCast(from, ballRadius, direction, distanceRaycast, layerMaskGuideLine);
  };
  if (line) line->SetPosition(0, origin);

  const RaycastHit2D hit1 = cast(origin, directShoot);
  if (!hit1) {
    TurnOffDotLine(false);  // nothing ahead: no line to draw
    return;
  }
  const Vector2 p1 = ContactCentre(hit1);
  distance = Vector2::Distance(Target, p1);
  // A first contact at or below lockBottom hides the line and its markers, and a release or
  // ShootTowards then does not fire.
  const bool enabled = hit1.point.y > lockBottom;
  SetLineEnabled(enabled);
  if (line) line->SetPosition(1, p1);
  SetMarker(pointCollision[0], p1, golden && enabled);
  SetMarker(pointDefault, p1, !golden && enabled);
  // The other two markers belong to the golden line and may still be on from before a switch.
  if (!golden) {
    SetMarker(pointCollision[1], p1, false);
    SetMarker(pointCollision[2], p1, false);
  }

  // Bounces bend as the ball's do, so the line shows the path the ball takes.
  Vector2 direction = Ball::SteepenBounce(Vector2::Reflect(directShoot, hit1.normal));
  const RaycastHit2D hit2 = cast(p1, direction);
  // On a miss the point repeats the one before, so the segment has no length and adds nothing to
  // distance.
  const Vector2 p2 = hit2 ? ContactCentre(hit2) : p1;
  distance += Vector2::Distance(p1, p2);
  // The golden line goes on from here and needs the circle's centre; the plain line ends here, so
  // it is drawn up to the surface.
  if (line) line->SetPosition(2, golden ? p2 : (hit2 ? hit2.point : p1));

  if (golden) {
    SetMarker(pointCollision[1], p2, enabled && hit2 && hit2.point.y > lockBottom);
    direction = hit2 ? Ball::SteepenBounce(Vector2::Reflect(direction, hit2.normal)) : direction;
    // Once a cast misses, the later ones are skipped and their points collapse onto the last one
    // found, so no point from an earlier frame stays in the line.
    const RaycastHit2D hit3 = hit2 ? cast(p2, direction) : RaycastHit2D{};
    const Vector2 p3 = hit3 ? ContactCentre(hit3) : p2;
    distance += Vector2::Distance(p2, p3);
    if (line) line->SetPosition(3, p3);
    SetMarker(pointCollision[2], p3, enabled && hit3 && hit3.point.y > lockBottom);
    direction = hit3 ? Ball::SteepenBounce(Vector2::Reflect(direction, hit3.normal)) : direction;
    const RaycastHit2D hit4 = hit3 ? cast(p3, direction) : RaycastHit2D{};
    const Vector2 p4 = hit4 ? hit4.point : p3;
    distance += Vector2::Distance(p3, hit4 ? ContactCentre(hit4) : p3);
    if (line) line->SetPosition(4, p4);
  }
  // The repeat count grows with the length of the path, which keeps the spacing of the dots even:
  // 6 units at 2 per unit ask for 12.
  if (line) line->material.SetFloat("_RepeatCount", reaptCountPerUnit * distance);
}

// Fires without a pointer, by the same steps as a drag: aim, draw, check the guide, shoot. False
// means nothing was fired.
bool Gun::ShootTowards(Vector2 direction) {
  if (!canShoot) return false;
  if (numberBallFinishedMove < totalBall || direction.SqrMagnitude() <= 0) return false;
  TurnOffHand();
  // UpdateDirectShoot subtracts the gun's position again, which leaves just the direction.
  mousePosition = Vector2(transform().position()) + direction;
  UpdateDirectShoot(false);
  DrawGuideLine();
  if (!GuideLineEnabled()) {
    TurnOffDotLine(false);
    StandUp();
    return false;
  }
  TurnOffDotLine(false);
  // Drops a drag still in progress, or its release could fire a second volley once the gun is
  // armed again.
  hasDown = false;
  Shoot();
  return true;
}

void Gun::TurnOffDotLine(bool status) {
  SetLineEnabled(status);
  if (GameObject* marker = pointDefault.get()) marker->SetActive(status);
  for (auto& point : pointCollision)
    if (GameObject* marker = point.get()) marker->SetActive(status);
}

// ---- firing and landing ----

void Gun::Shoot() {
  // SliderExit calls this without looking at the balls, so the check that they are all back has to
  // be here.
  if (numberBallFinishedMove < totalBall) return;
  // Disarmed for the whole turn; OnBoardChange arms the gun again.
  canShoot = false;
  EventDispatcher::Instance().Dispatch(EventKey::OnShooted);
  SetupBeforeShoot();
  // Bonus balls won last turn have already raised totalBall at the reload; the missing ones are
  // spawned here, before the launch.
  GenerateBall(false);
  shootRoutine_ = StartCoroutine(ShootRoutine());
}

void Gun::SetupBeforeShoot() {
  // The first shot of a level brings this to kStartRowShowable + 1, the value CheckWinLose takes
  // as a win in one shot.
  rowShowable += 1;
  ballRevokeCount = 0;
  blockBreakCount = 1;
  // Kept so that Undo can take back what this volley wins.
  oldBonusBallSoft = bonusBallSoft;
  activeBall.clear();
  // Lets the first SetNextTarget call of the new volley choose where the gun goes.
  checkNextTarget = false;
  // The extra balls are already in totalBall, so this volley still fires them; clearing the flag
  // keeps them out of the reload that follows.
  UseMoreBall = false;
  if (Text* text = txtShootCount.get()) text->gameObject()->SetActive(false);
  ShootingLinks::panel.Call(&IGunPanel::CountdownSpeedup);
}

Routine Gun::ShootRoutine() {
  numberBallFinishedMove = totalBall;
  // Read once, because the loop waits between launches and every ball must leave from the same
  // place in the same direction.
  const Vector3 from = transform().position();
  const Vector2 direction = directShoot;
  const int count = totalBall;
  for (int i = 0; i < count; ++i) {
    // Each launch lowers the count and NotifyBallFinishedMove raises it: of 3 balls, two in the
    // air and one still waiting leave 1.
    numberBallFinishedMove -= 1;
    Ball* ball = i < static_cast<int>(listBall.size()) ? listBall[i].get() : nullptr;
    if (!ball) {
      // A ball the pool could not give: count it as landed, so the turn still ends.
      Logs::LogWarning(Format("[Gun] ball {0} of the volley is missing", i), this);
      SetShootCountText();
      continue;
    }
    const float z = ball->transform().position().z;
    ball->transform().SetPosition(Vector3(from.x, from.y, z));
    ball->MoveInDirection(direction, true);
    // A recall walks this list, so balls not launched yet are not in it.
    activeBall.push_back(ball);
    co_await WaitForSeconds{shootPerSeconds};
  }
}

void Gun::SetNextTarget(Vector2 pos) {
  // Only the first call of a volley counts; later landings do not move the target.
  if (checkNextTarget) return;
  // A landing at (2, -4) puts the gun at (2, -3.6).
  Target = pos + Vector2(0, kTargetAboveLanding);
  checkNextTarget = true;
}

float Gun::CountTextY() const {
  // Goes back down to the landing line, then below it: a Target.y of -3.6 gives -3.6 - 0.4 - 0.45
  // = -4.45.
  return Target.y - kTargetAboveLanding - kCountTextBelowLine;
}

void Gun::SetCountText(int count) {
  if (Text* text = txtShootCount.get()) {
    // Appended rather than "x" + ...: g++ 12 warns falsely about that form at -O2.
    std::string label = "x";
    label += std::to_string(count);
    text->text = std::move(label);
  }
}

// Counts one ball as back and, on the last one, ends the turn.
void Gun::SetShootCountText() {
  if (Text* text = txtShootCount.get()) {
    GameObject* object = text->gameObject();
    // SetupBeforeShoot hid the text, so the first ball of the volley places it under the new
    // target and the rest only change the number.
    if (!object->activeSelf()) {
      const float z = object->transform().position().z;
      object->transform().SetPosition(Vector3(Target.x, CountTextY(), z));
      object->SetActive(true);
    }
  }
  ballRevokeCount += 1;
  SetCountText(ballRevokeCount);
  // With a totalBall of 3 the first two calls stop here and the third goes on to the reload.
  if (ballRevokeCount < totalBall) return;
  ballRevokeCount = 0;
  ReloadShootCount(UseMoreBall);
  StartBoardChange();
  // The call comes later, when the gun may be gone; the handle then gives null and nothing is
  // done.
  Handle<Gun> self = this;
  Tweens::DelayedCall(kSpareOffsetDelay, [self] {
    if (Gun* gun = self.get()) gun->OffsetListBall();
  }).SetTarget(gameObject());
}

void Gun::NotifyBallFinishedMove() {
  numberBallFinishedMove += 1;
  if (numberBallFinishedMove >= totalBall)
    ShootingLinks::panel.Call(&IGunPanel::ShowSpeedup, false);
}

// Works out the size of the next volley and gathers the gun, the count and the whole ball set at
// Target. It spawns nothing: that is left to GenerateBall.
void Gun::ReloadShootCount(bool hasPowerup) {
  // For example, 50 default balls and 3 bonus balls without the power-up give 53.
  totalBall = defaultBall + bonusBallSoft + (hasPowerup ? kMoreBallBonus : 0);
  // Marks every ball as back, which lets Update and Shoot go on.
  numberBallFinishedMove = totalBall;
  if (Text* text = txtShootCount.get()) {
    SetCountText(totalBall);
    GameObject* object = text->gameObject();
    const float z = object->transform().position().z;
    object->transform().SetPosition(Vector3(Target.x, CountTextY(), z));
    object->SetActive(true);
  }
  const float gunZ = transform().position().z;
  transform().SetPosition(Vector3(Target.x, Target.y, gunZ));
  for (auto& handle : listBall)
    if (Ball* ball = handle.get()) {
      const float z = ball->transform().position().z;
      ball->transform().SetPosition(Vector3(Target.x, Target.y, z));
    }
}

// ---- the end of a turn ----

void Gun::StartBoardChange() {
  // Ends a change still running, so the board is not judged and the gun not armed twice for one
  // turn.
  StopCoroutine(boardRoutine_);
  boardRoutine_ = StartCoroutine(OnBoardChange());
}

Routine Gun::OnBoardChange() {
  // The board is loaded first and judged after the wait, so the win and loss checks see the new
  // rows.
  if (GameController* rules = Rules()) rules->LoadBoard();
  co_await WaitForSeconds{kBoardChangeWait};
  // Drops the power-up's balls from the total, whatever UseMoreBall says.
  ReloadShootCount(false);
  // CheckWinLose can end the play, so PlayGoesOn is asked again before the gun is armed.
  if (PlayGoesOn()) CheckWinLose();
  if (GamesSystem* system = System()) system->SetState(GameState::None);
  co_await WaitForSeconds{kReArmWait};
  // A won or lost play, and an open revive offer, leave the gun unarmed.
  if (PlayGoesOn() && !IsState(GameState::Revive)) canShoot = true;
  OffsetListBall();
}

void Gun::CheckWinLose() {
  GameController* rules = Rules();
  GamesSystem* system = System();
  if (!rules || !system) return;
  // A win is checked first and returns, so a board that is won is never also tested for a loss.
  if (rules->IsWin()) {
    system->Win();
    // True when the counter has gone up by just one since InitData: the level was won with a
    // single shot.
    if (rowShowable == kStartRowShowable + 1) rules->DoShowPerfect();
    return;
  }
  // 1 loses the play, 2 shows the warning, and any other result takes the warning away.
  const int r = rules->CheckLosable();
  if (r == 1) {
    system->Lose();
  } else {
    rules->ShowWarningLose(r == 2);
  }
}

void Gun::RevokeAllBall(float /*delayTime*/, bool reloadBoard) {
  // Stops the launches, so balls not fired yet stay where they are, and also any board change
  // under way.
  StopAllCoroutines();
  // Only balls still moving are called back. Each draws its own delay so they do not turn as one
  // clump, and the longest, 0.35 s, is over before the reload at 0.4 s.
  for (auto& handle : activeBall)
    if (Ball* ball = handle.get())
      if (ball->State() == BallState::Moving)
        ball->RevokeBallTemp(Random::Range(0.f, kRevokeSpreadMax));
  // A second recall before the first reloads replaces it, so one recall ends one turn.
  revokeReload_.Kill();
  Handle<Gun> self = this;
  revokeReload_ = Tweens::DelayedCall(kRevokeReloadDelay, [self, reloadBoard] {
                    Gun* gun = self.get();
                    if (!gun) return;
                    // This delay has fired, so its handle is dropped before the reload.
                    gun->revokeReload_ = {};
                    gun->OffsetListBall();
                    gun->ReloadShootCount(gun->UseMoreBall);
                    // Undo passes false and gets its balls back without a board change; an
                    // inactive gun does not start one either.
                    if (reloadBoard && gun->gameObject()->activeInHierarchy())
                      gun->StartBoardChange();
                  }).SetTarget(gameObject());
  RulesLinks::Play(ShootingSounds::ResetBall);
}

void Gun::Undo(int rowValue) {
  // A ball that landed may already have moved Target; this puts it back where the gun stands, so
  // the reload does not shift the gun.
  Target = transform().position();
  // The value is added, so -1 takes back the step of one shot.
  rowShowable += rowValue;
  bonusBallSoft = oldBonusBallSoft;
  RevokeAllBall(0, false);
}

void Gun::UseAddBall(bool value) {
  UseMoreBall = value;
  // The total has to be worked out first, as GenerateBall compares the set with it.
  ReloadShootCount(value);
  GenerateBall(false);
}

void Gun::SetBonusBall(int count, bool reset) {
  RulesLinks::Play(ShootingSounds::Bonus1Ball);
  // Changes only the bonus: totalBall follows at the next ReloadShootCount, and the balls are made
  // at the next GenerateBall. With a bonus of 3, a count of 2 gives 5, or 2 with reset.
  bonusBallSoft = reset ? count : bonusBallSoft + count;
}

// ---- the ball set ----

void Gun::GenerateBall(bool isDefault) {
  // Looked up until it is found, then kept. The template also gives the radius of the guide line's
  // casts.
  if (!ballTemplate.get())
    if (TemplateCached* templates = TemplateCached::Instance()) {
      ballTemplate = templates->Ball;
      if (Ball* ball = ballTemplate.get()) ballRadius = ball->Radius();
    }
  // A ball destroyed with its object leaves the set and is made again.
  std::erase_if(listBall, [](const Handle<Ball>& ball) { return !ball.get(); });
  const int have = static_cast<int>(listBall.size());
  if (have == 0) {
    GenBall(totalBall, isDefault);
  } else if (have == totalBall) {
    // A full set is left alone, positions and counts included.
    return;
  } else if (have < totalBall) {
    // With 50 balls and a total of 53, three are made. A set larger than the total is kept whole,
    // and ShootRoutine fires only its first totalBall balls.
    GenBall(totalBall - have, isDefault);
  }
  numberBallFinishedMove = totalBall;
  OffsetListBall();
}

void Gun::GenBall(int count, bool /*isDefault*/) {
  Ball* ballTemplateComponent = ballTemplate.get();
  if (!ballTemplateComponent) {
    Logs::LogWarning("[Gun] no ball template; the volley has no balls", this);
    return;
  }
  const BallSkin skin = CurrentBallSkin(ballItems);
  GameObject* parent = ballParent.get() ? ballParent.get() : gameObject()->parent();
  const Vector3 at = transform().position();
  for (int i = 0; i < count; ++i) {
    Ball* ball = PoolExtensions::Spawn(ballTemplateComponent, parent, at);
    // The set then stays short, and ShootRoutine counts the missing ball as landed.
    if (!ball) continue;
    listBall.push_back(ball);
    ball->SetGun(this)->SetSpeed(ballSpeed);
    if (skin.found) ball->SetIcon(skin.icon)->SetSize(Vector3(skin.scale, skin.scale, 1));
  }
}

void Gun::ReGenerateBall() {
  const BallSkin skin = CurrentBallSkin(ballItems);
  if (!skin.found) return;
  for (auto& handle : listBall)
    if (Ball* ball = handle.get())
      ball->SetIcon(skin.icon)->SetSize(Vector3(skin.scale, skin.scale, 1));
}

// Parks the set at the spare place, Target minus OffsetBallPos, and leaves the last living ball on
// the gun as the one on show. Each ball keeps its own z.
void Gun::OffsetListBall() {
  const Vector2 spare = Target - OffsetBallPos;
  Ball* last = nullptr;
  for (auto& handle : listBall)
    if (Ball* ball = handle.get()) {
      const float z = ball->transform().position().z;
      ball->transform().SetPosition(Vector3(spare.x, spare.y, z));
      last = ball;
    }
  if (last) {
    const float z = last->transform().position().z;
    last->transform().SetPosition(Vector3(Target.x, Target.y, z));
  }
}

// ---- test controls of the combat panel ----

void Gun::IncreaseShootPerSecond() {
  // shootPerSeconds is the wait between two launches, so firing faster means lowering it: 0.05
  // becomes 0.047. It stops at zero, as a wait cannot be negative.
  shootPerSeconds = std::max(0.f, shootPerSeconds - kIntervalStep);
}
void Gun::DescreaseShootPerSecond() {
  shootPerSeconds += kIntervalStep;
}
void Gun::IncreaseBallSpeed() {
  // GenBall hands the speed to the balls it spawns; this changes no ball already in the set.
  ballSpeed += 1;
}
// A speed of zero would leave the balls hanging in the air.
void Gun::DescreaseBallSpeed() {
  ballSpeed = std::max(1.f, ballSpeed - 1);
}

// ---- slider aiming ----

void Gun::HandSlider() {
  const Slider* s = slider.get();
  // The clamp also keeps the square root below from getting a negative number.
  const float v = std::clamp(s ? s->value() : 0.f, -kSliderRadius, kSliderRadius);
  // Puts the slider's value on a half circle above the gun: 54 gives (-54, 72), 0 points straight
  // up, and either end lies flat.
  dirUsingSlider = Vector2(-v, std::sqrt(kSliderRadius * kSliderRadius - v * v));
}

void Gun::SetSliderUsing(bool value) {
  if (canShoot) slideUsing = value;
}

void Gun::SliderStay() {
  if (!canShoot || IsState(GameState::LoadBoard)) return;
  if (!IsState(GameState::Playing)) SetLineEnabled(true);
  HandSlider();
  if (slideUsing) {
    UpdateDirectShoot(true);
    DrawGuideLine();
  }
}

void Gun::SliderExit() {
  if (!canShoot || IsState(GameState::LoadBoard)) return;
  HandSlider();
  if (slideUsing) {
    UpdateDirectShoot(true);
    DrawGuideLine();
    TurnOffDotLine(false);
  }
  // With slideUsing off, the shot leaves along directShoot as it last stood.
  Shoot();
}

// ---- the aiming tutorial ----

void Gun::HandMove() {
  TutorialSystemData* tutorial = GameResource::Instance()->Tutorial();
  if (!tutorial || tutorial->FinishHandMove()) {
    // A restart before the first hold: the sweep and the line it drew go with the hand.
    TurnOffHand();
    TurnOffDotLine(false);
    return;
  }
  // Marked as done as soon as it is shown, so the next start takes the branch above.
  tutorial->SetFinisHandMove(true);
  GameObject* handObject = hand.get();
  if (GameObject* group = handGroup.get()) group->SetActive(true);
  if (!handObject) return;
  const float z = handObject->transform().position().z;
  handObject->transform().SetPosition(Vector3(kHandFromX, kHandY, z));
  // The sweep loops without end, so an earlier one must be killed or both would set the aim.
  handTween_.Kill();
  Handle<Gun> self = this;
  Handle<GameObject> handHandle = handObject;
  // Sweeps from x = -4 to 4 in 2.5 seconds and back again, aiming the guide line at the hand on
  // each update. Only directShoot changes; the barrel is not turned.
  handTween_ = Tweens::MoveX(handObject->transform(), kHandToX, kHandSweep)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Yoyo)
                   .OnUpdate([self, handHandle] {
                     Gun* gun = self.get();
                     GameObject* h = handHandle.get();
                     if (!gun || !h) return;
                     gun->directShoot =
                         Vector2(h->transform().position()) - Vector2(gun->transform().position());
                     gun->DrawGuideLine();
                   });
}

void Gun::TurnOffHand() {
  handTween_.Kill();
  handTween_ = {};
  if (GameObject* group = handGroup.get()) group->SetActive(false);
}

}  // namespace rb
