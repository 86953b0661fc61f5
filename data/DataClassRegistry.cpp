#include "data/DataClassRegistry.h"

#include <cstring>

#include "data/ElementWeights.h"
#include "model/Material.h"

// The table of registered classes is generated from the data files at build
// time (tools/datagen writes gen/data/DataClassesTable.cpp).
extern const DataClassRegistry::Entry* voruRegisteredDataClasses(int& count);
extern std::size_t voruDataTableBytes();
// The compiled record index, gen/data/DataRecordIndex.cpp.
extern const unsigned char* voruRecordIndex(std::size_t* bytes);

const DataClassRegistry::Entry* DataClassRegistry::entries(int& count) {
  count = 0;
  return voruRegisteredDataClasses(count);
}

std::size_t DataClassRegistry::tableBytes() { return voruDataTableBytes(); }

const unsigned char* DataClassRegistry::recordIndex(std::size_t* bytes) { return voruRecordIndex(bytes); }

DataClassRegistry::AssignFunction DataClassRegistry::find(const char* className) {
  // The generated table is sorted by class name.
  int n = 0;
  const Entry* all = entries(n);
  int lo = 0, hi = n - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = std::strcmp(all[mid].className, className);
    if (c == 0) return all[mid].assign;
    if (c < 0) lo = mid + 1;
    else hi = mid - 1;
  }
  return nullptr;
}

void DataClassRegistry::elementWeights(double* weights) {
  int n = 0;
  const Entry* all = entries(n);
  ElementWeights::fromElementClasses(
      [&](FXArray<Material>& records, long* index, const double* none) {
        for (int i = 0; i < n; ++i)
          if (ElementWeights::isElementClass(all[i].className)) all[i].assign(records, index, none);
      },
      weights);
}
