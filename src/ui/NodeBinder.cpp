/*
 * Searches a layout for named nodes and offers a binder that works outside a layout build, sending
 * its errors to the debug log.
 */
#include "ui/NodeBinder.h"

#include <deque>

#include "platform/Debug.h"

namespace rb {
namespace {

class CodeBinder final : public NodeBinder {
 public:
  CodeBinder(GameObject* root, std::string owner) : NodeBinder(root, std::move(owner)) {}

 protected:
  // A null node means no node matched, so the message goes out without a name prefix.
  void Error(GameObject* node, const std::string& message) override {
    Debug::LogError("[UI] " + (node ? node->name + ": " : std::string()) + message);
  }
};

}  // namespace

// The queue makes shallower nodes win over deeper ones with the same name. The root itself is not
// a candidate.
GameObject* NodeBinder::FindNode(const std::string& name) const {
  if (!root_) return nullptr;
  std::deque<GameObject*> queue;
  for (auto& c : root_->children()) queue.push_back(c.get());
  while (!queue.empty()) {
    GameObject* g = queue.front();
    queue.pop_front();
    // Skips the destroyed node's whole subtree too.
    if (g->IsDestroyed()) continue;
    if (g->name == name) return g;
    for (auto& c : g->children()) queue.push_back(c.get());
  }
  return nullptr;
}

void NodeBinder::BindInCode(IBindsNodes& target, GameObject& root, const std::string& owner) {
  CodeBinder binder(&root, owner);
  target.BindFields(binder);
}

}  // namespace rb
