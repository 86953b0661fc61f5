// The indium alloys (zDefineSoldersEtcP09): indium-tin, the indium-tin-silver
// solder, indium-silver and bismuth-indium alloys with their separators and
// sets, the melt expansion that goes with each melt density, the resistivity
// and conductivity twins, the In - 3 Ag compression tests and the solid sets.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  static const Solders run(9, 9, 260, 24);
  return run;
}

constexpr int AG = 46, IN = 48, BI = 82;
constexpr long IN_3_AG = 2754;

TEST(SoldersP09_IndiumAlloys, AppendsTwentyOneAlloysAndThreeSeparators) {
  EXPECT_EQ(s().start() + 24, s().end());
  const std::vector<RecordRow> rows = {
      {9574, "In - 55 Sn (at %)", "In Sn", byAtoms({{IN, 45}, {SN, 55}}), nullptr, 393.15, 409.15, 7, 0},
      {17335, "In - 60 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 60}}), nullptr, 393.15, 421.15, 1, 0},
      // Named 66 Sn, made of 65.95 at % tin.
      {17434, "In - 66 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 65.95}}), nullptr, 393.15, 435.15, 3, 0},
      {16566, "In - 70 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 70}}), nullptr, 393.15, 444.15, 5, 0},
      {9575, "In - 75 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 75}}), nullptr, 410.15, 455.15, 7, 0},
      {17336, "In - 80 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 80}}), nullptr, 433.15, 465.15, 1, 0},
      {2752, "In - 83 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 83}}), nullptr, 446.15, 471.15, 8, 1},
      {16567, "In - 90 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 90}}), nullptr, 474.15, 486.15, 5, 0},
      {-1, "", "", "", nullptr, 0, 0, 0, 0},
      // No solidus or liquidus: both stay 0.
      {3127, "In - 48 Sn - 2.3 Ag (wt %)", "In Sn", byWeight({{IN, 0}, {SN, 48.4}, {AG, 2.31}}), nullptr, 0, 0, 1, 0},
      {-1, "", "", "", nullptr, 0, 0, 0, 0},
      {IN_3_AG, "In - 3 Ag (wt %)", "In", byWeight({{IN, 0}, {AG, 3}}), nullptr, 418.15, 431.15, 19, 1},
      {16353, "In - 19 Ag (wt %)", "In", byAtoms({{IN, 0}, {AG, 20}}), nullptr, 469.15, 607.15, 5, 0},
      {16354, "In - 40.5 Ag (wt %)", "In Ag", byAtoms({{IN, 0}, {AG, 42}}), nullptr, 469.15, 725.15, 5, 0},
      // Silver is the balance from here on.
      {16355, "In - 53 Ag (wt %)", "In Ag", byAtoms({{AG, 0}, {IN, 45.4}}), nullptr, 469.15, 829.15, 5, 0},
      {16356, "In - 63.6 Ag (wt %)", "In Ag", byAtoms({{AG, 0}, {IN, 35}}), nullptr, 658.15, 917.15, 5, 0},
      {16357, "In - 79 Ag (wt %)", "Ag", byAtoms({{AG, 0}, {IN, 20}}), nullptr, 961.15, 1065.15, 5, 0},
      {-1, "", "", "", nullptr, 0, 0, 0, 0},
      {16571, "Bi - 85 In (wt %)", "Bi In", byWeight({{IN, 0}, {BI, 14.87}}), nullptr, 345.85, 398.15, 4, 0},
      {16572, "Bi - 66 In (wt %)", "Bi In", byWeight({{IN, 0}, {BI, 34}}), nullptr, 345.85, 345.85, 4, 0},
      {16573, "Bi - 60 In (wt %)", "Bi In", byWeight({{IN, 0}, {BI, 40.02}}), nullptr, 345.85, 355.65, 4, 0},
      // The compound's formula with its weight.
      {16574, "Bi - 52 In (wt %) (CC(BiIn2)CC)", "Bi In",
       "52.36 In, 47.64 Bi (wt %) or 66.67 In, 33.33 Bi (at %), MW = 438.62 g/mol", nullptr, 362.65, 362.65, 4, 0},
      // One atom of each: half and half by atoms.
      {16575, "Bi - 35 In (wt %) (BiIn)", "Bi In", byAtoms({{IN, 50}, {BI, 50}}), nullptr, 383.15, 383.15, 4, 0},
      {16576, "Bi - 15 In (wt %)", "Bi In", byWeight({{IN, 0}, {BI, 85}}), nullptr, 382.85, 488.15, 4, 0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(106, t.curves);
  EXPECT_EQ(2, t.singles);
  EXPECT_EQ(3, t.separators);
  for (const RecordRow& r : rows) {
    if (r.uid < 0) continue;
    const Material& m = s().byId(r.uid);
    // Only the compound's text carries a formula weight.
    EXPECT_NEAR(r.uid == 16574 ? 438.62 : 0, m.getMolecularWeight(), 1e-9) << r.name;
    EXPECT_EQ(r.uid == 16572 ? "eutectic composition" : "", str(m.getMaterialNote())) << r.name;
    const double tmp = r.uid == 16574 ? 362.65 : r.uid == 16575 ? 383.15 : 0;
    EXPECT_EQ(tmp, m.getTmp()) << r.name;
  }
}

TEST(SoldersP09_IndiumAlloys, MeltExpansionGoesWithTheDensity) {
  // Measured melts compute their expansion from the density; the three
  // estimated indium-tin melts are estimated throughout.
  const long estimated[] = {9574, 9575, 2752};
  const long measured[] = {16566, 16567, 16353, 16354, 16355, 16356, 16357,
                           16571, 16572, 16573, 16574, 16575, 16576};
  for (long uid : estimated) {
    expectMeltExpansionFromDensity(s(), uid, 673);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ("estimated from neighboring compositions", str(s().at(uid, p, 1).getNote())) << uid;
  }
  for (long uid : measured) {
    // dL/L is zero at the first breakpoint but in two indium-silver melts.
    const double zeroAt = uid == 16353 ? 600 : uid == 16354 ? 841 : s().at(uid, P::DENSITY, 1).getTemperature(0);
    expectMeltExpansionFromDensity(s(), uid, zeroAt);
    EXPECT_EQ("", str(s().at(uid, P::DENSITY, 1).getNote())) << uid;
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ("calculated from the density", str(s().at(uid, p, 1).getNote())) << uid;
  }
  EXPECT_EQ(558, s().at(16353, P::DL_L, 1).getTemperature(0));
  EXPECT_EQ(640, s().at(16354, P::DL_L, 1).getTemperature(0));
}

TEST(SoldersP09_IndiumAlloys, ResistivityTwinsShareOneCurve) {
  expectResistivityTwins(s(), 9574, "");
  expectResistivityTwins(s(), 9575, "");
  expectResistivityTwins(s(), 2752, "estimated from neighboring compositions");
  // "2.73641023E-10x + 3.27783436E-07" read as a conductivity at 500 K.
  EXPECT_NEAR(1 / (2.73641023E-10 * 500 + 3.27783436E-07),
              DataChecker::value(s().at(9574, P::ELECTRICAL_CONDUCTIVITY, 1), P::ELECTRICAL_CONDUCTIVITY, 500), 1e-3);
}

TEST(SoldersP09_IndiumAlloys, InThreeAgCompressionCurvesPerRateTemperatureAndState) {
  const Material& m = s().byId(IN_3_AG);
  const double kelvin[] = {248.15, 298.15, 348.15, 398.15};
  std::string reference;
  for (int phase = 0; phase <= 1; ++phase) {
    EXPECT_EQ(phase == 0 ? "EE(4.4^-5)EE/s" : "EE(8.8^-4)EE/s", str(DataTest::phaseLabel(m, P::COMP_TRUE_STRESS_STRAIN, phase)));
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", orientation " << o);
      const BlockOfData* d = DataTest::dataSet(m, P::COMP_TRUE_STRESS_STRAIN, phase, o);
      ASSERT_NE(nullptr, d);
      ASSERT_EQ(2, d->getNumOfEqu());
      EXPECT_EQ(0, d->getTemperature(0));
      EXPECT_EQ(0.02, d->getTemperature(1));
      EXPECT_EQ(o % 4 == 0 ? 0.1 : 0.11, d->getTemperature(2));
      // The test temperature, given in Celsius, is the reference temperature.
      EXPECT_NEAR(kelvin[o % 4], d->getRefTemperatureK(), 1e-9);
      EXPECT_EQ(phase == 0 ? 4.4e-5 : 8.8e-4, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const std::string state = o < 4 ? "as-fabricated" : "annealed 16 h at $$67C$$";
      EXPECT_EQ(state + ", LL(10 mm)LL diameter, LL(0.75 inch)LL length, initial yield calculated as 0.2% offset",
                str(d->getNote()));
      if (reference.empty()) reference = str(d->getReference());
      EXPECT_EQ(reference, str(d->getReference()));
      // The two segments meet where the first hands over, at 2 % strain.
      const double left = DataTest::curveValue(*d, 0.02 - 1e-9), right = DataTest::curveValue(*d, 0.02 + 1e-9);
      EXPECT_NEAR(left, right, 2e-3 * right);
    }
  }
  // The yield strengths at their strain rates cite the fatigue-model paper.
  const double rates[] = {4.2e-5, 8.3e-4};
  for (int phase = 0; phase <= 1; ++phase) {
    const BlockOfData& y = s().at(IN_3_AG, P::COMP_YIELD_STRENGTH, phase);
    EXPECT_EQ(rates[phase], y.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NE(reference, str(y.getReference()));
    EXPECT_EQ(str(s().at(IN_3_AG, P::COMP_YIELD_STRENGTH, 0).getReference()), str(y.getReference()));
  }
  EXPECT_EQ("as-fabricated, EE(8.3^-4)EE/s", str(DataTest::phaseLabel(m, P::COMP_YIELD_STRENGTH, 1)));
  // The other sets carry no strain rate.
  EXPECT_EQ(1e10, s().at(IN_3_AG, P::SURFACE_TENSION, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

TEST(SoldersP09_IndiumAlloys, SolidSetsAndJoinedReferences) {
  for (long uid : {2752L, IN_3_AG}) {
    const BlockOfData& solid = s().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(solid.isSinglePointData()) << uid;
    EXPECT_EQ(uid == 2752 ? "7.30000000E+00" : "7.40000000E+00", str(solid.getEquation(0)));
    EXPECT_EQ(293.15, solid.getTemperature(1));
    EXPECT_EQ("", str(solid.getReference()));
  }
  EXPECT_EQ("storage modulus", str(DataTest::phaseLabel(s().byId(2752), P::ELASTIC_MODULUS, 0)));
  EXPECT_EQ("storage modulus, gamma phase, 200 micron average grain size",
            str(s().at(2752, P::ELASTIC_MODULUS, 0).getNote()));
  EXPECT_EQ("solid", str(DataTest::phaseLabel(s().byId(3127), P::THERMAL_CONDUCTIVITY, 0)));
  // The In - 3 Ag melt's tension joins three articles, the estimated
  // indium-tin tensions two, the 60 and 80 Sn ones stand alone.
  auto citations = [](long uid) {
    const std::string r = str(s().at(uid, P::SURFACE_TENSION, 1).getReference());
    int n = 1;
    for (std::size_t at = r.find("|||"); at != std::string::npos; at = r.find("|||", at + 3)) ++n;
    return n;
  };
  EXPECT_EQ(3, citations(IN_3_AG));
  for (long uid : {9574L, 17434L, 16566L, 9575L}) EXPECT_EQ(2, citations(uid)) << uid;
  for (long uid : {17335L, 17336L, 2752L, 16567L, 16353L}) EXPECT_EQ(1, citations(uid)) << uid;
  EXPECT_EQ("982", str(s().at(17335, P::SURFACE_TENSION, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(s().at(17434, P::THERMAL_DIFFUSIVITY, 1).getAddEditHistoryVersionStr()));
}

}  // namespace
