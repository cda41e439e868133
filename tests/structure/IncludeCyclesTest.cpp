// The folders under src/ include each other only downwards: no cycle of includes between them,
// except inside the play layer (game/, board/ and shooting/ are one layer and may include each
// other freely). A cycle fails with the include lines that make it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Reads the quoted includes of the C++ files under a source tree into a graph of folders, then
// searches it for groups of folders that reach each other. Folder names become graph nodes through
// one mapping that gives the three play folders a single node, so includes among them never become
// edges. One test runs the scan and the search on the real tree and fails once per group found.
// The other runs both on small trees written to a scratch folder, to show that cycles are found.
const std::set<std::string> kPlayLayer = {"game", "board", "shooting"};
const char* const kPlayLayerName = "game+board+shooting";

std::string Node(const std::string& folder) {
  return kPlayLayer.count(folder) ? kPlayLayerName : folder;
}

// Folder -> folder it includes -> the include lines ("src/player/SaveLoad.cpp:5").
using Graph = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

Graph ReadIncludes(const fs::path& src) {
  // Captures the text before the first slash, so "core/Slot.h" gives core, while "Slot.h" and
  // <vector> do not match.
  static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/)");
  Graph graph;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // A file lying directly in src gets its own file name as its node. No include edge can lead to
    // that name, so it never joins a cycle.
    const std::string from = Node(fs::relative(entry.path(), src).begin()->string());
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      // The folder check drops quoted includes of libraries, whose first path part is no folder
      // under src. The line number still advances, because continue runs the loop's increment.
      if (!std::regex_search(line, m, include) || !fs::is_directory(src / m[1].str())) continue;
      const std::string to = Node(m[1].str());
      if (to == from) continue;
      graph[from][to].push_back(fs::relative(entry.path(), src.parent_path()).string() + ":" +
                                std::to_string(number));
    }
  }
  return graph;
}

// Every group of folders that reach each other (Tarjan's strongly connected components), each
// with the include lines between its members.
std::vector<std::string> Cycles(const Graph& graph) {
  // index is the order of first visit. low is the smallest index found to be reachable while still
  // on the stack; a folder whose two values end up equal closes a group.
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::string> found;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    // A folder that is only included, and includes nothing itself, has no entry in the graph.
    if (auto it = graph.find(v); it != graph.end()) {
      for (const auto& [w, lines] : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          // A visited folder that has left the stack belongs to a finished group, so it must not
          // lower this one.
          low[v] = std::min(low[v], index[w]);
        }
      }
    }
    if (low[v] != index[v]) return;
    std::set<std::string> members;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      members.insert(w);
    } while (w != v);
    // ReadIncludes records no edge from a folder to itself, so a group of one is no cycle. In
    // larger groups each member has an outgoing edge, which is why graph.at below finds it.
    if (members.size() < 2) return;
    std::string report = "cycle between";
    for (const auto& m : members) report += " " + m + "/";
    report += ":";
    for (const auto& from : members)
      for (const auto& [to, lines] : graph.at(from))
        if (members.count(to))
          report += "\n  " + from + " -> " + to + " at " + lines.front() +
                    (lines.size() > 1 ? " and " + std::to_string(lines.size() - 1) + " more" : "");
    found.push_back(report);
  };
  for (const auto& [v, edges] : graph)
    if (!index.count(v)) visit(v);
  return found;
}

TEST(IncludeCyclesTest, SourceFoldersFormNoCycleOutsideThePlayLayer) {
  const fs::path src = fs::path(REBOUND_SOURCE_DATA_DIR).parent_path() / "src";
  ASSERT_TRUE(fs::is_directory(src / "player")) << src;
  const Graph graph = ReadIncludes(src);
  // An empty graph has no cycles either, so without this check a scan that matched nothing would
  // pass.
  ASSERT_TRUE(graph.count(kPlayLayerName)) << "no include was read";
  for (const auto& cycle : Cycles(graph)) ADD_FAILURE() << cycle;
}

TEST(IncludeCyclesTest, FindsCyclesAndAllowsThePlayLayer) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> includes;  // folder, folder it includes
    size_t cycles;
  };
  // In the last case board and game share a node, so board -> player and player -> game close a
  // loop of two nodes.
  const Case cases[] = {
      {"downwards only", {{"player", "core"}, {"sort", "player"}, {"sort", "core"}}, 0},
      {"two folders", {{"player", "sort"}, {"sort", "player"}}, 1},
      {"through three", {{"player", "core"}, {"core", "ui"}, {"ui", "player"}}, 1},
      {"inside the play layer",
       {{"game", "board"}, {"board", "shooting"}, {"shooting", "game"}},
       0},
      {"through the play layer", {{"board", "player"}, {"player", "game"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path src = dir.path() / "src";
    for (const auto& [from, to] : c.includes) {
      fs::create_directories(src / from);
      fs::create_directories(src / to);
      // The include stands on the third line of the file, which the ".cpp:3" check below relies
      // on.
      std::ofstream(src / from / ("Uses_" + to + ".cpp"))
          << "// x\n#include <vector>\n#include \"" << to << "/Thing.h\"\n";
    }
    const auto cycles = Cycles(ReadIncludes(src));
    EXPECT_EQ(cycles.size(), c.cycles);
    if (!cycles.empty()) {
      EXPECT_NE(cycles[0].find(".cpp:3"), std::string::npos) << cycles[0];
    }
  }
}

}  // namespace
}  // namespace rb::test
