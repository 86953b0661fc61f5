// The flame-retardant PC+ABS blends Bayblend FR3008, FR3008 HR, FR3008 RE
// and FR3009 (zDefinePolycarbonatesP009): counts, the data-sheet sets,
// FR3009's constant permittivity, the curves at 23 C and the FR3008
// series' melts shared by three grades.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(9, 9, 8, 4);
  return n;
}

TEST(PolycarbonatesP009_BayblendFR3008And3009, AppendsFourGrades) {
  expectRecordCounts(run(), {{13736, 16, 7}, {13639, 15, 7}, {13745, 12, 7}, {13737, 16, 7}});
  const struct {
    long uid;
    double density;
  } grades[] = {{13736, 1.18}, {13639, 1.20}, {13745, 1.18}, {13737, 1.18}};
  for (const auto& g : grades) {
    expectDataSheetExpansion(run(), g.uid, g.density, 6e-5 * g.density);
    expectBreakElongationIsMinimum(run(), g.uid, true);
    expectDataSheetElectrical(run(), {g.uid, 1e14, g.uid == 13737 ? 3.1 : 3.2, 3.1, 0.005, 0.007});
  }
  EXPECT_EQ("3.10000000E+00", str(run().at(13737, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquation(0)));
}

// FR3009's curve rises to its level end on the yield strength; FR3008's
// rises to its highest stress at the stated yield strain and eases after
// it; the segments meet.
TEST(PolycarbonatesP009_BayblendFR3008And3009, CurvesAt23C) {
  expectTensileFamilyOnYieldLines(run(), 13737, 1, {64.741}, 1e-6, 0.08, 0.2);
  const BlockOfData& d = run().at(13736, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 0.0276), DataTest::polynomialValue(d.getEquation(1), 0.0276),
              1e-4);
  double last = 0;
  for (double strain = 0.0002; strain <= 0.045; strain += 0.0002) {
    const double v = valueOf(run(), 13736, P::ENG_STRESS_ENG_STRAIN, 0, 0, strain);
    if (strain < 0.0399) {
      EXPECT_GT(v, last) << strain;
    } else {
      EXPECT_GT(v, 60.0) << strain;
    }
    last = v;
  }
  EXPECT_NEAR(61.0, valueOf(run(), 13736, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.04), 0.01);
}

// FR3008 HR and FR3009 carry the series' melts, the same texts as FR3008's.
TEST(PolycarbonatesP009_BayblendFR3008And3009, SeriesMelts) {
  const double stated[3][3] = {{1157.5, 218.65, 24.164}, {648.6, 163.0, 18.59}, {384.7, 124.2, 14.76}};
  expectMeltsThin(run(), 13736, stated, 1e-3);
  for (long uid : {13639L, 13737L})
    for (int o = 0; o < 3; ++o)
      for (int s = 0; s < 2; ++s)
        EXPECT_EQ(str(run().at(13736, P::APPARENT_VISCOSITY, 1, o).getEquation(s)),
                  str(run().at(uid, P::APPARENT_VISCOSITY, 1, o).getEquation(s)))
            << uid << " " << o;
}

}  // namespace
