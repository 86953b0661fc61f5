/*
 * Takes a web reply in whatever chunks it arrives. Header bytes pass one at a time through a line
 * state kept between calls; once an empty line ends the header, the rest is collected as the body.
 * The version is looked for in the body only when asked, so nothing is scanned for it while data
 * still come in.
 */
#include "app/UpdateReply.h"

#include <string>

#include "base/FoxCompat.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The length of the plain version number at `at` in `text`, 0 when there
// is none.
std::size_t plainVersionLength(const std::string& text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && isDigit(text[at + n])) ++n;
  if (n == 0 || n > (std::size_t)UpdateReply::MAX_VERSION_INTEGER_DIGITS) return 0;
  // A whole number is a version too (10 is 10.0).
  if (at + n >= text.size() || text[at + n] != '.') return n;
  std::size_t fraction = 0;
  while (at + n + 1 + fraction < text.size() && isDigit(text[at + n + 1 + fraction])) ++fraction;
  // For "9.95" n is 1 and fraction 2, giving a length of 4; "10." and "1.23456" give 0 rather than
  // a shorter match.
  if (fraction == 0 || fraction > (std::size_t)UpdateReply::MAX_VERSION_FRACTION_DIGITS) return 0;
  return n + 1 + fraction;
}

// Where the version starts and how long it is; false when the body is not
// white space, a plain version and white space, to its last byte.
bool locateVersion(const std::string& body, std::size_t* start, std::size_t* length) {
  std::size_t at = 0;
  while (at < body.size() && isWhiteSpace(body[at])) ++at;
  const std::size_t n = plainVersionLength(body, at);
  if (n == 0) return false;
  // A second point is caught here: in "1.2.3" the number found is "1.2", and the ".3" after it is
  // not white space.
  for (std::size_t rest = at + n; rest < body.size(); ++rest)
    if (!isWhiteSpace(body[rest])) return false;
  *start = at;
  *length = n;
  return true;
}

}  // namespace

UpdateReply::UpdateReply()
    : headerBytes(0),
      lineLength(0),
      onFirstLine(true),
      headerEnded(false),
      statusOk(false),
      tooLong(false),
      bodyOverflow(false),
      ended(false) {}

bool UpdateReply::isSuccessStatusLine(const std::string& line) {
  if (line.compare(0, 5, "HTTP/") != 0) return false;
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos || line.compare(blank + 1, 3, "200") != 0) return false;
  const std::size_t after = blank + 4;
  return after == line.size() || line[after] == ' ';
}

bool UpdateReply::addHeaderByte(char c) {
  if (++headerBytes > MAX_HEADER_BYTES) {
    tooLong = true;
    return false;
  }
  if (c == '\n') {
    if (onFirstLine) statusOk = isSuccessStatusLine(statusLine);
    onFirstLine = false;
    // CR is left out of lineLength, so CR LF and a bare LF both count as the empty line.
    if (lineLength == 0) headerEnded = true;
    lineLength = 0;
    return true;
  }
  if (c != '\r') {
    ++lineLength;
    if (onFirstLine) statusLine += c;
  }
  return true;
}

bool UpdateReply::add(const char* data, std::size_t length) {
  std::size_t i = 0;
  while (!headerEnded && i < length)
    if (!addHeaderByte(data[i++])) return false;
  if (!headerEnded || bodyOverflow) return !tooLong && !bodyOverflow;
  // The body never passes its bound, so this cannot wrap below zero. A chunk that does not fit is
  // dropped whole: with 4000 bytes held, 97 more leave the 4000.
  const std::size_t room = MAX_BODY_BYTES - body.size();
  if (length - i > room) {
    bodyOverflow = true;
    return false;
  }
  body.append(data + i, length - i);
  return true;
}

// Judges just the bytes held so far: "10.1" passes even while "10.15" is still arriving, so
// complete() has to be asked as well.
bool UpdateReply::hasVersion() const {
  std::size_t start = 0, length = 0;
  return locateVersion(body, &start, &length);
}

double UpdateReply::version() const {
  std::size_t start = 0, length = 0;
  if (!locateVersion(body, &start, &length)) return 0.0;
  return FoxCompat::scanDouble(body.substr(start, length).c_str(), nullptr);
}

UpdateReply UpdateReply::parse(const char* data, std::size_t length) {
  UpdateReply reply;
  if (reply.add(data, length)) reply.end();
  return reply;
}
