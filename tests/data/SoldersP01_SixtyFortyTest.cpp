// The near-eutectic solder 60 Sn - 40 Pb (zDefineSoldersEtcP01): its one
// record, the sets on each property, the test conditions its phases and
// orientations stand for (strain rate, test temperature, hold time, total
// strain) and the metadata and texts that follow from them.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

const Solders& s() { return sixtyForty(); }
const long UID = 2738;

TEST(SoldersP01_SixtyForty, AppendsOneRecord) {
  EXPECT_EQ(s().start() + 1, s().end());
  // The slot just after the last record must still show the id -1, so a builder that wrote a
  // second, uncounted record fails here.
  EXPECT_EQ(-1, s().materials()[(FXint)s().end()].getUniqueID());
  const Material& m = s().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("60 Sn - 40 Pb (wt %)", str(m.getFullName()));
  EXPECT_EQ("Sn Pb", str(m.getElementFamily()));
  EXPECT_EQ("L13600", str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
  EXPECT_EQ(byWeight({{SN, 60}, {PB, 40}}), str(m.getComposition()));
  // 183 C and 187 C in kelvin. The comparison is exact, so a value that picked up rounding in a
  // Celsius conversion would not pass.
  EXPECT_EQ(456.15, m.getTsol());
  EXPECT_EQ(460.15, m.getTliq());
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
}

TEST(SoldersP01_SixtyForty, Carries114SetsOn21Properties) {
  const struct {
    int property, sets;
  } rows[] = {
      {P::DENSITY, 2}, {P::DL_L, 1}, {P::CTE, 1}, {P::MTE, 1}, {P::THERMAL_CONDUCTIVITY, 3}, {P::VISCOSITY, 1},
      {P::SURFACE_TENSION, 1}, {P::ELECTRICAL_RESISTIVITY, 2}, {P::ELECTRICAL_CONDUCTIVITY, 2},
      {P::ELASTIC_MODULUS, 1}, {P::SHEAR_MODULUS, 1}, {P::POISSONS_RATIO, 1}, {P::BULK_MODULUS, 1},
      {P::ULTIMATE_TENSILE_STRENGTH, 1}, {P::PERCENT_ELONGATION, 1}, {P::YIELD_STRENGTH, 3},
      {P::TRUE_STRESS_TRUE_STRAIN, 18}, {P::COMP_YIELD_STRENGTH, 2}, {P::ISOCHRONOUS_CREEP, 43},
      {P::CREEP_STRENGTH, 22}, {P::CREEP_RATE, 6},
  };
  const Material& m = s().byId(UID);
  int sum = 0;
  for (const auto& r : rows) {
    // all() is needed here rather than the curve count alone: one of the two densities is a single
    // value, and counting only curves would give 1 for that row.
    EXPECT_EQ(r.sets, countSets(m, r.property).all()) << r.property;
    sum += r.sets;
  }
  EXPECT_EQ(114, sum);
  // The table's sum and the record's own count must both reach 114. A set stored on a property
  // that the table does not list raises only the second count, so it shows up here.
  EXPECT_EQ(114, DataTest::countDataSets(m));
  EXPECT_EQ(1, countSets(m).singles);
  int phaseLevel = 0, orientationLevel = 0;
  // A negative orientation index marks a set stored directly on its phase.
  DataTest::forEachDataSet(m, [&](int, int, int r, const BlockOfData&) { ++(r < 0 ? phaseLevel : orientationLevel); });
  EXPECT_EQ(18, phaseLevel);  // 17 curves and the single value
  // Made up of 18 stress-strain, 2 compressive yield, 43 isochronous, 22 creep-strength and 6
  // creep-rate sets, plus 3 yield sets and the 2 ranges of the solid's thermal conductivity.
  EXPECT_EQ(96, orientationLevel);
}

// The solid's one density is a room-temperature value, in another phase
// than the melt's curve.
TEST(SoldersP01_SixtyForty, TheSolidDensityIsASingleValueBesideTheMeltCurve) {
  const BlockOfData& solid = s().at(UID, P::DENSITY, 0);
  EXPECT_TRUE(solid.isSinglePointData());
  EXPECT_EQ(1, solid.getNumOfEqu());
  // A single value is kept as one equation whose two breakpoints coincide, so its range is just
  // the one temperature at which it is evaluated below.
  EXPECT_EQ(293.15, solid.getTemperature(0));
  EXPECT_EQ(293.15, solid.getTemperature(1));
  EXPECT_NEAR(8.42, DataChecker::value(solid, P::DENSITY, 293.15), 1e-9);
  const BlockOfData& melt = s().at(UID, P::DENSITY, 1);
  EXPECT_FALSE(melt.isSinglePointData());
  EXPECT_EQ(462, melt.getTemperature(0));
  // Expansion of the melt is referred to the temperature where the melt curves begin, 462 K, a
  // little above the liquidus of 460.15 K. Moving that first breakpoint means moving both
  // reference temperatures with it.
  EXPECT_EQ(462, s().at(UID, P::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(462, s().at(UID, P::MTE, 1).getRefTemperatureK());
}

TEST(SoldersP01_SixtyForty, ConductivityPairsShareTheResistivityCurve) {
  for (int phase : {0, 1}) {
    const BlockOfData& rho = s().at(UID, P::ELECTRICAL_RESISTIVITY, phase);
    const BlockOfData& sigma = s().at(UID, P::ELECTRICAL_CONDUCTIVITY, phase);
    // Both phases are checked, the solid as well as the melt. The stored equation gives
    // resistivity in either set, so whoever reads the conductivity has to take the reciprocal.
    EXPECT_EQ(rho.getEquation(0), sigma.getEquation(0)) << phase;
    EXPECT_EQ(rho.getTemperature(0), sigma.getTemperature(0)) << phase;
    EXPECT_EQ(rho.getTemperature(1), sigma.getTemperature(1)) << phase;
    // With no note on the resistivity, the conductivity's note is the reciprocal remark and
    // nothing else.
    EXPECT_EQ("", str(rho.getNote()));
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY.text(), str(sigma.getNote()));
  }
  EXPECT_EQ(1273.16, s().at(UID, P::ELECTRICAL_RESISTIVITY, 1).getTemperature(1));
}

TEST(SoldersP01_SixtyForty, SolidConductivityHasARangeAboveAndOneBelowRoomTemperature) {
  EXPECT_EQ("above room temperature", s().orientationLabel(UID, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("below room temperature", s().orientationLabel(UID, P::THERMAL_CONDUCTIVITY, 0, 1));
  const BlockOfData& cold = s().at(UID, P::THERMAL_CONDUCTIVITY, 0, 1);
  ASSERT_EQ(3, cold.getNumOfEqu());
  const double zones[] = {4, 18, 39, 90};
  // Three equations need four breakpoints, hence k runs to 3 inclusive: equation 0 covers 4 to 18
  // K, equation 1 covers 18 to 39 K and equation 2 covers 39 to 90 K.
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(zones[k], cold.getTemperature(k));
  // The upper range starts at 293 K while the lower one ends at 90 K, so neither orientation
  // covers the temperatures between.
  EXPECT_EQ(293, s().at(UID, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(0));
  EXPECT_EQ(462, s().at(UID, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0));
}

// The phase of an isochronous curve is its test temperature, the orientation
// its hold time, whose text gives the label, the note and the metadata.
TEST(SoldersP01_SixtyForty, IsochronousCurvesAreNumberedByTemperatureAndHoldTime) {
  // Position in this list is the orientation number. The hold times are kept as text because the
  // label and the note must repeat them exactly, as in "0.75 h"; the number is parsed from the
  // same text.
  const char* const holds[] = {"0.02", "0.05", "0.1", "0.2", "0.3", "0.4", "0.5", "0.75", "1", "2", "3", "4", "6"};
  const int temperatures[] = {-55, -30, 0, 23, 75, 125};
  // Adds up to 43, the isochronous count in the property table.
  const int perPhase[] = {6, 10, 11, 5, 5, 6};
  const Material& m = s().byId(UID);
  for (int q = 0; q < 6; ++q) {
    SCOPED_TRACE(testing::Message() << "phase " << q);
    EXPECT_EQ("tested at $$" + std::to_string(temperatures[q]) + "C$$, in compression, " +
                  ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL.text(),
              s().phaseLabel(UID, P::ISOCHRONOUS_CREEP, q));
    int curves = 0;
    for (int r = 0; r < 13; ++r) {
      const BlockOfData* d = DataTest::dataSet(m, P::ISOCHRONOUS_CREEP, q, r);
      // Not every hold time was run at every temperature. A missing one leaves its number empty
      // instead of shifting the later ones down, so 0.1 h is orientation 2 in whichever phase has
      // it.
      if (!d) continue;
      ++curves;
      EXPECT_EQ(std::string(holds[r]) + " h", s().orientationLabel(UID, P::ISOCHRONOUS_CREEP, q, r));
      EXPECT_EQ(std::atof(holds[r]), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NE(std::string::npos, str(d->getNote()).find("data for " + std::string(holds[r]) + " h, "));
      // Adding 273.15 can leave a difference in the last bit, which this comparison tolerates and
      // an exact one would not.
      EXPECT_DOUBLE_EQ(temperatures[q] + 273.15, d->getRefTemperatureK());
      // A straight line through the origin first: one linear term.
      EXPECT_EQ(0, d->getTemperature(0));
      // Ending in x and holding no space means the equation is one term with no constant added,
      // which is why the stress at zero strain is exactly 0.
      const std::string first = str(d->getEquation(0));
      EXPECT_EQ('x', first.back()) << first;
      EXPECT_EQ(std::string::npos, first.find(' ')) << first;
      EXPECT_EQ(0.0, DataChecker::value(*d, P::ISOCHRONOUS_CREEP, 0));
    }
    EXPECT_EQ(perPhase[q], curves);
  }
  // The per-phase counts do not say which hold times are filled. These checks fix the two ends:
  // 0.02 h exists only at -55 C and 6 h only at 0 C.
  EXPECT_TRUE(DataTest::dataSet(m, P::ISOCHRONOUS_CREEP, 0, 0));
  for (int q = 1; q < 6; ++q) EXPECT_FALSE(DataTest::dataSet(m, P::ISOCHRONOUS_CREEP, q, 0)) << q;
  EXPECT_TRUE(DataTest::dataSet(m, P::ISOCHRONOUS_CREEP, 2, 12));
  for (int q : {0, 1, 3, 4, 5}) EXPECT_FALSE(DataTest::dataSet(m, P::ISOCHRONOUS_CREEP, q, 12)) << q;
}

TEST(SoldersP01_SixtyForty, CreepStrengthIsNumberedByTotalStrainAndTemperature) {
  const char* const strains[] = {"2", "3", "5", "7.5", "10"};
  // Here temperature is the orientation and strain the phase, the reverse of the isochronous
  // curves. The list also starts at -30 C, so index 1 means 0 C here but -30 C there.
  const int temperatures[] = {-30, 0, 23, 75, 125};
  const Material& m = s().byId(UID);
  int curves = 0;
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(std::string(strains[q]) + "% " + ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL.text(),
              s().phaseLabel(UID, P::CREEP_STRENGTH, q));
    for (int r = 0; r < 5; ++r) {
      const BlockOfData* d = DataTest::dataSet(m, P::CREEP_STRENGTH, q, r);
      if (!d) continue;
      ++curves;
      EXPECT_EQ("tested at $$" + std::to_string(temperatures[r]) + "C$$", s().orientationLabel(UID, P::CREEP_STRENGTH, q, r));
      EXPECT_EQ(std::atof(strains[q]), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(temperatures[r] + 273.15, d->getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
    }
  }
  // The 5 by 5 grid of strains and temperatures less the three gaps named below.
  EXPECT_EQ(22, curves);
  EXPECT_FALSE(DataTest::dataSet(m, P::CREEP_STRENGTH, 0, 0));  // no 2 % curve at -30 C
  EXPECT_FALSE(DataTest::dataSet(m, P::CREEP_STRENGTH, 3, 2));  // none at 23 C for 7.5 %
  EXPECT_FALSE(DataTest::dataSet(m, P::CREEP_STRENGTH, 4, 2));  // and 10 %
}

// Stress-strain phases are the strain rates; the yield sets use the same
// numbers as orientations of the casting.
TEST(SoldersP01_SixtyForty, StrainRatesNumberTheTensileSets) {
  // One index serves as the phase of the stress-strain curves and as the orientation of the yield
  // sets. The rate is listed apart from its label because the third label carries superscript
  // markup. The temperature counts 5, 8 and 5 make up the 18 stress-strain sets.
  const struct {
    int index;
    const char* phase;
    const char* yield;
    double rate;
    int temperatures;
  } rates[] = {
      {0, "0.0167/s", "0.0167/s strain rate", 0.0167, 5},
      {1, "0.00167/s", "0.00167/s strain rate", 0.00167, 8},
      {2, "EE(1.67^-4)EE/s", "EE(1.67^-4)EE/s strain rate", 0.000167, 5},
  };
  const Material& m = s().byId(UID);
  for (const auto& r : rates) {
    SCOPED_TRACE(r.phase);
    EXPECT_EQ(r.phase, s().phaseLabel(UID, P::TRUE_STRESS_TRUE_STRAIN, r.index));
    EXPECT_EQ(r.yield, s().orientationLabel(UID, P::YIELD_STRENGTH, 0, r.index));
    EXPECT_EQ(r.rate, s().at(UID, P::YIELD_STRENGTH, 0, r.index).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // Lower than any kelvin temperature, so the first curve found passes the ascending check.
    double last = -300;
    int n = 0;
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, P::TRUE_STRESS_TRUE_STRAIN, r.index, o);
      if (!d) continue;
      ++n;
      EXPECT_EQ(r.rate, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_GT(d->getRefTemperatureK(), last);  // ascending test temperatures
      last = d->getRefTemperatureK();
      const std::string label = s().orientationLabel(UID, P::TRUE_STRESS_TRUE_STRAIN, r.index, o);
      // Rounding comes before the cast because subtracting 273.15 may give something like
      // 22.999..., which a bare cast would cut to 22 instead of 23.
      EXPECT_EQ(label, "tested at $$" + std::to_string((int)std::lround(last - 273.15)) + "C$$");
      // The first segment of each stress-strain curve ends at the same strain, 0.01.
      EXPECT_EQ(0.01, d->getTemperature(1));
    }
    EXPECT_EQ(r.temperatures, n);
  }
  EXPECT_EQ("casting", s().phaseLabel(UID, P::YIELD_STRENGTH, 0));
}

TEST(SoldersP01_SixtyForty, CreepRateCurvesKeepTheirPointsAsPassed) {
  // Number of points in each creep-rate curve, by orientation; only the second has 7.
  const int points[] = {5, 7, 5, 5, 5, 5};
  for (int r = 0; r < 6; ++r) {
    const Orientation* o = s().orientation(UID, P::CREEP_RATE, 0, r);
    ASSERT_TRUE(o) << r;
    ASSERT_TRUE(o->hasRawData()) << r;
    EXPECT_EQ(points[r], o->getRawData().getNumDataPoints()) << r;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, o->getEquationType());
  }
  // Not sorted by rate: the -55 C list gives 1.68e-4 before 1.30e-4.
  const std::vector<FXString> p = s().orientation(UID, P::CREEP_RATE, 0, 0)->getRawData().getDataPoints();
  // Loading must keep the order given: sorting the points by ascending rate would reverse this
  // comparison.
  EXPECT_GT(std::atof(p[2].text()), std::atof(p[3].text()));
  // The first and last orientations are the -55 C and 125 C tests.
  EXPECT_DOUBLE_EQ(218.15, s().at(UID, P::CREEP_RATE, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(398.15, s().at(UID, P::CREEP_RATE, 0, 5).getRefTemperatureK());
}

// One casting note and one citation serve every set of the compression
// source: 2 yield, 43 isochronous, 22 creep-strength and 6 creep-rate sets.
TEST(SoldersP01_SixtyForty, TheCompressionSourceSharesOneNoteAndCitation) {
  const std::string casting = str(s().at(UID, P::COMP_YIELD_STRENGTH, 0, 0).getNote());
  const std::string citation = str(s().at(UID, P::COMP_YIELD_STRENGTH, 0, 0).getReference());
  int n = 0;
  DataTest::forEachDataSet(s().byId(UID), [&](int, int, int, const BlockOfData& d) {
    // Sets are picked by their citation alone, so one whose citation differs by a character is
    // skipped without a failure here and is caught only by the final count.
    if (str(d.getReference()) != citation) return;
    ++n;
    // Position 0 means the note begins with the casting text; a set may add its own conditions
    // after it, as the isochronous sets do with their hold time.
    EXPECT_EQ(0u, str(d.getNote()).find(casting)) << str(d.getNote());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(73, n);
}

}  // namespace
