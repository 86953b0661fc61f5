// The SIJ Metal Ravne grades SIMOLD S150, SIRAPID 3344 PM and SITHERM 2345
// to R460 of zDefineToolSteelsP25: their records and sets, the expansion
// groups in the sheets' own segments, the stated values and resistivity
// pairs, the strengths by hardening medium and temper, and SITHERM 2731's
// conductivity of hot-forged bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p25() {
  static const ToolSteels s(25, 25, 40, 10);
  return s;
}

constexpr long S150 = 11702, R3344 = 11644, T2345 = 11698, T2367 = 11700, T2714 = 11697, T2731 = 11685, R460 = 11699;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;

}  // namespace

// Seven grades in four groups; SITHERM 2345 with six stated values,
// SITHERM 2367 with 21 strengths, SITHERM 2731 its conductivity only at
// orientation level; every set of the version 948.
TEST(ToolSteelsP25, SevenSteelsInFourGroups) {
  const ToolSteels& r = p25();
  expectRecordsInARow(r, {S150, -1, R3344, -1, T2345, T2367, T2714, T2731, -1, R460});
  for (int i : {1, 3, 8}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  expectRecordSets(r,
                   {
                       {S150, {{P::ELASTIC_MODULUS, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 6},
                       {R3344, {{P::ELASTIC_MODULUS, 0, 0}, {P::CTE, 1, 0}}, 5},
                       {T2345, {{P::THERMAL_CONDUCTIVITY, 0, 1}, {P::ELECTRICAL_CONDUCTIVITY, 0, 1}}, 10},
                       {T2367, {{UTS, 7, 0}, {YS, 7, 0}, {EL, 7, 0}}, 26},
                       {T2714, {{UTS, 2, 0}, {P::ELECTRICAL_CONDUCTIVITY, 1, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 16},
                       {T2731, {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 5},
                       {R460, {{P::ELASTIC_MODULUS, 0, 1}, {P::CTE, 1, 0}}, 5},
                   });
  for (int i = 0; i < 10; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << i << "|" << p << "|" << q << "|" << o;
    });
  EXPECT_EQ(473.16, r.at(S150, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(573.16, r.at(S150, P::DL_L, 0).getTemperature(1));
}

// The groups hold together: densities follow the linear expansions within
// 0.02 %, coefficients are their slopes, and the mean coefficients their
// secants within the sheets' spread (up to 5.7 % for SITHERM R460).
// SIRAPID 3344 PM's and SITHERM 2731's coefficients change segment at 326 K
// and 418 K, where their two pieces meet, their expansions and mean
// coefficients at 473 K: in between a coefficient already follows the
// expansion's upper piece.
TEST(ToolSteelsP25, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p25();
  expectExpansionGroups(r,
                        {{S150, 573.16, 0.001},
                         {T2345, 973.16, 0.04},
                         {T2367, 973.16, 0.006},
                         {T2714, 973.16, 0.05},
                         {R460, 1073.16, 0.057}},
                        2e-4);
  expectSplitGroups(r, {{R3344, 326, 473, 1073.16, 2e-4, 0.007}, {T2731, 418, 473, 873.16, 2e-4, 0.003}});
}

// SITHERM 2345's stated diffusivity is k / (rho cp) and cites the sheet;
// SITHERM 2714's diffusivity curve follows its conductivity, specific heat
// and density; both electrical pairs, one value and one curve, are
// reciprocal.
TEST(ToolSteelsP25, StatedValuesHoldTogether) {
  const ToolSteels& r = p25();
  expectRoomTemperatureDiffusivity(r, T2345, r.at(T2345, P::DENSITY, 0), 5e-4);
  EXPECT_EQ(str(r.at(T2345, P::DL_L, 0).getReference()), str(r.at(T2345, P::THERMAL_DIFFUSIVITY, 0).getReference()));
  expectDiffusivityFollows(r.at(T2714, P::THERMAL_DIFFUSIVITY, 0), r.at(T2714, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(T2714, P::DENSITY, 0), r.at(T2714, P::SPECIFIC_HEAT, 0), 873.16, 0.01);
  for (long uid : {T2345, T2714})
    expectReciprocalPair(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0), r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// SITHERM 2367's strengths lie at orientation level only: the phase is the
// hardening medium, the orientation the temper, air after all three
// tempers, oil and the average after the first two; each set's note reads
// "<medium> and <temper>", and the tensile strength starts at the temper's
// level, above the yield strength.  The thermal sets stay at phase 0
// "solid".
TEST(ToolSteelsP25, StrengthsByHardeningMediumAndTemper) {
  const ToolSteels& r = p25();
  const int tempers[] = {3, 2, 2};
  for (int q = 0; q < 3; ++q) {
    const std::string medium = r.phaseLabel(T2367, UTS, q);
    for (int o = 0; o < tempers[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << " orientation " << o);
      const std::string temper = r.orientationLabel(T2367, UTS, q, o);
      EXPECT_EQ(0u, temper.find("tempered to UTS = "));
      for (int p : {UTS, YS, EL}) {
        EXPECT_EQ(nullptr, r.find(T2367, p, q)) << p;
        EXPECT_EQ(medium, r.phaseLabel(T2367, p, q)) << p;
        EXPECT_EQ(temper, r.orientationLabel(T2367, p, q, o)) << p;
        const BlockOfData& d = r.at(T2367, p, q, o);
        EXPECT_EQ(writtenOut(medium) + " and " + temper, str(d.note)) << p;
        EXPECT_EQ(293.0, d.getTemperature(0)) << p;
        EXPECT_EQ(923.16, d.getTemperature(d.getNumOfEqu())) << p;
      }
      expectStrengthOfState(r.at(T2367, UTS, q, o), r.at(T2367, YS, q, o), temper, 0.015);
    }
    EXPECT_EQ(nullptr, r.find(T2367, UTS, q, tempers[q]));
  }
  EXPECT_EQ(r.orientationLabel(T2367, UTS, 0, 1), r.orientationLabel(T2367, EL, 2, 1));
  EXPECT_EQ("solid", r.phaseLabel(T2367, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(3, r.at(T2367, EL, 2, 0).getNumOfEqu());
  expectSegmentsMeet(r.byId(T2367), 1e-5);
}

// SITHERM 2714's strengths lie at phase level, the phase its heat
// treatment, from 293 K to 773.16 K, three segments at the harder temper
// and two at the softer; the notes write the label out and add the range
// extrapolated; its thermal sets stay at phase 0 "solid".
TEST(ToolSteelsP25, StrengthsByHeatTreatment) {
  const ToolSteels& r = p25();
  const int segments[] = {3, 2};
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(testing::Message() << "phase " << q);
    const std::string treatment = r.phaseLabel(T2714, UTS, q);
    EXPECT_EQ(0u, treatment.find("hardened & tempered to UTS = "));
    for (int p : {UTS, YS, EL}) {
      const BlockOfData& d = r.at(T2714, p, q);
      EXPECT_EQ(treatment, r.phaseLabel(T2714, p, q)) << p;
      EXPECT_EQ(writtenOut(treatment) + ", extrapolated between $$20C$$ and $$250C$$", str(d.note)) << p;
      EXPECT_EQ(segments[q], d.getNumOfEqu()) << p;
      EXPECT_EQ(293.0, d.getTemperature(0)) << p;
      EXPECT_EQ(773.16, d.getTemperature(d.getNumOfEqu())) << p;
      EXPECT_EQ(nullptr, r.orientation(T2714, p, q, 0)) << p;
    }
    expectStrengthOfState(r.at(T2714, UTS, q), r.at(T2714, YS, q), treatment, 0.01);
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ELECTRICAL_RESISTIVITY})
    EXPECT_EQ("solid", r.phaseLabel(T2714, p, 0)) << p;
  expectSegmentsMeet(r.byId(T2714), 1e-5);
}

// SITHERM 2731's conductivity is the 1983 report's, of hot-forged bar
// (orientation 0 under "solid"), 273 K to 1000 K, with no phase-level set;
// its expansion group cites the Ravne sheet.
TEST(ToolSteelsP25, HotForgedConductivityFromTheReport) {
  const ToolSteels& r = p25();
  const BlockOfData& k = r.at(T2731, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ("hot-forged", r.orientationLabel(T2731, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("solid", r.phaseLabel(T2731, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, r.find(T2731, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(273.0, k.getTemperature(0));
  EXPECT_EQ(1000.0, k.getTemperature(1));
  EXPECT_NE(str(r.at(T2731, P::DL_L, 0).getReference()), str(k.getReference()));
}
