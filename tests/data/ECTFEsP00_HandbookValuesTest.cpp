// Halar ECTFE's typical values against well-established handbook values of
// ECTFE: the density, the permittivity and dissipation factor at 1 kHz and
// 1 MHz, the creep curves' stiffness at room temperature and its loss at
// 75 C and above; every curve of the family sampled for sign.
#include <gtest/gtest.h>

#include "data/ECTFEsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace ECTFEsTest::Handbook;
using ECTFEsTest::valueAt;

const HandbookCheck::Family& grades() { return ECTFEsTest::handbookFamily(); }

// ECTFE (handbook and makers' tables): 1.68 g/cm3; relative permittivity
// about 2.5 at 1 kHz and 2.6 at 1 MHz; dissipation factor about 0.0016 at
// 1 kHz and 0.015 at 1 MHz.
const Case CASES[] = {
    {9889, "Halar ECTFE", RHO, 0, -1, 293, 1.68, 0.01}, {9889, "Halar ECTFE", DK, 0, 0, 1000, 2.5, 0.03},
    {9889, "Halar ECTFE", DK, 0, 0, 1e6, 2.6, 0.03},    {9889, "Halar ECTFE", DF, 0, 0, 1e6, 0.015, 0.1},
};

const ECTFEsTest::ECTFEs& run() { return ECTFEsTest::classRun(0, 1); }

}  // namespace

TEST(ECTFEsP00_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(4, grades().expectAgreeingUnsourced(CASES)); }

// The shortest isochronous curve at 23 C rises at the start with about the
// tensile modulus of ECTFE, 1.4 to 2.1 GPa; at 75 C it keeps a fifth to a
// half of that, at 125 and 150 C less still, as ECTFE softens above its
// glass transition near 85 C.
TEST(ECTFEsP00_HandbookValues, CreepStiffnessFallsAboveRoomTemperature) {
  const double h = 1e-4;
  const auto slope = [&](int phase) { return valueAt(run().at(9889, IC, phase, 0), IC, h) / h; };
  const double rt = slope(0);
  EXPECT_GT(rt, 1400.0);
  EXPECT_LT(rt, 2100.0);
  EXPECT_GT(slope(1), 0.2 * rt);
  EXPECT_LT(slope(1), 0.5 * rt);
  for (int phase : {2, 3}) EXPECT_LT(slope(phase), slope(1)) << phase;
  // 23 C against 75 C at 1 % plastic strain and 10,000 h.
  EXPECT_GT(valueAt(run().at(9889, CS, 1, 0), CS, 10000), 3 * valueAt(run().at(9889, CS, 1, 1), CS, 10000));
}

TEST(ECTFEsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, UTS, YS, SS, K, CP, DK, DF, IC, CS, SV, AV, SR});
}

// Every curve of the family, quoted or supplied, over its x axis: density,
// moduli and strengths fall with temperature, the creep strength and the hoop stress with time,
// the melt viscosity with shear rate and the resistivity with temperature,
// staying positive; dL/L and specific volume rise with temperature, the
// isochronous stress with strain, the dissipation factor with frequency
// and the transmission with wavelength.  Exempted: Halar 500LC's
// resistivity, which rises by 3 % from 311 to 313 K before it falls.
// 87 curves of Halar ECTFE, 25 of Halar 300 to 500LC, 19 of Halar 513LC
// to 1400LC and 4 of Halar 1450LC and 5001C.
TEST(ECTFEsP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{3151, RES, 0, -1}};
  const int curves = 87 + 25 + 19 + 4;
  EXPECT_EQ(curves, PolymerGradesTest::expectCurveTrends(grades(),
                                                         {{RHO, true, true},
                                                          {E, true, true},
                                                          {UTS, true, true},
                                                          {YS, true, true},
                                                          {FM, true, true},
                                                          {CS, true, true},
                                                          {AV, true, true},
                                                          {SR, true, true},
                                                          {RES, true, true},
                                                          {DLL, false, false},
                                                          {SV, false, true},
                                                          {IC, false, false},
                                                          {DF, false, true},
                                                          {P::TRANSMISSION_VS_WL, false, true}},
                                                         exempted));
}
