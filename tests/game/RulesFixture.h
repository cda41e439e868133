// The board fixture with the state machine and the level rules in place, fakes for the layers
// the rules call (effects, sounds, popups, input, the gun's shooting switch), and a stand-in for
// the combat panel's break handler (score, then the automatic recall).
#pragma once

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "core/EventKey.h"
#include "game/BasicController.h"
#include "game/GamesSystem.h"
#include "game/PlayLinks.h"
#include "game/RulesLinks.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "player/PrefData.h"
#include "shooting/ShootingLinks.h"

namespace rb::test {

// One object stands behind all six interfaces, so a test finds everything the rules asked for in
// one place. Calls are only recorded; nothing is fed back to the rules.
class FakeRulesWorld : public IRulesEffects,
                       public IRulesSound,
                       public IResultPopup,
                       public IUserInput,
                       public IGunControl,
                       public IGunPanel {
 public:
  void Preload() override {}
  void PlayWinEffect() override { effects.push_back("win"); }
  void PlayWarningEffect(bool status) override { warning.push_back(status); }
  // The tests exclude the opposite direction instead of matching their own, so a direction that is
  // neither of the two records both effects, horizontal first.
  void PlayLaserEffect(LaserDirection direction, BlockTarget*) override {
    if (direction != LaserDirection::Vertical) effects.push_back("horizontal");
    if (direction != LaserDirection::Horzirontal) effects.push_back("vertical");
  }
  void PlayBrick9Effect(Vector3) override { effects.push_back("explosion"); }
  void PlaySound(AudioClipDefine clip) override { sounds.push_back(clip); }
  void ShowResult(bool isWin) override { results.push_back(isWin); }
  void SetUserInput(bool enabled) override { input.push_back(enabled); }
  void SetCanShoot(bool status) override { canShoot.push_back(status); }
  void CountdownSpeedup() override {}
  void ShowSpeedup(bool status) override { speedup.push_back(status); }

  // The value may have another type than the list's elements, such as a string literal looked up
  // in effects.
  template <class T, class U>
  int Count(const std::vector<T>& list, const U& what) const {
    int n = 0;
    for (auto& s : list) n += s == what;
    return n;
  }

  // One entry per call, in order: input holding {false, true} means that input was switched off
  // and later on again.
  std::vector<bool> warning, results, input, canShoot, speedup;
  std::vector<std::string> effects;
  std::vector<AudioClipDefine> sounds;
};

class RulesTest : public BoardTest {
 protected:
  // BoardTest::SetUp() comes first because it provides the loader handed to GamesSystem below.
  // Store, links and loader are all in place before the root wakes.
  void SetUp() override {
    BoardTest::SetUp();
    Services::SetStore(&store);
    links.push_back(RulesLinks::effects.Scoped(&fakes));
    links.push_back(RulesLinks::sound.Scoped(&fakes));
    links.push_back(RulesLinks::resultPopup.Scoped(&fakes));
    links.push_back(RulesLinks::userInput.Scoped(&fakes));
    links.push_back(PlayLinks::gun.Scoped(&fakes));
    links.push_back(ShootingLinks::panel.Scoped(&fakes));
    GameObject* root = GameObject::Create("Game Scene");
    root->SetActive(false);
    GameObject::Create("PrefData", root)->AddComponent<PrefData>();
    system = GameObject::Create("GamesSystem", root)->AddComponent<GamesSystem>();
    system->gameLoader = loader;
    root->SetActive(true);
    rules = system->GetGameController<BasicController>();
    // The number 1 together with this identifies the listener for its removal in TearDown(). Tests
    // that listen on their own use other numbers.
    EventDispatcher::Instance().AddListener<EventKey::OnSquareDisableParam>(
        this, 1,
        std::function<void(EventKey::OnSquareDisableParam)>(
            [this](EventKey::OnSquareDisableParam e) {
              // Targets that are not blocks get neither a score nor a recall check.
              if (!e.Block->IsBlock()) return;
              // Goes through the real combo rules: four breaks in one turn give 10 + 20 + 30 + 40
              // = 100.
              rules->AddScore(e.Block);
              rules->CheckAutoRevokeBall();
            }));
  }

  void TearDown() override {
    EventDispatcher::Instance().RemoveListener<EventKey::OnSquareDisableParam>(this, 1);
    // Releases the slots while the fake still exists. Members are destroyed in reverse order of
    // declaration, so without this line links would outlive fakes.
    links.clear();
    BoardTest::TearDown();
    Services::SetStore(nullptr);
  }

  std::vector<SlotScope> links;

  // Moves a brick to local y, as if the board had come down that far.
  static void PlaceAt(BlockTarget* b, float y) {
    Vector3 p = b->transform().localPosition();
    b->transform().SetLocalPosition({p.x, y, p.z});
  }

  MemoryStore store;
  FakeRulesWorld fakes;
  GamesSystem* system = nullptr;
  BasicController* rules = nullptr;
};

}  // namespace rb::test
