// The ductile Ni-Resist D-5S against well-established handbook values: its
// density, the source's own low tensile strength, and the trends of its
// quoted curves over their whole ranges.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& d5s() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(4, 4), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const D5S = "Ductile Ni-Resist D-5S";

}  // namespace

// D-5S about 7.45 g/cm3; its approximate density is that value.
TEST(CastIronsP04_HandbookValues, DensityAgrees) {
  EXPECT_TRUE(d5s().expectAgrees({10308, D5S, RHO, 0, -1, 293.15, 7.45, 0.01}));
}

// The source's own, kept as quoted: the castings' tensile strength at room
// temperature, 349 MPa, is 22 % under the 449 MPa minimum of ASTM A439 D-5S.
TEST(CastIronsP04_HandbookValues, DeviationsAreTheSourcesOwn) {
  d5s().expectSourcesOwn({10308, D5S, UTS, 0, -1, 293, 449.0, 0.1, Q});
}

// Every curve but the isochronous ones (which start at zero) stays
// positive; the tensile strength falls with temperature and the
// conductivity rises (but for a dip of 2 % in its part extrapolated below
// 100 C); stress-rupture, creep-strength and strain-life curves fall with
// time or cycles; the isochronous curves rise with the strain.
TEST(CastIronsP04_HandbookValues, QuotedCurvesRunTheRightWay) {
  const Material& m = d5s().materials()[0];
  int sampled = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    ++sampled;
    const bool isochronous = p == DefinePropNames::ISOCHRONOUS_CREEP;
    const bool rising = isochronous || p == K;
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, !rising, p == K ? 0.02 : 0.001, NAN, !isochronous);
  });
  EXPECT_EQ(103, sampled);
}
