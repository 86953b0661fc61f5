#include "export/ListingLabelCache.h"

#include <cstdint>
#include <cstring>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "export/MakeWebPages.h"

namespace {

// The numbers of a key compared and hashed as bits: 0 and -0 print apart.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A whole field at a time: a quarter of a million keys are hashed.
template <class T>
void mix(std::size_t& h, const T& v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof v);
  h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
}

}  // namespace

const FXString& ListingLabelCache::label(const char* chars, FXint length) {
  auto found = rendered.emplace(std::string(chars, (std::size_t)length), FXString());
  if (found.second) {
    found.first->second = UserLabels::getLabel(formatting, FXString(chars, length));
    // Cleaned twice: once as a label and once as a piece of the entries,
    // which are cleaned as a whole (MakeWebPages).
    clean(found.first->second);
    clean(found.first->second);
  }
  return found.first->second;
}

const FXString& ListingLabelCache::listedInPlace(const char* chars, FXint length) {
  auto found = inPlace.find(chars);
  if (found != inPlace.end()) return found->second;
  FXString& listed = inPlace.emplace(chars, FXString(chars, length)).first->second;
  clean(listed);
  clean(listed);
  return listed;
}

void ListingLabelCache::clean(FXString& text) {
  UserLabelsText::removeIn(text, MakeWebPages::DEGREE_ENTITY.text());
  UserLabelsText::replaceIn(text, "-0 C", "0 C");
}

bool ListingLabelCache::SameBits::operator()(const RangeKey& a, const RangeKey& b) const {
  return a.property == b.property && a.kind == b.kind && sameBits(a.first, b.first) && sameBits(a.last, b.last) &&
         sameBits(a.refT, b.refT) && a.lmpMin == b.lmpMin && a.lmpMax == b.lmpMax;
}

std::size_t ListingLabelCache::HashBits::operator()(const RangeKey& k) const {
  std::size_t h = 1469598103934665603ull;
  mix(h, k.property);
  mix(h, k.kind);
  mix(h, k.first);
  mix(h, k.last);
  mix(h, k.refT);
  mix(h, k.lmpMin);
  mix(h, k.lmpMax);
  return h;
}
