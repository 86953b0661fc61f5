/*
 * Turns a name from a data table into a text, a number, a list of builder overloads or an
 * accessor. One list of definitions is included three times under different macros, which gives
 * three constant tables; sorted lists of their names are searched in a fixed order before the
 * catalogue is asked. resolve does this work anew on every call, while resolveOnce keeps each
 * answer in a hash table that lives until the program ends. For a builder name the caller then
 * gets the overload that fits its arguments from pick.
 */
#include "data/DataNameResolver.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/DataCatalogueNames.h"
#include "model/CompoStr.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ThermoelectricLabels.h"

namespace {

struct NamedText {
  const char* name;
  FXString (*get)();
};
struct NamedNumber {
  const char* name;
  double (*get)();
};

// Shorthands for argument i, used by the builder expressions in the included list; they expand
// inside the lambdas below, where the arguments are called a.
#define S(i) a.text(i)
#define N(i) a.number(i)
#define I(i) a.integer(i)
#define VORU_DATA_TEXT(name, ...)
#define VORU_DATA_NUMBER(name, ...)
// Variadic, so an expression may contain commas. The lambda captures nothing and so converts to
// the plain function pointer Builder holds; a text builder leaves the number pointer null, and a
// number builder the text pointer.
#define VORU_DATA_TEXT_BUILDER(name, sig, ...) \
  {name, sig, [](const DataBuilderArgs& a) -> FXString { (void)a; return FXString(__VA_ARGS__); }, nullptr},
#define VORU_DATA_NUMBER_BUILDER(name, sig, ...) \
  {name, sig, nullptr, [](const DataBuilderArgs& a) -> double { (void)a; return (__VA_ARGS__); }},
const DataNameResolver::Builder BUILDERS[] = {
#include "data/DataNames.def"
};
#undef VORU_DATA_TEXT
#undef VORU_DATA_NUMBER
#undef VORU_DATA_TEXT_BUILDER
#undef VORU_DATA_NUMBER_BUILDER

// The expression sits in a function, so it is evaluated when resolve calls get, not while the
// table is set up.
#define VORU_DATA_TEXT(name, ...) {name, []() -> FXString { return FXString(__VA_ARGS__); }},
#define VORU_DATA_NUMBER(name, ...)
// These two empty definitions stay in force for the third inclusion as well; only the text and
// number macros are redefined in between.
#define VORU_DATA_TEXT_BUILDER(name, sig, ...)
#define VORU_DATA_NUMBER_BUILDER(name, sig, ...)
const NamedText TEXTS[] = {
#include "data/DataNames.def"
};
#undef VORU_DATA_TEXT
#undef VORU_DATA_NUMBER

#define VORU_DATA_TEXT(name, ...)
#define VORU_DATA_NUMBER(name, ...) {name, []() -> double { return (double)(__VA_ARGS__); }},
// The null entry ends the table and keeps the array from being empty when the list defines no
// numbers; NameIndex stops at it.
const NamedNumber NUMBERS[] = {
#include "data/DataNames.def"
    {nullptr, nullptr},
};
#undef VORU_DATA_TEXT
#undef VORU_DATA_NUMBER
#undef VORU_DATA_TEXT_BUILDER
#undef VORU_DATA_NUMBER_BUILDER
#undef S
#undef N
#undef I

}  // namespace

namespace {

// The names of the tables above, sorted for binary search (built on first use).
struct NameIndex {
  std::vector<std::pair<const char*, int>> builders, texts, numbers;
  NameIndex() {
    for (int i = 0; i < (int)(sizeof BUILDERS / sizeof BUILDERS[0]); ++i) builders.push_back({BUILDERS[i].name, i});
    for (int i = 0; i < (int)(sizeof TEXTS / sizeof TEXTS[0]); ++i) texts.push_back({TEXTS[i].name, i});
    for (int i = 0; NUMBERS[i].name; ++i) numbers.push_back({NUMBERS[i].name, i});
    // The sort is stable, so equal names keep their table order: overloads are tried in the order
    // of the list, and of two texts with one name the first is used.
    for (auto* v : {&builders, &texts, &numbers})
      std::stable_sort(v->begin(), v->end(), [](const std::pair<const char*, int>& a,
                                                const std::pair<const char*, int>& b) {
        return std::strcmp(a.first, b.first) < 0;
      });
  }
  static const NameIndex& get() {
    static const NameIndex index;
    return index;
  }
};

// Index range of `name` in a sorted list.
std::pair<size_t, size_t> equalRange(const std::vector<std::pair<const char*, int>>& v, const char* name) {
  auto less = [](const std::pair<const char*, int>& a, const char* b) { return std::strcmp(a.first, b) < 0; };
  auto lo = std::lower_bound(v.begin(), v.end(), name, less);
  // Walks over the equal names, so a range of several overloads comes back whole. In a, b, b, c
  // the name b gives {1, 3}; a name not in the list gives an empty range, with both ends equal.
  auto hi = lo;
  while (hi != v.end() && std::strcmp(hi->first, name) == 0) ++hi;
  return {(size_t)(lo - v.begin()), (size_t)(hi - v.begin())};
}

}  // namespace

// The first source that knows the name decides: builders, then texts, then numbers, then the
// catalogue. A name that is both a builder and a text therefore resolves as a builder.
DataNameResolver::Resolved DataNameResolver::resolve(const FXString& name) {
  Resolved r;
  const char* n = name.text();
  const NameIndex& index = NameIndex::get();
  std::pair<size_t, size_t> b = equalRange(index.builders, n);
  // The pointers lead into the constant table and stay valid for the whole run.
  for (size_t i = b.first; i < b.second; ++i) r.builders.push_back(&BUILDERS[index.builders[i].second]);
  if (!r.builders.empty()) {
    r.kind = 'b';
    return r;
  }
  std::pair<size_t, size_t> t = equalRange(index.texts, n);
  if (t.first < t.second) {
    r.kind = 't';
    r.text = TEXTS[index.texts[t.first].second].get();
    return r;
  }
  std::pair<size_t, size_t> v = equalRange(index.numbers, n);
  if (v.first < v.second) {
    r.kind = 'n';
    r.number = NUMBERS[index.numbers[v.first].second].get();
    return r;
  }
  // Accessors first: their entries also carry a text.
  if ((r.accessor = DataCatalogueNames::findAccessor(name)) != nullptr) r.kind = 'a';
  else if (DataCatalogueNames::findText(name, r.text)) r.kind = 't';
  else if (DataCatalogueNames::findNumber(name, r.number)) r.kind = 'n';
  // The kind is still 0 here when no lookup knew the name.
  return r;
}

namespace {

// The names resolved so far, by hash: every data class repeats most of the
// names the classes before it used.
class ResolvedNames {
public:
  // Open addressing with linear probing: slots_ holds indices into entries_, and -1 marks a free
  // slot, which ends the search. An unknown name is stored too, with kind 0, so it is also looked
  // up just once.
  const DataNameResolver::Resolved& get(const char* name, FXint length) {
    const std::uint64_t h = hash(name, length);
    size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      const int e = slots_[i];
      if (e < 0) break;
      const Entry& entry = *entries_[e];
      // Different names can share a hash, so length and bytes decide. The length is compared
      // first, which keeps memcmp within both names.
      if (entry.hash == h && entry.name.length() == length && std::memcmp(entry.name.text(), name, length) == 0)
        return entry.resolved;
    }
    entries_.emplace_back(new Entry{h, FXString(name, length), DataNameResolver::Resolved()});
    // Entries lie on the heap one by one, so this reference, and the one returned, survive the
    // growth of entries_ and a rehash.
    Entry& made = *entries_.back();
    made.resolved = DataNameResolver::resolve(made.name);
    // At least half of the slots stay free, so probing always meets a free one. With 512 slots the
    // 256th entry is still placed (512 > 512 is false); the 257th doubles the table to 1024.
    // rehash places the new entry along with the others, hence either rehash or place, never both.
    if (entries_.size() * 2 > slots_.size()) rehash(slots_.size() * 2);
    else place((int)entries_.size() - 1);
    return made.resolved;
  }

private:
  struct Entry {
    std::uint64_t hash;
    FXString name;
    DataNameResolver::Resolved resolved;
  };

  // FNV-1a over 8-byte words: the names are long and share their prefixes.
  static std::uint64_t hash(const char* s, FXint n) {
    std::uint64_t h = 1469598103934665603ull;
    FXint i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      // Copied because s + i need not be aligned for an 8-byte read.
      std::memcpy(&word, s + i, 8);
      h = (h ^ word) * 1099511628211ull;
      // Multiplication carries changes only towards the high bits; the shift brings them back down
      // to the low bits, which select the slot.
      h ^= h >> 29;
    }
    // The bytes left over: a name of 12 bytes is one word and four single bytes.
    for (; i < n; ++i) h = (h ^ (unsigned char)s[i]) * 1099511628211ull;
    return h ^ (h >> 32);
  }
  // Needs a free slot and an entry not placed yet; neither is checked here.
  void place(int e) {
    const size_t mask = slots_.size() - 1;
    size_t i = entries_[e]->hash & mask;
    while (slots_[i] >= 0) i = (i + 1) & mask;
    slots_[i] = e;
  }
  void rehash(size_t size) {
    slots_.assign(size, -1);
    for (size_t e = 0; e < entries_.size(); ++e) place((int)e);
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  // The size must stay a power of two, since size - 1 serves as the bit mask; doubling keeps it
  // so.
  std::vector<int> slots_ = std::vector<int>(512, -1);
};

}  // namespace

const DataNameResolver::Resolved& DataNameResolver::resolveOnce(const char* name, FXint length) {
  // Never destroyed: data sets refer to the named texts until the very end.
  static ResolvedNames* const names = new ResolvedNames;
  return names->get(name, length);
}

// The match is exact in number, order and kind of arguments: a text followed by a number fits only
// the signature "sn". A name that is no builder has an empty list and gives nullptr.
const DataNameResolver::Builder* DataNameResolver::pick(const Resolved& r, const DataBuilderArgs& args) {
  for (const Builder* b : r.builders)
    if (std::strcmp(b->signature, args.kinds()) == 0) return b;
  return nullptr;
}
