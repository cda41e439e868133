// Forked children that hand back one text each through a pipe.
#include "Forked.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace rb::sim {
namespace {

// A started worker as the parent sees it: fd is the read end of its pipe, open until Reap closes
// it, and text gathers what has arrived so far.
struct Child {
  pid_t pid = -1;
  int fd = -1;
  int task = 0;
  std::string text;
};

[[noreturn]] void RunChild(int fd, int task, const ForkedTask& work) {
  int status = 1;
  try {
    const std::string text = work(task);
    size_t done = 0;
    // A pipe may take only part of the text at once, so the loop resumes at done; an interrupted
    // write is repeated.
    while (done < text.size()) {
      const ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    // A cut-off text or a throwing task leaves a nonzero status, which makes Reap drop the partial
    // result.
    status = done == text.size() ? 0 : 1;
  } catch (...) {
  }
  // No exit handlers and no flush: the parent's buffered output must not be written twice.
  _exit(status);
}

bool Launch(int task, const ForkedTask& work, Child& child) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    RunChild(fds[1], task, work);
  }
  // While the parent held its own copy of the write end, read would never report the end of the
  // text and the child would never be reaped.
  close(fds[1]);
  child = Child{pid, fds[0], task, {}};
  return true;
}

// The child's exit: its text when it ended normally.
std::optional<std::string> Reap(Child& child) {
  close(child.fd);
  int status = 0;
  while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::move(child.text);
  return std::nullopt;
}

}  // namespace

std::vector<std::optional<std::string>> RunForked(int count, int jobs, const ForkedTask& task,
                                                  const ForkedDone& done) {
  std::vector<std::optional<std::string>> results(count > 0 ? count : 0);
  if (jobs < 1) jobs = 1;
  std::vector<Child> running;
  int next = 0;
  while (next < count || !running.empty()) {
    while (next < count && static_cast<int>(running.size()) < jobs) {
      Child child;
      if (!Launch(next, task, child)) {
        if (!running.empty()) break;  // try again once a running child has ended
        std::fprintf(stderr, "rebound-sim: could not start a worker process\n");
        if (done) done(next, results[next]);
        ++next;  // its result stays empty
        continue;
      }
      running.push_back(std::move(child));
      ++next;
    }
    if (running.empty()) continue;

    std::vector<pollfd> polls;
    for (const Child& child : running) polls.push_back({child.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    // Backwards, because erasing entry i shifts only later ones, which are done with; polls and
    // running still match for the indices to come.
    for (size_t i = polls.size(); i-- > 0;) {
      if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Child& child = running[i];
      char buffer[4096];
      // One read per ready pipe and round, so no child holds up the others. Reaping waits for the
      // end of the text, since a child blocked on a full pipe could not exit.
      const ssize_t n = read(child.fd, buffer, sizeof buffer);
      if (n > 0) {
        child.text.append(buffer, static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      results[child.task] = Reap(child);
      if (done) done(child.task, results[child.task]);
      running.erase(running.begin() + static_cast<long>(i));
    }
  }
  return results;
}

}  // namespace rb::sim
