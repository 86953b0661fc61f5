// The cellulose acetate butyrate sheet and the acrylic polymers of
// zDefineMiscPolymersP00 against well-established handbook values: room
// temperature and above (glass near Tg, melts), every supplied curve
// sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/MiscPolymersP00_Support.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
using HandbookCheck::Source;
using MiscPolymersP00Test::grades;

constexpr int HC = DefinePropNames::HEAT_CAPACITY,
              FM = DefinePropNames::FLEXURAL_MODULUS,
              RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL,
              SS = DefinePropNames::ENG_STRESS_ENG_STRAIN,
              EL = DefinePropNames::PERCENT_ELONGATION;

// CAB (plastics handbooks): 1.15 to 1.22 g/cm3, tensile strength 26 to 48
// MPa, flexural modulus 0.9 to 1.6 GPa, refractive index 1.475 (nD).
// Acrylic polymers (thermal analysis compilations): the glasses about
// 0.54 J/(g K) at 100 K and 1.2 to 1.3 at 300 K, PAN 1.25 at 300 K and
// 1.45 at 370 K; the melts 1.7 to 1.9 J/(g K) near Tg, rising about
// 0.002 J/(g K) per K, the long side chains 2.0 J/(g K) at 400 K.
const Case CASES[] = {
    {9801, "Cellulose acetate butyrate (CAB)", RHO, 0, -1, 293.15, 1.19, 0.03},
    {9801, "Cellulose acetate butyrate (CAB)", UTS, 0, -1, 293.15, 34, 0.25},
    {9801, "Cellulose acetate butyrate (CAB)", FM, 0, 0, 293.15, 1.2, 0.3},
    {17944, "PAN (CC(C3H3N)CC)", CP, 0, -1, 300, 0.30, 0.08},
    {17944, "PAN (CC(C3H3N)CC)", CP, 0, -1, 370, 0.347, 0.08},
    {17945, "PMA (CC(C4H6O2)CC)", CP, 0, -1, 100, 0.13, 0.12},
    {17945, "PMA (CC(C4H6O2)CC)", CP, 1, -1, 300, 0.42, 0.05},
    {17946, "PEA (CC(C5H8O2)CC)", HC, 1, -1, 300, 43.0, 0.08},
    {17951, "PEMA (CC(C6H10O2)CC)", CP, 0, -1, 300, 0.31, 0.1},
    {17952, "PNBMA (CC(C8H14O2)CC)", CP, 1, -1, 350, 0.44, 0.08},
    {17957, "PODMA (CC(C22H42O2)CC)", CP, 1, -1, 400, 0.478, 0.1},
    // The 2023 film article's index, 2.03 at the sodium line, lies far
    // above the 1.47 to 1.48 of CAB: the source's own.
    {9801, "Cellulose acetate butyrate (CAB)", RI, 0, 0, 589.26, 1.475, 0.02,
     Source::QUOTED},
};

} // namespace

TEST(MiscPolymersP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}

TEST(MiscPolymersP00_HandbookValues, TheSourcesOwnDeviations) {
  grades().expectSourcesOwnOf(CASES);
}

TEST(MiscPolymersP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({CP, HC, SS, RI, UTS, YS, EL, FM, RHO});
}

// Heat capacity and specific heat rise with temperature, the refractive
// index falls with the wavelength; the stress-strain curves yield and are
// checked by the class's own test: 42 heat curves and one index.  The PAN
// glass starts at 0 K, where it is zero.
TEST(MiscPolymersP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> fromZero = {
      {17944, CP, 0, -1}, {17944, HC, 0, -1}};
  EXPECT_EQ(40 + 1,
            PolymerGradesTest::expectCurveTrends(
                grades(),
                {{CP, false, true}, {HC, false, true}, {RI, true, true}},
                fromZero));
  const HandbookCheck::Family &f = grades();
  for (long i = 0; i < f.size(); ++i) {
    const Material &m = f.materials()[(FXint)i];
    if (m.getUniqueID() != 17944)
      continue;
    for (int p : {CP, HC}) {
      const BlockOfData *d = DataTest::dataSet(m, p, 0);
      ASSERT_NE(nullptr, d);
      HandbookCheck::Family::expectMonotone(m, p, 0, -1, *d, false, 1e-3, NAN,
                                            false);
      EXPECT_GT(DataChecker::value(*d, p, 1.0), 0.0) << p;
    }
  }
}
