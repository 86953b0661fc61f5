// Reading and writing colour theme files (the format is in the header).
#include "dialogs/ColorThemeFile.h"

#include <climits>

#include "base/AtomicFileWriter.h"

const char* const ColorThemeFile::THEME_FILE_EXT = "mct";

namespace {

/// The lines of a byte buffer, split at LF, a CR before the LF dropped.
class LineCursor {
public:
  LineCursor(const char* bytes, FXlong size) : p(bytes), end(bytes + size) {}

  /// The next line; false at the end of the bytes.
  bool next(FXString& line) {
    if (p >= end) return false;
    const char* stop = p;
    while (stop < end && *stop != '\n') ++stop;
    const char* last = stop;
    if (last > p && last[-1] == '\r') --last;
    line.assign(p, (FXint)(last - p));
    p = stop < end ? stop + 1 : end;
    return true;
  }

private:
  const char* p;
  const char* end;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

/// A decimal integer at *s as scanf's "%d" reads one (blanks skipped,
/// optional sign, at least one digit); saturates instead of overflowing.
bool scanInteger(const char*& s, long long* value) {
  while (isBlank(*s)) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  if (*s < '0' || *s > '9') return false;
  long long v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) v = v > (LLONG_MAX - 9) / 10 ? LLONG_MAX : v * 10 + (*s - '0');
  *value = negative ? -v : v;
  return true;
}

/// The low eight bits of a channel, two's complement for negative numbers.
FXuint channel(long long value) { return (FXuint)((unsigned long long)value & 0xffu); }

}  // namespace

bool ColorThemeFile::parse(const char* bytes, FXlong size, FXColor colors[NUM_COLORS]) {
  if (!bytes || size <= 0) return false;
  LineCursor lines(bytes, size);
  FXString line;
  if (!lines.next(line)) return false;  // the version, not used
  long long count = 0;
  if (!lines.next(line)) return false;
  const char* s = line.text();
  if (!scanInteger(s, &count) || count < NUM_COLORS) return false;

  FXColor read[NUM_COLORS];
  for (int i = 0; i < NUM_COLORS; ++i) {
    if (!lines.next(line)) return false;
    long long rgb[3];
    s = line.text();
    for (long long& c : rgb)
      if (!scanInteger(s, &c)) return false;
    read[i] = FXRGB(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
  }
  for (int i = 0; i < NUM_COLORS; ++i) colors[i] = read[i];
  return true;
}

ColorThemeFile::ReadResult ColorThemeFile::read(const FXString& path, FXColor colors[NUM_COLORS]) {
  FXFile file;
  if (path.empty() || !file.open(path, FXIO::Reading)) return CANNOT_OPEN;
  FXlong size = file.size();
  if (size < 0) return CANNOT_OPEN;
  if (size > MAX_BYTES) size = MAX_BYTES;
  FXString bytes;
  bytes.length((FXint)size);
  const FXival got = size > 0 ? file.readBlock(&bytes[0], (FXival)size) : 0;
  if (got < 0) return CANNOT_OPEN;
  return parse(bytes.text(), got, colors) ? READ_OK : MALFORMED;
}

FXString ColorThemeFile::format(const FXString& version, const FXColor colors[NUM_COLORS]) {
  FXString text;
  text.format("%s // version\n%d // num colors\n", version.text(), NUM_COLORS);
  for (int i = 0; i < NUM_COLORS; ++i) {
    FXString line;
    line.format("%d %d %d\n", FXREDVAL(colors[i]), FXGREENVAL(colors[i]), FXBLUEVAL(colors[i]));
    text += line;
  }
  return text + "\n";
}

bool ColorThemeFile::write(const FXString& path, const FXString& version,
                           const FXColor colors[NUM_COLORS], int* errorNumber) {
  return AtomicFileWriter::writeFile(path, format(version, colors), AtomicFileWriter::KEEP_MODE, errorNumber);
}
