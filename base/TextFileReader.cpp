#include "base/TextFileReader.h"

#include <FXUTF16Codec.h>
#include <FXUTF32Codec.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const FXTextCodec* codecFor(TextFileReader::Format format) {
  static const FXUTF16LECodec utf16le;
  static const FXUTF16BECodec utf16be;
  static const FXUTF32LECodec utf32le;
  static const FXUTF32BECodec utf32be;
  switch (format) {
    case TextFileReader::UTF16_LE: return &utf16le;
    case TextFileReader::UTF16_BE: return &utf16be;
    case TextFileReader::UTF32_LE: return &utf32le;
    case TextFileReader::UTF32_BE: return &utf32be;
    default: return nullptr;
  }
}

FXint unitSize(TextFileReader::Format format) {
  return format == TextFileReader::UTF32_LE || format == TextFileReader::UTF32_BE ? 4 : 2;
}

// Copies `n` bytes into `text`, leaving out each CR that an LF follows.
void appendWithoutCrBeforeLf(const char* src, FXint n, FXString& text) {
  FXString out;
  out.length(n);
  FXint k = 0;
  for (FXint i = 0; i < n; ++i)
    if (!(src[i] == '\r' && i + 1 < n && src[i + 1] == '\n')) out[k++] = src[i];
  out.length(k);
  text = out;
}

}  // namespace

TextFileReader::Format TextFileReader::formatOf(unsigned char b0, unsigned char b1,
                                                unsigned char b2, unsigned char b3) {
  if (b0 == 0x00 && b1 == 0x00) return b2 == 0xFE && b3 == 0xFF ? UTF32_BE : PLAIN;
  if (b0 == 0xFF && b1 == 0xFE) return b2 == 0x00 && b3 == 0x00 ? UTF32_LE : UTF16_LE;
  if (b0 == 0xFE && b1 == 0xFF) return UTF16_BE;
  return b0 == 0xEF && b1 == 0xBB && b2 == 0xBF ? UTF8_BOM : PLAIN;
}

bool TextFileReader::decode(const char* bytes, FXint size, FXString& text, bool* takenAsIs) {
  if (takenAsIs) *takenAsIs = false;
  text = FXString();
  if (!bytes || size <= 0) return false;
  // Bytes past the end of a very short file count as '0'.
  unsigned char head[4] = {'0', '0', '0', '0'};
  for (FXint i = 0; i < 4 && i < size; ++i) head[i] = (unsigned char)bytes[i];
  const Format format = formatOf(head[0], head[1], head[2], head[3]);
  const FXTextCodec* codec = codecFor(format);
  if (!codec) {
    if (takenAsIs) *takenAsIs = true;
    appendWithoutCrBeforeLf(bytes, size, text);
    return true;
  }
  // Whole code units only; the buffer gets exactly the length the codec
  // asks for, so no character is cut off.
  const FXint units = size - size % unitSize(format);
  const FXint needed = codec->mb2utflen(bytes, units);
  if (needed <= 0) return false;
  std::vector<char> utf8((size_t)needed);
  const FXint written = codec->mb2utf(utf8.data(), needed, bytes, units);
  if (written <= 0) return false;
  appendWithoutCrBeforeLf(utf8.data(), written, text);
  return true;
}

bool TextFileReader::readText(const FXString& path, FXString& text, bool* takenAsIs) {
  if (takenAsIs) *takenAsIs = false;
  text = FXString();
  if (path.empty()) return false;
  const FXlong size = FXStat::size(path);
  if (size <= 0 || size > 0x7fffffffL) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.text(), "rb"), fclose);
  if (!file) return false;
  std::vector<char> bytes((size_t)size);
  if (fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  return decode(bytes.data(), (FXint)size, text, takenAsIs);
}

FXint TextFileReader::countLines(const char* text, FXint length, char separator) {
  if (!text || length <= 0) return 0;
  FXint n = 0;
  for (FXint i = 0; i < length; ++i)
    if (text[i] == separator) ++n;
  return text[length - 1] == separator ? n : n + 1;
}

void TextFileReader::splitLines(const FXString& text, char separator, FXArray<FXString>* lines) {
  const FXint count = countLines(text.text(), text.length(), separator);
  if (!lines || count == 0) return;
  lines->no(count);
  FXint line = 0, start = 0;
  for (FXint i = 0; i <= text.length() && line < count; ++i) {
    if (i < text.length() && text[i] != separator) continue;
    FXString part = text.mid(start, i - start);
    part.substitute("\r", "", true);
    (*lines)[line++] = part;
    start = i + 1;
  }
}
