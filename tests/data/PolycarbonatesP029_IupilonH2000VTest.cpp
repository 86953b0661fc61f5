// The Iupilon grades H-2000V, H-2000VR and H-2000VUR (zDefinePolycarbonatesP029):
// counts, and the data sheet and sources of the H-2000UR before them in
// every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

// The class with the one before it, whose H-2000UR cites the data sheet.
const Polycarbonates& run() {
  static const Polycarbonates n(28, 29, 8, 8);
  return n;
}

TEST(PolycarbonatesP029_IupilonH2000V, AppendsThreeGrades) {
  const Polycarbonates only(29, 29, 8, 3);
  expectRecordCounts(only, {{12688, 12, 11}, {12689, 12, 11}, {12690, 12, 11}});
}

TEST(PolycarbonatesP029_IupilonH2000V, EveryGradeHoldsTheDataSheetOfH2000UR) {
  const Material& ur = run().byId(12687);
  for (long uid : {12688L, 12689L, 12690L}) expectSameDataSheet(ur, run().byId(uid));
  expectIupilonDataSheet(run(), {12690, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
