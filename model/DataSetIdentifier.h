// The identifier of a data set, "uniqueID|property|phase|orientation".  The
// data sets the database makes keep it as its four numbers and write the
// text only when it is read (a quarter of a million texts nobody reads at
// start-up); an identifier given as text is kept as that text.
#pragma once

#include <cstdint>

#include "base/FoxCompat.h"

class DataSetIdentifier {
public:
  DataSetIdentifier() : key_(0) {}
  DataSetIdentifier(const FXString& text) : text_(text), key_(0) {}
  DataSetIdentifier(const FXchar* text) : text_(text), key_(0) {}

  /// The identifier of the data set at property, phase and orientation (-1
  /// at phase level) of the record with that unique id.
  static DataSetIdentifier of(long uniqueID, int property, int phase, int orientation);
  /// The text of that identifier, "%ld|%d|%d|%d".
  static FXString text(long uniqueID, int property, int phase, int orientation);

  DataSetIdentifier& operator=(const FXString& text) {
    text_ = text;
    key_ = 0;
    return *this;
  }
  /// Takes over other's identifier; other is left empty.
  void take(DataSetIdentifier& other) {
    text_.adopt(other.text_);
    key_ = other.key_;
    other.key_ = 0;
  }

  FXString str() const;
  bool empty() const { return key_ == 0 && text_.empty(); }

private:
  // The four numbers: bit 0 set, orientation + 1 in bits 1-7, phase in bits
  // 8-14, property in bits 15-20, unique id + 1 from bit 21; 0 when text_
  // holds the identifier.
  FXString text_;
  std::uint64_t key_;
};
