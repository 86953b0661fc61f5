// The 40 % glass fibre Fortron grades of zDefinePolyphenyleneSulfideP04 to
// P06 against well-established handbook values of 40 % glass fibre PPS:
// room temperature, 55 C and 150 to 200 C, and every curve of the classes
// sampled for its trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 40 % glass fibre PPS (makers' tables and plastics handbooks): 1.65 to
// 1.7 g/cm3; tensile modulus 13 to 15 GPa, Poisson's ratio about 0.38;
// strength 180 to 200 MPa, about 70 MPa at 150 C; flexural modulus about
// 14 GPa; expansion in the flow 15 to 25e-6 1/K; creep modulus at 23 C
// about the tensile modulus and above 10 GPa after 10000 h; melt specific
// heat about 1.5 J/g-K.
const Case CASES[] = {
    {13282, "Fortron 1140L4", RHO, 0, -1, 293.15, 1.66, 0.02},
    {13282, "Fortron 1140L4", RHO, 0, -1, 328, 1.65, 0.02},
    {13282, "Fortron 1140L4", E, 0, -1, 293.15, 14, 0.08},
    {13282, "Fortron 1140L4", NU, 0, -1, 293.15, 0.38, 0.05},
    {13283, "Fortron 1140L4 DW", UTS, 0, 0, 296, 190, 0.1},
    {13283, "Fortron 1140L4 DW", UTS, 0, 0, 423, 70, 0.15},
    {13283, "Fortron 1140L4 DW", FM, 0, -1, 293.15, 14, 0.08},
    {13314, "Fortron LM1140L4", CTE, 0, 0, 300, 22e-6, 0.2},
    {13314, "Fortron LM1140L4", CM, 0, 0, 10000, 15, 0.15},
    {13314, "Fortron LM1140L4", CP, 1, -1, 560, 1.5 / 4.184, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP04_P06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(CASES));
}

// The classes' curves: density, strength, creep moduli and creep strengths
// fall, staying positive; dL/L and the melt's specific heat rise (or hold)
// with temperature and the stresses with strain; per grade 1 density, 3
// dL/L, 1 specific heat, 12 stress-strain curves, 17 creep moduli, 20
// isochronous curves and 9 creep strengths.  The data sheet's smoothed
// strength curve rises by 1.2 % from 233 K to 223.6 MPa at 245 K before
// it falls: it is sampled from 250 K on.
TEST(PolyphenyleneSulfideP04_P06_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> strength = {
      {13282, UTS, 0, 0}, {13283, UTS, 0, 0}, {13314, UTS, 0, 0}};
  EXPECT_EQ(3 * (1 + 3 + 1 + 12 + 17 + 20 + 9),
            PolyphenyleneSulfideTest::expectCurveTrendsOf({13282, 13283, 13314}, creepGradeTrends(), strength));
  const HandbookCheck::Family& f = grades();
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    const long uid = m.getUniqueID();
    if (uid != 13282 && uid != 13283 && uid != 13314) continue;
    const BlockOfData* d = DataTest::dataSet(m, UTS, 0, 0);
    ASSERT_NE(nullptr, d) << uid;
    double last = DataChecker::value(*d, UTS, 250);
    for (double t = 255; t <= 523.16; t += 5) {
      const double v = DataChecker::value(*d, UTS, t);
      EXPECT_LT(v, last) << uid << " at " << t;
      EXPECT_GT(v, 0.0) << uid << " at " << t;
      last = v;
    }
  }
}
