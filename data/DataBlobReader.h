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
  /// Where the pools of a table lie, worked out when it was compiled (the
  /// compiled record index holds it for every class).  A reader made with it
  /// does not walk the pools: it reads a string or a text only when asked
  /// for it, so that a load touches only the texts it uses.
  struct Layout {
    const std::uint32_t* stringAt = nullptr;  ///< per string: the offset of its length
    std::uint32_t strings = 0;
    const std::uint32_t* textAt = nullptr;  ///< per text: the offset of its length
    std::uint32_t texts = 0;
    std::uint32_t namesAt = 0;  ///< the offset of the name pool's first entry
    std::uint32_t names = 0;
    std::uint32_t codeAt = 0;   ///< the offset of the code
  };

  /// Reads the header and the pools; the cursor then stands at the code.
  DataBlobReader(const unsigned char* begin, const unsigned char* end, const char* className);
  /// The same with the pools where layout says (checked against the header).
  DataBlobReader(const unsigned char* begin, const unsigned char* end, const char* className, const Layout& layout);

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
  std::uint32_t textCount() const {
    return pools_->laidOut ? pools_->layout.texts : (std::uint32_t)pools_->texts.size();
  }
  /// Whether text i is used more than once in the class.
  bool textIsShared(std::uint32_t i) const {
    if (pools_->laidOut) return i < pools_->layout.texts && textEntry(i)[4] != 0;
    return i < pools_->shared.size() && pools_->shared[i];
  }

  [[noreturn]] void fail(const char* what) const;

private:
  struct Pools {
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
    bool laidOut = false;  ///< strings and texts are found through layout
    Layout layout;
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
  /// Where text i's entry (length, shared mark, expression) begins; laid
  /// out pools only, i checked.
  const unsigned char* textEntry(std::uint32_t i) const;
  std::uint32_t le32(const unsigned char* at) const;

  const unsigned char* pos_;
  const unsigned char* end_;
  const char* className_;
  std::shared_ptr<Pools> owned_;
  const Pools* pools_;
};
