// Reads a text file whatever its byte-order mark into UTF-8 text, with the
// mark and the carriage return of every CR LF pair removed, or into lines.
#pragma once

#include "base/FoxCompat.h"

class TextFileReader {
 public:
  /// Encoding found at the start of a file (the values of
  /// Utilities_zrk1::FileUTFtypes).
  enum Format {
    PLAIN = 0,     // no mark: taken byte for byte (8-bit or UTF-8)
    UTF8_BOM = 1,  // EF BB BF
    UTF16_LE = 2,  // FF FE, then not 00 00
    UTF16_BE = 3,  // FE FF
    UTF32_LE = 4,  // FF FE 00 00
    UTF32_BE = 5,  // 00 00 FE FF
  };

  /// What decoding a UTF-16 or UTF-32 file could not keep: the first code
  /// unit that makes no character (it became U+FFFD) or the bytes left over
  /// at the end (dropped), by its line (from 1) and column (from 1, in bytes
  /// of the decoded text), and what it is.
  struct Loss {
    bool found = false;
    int line = 0;
    int column = 0;
    FXString what;
  };

  TextFileReader() {}
  ~TextFileReader() {}

  static Format formatOf(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3);

  /// The bytes of a file as UTF-8 text, without the byte-order mark (it is
  /// dropped once, whatever the format).  UTF-16 and UTF-32 are converted;
  /// other bytes are kept as they are (*takenAsIs is then set).  Every CR
  /// directly before an LF is dropped.  Any bytes decode: an unpaired
  /// surrogate or a UTF-32 value beyond Unicode becomes U+FFFD, a trailing
  /// half code unit is dropped; `loss`, when given, tells the first of
  /// these.  False only for no bytes.
  static bool decode(const char* bytes, FXint size, FXString& text, bool* takenAsIs, Loss* loss = nullptr);

  /// The bytes of a whole file as they are.  False for an empty path or a
  /// missing, empty or unreadable file.
  static bool readBytes(const FXString& path, FXString& bytes);

  /// What reading a whole file found: its bytes (none for an empty file),
  /// no file of that name, or a file that is there but could not be read
  /// whole, which a reader must not take for no file: whatever it writes
  /// there would replace what it could not read.
  enum Whole { READ_WHOLE, NO_FILE, NOT_READ };
  /// The largest file readWhole reads (a string's length is an FXint).
  static constexpr FXlong MAX_WHOLE_BYTES = 0x7fffffffL;
  /// Reads up to `size` bytes into `buffer` as read(2) does; a test gives
  /// readWhole one that fails.
  using ReadCall = long (*)(int descriptor, void* buffer, unsigned long size);
  /// The bytes of the file at `path` to its end.  NO_FILE only when no
  /// entry of that name exists (ENOENT); anything else that keeps the
  /// bytes from being read whole is NOT_READ, with the system's words for
  /// it in *reason: a folder or a FIFO of that name, a file that cannot be
  /// opened, a read that fails or stops before the file's end.
  static Whole readWhole(const FXString& path, FXString& bytes, FXString* reason, ReadCall read = nullptr);

  /// Reads and decodes a whole file.  False for an empty path or a missing,
  /// empty or unreadable file; `text` is then empty.
  static bool readText(const FXString& path, FXString& text, bool* takenAsIs, Loss* loss = nullptr);

  /// Number of lines: separators, plus one when the text does not end with
  /// one; 0 for an empty text.
  static FXint countLines(const char* text, FXint length, char separator);

  /// Splits a text into exactly countLines() entries, without the
  /// separators and without any CR.  An empty text leaves `lines` as it is.
  static void splitLines(const FXString& text, char separator, FXArray<FXString>* lines);
};
