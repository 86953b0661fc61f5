// Commits written files (AtomicFileWriter::commit) on a helper thread, one
// at a time and in the order given, so that the next file is written while
// the last one's bytes go to the disk.
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "base/AtomicFileWriter.h"

class BackgroundCommits {
public:
  /// Told of every file whose commit failed, on the caller's thread.
  using Failed = std::function<void(const FXString& path, int errorNumber)>;
  explicit BackgroundCommits(Failed failed) : failed(std::move(failed)) {}
  /// Waits for a commit still running (unreported): no writer is freed
  /// while its commit runs.
  ~BackgroundCommits();
  BackgroundCommits(const BackgroundCommits&) = delete;
  BackgroundCommits& operator=(const BackgroundCommits&) = delete;

  /// Waits for the commit before (finish), then starts this one.  Where
  /// no thread can be started, the commit is made by finish.
  void commit(const FXString& path, std::unique_ptr<AtomicFileWriter> writer);
  /// Waits for the last commit started and reports its failure.
  void finish();

private:
  Failed failed;
  FXString path;
  std::unique_ptr<AtomicFileWriter> writer;
  std::future<bool> committed;
};
