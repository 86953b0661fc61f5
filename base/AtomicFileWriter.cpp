#include "base/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// The six characters mkstemp puts in place of "XXXXXX".
const int TEMPORARY_SUFFIX_LENGTH = 6;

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

FXString folderOf(const FXString& path) {
  const FXString folder = FXPath::directory(path);
  return folder.empty() ? FXString(".") : folder;
}

// The rename is an entry of the folder: only once the folder is on the disk
// does a crash keep the new file.
void syncFolder(const FXString& path) {
  const int dir = ::open(folderOf(path).text(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);
  ::close(dir);
}

// The target's name as the temporary file's name holds it.  The marked name
// is longer than the target's, so a long name is shortened in it (between
// characters): every name the folder takes can be saved.
FXString nameInTemporary(const FXString& name) {
  const FXint room = NAME_MAX - 1 - (FXint)strlen(AtomicFileWriter::TEMPORARY_MARKER) - TEMPORARY_SUFFIX_LENGTH;
  return FoxCompat::utf8Prefix(name, room);
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Removes one file of a temporary name when it is stale; true when removed.
bool removeIfStale(const FXString& path, std::time_t now) {
  const int fd = ::open(path.text(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool removed = false;
  // A running save holds its file locked; a killed one has let go of it.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
      now - st.st_mtime >= AtomicFileWriter::STALE_AFTER_SECONDS &&
      flock(fd, LOCK_EX | LOCK_NB) == 0)
    removed = unlink(path.text()) == 0;
  ::close(fd);
  return removed;
}

// Every byte from fd on; false on a read error.
bool readRest(int fd, std::vector<char>* bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    bytes->insert(bytes->end(), buffer, buffer + n);
  }
}

// The regular file at `path` and its mode; false when there is none or it
// does not read.  (Not blocking: a pipe of that name is no such file.)
bool readRegularFile(const FXString& path, std::vector<char>* bytes, int* mode) {
  const int fd = ::open(path.text(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  const bool read = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readRest(fd, bytes);
  ::close(fd);
  if (read) *mode = (int)(st.st_mode & 07777);
  return read;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const FXString& path, int newMode)
    : target(resolvedTarget(path)), mode(newMode) {}

AtomicFileWriter::~AtomicFileWriter() {
  if (!committed) discard();
}

bool AtomicFileWriter::open() {
  if (fd >= 0 || target.empty()) return false;
  readOnly = isReadOnly(target);
  if (readOnly) {
    error = EACCES;
    return false;
  }
  FXString buffer =
      folderOf(target) + PATHSEPSTRING "." + nameInTemporary(FXPath::name(target)) + TEMPORARY_MARKER + "XXXXXX";
  fd = mkostemp(&buffer[0], O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  // Held until the file is renamed or removed: the start-up clean-up leaves
  // the temporary file of a save under way alone.
  flock(fd, LOCK_EX | LOCK_NB);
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
      error = n < 0 ? errno : ENOSPC;  // nothing written: no room left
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
  // Read back and renamed while still open, and so still locked: until the
  // rename the temporary file is visibly a save under way.
  const bool flushed = fsync(fd) == 0;
  if (!flushed) error = errno;
  if (flushed && readBack && !readBack(temporary)) readBackFailed = true;
  if (!flushed || readBackFailed || rename(temporary.text(), target.text()) != 0) {
    if (flushed && !readBackFailed) error = errno;
    discard();
    return false;
  }
  ::close(fd);  // the bytes are on the disk already: nothing left to fail
  fd = -1;
  committed = true;
  syncFolder(target);
  return true;
}

void AtomicFileWriter::discard() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  if (!temporary.empty()) unlink(temporary.text());
  temporary = FXString();
}

bool AtomicFileWriter::writeFile(const FXString& path, const void* data, FXlong size, int mode,
                                 int* errorNumber) {
  AtomicFileWriter writer(path, mode);
  const bool written = writer.open() && writer.write(data, size) && writer.commit();
  if (errorNumber) *errorNumber = written ? 0 : writer.errorNumber();
  return written;
}

bool AtomicFileWriter::isPermissionError(int errorNumber) {
  return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS;
}

FXString AtomicFileWriter::leftAsItWasText(const FXString& what, const FXString& path, int errorNumber) {
  // A failure that set no error number still failed: say so rather than "Success".
  const char* reason = errorNumber != 0 ? strerror(errorNumber) : "the write did not complete";
  FXString text;
  text.format("The %s could not be written to\n\"%s\":\n%s.\nThe file was left as it was.", what.text(),
              path.text(), reason);
  return text;
}

bool AtomicFileWriter::copyFile(const FXString& from, const FXString& to) {
  std::vector<char> bytes, held;
  int mode = 0, heldMode = 0;
  if (!readRegularFile(from, &bytes, &mode)) return false;
  // A back-up made before of a read-only file is read only too, and so
  // could never be replaced: one that holds these bytes already is the copy.
  if (readRegularFile(to, &held, &heldMode) && heldMode == mode && held == bytes) return true;
  return writeFile(to, bytes.data(), (FXlong)bytes.size(), mode);
}

bool AtomicFileWriter::isReadOnly(const FXString& path) {
  struct stat st;
  if (path.empty() || stat(path.text(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.text(), W_OK) != 0;
}

bool AtomicFileWriter::isTemporaryName(const FXString& name) {
  const FXint n = name.length();
  const FXint markerLength = (FXint)strlen(TEMPORARY_MARKER);
  const FXint marker = n - TEMPORARY_SUFFIX_LENGTH - markerLength;
  // A target's name of at least one character between the dot and the marker.
  if (marker < 2 || name[0] != '.' || name.find('/') >= 0) return false;
  if (name.mid(marker, markerLength) != TEMPORARY_MARKER) return false;
  for (FXint i = n - TEMPORARY_SUFFIX_LENGTH; i < n; ++i)
    if (!isNameCharacter(name[i])) return false;
  return true;
}

int AtomicFileWriter::removeStaleTemporaryFiles(const FXString& folder) {
  DIR* dir = opendir(folder.text());
  if (!dir) return 0;
  std::vector<FXString> candidates;
  while (const dirent* entry = readdir(dir))
    if (isTemporaryName(entry->d_name)) candidates.push_back(entry->d_name);
  closedir(dir);
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  for (const FXString& name : candidates)
    if (removeIfStale(folder + PATHSEPSTRING + name, now)) ++removed;
  return removed;
}
