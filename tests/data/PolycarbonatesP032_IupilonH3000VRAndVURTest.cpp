// The Iupilon H-3000 variants H-3000VR and H-3000VUR
// (zDefinePolycarbonatesP032): counts, and the data sheet and note of the
// H-3000 variants before them.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

// The class with the one before it, whose H-3000R holds the data sheet.
const Polycarbonates& run() {
  static const Polycarbonates n(31, 32, 8, 6);
  return n;
}

TEST(PolycarbonatesP032_IupilonH3000VRAndVUR, AppendsTwoGrades) {
  const Polycarbonates only(32, 32, 8, 2);
  expectRecordCounts(only, {{12695, 12, 11}, {12696, 12, 11}});
}

TEST(PolycarbonatesP032_IupilonH3000VRAndVUR, BothHoldTheDataSheetOfH3000R) {
  for (long uid : {12695L, 12696L}) expectSameDataSheet(run().byId(12691), run().byId(uid));
  expectIupilonDataSheet(run(), {12696, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
