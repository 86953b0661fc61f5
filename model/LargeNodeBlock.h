// Storage for the node blocks once a node type has many nodes: 2 MB at a
// 2 MB boundary, which the kernel may back with one large page.  Touching
// fresh memory page by page costs about as much as the rest of the
// start-up's work on the data tree; one large page replaces 512 faults.
// The blocks are never given back (as the node blocks are not).
#pragma once

#include <cstddef>

class LargeNodeBlock {
public:
  static constexpr std::size_t BYTES = std::size_t(2) << 20;

  /// A new block of BYTES bytes, or nullptr when the system gives none.
  static void* take() noexcept;
  /// The bytes of every block taken so far (they lie outside the heap
  /// that malloc reports on).
  static std::size_t bytesTaken() noexcept;
};
