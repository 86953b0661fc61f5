// zDefineThermoelectricsP13: Bi2Te3 - 0.02 FeTe2 undoped and Cu-doped, p-type
// Bi2-xFexTe3 crystals and the Bi2Te3-xSex series after a separator.  What
// could slip: the separator third, the undoped sample that must be the
// thirteenth class's x = 0.02 FeTe2 sample, the one source that gave
// resistivities, phase indices that differ by property, the phase-level
// sets beside orientation-level ones, the quoted expansion's relations and
// the single Seebeck values of the sliding-boat samples.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

// The thirteenth and fourteenth classes: this class's records follow the thirteenth's five.
const Thermoelectrics& run() {
  static const Thermoelectrics r(12, 13, 25, 15);
  return r;
}

const Material& record(int i) { return run().record(5 + i); }
const Material& feTe2Cu() { return record(0); }
const Material& iron() { return record(1); }
const Material& se10() { return record(6); }
const Material& se12() { return record(7); }
const Material& se15Cu() { return record(8); }
const Material& se20() { return record(9); }

constexpr int DLL = DefinePropNames::DL_L;
constexpr int MTE = DefinePropNames::MTE;
constexpr int CTE = DefinePropNames::CTE;

TEST(ThermoelectricsP13, NineMaterialsAndASeparator) {
  const long ids[] = {15425, 15453, -1, 15460, 15461, 15462, 15451, 14624, 15428, 15452};
  const int sets[] = {28, 6, 0, 6, 6, 6, 10, 3, 6, 6};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    // only the iron-substituted crystal's composition names a molecular weight
    EXPECT_EQ(i == 1 ? 800.77 : 0.0, record(i).getMolecularWeight()) << i;
  }
  EXPECT_EQ("", str(record(2).getElementFamily()));
  EXPECT_EQ(run().start() + 15, run().end());
  EXPECT_EQ("Bi2Te3", str(iron().getOtherNames()));
}

// The undoped sample is the FeTe2 study's x = 0.02 sample of the thirteenth
// class: the same texts, labels, notes and versions; only the tested
// sample differs (here it is the record's own composition).
TEST(ThermoelectricsP13, UndopedSampleIsTheFeTe2SeriesSample) {
  const Material& series = run().record(4);
  for (int p : {K, RES, COND, SEEBECK}) {
    const BlockOfData &mine = set(feTe2Cu(), p, 0, 0), &theirs = set(series, p, 1, 0);
    ASSERT_EQ(theirs.getNumOfEqu(), mine.getNumOfEqu()) << p;
    for (int i = 0; i < mine.getNumOfEqu(); ++i) EXPECT_EQ(str(theirs.getEquation(i)), str(mine.getEquation(i))) << p;
    for (int i = 0; i <= mine.getNumOfEqu(); ++i) EXPECT_EQ(theirs.getTemperature(i), mine.getTemperature(i)) << p;
    EXPECT_EQ(str(theirs.getNote()), str(mine.getNote())) << p;
    EXPECT_EQ(str(theirs.getAddEditHistoryVersionStr()), str(mine.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(str(DataTest::orientationLabel(series, p, 1, 0)), str(DataTest::orientationLabel(feTe2Cu(), p, 0, 0)));
    EXPECT_EQ("", str(mine.getComposition())) << p;
    EXPECT_NE("", str(theirs.getComposition())) << p;
  }
}

// The sliding-boat study gave resistivities, every other source conductivities.
TEST(ThermoelectricsP13, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i = 0; i < 10; ++i) {
    const bool slidingBoat = record(i).getUniqueID() == 15428;
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return slidingBoat; });
  }
  EXPECT_EQ(18, pairs);
}

// Phase indices count per property; the alloy below room temperature sits
// at phase level beside its orientation-level crystal.
TEST(ThermoelectricsP13, PhasesCountPerProperty) {
  EXPECT_EQ("nano crystal", str(DataTest::phaseLabel(se10(), RES, 0)));
  EXPECT_EQ("nano crystal", str(DataTest::phaseLabel(se10(), COND, 0)));
  for (int p : {K, SEEBECK}) {
    EXPECT_EQ("single crystal", str(DataTest::phaseLabel(se10(), p, 0))) << p;
    EXPECT_EQ("nano crystal", str(DataTest::phaseLabel(se10(), p, 1))) << p;
    EXPECT_NE(nullptr, DataTest::dataSet(se20(), p, 1, 0)) << p;
  }
  for (int p : {K, RES, COND, SEEBECK}) EXPECT_NE(nullptr, DataTest::dataSet(se20(), p, 0)) << p;
  EXPECT_NE(std::string::npos,
            str(set(se20(), K, 0).getComposition()).find("40 Bi, 55.8 Te, 4.2 Se (at %) with an unspecified impurity"));
}

// The quoted a-axis expansion: dL/L is zero at 293 K, the mean coefficient
// dL/L / (T - 293 K) and the coefficient its slope.
TEST(ThermoelectricsP13, TheQuotedExpansionFitsTogether) {
  EXPECT_NEAR(0, valueAt(set(se12(), DLL, 0, 0), DLL, 293), 1e-11);
  for (double T : {213.0, 250.0, 320.0, 333.16}) {
    const double e = valueAt(set(se12(), DLL, 0, 0), DLL, T);
    EXPECT_NEAR(e / (T - 293), valueAt(set(se12(), MTE, 0, 0), MTE, T), 1e-10) << T;
    const double slope =
        (valueAt(set(se12(), DLL, 0, 0), DLL, T + 0.01) - valueAt(set(se12(), DLL, 0, 0), DLL, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(set(se12(), CTE, 0, 0), CTE, T), 1e-10) << T;
  }
}

// The sliding-boat samples hold their Seebeck coefficients as room-temperature
// values beside resistivity curves of the same sample.
TEST(ThermoelectricsP13, SlidingBoatSeebeckValuesAreSingle) {
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& s = set(se15Cu(), SEEBECK, 0, o);
    EXPECT_TRUE(s.isSinglePointData()) << o;
    EXPECT_EQ(str(set(se15Cu(), RES, 0, o).getComposition()), str(s.getComposition())) << o;
    EXPECT_NE("", str(s.getComposition())) << o;
  }
  EXPECT_NE(str(set(se15Cu(), RES, 0, 0).getComposition()), str(set(se15Cu(), RES, 0, 1).getComposition()));
}

// The iron-substituted crystals are p-type, every other sample n-type; copper
// adds electrons to the FeTe2 composite, lowering its resistivity and
// Seebeck coefficient step by step.
TEST(ThermoelectricsP13, SignsFollowTheCarriersAndCopperAddsElectrons) {
  const int signs[] = {7, 3, 0, 2, 2, 2, 3, 0, 2, 2};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(signs[i], expectRecordCarrierSigns(record(i))) << i;
  for (int o = 0; o < 6; ++o) {
    const int q = o == 0 ? 0 : 1, before = o == 0 ? 0 : o - 1;
    EXPECT_LT(valueAt(set(feTe2Cu(), RES, 1, o), RES, 293), valueAt(set(feTe2Cu(), RES, q, before), RES, 293)) << o;
    EXPECT_GT(valueAt(set(feTe2Cu(), SEEBECK, 1, o), SEEBECK, 293),
              valueAt(set(feTe2Cu(), SEEBECK, q, before), SEEBECK, 293))
        << o;
  }
}

}  // namespace
