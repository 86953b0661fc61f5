#include "data/TableTextSlots.h"

#include <new>
#include <vector>

namespace {

// Slots come in chunks that are never given back: every data set that
// refers to a table text may live until the program ends.
const int SLOTS_PER_CHUNK = 4096;

struct Chunks {
  std::vector<FoxCompat::StringInPlace*> all;  // keeps them reachable for leak checkers
  int used = SLOTS_PER_CHUNK;
};

}  // namespace

const FXString& TableTextSlots::over(const char* chars) {
  static Chunks* const chunks = new Chunks;
  if (chunks->used == SLOTS_PER_CHUNK) {
    void* raw = ::operator new(sizeof(FoxCompat::StringInPlace) * SLOTS_PER_CHUNK);
    chunks->all.push_back(static_cast<FoxCompat::StringInPlace*>(raw));
    chunks->used = 0;
  }
  FoxCompat::StringInPlace* slot = new (chunks->all.back() + chunks->used++) FoxCompat::StringInPlace(chars);
  return slot->str();
}
