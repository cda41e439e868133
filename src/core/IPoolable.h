// Optional interface of a component on a pooled copy, told each time the copy is handed out and
// each time it is given back (while still active).
#pragma once

namespace rb {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawnCallback() = 0;
  virtual void OnRecycleCallback() = 0;
};

}  // namespace rb
