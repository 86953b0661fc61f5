#include "support/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "data/DataClassRegistry.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace DataTest {

bool isRegistered(const std::string& className) {
  return DataClassRegistry::find(className.c_str()) != nullptr;
}

long load(FXArray<Material>& materials, const std::vector<std::string>& classes, long start, long capacity,
          const double* atomicWeights) {
  materials.no(0);
  materials.no((FXint)capacity);
  double noWeights[103] = {0};
  long index = start;
  for (const std::string& c : classes) {
    DataClassRegistry::AssignFunction f = DataClassRegistry::find(c.c_str());
    if (!f) {
      ADD_FAILURE() << "data class " << c << " is not registered";
      return -1;
    }
    f(materials, &index, atomicWeights ? atomicWeights : noWeights);
  }
  return index;
}

std::vector<std::string> range(const std::string& prefix, int first, int last, int digits) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) {
    char n[16];
    std::snprintf(n, sizeof n, "%0*d", digits, i);
    out.push_back(prefix + n);
  }
  return out;
}

int countDataSets(const Material& m) {
  int n = 0;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int q = 0; q < 86; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      if (ph->getDataSet()) ++n;
      for (int r = 0; r < 64; ++r) {
        const Orientation* o = ph->getOrientation(r);
        if (o && o->getDataSet()) ++n;
      }
    }
  }
  return n;
}

}  // namespace DataTest
