// The tin-titanium and tin-zinc alloys (zDefineSoldersEtcP15): four groups
// with the sets each holds, the resistivity and conductivity twins, the melt
// and solid expansion that go with each density, Sn - 9 Zn's solid
// constants and the Sn-Zn-Bi solder's fatigue curve.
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
  static const Solders run(15, 15, 500, 19);
  return run;
}

constexpr int TI = 21, ZN = 29, GA = 30;
constexpr long SN_9_ZN = 2760;

TEST(SoldersP15_TinTitaniumZinc, AppendsFifteenAlloysInFourGroups) {
  EXPECT_EQ(s().start() + 19, s().end());
  const RecordRow SEPARATOR = {-1, "", "Sn", "", nullptr, 0, 0, 0, 0};
  const std::vector<RecordRow> rows = {
      SEPARATOR,
      {9521, "Sn - 1 Ti (wt %)", "Sn", byWeight({{SN, 0}, {TI, 0.82}}), nullptr, 508.15, 819.15, 3, 1},
      {9522, "Sn - 2 Ti (wt %)", "Sn", byWeight({{SN, 0}, {TI, 2.08}}), nullptr, 508.15, 900.15, 3, 1},
      {9523, "Sn - 7 Ti (wt %)", "Sn", byWeight({{SN, 0}, {TI, 6.64}}), nullptr, 1024.15, 1063.15, 3, 0},
      {9524, "Sn - 12 Ti (wt %)", "Sn", byWeight({{SN, 0}, {TI, 11.85}}), nullptr, 1024.15, 1283.15, 3, 0},
      SEPARATOR,
      // Named by weight, three of them built from atom per cent.
      {16440, "Sn - 5 Zn (wt %)", "Sn", byAtoms({{SN, 0}, {ZN, 8.7}}), nullptr, 471.65, 480.15, 5, 0},
      {16381, "Sn - 8 Zn (wt %)", "Sn", byWeight({{SN, 0}, {ZN, 8}}), nullptr, 471.65, 471.65, 6, 0},
      {SN_9_ZN, "Sn - 9 Zn (wt %)", "Sn", byWeight({{SN, 0}, {ZN, 9}}), "L91090", 471.65, 471.65, 16, 0},
      {9551, "Sn - 29 Zn (wt %)", "Sn", byWeight({{SN, 0}, {ZN, 29.32}}), nullptr, 471.65, 586.15, 1, 0},
      {16439, "Sn - 35 Zn (wt %)", "Sn", byAtoms({{SN, 0}, {ZN, 50}}), nullptr, 471.65, 603.15, 5, 0},
      {16438, "Sn - 62 Zn (wt %)", "Sn", byAtoms({{SN, 0}, {ZN, 75}}), nullptr, 471.65, 638.15, 5, 0},
      {16437, "Sn - 83 Zn (wt %)", "Sn Zn", byAtoms({{SN, 0}, {ZN, 90}}), nullptr, 471.65, 659.15, 5, 0},
      SEPARATOR,
      // The tested batch's analysis, and its liquidus alone.
      {3366, "Sn - 8 Zn - 3 Bi (wt %)", "Sn Zn",
       "bal. Sn, 7.49 Zn, 2.96 Bi, 0.0043 Sb, 0.013 Cu, 0.004 Fe, 0.0042 As, 0.0003 Cd, 0.0096 Pb (wt %)", nullptr, 0,
       473.15, 1, 0},
      SEPARATOR,
      {2761, "Sn - 9 Zn - 0.1 Ga (wt %)", "Sn Zn", byWeight({{SN, 0}, {ZN, 8.99}, {GA, 0.1}}), nullptr, 0, 0, 11, 0},
      {2762, "Sn - 9 Zn - 0.2 Ga (wt %)", "Sn Zn", byWeight({{SN, 0}, {ZN, 8.98}, {GA, 0.2}}), nullptr, 0, 0, 11, 0},
      {2763, "Sn - 9 Zn - 0.5 Ga (wt %)", "Sn Zn", byWeight({{SN, 0}, {ZN, 8.955}, {GA, 0.5}}), nullptr, 0, 0, 11, 0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(89, t.curves);
  EXPECT_EQ(2, t.singles);
  EXPECT_EQ(4, t.separators);
  for (const RecordRow& r : rows) {
    if (r.uid < 0) continue;
    const bool eutectic = r.uid == 16381 || r.uid == SN_9_ZN;
    EXPECT_EQ(eutectic ? "near the eutectic composition" : "", str(s().byId(r.uid).getMaterialNote())) << r.name;
    EXPECT_EQ(0, s().byId(r.uid).getMolecularWeight()) << r.name;
  }
  EXPECT_EQ("90.545 Sn, 8.955 Zn, 0.5 Ga (wt %) or 84.11 Sn, 15.1 Zn, 0.791 Ga (at %)",
            str(s().byId(2763).getComposition()));
}

TEST(SoldersP15_TinTitaniumZinc, ResistivityTwinsShareOneCurve) {
  for (long uid : {9521L, 9522L, 9523L, 9524L}) expectResistivityTwins(s(), uid, "4-point technique");
  for (long uid : {SN_9_ZN, 2761L, 2762L, 2763L}) expectResistivityTwins(s(), uid, "", 0);
  EXPECT_EQ(3, s().at(9523, P::ELECTRICAL_RESISTIVITY, 1).getNumOfEqu());
  EXPECT_EQ(1105, s().at(9524, P::ELECTRICAL_RESISTIVITY, 1).getTemperature(1));
  // The estimated solid densities of the tin-titanium alloys sit beside
  // their melt data.
  for (long uid : {9521L, 9522L}) {
    EXPECT_TRUE(s().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(0u, str(s().at(uid, P::DENSITY, 0).getNote()).find("estimated from the volume weighted average"));
    EXPECT_EQ("liquid", s().phaseLabel(uid, P::VISCOSITY, 1));
  }
}

TEST(SoldersP15_TinTitaniumZinc, ExpansionGoesWithTheDensity) {
  for (long uid : {16440L, 16381L, 16439L, 16438L, 16437L}) {
    expectMeltExpansionFromDensity(s(), uid, s().at(uid, P::DENSITY, 1).getTemperature(0));
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ("calculated from the density", str(s().at(uid, p, 1).getNote())) << uid;
  }
  EXPECT_EQ("estimated from neighboring compositions", str(s().at(16381, P::DENSITY, 1).getNote()));
  // Sn - 9 Zn and its gallium alloys: the melt without notes (the gallium
  // alloys' expansion fits agree with their densities within 0.5 %), and
  // the solid from 223 K with dL/L zero at 293 K and the density computed
  // from it.
  for (long uid : {SN_9_ZN, 2761L, 2762L, 2763L}) {
    expectMeltExpansionFromDensity(s(), uid, s().at(uid, P::DENSITY, 1).getTemperature(0), -1, 1,
                                   uid == SN_9_ZN ? 1e-3 : 5e-3);
    expectMeltExpansionFromDensity(s(), uid, 293, -1, 0);
    EXPECT_EQ("", str(s().at(uid, P::DL_L, 1).getNote())) << uid;
    EXPECT_EQ("calculated from the linear expansion and the room temperature density",
              str(s().at(uid, P::DENSITY, 0).getNote()))
        << uid;
  }
  EXPECT_EQ("948 978", str(s().at(SN_9_ZN, P::DENSITY, 1).getAddEditHistoryVersionStr()));
}

TEST(SoldersP15_TinTitaniumZinc, TinNineZincsSolidConstantsAndTheSoldersFatigue) {
  expectElasticConstantsAgree(s(), SN_9_ZN, {233, 293, 353}, 0.02, 0.05);
  const BlockOfData& cp = s().at(SN_9_ZN, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, cp.getNumOfEqu());
  EXPECT_NEAR(DataTest::curveValue(cp, 380 - 1e-9), DataTest::curveValue(cp, 380 + 1e-9),
              5e-3 * DataTest::curveValue(cp, 380));
  const BlockOfData& en = s().at(3366, P::FATIGUE_E_N_CURVE, 0, 0);
  EXPECT_EQ("tested at $$40C$$, R = -1, axial, plastic strain range",
            s().orientationLabel(3366, P::FATIGUE_E_N_CURVE, 0, 0));
  EXPECT_EQ("cast", s().phaseLabel(3366, P::FATIGUE_E_N_CURVE, 0));
  EXPECT_NEAR(313.15, en.getRefTemperatureK(), 1e-9);
  EXPECT_EQ(-1, en.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, en.getKtForFatigue());
  const std::string note = str(en.getNote());
  EXPECT_EQ(note.size() - std::string("plastic strain range").size(), note.rfind("plastic strain range"));
}

}  // namespace
