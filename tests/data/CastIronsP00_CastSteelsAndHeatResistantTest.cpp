// The carbon and low-alloy cast steels, the nodular iron and the cast
// heat-resistant alloys HA to HF (zDefineCastIronsP00): the separator
// between the two groups, the fatigue sets' test conditions, the
// Larson-Miller master curves against their rupture lines, the expansion
// relations, segments that meet, and the mended sulphur content of the
// Mn-Mo lot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& castSteels() {
  static const CastIrons c(0, 0, 30, 12);
  return c;
}

constexpr long J435_0030 = 3136, J435_0050A = 3137, C_MN = 3138, MN_MO = 3139, G20MN5 = 3010, GS51 = 3145;
constexpr long HA = 262, HC = 263, HD = 264, HE = 265, HF = 266;

}  // namespace

TEST(CastIronsP00, CastSteelsThenSeparatorThenHeatResistantAlloys) {
  const CastIrons& r = castSteels();
  EXPECT_EQ(r.start() + 12, r.end());
  const long ids[] = {J435_0030, J435_0050A, C_MN, MN_MO, G20MN5, GS51, -1, HA, HC, HD, HE, HF};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
  const Material& separator = r.record(6);
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ("Fe", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  // The cast steels' approximate densities are single room-temperature values.
  for (int i = 0; i < 6; ++i) {
    const BlockOfData& rho = r.at(ids[i], P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << ids[i];
    EXPECT_EQ(293.15, rho.getTemperature(0));
    EXPECT_EQ(293.15, rho.getTemperature(1));
  }
}

// The fatigue tests' temperatures become the sets' reference temperatures
// in kelvin, with the R ratio as the first extra value and a smooth
// specimen's Kt; the rupture lines carry their test temperature.
TEST(CastIronsP00, TestConditionsOfTheFatigueAndRuptureSets) {
  const CastIrons& r = castSteels();
  const double minus50F = (-50 - 32) / 1.8 + 273.15;
  const struct {
    long uid;
    int property, orientation;
    double refT, ratio;
  } rows[] = {
      {J435_0030, P::FATIGUE_E_N_CURVE, 0, 293.15, -1},    {J435_0030, P::FATIGUE_E_N_CURVE, 1, minus50F, -1},
      {J435_0050A, P::FATIGUE_E_N_CURVE, 1, minus50F, -1}, {C_MN, P::FATIGUE_E_N_CURVE, 1, minus50F, -1},
      {MN_MO, P::FATIGUE_E_N_CURVE, 0, 293.15, -1},        {G20MN5, P::FATIGUE_E_N_CURVE, 0, 293.15, 0},
      {GS51, P::FATIGUE_S_N_CURVE, 0, 293.15, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.uid << "|" << row.property << "|0|" << row.orientation);
    const BlockOfData& d = r.at(row.uid, row.property, 0, row.orientation);
    EXPECT_NEAR(row.refT, d.getRefTemperatureK(), 1e-9);
    FeAlloysTest::expectExtras(d, row.ratio, 1e10, 1.0);
  }
  EXPECT_EQ(40000000000.0, r.at(GS51, P::FATIGUE_S_N_CURVE, 0, 0).getTemperature(1));
  EXPECT_NEAR(1255.37222, r.at(HC, P::STRESS_RUPTURE, 0, 2).getRefTemperatureK(), 1e-5);
  EXPECT_NEAR(922.03889, r.at(HF, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK(), 1e-5);
  EXPECT_NEAR(1033.15, r.at(HD, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK(), 1e-9);
  for (long uid : {HA, HC, HD, HE, HF}) {
    EXPECT_EQ(293.0, r.at(uid, P::DL_L, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(293.0, r.at(uid, P::MTE, 0).getRefTemperatureK()) << uid;
  }
}

// The master curves of HC (C = 26) and HF (C = 16) give the stresses of the
// three rupture lines they were drawn through within about a tenth.
TEST(CastIronsP00, MasterCurvesFollowTheirRuptureLines) {
  const CastIrons& r = castSteels();
  const struct {
    long uid;
    ElementTest::Lmp lmp;
    double first, last;
  } rows[] = {{HC, {26, 1033, 1256, 10}, 27.88, 36.41}, {HF, {16, 922, 1145, 10}, 16.59, 24.03}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.uid);
    const BlockOfData* master = r.find(row.uid, P::STRESS_RUPTURE, 0, 3);
    FeAlloysTest::expectMasterCurve(master, r.orientation(row.uid, P::STRESS_RUPTURE, 0, 3), row.lmp, row.first,
                                    row.last);
    if (!master) continue;
    std::vector<const BlockOfData*> lines;
    for (int o = 0; o < 3; ++o) lines.push_back(r.find(row.uid, P::STRESS_RUPTURE, 0, o));
    expectMasterCurveFollowsLines(*master, lines, 0.12);
  }
}

// The densities of the heat-resistant alloys follow their linear expansion;
// for HD, HE and HF the expansion coefficient is its slope.  (HA's and HC's
// coefficients are the handbook's own linear and cubic forms, which part
// from the slope by up to a fifth and a twenty-fifth.)
TEST(CastIronsP00, DensityAndExpansionCoefficientFollowTheLinearExpansion) {
  const CastIrons& r = castSteels();
  for (long uid : {HA, HC, HD, HE, HF}) {
    SCOPED_TRACE(uid);
    const bool slope = uid == HD || uid == HE || uid == HF;
    expectFollowsLinearExpansion(r.at(uid, P::DL_L, 0), r.at(uid, P::DENSITY, 0),
                                 slope ? &r.at(uid, P::CTE, 0) : nullptr, 0.002);
  }
}

// Every piecewise set of the class is continuous at its inner breakpoints,
// among them HA's averaged specific heat at 748 K and HF's tensile strength
// at 533 K and 755 K.
TEST(CastIronsP00, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = castSteels();
  EXPECT_EQ(748.0, r.at(HA, P::SPECIFIC_HEAT, 0, 4).getTemperature(1));
  EXPECT_EQ(3, r.at(HF, P::ULTIMATE_TENSILE_STRENGTH, 0).getNumOfEqu());
  for (int i = 0; i < 12; ++i) expectSegmentsMeet(r.record(i), 1e-6);
}

// HF keeps both elastic-modulus sets and an emissivity of the polished solid
// beside that of its melt; the later additions carry their own versions.
TEST(CastIronsP00, SetsOfOneMaterialCoexistWithTheirVersions) {
  const CastIrons& r = castSteels();
  EXPECT_EQ("secant modulus at 0.1% offset", r.orientationLabel(HF, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ("elastic modulus", r.orientationLabel(HF, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("994", str(r.at(HF, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(r.at(HF, P::NORMAL_TOTAL_EMISSIVITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(r.at(HC, P::NORMAL_TOTAL_EMISSIVITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("liquid", r.phaseLabel(HC, P::NORMAL_TOTAL_EMISSIVITY, 1));
  EXPECT_EQ(0u, str(r.at(HC, P::NORMAL_TOTAL_EMISSIVITY, 1).getComposition()).find("bal. Fe, 26.8 Cr"));
}

// The Mn-Mo lot keeps its source's 0.35 % sulphur, ten times the other
// lots', odd as it looks (no tenth of it is made up).
TEST(CastIronsP00, MnMoLotKeepsItsSourcesSulphur) {
  const std::string c = str(castSteels().byId(MN_MO).getComposition());
  EXPECT_NE(std::string::npos, c.find(", 0.35 S, ")) << c;
  EXPECT_EQ(std::string::npos, c.find(" 0.035 S")) << c;
}
