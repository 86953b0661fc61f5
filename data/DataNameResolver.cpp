#include "data/DataNameResolver.h"

#include <cstring>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/DataCatalogueNames.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "model/PhaseOrientationNames.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/FunctionsForDataInput.h"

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

DataNameResolver::Resolved DataNameResolver::resolve(const FXString& name) {
  Resolved r;
  const char* n = name.text();
  for (const Builder& b : BUILDERS)
    if (std::strcmp(b.name, n) == 0) {
      r.kind = 'b';
      r.builders.push_back(&b);
    }
  if (r.kind) return r;
  for (const NamedText& t : TEXTS)
    if (std::strcmp(t.name, n) == 0) {
      r.kind = 't';
      r.text = t.get();
      return r;
    }
  for (const NamedNumber* v = NUMBERS; v->name; ++v)
    if (std::strcmp(v->name, n) == 0) {
      r.kind = 'n';
      r.number = v->get();
      return r;
    }
  // An accessor's catalogue entry also carries its text: ask for accessors first.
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
