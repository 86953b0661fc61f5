// The YSS grades HI-PM38 to ZCD-M of zDefineToolSteelsP28, the last class of
// the tool steels: their records and sets, the expansion groups, the
// strengths stated at a hardness, the tensile strengths against
// temperature, YXR7's compressive yield strength, the three rotating-beam
// fatigue curves, and the tool steel family complete.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p28() {
  static const ToolSteels s(28, 28, 40, 12);
  return s;
}

constexpr long PM38 = 12743, PM75 = 12745, PM77 = 12746, PMMAGIC = 12747, PMPRO = 12748, PSL = 12749, SLDM = 12736,
               YAG = 12750, YEMK = 12757, YXR7 = 12737, YXR33 = 12740, ZCDM = 12751;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
const std::vector<long> STATED = {PM38, PM75, PM77, PMMAGIC, PMPRO, PSL, YAG};

}  // namespace

// Twelve grades and no separator; YEM-K its strength curve only; HI-PM38
// and HI-PM77 with solidus and liquidus; YXR7's compressive yield strength
// the one set of the version 956.
TEST(ToolSteelsP28, TwelveSteelsCloseTheFamily) {
  const ToolSteels& r = p28();
  expectRecordsInARow(r, {PM38, PM75, PM77, PMMAGIC, PMPRO, PSL, SLDM, YAG, YEMK, YXR7, YXR33, ZCDM});
  expectRecordSets(
      r, {
             {PM38, {{UTS, 0, 1}, {P::CTE, 1, 0}}, 8},
             {SLDM, {{P::ELASTIC_MODULUS, 0, 1}, {P::THERMAL_CONDUCTIVITY, 0, 1}, {P::FATIGUE_S_N_CURVE, 1, 0}}, 7},
             {YEMK, {{UTS, 1, 0}}, 1},
             {YXR7, {{P::COMP_YIELD_STRENGTH, 0, 1}, {P::FATIGUE_S_N_CURVE, 1, 0}}, 2},
             {YXR33, {{UTS, 2, 0}, {P::FATIGUE_S_N_CURVE, 1, 0}, {P::ELASTIC_MODULUS, 1, 0}}, 9},
             {ZCDM, {{UTS, 0, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 5},
         });
  for (int i = 0; i < 12; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const bool compressive = r.record(i).getUniqueID() == YXR7 && p == P::COMP_YIELD_STRENGTH;
      EXPECT_EQ(compressive ? "956" : "948", str(d.getAddEditHistoryVersionStr()))
          << i << "|" << p << "|" << q << "|" << o;
    });
  for (long uid : {PM38, PM77}) {
    EXPECT_DOUBLE_EQ(1728.15, r.byId(uid).getTsol()) << uid;
    EXPECT_DOUBLE_EQ(1783.15, r.byId(uid).getTliq()) << uid;
  }
}

// The groups hold together within 0.02 % (densities, coefficients) and 0.1 %
// (mean coefficients), YXR33's at orientation level; YAG's conductivity runs
// past its expansion, ZCD-M's changes segment at 573 K where its pieces
// meet.
TEST(ToolSteelsP28, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p28();
  expectExpansionGroups(r,
                        {{PM38, 673.16, 0.001},
                         {PM75, 673.16, 0.001},
                         {PM77, 673.16, 0.001},
                         {PMMAGIC, 673.16, 0.001},
                         {PMPRO, 573.16, 0.001},
                         {PSL, 673.16, 0.001},
                         {SLDM, 473.16, 0.001},
                         {YAG, 473.16, 0.001},
                         {ZCDM, 673.16, 0.001}},
                        2e-4);
  const BlockOfData& dll = r.at(YXR33, P::DL_L, 0, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-10);
  expectFollowsLinearExpansion(dll, r.at(YXR33, P::DENSITY, 0, 0), &r.at(YXR33, P::CTE, 0, 0), 2e-4);
  expectCoefficientsFollowLinearExpansion(dll, r.at(YXR33, P::CTE, 0, 0), r.at(YXR33, P::MTE, 0, 0), 323, 0.001);
  EXPECT_EQ(673.16, r.at(YAG, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(573.0, r.at(ZCDM, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  expectSegmentsMeet(r.byId(ZCDM), 1e-3);
}

// The mould steels state their strengths at a hardness, the phase label and
// note (HI-PM PRO's without the scale, as its catalogue gives it), the
// yield strength's adding the offset and lying below the tensile strength;
// their thermal sets stay at "solid".
TEST(ToolSteelsP28, StrengthsStatedAtAHardness) {
  const ToolSteels& r = p28();
  for (long uid : STATED) {
    SCOPED_TRACE(uid);
    const std::string hardness = r.phaseLabel(uid, UTS, 0);
    EXPECT_EQ(0u, hardness.find("hardness "));
    for (int p : {UTS, EL}) EXPECT_EQ(hardness, str(r.at(uid, p, 0).note)) << p;
    EXPECT_EQ(hardness + ", 0.2% offset", str(r.at(uid, YS, 0).note));
    for (int p : {UTS, YS, EL}) EXPECT_TRUE(r.at(uid, p, 0).isSinglePointData()) << p;
    EXPECT_GT(firstValue(r.at(uid, UTS, 0), UTS), firstValue(r.at(uid, YS, 0), YS));
    EXPECT_EQ("solid", r.phaseLabel(uid, P::DL_L, 0));
  }
  EXPECT_EQ("hardness 40", r.phaseLabel(PMPRO, UTS, 0));
}

// The tensile strengths against temperature fall over their range and their
// two segments meet: YEM-K at one hardness, YXR33 at two (phases 0 and 1),
// the harder above the softer; YXR33's thermal sets lie at orientation 0
// "hardness HRC 57" and its fatigue curve at phase 0 "hardness HRC 58":
// phases belong to each property.
TEST(ToolSteelsP28, TensileStrengthAgainstTemperature) {
  const ToolSteels& r = p28();
  const struct {
    long uid;
    int phase;
  } curves[] = {{YEMK, 0}, {YXR33, 0}, {YXR33, 1}};
  for (const auto& c : curves) {
    const BlockOfData& d = r.at(c.uid, UTS, c.phase);
    EXPECT_EQ(r.phaseLabel(c.uid, UTS, c.phase), str(d.note)) << c.uid;
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    for (double T = 303; T <= 973; T += 10) EXPECT_LT(valueAt(d, UTS, T), valueAt(d, UTS, T - 10)) << c.uid << " " << T;
  }
  for (double T = 293; T <= 973; T += 20)
    EXPECT_GT(valueAt(r.at(YXR33, UTS, 1), UTS, T), valueAt(r.at(YXR33, UTS, 0), UTS, T)) << T;
  for (long uid : {YEMK, YXR33}) expectSegmentsMeet(r.byId(uid), 1e-3);
  EXPECT_EQ("hardness HRC 57", r.orientationLabel(YXR33, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("hardness HRC 58", r.phaseLabel(YXR33, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ(nullptr, r.find(YXR33, P::THERMAL_CONDUCTIVITY, 0));
}

// YXR7's compressive yield strength at 0.02 % offset and its fatigue curve
// name the grade in their notes; the three rotating-beam curves, at 20 C
// and R = -1, fall with ln N and meet at their breakpoints.
TEST(ToolSteelsP28, CompressiveYieldAndFatigue) {
  const ToolSteels& r = p28();
  const BlockOfData& cys = r.at(YXR7, P::COMP_YIELD_STRENGTH, 0, 0);
  EXPECT_EQ("0.02% offset", r.orientationLabel(YXR7, P::COMP_YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(0u, str(cys.note).find("Hitachi grade YSS YXR7, " + r.phaseLabel(YXR7, P::COMP_YIELD_STRENGTH, 0)));
  const int SN = P::FATIGUE_S_N_CURVE;
  for (long uid : {SLDM, YXR7, YXR33}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = r.at(uid, SN, 0, 0);
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_NE(std::string::npos, str(d.note).find("rotating beam fatigue, " + r.phaseLabel(uid, SN, 0) + ", "));
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 40; ++k) {
      const double n = lo * std::pow(hi / lo, k / 40.0), before = lo * std::pow(hi / lo, (k - 1) / 40.0);
      EXPECT_LT(valueAt(d, SN, n), valueAt(d, SN, before)) << n;
    }
  }
  expectSegmentsMeet(r.byId(YXR7), 1e-3);
  EXPECT_NE(str(r.at(SLDM, P::DL_L, 0).getReference()), str(r.at(SLDM, SN, 0, 0).getReference()));
}

// The classes P18 to P28, run in order, append 139 records, 20 of them
// separators, and end the tool steels with ZCD-M.
TEST(ToolSteelsP28, TheClassesFromP18AppendTheSecondHalf) {
  static const ToolSteels half(18, 28, 40, 139);
  EXPECT_EQ(half.start() + 139, half.end());
  int separators = 0;
  for (int i = 0; i < 139; ++i)
    if (half.record(i).getUniqueID() == -1) ++separators;
  EXPECT_EQ(20, separators);
  EXPECT_EQ(ZCDM, half.record(138).getUniqueID());
}
