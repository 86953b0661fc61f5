// Storage for the nodes of the data tree (properties, phases, orientations
// and data sets): the built-in database makes a quarter of a million of them
// at start-up, one by one.  Nodes of one type are cut from large blocks
// instead of being allocated singly, and a deleted node is kept for the next
// one.  The blocks live as long as the program.  A class derives from
// PooledNode<itself>; its objects are made and deleted on one thread (the
// data tree belongs to the window thread).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include "model/LargeNodeBlock.h"

class NodeBlocks {
public:
  explicit NodeBlocks(std::size_t size)
      : size_((size + sizeof(void*) - 1) / sizeof(void*) * sizeof(void*)) {}

  void* take() noexcept {
    if (free_) {
      void* node = free_;
      free_ = *static_cast<void**>(node);
      return node;
    }
    if (next_ == end_ && !grow()) return nullptr;
    void* node = next_;
    next_ += size_;
    return node;
  }
  void give(void* node) noexcept {
    *static_cast<void**>(node) = free_;
    free_ = node;
  }

private:
  static constexpr std::size_t BLOCK_BYTES = LargeNodeBlock::SLICE_BYTES;
  /// Blocks from malloc first: a program with few nodes of a type stays
  /// small.
  static constexpr int SMALL_BLOCKS = 16;
  bool grow() noexcept {
    char* block = nullptr;
    if (grown_ >= SMALL_BLOCKS) block = static_cast<char*>(LargeNodeBlock::takeSlice());
    if (!block) block = static_cast<char*>(std::malloc(BLOCK_BYTES));
    if (!block) return false;
    ++grown_;
    next_ = block;
    end_ = block + BLOCK_BYTES / size_ * size_;
    return true;
  }

  std::size_t size_;
  void* free_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
  int grown_ = 0;
};

template <class T>
class PooledNode {
public:
  static void* operator new(std::size_t size) {
    void* node = operator new(size, std::nothrow);
    if (!node) throw std::bad_alloc();
    return node;
  }
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (size != sizeof(T)) return ::operator new(size, std::nothrow);
    return blocks().take();
  }
  static void operator delete(void* node, std::size_t size) noexcept {
    if (!node) return;
    if (size != sizeof(T)) ::operator delete(node);
    else blocks().give(node);
  }

private:
  // Made on first use and never destroyed: nodes of static records may be
  // deleted at exit after every other static object.
  static NodeBlocks& blocks() {
    static NodeBlocks* const made = new NodeBlocks(sizeof(T));
    return *made;
  }
};
