// Storage for the node blocks once a node type has many nodes: 64 KB slices
// of 2 MB blocks at a 2 MB boundary, which the kernel may back with one
// large page each.  Touching fresh memory page by page costs about as much
// as the rest of the start-up's work on the data tree; one large page
// replaces 512 faults.  All node types cut their slices from the same
// block, so that only one large block is ever partly used.  Nothing is
// given back (as the node blocks are not).
#pragma once

#include <cstddef>

class LargeNodeBlock {
public:
  static constexpr std::size_t BYTES = std::size_t(2) << 20;
  static constexpr std::size_t SLICE_BYTES = std::size_t(64) << 10;

  /// A new slice of SLICE_BYTES bytes, or nullptr when the system gives no
  /// more memory.
  static void* takeSlice() noexcept;
  /// The bytes of every large block taken so far (they lie outside the
  /// heap that malloc reports on).
  static std::size_t bytesTaken() noexcept;

private:
  static void* take() noexcept;
};
