// The high- and ultra-high-molecular-weight Celanese grades of
// zDefinePolyethylenesP00 (GHR 8020 to GUR 4012 F): one layout of nine
// data-sheet sets, the surface resistivity's bound note, the resistivity
// pair with its bound notes, the elongations by test speed and the
// tensile curves to fracture.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyethylenesP00_Support.h"

namespace {

using namespace PolyethylenesP00Test;

const Run& run() { return PolymerGradesTest::classRunOf("zDefinePolyethylenesP", 0, 14); }

// The grades, their tensile curves' segment counts and last breakpoints.
const struct {
  long uid;
  int segments;
  double end;
} GRADES[] = {{13048, 4, 8.12}, {13050, 5, 6.8}, {13051, 5, 7.72}, {13052, 4, 3.28}, {13053, 6, 8.57}, {13054, 5, 6.2}};

TEST(PolyethylenesP00_GHR8020ToGUR4012F, NineDataSheetSetsEach) {
  for (const auto& g : GRADES) expectHmwGradeSets(run(), g.uid);
  EXPECT_EQ(1e12, run().value(13048, P::ELECTRICAL_RESISTIVITY, 0, 0, 293));
}

// The tensile curves at 23 C to fracture.
TEST(PolyethylenesP00_GHR8020ToGUR4012F, TensileCurvesToFracture) {
  for (const auto& g : GRADES) expectTensileCurveToFracture(run(), g.uid, g.segments, g.end);
}

}  // namespace
