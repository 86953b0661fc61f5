// The web server's answer to the version request, read as it arrives: the
// header up to its empty line, then the body up to the end of the stream,
// which is the newest version and nothing else.  Plain logic, so tests and
// the fuzz target feed it bytes.
#pragma once

#include <cstddef>
#include <string>

class UpdateReply {
public:
  /// Bounds on what is kept of a reply: a version file is a few bytes, so
  /// anything longer is not the answer we asked for.
  static constexpr std::size_t MAX_HEADER_BYTES = 16384;
  static constexpr std::size_t MAX_BODY_BYTES = 4096;
  /// A version is a plain number: 1 to 3 digits, then optionally a point
  /// and 1 to 4 more digits (9.95, 10.1, 10).
  static constexpr int MAX_VERSION_INTEGER_DIGITS = 3;
  static constexpr int MAX_VERSION_FRACTION_DIGITS = 4;

  UpdateReply();

  /// Takes the next bytes of the reply.  False once no more are wanted: the
  /// header grew past its bound, or the body did.
  bool add(const char* data, std::size_t length);
  /// The server has closed the connection: nothing more is coming.
  void end() { ended = true; }

  /// The empty line that ends the header has arrived.
  bool headerComplete() const { return headerEnded; }
  /// The status line reads "HTTP/<version> 200", then a blank or the line end.
  bool success() const { return statusOk; }
  /// The header passed MAX_HEADER_BYTES before it ended.
  bool headerTooLong() const { return tooLong; }
  /// The body passed MAX_BODY_BYTES.
  bool bodyTooLong() const { return bodyOverflow; }
  /// The whole reply is in: the header ended, the server then closed the
  /// connection, and neither part passed its bound.  Anything less is no
  /// answer: a reply cut short or endless says nothing about the version.
  bool complete() const { return headerEnded && ended && !tooLong && !bodyOverflow; }

  /// The whole body, every byte of it, is one plain version number of the
  /// form above with nothing but white space around it.  Anything else (no
  /// number, a sign, an exponent, more digits, a point without digits after
  /// it, "nan", a 0 byte, text after the number) is no answer to the version
  /// request.
  bool hasVersion() const;
  /// That version; 0 when the body is none.
  double version() const;
  /// The body's bytes as received, 0 bytes included (tests, fuzzing).
  const std::string& bodyBytes() const { return body; }

  /// A whole reply at once, the connection closed after it (tests, fuzzing).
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
  bool bodyOverflow;
  bool ended;
  std::string body;
};
