// The bismuth-antimony and bismuth-tin alloys (zDefineSoldersEtcP10): two
// groups after their separators with the sets each holds, the melt expansion
// that goes with each melt density (Bi - 46 Sn's per study and their
// average), the resistivity and conductivity twins, Bi - 12 Sb's powder
// compacts and the eutectic's solid sets.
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
  static const Solders run(10, 10, 300, 11);
  return run;
}

constexpr int SB = 50, BI = 82;
constexpr long BI_12_SB = 16459, BI_46_SN = 9631, EUTECTIC = 3224;

TEST(SoldersP10_BismuthAlloys, AppendsNineAlloysInTwoGroups) {
  EXPECT_EQ(s().start() + 11, s().end());
  const std::vector<RecordRow> rows = {
      {-1, "", "", "", nullptr, 0, 0, 0, 0},
      {BI_12_SB, "Bi - 12 Sb (at %)", "Bi", byAtoms({{BI, 0}, {SB, 12}}), nullptr, 561.15, 605.15, 12, 0},
      {16568, "Bi - 20 Sb (wt %)", "Bi Sb", byWeight({{BI, 0}, {SB, 20}}), nullptr, 573.15, 643.15, 4, 0},
      {16569, "Bi - 40 Sb (wt %)", "Bi Sb", byWeight({{BI, 0}, {SB, 40}}), nullptr, 598.15, 723.15, 4, 0},
      {16570, "Bi - 60 Sb (wt %)", "Bi Sb", byWeight({{BI, 0}, {SB, 60}}), nullptr, 636.15, 789.15, 4, 0},
      {-1, "", "", "", nullptr, 0, 0, 0, 0},
      // Made of 10.47 and 20.54 wt % bismuth, not the amounts the names round to.
      {2759, "Bi - 89.5 Sn (wt %)", "Sn Bi", byWeight({{SN, 0}, {BI, 10.47}}), nullptr, 458.15, 495.15, 2, 0},
      {2758, "Bi - 80 Sn (wt %)", "Sn Bi", byWeight({{SN, 0}, {BI, 20.54}}), nullptr, 412.15, 480.15, 2, 0},
      // Named by weight, built from atom per cent.
      {16359, "Bi - 69.4 Sn (wt %)", "Sn Bi", byAtoms({{SN, 0}, {BI, 30.6}}), nullptr, 412.15, 441.15, 5, 0},
      {BI_46_SN, "Bi - 46 Sn (wt %)", "Bi Sn", byWeight({{BI, 0}, {SN, 46}}), nullptr, 412.15, 419.15, 17, 0},
      {EUTECTIC, "Bi - 43 Sn (wt %)", "Bi Sn", byWeight({{BI, 0}, {SN, 43}}), nullptr, 412.15, 412.15, 13, 2},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(63, t.curves);
  EXPECT_EQ(2, t.singles);
  EXPECT_EQ(2, t.separators);
  for (const RecordRow& r : rows) {
    if (r.uid < 0) continue;
    EXPECT_EQ(r.uid == EUTECTIC ? "eutectic composition" : "", str(s().byId(r.uid).getMaterialNote()));
  }
}

TEST(SoldersP10_BismuthAlloys, MeltExpansionGoesWithTheDensity) {
  for (long uid : {BI_12_SB, 16568L, 16569L, 16570L, 16359L, EUTECTIC}) {
    expectMeltExpansionFromDensity(s(), uid, s().at(uid, P::DENSITY, 1).getTemperature(0));
    // Only Bi - 12 Sb is estimated from its neighbours, throughout.
    const std::string note = uid == BI_12_SB ? "estimated from neighboring compositions" : "";
    EXPECT_EQ(note, str(s().at(uid, P::DENSITY, 1).getNote())) << uid;
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ(note.empty() ? "calculated from the density" : note, str(s().at(uid, p, 1).getNote())) << uid;
  }
  // Bi - 46 Sn: one orientation per study and one for their average, which
  // spans both studies' ranges and cites both.
  for (int o = 0; o <= 2; ++o) expectMeltExpansionFromDensity(s(), BI_46_SN, o == 1 ? 523 : 447, o);
  const std::string average = s().orientationLabel(BI_46_SN, P::DENSITY, 1, 2);
  EXPECT_EQ("average of " + s().orientationLabel(BI_46_SN, P::DENSITY, 1, 1) + " and " +
                s().orientationLabel(BI_46_SN, P::DENSITY, 1, 0),
            average);
  EXPECT_EQ(average, str(s().at(BI_46_SN, P::DENSITY, 1, 2).getNote()));
  EXPECT_EQ(average + ", calculated from the density", str(s().at(BI_46_SN, P::CTE, 1, 2).getNote()));
  EXPECT_EQ(str(s().at(BI_46_SN, P::DENSITY, 1, 0).getReference()) + "|||" +
                str(s().at(BI_46_SN, P::DENSITY, 1, 1).getReference()),
            str(s().at(BI_46_SN, P::DENSITY, 1, 2).getReference()));
  EXPECT_EQ(1100.16, s().at(BI_46_SN, P::DENSITY, 1, 2).getTemperature(1));
  // Its other melt data stand at the liquid's phase level.
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SURFACE_TENSION, P::VISCOSITY})
    EXPECT_NE(nullptr, DataTest::dataSet(s().byId(BI_46_SN), p, 1, -1)) << p;
  EXPECT_EQ("948 978", str(s().at(BI_46_SN, P::SURFACE_TENSION, 1).getAddEditHistoryVersionStr()));
}

TEST(SoldersP10_BismuthAlloys, ResistivityTwinsShareOneCurve) {
  expectResistivityTwins(s(), 2759, "1.5% error");
  expectResistivityTwins(s(), 2758, "1.5% error");
  expectResistivityTwins(s(), BI_46_SN, "");
  // The compacts' twins switch segment at 146 and 123 K.
  const std::string compact[] = {
      "-325 to +400 mesh powder was pressed at SS(60 ksi)SS, annealed 15 minutes at $$220C$$, p-type, "
      "carrier concentration = EE(6^17)EE/cm^3, mobility = 13000 cm^2/(V-s)",
      "-50 to +100 mesh powder was pressed at SS(60 ksi)SS, annealed 15 minutes at $$220C$$, p-type, "
      "carrier concentration = EE(6^17)EE/cm^3, mobility = 15000 cm^2/(V-s)"};
  for (int o = 0; o <= 1; ++o) {
    expectResistivityTwins(s(), BI_12_SB, compact[o], 0, o);
    EXPECT_EQ(o == 0 ? 146 : 123, s().at(BI_12_SB, P::ELECTRICAL_RESISTIVITY, 0, o).getTemperature(1));
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SEEBECK_COEFF}) EXPECT_EQ(compact[o], str(s().at(BI_12_SB, p, 0, o).getNote()));
  }
  EXPECT_EQ("annealed", s().phaseLabel(BI_12_SB, P::SEEBECK_COEFF, 0));
}

TEST(SoldersP10_BismuthAlloys, TheEutecticsSolidSets) {
  // 8 ksi in MPa, and the elongation, from the producer's handbook.
  const BlockOfData& uts = s().at(EUTECTIC, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_TRUE(uts.isSinglePointData());
  EXPECT_NEAR(55.16, DataChecker::value(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15), 1e-9);
  EXPECT_EQ("952", str(uts.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(uts.getReference()), str(s().at(EUTECTIC, P::PERCENT_ELONGATION, 0).getReference()));
  // The elastic constants were measured on Sn - 58 Bi and switch segment
  // where their fits meet.
  const struct {
    int property;
    double inner;
  } elastic[] = {{P::ELASTIC_MODULUS, 327}, {P::POISSONS_RATIO, 319}, {P::SHEAR_MODULUS, 334}, {P::BULK_MODULUS, 326}};
  for (const auto& e : elastic) {
    const BlockOfData& d = s().at(EUTECTIC, e.property, 0);
    EXPECT_EQ(byWeight({{SN, 0}, {BI, 58}}), str(d.getComposition())) << e.property;
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(e.inner, d.getTemperature(1)) << e.property;
    EXPECT_EQ(0, d.getRefTemperatureK());
  }
  // Poisson's ratio and the shear and bulk moduli go with the modulus at
  // room temperature and below.
  expectElasticConstantsAgree(s(), EUTECTIC, {233, 273, 300}, 0.02, 0.05);
  // The viscosity is Bi - 46 Sn's on the eutectic's own range.
  const BlockOfData& eta = s().at(EUTECTIC, P::VISCOSITY, 1);
  EXPECT_EQ(s().at(BI_46_SN, P::VISCOSITY, 1).getEquation(0), eta.getEquation(0));
  EXPECT_EQ(871, eta.getTemperature(1));
}

TEST(SoldersP10_BismuthAlloys, TheEutecticsFatigueCurves) {
  const char* kinds[] = {"total strain range", "plastic strain range"};
  for (int phase = 0; phase <= 1; ++phase) {
    EXPECT_EQ(kinds[phase], s().phaseLabel(EUTECTIC, P::FATIGUE_E_N_CURVE, phase));
    for (int o = 0; o <= 1; ++o) {
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      const BlockOfData& d = s().at(EUTECTIC, P::FATIGUE_E_N_CURVE, phase, o);
      EXPECT_NEAR(o == 0 ? 313.15 : 353.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(o == 0 ? 150 : 260, d.getTemperature(0));
      EXPECT_EQ(o == 0 ? 2300 : 6000, d.getTemperature(1));
      EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(0u, str(d.getComposition()).find("bal. Bi, 42.1 Sn"));
      const std::string note = str(d.getNote());
      EXPECT_EQ(0u, note.find("eutectic solder, same data as for Bi - 41 Sn, "));
      EXPECT_EQ(note.size() - std::string(kinds[phase]).size(), note.rfind(kinds[phase]));
    }
  }
}

}  // namespace
