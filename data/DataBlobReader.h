// Reads the embedded form of one data class (see DataBlobFormat.h).
// A damaged table is a fault of the build: it ends the program with a
// message that names the class, never reads past the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/FoxCompat.h"

class DataBlobReader {
public:
  /// Reads the header and the pools; the cursor then stands at the code.
  DataBlobReader(const unsigned char* begin, const unsigned char* end, const char* className);

  /// A cursor over text expression i of the text table; it shares this
  /// reader's pools and must not outlive it.
  DataBlobReader textCursor(std::uint32_t i) const;
  /// Where the cursor stands, counted from the table's first byte.
  std::uint32_t offset() const { return (std::uint32_t)(pos_ - pools_->begin); }
  /// A cursor at `offset` of the table (an offset() of a cursor over it);
  /// it shares this reader's pools and must not outlive it.
  DataBlobReader at(std::uint32_t offset) const;

  // Inline: the writer reads every byte of the table through these.
  std::uint8_t u8() {
    need(1);
    return *pos_++;
  }
  std::uint8_t peek() const { return pos_ < end_ ? *pos_ : 0; }
  std::uint16_t u16() {
    need(2);
    std::uint16_t v = (std::uint16_t)(pos_[0] | (pos_[1] << 8));
    pos_ += 2;
    return v;
  }
  std::uint32_t u32() {
    need(4);
    std::uint32_t v = (std::uint32_t)pos_[0] | ((std::uint32_t)pos_[1] << 8) |
                      ((std::uint32_t)pos_[2] << 16) | ((std::uint32_t)pos_[3] << 24);
    pos_ += 4;
    return v;
  }
  double f64();

  /// String-pool entry i, pointing into the table (NUL-terminated).
  struct View {
    const char* text;
    std::uint32_t length;
  };
  View string(std::uint32_t i) const;
  /// Qualified name of name-pool entry i.
  FXString name(std::uint32_t i) const;
  View nameView(std::uint32_t i) const;
  std::uint32_t nameCount() const { return (std::uint32_t)pools_->names.size(); }
  std::uint32_t textCount() const { return (std::uint32_t)pools_->texts.size(); }
  /// Whether text i is used more than once in the class.
  bool textIsShared(std::uint32_t i) const { return i < pools_->shared.size() && pools_->shared[i]; }

  [[noreturn]] void fail(const char* what) const;

private:
  struct Pools {
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
    std::vector<View> strings;
    std::vector<std::uint32_t> names;
    std::vector<std::pair<const unsigned char*, const unsigned char*>> texts;
    std::vector<std::uint8_t> shared;  // 0 or 1: bytes read faster than bits
  };

  DataBlobReader(const unsigned char* begin, const unsigned char* end, const char* className, const Pools* pools)
      : pos_(begin), end_(end), className_(className), pools_(pools) {}
  void need(size_t bytes) {
    if ((size_t)(end_ - pos_) < bytes) fail("unexpected end of the table");
  }

  const unsigned char* pos_;
  const unsigned char* end_;
  const char* className_;
  std::shared_ptr<Pools> owned_;
  const Pools* pools_;
};
