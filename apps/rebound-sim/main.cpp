// rebound-sim: the headless command line (scripted play, checks, benchmarks).
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::printf("usage: rebound-sim <command> [options]\n");
    return argc < 2 ? 2 : 0;
  }
  std::fprintf(stderr, "rebound-sim: unknown command '%s'\n", argv[1]);
  return 2;
}
