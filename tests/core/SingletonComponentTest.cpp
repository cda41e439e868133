// The component singleton kinds: where Instance() finds its object, duplicates, scene loads and
// the lines each kind writes.
#include "core/SingletonComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/LogCapture.h"
#include "core/SingletonBind.h"
#include "core/SingletonFree.h"
#include "core/SingletonResource.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

namespace rb {
namespace {

using test::LogCapture;
using test::LogSwitches;

// Counts OnAwake over all the classes that override it here; SetUp sets it back to 0. A duplicate
// that got as far as OnAwake would show up as an extra call.
int awakeCalls = 0;

class BoundThing : public SingletonBind<BoundThing> {
  REBOUND_COMPONENT(BoundThing)
 public:
  void OnAwake() override { ++awakeCalls; }
};

class AliveThing : public SingletonBindAlive<AliveThing> {
  REBOUND_COMPONENT(AliveThing)
 public:
  void OnAwake() override { ++awakeCalls; }
};

class FreeThing : public SingletonFree<FreeThing> {
  REBOUND_COMPONENT(FreeThing)
};

class FreeAliveThing : public SingletonFreeAlive<FreeAliveThing> {
  REBOUND_COMPONENT(FreeAliveThing)
};

class ResourceThing : public SingletonResourceAlive<ResourceThing> {
  REBOUND_COMPONENT(ResourceThing)
 public:
  void OnAwake() override { ++awakeCalls; }
};

// With CoreModule set, the singleton's lines use the short form with the class name in brackets
// and depend on the core switch.
class CoreThing : public SingletonFreeAlive<CoreThing> {
  REBOUND_COMPONENT(CoreThing)
 public:
  static constexpr bool CoreModule = true;
};

class CoreBound : public SingletonBind<CoreBound> {
  REBOUND_COMPONENT(CoreBound)
 public:
  static constexpr bool CoreModule = true;
};

template <class T>
T* Place(const std::string& name = "holder") {
  // The new object is active, so the component wakes and takes its place as the instance before
  // Place returns. A duplicate is already destroyed by then, so its result must not be used.
  return GameObject::Create(name)->AddComponent<T>();
}

class SingletonComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    SceneManager::ClearRegistry();
    ResourceTemplates::SetLoader(nullptr);
    awakeCalls = 0;
  }
  void TearDown() override {
    World::Reset();
    SceneManager::ClearRegistry();
    // The loader set by a test captures that test's locals, so it must not survive the test.
    ResourceTemplates::SetLoader(nullptr);
  }
};

TEST_F(SingletonComponentTest, BindFindsTheSceneObjectOrLogsEachCall) {
  LogCapture log;
  const std::string missing = "[Singleton] Class BoundThing must be added to scene before run!";
  EXPECT_EQ(BoundThing::Instance(), nullptr);
  EXPECT_EQ(BoundThing::Instance(), nullptr);
  // Every failed call searches and complains again; the failure is not remembered. This is also
  // why the object placed below is found.
  EXPECT_EQ(log.Count(missing), 2);
  EXPECT_EQ(log.lines[0].type, LogType::Error);
  EXPECT_FALSE(BoundThing::Initialized());

  BoundThing* placed = Place<BoundThing>();
  EXPECT_EQ(BoundThing::Instance(), placed);
  EXPECT_TRUE(BoundThing::Initialized());
  EXPECT_EQ(awakeCalls, 1);

  // The instance is forgotten as soon as its object is destroyed, with no frame in between. The
  // next Instance() reports it missing and does not return a dangling pointer.
  Object::Destroy(placed->gameObject());
  EXPECT_FALSE(BoundThing::Initialized());
  log.Clear();
  EXPECT_EQ(BoundThing::Instance(), nullptr);
  EXPECT_EQ(log.Count(missing), 1);
}

TEST_F(SingletonComponentTest, DuplicateLosesItsObjectBeforeOnAwake) {
  LogCapture log;
  BoundThing* first = Place<BoundThing>("first");
  GameObject* second = GameObject::Create("second");
  Handle<GameObject> secondHandle = second;
  // The duplicate wakes inside this call and its whole object is destroyed, so the return value is
  // left unused. The handle is what shows that it is gone.
  second->AddComponent<BoundThing>();

  EXPECT_EQ(BoundThing::Instance(), first);
  EXPECT_EQ(secondHandle.get(), nullptr);
  // Only the first object got its OnAwake; the duplicate was turned away before reaching it.
  EXPECT_EQ(awakeCalls, 1);
  // The class sits in an unnamed namespace, so its full name is asked for and not spelled out.
  EXPECT_EQ(log.Count("[Singleton] Class " + std::string(FullTypeName<BoundThing>()) +
                      " is initialized multiple times!"),
            1);
  EXPECT_EQ(log.lines.back().type, LogType::Warning);
}

TEST_F(SingletonComponentTest, BindSearchesAgainAfterItsSceneUnloads) {
  Handle<BoundThing> placed;
  // The handle is filled by the scene's builder on loading and turns null when that scene is
  // unloaded.
  SceneManager::Register(0, "first", [&] { placed = Place<BoundThing>(); });
  SceneManager::Register(1, "second", [] {});
  // Named differently from the first scene's object, to show which one the new search found.
  SceneManager::Register(2, "third", [] { Place<BoundThing>("third's"); });
  SceneManager::LoadScene(0);
  ASSERT_NE(placed.get(), nullptr);
  EXPECT_EQ(BoundThing::Instance(), placed.get());

  LogCapture log;
  SceneManager::LoadScene(1);
  EXPECT_EQ(placed.get(), nullptr);
  // The search result from the first scene must not be kept. The second scene has no such object,
  // so the answer is null.
  EXPECT_EQ(BoundThing::Instance(), nullptr);

  SceneManager::LoadScene(2);
  BoundThing* third = BoundThing::Instance();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->gameObject()->name, "third's");
}

TEST_F(SingletonComponentTest, AliveSurvivesLoadsAndTheSceneCopyIsDestroyed) {
  int built = 0;
  SceneManager::Register(0, "logo", [] {});
  SceneManager::Register(1, "main", [&] {
    ++built;
    // The number in the name goes up with each run of the builder: "scene 1" for the first load,
    // "scene 2" for the copy that has to give way.
    Place<AliveThing>("scene " + std::to_string(built));
  });
  SceneManager::LoadScene(1);
  AliveThing* first = AliveThing::Instance();
  ASSERT_NE(first, nullptr);
  Handle<AliveThing> firstHandle = first;

  SceneManager::LoadScene(0);
  // The builder places a second AliveThing while the first still lives. The newcomer is destroyed
  // as it wakes, so one object and one OnAwake call remain.
  SceneManager::LoadScene(1);  // brings a second copy
  EXPECT_EQ(built, 2);
  EXPECT_EQ(firstHandle.get(), first);
  EXPECT_EQ(AliveThing::Instance(), first);
  // An index of -1 means the object belongs to no scene, which is what lets it survive the loads.
  EXPECT_EQ(first->gameObject()->sceneIndex(), -1);
  EXPECT_EQ(World::FindObjectsOfType<AliveThing>().size(), 1u);
  EXPECT_EQ(awakeCalls, 1);
}

TEST_F(SingletonComponentTest, FreeCreatesANamedObjectWhenNoneExists) {
  SceneManager::Register(0, "a", [] {});
  SceneManager::Register(1, "b", [] {});
  LogCapture log;
  FreeThing* made = FreeThing::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "FreeThing");
  EXPECT_EQ(FreeThing::Instance(), made);
  // The whole list is compared, so the second Instance() call must have written nothing.
  EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                "[Singleton] Class FreeThing not found! Create empty instance"});

  FreeAliveThing* alive = FreeAliveThing::Instance();
  // A handle, because the load below destroys the object and made may not be used after it.
  Handle<FreeThing> plain = made;
  SceneManager::LoadScene(1);
  EXPECT_EQ(plain.get(), nullptr);               // the plain kind goes with its scene...
  EXPECT_EQ(FreeAliveThing::Instance(), alive);  // ...the Alive kind stays
  EXPECT_NE(FreeThing::Instance(), nullptr);     // and a new plain one is made on demand
}

TEST_F(SingletonComponentTest, FreeUsesAnExistingSceneObject) {
  LogCapture log;
  FreeThing* placed = Place<FreeThing>();
  EXPECT_EQ(FreeThing::Instance(), placed);
  // Finding an object that is already there is the normal case and writes no line.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SingletonComponentTest, ResourceCopiesItsTemplate) {
  LogCapture log;
  const std::string path = "Singletons/ResourceThing/ResourceThing";
  EXPECT_EQ(ResourceThing::ResourcePath(), path);
  // No loader is set yet, so there is no template to copy. The result is null, and the line names
  // the path that was tried.
  EXPECT_EQ(ResourceThing::Instance(), nullptr);
  EXPECT_EQ(log.Count("[ResourceThing] Wrong resources path: " + path + "!"), 1);

  // Templates are inactive objects; one without the component yields none and leaves nothing.
  GameObject* empty = GameObject::Create("Empty");
  empty->SetActive(false);
  GameObject* good = GameObject::Create("Good");
  good->SetActive(false);
  good->AddComponent<ResourceThing>();
  GameObject::DontDestroyOnLoad(good);
  // The loader captures this by reference, so assigning to it later changes the template without
  // setting a new loader.
  GameObject* current = empty;
  std::string askedFor;
  ResourceTemplates::SetLoader([&](const std::string& p) {
    askedFor = p;
    return current;
  });
  // Counted after both templates exist. The copy made from the one without the component has to be
  // gone again after a frame.
  size_t roots = World::Roots().size();
  EXPECT_EQ(ResourceThing::Instance(), nullptr);
  EXPECT_EQ(askedFor, path);
  EXPECT_EQ(log.Count("[ResourceThing] Component not found in object: Empty!"), 1);
  World::Step(0.016f);  // buried objects are freed at the end of a frame
  EXPECT_EQ(World::Roots().size(), roots);

  current = good;
  ResourceThing* made = ResourceThing::Instance();
  ASSERT_NE(made, nullptr);
  // The result is an active copy, while the template stays inactive and never wakes. That is why
  // OnAwake ran once and not twice.
  EXPECT_NE(made->gameObject(), good);
  EXPECT_TRUE(made->gameObject()->activeInHierarchy());
  EXPECT_FALSE(good->activeSelf());
  EXPECT_EQ(made->gameObject()->sceneIndex(), -1);
  EXPECT_EQ(awakeCalls, 1);
  EXPECT_EQ(ResourceThing::Instance(), made);
}

TEST_F(SingletonComponentTest, CoreModuleLinesNeedTheCoreSwitch) {
  struct Case {
    bool coreLog;
    std::vector<std::string> lines;
  };
  // The lines follow the steps of the loop below: creating the instance writes the first two, the
  // duplicate the third, and the missing CoreBound the fourth.
  const Case cases[] = {
      {false, {}},
      {true,
       {"[Singleton][CoreThing] Not found! Create empty instance",
        "[Singleton][CoreThing] Initialized, KeepAlive=true",
        "[Singleton][CoreThing] Initialized multiple times!",
        "[Singleton][CoreBound] Must be added to scene before run! Instance is null"}},
  };
  for (const Case& c : cases) {
    World::Reset();
    // The general switch is off in both cases, so the core switch alone decides whether these
    // lines appear.
    LogSwitches switches(false, c.coreLog, false);
    LogCapture log;
    CoreThing* core = CoreThing::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->gameObject()->sceneIndex(), -1);
    GameObject* dup = GameObject::Create("dup");
    Handle<GameObject> dupHandle = dup;
    dup->AddComponent<CoreThing>();
    // The switch affects only the lines: the duplicate is destroyed whether or not anything is
    // logged.
    EXPECT_EQ(dupHandle.get(), nullptr);
    EXPECT_EQ(CoreBound::Instance(), nullptr);
    EXPECT_EQ(log.Messages(), c.lines) << "coreLog=" << c.coreLog;
  }
}

}  // namespace
}  // namespace rb
