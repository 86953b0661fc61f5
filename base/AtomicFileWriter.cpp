#include "base/AtomicFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A symbolic link is followed, so that the file it names is replaced and
// the link itself stays.
FXString resolvedTarget(const FXString& path) {
  struct stat st;
  if (lstat(path.text(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (realpath(path.text(), real)) return FXString(real);
  }
  return path;
}

// Mode of the new file: that of the file it replaces, else what a plain
// create would give under the current umask.
mode_t modeFor(const FXString& path) {
  struct stat st;
  if (stat(path.text(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const FXString& path, int newMode)
    : target(resolvedTarget(path)), mode(newMode) {}

AtomicFileWriter::~AtomicFileWriter() {
  if (!committed) discard();
}

bool AtomicFileWriter::open() {
  if (fd >= 0 || target.empty()) return false;
  FXString pattern = FXPath::directory(target);
  if (pattern.empty()) pattern = ".";
  pattern += PATHSEPSTRING "." + FXPath::name(target) + ".XXXXXX";
  FXString buffer(pattern);
  fd = mkstemp(&buffer[0]);
  if (fd < 0) return false;
  temporary = buffer;
  failed = false;
  fchmod(fd, mode == KEEP_MODE ? modeFor(target) : (mode_t)mode);
  return true;
}

bool AtomicFileWriter::write(const void* data, FXlong size) {
  if (fd < 0 || failed) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, (size_t)size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = true;
      return false;
    }
    p += n;
    size -= n;
  }
  return true;
}

bool AtomicFileWriter::commit() { return commit(ReadBack()); }

bool AtomicFileWriter::commit(const ReadBack& readBack) {
  readBackFailed = false;
  if (fd < 0 || failed) {
    discard();
    return false;
  }
  const bool flushed = fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  fd = -1;
  if (flushed && closed && readBack && !readBack(temporary)) readBackFailed = true;
  if (!flushed || !closed || readBackFailed || rename(temporary.text(), target.text()) != 0) {
    discard();
    return false;
  }
  committed = true;
  return true;
}

void AtomicFileWriter::discard() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  if (!temporary.empty()) unlink(temporary.text());
  temporary = FXString();
}

bool AtomicFileWriter::writeFile(const FXString& path, const void* data, FXlong size, int mode) {
  AtomicFileWriter writer(path, mode);
  return writer.open() && writer.write(data, size) && writer.commit();
}

bool AtomicFileWriter::copyFile(const FXString& source, const FXString& target) {
  struct stat st;
  if (stat(source.text(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  FXFile in(source, FXIO::Reading);
  if (!in.isOpen()) return false;
  AtomicFileWriter writer(target, (int)(st.st_mode & 07777));
  if (!writer.open()) return false;
  char buffer[1 << 16];
  for (;;) {
    const FXival n = in.readBlock(buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    if (!writer.write(buffer, n)) return false;
  }
  return writer.commit();
}
