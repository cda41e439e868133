// The object pool: FIFO reuse, tracking, placement, recycling and pre-warming.
#include "core/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "core/PoolExtensions.h"
#include "core/PoolRegister.h"
#include "core/Poolable.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

namespace rb {
namespace {

using test::LogCapture;
using test::LogSwitches;

// Shared by all components below, since the pool creates the copies and a test cannot hand each
// one its own list. The order of entries is the order of the callbacks.
std::vector<std::string> journal;

class Counted : public Poolable {
  REBOUND_COMPONENT(Counted)
 public:
  void OnSpawnCallback() override { journal.push_back("spawn:" + name()); }
  void OnRecycleCallback() override {
    // Records whether the object is still active, which shows that the callback runs before the
    // pool switches the copy off.
    journal.push_back(std::string("recycle:") + (gameObject()->activeSelf() ? "active" : "idle"));
  }
};

// Has no pool callbacks. It serves as a component to look for on a copy, and as a template type
// that is not Poolable.
class Marker : public Component {
  REBOUND_COMPONENT(Marker)
};

// Journals its own tag, so that a call reaching an earlier component of the same kind shows.
class Tagged : public Poolable {
  REBOUND_COMPONENT(Tagged)
 public:
  // Set by the test on one particular copy, so the journal tells which component was called.
  std::string tag;
  void OnSpawnCallback() override { journal.push_back("spawn:" + tag); }
  void OnRecycleCallback() override { journal.push_back("recycle:" + tag); }
};

class PoolManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    SceneManager::ClearRegistry();
    journal.clear();
  }
  void TearDown() override {
    World::Reset();
    SceneManager::ClearRegistry();
  }
  // Templates stay inactive so that their own components never run.
  static GameObject* Template(const std::string& name) {
    GameObject* t = GameObject::Create(name);
    // Must come before AddComponent, because a component added to an active object wakes at once.
    t->SetActive(false);
    t->AddComponent<Marker>();
    return t;
  }
  // Looked up on each call instead of stored, so a test that resets the world halfway gets the
  // current manager.
  PoolManager& pool() { return *PoolManager::Instance(); }
  // The idle copies, in order, whatever template's holder they sit under.
  std::vector<GameObject*> IdleCopies() {
    std::vector<GameObject*> copies;
    // Idle copies sit two levels below the manager: one holder for each template, and the copies
    // under it.
    for (auto& holder : pool().gameObject()->children())
      for (auto& copy : holder->children()) copies.push_back(copy.get());
    return copies;
  }
};

TEST_F(PoolManagerTest, UnregisteredTemplateGetsAPoolOnFirstSpawn) {
  GameObject* t = Template("brick");
  EXPECT_FALSE(pool().HasPooled(t));
  GameObject* copy = PoolExtensions::Spawn(t);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, t);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
  // The first spawn has created the pool, but its only copy is in use. The pool exists and yet
  // counts 0.
  EXPECT_TRUE(pool().HasPooled(t));
  EXPECT_TRUE(pool().HasSpawned(copy));
  EXPECT_EQ(pool().PooledCount(t), 0);

  PoolExtensions::Recycle(copy);
  EXPECT_FALSE(pool().HasSpawned(copy));
  EXPECT_EQ(pool().PooledCount(t), 1);
  EXPECT_FALSE(copy->activeSelf());
  ASSERT_NE(copy->parent(), nullptr);  // the holder of the template's idle copies
  EXPECT_EQ(copy->parent()->parent(), pool().gameObject());
  // The same object comes back, so the pool reused the idle copy and did not make another.
  EXPECT_EQ(PoolExtensions::Spawn(t), copy);
}

TEST_F(PoolManagerTest, RegisterPoolTopsUpToTheSize) {
  struct Case {
    int existing, requested, expected;
  };
  // The requested size is a minimum for the idle copies, not an addition. 7 then 5 stays at 7, 2
  // then 5 adds three, and 0 then 0 still registers an empty pool.
  for (const Case c : {Case{7, 5, 7}, Case{2, 5, 5}, Case{0, 3, 3}, Case{0, 0, 0}}) {
    // A new template on each pass starts with its own empty pool, although the copies of earlier
    // passes are still there.
    GameObject* t = Template("t");
    pool().RegisterPool(t, c.existing);
    pool().RegisterPool(t, c.requested);
    EXPECT_TRUE(pool().HasPooled(t));
    EXPECT_EQ(pool().PooledCount(t), c.expected) << c.existing << " then " << c.requested;
    for (GameObject* copy : IdleCopies()) EXPECT_FALSE(copy->activeSelf());
  }
}

TEST_F(PoolManagerTest, IdleCopiesAreHandedOutFirstInFirstOut) {
  GameObject* t = Template("ball");
  GameObject* a = PoolExtensions::Spawn(t);
  GameObject* b = PoolExtensions::Spawn(t);
  GameObject* c = PoolExtensions::Spawn(t);
  // Given back as b, a, c, which is neither the order of spawning nor its reverse, so only a
  // first-in, first-out queue passes.
  PoolExtensions::Recycle(b);
  PoolExtensions::Recycle(a);
  PoolExtensions::Recycle(c);
  EXPECT_EQ(PoolExtensions::Spawn(t), b);
  EXPECT_EQ(PoolExtensions::Spawn(t), a);
  EXPECT_EQ(PoolExtensions::Spawn(t), c);
  EXPECT_EQ(pool().PooledCount(t), 0);
}

TEST_F(PoolManagerTest, SpawnPlacesInWorldSpaceWhateverTheParent) {
  GameObject* t = Template("fx");
  // The template's own position and scale are set to odd values to show that a spawn replaces them
  // with the ones it is given.
  t->transform().SetLocalPosition({3, 4, 0});
  t->transform().SetLocalScale({5, 5, 1});
  GameObject* parent = GameObject::Create("board");
  // The parent is moved, scaled and turned, so a copy placed in local space would show it: its
  // local origin would land at (10, -2) and its angle would be 30.
  parent->transform().SetPosition({10, -2, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  parent->transform().SetEulerZ(30);

  GameObject* copy = PoolExtensions::Spawn(t, parent);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_NEAR(copy->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(copy->transform().position().y, 0, 1e-4);
  // Scale is the exception to world placement. It is applied as the local scale, so the parent's
  // factor of 2 still acts on top of it.
  EXPECT_EQ(copy->transform().localScale(), Vector3::one());
  EXPECT_NEAR(copy->transform().eulerZ(), 0, 1e-3);

  // A reused copy is placed the same way as a fresh one.
  PoolExtensions::Recycle(copy);
  GameObject* again = PoolExtensions::Spawn(t, parent, {1, 2, 0}, {3, 3, 1}, 45);
  ASSERT_EQ(again, copy);
  EXPECT_NEAR(again->transform().position().x, 1, 1e-4);
  EXPECT_NEAR(again->transform().position().y, 2, 1e-4);
  EXPECT_EQ(again->transform().localScale(), Vector3(3, 3, 1));
  EXPECT_NEAR(again->transform().eulerZ(), 45, 1e-3);

  // Given a component as the template, Spawn copies the whole object and returns the matching
  // component of the copy. Without a parent the copy becomes a root.
  Marker* marker = PoolExtensions::Spawn(t->GetComponent<Marker>(), Vector3{7, 8, 0});
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->gameObject()->parent(), nullptr);
  EXPECT_NEAR(marker->transform().position().x, 7, 1e-4);
}

TEST_F(PoolManagerTest, UntrackedObjectsAreDestroyedOnRecycle) {
  // The pool writes its lines only with the general switch on, and the counts below rely on them.
  LogSwitches switches(true, false, false);
  LogCapture log;
  GameObject* stray = GameObject::Create("stray");
  // A handle turns null when its object dies, so it can be asked afterwards; the raw pointer must
  // not be used by then.
  Handle<GameObject> strayHandle = stray;
  PoolExtensions::Recycle(stray);
  EXPECT_EQ(strayHandle.get(), nullptr);
  EXPECT_EQ(log.Count("[PoolManager] Destroy 'stray' cause of it never register with pooled."), 1);

  // Given back twice: the second call no longer finds it tracked.
  GameObject* t = Template("t");
  GameObject* copy = PoolExtensions::Spawn(t);
  Handle<GameObject> copyHandle = copy;
  // Renamed so that the log line for this copy can be told from the one for the stray.
  copy->name = "copy";
  PoolExtensions::Recycle(copy);
  // The first call made the copy idle, so it is no longer tracked as in use. This second call
  // treats it as a stranger and destroys it, while its entry stays in the idle queue.
  PoolExtensions::Recycle(copy);
  EXPECT_EQ(copyHandle.get(), nullptr);
  EXPECT_EQ(log.Count("[PoolManager] Destroy 'copy' cause of it never register with pooled."), 1);
  // Its dead entry is skipped: the next spawn makes a fresh copy.
  GameObject* fresh = PoolExtensions::Spawn(t);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(pool().HasSpawned(fresh));
}

TEST_F(PoolManagerTest, PoolLinesNeedTheGeneralSwitch) {
  // The other two switches are on, which shows that they do not let pool lines through.
  LogSwitches switches(false, true, true);
  LogCapture log;
  PoolExtensions::Recycle(GameObject::Create("stray"));
  EXPECT_EQ(PoolExtensions::Spawn(static_cast<Marker*>(nullptr), Vector3{}), nullptr);
  EXPECT_EQ(PoolExtensions::Spawn(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_FALSE(pool().IsRegistered(nullptr));
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix without scanning the line.
  for (auto& line : log.lines) EXPECT_EQ(line.message.rfind("[PoolManager]", 0), std::string::npos);
}

TEST_F(PoolManagerTest, ErrorsForMissingTemplates) {
  LogSwitches switches(true, false, false);
  LogCapture log;
  // The casts choose between the component and the object overload; a bare nullptr would fit both.
  EXPECT_EQ(PoolExtensions::Spawn(static_cast<Marker*>(nullptr), Vector3{}), nullptr);
  EXPECT_EQ(log.Count("[PoolManager] Cannot spawn a null object. Return value=null"), 1);
  log.Clear();
  EXPECT_EQ(PoolExtensions::Spawn(static_cast<GameObject*>(nullptr)), nullptr);
  // For the object overload only the prefix and the level are fixed here, not the wording.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].message.rfind("[PoolManager]", 0), 0u);
  EXPECT_EQ(log.lines[0].type, LogType::Error);
  log.Clear();
  EXPECT_FALSE(pool().IsRegistered(nullptr));
  EXPECT_EQ(log.Count("[PoolManager] Cannot check 'IsPoolable' with null game object."), 1);
}

TEST_F(PoolManagerTest, RecycleAllReturnsOnlyThatTemplatesCopies) {
  GameObject* bricks = Template("brick");
  GameObject* balls = Template("ball");
  std::vector<GameObject*> brickCopies, ballCopies;
  // Spawned in turn so that the copies in use of both templates are interleaved, and RecycleAll
  // has to pick the right ones from among them.
  for (int i = 0; i < 3; ++i) {
    brickCopies.push_back(PoolExtensions::Spawn(bricks));
    ballCopies.push_back(PoolExtensions::Spawn(balls));
  }
  pool().RecycleAll(bricks);
  EXPECT_EQ(pool().PooledCount(bricks), 3);
  for (GameObject* b : brickCopies) EXPECT_FALSE(b->activeSelf());
  for (GameObject* b : ballCopies) {
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(pool().HasSpawned(b));
  }
  // Without a template it takes back whatever is still in use, which by now is just the three
  // balls.
  pool().RecycleAll();
  EXPECT_EQ(pool().PooledCount(balls), 3);
  EXPECT_EQ(pool().SpawnedCount(), 0);
}

TEST_F(PoolManagerTest, PoolableCallbacksOnSpawnAndWhileStillActiveOnRecycle) {
  GameObject* t = Template("counted");
  t->AddComponent<Counted>();
  pool().RegisterPool(t, 1);  // pre-warmed: no callback
  EXPECT_TRUE(journal.empty());
  // An IPoolable template is tracked even without createPoolIfNeed.
  GameObject* copy = pool().Spawn(t, nullptr, {}, Vector3::one(), 0, false);
  EXPECT_TRUE(pool().HasSpawned(copy));
  PoolExtensions::Recycle(copy);
  // The pre-warmed copy carries the template's name. The second entry says active because the
  // callback comes before the copy is switched off.
  EXPECT_EQ(journal, (std::vector<std::string>{"spawn:counted", "recycle:active"}));
  // Asked about a copy here, not the template, and the answer is yes for it as well.
  EXPECT_TRUE(pool().IsRegistered(copy));
}

// Components added to or taken from a copy between its uses change who gets the callbacks,
// even when the copy ends up with as many components as before.
TEST_F(PoolManagerTest, PoolableCallbacksFollowTheCopysComponentsBetweenUses) {
  GameObject* t = Template("t");
  GameObject* copy = PoolExtensions::Spawn(t);
  PoolExtensions::Recycle(copy);
  // The template has only a Marker, so a full round leaves the journal empty.
  EXPECT_TRUE(journal.empty());
  auto cycle = [&] {
    // ASSERT_EQ leaves only the lambda, not the test. It makes sure the round runs on the very
    // copy whose components are being changed.
    ASSERT_EQ(PoolExtensions::Spawn(t), copy);
    PoolExtensions::Recycle(copy);
  };

  auto* first = copy->AddComponent<Tagged>();  // while idle
  first->tag = "first";
  cycle();
  EXPECT_EQ(journal, (std::vector<std::string>{"spawn:first", "recycle:first"}));

  journal.clear();
  // One Tagged goes and another comes, so the copy again has two components. A list of receivers
  // remembered by count alone would still point at the destroyed one.
  Object::DestroyImmediate(first);
  copy->AddComponent<Tagged>()->tag = "second";
  cycle();
  EXPECT_EQ(journal, (std::vector<std::string>{"spawn:second", "recycle:second"}));

  journal.clear();
  // A Marker takes the place of the Tagged, so the count is the same again but nobody is left to
  // call.
  Object::DestroyImmediate(copy->GetComponent<Tagged>());
  copy->AddComponent<Marker>();
  cycle();
  EXPECT_TRUE(journal.empty());
}

// Puts a Tagged on its object when it wakes: a copy that is no longer its template's kind.
class TagsItself : public Component {
  REBOUND_COMPONENT(TagsItself)

 protected:
  // The template is inactive and never wakes, so it has no Tagged itself. Each copy gains one when
  // it first becomes active.
  void Awake() override { gameObject()->AddComponent<Tagged>()->tag = "own"; }
};

// A template without an IPoolable makes copies without one, unless a copy's own hooks give it
// one while it is made: that copy is told of its hand-outs, made ahead or on demand.
TEST_F(PoolManagerTest, ACopyGivenAnIPoolableWhileItIsMadeIsToldOfItsHandOuts) {
  for (bool madeAhead : {true, false}) {
    World::Reset();
    SceneManager::ClearRegistry();
    journal.clear();
    GameObject* t = Template("t");
    t->AddComponent<TagsItself>();
    // Here the copy already exists when Spawn hands it out; in the other pass Spawn has to make it
    // first. Both must end with the same journal.
    if (madeAhead) PoolExtensions::RegisterPool(t, 1);
    GameObject* copy = PoolExtensions::Spawn(t);
    ASSERT_NE(copy, nullptr);
    PoolExtensions::Recycle(copy);
    EXPECT_EQ(journal, (std::vector<std::string>{"spawn:own", "recycle:own"}))
        << (madeAhead ? "made ahead" : "made on demand");
  }
}

// A component template hands out the copy's own component, also after the copy's components
// changed while it was idle.
TEST_F(PoolManagerTest, ComponentSpawnsReturnTheCopysCurrentComponent) {
  GameObject* t = Template("t");
  auto* tagged = t->AddComponent<Tagged>();
  Tagged* first = PoolExtensions::Spawn(tagged, nullptr);
  ASSERT_NE(first, nullptr);
  // The template's own component must never be handed out, only its counterpart on the copy.
  EXPECT_NE(first, tagged);
  GameObject* copy = first->gameObject();
  PoolExtensions::Recycle(copy);
  EXPECT_EQ(PoolExtensions::Spawn(tagged, nullptr), first);
  PoolExtensions::Recycle(copy);

  // Destroyed while the copy is idle. If the pool kept the pointer from the earlier spawn, the
  // next one would return a dead component.
  Object::DestroyImmediate(first);
  Tagged* second = copy->AddComponent<Tagged>();
  EXPECT_EQ(PoolExtensions::Spawn(tagged, nullptr), second);
  PoolExtensions::Recycle(copy);
  Object::DestroyImmediate(second);
  copy->AddComponent<Marker>();
  EXPECT_EQ(PoolExtensions::Spawn(tagged, nullptr), nullptr) << "the copy has no Tagged left";
  // The spawn returned null, yet the copy still counts as in use. This call therefore puts it back
  // in the queue instead of destroying it, and the last spawn finds it with its third Tagged.
  PoolExtensions::Recycle(copy);
  Tagged* third = copy->AddComponent<Tagged>();
  EXPECT_EQ(PoolExtensions::Spawn(tagged, nullptr), third);
}

// What the pool remembers of an idle copy dies with it: an object made later in the same
// registry slot is new to the pool.
TEST_F(PoolManagerTest, AnObjectInTheSlotOfADestroyedIdleCopyIsNotTakenForIdle) {
  GameObject* t = Template("t");
  GameObject* copy = PoolExtensions::Spawn(t);
  PoolExtensions::Recycle(copy);
  // Read before the destroy, because the copy must not be touched afterwards.
  const uint32_t slot = copy->objectSlot();
  Object::DestroyImmediate(copy);
  GameObject* stranger = nullptr;
  // Which free slot is handed out next is not fixed, so up to eight objects are made until one
  // lands in the old slot.
  for (int i = 0; i < 8 && !stranger; ++i) {
    GameObject* made = GameObject::Create("stranger");
    if (made->objectSlot() == slot) stranger = made;
  }
  ASSERT_NE(stranger, nullptr) << "the registry hands freed slots out again";
  // Naming the template lets the pool accept an object it never spawned. If the idle mark went by
  // slot alone, the stranger would pass for the dead copy and be ignored; instead it is the one
  // idle copy counted.
  pool().Recycle(stranger, t);
  EXPECT_EQ(pool().PooledCount(t), 1);
  EXPECT_FALSE(stranger->activeSelf());
  EXPECT_EQ(PoolExtensions::Spawn(t), stranger);
}

// The entries of copies given back are used again for the next copies of any template.
TEST_F(PoolManagerTest, CopiesHandedOutAfterOthersCameBackKeepTheirOwnTemplate) {
  GameObject* bricks = Template("brick");
  GameObject* balls = Template("ball");
  std::vector<GameObject*> ballCopies;
  for (int i = 0; i < 3; ++i) {
    // Each pass frees the tracking entry of a brick just before a ball needs one. The same brick
    // is reused every time, which is why one idle brick remains at the end.
    PoolExtensions::Recycle(PoolExtensions::Spawn(bricks));
    ballCopies.push_back(PoolExtensions::Spawn(balls));
  }
  // No brick is in use, so nothing may happen. An entry that still named its former template would
  // take back a ball here.
  pool().RecycleAll(bricks);
  EXPECT_EQ(pool().SpawnedCount(), 3);
  for (GameObject* b : ballCopies) EXPECT_TRUE(b->activeSelf() && pool().HasSpawned(b));
  pool().RecycleAll(balls);
  EXPECT_EQ(pool().SpawnedCount(), 0);
  EXPECT_EQ(pool().PooledCount(balls), 3);
  EXPECT_EQ(pool().PooledCount(bricks), 1);
}

TEST_F(PoolManagerTest, WithoutPoolOrPoolableACopyIsNotTracked) {
  GameObject* t = Template("plain");
  // The last argument says not to create a pool. As the template has no Poolable either, the copy
  // belongs to the caller and the pool keeps no record of it or of the template.
  GameObject* copy = pool().Spawn(t, nullptr, {}, Vector3::one(), 0, false);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(pool().HasSpawned(copy));
  EXPECT_FALSE(pool().HasPooled(t));
  EXPECT_FALSE(pool().IsRegistered(t));
}

TEST_F(PoolManagerTest, CopiesDestroyedElsewhereAreDroppedNotHandedOut) {
  GameObject* t = Template("t");
  pool().RegisterPool(t, 2);
  ASSERT_EQ(IdleCopies().size(), 2u);
  GameObject* first = IdleCopies()[0];
  GameObject* second = IdleCopies()[1];
  Object::DestroyImmediate(first);
  // The queue still held an entry for the destroyed copy. It is not counted, and the spawn below
  // passes over it to the second one.
  EXPECT_EQ(pool().PooledCount(t), 1);
  EXPECT_EQ(PoolExtensions::Spawn(t), second);

  // A copy in use destroyed with its parent leaves a stale entry that RecycleAll drops.
  GameObject* parent = GameObject::Create("row");
  // The queue is empty now, so this makes a new copy under the parent, and it dies with it. Of the
  // two entries in use, RecycleAll can bring back only the other one, hence the count of 1.
  PoolExtensions::Spawn(t, parent);
  Object::DestroyImmediate(parent);
  pool().RecycleAll();
  EXPECT_EQ(pool().SpawnedCount(), 0);
  EXPECT_EQ(pool().PooledCount(t), 1);
}

TEST_F(PoolManagerTest, GivingBackToATemplateTwiceKeepsOneIdleEntry) {
  GameObject* t = Template("t");
  GameObject* copy = PoolExtensions::Spawn(t);
  pool().Recycle(copy, t);
  // Unlike the call without a template, a repeat neither destroys the copy nor queues it again.
  // Queued twice, it would be handed out as both a and b.
  pool().Recycle(copy, t);
  EXPECT_EQ(pool().PooledCount(t), 1);
  GameObject* a = PoolExtensions::Spawn(t);
  GameObject* b = PoolExtensions::Spawn(t);
  EXPECT_EQ(a, copy);
  EXPECT_NE(b, copy);
}

TEST_F(PoolManagerTest, DestroyingPoolsKeepsTheirEntries) {
  GameObject* t = Template("t");
  GameObject* other = Template("other");
  pool().RegisterPool(t, 3);
  GameObject* inUse = PoolExtensions::Spawn(t);
  // Of the three copies two are idle and one is in use. Only the idle ones go.
  pool().DestroyPooled(t);
  // Destroyed objects are freed at the end of a frame, so the counts are taken after a step.
  World::Step(0.016f);
  EXPECT_EQ(pool().PooledCount(t), 0);
  // The pool stays registered with nothing in it, so the template can be spawned again as before.
  EXPECT_TRUE(pool().HasPooled(t));
  EXPECT_TRUE(pool().HasSpawned(inUse));

  PoolExtensions::UnRegisterPool(t);  // recycles the copy in use, then destroys it
  World::Step(0.016f);
  EXPECT_EQ(pool().PooledCount(t), 0);
  EXPECT_EQ(pool().SpawnedCount(), 0);
  EXPECT_TRUE(IdleCopies().empty());

  pool().RegisterPool(other, 2);
  PoolExtensions::Spawn(other);
  // One copy is idle and one in use at this point. Both are destroyed, but the pool's entry
  // remains.
  pool().DestroyAll();
  World::Step(0.016f);
  EXPECT_EQ(pool().SpawnedCount(), 0);
  EXPECT_EQ(pool().PooledCount(other), 0);
  EXPECT_TRUE(pool().HasPooled(other));
}

TEST_F(PoolManagerTest, IdleCopiesSurviveSceneLoadsWithThePool) {
  SceneManager::Register(0, "a", [] {});
  SceneManager::Register(1, "b", [] {});
  GameObject* t = Template("t");
  // The template must outlive the load too, since the pool is asked about it afterwards.
  GameObject::DontDestroyOnLoad(t);
  pool().RegisterPool(t, 2);
  PoolManager* manager = &pool();
  SceneManager::LoadScene(1);
  // The manager is the same object as before the load, not a new one that would have lost its
  // pools.
  EXPECT_EQ(PoolManager::Instance(), manager);
  EXPECT_EQ(pool().PooledCount(t), 2);
}

TEST_F(PoolManagerTest, PoolRegisterPrewarmsWhenCreatedOrStarted) {
  struct Case {
    StartupPoolMode mode;
    int afterCreate, afterStart;
  };
  // WhenCreated fills the pool during SetActive(true), before any frame has run. WhenStarted waits
  // for the first step, and None never fills it.
  for (const Case c : {Case{StartupPoolMode::None, 0, 0}, Case{StartupPoolMode::WhenCreated, 4, 4},
                       Case{StartupPoolMode::WhenStarted, 0, 4}}) {
    World::Reset();
    GameObject* t = Template("t");
    // Scene code fills the fields while the holder is inactive, then activates it.
    GameObject* holder = GameObject::Create("pools");
    holder->SetActive(false);
    auto* reg = holder->AddComponent<PoolRegister>();
    reg->startupPoolMode = c.mode;
    // The entry without a template must be skipped and not stop the others: only the 4 copies of t
    // are made.
    reg->pools = {{t, 4}, {nullptr, 9}};
    holder->SetActive(true);
    EXPECT_EQ(pool().PooledCount(t), c.afterCreate) << static_cast<int>(c.mode);
    World::Step(0.016f);
    EXPECT_EQ(pool().PooledCount(t), c.afterStart) << static_cast<int>(c.mode);
  }

  World::Reset();
  GameObject* t = Template("t");
  GameObject* holder = GameObject::Create("pools");
  auto* reg = holder->AddComponent<PoolRegister>();
  // Filled after the component has already been added to an active object, so here the pools come
  // from the direct call to RegisterPools.
  reg->pools = {{t, 2}};
  reg->RegisterPools();
  EXPECT_EQ(pool().PooledCount(t), 2);
  // With false the pools are emptied and the component is disabled, but its object stays. The call
  // without an argument further down destroys the object as well.
  reg->UnRegisterPools(false);
  World::Step(0.016f);
  EXPECT_EQ(pool().PooledCount(t), 0);
  EXPECT_FALSE(reg->IsEnabled());
  Handle<GameObject> holderHandle = holder;
  reg->RegisterPools();
  reg->UnRegisterPools();
  World::Step(0.016f);
  EXPECT_EQ(holderHandle.get(), nullptr);
}

}  // namespace
}  // namespace rb
