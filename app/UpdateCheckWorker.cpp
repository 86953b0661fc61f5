#include "app/UpdateCheckWorker.h"

#include <atomic>
#include <string>
#include <system_error>
#include <thread>

// What the window and a running check share; the check holds its own
// reference, so it may outlive the worker that started it.
struct UpdateCheckWorker::Shared {
  std::atomic<bool> done{false};
  std::atomic<bool> cancel{false};
  Answer answer;  ///< written by the check before `done`, read after it
};

UpdateCheckWorker::UpdateCheckWorker() {}

UpdateCheckWorker::~UpdateCheckWorker() {
  if (shared) shared->cancel = true;
}

bool UpdateCheckWorker::busy() const { return shared != nullptr; }

bool UpdateCheckWorker::start(double runningVersion, const FXString& host, const FXString& path,
                              int port, int timeoutMs) {
  if (shared) return false;
  std::shared_ptr<Shared> check = std::make_shared<Shared>();
  // Plain copies: the thread touches nothing of the window.
  const std::string hostName(host.text(), (size_t)host.length());
  const std::string filePath(path.text(), (size_t)path.length());
  try {
    std::thread([check, runningVersion, hostName, filePath, port, timeoutMs] {
      check->answer.status = CheckWebForUpdates::EXCHANGE_BROKEN;
      try {
        CheckWebForUpdates client;
        client.setTimeoutMs(timeoutMs);
        client.setCancelFlag(&check->cancel);
        double web = 0.0;
        client.checkForUpdates(runningVersion, &web, FXString(hostName.c_str()),
                               FXString(filePath.c_str()), port);
        check->answer.status = client.getStatusCode();
        check->answer.webVersion = web;
      } catch (...) {
      }
      check->done = true;
    }).detach();
  } catch (const std::system_error&) {
    check->answer.status = CheckWebForUpdates::EXCHANGE_BROKEN;  // no thread to run it
    check->done = true;
  }
  shared = check;
  return true;
}

bool UpdateCheckWorker::takeAnswer(Answer* answer) {
  if (!shared || !shared->done) return false;
  if (answer) *answer = shared->answer;
  shared.reset();
  return true;
}
