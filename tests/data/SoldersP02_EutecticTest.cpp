// The eutectic tin-lead solder and its neighbours (zDefineSoldersEtcP02):
// the thirteen records in load order, the sets each holds, the strain-rate
// and test-temperature numbering of the eutectic's strength data, the
// compositions of tested alloys, and the conversions made at load.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Checks one loaded group of solder records against literal expected values, first record by
// record and then property by property. Each test reaches the data through s(): record(i) goes by
// load order, while at() and find() go by material id, property, phase and, where given,
// orientation. The table test ties every record to its id, and the later tests look records up by
// those ids. Phase and orientation numbers are part of what is tested, so renumbering a curve in
// the data breaks the label, rate and temperature checks together.
const Solders& s() { return eutectic(); }

constexpr int AG = 46, IN = 48;

// Expected values for one record. An amount of 0 in the composition stands for the balance, so
// {SN, 0}, {PB, 29.8} describes the same text as 70.2 Sn with 29.8 Pb. The sets column counts
// curves, not single values.
struct Row {
  long uid;
  const char* name;
  const char* uns;
  const char* family;
  std::vector<Amount> composition;  // empty: none
  double tsol, tliq;
  int sets;
};
// Position matters: row i is compared with record(i), so a record added to the data needs its row
// at the same place, and the total of 112 further down must grow by its sets.
const Row ROWS[] = {
    {2739, "63 Sn - 37 Pb (wt %)", "L13631", "Pb Sn", {{SN, 63}, {PB, 37}}, 456.15, 457.15, 47},
    {15382, "65 Sn - 35 Pb (wt %)", "", "Sn Pb", {{SN, 65}, {PB, 35}}, 456.15, 458.15, 1},
    {15383, "70 Sn - 30 Pb (wt %)", "L13700", "Sn Pb", {{SN, 0}, {PB, 29.8}}, 456.15, 464.65, 6},
    {16557, "74 Sn - 26 Pb (wt %)", "", "Sn Pb", {}, 456.15, 469.15, 1},
    {15396, "80 Sn - 20 Pb (wt %)", "", "Sn Pb", {{SN, 0}, {PB, 19.77}}, 456.15, 476.15, 4},
    {3281, "84 Sn - 16 Pb (wt %)", "", "Sn Pb", {{SN, 0}, {PB, 16}}, 456.15, 481.15, 2},
    {16556, "88 Sn - 12 Pb (wt %)", "", "Sn Pb", {}, 456.15, 486.15, 1},
    {3282, "90 Sn - 10 Pb (wt %)", "", "Sn", {{SN, 90}, {PB, 10}}, 456.15, 489.15, 5},
    {12312, "95 Sn - 5 Pb (wt %)", "", "Sn", {{SN, 95}, {PB, 5}}, 456.15, 496.15, 1},
    {15384, "97.5 Sn - 2.5 Pb (wt %)", "", "Sn", {{SN, 0}, {PB, 2.52}}, 456.15, 499.15, 5},
    {2740, "62.5 Sn - 37 Pb - 0.5 Ag (wt %)", "", "Pb Sn", {{SN, 62.5}, {PB, 37}, {AG, 0.5}}, 0, 0, 9},
    {2741, "62 Sn - 36 Pb - 2 Ag (wt %)", "", "Pb Sn", {{SN, 62}, {PB, 36}, {AG, 2}}, 0, 463, 24},
    {2742, "37.5 Sn - 37.5 Pb - 25 In (wt %)", "", "Pb Sn", {{SN, 37.5}, {PB, 37.5}, {IN, 25}}, 0, 0, 6},
};
constexpr int NUM_ROWS = sizeof ROWS / sizeof ROWS[0];

TEST(SoldersP02_Eutectic, AppendsThirteenRecordsInTableOrder) {
  EXPECT_EQ(s().start() + NUM_ROWS, s().end());
  // end() is one past the last record; an id of -1 there shows that the group stops where the
  // table does.
  EXPECT_EQ(-1, s().materials()[(FXint)s().end()].getUniqueID());
  int total = 0;
  for (int i = 0; i < NUM_ROWS; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.name);
    const Material& m = s().record(i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.uns, str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    EXPECT_EQ(r.composition.empty() ? "" : byWeight(r.composition), str(m.getComposition()));
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ(r.sets, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
    total += countSets(m).curves;
  }
  // Sum of the sets column: 47 + 1 + 6 + 1 + 4 + 2 + 1 + 5 + 1 + 5 + 9 + 24 + 6.
  EXPECT_EQ(112, total);
  int properties = 0;
  // Counts the properties of the eutectic that hold at least one set, so moving a set to a
  // property that was empty shows up here even when its 47 curves still add up.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    if (countSets(s().byId(2739), p).all() > 0) ++properties;
  EXPECT_EQ(21, properties);
}

TEST(SoldersP02_Eutectic, BalanceCompositionsNameTheRest) {
  // The table test matches these two records with tin given as 0; here the remainder is written
  // out: 100 - 29.8 = 70.2 and 100 - 2.52 = 97.48. Passing both ways shows that the text holds the
  // computed figure.
  EXPECT_EQ(byWeight({{SN, 70.2}, {PB, 29.8}}), str(s().byId(15383).getComposition()));
  EXPECT_EQ(byWeight({{SN, 97.48}, {PB, 2.52}}), str(s().byId(15384).getComposition()));
}

// Records without a composition of their own carry the tested melt's on
// their one set; the eutectic's liquid expansion sets share the source's.
TEST(SoldersP02_Eutectic, TestedAlloysCarryTheirOwnComposition) {
  // Both uids in the next two checks have an empty composition in ROWS, so the tested alloy can be
  // read from the set alone. Here lead is the balance and tin the measured amount.
  const int ST = P::SURFACE_TENSION;
  EXPECT_EQ(byWeight({{PB, 0}, {SN, 74.47}}), str(s().at(16557, ST, 1).getComposition()));
  EXPECT_EQ(byWeight({{PB, 0}, {SN, 87.86}}), str(s().at(16556, ST, 1).getComposition()));
  EXPECT_EQ(byAtoms({{SN, 0}, {PB, 26.1}}), str(s().at(2739, ST, 1).getComposition()));
  const std::string melt = str(s().at(2739, P::DENSITY, 1).getComposition());
  // Without this check the comparisons below would also pass if all four sets had lost their
  // composition.
  EXPECT_FALSE(melt.empty());
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(melt, str(s().at(2739, p, 1).getComposition())) << p;
  EXPECT_EQ("", str(s().at(2739, P::VISCOSITY, 1).getComposition()));
  EXPECT_EQ("62 Sn, 38 Pb (wt %)", str(s().at(2739, P::TRUE_STRESS_TRUE_STRAIN, 0, 7).getComposition()));
}

TEST(SoldersP02_Eutectic, ConductivityIsTheResistivityCurve) {
  const BlockOfData& rho = s().at(2739, P::ELECTRICAL_RESISTIVITY, 1);
  const BlockOfData& sigma = s().at(2739, P::ELECTRICAL_CONDUCTIVITY, 1);
  // Both sets hold the same equation text, yet their values multiply to 1 below: the reciprocal is
  // taken when a conductivity is evaluated, not written into its equation.
  EXPECT_EQ(rho.getEquation(0), sigma.getEquation(0));
  EXPECT_EQ(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, rho.getNote()),
            sigma.getNote());
  // All three temperatures lie above the eutectic's liquidus of 457.15 K, in keeping with phase 1
  // being the melt.
  for (double T : {560.0, 700.0, 875.0})
    EXPECT_NEAR(1.0, DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, T) *
                         DataChecker::value(rho, P::ELECTRICAL_RESISTIVITY, T), 1e-9);
}

// Strength of the eutectic by strain rate: one orientation per rate, the
// rate as metadata; elongation leaves the 0.003/s slot empty.
TEST(SoldersP02_Eutectic, StrainRatesNumberTheStrengthOrientations) {
  // The index in this array is the orientation number. The label writes a power of ten with a
  // caret, so 6.67^-4 goes with the rate 0.000667.
  const struct {
    const char* label;
    double rate;
  } rates[] = {{"0.1/s strain rate", 0.1}, {"0.01/s strain rate", 0.01}, {"0.003/s strain rate", 0.003},
               {"0.001/s strain rate", 0.001}, {"EE(6.67^-4)EE/s strain rate", 0.000667}};
  for (int o = 0; o < 5; ++o)
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      const BlockOfData* d = s().find(2739, p, 0, o);
      // The gap has to stay: closing it would shift the elongation curves at 0.001/s and
      // 0.000667/s down by one, and they would no longer line up with the strength curves of the
      // same rate.
      if (p == P::PERCENT_ELONGATION && o == 2) {
        EXPECT_FALSE(d);
        continue;
      }
      ASSERT_TRUE(d) << p << " " << o;
      EXPECT_EQ(rates[o].label, s().orientationLabel(2739, p, 0, o));
      // One metadata field serves several kinds of curve; for strength data it holds the strain
      // rate, for the fatigue curves below the R ratio.
      EXPECT_EQ(rates[o].rate, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  // Limits are compared exactly, so 403.15 in place of 403.16 would fail.
  const double ys[] = {293, 343, 403.16};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(ys[k], s().at(2741, P::YIELD_STRENGTH, 0, 0).getTemperature(k));
  EXPECT_EQ("EE(1^-4)EE/s strain rate", s().orientationLabel(2741, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("0.01/s strain rate", s().orientationLabel(2741, P::YIELD_STRENGTH, 0, 2));
}

// The cryogenic curves' notes carry their test results through the label
// builder; two curves of unknown rate pass the unknown value.
TEST(SoldersP02_Eutectic, StressStrainNotesAndRates) {
  const std::string tail = std::string(", ") + ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN.text();
  // The first argument is the test temperature in Celsius: -150 + 273.15 gives the 123.15 K
  // expected of orientation 0 below, and -100 gives the 173.15 K of orientation 1.
  EXPECT_EQ(str(UserLabels::UTS_et_al_MPa_at_T(-150, 80.5, 65.5, 4.8)) + tail,
            str(s().at(2739, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote()));
  EXPECT_EQ(str(UserLabels::UTS_et_al_MPa_at_T(-100, 64, 59, 12)) + tail,
            str(s().at(2739, P::TRUE_STRESS_TRUE_STRAIN, 0, 1).getNote()));
  for (int o : {3, 5}) {
    const BlockOfData& d = s().at(2739, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    // 1e10 is the stored marker for an unknown rate, so code that reads this field must not take
    // it for a real strain rate.
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    const std::string label = s().orientationLabel(2739, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_NE(std::string::npos, label.find(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR.text())) << label;
  }
  // Orientations run from the coldest test to the warmest; a curve inserted between two
  // temperatures renumbers those after it.
  const double refs[] = {123.15, 173.15, 223.15, 233.15, 248.15, 258.15, 273.15, 298.15, 348.15, 398.15};
  for (int o = 0; o < 10; ++o)
    EXPECT_DOUBLE_EQ(refs[o], s().at(2739, P::TRUE_STRESS_TRUE_STRAIN, 0, o).getRefTemperatureK()) << o;
}

// The 62 Sn - 36 Pb - 2 Ag curves are numbered by test temperature, not by
// the order they are given in; the last is one segment to 6 % strain.
TEST(SoldersP02_Eutectic, SilverSolderCurvesAreNumberedByTemperature) {
  const int temperatures[] = {20, 70, 110, 130};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = s().at(2741, P::TRUE_STRESS_TRUE_STRAIN, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(temperatures[o]) + "C$$", s().orientationLabel(2741, P::TRUE_STRESS_TRUE_STRAIN, q, o));
      EXPECT_DOUBLE_EQ(temperatures[o] + 273.15, d.getRefTemperatureK());
      // A set of n equations has n + 1 limits, so index getNumOfEqu() is the upper end of the last
      // segment. The axis of these curves is strain, and 0.06 means 6 %.
      EXPECT_EQ(0.06, d.getTemperature(d.getNumOfEqu()));
    }
  EXPECT_EQ(1, s().at(2741, P::TRUE_STRESS_TRUE_STRAIN, 1, 0).getNumOfEqu());
  // Here the strain rate is the phase and the temperature the orientation, whereas this alloy's
  // yield strength has the rate as its orientation.
  EXPECT_EQ("EE(1^-4)EE/s", s().phaseLabel(2741, P::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_EQ("0.01/s", s().phaseLabel(2741, P::TRUE_STRESS_TRUE_STRAIN, 1));
}

TEST(SoldersP02_Eutectic, FatigueAndRuptureCarryTheirMetadata) {
  for (int o : {0, 1}) {
    const BlockOfData& d = s().at(2739, P::FATIGUE_E_N_CURVE, 0, o);
    // For a fatigue curve the shared field holds the R ratio; -1 agrees with the R = -1 in the
    // label checked below.
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(1.0, d.getKtForFatigue()) << o;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    const std::string label = s().orientationLabel(2739, P::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_NE(std::string::npos, label.find(", R = -1, axial, total strain range")) << label;
  }
  EXPECT_DOUBLE_EQ(353.15, s().at(2739, P::FATIGUE_E_N_CURVE, 0, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, s().at(2739, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
  EXPECT_EQ("extruded bar", s().phaseLabel(2739, P::STRESS_RUPTURE, 0));
}

TEST(SoldersP02_Eutectic, TheTinRichTensileCurveHasThreeSegments) {
  const BlockOfData& d = s().at(12312, P::ULTIMATE_TENSILE_STRENGTH, 0);
  const double x[] = {74, 118, 165, 300};
  // Stops the test before the loop reads limits that a shorter curve would not have: three
  // segments have four limits, hence k <= 3.
  ASSERT_EQ(3, d.getNumOfEqu());
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(x[k], d.getTemperature(k));
  EXPECT_EQ(0.003, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
