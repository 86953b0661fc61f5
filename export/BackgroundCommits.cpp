// Commits of written files on a helper thread, in order.
#include "export/BackgroundCommits.h"

#include <system_error>

BackgroundCommits::~BackgroundCommits() {
  if (committed.valid()) committed.wait();
}

void BackgroundCommits::commit(const FXString& file, std::unique_ptr<AtomicFileWriter> written) {
  finish();
  path = file;
  writer = std::move(written);
  // The lambda holds a plain pointer; the writer member keeps the object alive until finish has
  // taken the result.
  AtomicFileWriter* out = writer.get();
  auto run = [out] { return out->commit(); };
  try {
    committed = std::async(std::launch::async, run);
  } catch (const std::system_error&) {
    committed = std::async(std::launch::deferred, run);
  }
}

void BackgroundCommits::finish() {
  if (!writer) return;
  if (!committed.get()) failed(path, writer->errorNumber());
  // An empty writer marks that nothing is pending, so a second finish returns before calling get
  // on a spent future.
  writer.reset();
}
