// Reads the embedded form of one data class (see DataBlobFormat.h).
// A damaged table is a fault of the build: it ends the program with a
// message that names the class, never reads past the table.
#pragma once

#include <cstdint>
#include <vector>

#include "widgets/FoxCompat.h"

class DataBlobReader {
public:
  DataBlobReader(const unsigned char* begin, const unsigned char* end, const char* className);

  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  double f64();

  /// Text of string-pool entry i.
  const FXString& string(std::uint32_t i) const;
  /// Qualified name of name-pool entry i.
  const FXString& name(std::uint32_t i) const;
  std::uint32_t nameCount() const { return (std::uint32_t)names_.size(); }

  [[noreturn]] void fail(const char* what) const;

private:
  void need(size_t bytes);

  const unsigned char* pos_;
  const unsigned char* end_;
  const char* className_;
  std::vector<FXString> strings_;
  std::vector<std::uint32_t> names_;
};
