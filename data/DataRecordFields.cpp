#include "data/DataRecordFields.h"

#include "model/Material.h"

namespace {

// Each setter reads each of its texts once: the texts are handed on, not copied.
#define S(i) a.takeText(i)
#define N(i) a.number(i)
#define I(i) a.integer(i)
#define VORU_DATA_FIELD(name, sig, ...) \
  {#name, sig, [](Material& M, DataBuilderArgs& a) { (void)a; __VA_ARGS__; }},

const DataRecordFields::Field FIELDS[] = {
#include "data/DataRecordFields.def"
};

#undef VORU_DATA_FIELD
#undef S
#undef N
#undef I

}  // namespace

const DataRecordFields::Field* DataRecordFields::field(int index) {
  if (index < 0 || index >= count()) return nullptr;
  return &FIELDS[index];
}

int DataRecordFields::count() { return (int)(sizeof FIELDS / sizeof FIELDS[0]); }
