// Ti-140A against well-established handbook values of the mill-annealed
// alloy: room temperature and 700 F, and every curve of the record sampled
// over its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& ti140a() { return TiAlloysTest::auditedClass(16); }

constexpr long UID = 2841;
const char* const TI140A = "Ti-140A (Ti - 2 Cr - 2 Fe - 2 Mo (wt %))";
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

// Mill-annealed Ti-140A sheet (typical): density 4.65 g/cm3
// (0.168 lb/in3), mean expansion 9.4e-6/K from room temperature to 373 K,
// resistivity 0.74e-6 ohm-m; 917 MPa (133 ksi) tensile, 820 MPa
// (119 ksi) yield and 22 % elongation at room temperature, 586 MPa
// (85 ksi) tensile and 414 MPa (60 ksi) yield at 700 F.
const HandbookCheck::Case CASES[] = {
    {UID, TI140A, RHO, 0, -1, 293, 4.65, 0.01},    {UID, TI140A, MTE, 0, -1, 373, 9.4e-6, 0.05},
    {UID, TI140A, RES, 0, -1, 293, 0.74e-6, 0.05}, {UID, TI140A, UTS, 0, -1, 293, 917, 0.05},
    {UID, TI140A, YS, 0, -1, 293, 820, 0.05},      {UID, TI140A, EL, 0, -1, 293, 22, 0.1},
    {UID, TI140A, UTS, 0, -1, 644.3, 586, 0.05},   {UID, TI140A, YS, 0, -1, 644.3, 414, 0.05},
};

TEST(TiAlloysP16_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(ti140a(), CASES, 8); }

TEST(TiAlloysP16_HandbookValues, YieldBelowTensile) { ti140a().expectYieldBelowTensile(); }

// Density, strengths, conductivity (as the reciprocal of the rising
// resistivity) fall with temperature, creep-strength and rupture stresses
// with time or the Larson-Miller parameter; expansion coefficients,
// thermal conductivity and resistivity rise with temperature, the
// creep-rate stress with rate, dL/L (from zero) and the isochronous stress
// (from zero) with temperature and strain.  The elongations, which pass a
// minimum near 600 K, are sampled for sign.
TEST(TiAlloysP16_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> falling = {RHO,
                                    UTS,
                                    YS,
                                    DefinePropNames::ELECTRICAL_CONDUCTIVITY,
                                    DefinePropNames::CREEP_STRENGTH,
                                    DefinePropNames::STRESS_RUPTURE};
  const std::vector<int> rising = {MTE, CTE, K, RES, DefinePropNames::CREEP_RATE};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  const Material& m = ti140a().materials()[0];
  ASSERT_EQ(UID, m.getUniqueID());
  EXPECT_EQ(56, TiAlloysTest::expectCurvesRunTheirWay(m, falling, rising, fromZero));
}

}  // namespace
