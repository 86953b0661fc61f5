/*
 * Decodes a data table through a cursor that checks the bytes left before it reads. One
 * constructor walks the string, name and text pools and notes where each entry lies; the other
 * takes those places from a layout and checks strings and texts when they are fetched. Cursors
 * made by textCursor and at borrow the pools of their reader, so indices mean the same in all of
 * them. A failed check ends in fail, which does not return, so the code after it can rely on what
 * was tested.
 */
#include "data/DataBlobReader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/DataBlobFormat.h"

DataBlobReader::DataBlobReader(const unsigned char* begin, const unsigned char* end, const char* className)
    : pos_(begin), end_(end), className_(className), owned_(new Pools), pools_(owned_.get()) {
  Pools& p = *owned_;
  p.begin = begin;
  p.end = end;
  // Offsets are 32-bit.
  if ((std::size_t)(end - begin) > 0xffffffffu) fail("a table of more than 4 GB");
  if (u32() != DataBlobFormat::MAGIC) fail("not a data table");
  std::uint32_t n = u32();
  // A string takes at least five bytes, so a count above the bytes left cannot be right. Testing
  // it before reserve keeps a damaged count from requesting a huge block.
  if (n > (std::uint32_t)(end_ - pos_)) fail("string count beyond the table");
  p.strings.reserve(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t len = u32();
    // The extra byte is the end mark. Widening before adding keeps the largest length from
    // wrapping to 0 where size_t has 64 bits.
    need((size_t)len + 1);
    // The data sets read the strings in place, as NUL-terminated texts.
    if (pos_[len] != 0) fail("a string without its end mark");
    p.strings.push_back(View{(const char*)pos_, len});
    pos_ += len + 1;
  }
  std::uint32_t m = u32();
  // Dividing the bytes left avoids an overflow that m * 4 could have: 40 bytes left admit at most
  // 10 names.
  if (m > (std::uint32_t)(end_ - pos_) / 4) fail("name count beyond the table");
  p.names.reserve(m);
  for (std::uint32_t i = 0; i < m; ++i) {
    std::uint32_t s = u32();
    if (s >= p.strings.size()) fail("name outside the string pool");
    p.names.push_back(s);
  }
  std::uint32_t t = u32();
  if (t > (std::uint32_t)(end_ - pos_) / 4) fail("text count beyond the table");
  p.texts.reserve(t);
  p.shared.reserve(t);
  for (std::uint32_t i = 0; i < t; ++i) {
    std::uint32_t len = u32();
    // The shared mark is not counted in len, so it must be read before the expression's range is
    // taken.
    p.shared.push_back(u8() != 0 ? 1 : 0);
    need(len);
    p.texts.push_back({pos_, pos_ + len});
    pos_ += len;
  }
}

DataBlobReader::DataBlobReader(const unsigned char* begin, const unsigned char* end, const char* className,
                               const Layout& layout)
    : pos_(begin), end_(end), className_(className), owned_(new Pools), pools_(owned_.get()) {
  Pools& p = *owned_;
  p.begin = begin;
  p.end = end;
  p.laidOut = true;
  p.layout = layout;
  if ((std::size_t)(end - begin) > 0xffffffffu) fail("a table of more than 4 GB");
  if (u32() != DataBlobFormat::MAGIC) fail("not a data table");
  if (u32() != layout.strings) fail("a layout of another table");
  const std::size_t size = (std::size_t)(end - begin);
  // The name count sits in the four bytes before namesAt, hence the lower bound. The order
  // matters: size - namesAt cannot wrap once namesAt > size has been ruled out.
  if (layout.namesAt < 4 || layout.namesAt > size || layout.codeAt > size ||
      (std::size_t)layout.names * 4 > size - layout.namesAt)
    fail("a layout of another table");
  pos_ = begin + layout.namesAt - 4;
  if (u32() != layout.names) fail("a layout of another table");
  p.names.reserve(layout.names);
  for (std::uint32_t i = 0; i < layout.names; ++i) {
    const std::uint32_t s = u32();
    if (s >= layout.strings) fail("name outside the string pool");
    p.names.push_back(s);
  }
  pos_ = begin + layout.codeAt;
}

// Reads without moving the cursor, and is bounded by the whole table instead of end_, because a
// cursor over one text still has to reach strings outside that text.
std::uint32_t DataBlobReader::le32(const unsigned char* at) const {
  if (at < pools_->begin || pools_->end - at < 4) fail("unexpected end of the table");
  return (std::uint32_t)at[0] | ((std::uint32_t)at[1] << 8) | ((std::uint32_t)at[2] << 16) |
         ((std::uint32_t)at[3] << 24);
}

const unsigned char* DataBlobReader::textEntry(std::uint32_t i) const {
  const unsigned char* at = pools_->begin + pools_->layout.textAt[i];
  const std::uint32_t length = le32(at);
  // The 5 is four length bytes plus the shared mark: an expression of 12 bytes needs 17 from here.
  if ((std::size_t)(pools_->end - at) < (std::size_t)length + 5) fail("unexpected end of the table");
  return at;
}

DataBlobReader DataBlobReader::textCursor(std::uint32_t i) const {
  if (pools_->laidOut) {
    if (i >= pools_->layout.texts) fail("text index out of range");
    const unsigned char* at = textEntry(i);
    return DataBlobReader(at + 5, at + 5 + le32(at), className_, pools_);
  }
  if (i >= pools_->texts.size()) fail("text index out of range");
  return DataBlobReader(pools_->texts[i].first, pools_->texts[i].second, className_, pools_);
}

// An offset equal to the table's size is accepted and gives a cursor with nothing left to read.
// The new cursor runs to the table's end even when made from a text cursor.
DataBlobReader DataBlobReader::at(std::uint32_t offset) const {
  if (offset > (std::size_t)(pools_->end - pools_->begin)) fail("offset outside the table");
  return DataBlobReader(pools_->begin + offset, pools_->end, className_, pools_);
}

void DataBlobReader::fail(const char* what) const {
  std::fprintf(stderr, "VORU: the built-in data of %s are damaged: %s\n", className_, what);
  std::abort();
}

double DataBlobReader::f64() {
  need(8);
  double v;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Copied bytewise because pos_ need not be aligned for a double.
  std::memcpy(&v, pos_, sizeof v);
#else
  std::uint64_t bits = 0;
  // Starts at the last byte, the most significant one, so the value comes out right whatever the
  // machine's byte order.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | pos_[i];
  std::memcpy(&v, &bits, sizeof v);
#endif
  pos_ += 8;
  return v;
}

DataBlobReader::View DataBlobReader::string(std::uint32_t i) const {
  if (pools_->laidOut) {
    if (i >= pools_->layout.strings) fail("string index out of range");
    const unsigned char* at = pools_->begin + pools_->layout.stringAt[i];
    const std::uint32_t length = le32(at);
    // The data sets read the strings in place, as NUL-terminated texts.
    if ((std::size_t)(pools_->end - at) < (std::size_t)length + 5 || at[4 + length] != 0)
      fail("a string without its end mark");
    return View{(const char*)at + 4, length};
  }
  if (i >= pools_->strings.size()) fail("string index out of range");
  return pools_->strings[i];
}

// Two steps: the name pool gives a string index, and string then finds the characters.
DataBlobReader::View DataBlobReader::nameView(std::uint32_t i) const {
  if (i >= pools_->names.size()) fail("name index out of range");
  return string(pools_->names[i]);
}

FXString DataBlobReader::name(std::uint32_t i) const {
  const View v = nameView(i);
  return FXString(v.text, (FXint)v.length);
}
