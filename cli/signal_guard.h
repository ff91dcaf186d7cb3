// While a SignalGuard lives, SIGTERM, SIGINT and SIGHUP (those not ignored when the process
// started) end the process cleanly: the temporaries of
// the claim file that this process holds open (NAME.tmp-XXXXXX) are removed, one line goes to
// standard error, and the process then ends by the same signal, so that its caller sees what
// stopped it. The signals are taken by a thread of their own, so that the clean-up may do what a
// signal handler may not.
#pragma once

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <string>
#include <thread>

namespace slv837i::cli {

class SignalGuard {
 public:
  // temporaryPrefix: the claim file's name followed by ".tmp-"; claimFile: the claim file's name.
  SignalGuard(std::string temporaryPrefix, std::string claimFile);
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  void Watch();
  void StopBy(int signal);

  std::string temporaryPrefix_, claimFile_;
  sigset_t signals_{}, previous_{};
  int wakeUp_ = 0;  // a signal watched, sent to the watcher to end it; 0: none is watched
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

}  // namespace slv837i::cli
