// Iupiace AP6GM2, AP6GM4, AP4GM6, EHM1010A and GH10 (zDefineMPPEsP02):
// records, separators and counts, versions and references; the properties
// guide's values, the resistivity pairs and the expansion groups with the
// densities along them; AP6GM4's flexural curves, the dielectric lines of
// AP6GM4 and AP4GM6 and GH10's flexural fatigue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/MPPEsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace MPPEsTest;

constexpr long AP6GM2 = 12082, AP6GM4 = 3339, AP4GM6 = 10071, EHM1010A = 12088, GH10 = 3343;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, FS = P::FLEXURAL_STRENGTH,
              FM = P::FLEXURAL_MODULUS, SN = P::FATIGUE_S_N_CURVE;

const Run& run() { return classRun(2, 7); }

// clang-format off
const Record RECORDS[] = {
    {AP6GM2,   "Iupiace AP6GM2",   0, 0, 10, 10, 8},
    {AP6GM4,   "Iupiace AP6GM4",   0, 0, 20, 14, 6},
    {AP4GM6,   "Iupiace AP4GM6",   0, 0, 30, 12, 8},
    {-1,       "-----",            0, 0, 0,  0,  0},
    {EHM1010A, "Iupiace EHM1010A", 0, 0, 0,  10, 6},
    {-1,       "-----",            0, 0, 0,  0,  0},
    {GH10,     "Iupiace GH10",     0, 0, 10, 11, 8},
};
// clang-format on

// Five grades and two separators; the filled grades' compositions give
// their filler content, and all but AP6GM2 and EHM1010A are noted on their
// breakdown strength.
TEST(MPPEsP02_IupiaceAP6GM2ToGH10, AppendsFiveGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {AP6GM2, AP6GM4, AP4GM6, EHM1010A, GH10}) {
    expectGuideVersions(run(), uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(uid != AP6GM2 && uid != EHM1010A, str(m.getMaterialNote()).find("kV/mm") != std::string::npos) << uid;
    if (uid != EHM1010A) {
      const std::string pct = std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber";
      EXPECT_EQ(0u, str(m.getComposition()).find(pct)) << uid;
    }
  }
  EXPECT_EQ(str(run().byId(AP6GM2).getOtherNames()), str(run().byId(EHM1010A).getOtherNames()));
}

// The properties guide's values and the resistivity pairs: a tensile
// strength in place of the yield strength; AP6GM4 gives its flexural values
// as curves only, EHM1010A no volume resistivity.
TEST(MPPEsP02_IupiaceAP6GM2ToGH10, GuideValuesAndResistivities) {
  const struct {
    long uid;
    double surface, e, uts, el, fs, fm, volume;
  } VALUES[] = {
      {AP6GM2, 1e15, 4, 65, 2.9, 116, 3.8, 3e13},   {AP6GM4, 1e15, 5.7, 80, 2.7, 0, 0, 5e13},
      {AP4GM6, 3e15, 7.8, 91, 3.1, 145, 7.3, 2e13}, {EHM1010A, 6e15, 4.2, 64, 2.2, 110, 3.86, 0},
      {GH10, 6e15, 4.5, 75, 2.6, 130, 4, 3e14},
  };
  for (const auto& v : VALUES) {
    expectGuideValues(run(), {v.uid, v.surface, v.e, 0, v.el, v.fs, v.fm});
    EXPECT_EQ(v.uts, valueAt(run().at(v.uid, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
    EXPECT_EQ(nullptr, run().find(v.uid, P::YIELD_STRENGTH, 0)) << v.uid;
    if (v.volume > 0) {
      expectResistivityPair(run(), v.uid, v.volume);
    } else {
      EXPECT_EQ(nullptr, run().find(v.uid, P::ELECTRICAL_RESISTIVITY, 0));
      EXPECT_EQ(nullptr, run().find(v.uid, P::ELECTRICAL_CONDUCTIVITY, 0));
    }
  }
  EXPECT_NEAR(1 / 3e13, run().value(AP6GM2, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-19);
}

// The expansion groups and densities (1.16, 1.23, 1.32, 1.16 and 1.14
// g/cm3 at 293 K); EHM1010A's average coefficient and density are
// AP6GM2's though its directions differ.
TEST(MPPEsP02_IupiaceAP6GM2ToGH10, ExpansionByFlowDirection) {
  const struct {
    long uid;
    double rho;
  } GRADES[] = {{AP6GM2, 1.16}, {AP6GM4, 1.23}, {AP4GM6, 1.32}, {EHM1010A, 1.16}, {GH10, 1.14}};
  for (const auto& g : GRADES) expectGuideExpansion(run(), g.uid, g.rho, 2e-6);
  EXPECT_EQ(str(run().at(AP6GM2, P::MTE, 0, 2).getEquation(0)), str(run().at(EHM1010A, P::MTE, 0, 2).getEquation(0)));
  EXPECT_EQ(str(run().at(AP6GM2, P::DENSITY, 0).getEquation(0)), str(run().at(EHM1010A, P::DENSITY, 0).getEquation(0)));
  EXPECT_NE(str(run().at(AP6GM2, P::MTE, 0, 0).getEquation(0)), str(run().at(EHM1010A, P::MTE, 0, 0).getEquation(0)));
}

// AP6GM4's flexural strength and modulus over 243 to 353.16 K from the
// data sheet at phase level (about 141 MPa and 6.3 GPa at 296 K, falling);
// the dielectric lines at 23 C through the guide's values at 100 Hz and
// 1 MHz, the permittivity in ln f, the dissipation factor in ln-ln.
TEST(MPPEsP02_IupiaceAP6GM2ToGH10, FlexuralAndDielectricCurves) {
  for (int p : {FS, FM}) {
    const BlockOfData& d = run().at(AP6GM4, p, 0);
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ(243.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.16, d.getTemperature(1)) << p;
    EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(d.getReference())) << p;
    EXPECT_GT(run().value(AP6GM4, p, 0, -1, 253), run().value(AP6GM4, p, 0, -1, 343)) << p;
  }
  EXPECT_NEAR(141, run().value(AP6GM4, FS, 0, -1, 296), 1);
  EXPECT_NEAR(6.33, run().value(AP6GM4, FM, 0, -1, 296), 0.01);
  expectGuideDielectric(run(), {{AP6GM4, DK, 7, 3.2, 3.1},
                                {AP6GM4, DF, 3, 0.0057, 0.0067},
                                {AP4GM6, DK, 7, 3.5, 3.3},
                                {AP4GM6, DF, 3, 0.0092, 0.0077}});
}

// GH10's flexural fatigue at 23 C, R = -1, from 2e5 to 2e7 cycles in ln N,
// falling, labelled and noted as AH60's.
TEST(MPPEsP02_IupiaceAP6GM2ToGH10, FatigueOfGH10) {
  const BlockOfData& f = expectSheetFatigue(run(), GH10, {2e5, 2e7});
  const auto& p00 = classRun(0, 4);
  EXPECT_EQ(str(p00.at(3334, SN, 0, 0).note), str(f.note));
  EXPECT_EQ(p00.orientationLabel(3334, SN, 0, 0), run().orientationLabel(GH10, SN, 0, 0));
}

}  // namespace
