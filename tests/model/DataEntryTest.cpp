#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "model/Material.h"
#include "tests/model/ModelTestCurves.h"
#include "notes/PhaseOrientationNames.h"

namespace {

// Sets the ID before any data is entered, since it is the first field of every data set's
// identifier.
Material withId(long id) {
  Material m;
  m.setUniqueID(id);
  return m;
}

// Gives null when the property does not exist, so a test can assert on the result instead of
// crashing on the way down.
const Phase* phaseOf(const Material& m, int p, int q) {
  const Property* property = m.getProperty(p);
  return property ? property->getPhase(q) : nullptr;
}

const Orientation* orientationOf(const Material& m, int p, int q, int r) {
  const Phase* phase = phaseOf(m, p, q);
  return phase ? phase->getOrientation(r) : nullptr;
}

}  // namespace

TEST(DataEntry, SingleValueAtPhaseLevel) {
  Material m = withId(832);
  // Property 3, phase 0, no orientation. The single value is stored like a curve: one polynomial
  // whose text is the constant and whose two break points are both 293.15 K.
  m.setSinglePointRTData(3, 0, "solid", "", "ref", 1.9, "948");
  ASSERT_TRUE(m.getAvailableProperty(3));
  const Phase* phase = phaseOf(m, 3, 0);
  ASSERT_TRUE(phase);
  EXPECT_TRUE(phase->getAvailability());
  EXPECT_FALSE(phase->getDoesPhaseHaveAnyOrientations());
  EXPECT_EQ(phase->getNumEquation(), 1);
  EXPECT_DOUBLE_EQ(phase->getTemperature(0), 293.15);
  EXPECT_DOUBLE_EQ(phase->getTemperature(1), 293.15);
  EXPECT_STREQ(phase->getEquation(0).text(), "1.90000000E+00");
  EXPECT_EQ(phase->getEquationType(), EquationTypeEnums::POLYNOMINAL);
  EXPECT_DOUBLE_EQ(phase->getRefTemperatureK(), 0);
  // 1e10 marks a value that was not given; 0 would not do, as it could be a real one.
  EXPECT_DOUBLE_EQ(phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e10);
  EXPECT_DOUBLE_EQ(phase->getTrueStrainAtOnsetOfNecking_eNStrainRate(), 1e10);
  EXPECT_DOUBLE_EQ(phase->getDataSet()->getKtForFatigue(), 1e10);
  EXPECT_TRUE(phase->isSinglePointData());
  // The fields are unique ID, property, phase and orientation; -1 in the last says that the data
  // hangs on the phase itself.
  EXPECT_STREQ(phase->getDatasetUniqueIdentifierStr().text(), "832|3|0|-1");
  EXPECT_STREQ(phase->getAddEditHistoryVersionStr().text(), "948");
}

TEST(DataEntry, SingleValueAtOrientationLevel) {
  Material m = withId(832);
  m.setSinglePointRTData(3, 0, 2, "solid", "a-axis", "", "", 1.9, "948");
  const Orientation* o = orientationOf(m, 3, 0, 2);
  ASSERT_TRUE(o);
  // Six decimals here but eight for the same value at phase level, so the two texts differ
  // although the numbers are equal.
  EXPECT_STREQ(o->getEquation(0).text(), "1.900000E+00");
  EXPECT_STREQ(o->getDatasetUniqueIdentifierStr().text(), "832|3|0|2");
  EXPECT_DOUBLE_EQ(o->getKtForFatigue(), 1e10);
  EXPECT_TRUE(phaseOf(m, 3, 0)->getDoesPhaseHaveAnyOrientations());
}

TEST(DataEntry, MeanExpansionSingleValueHasRoomTemperatureReference) {
  Material m = withId(1);
  // Both calls pass 5.0 after the value, but the property decides what becomes of it. Density
  // keeps it as the extra value with a reference temperature of 0; mean expansion drops it,
  // leaving 1e10, and gets 293.15 K as its reference.
  m.setSinglePointRTData(DefinePropNames::MTE, 0, "solid", "", "", 12e-6, 5.0, "948");
  m.setSinglePointRTData(DefinePropNames::DENSITY, 0, "solid", "", "", 7800, 5.0, "948");
  const Phase* mte = phaseOf(m, DefinePropNames::MTE, 0);
  EXPECT_DOUBLE_EQ(mte->getRefTemperatureK(), 293.15);
  EXPECT_DOUBLE_EQ(mte->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e10);
  const Phase* density = phaseOf(m, DefinePropNames::DENSITY, 0);
  EXPECT_DOUBLE_EQ(density->getRefTemperatureK(), 0);
  EXPECT_DOUBLE_EQ(density->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 5.0);
}

TEST(DataEntry, ValuesTheCallerDoesNotPass) {
  Material m = withId(5);
  // In order: the constant, the lowest and highest temperature, and the spread in per cent, as the
  // getters in the Larson-Miller test below show.
  const LMP_info lmp(20.0, 700, 1100, 10);
  // Each call uses another property, so that no entry overwrites one that the table below still
  // has to check.
  m.setData(1, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(3, 0, 0, "solid", "plate", "", "", 293.15, 2, POLY, X2, EQ2, "948");
  m.setData(6, 0, 0, "solid", "bar", "", "", 293.15, 2, POLY, X2, EQ2,
            FatigueMetaData(-1.0, 1e10, 2.5), "948");
  m.setData(4, 0, 0, "solid", "bar", "", "", 293.15, 2, POLY, X2, EQ2,
            StressStrainMetaData(1e-3, -0.05), "948");
  m.setData(22, 0, 0, "solid", "bar", "", "", Composition(), lmp, 0, 2, EquationTypeEnums::LMP, X2,
            EQ2, "948");
  m.setData(13, 0, 0, "solid", "bar", "", "", 293.15, 2, POLY, X2, EQ2, 1e-3, "948");
  m.setData(51, 0, 0, "solid", "bar", "", "", 0, 2, POLY, X2, EQ2,
            RawData(std::vector<FXString>{"1e-9 100"}), "948");
  m.setSinglePointRTData(24, 0, 1, "solid", "bar", "", "", 7.8, "948");
  m.setData(2, 0, "solid", "", "", Composition(0, "x"), 0, 2, POLY, X2, EQ2, 0.5, 0.25, "948");

  // An orientation of -1 selects the phase's own data set. Kt is where the overloads differ most:
  // 1.0 for orientation curves without a given one, but 1e10 for phase-level data, stress-strain
  // curves and single values.
  const struct {
    int property;
    int orientation;
    double extra1, extra2, Kt;
    int lmpMinT;
  } table[] = {
      {1, -1, 1e10, 1e10, 1e10, 0},      // phase-level curve
      {3, 0, 1e10, 1e10, 1.0, 0},        // plain orientation curve
      {6, 0, -1.0, 1e10, 2.5, 0},        // fatigue
      {4, 0, 1e-3, -0.05, 1e10, 0},      // stress-strain
      {22, 0, 1e10, 1e10, 1.0, 700},     // Larson-Miller
      {13, 0, 1e-3, 1e10, 1.0, 0},       // one extra value
      {51, 0, 1e10, 1e10, 1.0, 0},       // raw points
      {24, 1, 1e10, 1e10, 1e10, 0},      // single value, orientation level
      {2, -1, 0.5, 0.25, 1e10, 0},       // phase-level curve with both extras
  };
  for (const auto& row : table) {
    const Phase* phase = phaseOf(m, row.property, 0);
    ASSERT_TRUE(phase) << row.property;
    const BlockOfData* data =
        row.orientation < 0 ? phase->getDataSet() : phase->getOrientation(row.orientation)->getDataSet();
    ASSERT_TRUE(data) << row.property;
    EXPECT_DOUBLE_EQ(data->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), row.extra1)
        << row.property;
    EXPECT_DOUBLE_EQ(data->getTrueStrainAtOnsetOfNecking_eNStrainRate(), row.extra2) << row.property;
    EXPECT_DOUBLE_EQ(data->getKtForFatigue(), row.Kt) << row.property;
    EXPECT_EQ(data->getLMP_MinT(), row.lmpMinT) << row.property;
  }
  EXPECT_DOUBLE_EQ(orientationOf(m, 6, 0, 0)->getKtForFatigue(), 2.5);
  // The orientation's getter gives the strain without its sign, while the data set keeps -0.05 as
  // entered, which the table checks.
  EXPECT_DOUBLE_EQ(orientationOf(m, 4, 0, 0)->getTrueStrainAtOnsetOfNecking_eNStrainRate(), 0.05);
  EXPECT_TRUE(orientationOf(m, 51, 0, 0)->hasRawData());
  EXPECT_EQ(orientationOf(m, 51, 0, 0)->getRawData().getNumDataPoints(), 1);
  EXPECT_STREQ(phaseOf(m, 2, 0)->getComposition().text(), "x");
}

TEST(DataEntry, CurveStoresItsBreakPointsAndTexts) {
  Material m = withId(9);
  // Blanks around the note and the reference are trimmed, but the ||| inside the reference must
  // survive.
  m.setData(0, 1, "solid", "  typical  ", " a|||b ", 293.15, 2, POLY, X2, EQ2, "878 988 990");
  const Phase* phase = phaseOf(m, 0, 1);
  EXPECT_EQ(phase->getNumEquation(), 2);
  // Two equations have three break points, so index 2 is the upper end of the second one.
  EXPECT_DOUBLE_EQ(phase->getTemperature(2), 800);
  EXPECT_STREQ(phase->getEquation(1).text(), "3.0");
  EXPECT_STREQ(phase->getDataSet()->note.text(), "typical");
  EXPECT_STREQ(phase->getDataSet()->reference.text(), "a|||b");
  EXPECT_STREQ(phase->getDatasetUniqueIdentifierStr().text(), "9|0|1|-1");
  // The history is a list of versions separated by blanks; 990 is the one that counts as the
  // latest.
  EXPECT_EQ(phase->getLastAddEditHistoryVersion(), 990);
}

TEST(DataEntry, PhaseNameLastCallWinsOrientationNameKeptForDatabaseMaterials) {
  Material m = withId(3);
  m.setData(1, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  // The same property and phase again: the new data set replaces the old one and the phase takes
  // the new name, trimmed.
  m.setData(1, 0, " annealed ", "second", "", 0, 2, POLY, X2, EQ2, "948");
  const Phase* phase = phaseOf(m, 1, 0);
  EXPECT_STREQ(phase->getName().text(), "annealed");
  EXPECT_STREQ(phase->getDataSet()->note.text(), "second");

  m.setData(3, 0, 5, "solid", "plate", "", "", 0, 2, POLY, X2, EQ2, "948");
  // Renames the phase but not the orientation, which stays "plate" because this is not a user
  // material.
  m.setData(3, 0, 5, "tempered", "bar", "", "", 0, 2, POLY, X2, EQ2, "948");
  EXPECT_STREQ(phaseOf(m, 3, 0)->getName().text(), "tempered");
  EXPECT_STREQ(orientationOf(m, 3, 0, 5)->getName().text(), "plate");

  Material user;
  // The flag has to be set before the data is entered, since it decides whether the second call
  // may rename the orientation; the data set carries it as well.
  user.setIsUserMat(true);
  user.setData(3, 0, 5, "solid", "plate", "", "", 0, 2, POLY, X2, EQ2, "100");
  user.setData(3, 0, 5, "solid", " bar ", "", "", 0, 2, POLY, X2, EQ2, "100");
  EXPECT_STREQ(orientationOf(user, 3, 0, 5)->getName().text(), "bar");
  EXPECT_TRUE(orientationOf(user, 3, 0, 5)->getDataSet()->getIsUserMat());
  EXPECT_STREQ(orientationOf(user, 3, 0, 5)->getDatasetUniqueIdentifierStr().text(), "-1|3|0|5");
}

TEST(DataEntry, LarsonMillerInformationStaysForALaterPlainEntry) {
  Material m = withId(4);
  m.setData(22, 0, 0, "solid", "bar", "", "", LMP_info(20.0, 700, 1100, 10), 0, 2,
            EquationTypeEnums::LMP, X2, EQ2, "948");
  // The plain curve replaces the equation type but not the Larson-Miller fields. Code that reads
  // them must therefore look at the equation type first: a lowest temperature of 700 does not
  // prove that the curve is a Larson-Miller one.
  m.setData(22, 0, 0, "solid", "bar", "", "", 0, 2, POLY, X2, EQ2, "948");
  const Orientation* o = orientationOf(m, 22, 0, 0);
  EXPECT_EQ(o->getEquationType(), EquationTypeEnums::POLYNOMINAL);
  EXPECT_EQ(o->getLMP_MinT(), 700);
  EXPECT_EQ(o->getLMP_MaxT(), 1100);
  EXPECT_DOUBLE_EQ(o->getLMP_Constant(), 20.0);
  EXPECT_EQ(o->getDataSet()->getLMP_info().getPercentSpread(), 10);
}

TEST(DataEntry, IndicesOutOfRangeStoreNothing) {
  Material m = withId(1);
  // One index at a time is just outside its range: property 52 or -1, phase 86 or -1, orientation
  // 64 or -2.
  m.setData(52, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(-1, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(1, 86, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(1, -1, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(3, 0, 64, "solid", "x", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(3, 0, -2, "solid", "x", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setSinglePointRTData(5, 90, "solid", "", "", 1.0, "948");
  m.setSinglePointRTData(5, 0, 100, "solid", "x", "", "", 1.0, "948");
  // Some of the calls above had a valid property and a bad phase or orientation. They must not
  // leave an empty property behind that then counts as available.
  for (int k = 0; k < Material::NUM_PROPERTIES; ++k) EXPECT_FALSE(m.getAvailableProperty(k)) << k;

  // A bad index on a property that exists leaves it as it was.
  m.setData(1, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  // 85 is the highest phase index accepted; the next call, with 86, is refused.
  m.setData(1, 85, "liquid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(1, 86, "gas", "", "", 0, 2, POLY, X2, EQ2, "948");
  // The phase is valid and just the orientation is bad, yet the phase name must not become "vapor"
  // either: a refused call changes nothing at all.
  m.setData(1, 0, 64, "vapor", "x", "", "", 0, 2, POLY, X2, EQ2, "948");
  EXPECT_STREQ(phaseOf(m, 1, 0)->getName().text(), "solid");
  EXPECT_STREQ(phaseOf(m, 1, 85)->getName().text(), "liquid");
  EXPECT_FALSE(phaseOf(m, 1, 0)->getDoesPhaseHaveAnyOrientations());
  // Counts slots up to the highest phase in use, 85 + 1 = 86, though only phases 0 and 85 were
  // entered. Code that walks them must expect gaps.
  EXPECT_EQ(m.getProperty(1)->phases.used(), 86);
}

TEST(DataEntry, MaterialWithoutUniqueIdMakesIdentifiersStartingWithMinusOne) {
  Material m;
  // Without a unique ID the first field is -1, so such identifiers do not tell two materials
  // apart.
  m.setData(1, 2, "solid", "", "", 0, 2, POLY, X2, EQ2, PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  EXPECT_STREQ(phaseOf(m, 1, 2)->getDatasetUniqueIdentifierStr().text(), "-1|1|2|-1");
  EXPECT_STREQ(phaseOf(m, 1, 2)->getAddEditHistoryVersionStr().text(), "948");
}

TEST(DataEntry, IdentifierText) {
  EXPECT_STREQ(Material::returnUniquePropertyIDStr(832, 24, 2, 0).text(), "832|24|2|0");
  EXPECT_STREQ(Material::returnUniquePropertyIDStr(832, 0, 1, -1).text(), "832|0|1|-1");
  EXPECT_STREQ(Material::returnUniquePropertyIDStr(-1, -1, -1, -1).text(), "-1|-1|-1|-1");
  // The largest and smallest 64-bit IDs must come out in full, the latter with 20 characters.
  EXPECT_STREQ(Material::returnUniquePropertyIDStr(9223372036854775807L, 51, 85, 63).text(),
               "9223372036854775807|51|85|63");
  // Written as a subtraction because 9223372036854775808 does not fit a long, and the minus sign
  // is not part of the literal.
  EXPECT_STREQ(Material::returnUniquePropertyIDStr(-9223372036854775807L - 1, 0, 0, 0).text(),
               "-9223372036854775808|0|0|0");
}
