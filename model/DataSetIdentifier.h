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
  DataSetIdentifier(const FXString& text) : key_(0) { setText(text); }
  DataSetIdentifier(const FXchar* text) : key_(0) { setText(text); }
  DataSetIdentifier(const DataSetIdentifier& other) : key_(0) { *this = other; }
  DataSetIdentifier& operator=(const DataSetIdentifier& other);
  ~DataSetIdentifier() { delete ownText(); }

  /// The identifier of the data set at property, phase and orientation (-1
  /// at phase level) of the record with that unique id.
  static DataSetIdentifier of(long uniqueID, int property, int phase, int orientation);
  /// The text of that identifier, "%ld|%d|%d|%d".
  static FXString text(long uniqueID, int property, int phase, int orientation);

  DataSetIdentifier& operator=(const FXString& text) {
    setText(text);
    return *this;
  }
  /// Takes over other's identifier; other is left empty.
  void take(DataSetIdentifier& other) {
    if (&other == this) return;
    delete ownText();
    key_ = other.key_;
    other.key_ = 0;
  }

  FXString str() const;
  bool empty() const { return key_ == 0; }

private:
  // Odd: the four numbers, orientation + 1 in bits 1-7, phase in bits 8-14,
  // property in bits 15-20, unique id + 1 from bit 21.  Even and not 0: the
  // address of the identifier's own text.  0: no identifier.
  std::uint64_t key_;

  FXString* ownText() const {
    return (key_ & 1) ? nullptr : reinterpret_cast<FXString*>(static_cast<std::uintptr_t>(key_));
  }
  void setText(const FXString& text);
};
