// The bot's search: the guide line's routes tried to the end of the turn in forked copies of the
// world.
#include "BotPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "Aim.h"
#include "Forked.h"
#include "board/BlockTarget.h"
#include "game/BasicController.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"

namespace rb::sim {
namespace {

// The aims the gun can take lie on the upper half circle; the flattest ones fire nothing.
constexpr double kLowestDegrees = 3;
constexpr double kHighestDegrees = 177;
// Contacts of a traced route that tell two aims apart.
constexpr int kRouteContacts = 3;
// A turn still running after this much game time is not a move the bot plays.
constexpr int kTurnFrames = 60 * 60;

constexpr double kWinValue = 1e9;
// Worth of one ball more in every later volley, in life points.
constexpr double kBallWorth = 5;
// Life of a brick that will reach the loss line in 1, 2 or 3 board changes counts this much more.
constexpr double kUrgency[] = {0, 4, 1.5, 0.5};

// What one aim leads to at the end of its turn.
struct Outlook {
  bool fired = false;
  bool ended = false;
  LevelOutcome outcome = LevelOutcome::Playing;
  double value = -2 * kWinValue;
  int score = 0;

  bool Usable() const { return fired && ended; }
  bool Final() const { return outcome != LevelOutcome::Playing; }
};

std::string Write(const Outlook& o) {
  char text[96];
  std::snprintf(text, sizeof text, "%d %d %d %.17g %d", o.fired, o.ended,
                static_cast<int>(o.outcome), o.value, o.score);
  return text;
}

Outlook Read(const std::optional<std::string>& text) {
  Outlook o;
  int fired = 0, ended = 0, outcome = 0;
  if (text && std::sscanf(text->c_str(), "%d %d %d %lg %d", &fired, &ended, &outcome, &o.value,
                          &o.score) == 5) {
    o.fired = fired;
    o.ended = ended;
    o.outcome = static_cast<LevelOutcome>(outcome);
  } else {
    o.value = -2 * kWinValue;
  }
  return o;
}

// How good the board is between two turns: the life left to break, the bricks close to the loss
// line, the balls of the volleys to come and, least, the score (stars).
double Judge(const LevelSession& session) {
  const LevelOutcome outcome = session.Outcome();
  if (outcome == LevelOutcome::Win) return kWinValue + session.Score();
  double life = 0, urgent = 0;
  if (const BasicController* rules = session.rules()) {
    for (int i = 0; i < rules->MaxX(); ++i)
      for (int j = 0; j < rules->MaxY(); ++j) {
        BlockTarget* b = rules->BlockAt(i, j);
        if (!b) continue;
        const int hp = std::max(b->CurrentHP(), 0);
        if (b->IsBlock()) life += hp;
        if (!b->CanHitDam() || !(b->IsBlock() || b->IsSkill())) continue;
        // Board changes left before the brick stands below the loss line.
        const int left = static_cast<int>(std::lround(b->transform().localPosition().y)) + 4;
        if (left >= 1 && left <= 3) urgent += kUrgency[left] * (b->IsSkill() ? 1 : hp);
      }
  }
  const double board = -life - urgent + kBallWorth * session.NextVolley() + 0.01 * session.Score();
  if (outcome != LevelOutcome::Playing) return board - kWinValue;
  return board;
}

// Fires `aim` in this world and plays its turn out; with `depth` 1 also the best next turn.
Outlook Try(LevelRun& run, const std::string& aim, int depth, const BotBudget& budget);

struct Candidate {
  double degrees = 0;
  std::string aim;
  Outlook outlook;
};

// The aims worth trying: every route the guide line shows. A fine sweep of the half circle is
// traced by the casts the balls use, three contacts deep, and each run of aims that meet the same
// colliders in the same order gives the aim in its middle. Narrow openings get an aim of their
// own this way, which an even fan would step over.
std::vector<Candidate> Routes(LevelRun& run, double step) {
  std::vector<Candidate> routes;
  Gun* gun = run.session->gun();
  if (!gun) return routes;
  const Vector3 at = gun->transform().position();
  const Vector2 origin{at.x, at.y};
  const float radius = gun->ballRadius;
  using Route = std::array<const Collider2D*, kRouteContacts>;
  auto trace = [&](double degrees) {
    Route route{};
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    Vector2 from = origin;
    Vector2 direction{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
    for (int contact = 0; contact < kRouteContacts; ++contact) {
      const RaycastHit2D hit = Physics2D::CircleCast(from, radius, direction, Ball::kCastLength,
                                                     gun->layerMaskGuideLine);
      if (!hit) break;
      route[contact] = hit.collider;
      const std::string& tag = hit.collider->gameObject()->tag;
      // The field ends at the bottom; balls pass through lasers and pickups.
      if (tag == BallTags::WallBottom || tag == BallTags::Laser || tag == BallTags::BallPlus) break;
      from = hit.point + hit.normal * radius;
      direction = Vector2::Reflect(direction, hit.normal);
    }
    return route;
  };
  Route current{};
  double runStart = 0;
  bool open = false;
  auto close = [&](double runEnd) {
    if (!open) return;
    Candidate c;
    c.degrees = (runStart + runEnd) / 2;
    c.aim = AimText(c.degrees);
    routes.push_back(c);
  };
  for (double degrees = kLowestDegrees; degrees <= kHighestDegrees + 1e-9; degrees += step) {
    const Route route = trace(degrees);
    if (open && route == current) continue;
    close(degrees - step);
    current = route;
    runStart = degrees;
    open = route[0] != nullptr;
  }
  close(kHighestDegrees);
  return routes;
}

void TryAll(LevelRun& run, std::vector<Candidate>& candidates, size_t from, int depth,
            const BotBudget& budget, int jobs) {
  const int count = static_cast<int>(candidates.size() - from);
  auto results = RunForked(
      count, jobs, [&](int i) { return Write(Try(run, candidates[from + i].aim, depth, budget)); });
  for (int i = 0; i < count; ++i) candidates[from + i].outlook = Read(results[i]);
}

// Indices of the usable candidates, best first (the lower index first among equals).
std::vector<size_t> Ranked(const std::vector<Candidate>& candidates) {
  std::vector<size_t> order;
  for (size_t i = 0; i < candidates.size(); ++i)
    if (candidates[i].outlook.Usable()) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return candidates[a].outlook.value > candidates[b].outlook.value;
  });
  return order;
}

// The aim for the coming volley and what it leads to; an empty aim when none fires.
Candidate Choose(LevelRun& run, const BotBudget& budget, int jobs, bool lookAhead) {
  std::vector<Candidate> candidates = Routes(run, budget.sweep);
  TryAll(run, candidates, 0, 0, budget, jobs);

  // Routes fan out after the third contact: try the best aims again a little to either side.
  const double step = budget.sweep;
  std::vector<size_t> best = Ranked(candidates);
  const size_t refined = candidates.size();
  for (size_t k = 0; k < best.size() && static_cast<int>(k) < budget.refine; ++k) {
    const double at = candidates[best[k]].degrees;
    for (double side : {-1.0, 1.0}) {
      Candidate c;
      c.degrees = at + side * step / 2;
      c.aim = AimText(c.degrees);
      candidates.push_back(c);
    }
  }
  TryAll(run, candidates, refined, 0, budget, jobs);
  best = Ranked(candidates);
  if (best.empty()) return {};
  const Candidate& top = candidates[best.front()];
  if (!lookAhead || budget.beam <= 0 || top.outlook.outcome == LevelOutcome::Win) return top;

  // Look one turn further for the best few that keep the level going.
  std::vector<Candidate> beam;
  for (size_t i : best) {
    if (candidates[i].outlook.Final()) continue;
    beam.push_back(candidates[i]);
    if (static_cast<int>(beam.size()) >= budget.beam) break;
  }
  if (beam.empty()) return top;
  const std::vector<Candidate> firstTurn = beam;
  TryAll(run, beam, 0, 1, budget, jobs);
  const std::vector<size_t> ahead = Ranked(beam);
  if (ahead.empty()) return top;
  // The turn itself is played now; what it leads to one turn on decided the choice.
  Candidate chosen = firstTurn[ahead.front()];
  return chosen;
}

Outlook Try(LevelRun& run, const std::string& aimText, int depth, const BotBudget& budget) {
  Outlook o;
  Vector2 aim;
  if (!ParseAim(aimText, aim)) return o;
  LevelSession& session = *run.session;
  o.fired = session.Fire(aim);
  if (!o.fired) return o;
  o.ended = session.RunTurn([&run] { run.Step(); }, kTurnFrames);
  if (!o.ended) return o;
  o.outcome = session.Outcome();
  o.score = session.Score();
  o.value = Judge(session);
  if (depth <= 0 || o.Final()) return o;
  const Candidate next = Choose(run, budget, 1, false);
  // A board on which nothing fires any more cannot be played on.
  o.value = next.aim.empty() ? o.value - kWinValue : next.outlook.value;
  return o;
}

}  // namespace

BotPlay PlayBot(LevelRun& run, const BotBudget& budget) {
  BotPlay play;
  LevelSession& session = *run.session;
  int turn = 0;
  while (session.Outcome() == LevelOutcome::Playing && turn < budget.maxTurns) {
    const Candidate choice = Choose(run, budget, budget.jobs, true);
    if (choice.aim.empty()) break;
    Vector2 aim;
    ParseAim(choice.aim, aim);
    if (!session.Fire(aim) || !session.RunTurn([&run] { run.Step(); }, kTurnFrames)) {
      std::fprintf(stderr,
                   "rebound-sim bot: level %d: aim %s did not fire or end as it did "
                   "when tried\n",
                   run.level, choice.aim.c_str());
      break;
    }
    ++turn;
    // The copy that tried the aim was this very world: the turn must have gone the same way.
    if (Judge(session) != choice.outlook.value)
      std::fprintf(stderr,
                   "rebound-sim bot: level %d turn %d: aim %s played differently than "
                   "when it was tried\n",
                   run.level, turn, choice.aim.c_str());
    play.turns.push_back({choice.aim, TurnLine(turn, session, true)});
  }
  run.DeclineRevive();  // no revives for the bot
  play.outcome = session.Outcome();
  play.score = session.Score();
  play.stars = session.Stars();
  return play;
}

bool SolveLevel(LevelRun& run, int level, uint64_t seed, int jobs, BotPlay& play,
                std::string& error) {
  const BotBudget budgets[] = {
      {0.5, 3, 0, jobs, 300},
      {0.25, 4, 6, jobs, 300},
  };
  for (const BotBudget& budget : budgets) {
    if (!run.Start(level, seed, error)) return false;
    play = PlayBot(run, budget);
    if (play.Won()) return true;
  }
  return true;
}

std::string AimArguments(const BotPlay& play) {
  std::string out;
  for (const BotTurn& turn : play.turns) out += (out.empty() ? "--aim " : " --aim ") + turn.aim;
  return out;
}

}  // namespace rb::sim
