#include "app/UpdateReply.h"

#include <cmath>
#include <cstring>

#include "base/FoxCompat.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The longest prefix of `s` of the number form version() reads; strtod alone
// would also take "inf", "nan" and hexadecimal forms.
std::string leadingNumber(const char* s) {
  const char* p = s;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  while (isDigit(*p)) ++p;
  bool any = p != digits;
  if (*p == '.') {
    ++p;
    const char* fraction = p;
    while (isDigit(*p)) ++p;
    any = any || p != fraction;
  }
  if (!any) return std::string();
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    if (*q == '+' || *q == '-') ++q;
    if (isDigit(*q)) {
      while (isDigit(*q)) ++q;
      p = q;
    }
  }
  return std::string(s, (std::size_t)(p - s));
}

}  // namespace

UpdateReply::UpdateReply()
    : headerBytes(0),
      lineLength(0),
      onFirstLine(true),
      headerEnded(false),
      statusOk(false),
      tooLong(false) {}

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
  if (!headerEnded) return true;
  const std::size_t room = MAX_BODY_BYTES - body.size();
  const std::size_t taken = length - i < room ? length - i : room;
  body.append(data + i, taken);
  return body.size() < MAX_BODY_BYTES;
}

double UpdateReply::version() const {
  const char* s = body.c_str();  // ends at the first 0 byte of the body
  while (isWhiteSpace(*s)) ++s;
  const std::string number = leadingNumber(s);
  if (number.empty()) return 0.0;
  const double value = FoxCompat::scanDouble(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

UpdateReply UpdateReply::parse(const char* data, std::size_t length) {
  UpdateReply reply;
  reply.add(data, length);
  return reply;
}
