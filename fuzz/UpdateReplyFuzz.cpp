// Fuzz target for the reader of the update server's reply: the bytes go in
// whole and in chunks cut where the first byte says, and both ways must
// agree on the status line, the end of the header and the version read.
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
  for (std::size_t at = 0; at < length; at += chunkLength) {
    const std::size_t n = length - at < chunkLength ? length - at : chunkLength;
    if (!chunks.add(reply + at, n)) break;
  }

  const double version = whole.version();
  if (!std::isfinite(version)) std::abort();
  if (whole.success() != chunks.success() || whole.headerComplete() != chunks.headerComplete() ||
      whole.headerTooLong() != chunks.headerTooLong() || version != chunks.version())
    std::abort();
  return 0;
}
