/*
 * Collects the molecular weights of the leading material records into a plain array, reading
 * records already written or first running the element classes on a scratch array.
 */
#include "data/ElementWeights.h"

#include "data/DataBlobFormat.h"
#include "model/Material.h"

#include <cstring>

static_assert(ElementWeights::COUNT == DataBlobFormat::NUM_ATOMIC_WEIGHTS, "one weight per element");

void ElementWeights::fromRecords(const FXArray<Material>& records, long count, double* weights) {
  // Both bounds are needed: count may exceed the array's size, and slots beyond either must still
  // be set.
  for (int j = 0; j < COUNT; ++j)
    weights[j] = j < count && j < records.no() ? records[j].getMolecularWeight() : 0.0;
}

void ElementWeights::fromElementClasses(const AssignElements& assignElements, double* weights) {
  FXArray<Material> records;
  records.no(10 * COUNT);
  long index = 0;
  const double none[COUNT] = {0};
  assignElements(records, &index, none);
  fromRecords(records, index, weights);
}

bool ElementWeights::isElementClass(const char* className) {
  return std::strncmp(className, "zDefineElementsP", 16) == 0;
}
