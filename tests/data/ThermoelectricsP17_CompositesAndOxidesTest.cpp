// zDefineThermoelectricsP17: Bi2Te3 composites, the calcium cobaltites and
// titanate, and a manganite.  What could slip: the two separators, the
// undoped composite samples that must be the twelfth class's, the
// cobaltite samples the Ga-doped record repeats, which source gave
// resistivities, the Arrhenius pairs, labels that differ between a sample's
// Seebeck and resistivity sets, the single densities, and the mended
// density of the manganite's preparation note.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

// The twelfth to eighteenth classes: this class's 11 records are the last.
const Thermoelectrics& run() {
  static const Thermoelectrics r(11, 17, 25, 52);
  return r;
}

const Material& record(int i) { return run().record(41 + i); }

constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int RHO = DefinePropNames::DENSITY;

TEST(ThermoelectricsP17, ThreeGroupsBetweenTwoSeparators) {
  const long ids[] = {15552, 15567, 15557, 15481, -1, 16091, 15633, 16288, 15577, -1, 15575};
  const int sets[] = {25, 30, 12, 4, 0, 9, 21, 16, 10, 0, 21};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
  }
  for (int i : {4, 9}) EXPECT_EQ("", str(record(i).getElementFamily()));
  EXPECT_EQ(run().start() + 52, run().end());
  EXPECT_EQ("", str(record(1).getOtherNames()));
  for (int i : {0, 2, 3}) EXPECT_EQ("", str(record(i).getComposition())) << i;
  EXPECT_EQ(str(record(5).getComposition()), str(record(6).getComposition()));
}

// The un-alloyed MXene, 0 wt% SiC and pure NiTe samples are the twelfth
// class's Bi2Te3 samples of those studies: the same texts and notes.
TEST(ThermoelectricsP17, UndopedCompositeSamplesAreTheTwelfthClasss) {
  const Material& p11 = run().record(1);
  const struct {
    int record, property, phase, orientation, p11Orientation;
  } shared[] = {{0, SEEBECK, 0, -1, 6}, {0, K, 0, -1, 7},    {0, RES, 0, -1, 6},    {2, SEEBECK, 0, -1, 7},
                {2, K, 0, -1, 8},       {2, COND, 0, -1, 7}, {1, SEEBECK, 0, 0, 8}, {1, RES, 0, 0, 8}};
  for (const auto& s : shared) {
    const BlockOfData &mine = set(record(s.record), s.property, s.phase, s.orientation),
                      &theirs = set(p11, s.property, 0, s.p11Orientation);
    ASSERT_EQ(theirs.getNumOfEqu(), mine.getNumOfEqu());
    for (int i = 0; i < mine.getNumOfEqu(); ++i) EXPECT_EQ(str(theirs.getEquation(i)), str(mine.getEquation(i)));
    EXPECT_EQ(str(theirs.getNote()), str(mine.getNote())) << s.record << " " << s.property;
  }
  EXPECT_EQ(str(set(p11, TD, 0, 3).getEquation(0)), str(set(record(0), TD, 0).getEquation(0)));
}

// The Ga-doped record's undoped samples are the Ca3Co4O9 record's two studies.
TEST(ThermoelectricsP17, TheGaDopedRecordRepeatsTheUndopedCobaltite) {
  for (int p : {SEEBECK, K, RES, COND})
    for (int q = 0; q < 2; ++q) {
      const BlockOfData &mine = set(record(6), p, 0, q), &theirs = set(record(5), p, q);
      for (int i = 0; i < mine.getNumOfEqu(); ++i) EXPECT_EQ(str(theirs.getEquation(i)), str(mine.getEquation(i)));
      EXPECT_EQ(str(theirs.getNote()), str(mine.getNote())) << p << " " << q;
      EXPECT_EQ(str(DataTest::phaseLabel(record(5), p, q)), str(DataTest::orientationLabel(record(6), p, 0, q)));
    }
}

// The ageing and manganite studies gave resistivities, the others conductivities.
TEST(ThermoelectricsP17, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i = 0; i < 11; ++i) {
    const long id = record(i).getUniqueID();
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return id == 16288 || id == 15575; });
  }
  EXPECT_EQ(35, pairs);
}

// The titanate's pairs are Arrhenius curves: ln(resistivity) in 1 / T.
TEST(ThermoelectricsP17, TheTitanatesPairsAreArrheniusCurves) {
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& r = set(record(8), RES, q);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, r.getEquationType()) << q;
    EXPECT_NEAR(std::exp(DataTest::polynomialValue(r.getEquation(0), 1 / 800.0)), valueAt(r, RES, 800), 1e-9) << q;
    EXPECT_EQ(568, r.getTemperature(0));
  }
  EXPECT_GT(valueAt(set(record(8), RES, 0), RES, 600), valueAt(set(record(8), RES, 0), RES, 1000));
}

// Labels differ by property within one sample: the aged 386 h sample's pair
// says 384 h, the solvothermal NiTe pair carries the pure carriers, phase 0 of
// the NiTe conductivity is the composite.
TEST(ThermoelectricsP17, LabelsThatDifferByProperty) {
  EXPECT_EQ("aged 386 h at $$850C$$", str(DataTest::phaseLabel(record(7), SEEBECK, 3)));
  EXPECT_EQ("aged 384 h at $$850C$$", str(DataTest::phaseLabel(record(7), RES, 3)));
  EXPECT_EQ("5 vol % NiTe (solvothermal)", str(DataTest::orientationLabel(record(1), SEEBECK, 1, 4)));
  EXPECT_NE(std::string::npos, str(DataTest::orientationLabel(record(1), RES, 1, 4)).find("EE(9.85^19)EE"));
  EXPECT_EQ("NiTe composite", str(DataTest::phaseLabel(record(1), K, 0)));
  EXPECT_EQ("sintered at $$1080C$$", str(DataTest::phaseLabel(record(8), K, 0)));
}

// Single densities of the oxides; the manganite's note says 74% to 76% dense
// where its source wrote 743%.
TEST(ThermoelectricsP17, DensitiesAndTheMendedPreparationNote) {
  const double density[] = {4.68, 4.68, 4.68, 4.98};
  const int which[] = {5, 6, 7, 10};
  for (int i = 0; i < 4; ++i) {
    const BlockOfData& d = set(record(which[i]), RHO, 0);
    EXPECT_TRUE(d.isSinglePointData()) << which[i];
    EXPECT_NEAR(density[i], valueAt(d, RHO, 293.15), 1e-9) << which[i];
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(record(8), RHO, 0));
  DataTest::forEachDataSet(record(10), [](int p, int, int, const BlockOfData& d) {
    if (p == RHO) return;
    EXPECT_NE(std::string::npos, str(d.getNote()).find(", 74% to 76% dense, ")) << p;
  });
}

// The Te nanostrings and the cobaltites are p-type, the others n-type.
TEST(ThermoelectricsP17, SignsFollowTheCarriers) {
  const int signs[] = {5, 6, 3, 1, 0, 2, 5, 5, 3, 0, 5};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(signs[i], expectRecordCarrierSigns(record(i))) << i;
}

}  // namespace
