/*
 * Builds the complete new content in an AtomicFileWriter and commits it as the last step, so an
 * earlier return leaves the commit undone. When appending, the old bytes and the separator go in
 * ahead of the text; otherwise the text goes in alone.
 */
#include "datasheet/DataFileOutput.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "base/AtomicFileWriter.h"

FXString DataFileOutput::appendSeparator(bool abaqusWithHeaders) {
  return abaqusWithHeaders ? FXString("\n") : FXString("\n\n\n");
}

bool DataFileOutput::write(const FXString& path, const FXString& text, bool append,
                           const FXString& separator, int* errorNumber) {
  int failure = 0;
  // A null pointer is replaced by a local, so the assignments below need no test.
  if (!errorNumber) errorNumber = &failure;
  *errorNumber = ENOENT;
  if (path.empty()) return false;
  AtomicFileWriter out(path);
  if (!out.open()) {
    *errorNumber = out.errorNumber();
    return false;
  }
  if (append) {
    // The old content is copied as it is; a file that cannot be read is
    // never replaced by less.
    std::ifstream in(path.text(), std::ios::binary);
    if (!in) {
      *errorNumber = errno ? errno : EIO;
      return false;
    }
    // Iterating over the stream buffer keeps spaces and line ends, which formatted reading would
    // skip.
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      *errorNumber = EIO;
      return false;
    }
    if (!out.write(old.data(), (FXlong)old.size()) || !out.write(separator)) {
      *errorNumber = out.errorNumber();
      return false;
    }
  }
  const bool written = out.write(text) && out.commit();
  *errorNumber = written ? 0 : out.errorNumber();
  return written;
}
