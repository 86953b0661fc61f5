#include "base/TextFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

bool isUtf32(TextFileReader::Format format) {
  return format == TextFileReader::UTF32_LE || format == TextFileReader::UTF32_BE;
}

bool isBigEndian(TextFileReader::Format format) {
  return format == TextFileReader::UTF16_BE || format == TextFileReader::UTF32_BE;
}

// Bytes of the byte-order mark that identifies a format.
FXint markLength(TextFileReader::Format format) {
  switch (format) {
    case TextFileReader::UTF8_BOM: return 3;
    case TextFileReader::UTF16_LE:
    case TextFileReader::UTF16_BE: return 2;
    case TextFileReader::UTF32_LE:
    case TextFileReader::UTF32_BE: return 4;
    default: return 0;
  }
}

// The code unit at p, of 2 or 4 bytes.
unsigned long unitAt(const unsigned char* p, int size, bool bigEndian) {
  unsigned long unit = 0;
  for (int i = 0; i < size; ++i) {
    const int shift = 8 * (bigEndian ? size - 1 - i : i);
    unit |= (unsigned long)p[i] << shift;
  }
  return unit;
}

// The place of the first code unit that makes no character, as the decoded
// text will have it: its lines are counted as they are written.
class LossNote {
public:
  explicit LossNote(TextFileReader::Loss* loss) : loss(loss) {}
  /// A line feed was written: the next line starts at `at`.
  void lineStartsAt(size_t at) {
    ++lines;
    lineStart = at;
  }
  void lost(const std::string& out, const FXString& what) {
    if (!loss || loss->found) return;
    loss->found = true;
    loss->line = lines;
    loss->column = (int)(out.size() - lineStart) + 1;
    loss->what = what;
  }

private:
  TextFileReader::Loss* loss;
  int lines = 1;
  size_t lineStart = 0;
};

FXString lostUnit(int unit, unsigned long c) {
  return unit == 2 ? FXStringFormat("an unpaired UTF-16 surrogate 0x%04lX", c)
                   : FXStringFormat("the UTF-32 value 0x%lX, which is no character", c);
}

FXString leftOver(int unit, FXint bytes) {
  if (unit == 2) return "a byte at the end, half of a UTF-16 code unit";
  return FXStringFormat("%d byte%s at the end, less than a UTF-32 code unit", bytes, bytes == 1 ? "" : "s");
}

bool isCharacter(unsigned long c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// UTF-16 or UTF-32 to UTF-8.  Written here rather than left
// to the toolkit's codecs, which read past the end of the buffer after an
// unpaired high surrogate: such a surrogate, a lone low one and a value
// beyond Unicode each become U+FFFD, and a trailing half unit is dropped;
// the first of these is noted.
std::string utf8FromUnits(const unsigned char* bytes, FXint size, TextFileReader::Format format,
                          TextFileReader::Loss* loss) {
  const int unit = isUtf32(format) ? 4 : 2;
  const bool big = isBigEndian(format);
  const FXint units = size / unit;
  std::string out;
  out.reserve((size_t)units * 3);
  LossNote note(loss);
  for (FXint i = 0; i < units; ++i) {
    unsigned long c = unitAt(bytes + (size_t)i * unit, unit, big);
    if (unit == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
      const unsigned long low = unitAt(bytes + (size_t)(i + 1) * unit, unit, big);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (!isCharacter(c)) note.lost(out, lostUnit(unit, c));
    FoxCompat::appendUtf8(out, c);
    if (c == '\n') note.lineStartsAt(out.size());
  }
  if (size % unit != 0) note.lost(out, leftOver(unit, size % unit));
  return out;
}

// Copies `n` bytes into `text`, leaving out each CR that an LF follows: the
// runs between line feeds are copied whole.
void appendWithoutCrBeforeLf(const char* src, FXint n, FXString& text) {
  FXString out;
  out.length(n);
  char* to = n > 0 ? &out[0] : nullptr;
  FXint k = 0;
  const char* end = src + n;
  for (const char* p = src; p < end;) {
    const char* lf = static_cast<const char*>(memchr(p, '\n', (size_t)(end - p)));
    const char* stop = lf ? lf + 1 : end;
    FXint run = (FXint)(stop - p);
    memcpy(to + k, p, (size_t)run);
    if (lf && lf > p && lf[-1] == '\r') {
      to[k + run - 2] = '\n';
      --run;
    }
    k += run;
    p = stop;
  }
  out.length(k);
  text.adopt(out);
}

// One pass over the bytes of a line: removing each CR from the line in place
// would move the rest of it every time, so a line of CRs would take time
// growing with the square of its length.
void copyWithoutCr(const char* src, FXint n, FXString& line) {
  if (!memchr(src, '\r', (size_t)n)) {  // the usual line: copied whole
    FXString whole(src, n);
    line.adopt(whole);
    return;
  }
  FXString out;
  out.length(n);
  char* to = &out[0];
  FXint k = 0;
  for (FXint i = 0; i < n; ++i) {  // each byte copied, the position kept on a CR
    to[k] = src[i];
    k += src[i] != '\r';
  }
  out.length(k);
  line.adopt(out);
}

}  // namespace

TextFileReader::Format TextFileReader::formatOf(unsigned char b0, unsigned char b1,
                                                unsigned char b2, unsigned char b3) {
  if (b0 == 0x00 && b1 == 0x00) return b2 == 0xFE && b3 == 0xFF ? UTF32_BE : PLAIN;
  if (b0 == 0xFF && b1 == 0xFE) return b2 == 0x00 && b3 == 0x00 ? UTF32_LE : UTF16_LE;
  if (b0 == 0xFE && b1 == 0xFF) return UTF16_BE;
  return b0 == 0xEF && b1 == 0xBB && b2 == 0xBF ? UTF8_BOM : PLAIN;
}

bool TextFileReader::decode(const char* bytes, FXint size, FXString& text, bool* takenAsIs, Loss* loss) {
  if (takenAsIs) *takenAsIs = false;
  if (loss) *loss = Loss();
  text = FXString();
  if (!bytes || size <= 0) return false;
  // Bytes past the end of a very short file count as '0'.
  unsigned char head[4] = {'0', '0', '0', '0'};
  for (FXint i = 0; i < 4 && i < size; ++i) head[i] = (unsigned char)bytes[i];
  const Format format = formatOf(head[0], head[1], head[2], head[3]);
  // The mark says how the text is written and is no part of it: readers
  // that look at the first line (a version, a key) never see it.
  const FXint mark = markLength(format) < size ? markLength(format) : size;
  bytes += mark;
  size -= mark;
  if (format == PLAIN || format == UTF8_BOM) {
    if (takenAsIs) *takenAsIs = true;
    appendWithoutCrBeforeLf(bytes, size, text);
    return true;
  }
  const std::string utf8 = utf8FromUnits((const unsigned char*)bytes, size, format, loss);
  appendWithoutCrBeforeLf(utf8.data(), (FXint)utf8.size(), text);
  return true;
}

bool TextFileReader::readBytes(const FXString& path, FXString& bytes) {
  bytes = FXString();
  if (path.empty()) return false;
  const FXlong size = FXStat::size(path);
  if (size <= 0 || size > 0x7fffffffL) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.text(), "rb"), fclose);
  if (!file) return false;
  // Not cleared first: every byte is read over.
  bytes.length((FXint)size);
  return fread(&bytes[0], 1, (size_t)size, file.get()) == (size_t)size;
}

TextFileReader::Whole TextFileReader::readWhole(const FXString& path, FXString& bytes, FXString* reason,
                                                ReadCall read) {
  bytes = FXString();
  FXString ignored;
  if (!reason) reason = &ignored;
  *reason = FXString();
  auto failed = [reason](const char* why) {
    *reason = why;
    return NOT_READ;
  };
  struct stat st;
  if (path.empty()) return NO_FILE;
  if (stat(path.text(), &st) != 0) return errno == ENOENT ? NO_FILE : failed(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return failed(std::strerror(EISDIR));
  // Opening a FIFO would wait for a writer; a device is no file of bytes.
  if (!S_ISREG(st.st_mode)) return failed("it is not a regular file");
  // A text is held in one string: a file beyond what it holds is not read.
  if ((FXlong)st.st_size > MAX_WHOLE_BYTES) return failed(std::strerror(EFBIG));
  const int fd = ::open(path.text(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(std::strerror(errno));
  std::string whole;
  char buffer[65536];
  int error = 0;
  for (;;) {
    const long n = read ? read(fd, buffer, sizeof buffer) : (long)::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno ? errno : EIO;
    if (n <= 0) break;
    whole.append(buffer, (size_t)n);
    if ((FXlong)whole.size() > MAX_WHOLE_BYTES) error = EFBIG;
    if (error) break;
  }
  ::close(fd);
  if (error) return failed(std::strerror(error));
  // Fewer bytes than the file held when it was looked at: cut short.
  if ((FXlong)whole.size() < (FXlong)st.st_size) return failed("the read stopped before the end of the file");
  bytes.length((FXint)whole.size());
  if (!whole.empty()) std::memcpy(&bytes[0], whole.data(), whole.size());
  return READ_WHOLE;
}

bool TextFileReader::readText(const FXString& path, FXString& text, bool* takenAsIs, Loss* loss) {
  if (takenAsIs) *takenAsIs = false;
  if (loss) *loss = Loss();
  text = FXString();
  FXString bytes;
  return readBytes(path, bytes) && decode(bytes.text(), bytes.length(), text, takenAsIs, loss);
}

FXint TextFileReader::countLines(const char* text, FXint length, char separator) {
  if (!text || length <= 0) return 0;
  FXint n = 0;
  const char* end = text + length;
  for (const char* p = text; (p = static_cast<const char*>(memchr(p, separator, (size_t)(end - p)))); ++p)
    ++n;
  return text[length - 1] == separator ? n : n + 1;
}

void TextFileReader::splitLines(const FXString& text, char separator, FXArray<FXString>* lines) {
  const char* s = text.text();
  const FXint length = text.length();
  const FXint count = countLines(s, length, separator);
  if (!lines || count == 0) return;
  lines->no(count);
  FXint line = 0, start = 0;
  while (line < count) {
    const char* at = static_cast<const char*>(memchr(s + start, separator, (size_t)(length - start)));
    const FXint stop = at ? (FXint)(at - s) : length;
    copyWithoutCr(s + start, stop - start, (*lines)[line++]);
    start = stop + 1;
  }
}
