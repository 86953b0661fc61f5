// The Iupilon grades E-2000VR and E-2000VUR, a separator, and E-2001 and
// E-2001R (zDefinePolycarbonatesP027): counts, the separator's family, and
// the E-2000 data sheet of the E-2000R before them in every grade.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;

// The class with the one before it, whose E-2000R holds the data sheet.
const Polycarbonates& run() {
  static const Polycarbonates n(26, 27, 8, 9);
  return n;
}

TEST(PolycarbonatesP027_IupilonE2000VRToE2001R, AppendsFourGradesAroundASeparator) {
  const Polycarbonates only(27, 27, 8, 5);
  expectRecordCounts(only, {{12673, 12, 11}, {12674, 12, 11}, {-1, 0, 0}, {12675, 12, 11}, {12676, 12, 11}});
  EXPECT_EQ("C H", str(only.record(2).getElementFamily()));
}

TEST(PolycarbonatesP027_IupilonE2000VRToE2001R, EveryGradeHoldsTheE2000DataSheet) {
  const Material& e2000r = run().byId(12669);
  for (long uid : {12673L, 12674L, 12675L, 12676L}) expectSameDataSheet(e2000r, run().byId(uid));
  expectIupilonDataSheet(run(), {12676, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

}  // namespace
