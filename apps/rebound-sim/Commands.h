// The subcommands of rebound-sim. Each lives in its own file and returns the exit status:
// 0 on success, 2 on bad arguments or unusable input (after one line on standard error).
#pragma once

#include <string>
#include <vector>

namespace rb::sim {

struct Command {
  const char* name;
  const char* usage;
  int (*run)(const std::vector<std::string>& args);
};

// Every command, in the order `--help` lists them.
const std::vector<Command>& AllCommands();

int BootCommand(const std::vector<std::string>& args);
int InfoCommand(const std::vector<std::string>& args);
int PlayCommand(const std::vector<std::string>& args);
int SortCommand(const std::vector<std::string>& args);
int SortVerifyCommand(const std::vector<std::string>& args);
int SortGenerateCommand(const std::vector<std::string>& args);
int ScriptCommand(const std::vector<std::string>& args);
int VideoCommand(const std::vector<std::string>& args);

// Writes "rebound-sim <command>: <message>" on standard error and returns 2.
int Fail(const std::string& command, const std::string& message);

}  // namespace rb::sim
