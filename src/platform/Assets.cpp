// Finding content files by asset name across the data roots.
#include "platform/Assets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Debug.h"

namespace rb {
namespace {

// A function-local static exists from its first use, so the list is ready even for a caller that
// runs during static initialization. Callers get the live list, which SetRoots and AddOverrideRoot
// modify.
std::vector<std::string>& RootList() {
  static std::vector<std::string> roots{REBOUND_SOURCE_DATA_DIR};
  return roots;
}

// Names come from data and scripts: keep them inside the roots.
bool IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  // Checks one segment between slashes at a time: "Map/../x" is refused at its second segment,
  // while "a..b" passes because only a whole segment of two dots counts.
  size_t start = 0;
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string::npos) slash = name.size();
    if (name.compare(start, slash - start, "..") == 0 && slash - start == 2) return false;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> Find(const std::string& name) {
  if (!IsSafeName(name)) {
    Debug::LogError("[Assets] refused unsafe name: " + name);
    return std::nullopt;
  }
  // Roots are the outer loop, so "x.txt" in an earlier root wins over an exact "x" in a later one.
  // The error_code overload makes a path that cannot be examined count as absent instead of
  // throwing.
  for (const std::string& root : RootList()) {
    for (const char* suffix : {"", ".json", ".txt"}) {
      std::filesystem::path path = std::filesystem::path(root) / (name + suffix);
      std::error_code ec;
      if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
  }
  return std::nullopt;
}

}  // namespace

void Assets::SetRoots(std::vector<std::string> roots) {
  RootList() = std::move(roots);
}

void Assets::AddOverrideRoot(const std::string& root) {
  RootList().insert(RootList().begin(), root);
}

const std::vector<std::string>& Assets::Roots() {
  return RootList();
}

std::optional<std::string> Assets::Resolve(const std::string& name) {
  return Find(name);
}

bool Assets::Exists(const std::string& name) {
  return Find(name).has_value();
}

std::optional<std::string> Assets::LoadText(const std::string& name) {
  std::optional<std::string> path = Find(name);
  if (!path) {
    // Find has already logged an unsafe name; only a missing file still needs its line.
    if (IsSafeName(name)) Debug::LogError("[Assets] not found: " + name);
    return std::nullopt;
  }
  // Binary mode keeps the bytes as stored, without newline translation. An empty file gives an
  // empty string, not nothing.
  std::ifstream in(*path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) {
    Debug::LogError("[Assets] cannot read: " + *path);
    return std::nullopt;
  }
  return text;
}

}  // namespace rb
