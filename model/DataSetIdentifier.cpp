/*
 * Keeps an identifier in one 64-bit word, either as four packed numbers or as the address of a
 * heap text the object owns; the lowest bit tells which. of() chooses the form and str() turns
 * either back into text. Whatever changes the word must first free or reuse an owned text.
 */
#include "model/DataSetIdentifier.h"

#include <new>

namespace {

const int ORIENTATION_BITS = 7, PHASE_BITS = 7, PROPERTY_BITS = 6;
const int PHASE_SHIFT = 1 + ORIENTATION_BITS;
const int PROPERTY_SHIFT = PHASE_SHIFT + PHASE_BITS;
const int ID_SHIFT = PROPERTY_SHIFT + PROPERTY_BITS;
// ID_SHIFT comes to 21, so this is 2^42 - 2: uniqueID + 1 then stays below 2^42 and the top bit of
// the word stays clear.
const long LARGEST_PACKED_ID = (1L << (63 - ID_SHIFT)) - 2;

bool fits(long v, long low, int bits) { return v >= low && v - low < (1L << bits); }

// Writes the decimal digits of v so that they end just before `end` and
// returns where they begin.
char* digitsBefore(char* end, long v) {
  // Negated as unsigned, because the most negative long has no positive counterpart.
  unsigned long u = v < 0 ? 0UL - (unsigned long)v : (unsigned long)v;
  do {
    *--end = char('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) *--end = '-';
  return end;
}

}  // namespace

DataSetIdentifier DataSetIdentifier::of(long uniqueID, int property, int phase, int orientation) {
  DataSetIdentifier made;
  // Packs orientations -1 to 126, phases 0 to 127 and properties 0 to 63; property 64, for
  // example, would spill into the id's bits and so is kept as text.
  if (fits(orientation, -1, ORIENTATION_BITS) && fits(phase, 0, PHASE_BITS) && fits(property, 0, PROPERTY_BITS) &&
      uniqueID >= -1 && uniqueID <= LARGEST_PACKED_ID) {
    made.key_ = 1u | (std::uint64_t)(orientation + 1) << 1 | (std::uint64_t)phase << PHASE_SHIFT |
                (std::uint64_t)property << PROPERTY_SHIFT | (std::uint64_t)(uniqueID + 1) << ID_SHIFT;
  } else {
    made.setText(text(uniqueID, property, phase, orientation));
  }
  return made;
}

DataSetIdentifier& DataSetIdentifier::operator=(const DataSetIdentifier& other) {
  if (&other == this) return *this;
  if (FXString* given = other.ownText()) setText(*given);
  else {
    delete ownText();
    key_ = other.key_;
  }
  return *this;
}

void DataSetIdentifier::setText(const FXString& given) {
  FXString* own = ownText();
  if (given.empty()) {
    delete own;
    key_ = 0;
  } else if (own) {
    *own = given;  // given may be this identifier's own text: assigned, not replaced
  } else {
    // When memory runs out this is null, key_ becomes 0 and the identifier reads as empty.
    own = new (std::nothrow) FXString(given);
    key_ = reinterpret_cast<std::uintptr_t>(own);
  }
}

FXString DataSetIdentifier::text(long uniqueID, int property, int phase, int orientation) {
  // Written by hand from the end: printf-style formatting costs more.
  char text[96];
  // At most 20 + 3 * 11 characters and three bars are written, 56 in all.
  char* const end = text + sizeof text;
  char* p = digitsBefore(end, orientation);
  *--p = '|';
  p = digitsBefore(p, phase);
  *--p = '|';
  p = digitsBefore(p, property);
  *--p = '|';
  p = digitsBefore(p, uniqueID);
  return FXString(p, (FXint)(end - p));
}

FXString DataSetIdentifier::str() const {
  if (!(key_ & 1)) return key_ ? *ownText() : FXString();
  const auto field = [this](int shift, int bits) { return (long)((key_ >> shift) & ((1u << bits) - 1)); };
  // Takes off the 1 that of() added to let -1 be stored.
  return text((long)(key_ >> ID_SHIFT) - 1, (int)field(PROPERTY_SHIFT, PROPERTY_BITS), (int)field(PHASE_SHIFT, PHASE_BITS),
              (int)field(1, ORIENTATION_BITS) - 1);
}
