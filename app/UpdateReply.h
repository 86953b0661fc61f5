// The web server's answer to the version request, read as it arrives: the
// header up to its empty line, then the body, whose leading number is the
// newest version.  Plain logic, so tests and the fuzz target feed it bytes.
#pragma once

#include <cstddef>
#include <string>

class UpdateReply {
public:
  /// Bounds on what is kept of a reply: a version file is a few bytes, so
  /// anything longer is not the answer we asked for.
  static constexpr std::size_t MAX_HEADER_BYTES = 16384;
  static constexpr std::size_t MAX_BODY_BYTES = 4096;

  UpdateReply();

  /// Takes the next bytes of the reply.  False once no more are wanted: the
  /// header grew past its bound, or the body is full.
  bool add(const char* data, std::size_t length);

  /// The empty line that ends the header has arrived.
  bool headerComplete() const { return headerEnded; }
  /// The status line reads "HTTP/<version> 200", then a blank or the line end.
  bool success() const { return statusOk; }
  /// The header passed MAX_HEADER_BYTES before it ended.
  bool headerTooLong() const { return tooLong; }

  /// The number the body begins with (after white space): an optional sign,
  /// digits with an optional point and fraction, an optional exponent.
  /// 0 when the body begins otherwise, or the number is not finite.  The
  /// body counts up to its first 0 byte.
  double version() const;

  /// A whole reply at once (tests, fuzzing).
  static UpdateReply parse(const char* data, std::size_t length);

  /// The status line says 200 (the line without its CR LF).
  static bool isSuccessStatusLine(const std::string& line);

private:
  bool addHeaderByte(char c);

  std::string statusLine;
  std::size_t headerBytes;
  std::size_t lineLength;  ///< bytes other than CR on the current line
  bool onFirstLine;
  bool headerEnded;
  bool statusOk;
  bool tooLong;
  std::string body;
};
