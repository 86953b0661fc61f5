// The polyether block amide classes from zDefinePEBAsP00 on against
// well-established handbook values of the soft Pebax grades: room
// temperature and one elevated temperature, the sources' own deviations,
// every curve sampled for its trend, every curve's segments meeting, and
// every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PEBAsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

const HandbookCheck::Family& grades() { return PEBAsTest::handbookFamily(); }

constexpr int FM = P::FLEXURAL_MODULUS, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              CM = P::CREEP_MODULUS_PLASTICS, V = P::APPARENT_VISCOSITY, SV = P::SPECIFIC_VOLUME,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

// Polyether block amides of Shore 25D (Pebax 2533) and 35D (Pebax 3533), at
// 23 C (makers' tables and plastics handbooks): 1.00-1.01 g/cm3; tensile
// and flexural modulus 10-15 MPa (2533) and about 20 MPa (3533); strength
// at break 30-34 MPa at elongations above 700 %; mean expansion about 2e-4
// 1/K, 2.1e-4 at 80 C; thermal conductivity 0.2-0.3 W/m-K; the 1 h creep
// modulus at low stress about the tensile modulus.  The melt at 140-150 C
// about 0.88-0.90 g/cm3 and 2.3 J/g-K (0.55 cal/g-K).  Above room
// temperature the modulus of the 35D grade falls to about 60 % of it at
// 77 C (12 MPa).
const Case CASES[] = {
    {2092, "Pebax 2533 SA 01", RHO, 0, -1, 293, 1.005, 0.01},
    {2092, "Pebax 2533 SA 01", E, 0, 0, 293, 0.012, 0.15},
    {2092, "Pebax 2533 SA 01", FM, 0, -1, 296, 0.013, 0.15},
    {2092, "Pebax 2533 SA 01", UTS, 0, 0, 293, 32, 0.08},
    {2092, "Pebax 2533 SA 01", EL, 0, 0, 293, 750, 0.1},
    {2092, "Pebax 2533 SA 01", MTE, 0, -1, 296, 2.0e-4, 0.1},
    {2092, "Pebax 2533 SA 01", MTE, 0, -1, 353, 2.1e-4, 0.1},
    {2092, "Pebax 2533 SA 01", K, 0, -1, 296, 0.0025, 0.2},
    {2092, "Pebax 2533 SA 01", SS, 0, 0, 0.01, 0.12, 0.1},
    {11748, "Pebax 2533 SA 01 MED", RHO, 0, -1, 293, 1.005, 0.01},
    {11748, "Pebax 2533 SA 01 MED", FM, 0, -1, 293, 0.013, 0.15},
    {11747, "Pebax 2533 SD 02", RHO, 0, -1, 293, 1.005, 0.01},
    {11747, "Pebax 2533 SD 02", E, 0, 1, 293, 0.011, 0.15},
    {11747, "Pebax 2533 SD 02", CM, 0, 0, 1, 0.012, 0.1},
    {11747, "Pebax 2533 SD 02", K, 1, -1, 412, 0.0020, 0.15},
    {3272, "Pebax 3533 SN 01", RHO, 0, -1, 293, 1.005, 0.01},
    {3272, "Pebax 3533 SN 01", FM, 0, -1, 296, 0.020, 0.1},
    {3272, "Pebax 3533 SN 01", FM, 0, -1, 350, 0.012, 0.2},
    {3272, "Pebax 3533 SN 01", MTE, 0, -1, 296, 2.0e-4, 0.1},
    {3272, "Pebax 3533 SN 01", K, 0, -1, 296, 0.0025, 0.15},
    // The database's melt averages of 2533 SD 02, 0.83 g/cm3 and 0.669
    // cal/g-K, lie below and above the handbook's: its stated values, quoted.
    {11747, "Pebax 2533 SD 02", RHO, 1, -1, 412, 0.89, 0.05, Q},
    {11747, "Pebax 2533 SD 02", CP, 1, -1, 412, 0.55, 0.1, Q},
};

}  // namespace

TEST(PEBAsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, grades().expectAgreeingUnsourced(CASES));
}

TEST(PEBAsP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PEBAsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, G, FM, SS, CM, V, SV, DK, DF, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH});
}

// Every curve of the family, quoted or supplied, over its x axis: density
// and moduli fall with temperature, the dielectric lines with frequency,
// the creep modulus and creep strength with time and the melt viscosity
// with shear rate, staying positive; dL/L and the specific volume rise with
// temperature, the tensile and isochronous stress with strain.  45 curves
// of the Pebax 2533 grades and 3533 SN 01, 43 of 3533 SP 01, 4011 MA 00 and
// 4033 SN 01, 53 of 4033 SP 01, 19 of 4533 SP 01 and the 5533 grades, 54 of
// 5533 SP 01, 5562 MA 01 and 6333 SN 01, 55 of 6333 SP 01 and 7033 SN 01,
// 64 of 7033 SP 01 and 19 of 7233 SP 01 and the RNEW grades.
TEST(PEBAsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(45 + 43 + 53 + 19 + 54 + 55 + 64 + 19,
            PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true},
                                                            {E, true, true},
                                                            {G, true, true},
                                                            {DK, true, true},
                                                            {DF, true, true},
                                                            {FM, true, true},
                                                            {CM, true, true},
                                                            {P::CREEP_STRENGTH, true, true},
                                                            {V, true, true},
                                                            {DLL, false, false},
                                                            {SV, false, true},
                                                            {SS, false, false},
                                                            {P::ISOCHRONOUS_CREEP, false, false}}));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(PEBAsP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
