// Work done in forked copies of this process. A fork is an exact snapshot of the whole game world
// (the core runs on one thread, its statics included), so a child can play a move to its end and
// report back while the parent's world stays as it was; children also run side by side.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rb::sim {

using ForkedTask = std::function<std::string(int)>;
using ForkedDone = std::function<void(int, const std::optional<std::string>&)>;

// Runs task(i) for i in 0..count-1, each in a child process of its own, at most `jobs` at a time.
// Result i is the text task i returned; nullopt when that child died or failed. `done`, when
// given, hears each result as it comes in (in the parent, in the order the children end). The
// process must run no other thread when this is called.
std::vector<std::optional<std::string>> RunForked(int count, int jobs, const ForkedTask& task,
                                                  const ForkedDone& done = {});

}  // namespace rb::sim
