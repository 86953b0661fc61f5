// The data sets of the creep-resisting Cr-Mo steels: slots that must stay
// empty, temperatures converted when loaded, the metadata of fatigue, master
// and creep curves, isochronous time series and version histories.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "catalog/TempConversion.h"
#include "data/FeAlloysP035_P045Support.h"
#include "model/Orientation.h"
#include "model/RawData.h"

using namespace FeAlloysTest;

namespace {

// Spot-checks the stored data sets, addressing each by unique ID, property number, phase and
// orientation. The shared object serves nearly all lookups, while tests that count version
// histories build a small Steels object for one class so that other classes cannot add to the
// totals. A lookup that names no orientation refers to a set stored directly under the phase.
// Besides fixed values, many tests compare sets with each other: borrowed curves must equal their
// source, and derived properties must follow from those they were derived from.
const Steels& steels = creepSteels();
// Loads class 35 alone, for the version count further down. The first two arguments are the first
// and last class, and the last equals the number of records that class appends, as with the
// similar objects for classes 41, 44 and 45.
const Steels p035(35, 35, 1900, 1);

}  // namespace

// Pins where the sets of ID 1186 lie and which slots stay empty. Four phases of 13 times would
// give 52 isochronous slots under property 39, but 48 are filled. A gap must remain a gap, because
// the orientation number identifies the time.
TEST(FeAlloysP035, GradeTwentyTwoHoldsOnlyCurvesInDistinctSlots) {
  const Material& m = steels.byId(1186);
  EXPECT_EQ(countSets(m).curves, 110);
  EXPECT_EQ(countSets(m).singles, 0);
  // all() counts curves and single values together, so zero means that nothing at all is stored
  // under these properties.
  for (int p : {2, 9, 6, 17}) EXPECT_EQ(countSets(m, p).all(), 0) << p;
  EXPECT_EQ(countSets(m, 39).curves, 48);
  // the first and last sets written
  EXPECT_EQ(str(steels.at(1186, 0, 0).getDatasetUniqueIdentifierStr()), "1186|0|0|-1");
  // The identifier joins unique ID, property, phase and orientation with bars. A set stored at
  // phase level has -1 in the last place, as in the line above. Finding the first and the last set
  // under their own identifiers shows that neither was written to a neighbouring slot.
  EXPECT_EQ(str(steels.at(1186, 51, 1, 2).getDatasetUniqueIdentifierStr()), "1186|51|1|2");
  // two citations for the elastic modulus, no note on the measured sets
  EXPECT_NE(str(steels.at(1186, 3, 0).getReference()).find("|||"), std::string::npos);
  for (int p : {16, 1, 25, 3, 11}) EXPECT_EQ(str(steels.at(1186, p, 0).note), "") << p;
  for (int p : {0, 8}) EXPECT_EQ(steels.at(1186, p, 0).getRefTemperatureK(), 293.0) << p;
  // Properties 0 and 8 describe expansion measured from 293 K and need that reference. The sets
  // listed here have none and must report 0.0, not a leftover from an expansion set.
  for (int p : {24, 16, 1, 25, 3, 11, 19, 27}) EXPECT_EQ(steels.at(1186, p, 0).getRefTemperatureK(), 0.0) << p;
  // the 900 F isochronous family starts at 1 h, the 1050 F family ends at 100,000 h
  EXPECT_EQ(steels.orientation(1186, 39, 0, 0), nullptr);
  EXPECT_EQ(steels.orientation(1186, 39, 3, 11), nullptr);
  EXPECT_EQ(steels.orientation(1186, 39, 3, 12), nullptr);
  EXPECT_NE(steels.orientation(1186, 39, 2, 0), nullptr);
}

// Expected values go through TempConversion like the source temperatures, e.g. 1000 F becomes
// about 810.93 K. The plain 575.0 is a temperature expected directly in kelvin. Slot 9 of property
// 22 expects 0.0 because it is a master curve joining several test temperatures, so no single one
// applies.
TEST(FeAlloysP035, TestTemperaturesAreConvertedWhenLoaded) {
  const ReferenceTemperature cases[] = {
      {1186, 4, 1, 0, TempConversion::convertCtoK(20)},     {1186, 4, 1, 1, 575.0},
      {1186, 4, 0, 2, TempConversion::convertFtoK(750)},    {1186, 4, 0, 5, TempConversion::convertFtoK(1200)},
      {1186, 14, 0, 0, TempConversion::convertFtoK(700)},   {1186, 14, 1, 0, TempConversion::convertFtoK(1000)},
      {1186, 22, 0, 8, TempConversion::convertCtoK(650)},   {1186, 22, 1, 0, TempConversion::convertFtoK(850)},
      {1186, 22, 0, 9, 0.0},                                {1186, 30, 1, 3, TempConversion::convertFtoK(1050)},
      {1186, 39, 3, 10, TempConversion::convertFtoK(1050)}, {1186, 51, 1, 2, TempConversion::convertFtoK(1300)},
  };
  for (const auto& c : cases) steels.expectReferenceTemperature(c);
}

// The first number after the address depends on the property: the R ratio for fatigue (14), the
// strain rate for property 4, the creep strain in percent for 30 and the time in hours for 39.
// Putting a set under another property therefore changes what its number means.
TEST(FeAlloysP035, FatigueMasterAndCreepCurvesCarryTheirMetadata) {
  const Extras cases[] = {
      {1186, 14, 0, 0, -1, 0.004, 1.0}, {1186, 14, 1, 0, -1, 0.004, 1.0}, {1186, 4, 0, 3, 1.67e-4, 1e10, 1.0},
      {1186, 30, 0, 4, 0.5, 1e10, 1.0}, {1186, 30, 1, 4, 1.0, 1e10, 1.0}, {1186, 30, 1, 0, 1.0, 1e10, 1.0},
      {1186, 39, 0, 6, 1000, 1e10, 1.0}, {1186, 39, 2, 0, 0.1, 1e10, 1.0}, {1186, 39, 1, 12, 1e6, 1e10, 1.0},
  };
  for (const auto& c : cases) steels.expectExtras(c);
  expectMasterCurve(&steels.at(1186, 22, 0, 9), steels.orientation(1186, 22, 0, 9), {16, 723, 924, 5}, 13.02, 18.87);
  expectMasterCurve(&steels.at(1186, 22, 1, 3), steels.orientation(1186, 22, 1, 3), {21.5, 727, 839, 10}, 16.884,
                    20.774);
  // The braces begin with the Larson-Miller constant and the temperature range in K, rounded
  // outwards; the last two arguments are the ends of the parameter axis. Here 900 F is 755.37 K,
  // and 755.37 * (28 + 0) / 1000 = 21.15 for 1 h. At the other end 1050 F is 838.71 K, and 838.71
  // * (28 + 5) / 1000 = 27.68 for 100,000 h. Changing the constant means changing both ends.
  expectMasterCurve(&steels.at(1186, 30, 0, 4), steels.orientation(1186, 30, 0, 4), {28, 755, 839, 10}, 21.15, 27.68);
  expectMasterCurve(&steels.at(1186, 30, 1, 4), steels.orientation(1186, 30, 1, 4), {27, 755, 839, 10}, 20.39, 26.84);
  // the tested batch travels with the fatigue sets in air only
  EXPECT_NE(str(steels.at(1186, 14, 0, 2).getComposition()), "");
  EXPECT_EQ(str(steels.at(1186, 14, 1, 0).getComposition()), "");
  // measured points of the creep-rate curves
  EXPECT_EQ(steels.orientation(1186, 51, 0, 1)->getRawData().getNumDataPoints(), 10);
  // Raw points are kept on the orientation, apart from the fitted curve, so their number is
  // checked separately from the curve's equations.
  EXPECT_EQ(steels.orientation(1186, 51, 1, 0)->getRawData().getNumDataPoints(), 3);
}

TEST(FeAlloysP035, IsochronousTimesAreLabelledWithThousandsSeparators) {
  EXPECT_EQ(steels.orientationLabel(1186, 39, 0, 6), "1,000 h");
  EXPECT_EQ(steels.orientationLabel(1186, 39, 1, 12), "1,000,000 h");
  EXPECT_EQ(steels.orientationLabel(1186, 39, 2, 0), "0.1 h");
  EXPECT_EQ(str(steels.at(1186, 39, 2, 0).getAddEditHistoryVersionStr()), "948");
  EXPECT_EQ(str(steels.at(1186, 39, 0, 1).getAddEditHistoryVersionStr()), "948 994");
  // every curve starts at zero stress at zero strain and passes the creep
  // strength of its time: 0.5% strain gives the 0.5% creep strength
  for (int phase = 0; phase < 4; ++phase)
    for (int o = 0; o < 13; ++o) {
      // Empty slots are skipped here, because the 13 times are not filled in all four phases.
      if (!steels.orientation(1186, 39, phase, o)) continue;
      const BlockOfData& d = steels.at(1186, 39, phase, o);
      EXPECT_NEAR(valueAt(d, 39, 0.0), 0.0, 1e-9) << phase << " " << o;
    }
  // Two independent routes to one stress. 1000 F is 810.93 K, so p = 810.93 * (28 + 3) / 1000 =
  // 25.14, which lies inside the master curve's range of 21.15 to 27.68. The master curve read at
  // p must agree within 2% with the 1,000 h isochronous curve read at strain 0.005. The 28 must
  // stay equal to the constant of that master curve.
  const double hours = 1000, T = TempConversion::convertFtoK(1000);
  const double p = T * (28 + std::log10(hours)) / 1000;
  EXPECT_NEAR(valueAt(steels.at(1186, 39, 2, 6), 39, 0.005), valueAt(steels.at(1186, 30, 0, 4), 30, p),
              0.02 * valueAt(steels.at(1186, 30, 0, 4), 30, p));
  const std::string suffix = ", estimated from the 100 h and 1,000 h data";
  const std::string note = str(steels.at(1186, 39, 3, 5).note);
  // Compares the tail of the note only, leaving the heat-treatment text in front of it free to
  // change.
  EXPECT_EQ(note.substr(note.size() - suffix.size()), suffix);
  // The first argument is the number of sets in the class, 110, and the pairs say how many of them
  // carry each history. The remaining 63 are not listed; "948", seen a few lines up, is such an
  // unlisted history.
  p035.expectVersionCounts(110, {{"994", 7}, {"948 994", 40}});
}

// Covers the three 17-22A steels: their end slots, the gaps left for temperatures that were not
// tested, and the master curves. Slot numbers are not closed up when a test is missing.
TEST(FeAlloysP036, RotorSteelsHoldTheirSlotsAndMasterCurves) {
  EXPECT_EQ(str(steels.at(1187, 0, 0).getDatasetUniqueIdentifierStr()), "1187|0|0|-1");
  EXPECT_EQ(str(steels.at(1187, 22, 0, 4).getDatasetUniqueIdentifierStr()), "1187|22|0|4");
  EXPECT_EQ(str(steels.at(1188, 39, 0, 1).getDatasetUniqueIdentifierStr()), "1188|39|0|1");
  // 17-22AS is tested at 1050 F only after its 1200 F temper
  EXPECT_NE(steels.orientation(1188, 22, 0, 1), nullptr);
  // Slot 1 belongs to the 1050 F test, so in phases 1 to 3 it stays empty while slot 2 holds the
  // next temperature and slot 3 the master curve. Moving the later sets down would put them under
  // the wrong slot.
  for (int phase = 1; phase <= 3; ++phase) {
    EXPECT_EQ(steels.orientation(1188, 22, phase, 1), nullptr) << phase;
    EXPECT_NE(steels.orientation(1188, 22, phase, 2), nullptr) << phase;
    EXPECT_NE(steels.orientation(1188, 22, phase, 3), nullptr) << phase;
  }
  EXPECT_EQ(steels.orientation(1188, 22, 4, 3), nullptr);  // one test temperature, no master curve
  EXPECT_EQ(countSets(steels.byId(1189), 1).all(), 0);
  EXPECT_EQ(countSets(steels.byId(1189), 22).all(), 0);
  EXPECT_EQ(countSets(steels.byId(1187), 30).all(), 0);
  EXPECT_EQ(countSets(steels.byId(1187), 39).all(), 0);
  // The end values follow from the constant and the temperatures. For phase 0 of 1188, 1000 F at
  // 100 h gives 810.93 * (23 + 2) / 1000 = 20.27, and 1100 F at 10,000 h gives 866.48 * (23 + 4) /
  // 1000 = 23.39.
  const struct {
    long uid;
    int phase, orientation;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{1187, 0, 4, {20, 699, 867, 5}, 15.4, 20.78},   {1188, 0, 3, {23, 810, 867, 10}, 20.27, 23.39},
                 {1188, 1, 3, {20, 810, 867, 5}, 17.84, 20.78},  {1188, 2, 3, {17, 810, 867, 5}, 15.4, 18.2},
                 {1188, 3, 3, {15, 810, 867, 10}, 13.7, 16.5}};
  for (const auto& m : masters)
    expectMasterCurve(&steels.at(m.uid, 22, m.phase, m.orientation),
                      steels.orientation(m.uid, 22, m.phase, m.orientation), m.lmp, m.first, m.last);
  // 17-22AV stores its 1000 F temper in orientation 1, its 800 F temper in 0
  EXPECT_EQ(steels.orientationLabel(1189, 5, 0, 1), "quenched & tempered at $$1000F$$ to 444HB");
  EXPECT_EQ(steels.at(1189, 13, 0, 0).getTemperature(1), 588.71);
  // This note and the next differ by the word "to" before 444HB. Both are compared in full, so
  // building them from one shared text would fail one of the two checks.
  EXPECT_EQ(str(steels.at(1188, 29, 0, 5).note),
            "oil quenched and tempered at $$800F$$ for 6 h to 444HB, held at temperature for 1 hour before testing");
  EXPECT_EQ(str(steels.at(1188, 5, 0, 5).note),
            "oil quenched and tempered at $$800F$$ for 6 h 444HB, held at temperature for 1 hour before testing");
}

TEST(FeAlloysP036, ExpansionAndCreepFollowTheirReferenceTemperatures) {
  for (long uid : {1187, 1188, 1189}) {
    for (int p : {0, 8}) EXPECT_EQ(steels.at(uid, p, 0).getRefTemperatureK(), 293.0) << uid << " " << p;
    for (int p : {16, 24, 3, 11, 19, 27}) EXPECT_EQ(steels.at(uid, p, 0).getRefTemperatureK(), 0.0) << uid << " " << p;
    // 1187 keeps property 5 at phase level, hence -1, whereas the other two steels keep it per
    // orientation.
    EXPECT_EQ(str(steels.at(uid, 5, 0, uid == 1187 ? -1 : 0).getAddEditHistoryVersionStr()), "948");
  }
  // dL/L is the mean coefficient times (T - 293 K) in the two records that derive it
  for (long uid : {1188, 1189})
    for (double T : {400.0, 600.0, 900.0})
      EXPECT_NEAR(valueAt(steels.at(uid, 0, 0), 0, T), valueAt(steels.at(uid, 8, 0), 8, T) * (T - 293), 2e-5)
          << uid << " at " << T;
  // Slot 1 means 1,000 h here, while for 1186 the same time is slot 6. Orientation numbers for
  // times are local to a steel, so read the time from the label or the metadata.
  EXPECT_EQ(steels.orientationLabel(1188, 39, 0, 1), "1,000 h");
  steels.expectExtras({1188, 39, 0, 1, 1000, 1e10, 1.0});
  // Creep strain is stored in percent, so 1.0 in phase 3 corresponds to the fraction 0.01 in the
  // strain table below.
  steels.expectExtras({1188, 30, 3, 0, 1.0, 1e10, 1.0});
  steels.expectReferenceTemperature({1188, 30, 2, 0, TempConversion::convertFtoK(1000)});
  steels.expectReferenceTemperature({1188, 22, 0, 1, TempConversion::convertFtoK(1050)});
  steels.expectReferenceTemperature({1187, 22, 0, 3, TempConversion::convertFtoK(1100)});
  // the creep strength at 100 h is the isochronous curve's stress at that strain
  const double strains[] = {0.001, 0.002, 0.005, 0.01};
  // Phase n of the creep strength belongs to strains[n]: phase 2 is 0.5% strain, so its value at
  // 100 h must match the 100 h isochronous curve at 0.005. Reordering the phases or the array
  // breaks the pairing.
  for (int phase = 0; phase < 4; ++phase)
    EXPECT_NEAR(valueAt(steels.at(1188, 30, phase, 0), 30, 100), valueAt(steels.at(1188, 39, 0, 0), 39, strains[phase]),
                0.5)
        << phase;
}

// Checks sets that are written for several properties from the same source data: resistivity with
// conductivity, and one magnetisation curve with the two permeabilities. What differs between the
// copies is the property number and, for the permeabilities, the lower end and the note.
TEST(FeAlloysP037, LoopedCallsStoreOneValueOrCurveUnderEachProperty) {
  // resistivity and conductivity: one value, at orientation level for D6ac and phase level for SIQUAL 5752
  const struct {
    long uid;
    int orientation;
    double value;
    const char* text;
  } pairs[] = {{1190, 0, 2.8e-7, "heat treated LL(0.5 inch x 3.5 inch)LL rectangle bar stock"}, {11655, -1, 2e-7, ""}};
  for (const auto& c : pairs) {
    const BlockOfData& rho = steels.at(c.uid, 2, 0, c.orientation);
    const BlockOfData& sigma = steels.at(c.uid, 10, 0, c.orientation);
    EXPECT_TRUE(rho.isSinglePointData() && sigma.isSinglePointData());
    expectTwin(rho, sigma, c.text);
    EXPECT_DOUBLE_EQ(valueAt(rho, 2, 293.15), c.value);
    // The conductivity set holds the resistivity number and is inverted on evaluation: 2.8e-7
    // stored gives 1 / 2.8e-7, about 3.57e6. Storing an already inverted number would invert it
    // twice.
    EXPECT_DOUBLE_EQ(1.0 / valueAt(sigma, 10, 293.15), c.value);
  }
  EXPECT_EQ(str(steels.at(1190, 10, 0, 0).getDatasetUniqueIdentifierStr()), "1190|10|0|0");
  EXPECT_EQ(str(steels.at(11655, 10, 0).getDatasetUniqueIdentifierStr()), "11655|10|0|-1");
  // the B-H curve under three properties: the permeabilities start at 0.001 A/m
  const BlockOfData& b = steels.at(1190, 23, 0, 0);
  // The field may start at zero for B itself. Permeability divides B by the field, so its range
  // has to begin slightly above zero.
  EXPECT_EQ(b.getTemperature(0), 0.0);
  for (int p : {15, 7}) {
    const BlockOfData& mu = steels.at(1190, p, 0, 0);
    EXPECT_EQ(mu.getTemperature(0), 0.001) << p;
    // A set with n equations has n + 1 limits, so three equations give limits 0 to 3. The count is
    // asserted first because the loop reads equation k and limit k + 1.
    ASSERT_EQ(mu.getNumOfEqu(), 3);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(str(mu.getEquation(k)), str(b.getEquation(k))) << p;
      // Compares the upper limit of each segment. Limit 0 is left out since it is the one that
      // differs on purpose.
      EXPECT_EQ(mu.getTemperature(k + 1), b.getTemperature(k + 1)) << p;
    }
    EXPECT_EQ(str(mu.note), str(b.note) + ", calculated from the B v H curve") << p;
  }
  EXPECT_EQ(steels.at(1190, 31, 0, 0).getTemperature(0), 1.2e-6);
  EXPECT_EQ(countSets(steels.byId(1190), 16).all(), 0);
  EXPECT_EQ(countSets(steels.byId(1190), 1).all(), 0);
}

// The first part ties the expansion sets of two data-sheet steels together while keeping their
// densities apart; the second covers the fatigue, strength and rupture sets of D6a/D6ac. An edit
// to the shared expansion must reach both 11655 and 11704.
TEST(FeAlloysP037, DataSheetSteelsShareTheirExpansionButNotTheirDensity) {
  for (int p : {0, 8, 16}) EXPECT_TRUE(sameCurve(steels.at(11655, p, 0), steels.at(11704, p, 0))) << p;
  EXPECT_FALSE(sameCurve(steels.at(11655, 24, 0), steels.at(11704, 24, 0)));
  EXPECT_EQ(steels.at(11655, 24, 0).getNumOfEqu(), 1);
  for (long uid : {11704, 11655, 11656})
    DataTest::forEachDataSet(steels.byId(uid), [&](int p, int, int o, const BlockOfData&) {
      EXPECT_EQ(o, -1) << uid << " property " << p;  // phase-level data only
    });
  // fatigue alternates R = 0 and R = -1 over the six orientations
  for (int o = 0; o < 6; ++o) {
    const double r = o % 2 == 0 ? 0.0 : -1.0;
    steels.expectExtras({1190, 6, 0, o, r, 1e10, 1.0});
    // The comma in the searched text matters: without it "R = 0" would also match a label that
    // reads "R = 0.1". Slots 0, 2 and 4 are R = 0, slots 1, 3 and 5 are R = -1, and the label must
    // agree with the stored number.
    EXPECT_NE(steels.orientationLabel(1190, 6, 0, o).find(o % 2 == 0 ? "R = 0," : "R = -1,"), std::string::npos) << o;
  }
  steels.expectReferenceTemperature({1190, 6, 0, 4, TempConversion::convertFtoK(550)});
  steels.expectReferenceTemperature({1190, 12, 1, 0, TempConversion::convertCtoK(20)});
  steels.expectExtras({1190, 12, 1, 0, 0.004, 1e10, 1.0});
  expectMasterCurve(&steels.at(1190, 22, 0, 2), steels.orientation(1190, 22, 0, 2), {35, 505, 561, 5}, 17.5, 20.66);
  EXPECT_NE(str(steels.at(1190, 22, 0, 2).getComposition()), "");
  // the yield strength of the remelted plate has two segments below room temperature
  EXPECT_EQ(steels.at(1190, 13, 1, 2).getNumOfEqu(), 2);
  // Limit 1 is the joint between the two segments, at 173 K or about -100 C.
  EXPECT_EQ(steels.at(1190, 13, 1, 2).getTemperature(1), 173.0);
}

// Elastic constants measured on one alloy are reused for six others. The borrowed sets must show
// where they come from through the composition and the note, while the curves stay identical to
// the source. Changing the constants of 1189 thus changes seven materials.
TEST(FeAlloysP038, DataSheetSteelsBorrowTheElasticConstantsOf1722AV) {
  // one place for the handbook's 17-22AV constants: 17-22AV itself and the six data-sheet steels
  for (long uid : {11650, 11651, 11652, 11653, 11654, 11640})
    for (int p : {3, 11, 19, 27}) {
      const BlockOfData& d = steels.at(uid, p, 0);
      EXPECT_TRUE(sameCurve(d, steels.at(1189, p, 0))) << uid << " " << p;
      EXPECT_EQ(str(d.getComposition()), "bal. Fe, 0.27 C, 1.25 Cr, 0.75 Mn, 0.5 Mo, 0.65 Si max, 0.85 V (wt %)");
      // Properties 3 and 11 are taken over directly. Properties 19 and 27 are computed from them,
      // so they carry the warning about errors instead of the name of the source steel.
      EXPECT_EQ(str(d.note), p == 3 || p == 11 ? "data for 17-22AV" : "calculated from E and G, errors may be large");
    }
  // On 17-22AV itself the data are its own, so neither the borrowing note nor a separate
  // composition may appear.
  EXPECT_EQ(str(steels.at(1189, 3, 0).note), "");
  EXPECT_EQ(str(steels.at(1189, 3, 0).getComposition()), "");
  for (long uid : {11654, 11640})
    for (int p : {1, 2, 9, 10, 25}) EXPECT_EQ(countSets(steels.byId(uid), p).all(), 0) << uid << " " << p;
  // SIQUAL 7016 and 7131 share one expansion, not their densities
  for (int p : {0, 8, 16}) EXPECT_TRUE(sameCurve(steels.at(11651, p, 0), steels.at(11652, p, 0))) << p;
  EXPECT_FALSE(sameCurve(steels.at(11651, 24, 0), steels.at(11652, 24, 0)));
  EXPECT_EQ(steels.at(11640, 8, 0).getTemperature(0), 82.0);
  // The reference stays at 293 K although the curve begins at 82 K, which is about -191 C. The
  // start of the range and the zero of the expansion are separate settings.
  EXPECT_EQ(steels.at(11640, 8, 0).getRefTemperatureK(), 293.0);
  EXPECT_EQ(str(steels.at(11640, 8, 0).note), "interpolated between $$-191C$$ and $$20C$$");
  // The limit lies 0.01 K above 300 C (573.15 K), so 300 C itself is still inside the range.
  EXPECT_EQ(steels.at(11653, 24, 0).getTemperature(1), 573.16);
  const BlockOfData& sigma = steels.at(11650, 10, 0);
  // Shows the stored form directly: the conductivity set contains the resistivity 1.8e-7 as its
  // equation text. The equal limits of 293.15 K below mark a value known at one temperature only.
  EXPECT_EQ(str(sigma.getEquation(0)), "1.80000000E-07");
  EXPECT_EQ(sigma.getTemperature(0), 293.15);
  EXPECT_EQ(sigma.getTemperature(1), 293.15);
  expectTwin(steels.at(11650, 2, 0), sigma, "");
}

// The phase selects the strain rate and the orientation the temperature, so 3 rates by 6
// temperatures give the 18 curves.
TEST(FeAlloysP038, FlowCurvesOfOneBatchByStrainRateAndTemperature) {
  EXPECT_EQ(str(steels.at(11650, 1, 0).getDatasetUniqueIdentifierStr()), "11650|1|0|-1");
  EXPECT_EQ(str(steels.at(11650, 12, 0, 0).getDatasetUniqueIdentifierStr()), "11650|12|0|0");
  EXPECT_EQ(str(steels.at(11650, 12, 2, 5).getDatasetUniqueIdentifierStr()), "11650|12|2|5");
  EXPECT_EQ(countSets(steels.byId(11650), 12).curves, 18);
  const double rates[] = {0.1, 1.0, 5.0};
  for (int phase = 0; phase < 3; ++phase) {
    // Without an orientation the lookup asks for a phase-level set. None may exist next to the six
    // curves of that phase.
    EXPECT_EQ(steels.find(11650, 12, phase), nullptr);
    for (int o = 0; o < 6; ++o) {
      steels.expectExtras({11650, 12, phase, o, rates[phase], 1e10, 1.0});
      // Temperatures rise by 50 C per slot from 900 C, so slot 5 is 1150 C or 1423.15 K.
      steels.expectReferenceTemperature({11650, 12, phase, o, TempConversion::convertCtoK(900 + 50 * o)});
      EXPECT_EQ(steels.at(11650, 12, phase, o).getNumOfEqu(), 3);
    }
  }
  // the flow stress rises with strain rate and falls with temperature
  for (int o = 0; o < 6; ++o)
    for (int phase = 1; phase < 3; ++phase)
      EXPECT_GT(valueAt(steels.at(11650, 12, phase, o), 12, 0.3), valueAt(steels.at(11650, 12, phase - 1, o), 12, 0.3));
  // Starts at slot 1 because each curve is compared with the next cooler one. Two temperatures
  // stored in swapped slots would break the strict order.
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 1; o < 6; ++o)
      EXPECT_LT(valueAt(steels.at(11650, 12, phase, o), 12, 0.3), valueAt(steels.at(11650, 12, phase, o - 1), 12, 0.3));
}

TEST(FeAlloysP039, SharedSetsOfTheNitridingAndHySteelsAreWordForWord) {
  EXPECT_EQ(str(steels.at(11641, 0, 0).getDatasetUniqueIdentifierStr()), "11641|0|0|-1");
  EXPECT_EQ(str(steels.at(8976, 1, 0, 0).getDatasetUniqueIdentifierStr()), "8976|1|0|0");
  int shared = 0;
  // Walks the sets of 11641 and looks up the same property, phase and orientation in 11639, so
  // both the contents and the addresses have to match.
  DataTest::forEachDataSet(steels.byId(11641), [&](int p, int q, int r, const BlockOfData& d) {
    const BlockOfData& other = steels.at(11639, p, q, r);
    expectSameCurve(d, other);
    EXPECT_EQ(str(d.note), str(other.note)) << p;
    EXPECT_EQ(str(d.getComposition()), str(other.getComposition())) << p;
    ++shared;
  });
  // Guards against a loop that visits nothing and passes unnoticed. Each of the two steels has 8
  // sets in the record table, so 8 matches mean that neither has an extra one.
  EXPECT_EQ(shared, 8);
  EXPECT_EQ(str(steels.at(11639, 3, 0).note), "data for 17-22AV");
  EXPECT_TRUE(sameCurve(steels.at(11639, 3, 0), steels.at(1189, 3, 0)));
  const std::string n = "oil hardened at $$1525F$$ and tempered at $$1110F$$, same data for HY-80 and HY-100";
  for (long uid : {8976, 1191}) {
    // Resistivity and conductivity must share this note for both HY grades. The text names both
    // grades, so it has to be changed for the two together.
    expectTwin(steels.at(uid, 2, 0, 0), steels.at(uid, 10, 0, 0), n);
    expectSameCurve(steels.at(uid, 1, 0, 0), steels.at(8976, 1, 0, 0));
    expectSameCurve(steels.at(uid, 2, 0, 0), steels.at(8976, 2, 0, 0));
  }
  // one combined fatigue curve for the three HY grades
  for (long uid : {1191, 8977}) expectSameCurve(steels.at(uid, 6, 0, 0), steels.at(8976, 6, 0, 0));
  // The fatigue curve is shared, but each grade's note quotes its own strength and elongation.
  // That is why the curves are compared above and the notes are searched separately.
  const std::string hy100 = str(steels.at(1191, 6, 0, 0).note), hy130 = str(steels.at(8977, 6, 0, 0).note);
  // 22.5 % elongation: the label builder's own rounding decides the digits
  EXPECT_NE(hy100.find("UTS = SS(125.50 ksi)SS, YS = SS(110.00 ksi)SS, 2"), std::string::npos) << hy100;
  EXPECT_NE(hy100.find("% elongation, maximum stress"), std::string::npos) << hy100;
  EXPECT_NE(hy130.find("YS = SS(141.00 ksi)SS, 20% elongation, maximum stress"), std::string::npos) << hy130;
  EXPECT_EQ(steels.orientationLabel(10209, 6, 2, 0), "tested at $$20C$$, R = -1, axial, maximum stress");
  steels.expectExtras({10209, 6, 1, 0, -1, 1e10, 1.0});
}

TEST(FeAlloysP039, HySteelsLabelsSingleValuesAndStrainRates) {
  EXPECT_EQ(countSets(steels.byId(8977)).singles, 0);
  EXPECT_EQ(steels.phaseLabel(8977, 5, 0), "as-received");
  EXPECT_EQ(steels.orientationLabel(8977, 5, 0, 0), "plates");
  // Property 5 has the delivery state as phase and the product form as orientation; properties 13
  // and 29 have them the other way round. The same phase and orientation numbers therefore do not
  // point to the same specimen across these properties.
  for (int p : {13, 29}) {
    EXPECT_EQ(steels.phaseLabel(8977, p, 0), "plates");
    EXPECT_EQ(steels.orientationLabel(8977, p, 0, 0), "as-received");
  }
  const std::string spread = ", spread in data points was +/- SS(100 MPa)SS", yNote = str(steels.at(8977, 13, 1, 3).note);
  EXPECT_EQ(yNote.substr(yNote.size() - spread.size()), spread);
  // Equal first and last positions mean that the phrase occurs once; the check above has already
  // shown that it occurs at all. A second copy would appear if the shared route text also
  // mentioned the spread.
  EXPECT_EQ(yNote.find(", spread"), yNote.rfind(", spread"));  // the route text carries no spread of its own
  EXPECT_EQ(str(steels.at(8977, 29, 1, 3).note).find("spread"), std::string::npos);
  const struct {
    long uid;
    int property, orientation;
    double value;
  } singles[] = {{8976, 24, -1, 7.746}, {1191, 5, 0, 885}, {10209, 24, -1, 7.7}, {8976, 3, 0, 211.2}};
  for (const auto& c : singles) {
    const BlockOfData& d = steels.at(c.uid, c.property, 0, c.orientation);
    EXPECT_TRUE(d.isSinglePointData()) << c.uid;
    EXPECT_EQ(d.getTemperature(0), 293.15);
    EXPECT_EQ(d.getTemperature(1), 293.15);
    EXPECT_DOUBLE_EQ(valueAt(d, c.property, 293.15), c.value) << c.uid;
  }
  for (long uid : {8976, 1191}) {
    EXPECT_EQ(str(steels.at(uid, 24, 0).note), "");
    EXPECT_EQ(str(steels.at(uid, 24, 0).getReference()), "");
  }
  const struct {
    long uid;
    int orientation;
    double rate, celsius;
  } rates[] = {{8976, 0, 0.002, 20}, {8976, 4, 585, 545}, {1191, 2, 547, 245}, {8977, 3, 580, 395}, {8977, 4, 591, 545}};
  for (const auto& c : rates) {
    steels.expectExtras({c.uid, 4, 0, c.orientation, c.rate, 1e10, 1.0});
    steels.expectReferenceTemperature({c.uid, 4, 0, c.orientation, TempConversion::convertCtoK(c.celsius)});
  }
  // Phase 0 of 8976 begins with a slow test, 0.002 at 20 C, and goes up to 585 at 545 C. The
  // comparison below starts with slot 2 against slot 1, leaving the slow slot 0 out.
  steels.expectExtras({8976, 4, 1, 0, 0.0001, 1e10, 1.0});
  // the flow stress falls with the test temperature at the high strain rates
  for (long uid : {8976, 1191, 8977})
    for (int o = 2; o < 5; ++o)
      EXPECT_LT(valueAt(steels.at(uid, 4, 0, o), 4, 0.1), valueAt(steels.at(uid, 4, 0, o - 1), 4, 0.1)) << uid << " " << o;
}

TEST(FeAlloysP040, RotorSteelFlowCurvesAndTheWeldsBothRotorSteelsCarry) {
  // Six strain rates as phases times eight temperatures as orientations, running from slot 0|0 to
  // slot 5|7.
  EXPECT_EQ(countSets(steels.byId(10208), 12).curves, 48);
  EXPECT_EQ(str(steels.at(10208, 12, 0, 0).getDatasetUniqueIdentifierStr()), "10208|12|0|0");
  EXPECT_EQ(str(steels.at(10208, 12, 5, 7).getDatasetUniqueIdentifierStr()), "10208|12|5|7");
  EXPECT_EQ(str(steels.at(10208, 6, 2, 0).getDatasetUniqueIdentifierStr()), "10208|6|2|0");
  EXPECT_EQ(steels.phaseLabel(10208, 12, 3), "0.5/s");
  EXPECT_EQ(steels.orientationLabel(10208, 12, 3, 7), "tested at $$1200C$$");
  steels.expectReferenceTemperature({10208, 12, 3, 7, 1473.15});
  steels.expectExtras({10208, 12, 3, 7, 0.5, 1e10, 1.0});
  steels.expectExtras({10208, 6, 0, 0, -1, 1e10, 1.0});
  // the polynomial degree of the flow curves: 4, but 5 and 6 at the hot end of the slowest rate
  EXPECT_NE(str(steels.at(10208, 12, 0, 4).getEquation(0)).find("x5"), std::string::npos);
  EXPECT_NE(str(steels.at(10208, 12, 0, 7).getEquation(0)).find("x6"), std::string::npos);
  // The higher degree is a property of individual curves, not of the temperature: slot 7 at the
  // next rate has no fifth-power term. One common degree for all 48 curves would fail here.
  EXPECT_EQ(str(steels.at(10208, 12, 1, 7).getEquation(0)).find("x5"), std::string::npos);
  // the welds joining the two rotor steels are one data set in both
  for (int phase : {1, 2}) {
    expectSameCurve(steels.at(10208, 6, phase, 0), steels.at(10209, 6, phase, 0));
    EXPECT_EQ(str(steels.at(10208, 6, phase, 0).note), str(steels.at(10209, 6, phase, 0).note));
  }
  // Only the weld phases 1 and 2 are common to both steels. Phase 0 must differ, so copying the
  // whole property from one steel to the other is caught.
  EXPECT_FALSE(sameCurve(steels.at(10208, 6, 0, 0), steels.at(10209, 6, 0, 0)));
}

TEST(FeAlloysP040, GradeTwentyThreeRuptureBatchesAndMasterCurves) {
  for (long uid : {10208, 1192, 1193}) {
    const BlockOfData& rho = steels.at(uid, 24, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    // 10208 has 7.75 and the two grade 23 records 7.9. All three are marked as estimates and must
    // not cite a source.
    EXPECT_DOUBLE_EQ(valueAt(rho, 24, 293.15), uid == 10208 ? 7.75 : 7.9);
    EXPECT_EQ(str(rho.note), "estimated value");
    EXPECT_EQ(str(rho.getReference()), "");
  }
  EXPECT_EQ(str(steels.at(10208, 24, 0).getDatasetUniqueIdentifierStr()), "10208|24|0|-1");
  for (long uid : {1192, 1193})
    DataTest::forEachDataSet(steels.byId(uid), [&](int p, int, int, const BlockOfData&) { EXPECT_TRUE(p == 24 || p == 22) << p; });
  EXPECT_EQ(steels.phaseLabel(1193, 22, 1), "normalized 0.5 h & tempered");
  // 1192 holds one batch, 1193 two. With a density and four rupture sets per batch that makes 5
  // and 9 sets, as in the record table.
  EXPECT_EQ(steels.find(1192, 22, 1, 0), nullptr);
  int twoSegments = 0;
  for (int i = 0; i < 3; ++i) {
    const long uid = i == 0 ? 10208 : (i == 1 ? 1192 : 1193);
    DataTest::forEachDataSet(steels.byId(uid), [&](int, int, int, const BlockOfData& d) {
      // Counts the sets that are not a single equation. The expected total of 1 together with the
      // checks below pins the exception to the third curve of 1193, whose segments meet at 6840
      // and end at 60000.
      if (d.getNumOfEqu() != 1) ++twoSegments;
    });
  }
  EXPECT_EQ(twoSegments, 1);
  const BlockOfData& two = steels.at(1193, 22, 0, 2);
  EXPECT_EQ(two.getNumOfEqu(), 2);
  EXPECT_EQ(two.getTemperature(1), 6840.0);
  EXPECT_EQ(two.getTemperature(2), 60000.0);
  const struct {
    long uid;
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{1192, 0, {21, 773, 874, 5}, 17.06, 21.83}, {1193, 0, {22, 773, 874, 15}, 18.6, 23.33},
                 {1193, 1, {20, 773, 874, 7}, 17.2, 21.41}};
  for (const auto& m : masters) {
    expectMasterCurve(&steels.at(m.uid, 22, m.phase, 3), steels.orientation(m.uid, 22, m.phase, 3), m.lmp, m.first, m.last);
    // Master curves must name the tested batch too, not just the rupture curves they were fitted
    // from.
    EXPECT_NE(str(steels.at(m.uid, 22, m.phase, 3).getComposition()), "");
  }
  steels.expectReferenceTemperature({1193, 22, 1, 2, TempConversion::convertCtoK(600)});
}

TEST(FeAlloysP041, NineChromiumSteelsShareExpansionAndSpecificHeat) {
  EXPECT_EQ(str(steels.at(1194, 0, 0).getDatasetUniqueIdentifierStr()), "1194|0|0|-1");
  EXPECT_EQ(str(steels.at(1195, 25, 0).getDatasetUniqueIdentifierStr()), "1195|25|0|-1");
  // P9 carries the curves of P91 for these four properties. The note of the P9 copy puts "same
  // data as for P91, " in front of the P91 text, so rewording the P91 note has to change both.
  for (int p : {0, 16, 24, 8}) expectSameCurve(steels.at(1194, p, 0), steels.at(1195, p, 0));
  EXPECT_EQ(str(steels.at(1194, 0, 0).note), "same data as for P91, " + str(steels.at(1195, 0, 0).note));
  EXPECT_EQ(str(steels.at(1194, 16, 0).note), str(steels.at(1194, 0, 0).note));
  EXPECT_EQ(str(steels.at(1195, 16, 0).note), str(steels.at(1195, 0, 0).note));
  for (int o = 0; o < 5; ++o) expectSameSegments(steels.at(1194, 9, 0, o), steels.at(1195, 9, 0, o));
  // Slot 4 is the average over the four heat treatments. It therefore has no batch composition,
  // and its note repeats its label.
  EXPECT_EQ(str(steels.at(1195, 9, 0, 4).note), steels.orientationLabel(1195, 9, 0, 4));
  EXPECT_EQ(str(steels.at(1195, 9, 0, 4).getComposition()), "");
  EXPECT_NE(str(steels.at(1195, 9, 0, 3).getComposition()), "");
  // P9 conducts by one resistivity curve, P91 by one value
  const std::string h1 = str(steels.at(1194, 1, 0, 0).note);
  expectTwin(steels.at(1194, 2, 0), steels.at(1194, 10, 0), h1);
  expectTwin(steels.at(1195, 2, 0), steels.at(1195, 10, 0), "");
  EXPECT_TRUE(steels.at(1195, 10, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(valueAt(steels.at(1195, 2, 0), 2, 293.15), 2.4e-7);
  // no property holds both phase-level and orientation-level sets
  for (long uid : {1194, 1195}) {
    // A bit mask per property: 1 for a phase-level set, 2 for an orientation-level set. A property
    // with five orientations stays at 2; one more set at phase level would make it 3 and fail.
    std::map<int, int> levels;
    DataTest::forEachDataSet(steels.byId(uid), [&](int p, int, int o, const BlockOfData&) { levels[p] |= o < 0 ? 1 : 2; });
    for (const auto& l : levels) EXPECT_NE(l.second, 3) << uid << " property " << l.first;
  }
}

TEST(FeAlloysP041, TestTemperaturesVersionsAndRuptureData) {
  const ReferenceTemperature cases[] = {
      {1194, 4, 0, 0, 300.0},  {1195, 4, 0, 0, TempConversion::convertFtoK(80)}, {1194, 4, 0, 7, 773.1},
      {1194, 4, 1, 7, 773.15}, {1195, 22, 1, 3, 923.1},                          {1195, 22, 0, 3, TempConversion::convertCtoK(680)},
      {1195, 22, 1, 5, 0.0},   {1195, 51, 0, 3, TempConversion::convertCtoK(625)}, {1195, 14, 0, 0, 293.15},
  };
  // Nearly equal temperatures are kept as each source gives them: 300.0 against 80 F (299.82 K),
  // and 773.1 against 773.15. Rounding them to a common number would break these cases.
  for (const auto& c : cases) steels.expectReferenceTemperature(c);
  steels.expectExtras({1194, 4, 1, 11, 0.000316, 1e10, 1.0});
  steels.expectExtras({1195, 6, 0, 7, -1, 1e10, 1.0});
  const std::string n680 = str(steels.at(1195, 22, 0, 3).note);
  // rfind with position 0 can match only at the start, so this tests for a prefix. The 680 C test
  // needs its temperature in the note; the loop below makes sure that the others do not repeat
  // theirs.
  EXPECT_EQ(n680.rfind("tested at $$680C$$, ", 0), 0u);
  for (int o : {0, 1, 2, 4}) EXPECT_EQ(str(steels.at(1195, 22, 0, o).note).find("tested at"), std::string::npos) << o;
  EXPECT_EQ(str(steels.at(1195, 22, 1, 5).note), "long rupture times");
  expectMasterCurve(&steels.at(1195, 22, 0, 5), steels.orientation(1195, 22, 0, 5), {31.5, 893, 973, 10}, 30.983, 31.684);
  expectMasterCurve(&steels.at(1195, 22, 1, 5), steels.orientation(1195, 22, 1, 5), {29.0, 773, 973, 15}, 24.545, 32.245);
  const int points[] = {6, 5, 5, 8};
  for (int o = 0; o < 4; ++o) EXPECT_EQ(steels.orientation(1195, 51, 0, o)->getRawData().getNumDataPoints(), points[o]) << o;
  EXPECT_EQ(str(steels.at(1195, 51, 0, 3).getComposition()), "");
  // Curves 0 and 2 come with one composition and curve 1 with another, while curve 3 has none. The
  // batch must not be set once for the whole group.
  EXPECT_EQ(str(steels.at(1195, 51, 0, 0).getComposition()), str(steels.at(1195, 51, 0, 2).getComposition()));
  EXPECT_NE(str(steels.at(1195, 51, 0, 1).getComposition()), str(steels.at(1195, 51, 0, 0).getComposition()));
  // the fatigue limits are the curves' values at their knees
  for (int o : {2, 4, 7}) {
    // Limit 1 is the knee. Multiplying it by 0.999 evaluates the falling segment just before the
    // knee, and the last limit lies on the flat segment behind it. A gap above 0.5 means that the
    // stored fatigue limit and the curve no longer meet.
    const BlockOfData& d = steels.at(1195, 6, 0, o);
    ASSERT_EQ(d.getNumOfEqu(), 2);
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * 0.999), valueAt(d, 6, d.getTemperature(2)), 0.5) << o;
  }
  const Steels p041(41, 41, 1950, 3);
  // The 84 sets are the 39 of P9 and the 45 of P91. The pairs list 12 and 5 sets; the others, such
  // as the "948" set checked next, are left out of the list.
  p041.expectVersionCounts(84, {{"994", 12}, {"980", 5}});
  EXPECT_EQ(str(steels.at(1195, 14, 0, 0).getAddEditHistoryVersionStr()), "948");
}

TEST(FeAlloysP042, NineChromiumCastPipeAndPlateSteels) {
  EXPECT_EQ(str(steels.at(1200, 14, 0, 0).getDatasetUniqueIdentifierStr()), "1200|14|0|0");
  EXPECT_EQ(str(steels.at(1196, 0, 0).getDatasetUniqueIdentifierStr()), "1196|0|0|-1");
  EXPECT_EQ(str(steels.at(1200, 24, 0).getReference()), "");
  EXPECT_EQ(countSets(steels.byId(1200), 1).all(), 0);
  // elongation at the middle strain rate only
  EXPECT_NE(steels.find(1196, 29, 0, 1), nullptr);
  EXPECT_EQ(steels.find(1196, 29, 0, 0), nullptr);
  EXPECT_EQ(steels.find(1196, 29, 0, 2), nullptr);
  for (int o = 0; o < 3; ++o) EXPECT_NE(steels.find(1196, 13, 0, o), nullptr) << o;
  // G91 carries P92's expansion and, under another phase label, its elastic modulus
  for (int p : {0, 16, 24, 8}) {
    expectSameCurve(steels.at(1197, p, 0), steels.at(1196, p, 0));
    EXPECT_EQ(str(steels.at(1197, p, 0).note), str(steels.at(1196, p, 0).note)) << p;
  }
  // Curve and composition are the same for both steels, yet the phase labels differ. A shared
  // function for this set has to leave the label to its caller.
  expectSameCurve(steels.at(1197, 3, 0), steels.at(1196, 3, 0));
  EXPECT_EQ(str(steels.at(1197, 3, 0).getComposition()), str(steels.at(1196, 3, 0).getComposition()));
  EXPECT_EQ(steels.phaseLabel(1197, 3, 0), "tempered");
  EXPECT_EQ(steels.phaseLabel(1196, 3, 0), "normalized & tempered");
  // G91's aged specific heats are P9's
  for (int o = 1; o < 5; ++o) expectSameSegments(steels.at(1197, 9, 0, o), steels.at(1194, 9, 0, o));
  EXPECT_EQ(str(steels.at(1197, 9, 0, 4).note), "same data as for P91, average of all 4 heat treatments");
  EXPECT_NE(str(steels.at(1197, 9, 0, 1).note).find(", air cooled, aged at $$550C$$ for 500 h, data interpolated"), std::string::npos);
  // one strain-life equation for G91 at 1000 F and 1100 F
  expectSameSegments(steels.at(1197, 14, 0, 0), steels.at(1197, 14, 0, 1));
  steels.expectReferenceTemperature({1197, 14, 0, 0, TempConversion::convertFtoK(1000)});
  steels.expectReferenceTemperature({1197, 14, 0, 1, TempConversion::convertFtoK(1100)});
  EXPECT_EQ(steels.at(1197, 22, 0, 1).getNumOfEqu(), 2);
}

TEST(FeAlloysP042, P92FatigueRuptureAndFlowCurves) {
  for (int o = 0; o < 4; ++o) {
    steels.expectReferenceTemperature({1196, 14, 2, o, 1e10});
    // These four sets carry 1e10 as reference temperature, unlike the master curves, which have
    // 0.0. The check holds them to exactly that number.
    steels.expectExtras({1196, 14, 2, o, -1, 1e10, 1.0});
  }
  steels.expectExtras({1196, 14, 1, 5, -1, 0.001, 1.0});
  steels.expectReferenceTemperature({1196, 14, 1, 11, TempConversion::convertCtoK(650)});
  steels.expectReferenceTemperature({1196, 14, 1, 14, TempConversion::convertCtoK(620)});
  // the labels of the two articles end in different tags
  const std::string a = steels.orientationLabel(1196, 14, 1, 0), b = steels.orientationLabel(1196, 14, 1, 12);
  EXPECT_NE(a.substr(a.rfind(", ")), b.substr(b.rfind(", ")));
  // The 60 is the length of the expected text, including the final comma and blank. It has to
  // change with the wording.
  EXPECT_EQ(steels.orientationLabel(1196, 14, 1, 1).substr(0, 60), "tested at $$20C$$, R = -1, axial, elastic strain amplitude, ");
  // elastic plus plastic amplitude is the total amplitude at each temperature
  for (int i = 0; i < 4; ++i)
    for (double n : {300.0, 3000.0}) {
      // Slots come in threes per temperature: 3i is the total, 3i + 1 the elastic and 3i + 2 the
      // plastic amplitude. For i = 1 these are slots 3, 4 and 5. The parts were fitted separately,
      // so their sum may miss the total by up to 2%.
      const double total = valueAt(steels.at(1196, 14, 1, 3 * i), 14, n);
      EXPECT_NEAR(valueAt(steels.at(1196, 14, 1, 3 * i + 1), 14, n) + valueAt(steels.at(1196, 14, 1, 3 * i + 2), 14, n), total,
                  0.02 * total)
          << i << " at " << n;
    }
  EXPECT_NE(str(steels.at(1196, 22, 0, 4).getReference()), str(steels.at(1196, 22, 0, 3).getReference()));
  EXPECT_EQ(str(steels.at(1196, 22, 0, 4).note), str(steels.at(1196, 22, 0, 3).note));
  expectMasterCurve(&steels.at(1196, 22, 0, 5), steels.orientation(1196, 22, 0, 5), {28, 823, 1024, 15}, 23.88, 32.26);
  EXPECT_EQ(steels.at(1196, 12, 1, 0).getNumOfEqu(), 1);
  // The number of segments is fixed per phase and slot: one or two in phase 1, three throughout
  // phase 3.
  for (int o = 1; o < 5; ++o) EXPECT_EQ(steels.at(1196, 12, 1, o).getNumOfEqu(), 2) << o;
  for (int o = 0; o < 5; ++o) EXPECT_EQ(steels.at(1196, 12, 3, o).getNumOfEqu(), 3) << o;
  EXPECT_EQ(str(steels.at(1196, 12, 2, 3).getAddEditHistoryVersionStr()), "962");
  EXPECT_NE(str(steels.at(1196, 12, 0, 0).note).find(";deg;C/s"), std::string::npos);
  const int points[] = {6, 7};
  for (int o = 0; o < 2; ++o) {
    const Orientation* r = steels.orientation(1196, 51, 0, o);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getRawData().getNumDataPoints(), points[o]);
    const BlockOfData& d = steels.at(1196, 51, 0, o);
    for (int k = 0; k < points[o]; ++k) {
      double x = 0, y = 0;
      // Each raw point is a text of two numbers, of which only x is tested. x starts at 0, so a
      // text that cannot be parsed does not reuse the value of the previous point.
      std::sscanf(r->getRawData().getDataPoints()[k].text(), "%lf %lf", &x, &y);
      EXPECT_GE(x, d.getTemperature(0) * 0.99);
      // The index equal to the number of equations is the last limit, since n segments have n + 1
      // limits. Raw points may lie up to 1% outside the fitted range at either end.
      EXPECT_LE(x, d.getTemperature(d.getNumOfEqu()) * 1.01);
    }
  }
}

TEST(FeAlloysP043, ModifiedNineChromiumSteelsShareThermalGroupsAndHoldTheirRuptureBatches) {
  EXPECT_EQ(str(steels.at(1198, 0, 0).getDatasetUniqueIdentifierStr()), "1198|0|0|-1");
  EXPECT_EQ(str(steels.at(3266, 22, 0, 3).getDatasetUniqueIdentifierStr()), "3266|22|0|3");
  // one thermal group for every 9 Cr steel; E911 with its own density
  for (long uid : {1198, 3390, 3266})
    for (int p : {0, 16, 8}) {
      expectSameCurve(steels.at(uid, p, 0), steels.at(1195, p, 0));
      // The first segment ends 0.01 K above 600 C (873.15 K), so 600 C is still covered.
      EXPECT_EQ(steels.at(uid, p, 0).getTemperature(1), 873.16);
      EXPECT_EQ(steels.at(uid, p, 0).getTemperature(0), 293.0);
    }
  expectSameCurve(steels.at(3390, 24, 0), steels.at(1195, 24, 0));
  EXPECT_EQ(str(steels.at(3266, 24, 0).getEquation(0)), "-1.011373E-07x2 - 2.120469E-04x + 7.9E+00");
  EXPECT_EQ(steels.at(3390, 1, 0).getTemperature(1), 883.16);
  // the specific heats of grade 91 and T91 are one family of curves; the average is the mean of the four treatments
  for (int o = 0; o < 5; ++o) expectSameSegments(steels.at(1198, 9, 0, o), steels.at(3390, 9, 0, o));
  // Slots 0 to 3 are the treatments and slot 4 their average. The average has its own fitted
  // equation, so 1% is allowed. Editing one treatment without the average shows up here.
  for (double T : {300.0, 600.0, 900.0}) {
    double sum = 0;
    for (int o = 0; o < 4; ++o) sum += valueAt(steels.at(1198, 9, 0, o), 9, T);
    EXPECT_NEAR(sum / 4, valueAt(steels.at(1198, 9, 0, 4), 9, T), 0.01 * sum / 4) << T;
  }
  EXPECT_EQ(str(steels.at(3390, 9, 0, 2).note).rfind("same data as for P91, normalized and tempered", 0), 0u);
  EXPECT_EQ(str(steels.at(3390, 3, 0).note).rfind("same data as for P91, LL(260 mm)LL", 0), 0u);
  EXPECT_EQ(str(steels.at(3266, 3, 0).note), "same data as for Modified 9Cr-1Mo");
  EXPECT_EQ(str(steels.at(3266, 3, 0).getComposition()), "");
  for (int p : {9, 1, 14}) EXPECT_EQ(countSets(steels.byId(3266), p).all(), 0) << p;
  EXPECT_DOUBLE_EQ(valueAt(steels.at(3390, 25, 0), 25, 293.15), 0.07957739);
  // rupture: phase 0 has two temperatures and its master curve, phases 1 to 7 three and theirs
  EXPECT_EQ(steels.orientation(1198, 22, 0, 3), nullptr);
  expectMasterCurve(&steels.at(1198, 22, 0, 2), steels.orientation(1198, 22, 0, 2), {34, 823, 874, 5}, 28.99, 32.94);
  // The master curve follows the last test temperature: slot 3 in phases 1 to 7, slot 2 in phase
  // 0, which has one temperature less. Its reference temperature of 0.0 sets it apart from the
  // curves before it.
  for (int phase = 1; phase < 8; ++phase) {
    for (int o = 0; o < 4; ++o) EXPECT_NE(steels.orientation(1198, 22, phase, o), nullptr) << phase << " " << o;
    EXPECT_EQ(steels.orientation(1198, 22, phase, 4), nullptr);
    EXPECT_EQ(steels.at(1198, 22, phase, 3).getRefTemperatureK(), 0.0);
  }
  expectMasterCurve(&steels.at(1198, 22, 7, 3), steels.orientation(1198, 22, 7, 3), {26, 823, 923, 25}, 23.21, 28.42);
  EXPECT_EQ(str(steels.at(1198, 22, 7, 1).getComposition()), "");
  expectMasterCurve(&steels.at(3390, 22, 0, 5), steels.orientation(3390, 22, 0, 5), {32, 823, 999, 16}, 27.25, 35.53);
  // 725 C is 998.15 K, the hottest test, which explains the upper limit of 999 in the master curve
  // above.
  steels.expectReferenceTemperature({3390, 22, 0, 4, TempConversion::convertCtoK(725)});
  for (int phase = 0; phase < 3; ++phase) steels.expectExtras({1198, 14, phase, 0, -1, 1e10, 1.0});
  EXPECT_EQ(steels.orientationLabel(1198, 14, 0, 0), "tested at $$550C$$, R = -1, axial, total strain amplitude");
  for (int phase : {1, 2}) {
    const std::string l = steels.orientationLabel(1198, 14, phase, 0);
    // 23 is the length of the expected ending, so the check ignores the temperature and load text
    // in front of it.
    EXPECT_EQ(l.substr(l.size() - 23), "equivalent strain range");
  }
}

TEST(FeAlloysP044, NineChromiumAndRetainingRingSteels) {
  EXPECT_EQ(str(steels.at(11643, 0, 0).getDatasetUniqueIdentifierStr()), "11643|0|0|-1");
  EXPECT_EQ(str(steels.at(11643, 22, 0, 9).getDatasetUniqueIdentifierStr()), "11643|22|0|9");
  // Each pair is a property number and its value at 293.15 K. The number is held as a double for
  // the sake of the common array and cast back to int below.
  const double singles[][2] = {{1, 0.292}, {9, 0.11}, {25, 0.082396706}};
  for (const auto& s : singles) EXPECT_DOUBLE_EQ(valueAt(steels.at(11643, (int)s[0], 0), (int)s[0], 293.15), s[1]);
  // rupture time curves: ln t for the data sheet, ln-ln elsewhere
  for (int o = 0; o < 9; ++o) EXPECT_EQ((int)steels.at(11643, 22, 0, o).getEquationType(), 7) << o;
  expectMasterCurve(&steels.at(11643, 22, 0, 9), steels.orientation(11643, 22, 0, 9), {29.5, 773, 933, 5}, 25.895, 32.469);
  expectMasterCurve(&steels.at(1201, 22, 0, 4), steels.orientation(1201, 22, 0, 4), {40, 823, 974, 10}, 33.76, 43.54);
  // Equation types differ by source: 7 for the nine data-sheet curves of 11643 and 3 for these
  // four. A curve filed under the wrong type would be evaluated with another time transformation.
  for (int o = 0; o < 4; ++o) EXPECT_EQ((int)steels.at(1201, 22, 0, o).getEquationType(), 3) << o;
  int withRaw = 0;
  for (int i = 0; i < steels.records(); ++i) {
    const Material& m = steels.record(i);
    if (m.getUniqueID() != 10204 && m.getUniqueID() != 10205 && m.getUniqueID() != 1195 && m.getUniqueID() != 1196 &&
        m.getUniqueID() != 1186)
      continue;
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData&) {
      // Raw data belong to orientations, so a phase-level set (r below 0) yields a null pointer
      // and is not counted. Only 10204 and 10205 add to the counter, and the expected 2 means one
      // such curve in each.
      const Orientation* o = r >= 0 ? DataTest::orientation(m, p, q, r) : nullptr;
      if (o && o->hasRawData() && (m.getUniqueID() == 10204 || m.getUniqueID() == 10205)) ++withRaw;
    });
  }
  EXPECT_EQ(withRaw, 2);
  EXPECT_EQ(steels.orientation(10204, 22, 0, 0)->getRawData().getNumDataPoints(), 6);
  EXPECT_EQ(steels.orientation(10205, 22, 0, 0)->getRawData().getNumDataPoints(), 8);
  // the retaining-ring steel: a density and two strain-life curves
  EXPECT_EQ(countSets(steels.byId(1199)).all(), 3);
  for (int phase = 0; phase < 2; ++phase) {
    steels.expectExtras({1199, 14, phase, 0, -1, 1e10, 1.0});
    steels.expectReferenceTemperature({1199, 14, phase, 0, 293.15});
  }
  EXPECT_EQ(str(steels.at(1203, 13, 0, 0).getEquation(0)), "558.0E+00");
  // The equation is a bare constant, so evaluation at 500 must return the same 558.0.
  EXPECT_DOUBLE_EQ(valueAt(steels.at(1203, 13, 0, 0), 13, 500), 558.0);
  EXPECT_NE(str(steels.at(10205, 4, 0, 1).note).find("at $$650C$$: UTS = SS(370.00 MPa)SS, YS = SS(340.00 MPa)SS, 21% elongation"),
            std::string::npos);
  EXPECT_NE(str(steels.at(10204, 4, 0, 0).note).find("at room temperature: UTS = SS(708.00 MPa)SS"), std::string::npos);
}

TEST(FeAlloysP044, ReducedActivationSteelByPhase) {
  // Phase 0 has two orientations for each elastic constant and phase 1 one. The four properties
  // are laid out alike, so the same phase and orientation give constants that belong together.
  for (int p : {3, 11, 27, 19}) {
    EXPECT_NE(steels.orientation(3220, p, 0, 0), nullptr) << p;
    EXPECT_NE(steels.orientation(3220, p, 0, 1), nullptr) << p;
    EXPECT_NE(steels.orientation(3220, p, 1, 0), nullptr) << p;
    EXPECT_NE(steels.orientation(3220, p, 2, 0), nullptr) << p;
    EXPECT_EQ(steels.orientation(3220, p, 1, 1), nullptr) << p;
    EXPECT_EQ(steels.at(3220, p, 2, 0).getTemperature(0), 257.0) << p;
  }
  // the constants of one phase agree with each other
  for (double T : {300.0, 450.0, 600.0}) {
    const double e = valueAt(steels.at(3220, 3, 1, 0), 3, T), g = valueAt(steels.at(3220, 11, 1, 0), 11, T);
    const double nu = valueAt(steels.at(3220, 19, 1, 0), 19, T);
    // For an isotropic solid nu = E / (2G) - 1. With E = 208 and G = 80, for instance, this is
    // 0.3. Changing one of the three curves alone breaks the relation.
    EXPECT_NEAR(e / (2 * g) - 1, nu, 0.01) << T;
  }
  for (double T : {300.0, 800.0, 1200.0}) {
    const double e = valueAt(steels.at(3220, 3, 2, 0), 3, T), k = valueAt(steels.at(3220, 27, 2, 0), 27, T);
    const double nu = valueAt(steels.at(3220, 19, 2, 0), 19, T);
    // Bulk modulus from K = E / (3 (1 - 2 nu)): E = 210 and nu = 0.3 would give 175. The tolerance
    // is 1% of K, whereas the check above uses an absolute 0.01.
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), k, 0.01 * k) << T;
  }
  EXPECT_EQ(str(steels.at(3220, 19, 1, 0).note).rfind("calculated from E and G, errors may be large, normalized at", 0), 0u);
  EXPECT_EQ(str(steels.at(3220, 9, 0, 0).getAddEditHistoryVersionStr()), "982");
  const Steels p044(44, 44, 1990, 8);
  // The 69 sets are the sum over the eight records of the class. The one "982" entry is the
  // specific heat checked just above.
  p044.expectVersionCounts(69, {{"982", 1}});
  DataTest::forEachDataSet(steels.byId(3220), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_NE(str(d.getComposition()), "") << p;
  });
  EXPECT_EQ(steels.at(3220, 21, 0).getTemperature(2), 873.1);
  steels.expectReferenceTemperature({3220, 12, 0, 0, TempConversion::convertCtoK(25)});
  steels.expectExtras({3220, 12, 0, 3, 0.001, 1e10, 1.0});
}

TEST(FeAlloysP045, ValveSteelsVm12AndAfc260) {
  const BlockOfData& rho = steels.at(3103, 2, 0);
  const BlockOfData& sigma = steels.at(3103, 10, 0);
  expectTwin(rho, sigma, "");
  EXPECT_DOUBLE_EQ(valueAt(rho, 2, 293.15), 9e-7);
  // Again the inverse of the resistivity: 1 / 9e-7 is 1,111,111, so 1.111e6 needs the tolerance of
  // 1e3.
  EXPECT_NEAR(valueAt(sigma, 10, 293.15), 1.111e6, 1e3);
  // The value equals 500 / 4184, that is 500 J/(kg K) written in cal/(g K).
  EXPECT_NEAR(valueAt(steels.at(3103, 9, 0), 9, 293.15), 0.11950286806883365, 1e-9);
  EXPECT_NE(str(steels.at(3103, 0, 0).getReference()).find("|||"), std::string::npos);
  for (int o = 0; o < 8; ++o)
    steels.expectReferenceTemperature({1205, 22, 0, o, TempConversion::convertCtoK(550 + 10 * o)});
  // Slots 0 to 7 run from 550 C to 620 C in steps of 10 C, and slot 8 joins them. The range of 823
  // to 894 K encloses 823.15 K and 893.15 K.
  expectMasterCurve(&steels.at(1205, 22, 0, 8), steels.orientation(1205, 22, 0, 8), {17, 823, 894, 5}, 17.28, 19.65);
  for (int p : {13, 5, 3}) {
    EXPECT_NE(steels.find(1205, p, 0), nullptr) << p;
    EXPECT_EQ(steels.phaseLabel(1205, p, 0), "tempered");
  }
  // Here "tempered" labels the orientation, while for the three properties above it labels the
  // phase. A lookup for property 1 therefore has to name orientation 0.
  EXPECT_EQ(steels.orientationLabel(1205, 1, 0, 0), "tempered");
  // AFC-260: every set at orientation level
  DataTest::forEachDataSet(steels.byId(8990), [&](int p, int, int o, const BlockOfData&) { EXPECT_GE(o, 0) << p; });
  EXPECT_EQ(steels.at(8990, 6, 0, 2).getTemperature(2), 7e6);
  for (int o : {0, 1}) EXPECT_EQ(steels.at(8990, 6, 0, o).getTemperature(steels.at(8990, 6, 0, o).getNumOfEqu()), 1e7);
  const BlockOfData& notched = steels.at(8990, 6, 1, 2);
  EXPECT_EQ(notched.getNumOfEqu(), 3);
  EXPECT_EQ(str(notched.getEquation(2)), "3.42747060E+02");
  EXPECT_NEAR(valueAt(notched, 6, 199000), 342.747, 2.0);  // the curve meets its fatigue limit
  // The last number is 3.0 for the notched specimens of phase 1 and 1.0 for phase 0. Leaving it at
  // 1.0 would make notched data look like smooth-bar data.
  steels.expectExtras({8990, 6, 1, 0, 0.1, 1e10, 3.0});
  steels.expectExtras({8990, 6, 0, 1, 0.1, 1e10, 1.0});
  steels.expectExtras({8990, 39, 1, 4, 1000, 1e10, 1.0});
  EXPECT_EQ(steels.orientationLabel(8990, 39, 1, 4), "1,000 h");
  steels.expectExtras({8990, 30, 1, 2, 0.5, 1e10, 1.0});
  expectMasterCurve(&steels.at(8990, 30, 0, 2), steels.orientation(8990, 30, 0, 2), {44, 755, 783, 5}, 34, 36.8);
  expectMasterCurve(&steels.at(8990, 22, 0, 2), steels.orientation(8990, 22, 0, 2), {35, 755, 784, 5}, 27.21, 29.75);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(steels.at(8990, 3, 0, o).getNumOfEqu(), 2) << o;
    EXPECT_EQ(steels.at(8990, 3, 1, o).getNumOfEqu(), 1) << o;
  }
  // the supplied isochronous curves pass the 0.2% creep strength of their time
  // (the quoted 10 h curve follows the quoted 900 F creep curve, 3.6% above the master curve)
  for (int o = 1; o < 5; ++o) {
    // The time is read from the set's own metadata, so a wrong stored time makes the stress
    // comparison fail as well. For 1,000 h, p = 755.37 * (44 + 3) / 1000 = 35.50, inside the
    // master curve's range of 34 to 36.8. The strain 0.002 is the 0.2% of that curve, and 44 must
    // stay equal to its constant.
    const double hours = steels.at(8990, 39, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    const double p = TempConversion::convertFtoK(900) * (44 + std::log10(hours)) / 1000;
    const double cs = valueAt(steels.at(8990, 30, 0, 2), 30, p);
    EXPECT_NEAR(valueAt(steels.at(8990, 39, 0, o), 39, 0.002), cs, 0.02 * cs) << o;
  }
  for (long uid : {1205, 8990}) {
    EXPECT_EQ(steels.byId(uid).getTsol(), 0.0);
    EXPECT_EQ(steels.byId(uid).getTliq(), 0.0);
  }
  const Steels p045(45, 45, 2000, 4);
  // 78 is 13 + 17 + 43 + 5, the sets of the four records. The empty list means that no separate
  // history is expected to be counted in this class.
  p045.expectVersionCounts(78, {});
}
