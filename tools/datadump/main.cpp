// datadump: prints the built-in records in their canonical text form.
//
//   voru_datadump                 every registered class, in name order
//   voru_datadump Class ...       the named classes, in the order given
//
// Records are numbered from 0 in the order written.  Classes that take the
// atomic-weight array get the weights of the element records (loaded first,
// dumped only when named), so their compositions read as the program's do.
#include <cstdio>
#include <string>
#include <vector>
#include <algorithm>

#include "data/DataClassRegistry.h"
#include "data/DataDump.h"
#include "model/Material.h"

int main(int argc, char** argv) {
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) names.push_back(argv[i]);
  if (names.empty()) {
    int n = 0;
    const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
    for (int i = 0; i < n; ++i) names.push_back(all[i].className);
    std::sort(names.begin(), names.end());
  }
  FXArray<Material> materials;
  materials.no(30000);
  double weights[103] = {0};
  DataClassRegistry::elementWeights(weights);
  long index = 0;
  for (const std::string& name : names) {
    DataClassRegistry::AssignFunction f = DataClassRegistry::find(name.c_str());
    if (!f) {
      std::fprintf(stderr, "voru_datadump: no class %s\n", name.c_str());
      return 1;
    }
    long first = index;
    f(materials, &index, weights);
    std::printf("# %s\n", name.c_str());
    for (long j = first; j < index; ++j) std::fputs(DataDump::material(materials[(FXint)j], j).text(), stdout);
  }
  return 0;
}
