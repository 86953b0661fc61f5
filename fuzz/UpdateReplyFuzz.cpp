// Fuzz target for the reader of the update server's reply: the bytes go in
// whole and in chunks cut where the first byte says, and both ways must
// agree on the status line, the end of the header, whether the reply is
// whole and the version read, which is none or a plain number of a sane size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/UpdateReply.h"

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
  if (whole.success() != chunks.success() || whole.headerComplete() != chunks.headerComplete() ||
      whole.headerTooLong() != chunks.headerTooLong() || whole.bodyTooLong() != chunks.bodyTooLong() ||
      whole.complete() != chunks.complete() || version != chunks.version())
    std::abort();
  // Only a reply whose header ended and that kept within its bounds is whole.
  if (whole.complete() && (!whole.headerComplete() || whole.headerTooLong() || whole.bodyTooLong()))
    std::abort();
  return 0;
}
