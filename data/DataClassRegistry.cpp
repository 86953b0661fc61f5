#include "data/DataClassRegistry.h"

#include <cstring>

// The table of registered classes is generated from the data files at build
// time (tools/datagen writes gen/data/DataClassesTable.cpp).
extern const DataClassRegistry::Entry* voruRegisteredDataClasses(int& count);

const DataClassRegistry::Entry* DataClassRegistry::entries(int& count) {
  count = 0;
  return voruRegisteredDataClasses(count);
}

DataClassRegistry::AssignFunction DataClassRegistry::find(const char* className) {
  int n = 0;
  const Entry* all = entries(n);
  for (int i = 0; i < n; ++i)
    if (std::strcmp(all[i].className, className) == 0) return all[i].assign;
  return nullptr;
}
