// Iupiace GN10, GN20, GN30, GV10 and GV20 (zDefineMPPEsP04): records, the
// separators and counts, versions and references; the properties guide's
// values, the resistivity pairs and the expansion groups with the
// densities along them; the dielectric lines of GN20 and GV20, GN30's
// flexural curves and flexural fatigue.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest;

constexpr long GN10 = 12076, GN20 = 10069, GN30 = 3341, GV10 = 12077, GV20 = 10070;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(4, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",        0, 0, 0,  0,  0},
    {GN10, "Iupiace GN10", 0, 0, 10, 10, 8},
    {GN20, "Iupiace GN20", 0, 0, 20, 12, 8},
    {GN30, "Iupiace GN30", 0, 0, 30, 13, 6},
    {-1,   "-----",        0, 0, 0,  0,  0},
    {GV10, "Iupiace GV10", 0, 0, 10, 10, 8},
    {GV20, "Iupiace GV20", 0, 0, 20, 12, 8},
};
// clang-format on

// A separator opens the class; five glass fibre grades, their compositions
// giving their filler content, GN20 and GV20 alone noted on their
// breakdown strength; GN10 and GV10 share their other names and
// composition.
TEST(MPPEsP04_IupiaceGN10ToGV20, AppendsFiveGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {GN10, GN20, GN30, GV10, GV20}) {
    expectGuideVersions(run(), uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(uid == GN20 || uid == GV20, str(m.getMaterialNote()).find("kV/mm") != std::string::npos) << uid;
    const std::string pct = std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber";
    EXPECT_EQ(0u, str(m.getComposition()).find(pct)) << uid;
  }
  EXPECT_EQ(str(run().byId(GN10).getOtherNames()), str(run().byId(GV10).getOtherNames()));
  EXPECT_EQ(str(run().byId(GN10).getComposition()), str(run().byId(GV10).getComposition()));
}

// The properties guide's values and the resistivity pairs (3e14 ohm-m), a
// tensile strength in place of the yield strength; GN30 gives its flexural
// values as curves only.
TEST(MPPEsP04_IupiaceGN10ToGV20, GuideValuesAndResistivities) {
  const struct {
    long uid;
    double surface, e, uts, el, fs, fm;
  } VALUES[] = {
      {GN10, 2e15, 4.2, 83, 2.5, 140, 4},   {GN20, 2e15, 6.7, 99, 2.5, 160, 6.2},  {GN30, 2e15, 9, 110, 1.5, 0, 0},
      {GV10, 2e15, 4.2, 83, 2.5, 135, 4.1}, {GV20, 6e15, 6.5, 103, 2.5, 161, 6.3},
  };
  for (const auto& v : VALUES) {
    expectGuideValues(run(), {v.uid, v.surface, v.e, 0, v.el, v.fs, v.fm});
    EXPECT_EQ(v.uts, valueAt(run().at(v.uid, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
    EXPECT_EQ(nullptr, run().find(v.uid, P::YIELD_STRENGTH, 0)) << v.uid;
    expectResistivityPair(run(), v.uid, 3e14);
    EXPECT_EQ(v.fs == 0, !run().at(v.uid, P::FLEXURAL_STRENGTH, 0).isSinglePointData()) << v.uid;
  }
}

// The expansion groups and densities (1.17, 1.24, 1.33, 1.15 and 1.22
// g/cm3 at 293 K); GV10 has GN10's expansion, GV20 GN20's.
TEST(MPPEsP04_IupiaceGN10ToGV20, ExpansionByFlowDirection) {
  const struct {
    long uid;
    double rho;
  } GRADES[] = {{GN10, 1.17}, {GN20, 1.24}, {GN30, 1.33}, {GV10, 1.15}, {GV20, 1.22}};
  for (const auto& g : GRADES) expectGuideExpansion(run(), g.uid, g.rho, 2e-6);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(GN10, p, 0, o).getEquation(0)), str(run().at(GV10, p, 0, o).getEquation(0)));
      EXPECT_EQ(str(run().at(GN20, p, 0, o).getEquation(0)), str(run().at(GV20, p, 0, o).getEquation(0)));
    }
  }
}

// GN30's flexural strength and modulus over 243 to 353.16 K from the data
// sheet (about 179.2 MPa and 8.717 GPa at 293 K), its fatigue in two pieces
// meeting at 1678804 cycles at about 42.23 MPa; the dielectric lines at
// 23 C through the guide's values at 100 Hz and 1 MHz, GV20's permittivity
// one value throughout.
TEST(MPPEsP04_IupiaceGN10ToGV20, DataSheetAndDielectricCurves) {
  for (int p : {P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    const BlockOfData& d = run().at(GN30, p, 0);
    EXPECT_EQ(243.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.16, d.getTemperature(1)) << p;
    EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(d.getReference())) << p;
  }
  EXPECT_NEAR(179.2, run().value(GN30, P::FLEXURAL_STRENGTH, 0, -1, 293), 0.1);
  EXPECT_NEAR(8.717, run().value(GN30, P::FLEXURAL_MODULUS, 0, -1, 293), 0.001);
  expectSheetFatigue(run(), GN30, {200000, 1678804, 20000000});
  EXPECT_NEAR(42.23, run().value(GN30, P::FATIGUE_S_N_CURVE, 0, 0, 1678804), 0.01);
  expectGuideDielectric(
      run(),
      {{GN20, DK, 7, 3.4, 3.3}, {GN20, DF, 3, 0.0045, 0.0055}, {GV20, DK, 7, 3.2, 3.2}, {GV20, DF, 3, 0.0021, 0.0027}});

  EXPECT_EQ(3.2, run().value(GV20, DK, 0, 0, 1e4));
}

}  // namespace
