#pragma once

#include <string>
#include <vector>

namespace rb::sim {

// Holds the game's log lines back while a command runs, so that a command which fails says so in
// one line; the held lines go to stderr only when the command gets as far as Print().
class HeldLog {
 public:
  HeldLog();
  ~HeldLog();
  HeldLog(const HeldLog&) = delete;
  HeldLog& operator=(const HeldLog&) = delete;

  void Print() const;  // "[log] ...", "[warning] ...", "[error] ..." lines, control bytes escaped

 private:
  std::vector<std::string> lines_;
  int sink_ = 0;
};

}  // namespace rb::sim
