#include "data/DataNameResolver.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/DataCatalogueNames.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "model/PhaseOrientationNames.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/FunctionsForDataInput.h"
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

#define S(i) a.text(i)
#define N(i) a.number(i)
#define I(i) a.integer(i)
#define VORU_DATA_TEXT(name, ...)
#define VORU_DATA_NUMBER(name, ...)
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

#define VORU_DATA_TEXT(name, ...) {name, []() -> FXString { return FXString(__VA_ARGS__); }},
#define VORU_DATA_NUMBER(name, ...)
#define VORU_DATA_TEXT_BUILDER(name, sig, ...)
#define VORU_DATA_NUMBER_BUILDER(name, sig, ...)
const NamedText TEXTS[] = {
#include "data/DataNames.def"
};
#undef VORU_DATA_TEXT
#undef VORU_DATA_NUMBER

#define VORU_DATA_TEXT(name, ...)
#define VORU_DATA_NUMBER(name, ...) {name, []() -> double { return (double)(__VA_ARGS__); }},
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
  auto hi = lo;
  while (hi != v.end() && std::strcmp(hi->first, name) == 0) ++hi;
  return {(size_t)(lo - v.begin()), (size_t)(hi - v.begin())};
}

}  // namespace

DataNameResolver::Resolved DataNameResolver::resolve(const FXString& name) {
  Resolved r;
  const char* n = name.text();
  const NameIndex& index = NameIndex::get();
  std::pair<size_t, size_t> b = equalRange(index.builders, n);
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
  return r;
}

const DataNameResolver::Builder* DataNameResolver::pick(const Resolved& r, const DataBuilderArgs& args) {
  const std::vector<char>& kinds = args.kinds();
  for (const Builder* b : r.builders) {
    if (std::strlen(b->signature) != kinds.size()) continue;
    bool match = true;
    for (size_t i = 0; i < kinds.size() && match; ++i) match = b->signature[i] == kinds[i];
    if (match) return b;
  }
  return nullptr;
}
