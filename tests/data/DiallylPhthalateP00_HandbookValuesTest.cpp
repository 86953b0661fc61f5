// The diallyl phthalate classes from zDefineDiallylPhthalateP00 on against
// well-established handbook values of DAP and DAIP molding compounds by
// filler class:
// room temperature and one elevated temperature, and every supplied set
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/DiallylPhthalateTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f = [] {
    int last = 0;
    while (DataTest::isRegistered(DiallylPhthalateTest::classNames(last + 1, last + 1)[0])) ++last;
    return HandbookCheck::Family(DiallylPhthalateTest::classNames(0, last), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

// DAP and DAIP molding compounds (plastics handbooks' tables of allyl
// compounds), dry, at 23 C: glass-fiber filled 1.70-1.98 g/cm3, expansion
// 1-3.6e-5 1/K, permittivity about 3.8-4.5 and dissipation factor 0.005-0.02
// at 1 MHz; mineral filled 1.65-1.85 g/cm3, expansion to about 4.5e-5 in the
// lightly (25 %) loaded grades, permittivity 4.0-4.6; synthetic-fiber
// (Dacron, Orlon) filled 1.35-1.65 g/cm3 with their mineral share, expansion
// about 4e-5, permittivity 3.1-3.6, dissipation factor 0.01-0.02.  The
// expansion holds to well below the 260 C heat distortion temperature (360
// K).  The heat-resistant mineral-filled DAIP K43 states a dissipation factor
// of 0.031 dry and 0.039 wet at 1 MHz, above the class's 0.01-0.02: its data
// sheet's own values, kept, and left out of the comparison.
const Case CASES[] = {
    {11551, "Cosmic 224 (Dacron fiber filled)", RHO, 0, -1, 293, 1.50, 0.10},
    {11551, "Cosmic 224 (Dacron fiber filled)", MTE, 0, -1, 296, 4.0e-5, 0.25},
    {11551, "Cosmic 224 (Dacron fiber filled)", DK, 0, 0, 1e6, 3.35, 0.08},
    {11552, "Cosmic 306 (Orlon-filled)", RHO, 0, -1, 293, 1.50, 0.10},
    {11552, "Cosmic 306 (Orlon-filled)", MTE, 0, -1, 360, 4.0e-5, 0.25},
    {11552, "Cosmic 306 (Orlon-filled)", DF, 0, 0, 1e6, 0.013, 0.4},
    {11553, "Cosmic D33 / 6120 (short-glass fiber filled)", RHO, 0, -1, 293, 1.84, 0.08},
    {11553, "Cosmic D33 / 6120 (short-glass fiber filled)", MTE, 0, -1, 296, 2.3e-5, 0.6},
    {11553, "Cosmic D33 / 6120 (short-glass fiber filled)", DK, 0, 0, 1e6, 4.1, 0.1},
    {11554, "Cosmic D44 / 6160 (mineral-filled)", RHO, 0, -1, 293, 1.75, 0.06},
    {11554, "Cosmic D44 / 6160 (mineral-filled)", MTE, 0, -1, 360, 3.5e-5, 0.35},
    {11554, "Cosmic D44 / 6160 (mineral-filled)", DK, 0, 0, 1e6, 4.3, 0.08},
    {11555, "Cosmic D45 (mineral-filled)", RHO, 0, -1, 293, 1.75, 0.06},
    {11555, "Cosmic D45 (mineral-filled)", DF, 0, 0, 1e6, 0.012, 0.5},
    {11556, "Cosmic D62 / 6130F (long-glass fiber filled)", RHO, 0, -1, 293, 1.84, 0.08},
    {11556, "Cosmic D62 / 6130F (long-glass fiber filled)", MTE, 0, -1, 360, 2.3e-5, 0.6},
    {11556, "Cosmic D62 / 6130F (long-glass fiber filled)", DF, 0, 0, 1e6, 0.012, 0.5},
    {11557, "Cosmic D69 / 6130 (long-glass fiber filled)", RHO, 0, -1, 293, 1.84, 0.08},
    {11557, "Cosmic D69 / 6130 (long-glass fiber filled)", DK, 0, 0, 1e6, 4.1, 0.1},
    {11558, "Cosmic D72 /6120F (short-glass fiber filled)", RHO, 0, -1, 293, 1.84, 0.08},
    {11558, "Cosmic D72 /6120F (short-glass fiber filled)", MTE, 0, -1, 296, 2.3e-5, 0.6},
    {11559, "Cosmic ID-40 (Orlon-filled)", RHO, 0, -1, 293, 1.50, 0.10},
    {11559, "Cosmic ID-40 (Orlon-filled)", DK, 0, 0, 1e6, 3.35, 0.08},
    {11560, "Cosmic ID-50 (Dacron-filled)", RHO, 0, -1, 293, 1.50, 0.10},
    {11560, "Cosmic ID-50 (Dacron-filled)", MTE, 0, -1, 296, 4.0e-5, 0.25},
    {11560, "Cosmic ID-50 (Dacron-filled)", DF, 0, 0, 1e6, 0.013, 0.4},
    {11561, "Cosmic K31 / 6220 (short-glass fiber filled)", RHO, 0, -1, 293, 1.84, 0.08},
    {11561, "Cosmic K31 / 6220 (short-glass fiber filled)", MTE, 0, -1, 296, 2.3e-5, 0.6},
    {11561, "Cosmic K31 / 6220 (short-glass fiber filled)", DK, 0, 0, 1e6, 4.1, 0.1},
    {11562, "Cosmic K43 / 6260 (mineral-filled)", RHO, 0, -1, 293, 1.75, 0.06},
    {11562, "Cosmic K43 / 6260 (mineral-filled)", MTE, 0, -1, 360, 3.5e-5, 0.35},
    {11562, "Cosmic K43 / 6260 (mineral-filled)", DK, 0, 0, 1e6, 4.3, 0.08},
    {11563, "Cosmic K61 / 6230 (long-glass fiber filled)", RHO, 0, -1, 293, 1.84, 0.08},
    {11563, "Cosmic K61 / 6230 (long-glass fiber filled)", DK, 0, 0, 1e6, 4.1, 0.1},
    {11564, "Cosmic K66 / 6230F (long-glass fiber filled)", MTE, 0, -1, 296, 2.3e-5, 0.6},
    {11564, "Cosmic K66 / 6230F (long-glass fiber filled)", DF, 0, 0, 1e6, 0.012, 0.5},
    {11565, "Cosmic K77 / 6220F (short-glass fiber filled)", RHO, 0, -1, 293, 1.84, 0.08},
    {11565, "Cosmic K77 / 6220F (short-glass fiber filled)", DK, 0, 0, 1e6, 4.1, 0.1},
};

}  // namespace

TEST(DiallylPhthalateP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(38, grades().expectAgreeing(CASES));
}

TEST(DiallylPhthalateP00_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({CTE, MTE, DK, DF}); }

// The stated dL/L lines rise with temperature; the density lines (the
// sources' own) fall.
TEST(DiallylPhthalateP00_HandbookValues, ExpansionRunsTheRightWay) {
  grades().expectTrend(DLL, 1, 0.0, 1e9);
  for (long i = 0; i < grades().size(); ++i) {
    const Material& m = grades().materials()[(FXint)i];
    const BlockOfData* d = DataTest::dataSet(m, RHO, 0);
    if (!d) continue;
    EXPECT_GT(DataChecker::value(*d, RHO, 233), DataChecker::value(*d, RHO, 373.16)) << m.getUniqueID();
  }
}
