// The signals that stop a run, taken by a thread that removes the run's temporaries first.
#include "cli/signal_guard.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace slv837i::cli {

namespace {

// The files named prefix followed by anything that this process holds open: told by their device
// and inode, which the process's descriptors show whatever name a file was created under.
void RemoveOpenFiles(const std::string& prefix) {
  std::vector<std::pair<dev_t, ino_t>> open;
  if (DIR* fds = ::opendir("/proc/self/fd")) {
    while (const dirent* entry = ::readdir(fds)) {
      struct stat info {};
      if (entry->d_name[0] != '.' && ::stat((std::string("/proc/self/fd/") + entry->d_name).c_str(), &info) == 0)
        open.emplace_back(info.st_dev, info.st_ino);
    }
    ::closedir(fds);
  }
  const size_t slash = prefix.rfind('/');
  const std::string folder = prefix.substr(0, slash), base = prefix.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!std::string_view(entry->d_name).starts_with(base)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) continue;
    for (const auto& [dev, ino] : open)
      if (dev == info.st_dev && ino == info.st_ino) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// The folder part of a path made absolute and free of links, and the rest as it is.
std::string Resolved(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path p(path);
  return (std::filesystem::weakly_canonical(p.parent_path().empty() ? "." : p.parent_path(), ignored) /
          p.filename()).string();
}

}  // namespace

SignalGuard::SignalGuard(std::string temporaryPrefix, std::string claimFile)
    : temporaryPrefix_(Resolved(temporaryPrefix)), claimFile_(std::move(claimFile)) {
  sigemptyset(&signals_);
  // A signal the process was started with ignored (SIGHUP under nohup, SIGINT in a background
  // job) stays ignored.
  for (int s : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction action {};
    if (sigaction(s, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    sigaddset(&signals_, s);
    if (wakeUp_ == 0) wakeUp_ = s;
  }
  if (wakeUp_ == 0) return;
  // Blocked here before any other thread starts, so that every thread of the run inherits it and
  // only the watcher takes the signals.
  pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
  watcher_ = std::thread([this] { Watch(); });
}

SignalGuard::~SignalGuard() {
  if (wakeUp_ == 0) return;
  done_ = true;
  pthread_kill(watcher_.native_handle(), wakeUp_);
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void SignalGuard::Watch() {
  int signal = 0;
  while (sigwait(&signals_, &signal) == 0) {
    if (done_) return;
    StopBy(signal);
  }
}

void SignalGuard::StopBy(int signal) {
  RemoveOpenFiles(temporaryPrefix_);
  std::error_code ignored;
  const bool earlier = std::filesystem::is_regular_file(claimFile_, ignored);
  std::fprintf(stderr, "slv837i: stopped by SIG%s: no claim file written%s%s%s\n", sigabbrev_np(signal),
               earlier ? "; " : "", earlier ? claimFile_.c_str() : "",
               earlier ? " still holds the claim file of an earlier run" : "");
  std::fflush(stderr);
  // Ended by the same signal: its default action, unblocked for this thread.
  ::signal(signal, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  ::raise(signal);
  std::_Exit(128 + signal);  // never reached: the signal ends the process
}

}  // namespace slv837i::cli
