#include "export/ListingLabelCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string.h>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "export/MakeWebPages.h"

namespace {

// The numbers of a key compared and hashed as bits: 0 and -0 print apart.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A number's bits, as the keys compare them.
std::uint64_t bitsOf(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof x);
  return bits;
}

}  // namespace

std::string ListingLabelCache::listed(std::string text) const {
  if (!UserLabels::plainTextUnchanged(text.data(), text.size())) {
    const FXString shown = UserLabels::getLabel(formatting, FXString(text.data(), (FXint)text.size()));
    text.assign(shown.text(), (std::size_t)shown.length());
  }
  // Cleaned twice: once as a label and once as a piece of the entries,
  // which are cleaned as a whole (MakeWebPages).
  clean(text);
  clean(text);
  text.resize(strnlen(text.data(), text.size()));
  return text;
}

std::string_view ListingLabelCache::label(const char* chars, FXint length) {
  auto found = rendered.emplace(std::string(chars, (std::size_t)length), std::string_view());
  if (found.second) found.first->second = keep(listed(found.first->first));
  return found.first->second;
}

std::string_view ListingLabelCache::keep(const std::string& text) {
  if (text.empty()) return std::string_view("", 0);
  if (blocks.empty() || text.size() > blockSize - blockUsed) {
    blockSize = std::max(BLOCK_CHARS, text.size());
    blocks.push_back(std::make_unique<char[]>(blockSize));
    blockUsed = 0;
  }
  char* at = blocks.back().get() + blockUsed;
  std::memcpy(at, text.data(), text.size());
  blockUsed += text.size();
  return std::string_view(at, text.size());
}

std::string_view ListingLabelCache::listedInPlace(const char* chars, FXint length) {
  if (seen.empty()) seen.resize(SEEN_SLOTS);
  const std::uint64_t bits = (std::uint64_t)(std::uintptr_t)chars * 0x9E3779B97F4A7C15ull;
  Seen& slot = seen[(std::size_t)(bits >> (64 - SEEN_BITS))];
  if (slot.chars == chars && slot.length == length) return slot.shown;
  slot.chars = chars;
  slot.length = length;
  slot.shown = cleanedInPlace(chars, length);
  return slot.shown;
}

std::string_view ListingLabelCache::cleanedInPlace(const char* chars, FXint length) {
  const std::size_t shown = strnlen(chars, (std::size_t)length);
  if (!cleanChanges(chars, shown)) return std::string_view(chars, shown);
  auto found = inPlace.find(chars);
  if (found == inPlace.end()) {
    FXString text(chars, length);
    clean(text);
    clean(text);
    found = inPlace.emplace(chars, text).first;
  }
  return found->second.text();
}

namespace {

constexpr std::string_view MINUS_ZERO = "-0 C";

// The next place at or after at where what starts, or null.
const char* nextOf(const char* at, const char* end, std::string_view what) {
  while ((at = static_cast<const char*>(std::memchr(at, what[0], (std::size_t)(end - at))))) {
    if ((std::size_t)(end - at) >= what.size() && std::memcmp(at, what.data(), what.size()) == 0) return at;
    ++at;
  }
  return nullptr;
}

// Every from in text made to, left to right as FXString::substitute does,
// in place: to is no longer than from.
void shrinkEvery(std::string& text, std::string_view from, std::string_view to) {
  char* out = &text[0];
  const char* at = out;
  const char* end = at + text.size();
  auto keep = [&out](const char* from, std::size_t n) {
    std::memmove(out, from, n);
    out += n;
  };
  for (const char* found; (found = nextOf(at, end, from)); at = found + from.size()) {
    keep(at, (std::size_t)(found - at));
    keep(to.data(), to.size());
  }
  keep(at, (std::size_t)(end - at));
  text.resize((std::size_t)(out - text.data()));
}

}  // namespace

bool ListingLabelCache::cleanChanges(const char* chars, std::size_t length) {
  // A "-0 C" can only be made by a removal where there is an "&".
  return std::memchr(chars, '&', length) || nextOf(chars, chars + length, MINUS_ZERO);
}

void ListingLabelCache::clean(std::string& text) {
  if (!cleanChanges(text.data(), text.size())) return;
  shrinkEvery(text, MakeWebPages::DEGREE_ENTITY.text(), "");
  shrinkEvery(text, MINUS_ZERO, "0 C");
}

void ListingLabelCache::clean(FXString& text) {
  if (!cleanChanges(text.text(), (std::size_t)text.length())) return;
  std::string shown(text.text(), (std::size_t)text.length());
  clean(shown);
  text = FXString(shown.data(), (FXint)shown.size());
}

bool ListingLabelCache::SameBits::operator()(const RangeKey& a, const RangeKey& b) const {
  return a.property == b.property && a.kind == b.kind && sameBits(a.first, b.first) && sameBits(a.last, b.last) &&
         sameBits(a.refT, b.refT) && a.lmpMin == b.lmpMin && a.lmpMax == b.lmpMax;
}

std::size_t ListingLabelCache::HashBits::operator()(const RangeKey& k) const {
  // Each field times its own odd constant, the sum folded once.
  std::uint64_t h = bitsOf(k.first) * 0x9E3779B97F4A7C15ull + bitsOf(k.last) * 0xC2B2AE3D27D4EB4Full +
                    bitsOf(k.refT) * 0x165667B19E3779F9ull;
  h += ((std::uint64_t)(std::uint32_t)k.property << 32 | (std::uint32_t)k.kind) * 0x27D4EB2F165667C5ull;
  h += ((std::uint64_t)(std::uint32_t)k.lmpMin << 32 | (std::uint32_t)k.lmpMax) * 0x94D049BB133111EBull;
  return (std::size_t)(h ^ (h >> 29));
}
