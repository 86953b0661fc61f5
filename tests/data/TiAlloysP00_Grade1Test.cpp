// Ti Grade 1 (zDefineTiAlloysP00): the record, the commercially pure block
// it opens with and its own tensile, stress-strain and S-N data sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/TiAlloysTestSupport.h"
#include "model/CompoStr.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;

// Each lookup below is keyed by this id, then property, phase and, where given, orientation.
// Leaving the orientation out, or passing -1, reaches the phase-level set, while 0 and up reach
// the orientation sets. A phase index has a meaning only together with its property, so phase 1 is
// the liquid for density but a test material for the stress-strain curves.
constexpr long UID = 2831;
const Titanium& ti() { return grade1(); }

TEST(TiAlloysP00_Grade1, AppendsOneRecordAtTheIndex) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  // The slot at end() must still hold the unset id -1, which shows that the definition advanced
  // the index by exactly the one record it wrote.
  EXPECT_EQ(-1, ti().materials()[(FXint)ti().end()].getUniqueID());  // nothing written past it
  const Material& m = ti().record(0);
  expectIdentity(m, UID, "Ti Grade 1", "Timetal 35A",
                 "bal. Ti, 0.03 N max, 0.1 C max, (0.01-0.0125) H max, 0.18 O max, 0.2 Fe max (wt %)", 0.0, 1940.15);
  expectDesignations(m, {{0, "R50250"},
                         {1, "3.7025"},
                         {2, "Ti-P11 / Ti-P01"},
                         {4, "B265 / B337 / B338 / B363 / B381 / B861 / B862 / F67"},
                         {9, "TA-1"}});
  // The same 35 comes back as the sum of the table in the next test, and as 32 default plus 3
  // special histories further down. A data set added to the grade changes all of these numbers
  // together.
  EXPECT_EQ(35, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// Per property: the phases with a phase-level set and the number of
// orientation sets of each phase.
TEST(TiAlloysP00_Grade1, SetsByPropertyPhaseAndOrientation) {
  // A row with false and 0, such as CTE in phase 0, asserts that no set exists there. It adds
  // nothing to the total.
  const struct {
    int property, phase;
    bool phaseLevel;
    int orientations;
  } rows[] = {
      {P::DL_L, 0, true, 0},           {P::DL_L, 1, true, 0},
      {P::MTE, 0, true, 0},            {P::MTE, 1, true, 0},
      {P::CTE, 0, false, 0},           {P::CTE, 1, true, 0},
      {P::DENSITY, 0, true, 0},        {P::DENSITY, 1, true, 0},
      {P::THERMAL_CONDUCTIVITY, 0, false, 1}, {P::THERMAL_CONDUCTIVITY, 1, true, 0},
      {P::THERMAL_DIFFUSIVITY, 0, false, 1},  {P::THERMAL_DIFFUSIVITY, 1, true, 0},
      {P::SPECIFIC_HEAT, 0, true, 0},  {P::SPECIFIC_HEAT, 1, true, 0},
      {P::ELASTIC_MODULUS, 0, true, 0}, {P::SHEAR_MODULUS, 0, true, 0},
      {P::POISSONS_RATIO, 0, true, 0}, {P::BULK_MODULUS, 0, true, 0},
      {P::HEMI_TOTAL_EMISSIVITY, 0, false, 2},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, true, 0}, {P::YIELD_STRENGTH, 0, true, 0},
      {P::PERCENT_ELONGATION, 0, true, 0},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, false, 2}, {P::TRUE_STRESS_TRUE_STRAIN, 1, false, 3},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, false, 2},
      {P::FATIGUE_S_N_CURVE, 0, false, 3}, {P::FATIGUE_S_N_CURVE, 1, false, 3},
  };
  int total = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property << " phase " << r.phase);
    EXPECT_EQ(r.phaseLevel, ti().find(UID, r.property, r.phase) != nullptr);
    // Orientations are counted upward from 0 until the first lookup that gives nullptr, so they
    // have to be numbered without gaps. A set stored behind a gap would not be counted here.
    int n = 0;
    while (ti().find(UID, r.property, r.phase, n)) ++n;
    EXPECT_EQ(r.orientations, n);
    // The stress-strain rows, for example, add 2 + 3 + 2 = 7 and the S-N rows 3 + 3 = 6.
    total += (r.phaseLevel ? 1 : 0) + n;
  }
  // This sum covers only the listed rows. It rules out further sets because countSets found the
  // same 35 over the whole record in the first test.
  EXPECT_EQ(35, total);  // no set outside the table
  EXPECT_EQ(nullptr, ti().find(UID, P::SPECIFIC_HEAT, 2));
}

TEST(TiAlloysP00_Grade1, IdentifiersCarryTheUniqueId) {
  // The text is unique id, property number, phase and orientation, with -1 for a phase-level set.
  // Renumbering a property constant therefore changes these identifiers.
  EXPECT_EQ("2831|0|1|-1", str(ti().at(UID, P::DL_L, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2831|1|0|0", str(ti().at(UID, P::THERMAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
}

// Only the expansion sets of the block have a reference temperature; the
// test temperatures of the grade's own curves are converted at load.
TEST(TiAlloysP00_Grade1, ReferenceTemperatures) {
  // Zero marks a set without a reference temperature. The 800 F curve is expected at (800 - 32) /
  // 1.8 + 273.15 = 699.82 K; the Celsius ones are written out already, for example -60 C as 213.15
  // and -196 C as 77.15.
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {P::DL_L, 0, -1, 293},    {P::MTE, 0, -1, 293},   {P::DL_L, 1, -1, 1941}, {P::MTE, 1, -1, 1941},
      {P::CTE, 1, -1, 0},       {P::DENSITY, 0, -1, 0}, {P::SPECIFIC_HEAT, 1, -1, 0},
      {P::ELASTIC_MODULUS, 0, -1, 0}, {P::HEMI_TOTAL_EMISSIVITY, 0, 1, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 0},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, (800 - 32) / 1.8 + 273.15},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 1, 773.15},
      {P::TRUE_STRESS_TRUE_STRAIN, 1, 2, 293.15},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, 1, 293.15},
      {P::FATIGUE_S_N_CURVE, 0, 0, 293.15},
      {P::FATIGUE_S_N_CURVE, 1, 0, 293.15},
      {P::FATIGUE_S_N_CURVE, 1, 1, 213.15},
      {P::FATIGUE_S_N_CURVE, 1, 2, 77.15},
  };
  // The tolerance is there for the rounding that a unit conversion leaves in the last digits.
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, ti().at(UID, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.property << "|" << r.phase << "|" << r.orientation;
}

// Break points written as kelvin values stay as written.
TEST(TiAlloysP00_Grade1, KelvinBreakPointsAreNotConverted) {
  // Exact comparison is intended, as a value that went through a conversion would hardly match.
  // 600 F, for instance, computes to 588.7056 K and not to the 588.71 expected below.
  EXPECT_EQ(1073.16, ti().at(UID, P::ELASTIC_MODULUS, 0).getTemperature(2));
  EXPECT_EQ(1088.71, ti().at(UID, P::HEMI_TOTAL_EMISSIVITY, 0, 0).getTemperature(2));
  EXPECT_EQ(2155.41, ti().at(UID, P::DENSITY, 1).getTemperature(1));
  EXPECT_EQ(2188.16, ti().at(UID, P::THERMAL_CONDUCTIVITY, 1).getTemperature(1));
  EXPECT_EQ(588.71, ti().at(UID, P::PERCENT_ELONGATION, 0).getTemperature(1));
  EXPECT_EQ(293.0, ti().at(UID, P::PERCENT_ELONGATION, 0).getTemperature(0));
  EXPECT_EQ(77.0, ti().at(UID, P::YIELD_STRENGTH, 0).getTemperature(0));
}

// Strain rates of the stress-strain curves and the fatigue metadata.
TEST(TiAlloysP00_Grade1, MetadataCarryTheSourcesValues) {
  // The value 1e10 appears for the curve whose label says that its strain rate is unknown, so it
  // must not be read as a rate. The S-N sets carry -1 in the same place.
  const struct {
    int property, phase, orientation;
    double extra1;
  } rows[] = {
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 1e10},    {P::TRUE_STRESS_TRUE_STRAIN, 0, 1, 1e10},
      {P::TRUE_STRESS_TRUE_STRAIN, 1, 0, 0.00067}, {P::TRUE_STRESS_TRUE_STRAIN, 1, 2, 0.00067},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, 0, 0.0001},  {P::TRUE_STRESS_TRUE_STRAIN, 2, 1, 0.0001},
      {P::FATIGUE_S_N_CURVE, 0, 0, -1},            {P::FATIGUE_S_N_CURVE, 0, 2, -1},
      {P::FATIGUE_S_N_CURVE, 1, 0, -1},            {P::FATIGUE_S_N_CURVE, 1, 2, -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    // The last two arguments, the second extra and Kt, are the same for all rows of this grade.
    FeAlloysTest::expectExtras(ti().at(UID, r.property, r.phase, r.orientation), r.extra1, 1e10, 1.0);
  }
}

TEST(TiAlloysP00_Grade1, FitTypesOfTheFatigueCurves) {
  for (int o = 0; o < 3; ++o) {
    // The fit type decides how the stored coefficients are evaluated. With the two types exchanged
    // the coefficients would be unchanged, but the stresses would be wrong.
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, ti().at(UID, P::FATIGUE_S_N_CURVE, 0, o).getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, ti().at(UID, P::FATIGUE_S_N_CURVE, 1, o).getEquationType());
  }
}

// The sloped part of each axial curve meets its fatigue limit at the
// inner break point; the rotating-beam curve of the ultrafine grain gives
// the source's stresses at its ends.
TEST(TiAlloysP00_Grade1, FatigueCurvesMeetTheirLimits) {
  const double limits[] = {163.878, 211.601, 419.293};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = ti().at(UID, P::FATIGUE_S_N_CURVE, 1, o);
    // The x axis of an S-N set is the number of cycles, so getTemperature returns cycles here, not
    // kelvin.
    const double knee = d.getTemperature(1);
    // Going 0.1 % below the knee selects the sloped segment. The two segments need to meet only
    // within 1 %, about 1.6 for the first limit, whereas the flat part at 5e6 cycles is held to
    // 1e-3.
    EXPECT_NEAR(limits[o], FeAlloysTest::valueAt(d, P::FATIGUE_S_N_CURVE, knee * 0.999), 0.01 * limits[o]) << o;
    EXPECT_NEAR(limits[o], FeAlloysTest::valueAt(d, P::FATIGUE_S_N_CURVE, 5e6), 1e-3) << o;
    EXPECT_GT(FeAlloysTest::valueAt(d, P::FATIGUE_S_N_CURVE, 230000), limits[o]) << o;
  }
  const BlockOfData& ufg = ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(800.9, FeAlloysTest::valueAt(ufg, P::FATIGUE_S_N_CURVE, 1e4), 0.1);
  EXPECT_NEAR(513.4, FeAlloysTest::valueAt(ufg, P::FATIGUE_S_N_CURVE, 1e7), 0.1);
  // Finer grain lasts longer at every stress: the curves do not cross.
  for (double n : {2e4, 1e5, 1e6, 1e7}) {
    // Orientations 0 to 2 run from the finest grain to the coarsest, so the stress at a given life
    // must fall in that order. Reordering the sets breaks this check.
    double s0 = FeAlloysTest::valueAt(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, n);
    double s1 = FeAlloysTest::valueAt(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 1), P::FATIGUE_S_N_CURVE, n);
    double s2 = FeAlloysTest::valueAt(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 2), P::FATIGUE_S_N_CURVE, n);
    EXPECT_GT(s0, s1) << n;
    EXPECT_GT(s1, s2) << n;
  }
}

// The grade's solid expansion is one curve with the later grades': it is
// the source's 8-decimal form of the same coefficients.
TEST(TiAlloysP00_Grade1, SolidExpansionAndItsNotes) {
  const BlockOfData& dll = ti().at(UID, P::DL_L, 0);
  EXPECT_EQ("data for elemental titanium", str(dll.note));
  EXPECT_EQ("data for elemental titanium, 8% error", str(ti().at(UID, P::MTE, 0).note));
  // Expansion is counted from the reference temperature of 293 K, so the curve has to vanish
  // there. Coefficients rounded to 8 decimals do so only approximately.
  EXPECT_NEAR(0.0, FeAlloysTest::valueAt(dll, P::DL_L, 293), 1e-8);
  // The expected text is joined from the reference constants, so rewording a citation does not
  // break the test, but changing their order does. The page number belongs to the second citation.
  const std::string twoCitations = str(ReferencesGovernment::AECD_3706_1952) +
                                   str(NoteAndReference::getReferenceSeparator()) +
                                   str(ReferencesGovernment::MIL_HDBK_5H_ROOT) + ", p5-9";
  EXPECT_EQ(twoCitations, str(dll.getReference()));
  EXPECT_EQ(twoCitations, str(ti().at(UID, P::DENSITY, 0).getReference()));
  // The first emissivity segment is a constant.
  const BlockOfData& e = ti().at(UID, P::HEMI_TOTAL_EMISSIVITY, 0, 0);
  EXPECT_DOUBLE_EQ(FeAlloysTest::valueAt(e, P::HEMI_TOTAL_EMISSIVITY, 600),
                   FeAlloysTest::valueAt(e, P::HEMI_TOTAL_EMISSIVITY, 900));
}

// The tested material of the moduli is made at load from atom per cent
// with the element records' atomic weights.
TEST(TiAlloysP00_Grade1, ModulusCompositionIsMadeWithTheAtomicWeights) {
  int count = 8;
  // Entries of elements and atoms pair up by position, and count must equal their length.
  int elements[] = {21, 12, 22, 25, 5, 7, 6, 0};
  double atoms[] = {0, 0.426, 0.255, 0.058, 0.067, 0.011, 0.001, 0.0005};
  const std::string expected = str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms));
  // Without this check, an error text on both sides would satisfy the comparisons below.
  EXPECT_NE(str(CompoStr::COMPO_ERROR), expected);
  EXPECT_NE(std::string::npos, expected.find(" or "));
  EXPECT_EQ(expected, str(ti().at(UID, P::ELASTIC_MODULUS, 0).getComposition()));
  EXPECT_EQ(expected, str(ti().at(UID, P::SHEAR_MODULUS, 0).getComposition()));
  EXPECT_EQ("", str(ti().at(UID, P::POISSONS_RATIO, 0).getComposition()));
  EXPECT_EQ("99.99% Ti from Goodfellow", str(ti().at(UID, P::HEMI_TOTAL_EMISSIVITY, 0, 1).getComposition()));
}

TEST(TiAlloysP00_Grade1, VersionHistories) {
  EXPECT_EQ("948 970", str(ti().at(UID, P::SPECIFIC_HEAT, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(ti().at(UID, P::THERMAL_CONDUCTIVITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(ti().at(UID, P::THERMAL_DIFFUSIVITY, 1).getAddEditHistoryVersionStr()));
  int defaults = 0;
  // The three unnamed arguments are property, phase and orientation. The three sets checked above
  // have other histories, which leaves 35 - 3 = 32.
  DataTest::forEachDataSet(ti().byId(UID), [&](int, int, int, const BlockOfData& d) {
    if (str(d.getAddEditHistoryVersionStr()) == "948") ++defaults;
  });
  EXPECT_EQ(32, defaults);
}

// Notes and labels built from the label functions, joined in the order written.
TEST(TiAlloysP00_Grade1, NotesAndLabelsEndWithTheirBuiltTexts) {
  const std::string maxStress = str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  auto endsWith = [](const std::string& s, const std::string& tail) {
    // The size test must come first: the subtraction is unsigned and would wrap for a short
    // string, and compare would then throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  EXPECT_TRUE(endsWith(str(ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 1, 0).note),
                       str(UserLabels::UTS_et_al_MPa_at_RT(920, 875, 11))));
  // A whole-number elongation has to be printed without a decimal.
  EXPECT_EQ(std::string::npos, str(UserLabels::UTS_et_al_MPa_at_RT(920, 875, 11)).find("11.0"));
  // The label takes the test temperature in Celsius, while the same curve stores it as -196 +
  // 273.15 = 77.15 K.
  EXPECT_TRUE(endsWith(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 1, 2).note),
                       str(UserLabels::UTS_et_al_MPa_at_T(-196, 752, 467)) + ", " + maxStress));
  EXPECT_TRUE(endsWith(ti().orientationLabel(UID, P::FATIGUE_S_N_CURVE, 0, 1), ", " + maxStress));
  // The label keeps the source's Fahrenheit value even though the reference temperature of this
  // curve is stored in kelvin.
  EXPECT_EQ("tested at $$800F$$, unknown strain rate", ti().orientationLabel(UID, P::TRUE_STRESS_TRUE_STRAIN, 0, 0));
  // One phase index, two labels.
  EXPECT_EQ("annealed plate", ti().phaseLabel(UID, P::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_EQ("hot-extruded bar", ti().phaseLabel(UID, P::FATIGUE_S_N_CURVE, 0));
}

}  // namespace
