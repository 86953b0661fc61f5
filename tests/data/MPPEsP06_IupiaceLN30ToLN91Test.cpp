// Iupiace LN30, LN40, LN60, LN80 and LN91 (zDefineMPPEsP06): records and
// counts, versions and references; the properties guide's values, the
// resistivity pairs and the one expansion group with the density along
// it; LN60's and LN91's tensile curves from the data sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest;

constexpr long LN30 = 12064, LN40 = 12065, LN60 = 3337, LN80 = 12066, LN91 = 3338;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(6, 5); }

// clang-format off
const Record RECORDS[] = {
    {LN30, "Iupiace LN30", 0, 0, 0, 10, 7},
    {LN40, "Iupiace LN40", 0, 0, 0, 10, 7},
    {LN60, "Iupiace LN60", 0, 0, 0, 12, 6},
    {LN80, "Iupiace LN80", 0, 0, 0, 10, 8},
    {LN91, "Iupiace LN91", 0, 0, 0, 12, 6},
};
// clang-format on

// Five unfilled grades of one other name and composition, no separator;
// LN91 alone noted (its melt flow rate and breakdown strength).
TEST(MPPEsP06_IupiaceLN30ToLN91, AppendsFiveGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {LN30, LN40, LN60, LN80, LN91}) {
    expectGuideVersions(run(), uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(run().byId(LN30).getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_EQ(str(run().byId(LN30).getComposition()), str(m.getComposition())) << uid;
    EXPECT_EQ(uid == LN91, str(m.getMaterialNote()).find("kV/mm") != std::string::npos) << uid;
  }
}

// The properties guide's values and the resistivity pairs (3e14 ohm-m):
// LN80 alone has a tensile modulus (its flexural modulus), LN60 and LN91 no
// single elongation.
TEST(MPPEsP06_IupiaceLN30ToLN91, GuideValuesAndResistivities) {
  const GuideValues VALUES[] = {
      {LN30, 2e15, 0, 55, 25, 90, 2.4},    {LN40, 2e15, 0, 65, 25, 95, 2.5}, {LN60, 2e15, 0, 73, 0, 105, 2.38},
      {LN80, 2e15, 2.4, 79, 20, 115, 2.4}, {LN91, 2e15, 0, 70, 0, 105, 2.7},
  };
  for (const GuideValues& v : VALUES) {
    expectGuideValues(run(), v);
    expectResistivityPair(run(), v.uid, 3e14);
    EXPECT_EQ(v.uid == LN80, run().find(v.uid, P::ELASTIC_MODULUS, 0) != nullptr) << v.uid;
    EXPECT_EQ(v.el == 0, !run().at(v.uid, EL, 0, 0).isSinglePointData()) << v.uid;
  }
  EXPECT_EQ(run().value(LN80, P::ELASTIC_MODULUS, 0, -1, 293), run().value(LN80, P::FLEXURAL_MODULUS, 0, -1, 293));
}

// One expansion group and density (1.10 g/cm3 at 293 K) for all five,
// JBS70's.
TEST(MPPEsP06_IupiaceLN30ToLN91, ExpansionByFlowDirection) {
  for (long uid : {LN30, LN40, LN60, LN80, LN91}) {
    expectGuideExpansion(run(), uid, 1.10, 2e-6);
    EXPECT_EQ(str(run().at(LN30, P::DENSITY, 0).getEquation(0)), str(run().at(uid, P::DENSITY, 0).getEquation(0)));
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(LN30, P::DL_L, 0, o).getEquation(0)), str(run().at(uid, P::DL_L, 0, o).getEquation(0)));
    }
  }
  const auto& p05 = classRun(5, 8);
  EXPECT_EQ(str(p05.at(12067, P::DENSITY, 0).getEquation(0)), str(run().at(LN30, P::DENSITY, 0).getEquation(0)));
}

// LN60's and LN91's tensile strength (phase level) and elongation at break
// (orientation 0) over 243 to 353.16 K from the data sheet: about 77 and
// 70 MPa at 23 C, falling, the elongation rising.
TEST(MPPEsP06_IupiaceLN30ToLN91, TensileCurves) {
  for (long uid : {LN60, LN91}) {
    for (int p : {UTS, EL}) {
      const BlockOfData& d = run().at(uid, p, 0, p == EL ? 0 : -1);
      EXPECT_EQ(243.0, d.getTemperature(0)) << uid << ", " << p;
      EXPECT_EQ(353.16, d.getTemperature(1)) << uid << ", " << p;
      EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(d.getReference())) << uid << ", " << p;
      EXPECT_EQ("ISO 527", run().phaseLabel(uid, p, 0)) << uid << ", " << p;
    }
    EXPECT_GT(run().value(uid, UTS, 0, -1, 253), run().value(uid, UTS, 0, -1, 343)) << uid;
    EXPECT_LT(run().value(uid, EL, 0, 0, 253), run().value(uid, EL, 0, 0, 343)) << uid;
  }
  EXPECT_NEAR(77.06, run().value(LN60, UTS, 0, -1, 296), 0.01);
  EXPECT_NEAR(69.94, run().value(LN91, UTS, 0, -1, 296), 0.01);
  for (long uid : {LN30, LN40, LN80}) EXPECT_EQ(nullptr, run().find(uid, UTS, 0)) << uid;
}

}  // namespace
