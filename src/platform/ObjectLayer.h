// An object's layer: read and written as an int. Every write is counted, so that whoever keeps a
// copy of the layers (the physics world) can pass over a frame in which no layer was written.
#pragma once

#include <cstdint>

namespace rb {

class ObjectLayer {
 public:
  explicit ObjectLayer(int value = 0) : value_(value) {}
  ObjectLayer(const ObjectLayer& other) = default;
  ObjectLayer& operator=(int value) {
    value_ = value;
    ++writes_;
    return *this;
  }
  ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value_; }
  operator int() const { return value_; }  // NOLINT

  // How many layer writes there have been, on any object.
  static uint64_t Writes() { return writes_; }

 private:
  int value_;
  static inline uint64_t writes_ = 0;
};

}  // namespace rb
