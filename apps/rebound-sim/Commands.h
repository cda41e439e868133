// The subcommands of rebound-sim. Each lives in its own file and returns the exit status:
// 0 on success, 2 on bad arguments or unusable input, 1 when the run itself failed (a turn that
// never ends, progress that was not saved; for bot and verify-levels a level that was not won or
// not proven winnable), after one line on standard error.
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
int BotCommand(const std::vector<std::string>& args);
int VerifyCommand(const std::vector<std::string>& args);
int GenerateCommand(const std::vector<std::string>& args);
int SortCommand(const std::vector<std::string>& args);
int SortVerifyCommand(const std::vector<std::string>& args);
int SortGenerateCommand(const std::vector<std::string>& args);
int ProgressCommand(const std::vector<std::string>& args);
int ScriptCommand(const std::vector<std::string>& args);
int VideoCommand(const std::vector<std::string>& args);

// Writes "rebound-sim <command>: <message>" on standard error and returns `status`.
int Fail(const std::string& command, const std::string& message, int status = 2);

}  // namespace rb::sim
