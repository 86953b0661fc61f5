// Iupiace GV30, GX1050, GX1210, JBS70 and LN23 (zDefineMPPEsP05): records,
// the separators and counts, versions and references; the properties
// guide's values, the resistivity pairs and the expansion groups with the
// densities along them; GX1210's flexural curves, LN23's tensile curves
// and flexural fatigue from the data sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest;

constexpr long GV30 = 12078, GX1050 = 12081, GX1210 = 3342, JBS70 = 12067, LN23 = 3336;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(5, 8); }

// clang-format off
const Record RECORDS[] = {
    {GV30,   "Iupiace GV30",   0, 0, 30, 10, 8},
    {-1,     "-----",          0, 0, 0,  0,  0},
    {GX1050, "Iupiace GX1050", 0, 0, 20, 10, 8},
    {GX1210, "Iupiace GX1210", 0, 0, 35, 2,  4},
    {-1,     "-----",          0, 0, 0,  0,  0},
    {JBS70,  "Iupiace JBS70",  0, 0, 0,  10, 8},
    {-1,     "-----",          0, 0, 0,  0,  0},
    {LN23,   "Iupiace LN23",   0, 0, 0,  13, 5},
};
// clang-format on

// Five grades and three separators; no material note; the filled grades'
// compositions give their filler content, JBS70 and LN23 share theirs.
TEST(MPPEsP05_IupiaceGV30ToLN23, AppendsFiveGradesAndThreeSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {GV30, GX1050, GX1210, JBS70, LN23}) {
    expectGuideVersions(run(), uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
    if (m.getFillerContentWtPct() > 0) {
      EXPECT_EQ(0u, str(m.getComposition()).find(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber"));
    }
  }
  EXPECT_EQ(str(run().byId(JBS70).getComposition()), str(run().byId(LN23).getComposition()));
  EXPECT_EQ(str(run().byId(JBS70).getOtherNames()), str(run().byId(LN23).getOtherNames()));
}

// The properties guide's values and the resistivity pairs: GV30 and JBS70
// give a yield strength, GX1050 and GX1210 a tensile strength under the
// same label and note; GX1210 has no electrical data and a single density
// without a note, LN23 no tensile single values.
TEST(MPPEsP05_IupiaceGV30ToLN23, GuideValuesAndResistivities) {
  const struct {
    long uid;
    double surface, e, ys, uts, el, fs, fm, volume;
  } VALUES[] = {
      {GV30, 6e15, 8.4, 110, 0, 1.5, 170, 8.3, 3e14},
      {GX1050, 1e15, 6.1, 0, 75, 2.7, 122, 6, 5e13},
      {JBS70, 2e15, 2.4, 70, 0, 20, 105, 2.4, 3e14},
      {LN23, 2e15, 0, 0, 0, 0, 80, 2.4, 3e14},
  };
  for (const auto& v : VALUES) {
    expectGuideValues(run(), {v.uid, v.surface, v.e, v.ys, v.el, v.fs, v.fm});
    expectResistivityPair(run(), v.uid, v.volume);
    EXPECT_EQ(v.ys == 0, run().find(v.uid, P::YIELD_STRENGTH, 0) == nullptr) << v.uid;
    if (v.uts > 0) {
      EXPECT_EQ(v.uts, valueAt(run().at(v.uid, UTS, 0), UTS, 293));
      EXPECT_EQ(run().phaseLabel(GV30, P::YIELD_STRENGTH, 0), run().phaseLabel(v.uid, UTS, 0));
      EXPECT_EQ(str(run().at(GV30, P::YIELD_STRENGTH, 0).note), str(run().at(v.uid, UTS, 0).note));
    }
  }
  const struct {
    int p, o;
    double value;
  } GX[] = {{P::ELASTIC_MODULUS, -1, 10.5}, {UTS, -1, 115}, {EL, 0, 2}, {P::DENSITY, -1, 1.38}};
  for (const auto& x : GX) {
    const BlockOfData& d = run().at(GX1210, x.p, 0, x.o);
    EXPECT_TRUE(d.isSinglePointData()) << x.p;
    EXPECT_EQ(x.value, valueAt(d, x.p, 293)) << x.p;
    EXPECT_EQ(guideReference(), str(d.getReference())) << x.p;
  }
  EXPECT_EQ("", str(run().at(GX1210, P::DENSITY, 0).note));
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(GX1210, p, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(GX1210, P::DL_L, 0, 0));
}

// The expansion groups and densities (1.31, 1.25, 1.10 and 1.10 g/cm3 at
// 293 K); JBS70 and LN23 share theirs.
TEST(MPPEsP05_IupiaceGV30ToLN23, ExpansionByFlowDirection) {
  const struct {
    long uid;
    double rho;
  } GRADES[] = {{GV30, 1.31}, {GX1050, 1.25}, {JBS70, 1.10}, {LN23, 1.10}};
  for (const auto& g : GRADES) expectGuideExpansion(run(), g.uid, g.rho, 2e-6);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(JBS70, p, 0, o).getEquation(0)), str(run().at(LN23, p, 0, o).getEquation(0)));
    }
  }
  EXPECT_EQ(str(run().at(JBS70, P::DENSITY, 0).getEquation(0)), str(run().at(LN23, P::DENSITY, 0).getEquation(0)));
}

// GX1210's flexural strength over 243 to 353.16 K and its modulus in two
// pieces meeting at 302 K at about 10.91 GPa; LN23's tensile strength and
// elongation at break over 243 to 333.16 K, the strength falling and the
// elongation rising with temperature, and its fatigue from 2e5 to 2e7
// cycles; all from the data sheet.
TEST(MPPEsP05_IupiaceGV30ToLN23, DataSheetCurves) {
  const std::string sheet = str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET);
  const BlockOfData& fm = run().at(GX1210, P::FLEXURAL_MODULUS, 0);
  EXPECT_EQ(2, fm.getNumOfEqu());
  EXPECT_EQ(243.0, fm.getTemperature(0));
  EXPECT_EQ(302.0, fm.getTemperature(1));
  EXPECT_EQ(353.16, fm.getTemperature(2));
  EXPECT_NEAR(10.91, run().value(GX1210, P::FLEXURAL_MODULUS, 0, -1, 302 - 1e-6), 0.01);
  EXPECT_NEAR(10.91, run().value(GX1210, P::FLEXURAL_MODULUS, 0, -1, 302 + 1e-6), 0.01);
  const BlockOfData& fs = run().at(GX1210, P::FLEXURAL_STRENGTH, 0);
  EXPECT_EQ(243.0, fs.getTemperature(0));
  EXPECT_EQ(353.16, fs.getTemperature(1));
  for (const BlockOfData* d : {&fm, &fs}) EXPECT_EQ(sheet, str(d->getReference()));
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(LN23, p, 0, p == EL ? 0 : -1);
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ(243.0, d.getTemperature(0)) << p;
    EXPECT_EQ(333.16, d.getTemperature(1)) << p;
    EXPECT_EQ(sheet, str(d.getReference())) << p;
    EXPECT_EQ("ISO 527", run().phaseLabel(LN23, p, 0)) << p;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(LN23, EL, 0, 0));
  EXPECT_GT(run().value(LN23, UTS, 0, -1, 253), run().value(LN23, UTS, 0, -1, 333));
  EXPECT_LT(run().value(LN23, EL, 0, 0, 253), run().value(LN23, EL, 0, 0, 333));
  expectSheetFatigue(run(), LN23, {2e5, 2e7});
}

}  // namespace
