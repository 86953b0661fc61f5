#include "model/LargeNodeBlock.h"

#include <sys/mman.h>

#include <cstdint>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {
std::size_t taken = 0;
char* next = nullptr;  // the rest of the current large block
char* end = nullptr;
}  // namespace

void* LargeNodeBlock::takeSlice() noexcept {
  if (next == end) {
    next = static_cast<char*>(take());
    if (!next) {
      end = nullptr;
      return nullptr;
    }
    end = next + BYTES;
  }
  void* slice = next;
  next += SLICE_BYTES;
  return slice;
}

std::size_t LargeNodeBlock::bytesTaken() noexcept { return taken; }

void* LargeNodeBlock::take() noexcept {
  // Twice the size, then the unaligned ends given back.
  void* mapped =
      mmap(nullptr, 2 * BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + BYTES - 1) & ~(std::uintptr_t)(BYTES - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t tail = aligned + BYTES;
  if (start + 2 * BYTES > tail) munmap(reinterpret_cast<void*>(tail), start + 2 * BYTES - tail);
  void* block = reinterpret_cast<void*>(aligned);
  taken += BYTES;
#ifdef __SANITIZE_ADDRESS__
  // The leak checker looks for pointers in the nodes too.
  __lsan_register_root_region(block, BYTES);
#endif
#ifdef MADV_HUGEPAGE
  madvise(block, BYTES, MADV_HUGEPAGE);
#endif
  return block;
}
