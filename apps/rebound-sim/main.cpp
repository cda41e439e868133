// rebound-sim: the headless command line (scripted play, checks, benchmarks). This file only
// picks the subcommand; each command lives in its own file.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "core/Format.h"

namespace rb::sim {

// main matches the first argument exactly against the names in one table, passes the remaining
// arguments to that entry's function and returns its result as the exit status. The usage list and
// each command's own help are printed from the same table, so an entry here is enough for a
// command to be found and listed.
const std::vector<Command>& AllCommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The usage text follows the program's name when printed, so it must begin with the
  // command's name.
  static const std::vector<Command> commands = {
      {"boot", "boot --store FILE [--now YYYY-MM-DD[THH:MM[:SS]]] [--seed S]", &BootCommand},
      {"info", "info --level N [--data DIR] | info --mode classic [--seed S] [--data DIR]",
       &InfoCommand},
      {"play",
       "play (--level N | --mode classic) [--data DIR] [--seed S] [--store FILE] "
       "[--now YYYY-MM-DDTHH:MM:SS] [--revive accept|decline|stop] [--recall-after SECONDS] "
       "[--ads MODE] --aim X,Y [--aim X,Y ...]",
       &PlayCommand},
      {"bot", "bot --level N [--data DIR] [--seed S] [--jobs J]", &BotCommand},
      {"verify-levels", "verify-levels [--data DIR] [--from A] [--to B] [--jobs J] [--out FILE]",
       &VerifyCommand},
      {"generate-levels",
       "generate-levels --out DIR [--seed S] [--count N] [--keep FILE] [--jobs J] [--trace on]",
       &GenerateCommand},
      {"sort",
       "sort --level N [--data DIR] [--store FILE] [--extra-tube coins|video] [--ads MODE] "
       "--move A,B [--move A,B ...]",
       &SortCommand},
      {"sort-verify", "sort-verify [--data DIR] [--from A] [--to B]", &SortVerifyCommand},
      {"sort-generate", "sort-generate [--seed S] [--count N] [--out FILE]", &SortGenerateCommand},
      {"progress", "progress --store FILE [--now YYYY-MM-DDTHH:MM:SS] [--seed S] [--unlock N]",
       &ProgressCommand},
      {"script", "script --input FILE [--frames N] [--seed S] [--store FILE]", &ScriptCommand},
      {"video",
       "video [--ads ready|none|backup|skip|offline] [--watch N] [--placement NAME] [--seed S]",
       &VideoCommand},
  };
  return commands;
}

// Prints and hands `status` back without ending anything, so callers write `return Fail(...)`. The
// message may quote raw arguments and therefore goes through Printable.
int Fail(const std::string& command, const std::string& message, int status) {
  std::fprintf(stderr, "rebound-sim %s: %s\n", command.c_str(), rb::Printable(message).c_str());
  return status;
}

}  // namespace rb::sim

namespace {

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: rebound-sim <command> [options]\ncommands:\n");
  for (const auto& command : rb::sim::AllCommands()) std::fprintf(out, "  %s\n", command.usage);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before argv[1] is read as a name.
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  for (const auto& command : rb::sim::AllCommands()) {
    if (name != command.name) continue;
    // Skips the program and command names: `rebound-sim sort --level 3` passes "--level" and "3".
    std::vector<std::string> args(argv + 2, argv + argc);
    // Help is found at any position, before the command parses its options, so `sort --level 3
    // --help` plays nothing.
    for (const std::string& a : args)
      if (a == "--help" || a == "-h") {
        std::printf("usage: rebound-sim %s\n", command.usage);
        return 0;
      }
    return command.run(args);
  }
  std::fprintf(stderr, "rebound-sim: unknown command '%s'\n", rb::Printable(name).c_str());
  return 2;
}
