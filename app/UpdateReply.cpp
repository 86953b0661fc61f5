#include "app/UpdateReply.h"

#include <string>

#include "base/FoxCompat.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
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
  const std::size_t room = MAX_BODY_BYTES - body.size();
  if (length - i > room) {
    bodyOverflow = true;
    return false;
  }
  body.append(data + i, length - i);
  return true;
}

std::size_t UpdateReply::plainVersionLength(const char* s) {
  std::size_t n = 0;
  while (isDigit(s[n])) ++n;
  if (n == 0 || n > (std::size_t)MAX_VERSION_INTEGER_DIGITS) return 0;
  if (s[n] == '.') {
    std::size_t fraction = 0;
    while (isDigit(s[n + 1 + fraction])) ++fraction;
    if (fraction > (std::size_t)MAX_VERSION_FRACTION_DIGITS) return 0;
    n += 1 + fraction;
  }
  return s[n] == '\0' || isWhiteSpace(s[n]) ? n : 0;
}

double UpdateReply::version() const {
  const char* s = body.c_str();  // ends at the first 0 byte of the body
  while (isWhiteSpace(*s)) ++s;
  const std::size_t n = plainVersionLength(s);
  if (n == 0) return 0.0;
  return FoxCompat::scanDouble(std::string(s, n).c_str(), nullptr);
}

UpdateReply UpdateReply::parse(const char* data, std::size_t length) {
  UpdateReply reply;
  if (reply.add(data, length)) reply.end();
  return reply;
}
