// Runs an update check on a thread of its own, so that the window never
// waits for the web server: the main window starts it, and a toolkit timer
// picks up the answer when it has come.  A check still running when its
// worker goes away is called off and ends by itself.
#pragma once

#include <memory>

#include "app/CheckWebForUpdates.h"

class UpdateCheckWorker {
public:
  /// The outcome of one check (the statuses of CheckWebForUpdates).
  struct Answer {
    int status = CheckWebForUpdates::NO_SOCKET;
    double webVersion = 0.0;
  };

  UpdateCheckWorker();
  ~UpdateCheckWorker();
  UpdateCheckWorker(const UpdateCheckWorker&) = delete;
  UpdateCheckWorker& operator=(const UpdateCheckWorker&) = delete;

  /// Starts one check unless one is under way (false then); the answer
  /// waits in takeAnswer().
  bool start(double runningVersion, const FXString& host, const FXString& path, int port,
             int timeoutMs = CheckWebForUpdates::DEFAULT_TIMEOUT_MS);
  /// A check has been started and its answer not yet taken.
  bool busy() const;
  /// True once, when the check has ended: *answer gets its outcome and the
  /// worker can start the next.
  bool takeAnswer(Answer* answer);

private:
  struct Shared;
  std::shared_ptr<Shared> shared;  ///< also held by the running check
};
