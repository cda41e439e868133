// Draining the home-screen action queue.
#include "player/DataTurnPlayGame.h"

namespace rb {

void DataTurnPlayGame::DoAction() {
  if (QueneAction.empty() || !runner_) return;
  NameAction action = QueneAction.front();
  QueneAction.pop();
  runner_->DoAction(action, [this] { DoAction(); });
}

}  // namespace rb
