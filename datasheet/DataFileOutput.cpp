#include "datasheet/DataFileOutput.h"

#include <fstream>
#include <iterator>
#include <string>

#include "base/AtomicFileWriter.h"

FXString DataFileOutput::appendSeparator(bool abaqusWithHeaders) {
  return abaqusWithHeaders ? FXString("\n") : FXString("\n\n\n");
}

bool DataFileOutput::write(const FXString& path, const FXString& text, bool append,
                           const FXString& separator) {
  if (path.empty()) return false;
  AtomicFileWriter out(path);
  if (!out.open()) return false;
  if (append) {
    // The old content is copied as it is; a file that cannot be read is
    // never replaced by less.
    std::ifstream in(path.text(), std::ios::binary);
    if (!in) return false;
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    if (!out.write(old.data(), (FXlong)old.size()) || !out.write(separator)) return false;
  }
  return out.write(text) && out.commit();
}
