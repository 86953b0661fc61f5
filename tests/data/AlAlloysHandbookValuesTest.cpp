// The aluminium alloys against handbook values of the grade or of pure
// aluminium (the commercially pure grades carry the element's data), at
// room temperature and one elevated temperature, and their supplied curves
// against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

// The classes to zDefineAlAlloysP78; the aluminium-lithium and aluminium-
// copper alloys of zDefineAlAlloysP79 and zDefineAlAlloysP80, whose
// conductivity from 4 K peaks at low temperature, have their values and
// trends audited in AlAlloysP79_P80_HandbookTest.cpp, and the binary alloys
// from zDefineAlAlloysP81 on, whose conductivity rises from room
// temperature and whose melts conduct better as they warm, in
// AlAlloysP81_P83_HandbookTest.cpp.
const HandbookCheck::Family& aluminium() {
  static const HandbookCheck::Family f = [] {
    const std::vector<std::string> classes = DataTest::registeredOnly(AlAlloysTest::classNames(0, 78));
    return HandbookCheck::Family(classes, 200, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

// Pure aluminium (the CRC handbook, Touloukian's and Ho's compilations):
// density 2.70 g/cm3 at 293 K and 2.64 at 600 K; expansion coefficient
// 23.1e-6/K at 293 K and 28e-6 at 600 K, mean 25e-6 from 293 K to 600 K;
// conductivity 2.37 W/(cm K) at 293 K and 2.32 at 600 K; specific heat
// 0.897 J/(g K) (0.214 cal) at 293 K and 1.04 J/(g K) (0.249 cal) at 600 K;
// diffusivity 0.97 cm2/s at 300 K; Young's modulus 69 GPa at 293 K and
// about 63 GPa at 473 K, shear modulus 26 GPa and Poisson's ratio 0.33 at
// room temperature; resistivity 2.65e-8 ohm m at 293 K and 6.1e-8 at 600 K.
// 1050 and 1060 conduct 61 to 62 % IACS (2.8e-8 ohm m) at room
// temperature; 1060-O has a tensile strength of 69 MPa and a yield
// strength of 28 MPa, 31 and 18 MPa at 477 K after 10,000 h.
// The moduli are audited at 473 K: above about 600 K the element's elastic
// curves, which the grades share, fall below the handbook (36 GPa at 773 K
// against 46 to 50), a deviation of the element's data recorded in the
// grades' data file.
#define AL_PURE_CASES(uid, name)                                              \
  {uid, name, RHO, 0, -1, 293, 2.70, 0.01}, {uid, name, RHO, 0, -1, 600, 2.64, 0.01},       \
  {uid, name, CTE, 0, -1, 293, 23.1e-6, 0.04}, {uid, name, CTE, 0, -1, 600, 28.0e-6, 0.06}, \
  {uid, name, MTE, 0, -1, 600, 25.0e-6, 0.05},                                             \
  {uid, name, K, 0, 0, 293, 2.37, 0.03}, {uid, name, K, 0, 0, 600, 2.32, 0.03},             \
  {uid, name, CP, 0, -1, 293, 0.214, 0.03}, {uid, name, CP, 0, -1, 600, 0.249, 0.04},       \
  {uid, name, DIF, 0, -1, 300, 0.97, 0.05},                                                \
  {uid, name, E, 0, -1, 293, 69.0, 0.04}, {uid, name, E, 0, -1, 473, 63.0, 0.05},           \
  {uid, name, G, 0, -1, 293, 26.0, 0.05}, {uid, name, NU, 0, -1, 293, 0.33, 0.04}

const Case CASES[] = {
    AL_PURE_CASES(21, "1050"),
    AL_PURE_CASES(22, "1060"),
    AL_PURE_CASES(10306, "1085"),
    AL_PURE_CASES(24, "1145"),
    AL_PURE_CASES(25, "1199"),
    {24, "1145", RES, 0, -1, 293, 2.7e-8, 0.05},
    {25, "1199", RES, 0, -1, 600, 6.1e-8, 0.05},
    // 1350 carries the element's data but its diffusivity and conductivity
    // from low temperatures, in orientation 0 ("annealed"); it conducts
    // 61.8 % IACS (2.79e-8 ohm m) at room temperature
    {26, "1350", RHO, 0, -1, 293, 2.70, 0.01},
    {26, "1350", CTE, 0, -1, 293, 23.1e-6, 0.04},
    {26, "1350", K, 0, 0, 293, 2.37, 0.03},
    {26, "1350", K, 0, 0, 600, 2.32, 0.03},
    {26, "1350", DIF, 0, 0, 300, 0.97, 0.05},
    {26, "1350", CP, 0, -1, 600, 0.249, 0.04},
    {26, "1350", E, 0, -1, 293, 69.0, 0.04},
    {26, "1350", RES, 0, -1, 293, 2.79e-8, 0.07},  // the pure metal's curve, 2.65e-8
    {21, "1050", RES, 0, -1, 293, 2.8e-8, 0.07},
    {21, "1050", RES, 0, -1, 600, 6.1e-8, 0.05},
    {22, "1060", RES, 0, -1, 293, 2.8e-8, 0.07},
    {22, "1060", RES, 0, -1, 600, 6.1e-8, 0.05},
    {22, "1060", UTS, 0, 0, 297, 69.0, 0.05},
    {22, "1060", UTS, 0, 0, 477, 31.0, 0.08},
    {22, "1060", YS, 0, 0, 297, 28.0, 0.05},
    {22, "1060", YS, 0, 0, 477, 18.0, 0.08},
};

#undef AL_PURE_CASES

}  // namespace

TEST(AlAlloysHandbookValues, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && aluminium().expectAgrees(c)) ++checked;
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

TEST(AlAlloysHandbookValues, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = aluminium();
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                       DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS,
                       DefinePropNames::POISSONS_RATIO, DefinePropNames::HEMI_TOTAL_EMISSIVITY,
                       DefinePropNames::ELECTRICAL_RESISTIVITY, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                       DefinePropNames::YIELD_STRENGTH, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                       DefinePropNames::FATIGUE_S_N_CURVE});
  // below the melting point the moduli of aluminium fall with temperature
  // and its resistivity rises (the specific heat below, by phase)
  f.expectTrend(DefinePropNames::ELASTIC_MODULUS, -1, 0.002, 933);
  f.expectTrend(DefinePropNames::SHEAR_MODULUS, -1, 0.002, 933);
  f.expectTrend(DefinePropNames::ELECTRICAL_RESISTIVITY, 1, 0.001, 933);
  f.expectTrend(DefinePropNames::HEMI_TOTAL_EMISSIVITY, 1, 0.002, 933);
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.005, 933);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.005, 933);
  // pure aluminium conducts best near 400 K (1 % above its room-temperature
  // value) and less above; 1100 (23) and 1199 (25) start below the peak near
  // 40 K (their own tests follow the peak), and the alloys 2024 (33),
  // 2090 (36), 2219 (40), 3004 (44), 4032 (46), 4047 (3003), 5052 (49),
  // 5083 (51), 5182 (54), 5456 (59), 6061 (70), the tested 6066 lot (72),
  // 6111 (3002), 7039 (82), 7075 (86), 8090 (92) and the T7 casting of
  // 319.0 (100) conduct better as they warm, as alloys do (their own tests
  // follow the rise); so do 355.0 (105) and its melt, A319 (117),
  // A355.0's water-quenched casting (118) and A356.0 (119) and their melts,
  // A357's annealed samples with titanium (120), A201.0 (114), A206.0's T6
  // casting (115), A380.0's die castings (122), A444.0's samples with titanium
  // (8930), C355.0's water-quenched casting (126) and the lots of 2A12
  // (17365), 2A50 (17366) and ZL107 (17367)
  f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, -1, 0.015, 933,
                {23, 25, 33, 36, 40, 44, 46, 49, 51, 54, 59, 70, 72, 82, 86, 92, 100, 3002, 3003, 105, 117, 118, 119,
                 120, 114, 115, 122, 8930, 126, 17365, 17366, 17367});
  f.expectYieldBelowTensile();
}

// Supplied stress-strain curves rise with strain (the fatigue curves are
// quoted, falling by their negative exponents); 7075's hot tensile curves
// of solution-annealed sheet (phase 6) soften after their peak, as hot
// tension does, and their own test follows the peak.
TEST(AlAlloysHandbookValues, SuppliedCycleAndStrainCurvesFollowTheirTrend) {
  aluminium().forEachSuppliedCurve(
      {DefinePropNames::FATIGUE_S_N_CURVE, DefinePropNames::TRUE_STRESS_TRUE_STRAIN},
      [](const Material& m, int p, int q, int r, const BlockOfData& d) {
        if (m.getUniqueID() == 86 && p == DefinePropNames::TRUE_STRESS_TRUE_STRAIN && q == 6) {
          return;
        }
        const int direction = p == DefinePropNames::FATIGUE_S_N_CURVE ? -1 : 1;
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        double last = DataChecker::value(d, p, lo);
        for (int k = 1; k <= 200; ++k) {
          const double v = DataChecker::value(d, p, lo + (hi - lo) * k / 200);
          if (direction * (v - last) < -1e-9 * std::fabs(last)) {
            ADD_FAILURE() << m.getFullName().text() << ", property " << p << ", phase " << q << ", orientation " << r
                          << ": " << v << " after " << last;
            break;
          }
          last = v;
        }
      });
}

// The specific heat of the solid rises up to the melting point; that of the
// vapour falls from 293 K to 2000 K as the population of the low excited
// level stops adding to it.
TEST(AlAlloysHandbookValues, SpecificHeatRisesInTheSolidAndFallsInTheVapour) {
  aluminium().forEachSuppliedCurve({DefinePropNames::SPECIFIC_HEAT}, [](const Material& m, int p, int q, int r,
                                                                        const BlockOfData& d) {
    if (q != 0 && q != 2) return;
    const int direction = q == 0 ? 1 : -1;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = DataChecker::value(d, p, lo);
    for (int k = 1; k <= 400; ++k) {
      const double v = DataChecker::value(d, p, lo + (hi - lo) * k / 400);
      if (direction * (v - last) < -0.002 * last) {
        ADD_FAILURE() << m.getFullName().text() << ", phase " << q << ", orientation " << r << ": " << v << " after "
                      << last;
        break;
      }
      last = v;
    }
  });
}
