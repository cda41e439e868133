// Lifecycle order, handles, cloning and scenes of the object model.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Physics2D.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace rb {
namespace {

std::vector<std::string> journal;

class Probe : public Component {
  REBOUND_COMPONENT(Probe)
 public:
  std::string id = "p";
  Handle<GameObject> buddy;

 protected:
  void Awake() override { journal.push_back(id + ":Awake"); }
  void OnEnable() override { journal.push_back(id + ":OnEnable"); }
  void Start() override { journal.push_back(id + ":Start"); }
  void Update() override { journal.push_back(id + ":Update"); }
  void OnDisable() override { journal.push_back(id + ":OnDisable"); }
  void OnDestroy() override { journal.push_back(id + ":OnDestroy"); }
  void OnApplicationPause(bool p) override { journal.push_back(id + (p ? ":Pause" : ":Resume")); }
  void OnApplicationQuit() override { journal.push_back(id + ":Quit"); }
};

class ObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    journal.clear();
  }
  void TearDown() override { World::Reset(); }
};

TEST_F(ObjectModelTest, LifecycleRunsInEngineOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>();
  World::Step(0.016f);
  World::Step(0.016f);
  go->SetActive(false);
  go->SetActive(true);
  Object::Destroy(go);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update",
                                      "p:OnDisable", "p:OnEnable", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(ObjectModelTest, InactiveObjectsWaitForAwakeAndSkipUpdates) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Probe>();
  World::Step(0.016f);
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  World::Step(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update"}));
}

TEST_F(ObjectModelTest, HandlesReadEmptyAfterDestroyEvenWhenTheSlotIsReused) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> ha = a;
  Handle<Probe> hp = a->AddComponent<Probe>();
  Object::DestroyImmediate(a);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hp);
  GameObject* b = GameObject::Create("b");  // may reuse the freed slot
  EXPECT_EQ(ha.get(), nullptr);
  EXPECT_EQ(Handle<GameObject>(b).get(), b);
}

TEST_F(ObjectModelTest, DestroyInsideAFrameWaitsForTheEndOfTheFrame) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> ha = a;
  class Killer : public Component {
    REBOUND_COMPONENT(Killer)
   public:
    Handle<GameObject> victim;
    bool sawVictimAlive = false;

   protected:
    void Update() override {
      Object::Destroy(victim.get());
      sawVictimAlive = static_cast<bool>(victim);
    }
  };
  auto* k = GameObject::Create("k")->AddComponent<Killer>();
  k->victim = a;
  World::Step(0.016f);
  EXPECT_TRUE(k->sawVictimAlive);
  EXPECT_FALSE(ha);
}

TEST_F(ObjectModelTest, InstantiateCopiesHierarchyAndRemapsInnerReferences) {
  GameObject* tmpl = GameObject::Create("brick");
  tmpl->tag = "Block";
  tmpl->layer = 3;
  GameObject* label = GameObject::Create("label", tmpl);
  label->transform().SetLocalPosition({0.5f, 0, 0});
  auto* p = tmpl->AddComponent<Probe>();
  p->id = "t";
  p->buddy = label;
  GameObject* outside = GameObject::Create("outside");
  GameObject* copy = GameObject::Instantiate(tmpl, outside);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->tag, "Block");
  EXPECT_EQ(copy->layer, 3);
  EXPECT_EQ(copy->parent(), outside);
  auto* cp = copy->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_NE(cp, p);
  EXPECT_EQ(cp->buddy.get(), copy->transform().Find("label")->gameObject());
  EXPECT_EQ(p->buddy.get(), label);
}

TEST_F(ObjectModelTest, WorldPlacementComposesParentAndChild) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({1, 2, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  parent->transform().SetLocalEulerZ(90);
  GameObject* child = GameObject::Create("child", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  child->transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(child->transform().position().y, 0, 1e-5);
  // Reparenting keeps the world placement.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().y, 0, 1e-5);
  EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-5);
}

// World placements are kept between reads: every change up the chain must reach the objects
// below it. After each step every object reads what a fresh copy of the tree computes from the
// local values alone, bit for bit (all placements were read just before, so all were kept).
TEST_F(ObjectModelTest, KeptWorldPlacementsFollowEveryChangeUpTheChain) {
  GameObject* root = GameObject::Create("root");
  GameObject* arm = GameObject::Create("arm", root);
  GameObject* hand = GameObject::Create("hand", arm);
  GameObject* finger = GameObject::Create("finger", hand);
  GameObject* other = GameObject::Create("other", root);
  root->transform().SetLocalPosition({1, 2, 3});
  arm->transform().SetLocalPosition({0.5f, -1, 0});
  hand->transform().SetLocalPosition({2, 0.25f, 1});
  finger->transform().SetLocalPosition({0.125f, 3, 0});
  other->transform().SetLocalPosition({-4, 1, 0});
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"move the root", [&] { root->transform().SetLocalPosition(Vector3(-3, 7, 1)); }},
      {"scale the arm", [&] { arm->transform().SetLocalScale(Vector3(2, 0.5f, 1)); }},
      {"turn the root", [&] { root->transform().SetLocalEulerZ(30); }},
      {"place the hand in the world", [&] { hand->transform().SetPosition(Vector3(5, 5, 0)); }},
      {"hand over, placed as it was", [&] { hand->transform().SetParent(&other->transform()); }},
      {"hand back, local values kept",
       [&] { hand->transform().SetParent(&arm->transform(), false); }},
      {"turn the arm", [&] { arm->transform().SetEulerZ(-45); }},
      {"lift the arm out", [&] { arm->transform().SetParent(nullptr); }},
      {"move the finger only", [&] { finger->transform().Translate(Vector3(1, 1, 0)); }},
      // Several changes before the next read: a move keeps the turn and scale computed before,
      // so what changes them must reach objects that are waiting for their move to be read.
      {"move the finger, then scale the hand",
       [&] {
         finger->transform().SetLocalPosition(Vector3(-1, 0.5f, 0));
         hand->transform().SetLocalScale(Vector3(3, 1.5f, 1));
       }},
      {"move the hand, then turn it",
       [&] {
         hand->transform().SetLocalPosition(Vector3(0.75f, 2, 0));
         hand->transform().SetLocalEulerZ(60);
       }},
      {"move the finger, then hand the hand over keeping local values",
       [&] {
         finger->transform().Translate(Vector3(0.5f, -2, 0));
         hand->transform().SetParent(&other->transform(), false);
       }},
      {"scale the root, then move the hand",
       [&] {
         root->transform().SetLocalScale(Vector3(0.5f, 4, 1));
         hand->transform().SetLocalPosition(Vector3(1, 1, 0));
       }},
  };
  auto expectAsComputedAfresh = [&](const std::string& when) {
    std::vector<GameObject*> trees = {root};
    if (!arm->parent()) trees.push_back(arm);
    for (GameObject* g : trees) {
      GameObject* fresh = GameObject::Instantiate(g);
      std::function<void(const GameObject*, const GameObject*)> compare =
          [&](const GameObject* kept, const GameObject* copy) {
            SCOPED_TRACE(when + ": " + kept->name);
            const Vector3 p = kept->transform().position(), q = copy->transform().position();
            EXPECT_EQ(p.x, q.x);
            EXPECT_EQ(p.y, q.y);
            EXPECT_EQ(p.z, q.z);
            EXPECT_EQ(kept->transform().eulerZ(), copy->transform().eulerZ());
            EXPECT_EQ(kept->transform().lossyScale().x, copy->transform().lossyScale().x);
            ASSERT_EQ(kept->children().size(), copy->children().size());
            for (size_t i = 0; i < kept->children().size(); ++i)
              compare(kept->children()[i].get(), copy->children()[i].get());
          };
      compare(g, fresh);
      Object::DestroyImmediate(fresh);
    }
  };
  for (const auto& [name, change] : steps) {
    expectAsComputedAfresh(std::string("before: ") + name);
    change();
    expectAsComputedAfresh(std::string("after: ") + name);
  }
}

// A mover moves an object without writing it: every reader (its own local and world values, a
// child's, a copy, a collider's cast) finds bit for bit what a written move gives, the mover is
// asked once per move, and a write after a move wins over it.
TEST_F(ObjectModelTest, MovedObjectReadsAsIfTheMoveWereWritten) {
  struct Glide final : Transform::Mover {
    Vector3 at;
    mutable int asked = 0, released = 0;
    Vector3 MovedLocalPosition() const override {
      ++asked;
      return at;
    }
    void Released() const override { ++released; }
  };
  struct Tree {
    GameObject* ball;
    GameObject* trail;
  };
  auto build = [](const char* name, bool collider) {
    GameObject* parent = GameObject::Create(name);
    parent->transform().SetLocalPosition({1.25f, -2, 0.5f});
    parent->transform().SetLocalEulerZ(33);
    parent->transform().SetLocalScale({1.5f, 0.75f, 1});
    GameObject* ball = GameObject::Create("ball", parent);
    if (collider) ball->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    GameObject* trail = GameObject::Create("trail", ball);
    trail->transform().SetLocalPosition({0.3f, 0.1f, 0});
    (void)trail->transform().position();  // kept, so the move must reach it
    return Tree{ball, trail};
  };
  const Tree moved = build("moved", true), written = build("written", false);
  auto expectSame = [](Vector3 a, Vector3 b, const char* what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
  };
  Glide glide;
  for (const Vector3 at : {Vector3(3, -1, 0), Vector3(-0.7f, 2.2f, 0)}) {
    glide.at = at;
    glide.asked = glide.released = 0;
    moved.ball->transform().MovedBy(glide);
    written.ball->transform().SetLocalPosition(at);
    expectSame(moved.trail->transform().position(), written.trail->transform().position(),
               "the child, read first");
    expectSame(moved.ball->transform().position(), written.ball->transform().position(), "world");
    expectSame(moved.ball->transform().localPosition(), at, "local");
    expectSame(moved.ball->transform().TransformPoint({1, 1, 0}),
               written.ball->transform().TransformPoint({1, 1, 0}), "a point");
    EXPECT_EQ(glide.asked, 1);
    EXPECT_EQ(glide.released, 1) << "let go once read, so the next move is told";
  }
  // The collider heard of the move when it was made: a cast finds it where it was moved to.
  const Vector2 at = moved.ball->transform().position();
  const RaycastHit2D hit = Physics2D::Raycast(at + Vector2(0, 3), {0, -1}, 5);
  EXPECT_EQ(hit.collider, moved.ball->GetComponent<BoxCollider2D>());

  glide.at = {9, 9, 0};
  moved.ball->transform().MovedBy(glide);
  GameObject* copy = GameObject::Instantiate(moved.ball);
  expectSame(copy->transform().localPosition(), glide.at, "a copy made after the move");

  glide.asked = glide.released = 0;
  moved.ball->transform().MovedBy(glide);
  moved.ball->transform().SetLocalPosition({4, 4, 0});
  expectSame(moved.ball->transform().localPosition(), Vector3(4, 4, 0), "a write after the move");
  EXPECT_EQ(glide.asked, 0);
  EXPECT_EQ(glide.released, 1) << "let go once written";

  moved.ball->transform().MovedBy(glide);
  moved.ball->transform().SettleMove();
  glide.at = {-5, -5, 0};  // the mover forgets: the settled place stands
  expectSame(moved.ball->transform().localPosition(), Vector3(9, 9, 0), "settled");
}

// Whether an object is active in the hierarchy is kept per object: every switch and every move
// must reach the subtree below it, before any hook of the switch runs.
TEST_F(ObjectModelTest, ActiveInHierarchyFollowsSwitchesAndMovesDownTheSubtree) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  GameObject* off = GameObject::Create("off", root);
  off->SetActive(false);
  GameObject* under = GameObject::Create("under", off);
  auto activity = [&] {
    std::string out;
    for (GameObject* g : {root, mid, leaf, off, under}) out += g->activeInHierarchy() ? '1' : '0';
    return out;
  };
  EXPECT_EQ(activity(), "11100");  // made under an inactive object: inactive
  mid->SetActive(false);
  EXPECT_EQ(activity(), "10000");
  root->SetActive(false);
  mid->SetActive(true);  // still under an inactive root
  EXPECT_EQ(activity(), "00000");
  root->SetActive(true);
  EXPECT_EQ(activity(), "11100");
  off->SetActive(true);
  EXPECT_EQ(activity(), "11111");
  off->SetActive(false);
  mid->transform().SetParent(&off->transform());  // into an inactive branch, then out again
  EXPECT_EQ(activity(), "10000");
  mid->transform().SetParent(nullptr);
  EXPECT_EQ(activity(), "11100");

  // Copies of a branch: one made while its top was off, one made under an inactive parent.
  mid->SetActive(false);
  leaf->transform().SetParent(&under->transform());
  GameObject* up = GameObject::Instantiate(off, root);
  off->SetActive(true);
  GameObject* down = GameObject::Instantiate(off, mid);
  for (GameObject* copy : {up, down}) {
    ASSERT_EQ(copy->children().size(), 1u);
    const GameObject* copiedUnder = copy->children()[0].get();
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_FALSE(copiedUnder->activeInHierarchy());
    EXPECT_FALSE(copiedUnder->children()[0]->activeInHierarchy());
  }
  up->SetActive(true);
  EXPECT_TRUE(up->children()[0]->children()[0]->activeInHierarchy());
  EXPECT_EQ(activity(), "10111");

  // The hooks of a switch already see the whole subtree switched.
  class Watcher : public Component {
    REBOUND_COMPONENT(Watcher)
   public:
    Handle<GameObject> watched;
    std::string seen;

   protected:
    void OnEnable() override { seen += watched->activeInHierarchy() ? "+1" : "+0"; }
    void OnDisable() override { seen += watched->activeInHierarchy() ? "-1" : "-0"; }
  };
  off->SetActive(false);
  auto* watcher = off->AddComponent<Watcher>();
  watcher->watched = leaf;  // under `under`, below the watcher's object
  off->SetActive(true);
  off->SetActive(false);
  off->SetActive(true);
  EXPECT_EQ(watcher->seen, "+1-0+1");
}

// Taking children out in any order, after siblings moved, were inserted in front or came with a
// copy, leaves the others in their order: the search for a child starts where it was put last.
TEST_F(ObjectModelTest, ReparentingInAnyOrderKeepsTheOtherChildrenInOrder) {
  GameObject* holder = GameObject::Create("holder");
  GameObject* other = GameObject::Create("other");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 8; ++i) kids.push_back(GameObject::Create(std::to_string(i), holder));
  kids[6]->transform().SetAsFirstSibling();  // 6 0 1 2 3 4 5 7
  GameObject* front = GameObject::Create("f");
  front->transform().SetParent(&holder->transform());
  front->transform().SetSiblingIndex(2);  // 6 0 f 1 2 3 4 5 7
  GameObject* copy = GameObject::Instantiate(holder, nullptr);
  auto names = [](const GameObject* g) {
    std::string out;
    for (auto& c : g->children()) out += c->name;
    return out;
  };
  EXPECT_EQ(names(holder), "60f123457");
  EXPECT_EQ(names(copy), "60f123457");
  for (int i : {0, 7, 3, 6, 4}) kids[i]->transform().SetParent(&other->transform());
  front->transform().SetParent(nullptr);
  EXPECT_EQ(names(holder), "125");
  EXPECT_EQ(names(other), "07364");
  copy->children()[8]->transform().SetParent(nullptr);  // "7", the last one
  copy->children()[0]->transform().SetParent(nullptr);  // "6", the first
  EXPECT_EQ(names(copy), "0f12345");
}

TEST_F(ObjectModelTest, SceneLoadKeepsSurvivorsAndRejectsBadIndex) {
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "logo", [] { GameObject::Create("logo-thing"); });
  SceneManager::Register(1, "main", [] { GameObject::Create("main-thing"); });
  SceneManager::LoadScene(0);
  GameObject* keeper = GameObject::Create("keeper");
  GameObject::DontDestroyOnLoad(keeper);
  SceneManager::LoadScene(1);
  EXPECT_NE(World::Find("keeper"), nullptr);
  EXPECT_NE(World::Find("main-thing"), nullptr);
  EXPECT_EQ(World::Find("logo-thing"), nullptr);
  SceneManager::LoadScene(7);  // logged, ignored
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);

  auto op = SceneManager::LoadSceneAsync(0);
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) World::Step(0.016f);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  World::Step(0.016f);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(World::Find("logo-thing"), nullptr);
  EXPECT_TRUE(SceneManager::LoadSceneAsync(-3)->isDone());
  SceneManager::ClearRegistry();
}

TEST_F(ObjectModelTest, ApplicationPauseAndQuitReachActiveComponents) {
  GameObject::Create("a")->AddComponent<Probe>();
  journal.clear();
  Application::SetPaused(true);
  Application::SetPaused(true);  // no second event
  Application::SetPaused(false);
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Pause", "p:Resume", "p:Quit"}));
}

class Quiet : public Component {
  REBOUND_COMPONENT(Quiet)
};

class LateProbe : public Probe {
  REBOUND_COMPONENT(LateProbe)

 protected:
  void LateUpdate() override { journal.push_back(id + ":LateUpdate"); }
};

TEST_F(ObjectModelTest, TheFrameLoopVisitsOnlyTheHooksAClassOverrides) {
  GameObject* go = GameObject::Create("a");
  EXPECT_EQ(go->AddComponent<Quiet>()->PerFrameHooks(), 0u);
  EXPECT_EQ(go->AddComponent<Probe>()->PerFrameHooks(), unsigned{Component::kUpdate});
  auto* late = go->AddComponent<LateProbe>();  // inherits Update, adds LateUpdate
  late->id = "late";
  EXPECT_EQ(late->PerFrameHooks(), unsigned{Component::kUpdate | Component::kLateUpdate});
  journal.clear();
  World::Step(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Start", "late:Start", "p:Update", "late:Update",
                                               "late:LateUpdate"}));
}

// Runs `act` in its Update: switches other objects on and off or makes new ones mid-pass.
class Switcher : public Probe {
  REBOUND_COMPONENT(Switcher)
 public:
  std::function<void()> act;

 protected:
  void Update() override {
    Probe::Update();
    if (auto run = std::exchange(act, nullptr)) run();
  }
};

TEST_F(ObjectModelTest, UpdatesRunInCreationOrderWhateverTurnsOnOrOffDuringThePass) {
  auto make = [](const char* id, auto* component) {
    component->id = id;
    return component->gameObject();
  };
  GameObject* a = make("a", GameObject::Create("a")->AddComponent<Switcher>());
  GameObject* b = make("b", GameObject::Create("b")->AddComponent<Probe>());
  GameObject* c = make("c", GameObject::Create("c")->AddComponent<Switcher>());
  GameObject* d = make("d", GameObject::Create("d")->AddComponent<Probe>());
  World::Step(0.016f);
  b->SetActive(false);
  d->SetActive(false);
  World::Step(0.016f);
  journal.clear();

  // a turns d on (ahead of the pass: updated in it); c turns b on (behind: next frame), turns
  // itself off and on again, and makes e (next frame, after its Start).
  a->GetComponent<Switcher>()->act = [&] { d->SetActive(true); };
  c->GetComponent<Switcher>()->act = [&] {
    b->SetActive(true);
    c->SetActive(false);
    c->SetActive(true);
    GameObject* e = GameObject::Create("e");
    e->SetActive(false);
    make("e", e->AddComponent<Probe>());
    e->SetActive(true);
  };
  World::Step(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Update", "d:OnEnable", "c:Update", "b:OnEnable",
                                               "c:OnDisable", "c:OnEnable", "e:Awake", "e:OnEnable",
                                               "d:Update"}));
  journal.clear();
  World::Step(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"e:Start", "a:Update", "b:Update", "c:Update",
                                               "d:Update", "e:Update"}));

  // Off, then on again before the next frame: updated once, in its place.
  journal.clear();
  b->SetActive(false);
  b->SetActive(true);
  Object::Destroy(c);
  World::Step(0.016f);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"b:OnDisable", "b:OnEnable", "c:OnDisable", "c:OnDestroy",
                                      "a:Update", "b:Update", "d:Update", "e:Update"}));
}

// Leaves the update pass from its own Update while `sleep` is set.
class Sleeper : public Probe {
  REBOUND_COMPONENT(Sleeper)
 public:
  bool sleep = false;

 protected:
  void Update() override {
    Probe::Update();
    if (sleep) World::SkipUpdates(this);
  }
};

TEST_F(ObjectModelTest, AComponentOutOfTheUpdatePassComesBackInItsPlace) {
  auto* a = GameObject::Create("a")->AddComponent<Switcher>();
  auto* b = GameObject::Create("b")->AddComponent<Sleeper>();
  auto* c = GameObject::Create("c")->AddComponent<Switcher>();
  a->id = "a";
  b->id = "b";
  c->id = "c";
  World::Step(0.016f);
  using Log = std::vector<std::string>;
  auto frame = [&] {
    journal.clear();
    World::Step(0.016f);
    return journal;
  };
  auto putToSleep = [&] {
    b->sleep = true;
    EXPECT_EQ(frame(), (Log{"a:Update", "b:Update", "c:Update"}));
    b->sleep = false;
    EXPECT_EQ(frame(), (Log{"a:Update", "c:Update"}));
  };

  putToSleep();
  EXPECT_EQ(frame(), (Log{"a:Update", "c:Update"}));
  World::ResumeUpdates(b);  // between frames
  EXPECT_EQ(frame(), (Log{"a:Update", "b:Update", "c:Update"}));

  // Resumed by a component before it in the pass: updated in the same pass; by one after it:
  // from the next frame.
  putToSleep();
  a->act = [&] { World::ResumeUpdates(b); };
  EXPECT_EQ(frame(), (Log{"a:Update", "b:Update", "c:Update"}));
  putToSleep();
  c->act = [&] { World::ResumeUpdates(b); };
  EXPECT_EQ(frame(), (Log{"a:Update", "c:Update"}));
  EXPECT_EQ(frame(), (Log{"a:Update", "b:Update", "c:Update"}));

  // Turning off and on again does not bring it back; skipped and resumed before the pass comes
  // to it, it is updated once, in its place.
  putToSleep();
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(frame(), (Log{"a:Update", "c:Update"}));
  World::ResumeUpdates(b);
  World::SkipUpdates(b);
  World::ResumeUpdates(b);
  EXPECT_EQ(frame(), (Log{"a:Update", "b:Update", "c:Update"}));
}

// Destroyed before or after its update in the pass, at once or at the end of the frame: a
// component is not visited again, and its memory goes at the end of the frame (the sanitizer
// builds catch a later visit).
TEST_F(ObjectModelTest, ComponentsDestroyedDuringAFrameAreNotVisitedAgain) {
  auto make = [](const char* id, auto* component) {
    component->id = id;
    return component;
  };
  Probe* behind = make("b", GameObject::Create("b")->AddComponent<Probe>());
  Switcher* killer = make("k", GameObject::Create("k")->AddComponent<Switcher>());
  Probe* ahead = make("a", GameObject::Create("a")->AddComponent<Probe>());
  GameObject* parent = GameObject::Create("parent");
  make("c", GameObject::Create("child", parent)->AddComponent<Probe>());
  Probe* late = make("l", GameObject::Create("l")->AddComponent<Probe>());
  World::Step(0.016f);
  killer->act = [&] {
    Object::DestroyImmediate(behind->gameObject());
    Object::DestroyImmediate(ahead);
    Object::Destroy(parent);
    Object::Destroy(late);
  };
  journal.clear();
  World::Step(0.016f);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"b:Update", "k:Update", "b:OnDisable", "b:OnDestroy",
                                      "a:OnDisable", "a:OnDestroy", "c:Update", "l:Update",
                                      "c:OnDisable", "c:OnDestroy", "l:OnDisable", "l:OnDestroy"}));
  for (int i = 0; i < 3; ++i) {
    make("n", GameObject::Create("n")->AddComponent<Probe>());  // may take a freed slot
    journal.clear();
    World::Step(0.016f);
    EXPECT_EQ(journal[0], "n:Start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "k:Update"), 1);
    EXPECT_EQ(journal.size(), 3u + i) << journal.back();
  }
}

}  // namespace
}  // namespace rb
