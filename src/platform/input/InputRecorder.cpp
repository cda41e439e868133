/*
 * Writes a play to a text file, one line per event, in the form that InputScript::Parse reads.
 * Open writes a header of '#' comments, Pointer and Back append events while the file is open, and
 * Close ends the script. Frame numbers are written as the caller gives them, without a check of
 * their order.
 */
#include "platform/input/InputRecorder.h"

#include <cmath>
#include <filesystem>

namespace rb {

bool InputRecorder::Open(const std::string& path, uint64_t seed, const std::string& storeFile,
                         std::string& error) {
  // Ends a recording still in progress, so its file handle is not lost when the member is
  // overwritten.
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "cannot write " + path;
    return false;
  }
  std::string saveNote = "# the play started from an empty save";
  if (!storeFile.empty() && std::filesystem::exists(storeFile)) {
    std::error_code ec;
    const std::filesystem::path folder = SaveFolder(path);
    std::filesystem::create_directories(folder, ec);
    std::filesystem::copy_file(storeFile, folder / std::filesystem::path(storeFile).filename(),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec)
      saveNote = "# the save it started from is in " + folder.string() +
                 " (replay on a copy: the game saves into it)";
  }
  std::fprintf(file_,
               "# recorded by rebound --record\n"
               "# seed %llu\n"
               "%s\n"
               "# replay: rebound --offscreen --seed %llu --data-dir COPY_OF_THE_SAVE --input %s\n",
               static_cast<unsigned long long>(seed), saveNote.c_str(),
               static_cast<unsigned long long>(seed), path.c_str());
  std::fflush(file_);
  return true;
}

// Works in tenths: 123.46 becomes 1234.6, then 1235, then 123.5. The game must use this rounded
// point itself for a replay to match, since Pointer prints one decimal.
Vector2 InputRecorder::Rounded(Vector2 reference) {
  auto r = [](float v) { return std::round(v * 10) / 10; };
  return {r(reference.x), r(reference.y)};
}

void InputRecorder::Pointer(uint64_t frame, PointerEventKind kind, Vector2 reference) {
  if (!file_) return;
  const char* name = kind == PointerEventKind::Down ? "down"
                     : kind == PointerEventKind::Up ? "up"
                                                    : "move";
  const Vector2 p = Rounded(reference);
  std::fprintf(file_, "%llu %s %.1f %.1f\n", static_cast<unsigned long long>(frame), name, p.x,
               p.y);
}

// The parser reads "key back" as KeyCode::Escape.
void InputRecorder::Back(uint64_t frame) {
  if (file_) std::fprintf(file_, "%llu key back\n", static_cast<unsigned long long>(frame));
}

// Clearing the pointer makes a second call harmless, which the destructor relies on after an
// explicit Close.
void InputRecorder::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace rb
