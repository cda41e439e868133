// Writes the pointer and key input of a real play as an input script, with the
// seed and the replay command in comments, so the play can be replayed exactly offscreen. The
// recorded game steps exactly 1/60 s per frame (as offscreen) and takes each point rounded as
// written, so the replay sees the very same input at the very same frames. The save the play
// started from is copied beside the script.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Math.h"
#include "platform/input/Input.h"

namespace rb {

class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder() { Close(); }
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Starts the script at `path`; `storeFile` (may be empty) is copied to the save folder beside
  // it. False with a reason in `error` when the file cannot be written.
  bool Open(const std::string& path, uint64_t seed, const std::string& storeFile,
            std::string& error);
  bool IsOpen() const { return file_ != nullptr; }
  // The point as it will be replayed (reference pixels rounded to 0.1).
  static Vector2 Rounded(Vector2 reference);
  void Pointer(uint64_t frame, PointerEventKind kind, Vector2 reference);
  void Back(uint64_t frame);
  void Close();

  // The folder the starting save is copied to: the script's path + ".save".
  static std::string SaveFolder(const std::string& path) { return path + ".save"; }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace rb
