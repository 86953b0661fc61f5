// Fuzz target for the reader of the update server's reply: the bytes go in
// whole and in chunks cut where the first byte says, and both ways must
// agree on the status line, the end of the header, whether the reply is
// whole and the version read, which is none or a plain number of a sane
// size; and a body is a version only when, but for white space around it,
// it is digits, optionally one point and digits, every byte of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/UpdateReply.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The form of a version, told apart here on its own: 1 to 3 digits, then
// optionally a point and 1 to 4 digits, nothing but white space before and
// after.
bool isPlainVersionBody(const std::string& body) {
  std::size_t first = 0, last = body.size();
  while (first < last && isBlank(body[first])) ++first;
  while (last > first && isBlank(body[last - 1])) --last;
  const std::string number = body.substr(first, last - first);
  const std::size_t found = number.find('.');
  const std::size_t point = found == std::string::npos ? number.size() : found;
  if (point < 1 || point > 3) return false;
  const std::size_t fraction = found == std::string::npos ? 1 : number.size() - point - 1;
  if (fraction < 1 || fraction > 4) return false;
  for (std::size_t i = 0; i < number.size(); ++i)
    if (i != point && (number[i] < '0' || number[i] > '9')) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunkLength = 1 + data[0] % 64;
  const char* reply = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;

  const UpdateReply whole = UpdateReply::parse(reply, length);
  UpdateReply chunks;
  bool wanted = true;
  for (std::size_t at = 0; at < length && wanted; at += chunkLength) {
    const std::size_t n = length - at < chunkLength ? length - at : chunkLength;
    wanted = chunks.add(reply + at, n);
  }
  if (wanted) chunks.end();

  // A version is 0 (none) or a plain number of a sane size, never more.
  const double version = whole.version();
  if (!std::isfinite(version) || version < 0 || version >= 1000) std::abort();
  if (whole.hasVersion() != isPlainVersionBody(whole.bodyBytes()) || (!whole.hasVersion() && version != 0) ||
      whole.hasVersion() != chunks.hasVersion())
    std::abort();
  if (whole.success() != chunks.success() || whole.headerComplete() != chunks.headerComplete() ||
      whole.headerTooLong() != chunks.headerTooLong() || whole.bodyTooLong() != chunks.bodyTooLong() ||
      whole.complete() != chunks.complete() || version != chunks.version())
    std::abort();
  // Only a reply whose header ended and that kept within its bounds is whole.
  if (whole.complete() && (!whole.headerComplete() || whole.headerTooLong() || whole.bodyTooLong()))
    std::abort();
  return 0;
}
