// The separator and Ti - 6 Al - 4 V (zDefineTiAlloysP04): the two records,
// the table of counts of the alloy's data sets, the resistivity pair, the
// conversions done at load, the metadata, the master curves and the
// isochronous curves derived from them, the shared texts and the measured
// creep-rate points.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FunctionsForDataInput.h"
#include "data/TiAlloysTestSupport.h"
#include "model/Orientation.h"
#include "model/RawData.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

// Every lookup below is keyed by this ID, and it is also the first field of each data set's
// identifier string.
constexpr long UID = 2836;
// The local static is built on the first call, so one load serves every test here. It is handed
// out as const, which keeps the tests independent of the order they run in.
const Titanium& ti() { static const Titanium t(4, 4, 88, 2); return t; }
// Converts Fahrenheit to kelvin, for example F(77) = 45 / 1.8 + 273.15 = 298.15. Expected values
// written through it carry full precision and can be compared at 1e-9.
double F(double f) { return (f - 32) / 1.8 + 273.15; }

// Counts matches that do not overlap. The text searched for must not be empty: an empty one
// matches at every position without moving the search on, and the loop would not end.
int occurrences(const std::string& s, const std::string& what) {
  int n = 0;
  // The search resumes after the whole match, so "aa" counts twice in "aaaa", not three times.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

TEST(TiAlloysP04_Ti6Al4V, AppendsTheSeparatorThenTheAlloy) {
  // end() is one past the last record appended, so a difference of 2 means exactly the separator
  // and the alloy.
  EXPECT_EQ(ti().start() + 2, ti().end());
  const Material& sep = ti().record(0);
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Ti", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ(0, countSets(sep).all());
  const Material& m = ti().record(1);
  expectIdentity(m, UID, "Ti - 6 Al - 4 V", "", "bal. Ti, 6 Al, 4 V (wt %)", 1888.15, 1933.15);
  expectDesignations(m, {{0, "R56400"}});
  EXPECT_EQ(410, countSets(m).curves);
  // The 21 single points are the seven pre-strain slots of three properties, checked one by one in
  // MetadataCarryTheSourcesValues. With the 410 curves they make the 431 sets of the next test.
  EXPECT_EQ(21, countSets(m).singles);
  // The entry at end() lies outside the two records but must still be readable and carry the ID
  // -1.
  EXPECT_EQ(-1, ti().materials()[(FXint)ti().end()].getUniqueID());
}

// Per property and phase: whether it holds a phase-level set and which
// orientation slots hold sets (slots may be skipped or stored out of order).
TEST(TiAlloysP04_Ti6Al4V, SetsByPropertyPhaseAndOrientation) {
  // Both ends are included: run(0, 2) gives 0, 1, 2. A start above the end gives an empty list.
  auto run = [](int a, int b) {
    std::vector<int> v;
    for (int o = a; o <= b; ++o) v.push_back(o);
    return v;
  };
  // A row stands for one set if phaseLevel is true, plus one per listed orientation. The rows of a
  // property therefore add up to the counts used further down: the isochronous rows to 95, the S-N
  // rows to 98 and the creep-rate rows to 11. A set added to the record changes its row, the total
  // and that later count.
  const struct {
    int property, phase;
    bool phaseLevel;
    std::vector<int> orientations;
  } rows[] = {
      {P::DL_L, 0, true, {}}, {P::DL_L, 1, true, {}}, {P::CTE, 0, true, {}}, {P::CTE, 1, true, {}},
      {P::MTE, 0, true, {}}, {P::MTE, 1, true, {}}, {P::DENSITY, 0, true, {}}, {P::DENSITY, 1, true, {}},
      {P::THERMAL_CONDUCTIVITY, 0, false, {0}}, {P::THERMAL_CONDUCTIVITY, 1, true, {}},
      {P::THERMAL_DIFFUSIVITY, 0, true, {}}, {P::THERMAL_DIFFUSIVITY, 1, true, {}},
      {P::SPECIFIC_HEAT, 0, true, {}}, {P::SPECIFIC_HEAT, 1, true, {}}, {P::SURFACE_TENSION, 1, true, {}},
      {P::ELASTIC_MODULUS, 0, true, {}}, {P::SHEAR_MODULUS, 0, true, {}}, {P::POISSONS_RATIO, 0, true, {}},
      {P::BULK_MODULUS, 0, true, {}}, {P::ELECTRICAL_RESISTIVITY, 0, true, {}}, {P::ELECTRICAL_RESISTIVITY, 1, true, {}},
      {P::ELECTRICAL_CONDUCTIVITY, 0, true, {}}, {P::ELECTRICAL_CONDUCTIVITY, 1, true, {}},
      {P::HEMI_TOTAL_EMISSIVITY, 0, true, {}}, {P::NORMAL_TOTAL_EMISSIVITY, 0, false, {0, 1}},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, false, run(0, 2)}, {P::ULTIMATE_TENSILE_STRENGTH, 1, false, {0, 1}},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, false, {0, 1}}, {P::ULTIMATE_TENSILE_STRENGTH, 3, false, run(0, 5)},
      {P::ULTIMATE_TENSILE_STRENGTH, 4, false, run(0, 4)}, {P::ULTIMATE_TENSILE_STRENGTH, 5, true, {}},
      {P::ULTIMATE_TENSILE_STRENGTH, 6, false, run(0, 6)},
      {P::YIELD_STRENGTH, 0, false, run(0, 2)}, {P::YIELD_STRENGTH, 1, false, {0, 1}}, {P::YIELD_STRENGTH, 2, false, {0, 1}},
      {P::YIELD_STRENGTH, 3, false, run(0, 5)}, {P::YIELD_STRENGTH, 4, false, run(0, 4)}, {P::YIELD_STRENGTH, 5, true, {}},
      {P::YIELD_STRENGTH, 6, false, run(0, 6)},
      {P::COMP_YIELD_STRENGTH, 0, false, {0}}, {P::COMP_YIELD_STRENGTH, 1, false, {0, 1}}, {P::COMP_YIELD_STRENGTH, 2, false, {0, 1}},
      {P::PERCENT_ELONGATION, 0, false, run(0, 2)}, {P::PERCENT_ELONGATION, 1, false, run(0, 5)},
      {P::PERCENT_ELONGATION, 2, false, run(0, 4)}, {P::PERCENT_ELONGATION, 3, false, run(0, 6)},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, false, {0}}, {P::TRUE_STRESS_TRUE_STRAIN, 1, false, run(0, 6)},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, false, {0, 1, 3, 4, 6}}, {P::TRUE_STRESS_TRUE_STRAIN, 3, false, run(0, 6)},
      {P::TRUE_STRESS_TRUE_STRAIN, 4, false, run(0, 6)}, {P::TRUE_STRESS_TRUE_STRAIN, 5, false, run(0, 3)},
      {P::TRUE_STRESS_TRUE_STRAIN, 6, false, run(0, 6)},
      {P::COMP_TRUE_STRESS_STRAIN, 0, false, {0}}, {P::COMP_TRUE_STRESS_STRAIN, 1, false, run(0, 4)},
      {P::COMP_TRUE_STRESS_STRAIN, 2, false, run(0, 5)}, {P::COMP_TRUE_STRESS_STRAIN, 3, false, run(0, 4)},
      {P::COMP_TRUE_STRESS_STRAIN, 4, false, run(0, 5)}, {P::COMP_TRUE_STRESS_STRAIN, 5, false, run(0, 5)},
      {P::COMP_TRUE_STRESS_STRAIN, 6, false, run(0, 11)},
      {P::FATIGUE_S_N_CURVE, 0, false, run(0, 17)}, {P::FATIGUE_S_N_CURVE, 1, false, run(0, 2)},
      {P::FATIGUE_S_N_CURVE, 2, false, {0, 1}}, {P::FATIGUE_S_N_CURVE, 3, false, {0}},
      {P::FATIGUE_S_N_CURVE, 4, false, run(0, 15)}, {P::FATIGUE_S_N_CURVE, 5, false, run(0, 23)},
      {P::FATIGUE_S_N_CURVE, 6, false, run(0, 8)}, {P::FATIGUE_S_N_CURVE, 7, false, run(0, 3)},
      {P::FATIGUE_S_N_CURVE, 8, false, run(0, 17)}, {P::FATIGUE_S_N_CURVE, 9, false, run(0, 2)},
      {P::FATIGUE_E_N_CURVE, 0, false, run(0, 2)}, {P::FATIGUE_E_N_CURVE, 1, false, run(0, 5)},
      {P::CREEP_STRENGTH, 0, false, run(0, 4)}, {P::CREEP_STRENGTH, 1, false, run(0, 4)},
      {P::CREEP_STRENGTH, 2, false, run(1, 4)}, {P::CREEP_STRENGTH, 3, false, run(0, 3)},
      {P::CREEP_STRENGTH, 4, false, run(0, 3)}, {P::CREEP_STRENGTH, 5, false, run(0, 3)},
      {P::ISOCHRONOUS_CREEP, 0, false, run(4, 12)}, {P::ISOCHRONOUS_CREEP, 1, false, run(2, 10)},
      {P::ISOCHRONOUS_CREEP, 2, false, run(1, 9)}, {P::ISOCHRONOUS_CREEP, 3, false, run(1, 7)},
      {P::ISOCHRONOUS_CREEP, 4, false, run(0, 6)}, {P::ISOCHRONOUS_CREEP, 5, false, run(0, 5)},
      {P::ISOCHRONOUS_CREEP, 6, false, run(1, 4)}, {P::ISOCHRONOUS_CREEP, 7, false, run(2, 12)},
      {P::ISOCHRONOUS_CREEP, 8, false, run(1, 10)}, {P::ISOCHRONOUS_CREEP, 9, false, run(0, 9)},
      {P::ISOCHRONOUS_CREEP, 10, false, run(0, 7)}, {P::ISOCHRONOUS_CREEP, 11, false, run(2, 6)},
      {P::STRESS_RUPTURE, 0, false, run(0, 4)}, {P::STRESS_RUPTURE, 1, false, run(0, 3)},
      {P::CREEP_RATE, 0, false, run(0, 2)}, {P::CREEP_RATE, 1, false, run(0, 2)}, {P::CREEP_RATE, 3, false, run(0, 2)},
      {P::CREEP_RATE, 4, false, {0, 1}},
  };
  const int total = TiAlloysTest::expectSetSlots(ti(), UID, rows);
  EXPECT_EQ(431, total);
  // countSets sees only the record and not the table, so this total does not depend on the rows
  // being complete.
  EXPECT_EQ(431, countSets(ti().byId(UID)).all());
  // Slots the record leaves empty.
  EXPECT_EQ(nullptr, ti().find(UID, P::CREEP_RATE, 2, 0));
  // Phase 2 holds slots 0, 1, 3, 4 and 6. The gap has to stay a gap: closing it up would shift the
  // later sets to other orientation numbers.
  EXPECT_EQ(nullptr, ti().find(UID, P::TRUE_STRESS_TRUE_STRAIN, 2, 2));
  // S-N sets fill phases 0 to 9 and strain-life sets phases 0 and 1, so this line and the next
  // probe the first phase after the last one in use.
  EXPECT_EQ(nullptr, ti().find(UID, P::FATIGUE_S_N_CURVE, 10, 0));
  EXPECT_EQ(nullptr, ti().find(UID, P::FATIGUE_E_N_CURVE, 2, 0));
}

// One resistivity curve per phase, stored under both properties.
TEST(TiAlloysP04_Ti6Al4V, ResistivityAndConductivityShareTheirCurves) {
  const std::string n = "average values for milled annealed or solution treated and aged material, data below $$255K$$ was multiplied by 0.98";
  FeAlloysTest::expectTwin(ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0), ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0), n);
  FeAlloysTest::expectTwin(ti().at(UID, P::ELECTRICAL_RESISTIVITY, 1), ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 1), "");
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 1).note));
  const BlockOfData& solid = ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_NEAR(1.684e-6, valueAt(solid, P::ELECTRICAL_RESISTIVITY, 300), 0.001e-6);
  // The property passed to valueAt decides how the shared curve is read. As conductivity it gives
  // the reciprocal: 1 / 1.684e-6 is about 5.938e5, within the 100 allowed around 5.939e5.
  EXPECT_NEAR(5.939e5, valueAt(ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 300), 0.001e5);
  // The identifier joins record ID, property number, phase and orientation with bars. The -1 at
  // the end marks a set stored at phase level, the same value the tables here use for the
  // orientation.
  EXPECT_EQ("2836|10|1|-1", str(ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 1).getDatasetUniqueIdentifierStr()));
}

// Test temperatures given in degrees Celsius or Fahrenheit are kelvin after
// loading; those given in kelvin stay as written; master curves have none.
TEST(TiAlloysP04_Ti6Al4V, ReferenceTemperatures) {
  // A temperature has to be entered in the form its source gives. The 810.93 of one stress-strain
  // row and F(1000) = 810.9278 differ by far more than the tolerance of 1e-9, so the one cannot
  // replace the other. The rows with 0 are sets without a single test temperature, master curves
  // among them.
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {P::DL_L, 0, -1, 293},                      {P::DL_L, 1, -1, 1923},
      {P::CTE, 0, -1, 0},                         {P::MTE, 1, -1, 1923},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 293.15}, {P::TRUE_STRESS_TRUE_STRAIN, 1, 0, 299.82},
      {P::TRUE_STRESS_TRUE_STRAIN, 1, 2, F(600)}, {P::TRUE_STRESS_TRUE_STRAIN, 3, 6, 810.93},
      {P::COMP_TRUE_STRESS_STRAIN, 1, 0, 77},     {P::COMP_TRUE_STRESS_STRAIN, 1, 4, 998.15},
      {P::COMP_TRUE_STRESS_STRAIN, 2, 5, 1000},   {P::COMP_TRUE_STRESS_STRAIN, 6, 11, 1223.15},
      {P::FATIGUE_S_N_CURVE, 0, 3, F(-423)},      {P::FATIGUE_S_N_CURVE, 0, 16, F(77)},
      {P::FATIGUE_S_N_CURVE, 1, 2, 20},           {P::FATIGUE_S_N_CURVE, 2, 1, 573.15},
      {P::FATIGUE_S_N_CURVE, 6, 3, 296.15},       {P::FATIGUE_E_N_CURVE, 0, 0, 4},
      {P::FATIGUE_E_N_CURVE, 0, 1, 78},           {P::CREEP_STRENGTH, 2, 3, F(900)},
      {P::CREEP_STRENGTH, 2, 4, 0},               {P::ISOCHRONOUS_CREEP, 5, 3, F(850)},
      {P::STRESS_RUPTURE, 0, 3, F(1000)},         {P::STRESS_RUPTURE, 1, 3, 0},
      {P::CREEP_RATE, 4, 0, F(800)},              {P::ULTIMATE_TENSILE_STRENGTH, 3, 0, 0},
  };
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, ti().at(UID, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.property << "|" << r.phase << "|" << r.orientation;
}

// Strain rates, creep strains and times, and the fatigue metadata.
TEST(TiAlloysP04_Ti6Al4V, MetadataCarryTheSourcesValues) {
  // What extra1 means depends on the property: a creep strain in percent for creep strength, such
  // as 1 for phase 2 and 0.1 for phase 3, and a time in hours for the isochronous curves. The one
  // phase-level row, yield strength phase 5, expects 1e10 in all three columns, where the rows
  // with an orientation expect a real factor in kt.
  const struct {
    int property, phase, orientation;
    double extra1, extra2, kt;
  } rows[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 0.00005, 1e10, 1.0}, {P::YIELD_STRENGTH, 5, -1, 1e10, 1e10, 1e10},
      {P::PERCENT_ELONGATION, 1, 5, 0.000333, 1e10, 1.0},      {P::COMP_YIELD_STRENGTH, 2, 1, 0.0001, 1e10, 1.0},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 1e10, 1e10, 1.0},     {P::TRUE_STRESS_TRUE_STRAIN, 4, 3, 1e10, 1e10, 1.0},
      {P::TRUE_STRESS_TRUE_STRAIN, 4, 5, 0.00083, 1e10, 1.0},  {P::TRUE_STRESS_TRUE_STRAIN, 3, 2, 0.00005, 1e10, 1.0},
      {P::COMP_TRUE_STRESS_STRAIN, 1, 0, 1900, 1e10, 1.0},     {P::COMP_TRUE_STRESS_STRAIN, 5, 5, 2700, 1e10, 1.0},
      {P::FATIGUE_S_N_CURVE, 0, 12, 1e10, 1e10, 1.0},          {P::FATIGUE_S_N_CURVE, 0, 13, 1e10, 1e10, 4},
      {P::FATIGUE_S_N_CURVE, 0, 17, -1, 1e10, 2},              {P::FATIGUE_S_N_CURVE, 3, 0, -1, 1e10, 1.0},
      {P::FATIGUE_S_N_CURVE, 5, 23, 0.1, 1e10, 3.37},          {P::FATIGUE_S_N_CURVE, 8, 4, 0.01, 1e10, 1.0},
      {P::FATIGUE_E_N_CURVE, 1, 5, -1, 1e10, 1.0},             {P::CREEP_STRENGTH, 2, 4, 1, 1e10, 1.0},
      {P::CREEP_STRENGTH, 3, 0, 0.1, 1e10, 1.0},               {P::ISOCHRONOUS_CREEP, 7, 12, 1000000, 1e10, 1.0},
      {P::ISOCHRONOUS_CREEP, 4, 0, 0.1, 1e10, 1.0},            {P::STRESS_RUPTURE, 0, 0, 1e10, 1e10, 1.0},
      {P::CREEP_RATE, 3, 1, 1e10, 1e10, 1.0},
  };
  for (const auto& r : rows) {
    // The checks fail inside a shared helper, so the trace is what names the row at fault.
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    FeAlloysTest::expectExtras(ti().at(UID, r.property, r.phase, r.orientation), r.extra1, r.extra2, r.kt);
  }
  // The pre-strain values: stored as room-temperature values with the test's strain rate.
  for (int o = 0; o < 7; ++o)
    for (const auto& pq : {std::make_pair(P::ULTIMATE_TENSILE_STRENGTH, 6), std::make_pair(P::YIELD_STRENGTH, 6),
                           std::make_pair(P::PERCENT_ELONGATION, 3)}) {
      // Seven slots in each of three properties give 21 sets, which is the whole count of single
      // points in the record.
      const BlockOfData& d = ti().at(UID, pq.first, pq.second, o);
      EXPECT_TRUE(d.isSinglePointData()) << pq.first << "|" << o;
      EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("960", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(ConstantsForSinglePointData::EFFECT_OF_PRE_STRAIN_ON_RT), ti().phaseLabel(UID, pq.first, pq.second));
    }
  // Slot 1 must give a lower strength than slot 0 at the same temperature, so swapping the two
  // slots would be noticed even though their metadata agree.
  EXPECT_LT(valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 6, 1), P::ULTIMATE_TENSILE_STRENGTH, 293.15),
            valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 6, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
}

// One row per Larson-Miller master curve. The orientation is the slot of the master itself; the
// slots below it in the same phase belong to the curves at single test temperatures, and the tests
// rely on that order.
struct Master {
  int property, phase, orientation;
  // Two members are read directly below: c, the constant added to log10 of the time, and spread, a
  // percentage that becomes the allowed relative deviation.
  ElementTest::Lmp lmp;
  // The ends of the curve in units of the parameter T (C + log10 t) / 1000, not in kelvin or
  // hours.
  double first, last;
};
// The order matters. The isochronous test picks rows by index: 0 to 2 are the 0.1 %, 0.5 % and 1 %
// creep strengths of one condition, 3 to 5 those of the other. A row inserted or moved among these
// six would pair strains with the wrong master curve.
const Master MASTERS[] = {
    {P::CREEP_STRENGTH, 0, 4, {12.5, 588, 756, 15}, 7.95, 10.96}, {P::CREEP_STRENGTH, 1, 4, {12, 588, 756, 15}, 7.66, 11.34},
    {P::CREEP_STRENGTH, 2, 4, {17, 588, 756, 7}, 10.95, 15.11},   {P::CREEP_STRENGTH, 3, 3, {17, 588, 700, 10}, 10.01, 14.01},
    {P::CREEP_STRENGTH, 4, 3, {14, 588, 700, 10}, 8.25, 11.91},   {P::CREEP_STRENGTH, 5, 3, {24, 588, 700, 5}, 14.14, 18.91},
    {P::STRESS_RUPTURE, 0, 4, {19, 644, 811, 12}, 13.526, 18.045}, {P::STRESS_RUPTURE, 1, 3, {21, 644, 756, 5}, 14.16, 18.14},
};

TEST(TiAlloysP04_Ti6Al4V, MasterCurvesCarryTheirLarsonMillerData) {
  for (const Master& r : MASTERS) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase);
    ElementTest::expectLmp(ti().find(UID, r.property, r.phase, r.orientation),
                           ti().orientation(UID, r.property, r.phase, r.orientation), r.lmp);
    const BlockOfData& d = ti().at(UID, r.property, r.phase, r.orientation);
    EXPECT_EQ(r.first, d.getTemperature(0));
    // A set with n equations has n + 1 break points, so the index getNumOfEqu() is the upper end
    // of the last segment. For a master curve the break points are parameter values, although the
    // getter speaks of temperature.
    EXPECT_EQ(r.last, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ("948 994", str(ti().at(UID, P::STRESS_RUPTURE, 0, 4).getAddEditHistoryVersionStr()));
}

// Every test-temperature curve stays within its master curve's spread: at
// each time the parameter T (C + log10 t) / 1000 of the master gives the
// curve's stress.  The curves quoted from the sources keep their own
// distance from the master curves (the 700 F creep strength at 0.1 % lies
// 25 % above its quoted master curve at 1000 h).
TEST(TiAlloysP04_Ti6Al4V, TemperatureCurvesFollowTheirMasterCurve) {
  // These four curves get a fixed allowance of 30 % instead of their master's spread. With a
  // master stress of 100 and a curve 25 % above it, the difference is 25 and the allowance 0.3 *
  // 125 = 37.5; the 15 % of creep-strength phase 0 would allow only 18.75.
  const struct {
    int property, phase, orientation;
  } quoted[] = {{P::CREEP_STRENGTH, 0, 0}, {P::CREEP_STRENGTH, 0, 1}, {P::STRESS_RUPTURE, 0, 0}, {P::STRESS_RUPTURE, 1, 1}};
  int checked = 0;
  for (const Master& m : MASTERS) {
    const BlockOfData& master = ti().at(UID, m.property, m.phase, m.orientation);
    for (int o = 0; o < m.orientation; ++o) {
      const BlockOfData* d = ti().find(UID, m.property, m.phase, o);
      // Creep-strength phase 2 has no slot 0, so a missing curve is skipped here and the count
      // after the loops makes sure that no other one is missing.
      if (!d) continue;
      ++checked;
      bool own = false;
      for (const auto& q : quoted) own = own || (q.property == m.property && q.phase == m.phase && q.orientation == o);
      const double spread = own ? 0.3 : m.lmp.spread / 100.0;
      // For these curves the break points are times in hours. They must be above zero, because
      // their logarithms are taken next.
      const double lo = d->getTemperature(0), hi = d->getTemperature(d->getNumOfEqu());
      for (int k = 0; k <= 10; ++k) {
        // Eleven times evenly spaced in the logarithm, both ends included: between 1 h and 1000 h
        // the middle one, k = 5, is about 31.6 h.
        const double t = std::exp(std::log(lo) + (std::log(hi) - std::log(lo)) * k / 10);
        // At 700 F (644.26 K), C = 12.5 and 1000 h this gives 644.26 * 15.5 / 1000 = 9.986, inside
        // the 7.95 to 10.96 of the first master curve.
        const double lmp = d->getRefTemperatureK() * (m.lmp.c + std::log10(t)) / 1000;
        // A test curve may reach beyond its master, where there is nothing to compare with. The
        // slack of 0.05 keeps points that miss the rounded ends only slightly. Skipped points do
        // not lower the count, which is of curves.
        if (lmp < master.getTemperature(0) - 0.05 || lmp > master.getTemperature(master.getNumOfEqu()) + 0.05) continue;
        const double s = valueAt(*d, m.property, t);
        EXPECT_NEAR(valueAt(master, m.property, lmp), s, spread * s)
            << m.property << "|" << m.phase << "|" << o << " at " << t << " h";
      }
    }
  }
  // Four curves each for creep-strength phases 0 and 1 and for rupture phase 0, three each for the
  // other five phases: 12 + 15 = 27.
  EXPECT_EQ(27, checked);
}

// The isochronous curves give, at 0.1 %, 0.5 % and 1 % plastic strain, the
// stresses of the condition's three creep-strength master curves at the
// set's temperature and time, and start at no stress.
TEST(TiAlloysP04_Ti6Al4V, IsochronousCurvesGiveTheMasterCurveStresses) {
  int sets = 0;
  // The bounds cover the highest phase, 11, and the highest slot, 12. Slots without a set are
  // passed over, and the count of 95 at the end keeps that from hiding a lost one.
  for (int ph = 0; ph < 12; ++ph)
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = ti().find(UID, P::ISOCHRONOUS_CREEP, ph, o);
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      // The set's time in hours is read from the same field that holds strain rates or creep
      // strains for other properties.
      const double T = d->getRefTemperatureK(), t = d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_EQ(3, d->getNumOfEqu());
      EXPECT_EQ(0.0, valueAt(*d, P::ISOCHRONOUS_CREEP, 0));
      // Phases 0 to 6 belong to the condition of the first three master curves and phases 7 to 11
      // to that of the next three.
      const int first = ph < 7 ? 0 : 3;
      // Strains are fractions here, so 0.001 is 0.1 %. Their order has to match the order of the
      // rows within each group of three in MASTERS.
      const double strains[] = {0.001, 0.005, 0.01};
      for (int k = 0; k < 3; ++k) {
        const Master& m = MASTERS[first + k];
        const BlockOfData& master = ti().at(UID, P::CREEP_STRENGTH, m.phase, m.orientation);
        // Phase 7, slot 12 is 600 F and 1,000,000 h: with C = 17 this gives 588.71 * (17 + 6) /
        // 1000 = 13.54, within the 10.01 to 14.01 of its master.
        const double lmp = T * (m.lmp.c + std::log10(t)) / 1000;
        // A set may exist only where all three master curves reach, since its stresses are read
        // from them and not extrapolated. The 0.02 covers the rounding of the stored ends.
        EXPECT_GE(lmp, m.first - 0.02);
        EXPECT_LE(lmp, m.last + 0.02);
        const double s = valueAt(master, P::CREEP_STRENGTH, lmp);
        EXPECT_NEAR(s, valueAt(*d, P::ISOCHRONOUS_CREEP, strains[k]), 0.005 * s) << strains[k];
      }
    }
  EXPECT_EQ(95, sets);
}

// Time labels and notes switch to the comma-grouped form at 1000 h; the
// time itself is the plain number.
TEST(TiAlloysP04_Ti6Al4V, IsochronousTimeLabels) {
  const struct {
    int phase, orientation;
    const char* label;
    double hours;
  } rows[] = {{0, 5, "300 h", 300}, {0, 6, "1,000 h", 1000}, {7, 12, "1,000,000 h", 1000000}, {4, 0, "0.1 h", 0.1}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.label, ti().orientationLabel(UID, P::ISOCHRONOUS_CREEP, r.phase, r.orientation));
    const BlockOfData& d = ti().at(UID, P::ISOCHRONOUS_CREEP, r.phase, r.orientation);
    EXPECT_EQ(r.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string label(r.label);
    // The words before the label and the comma after it make the search match the whole label, not
    // the tail of a longer number.
    EXPECT_NE(std::string::npos, str(d.note).find("data for " + label + ", ")) << r.label;
  }
  // A position of 0 means that the label starts with this text; whatever follows it is left open.
  EXPECT_EQ(0, ti().phaseLabel(UID, P::ISOCHRONOUS_CREEP, 7).find("tested at $$600F$$, plastic strain, quenched"));
}

// Texts the sources share: the second segment of the two hottest fast
// compression curves, the constant of two surface conditions, and the
// slope of one surface condition at the three probabilities of survival.
TEST(TiAlloysP04_Ti6Al4V, SharedTextsAreIdentical) {
  const BlockOfData& c10 = ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, 6, 10);
  const BlockOfData& c11 = ti().at(UID, P::COMP_TRUE_STRESS_STRAIN, 6, 11);
  EXPECT_EQ(str(c10.getEquation(1)), str(c11.getEquation(1)));
  EXPECT_NE(str(c10.getEquation(0)), str(c11.getEquation(0)));
  EXPECT_EQ(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 8, 6).getEquation(1)), str(ti().at(UID, P::FATIGUE_S_N_CURVE, 8, 8).getEquation(1)));
  for (int o = 0; o < 6; ++o) {
    // Takes the first equation's text up to its first x, which is the slope as it was written.
    // Comparing text instead of numbers also catches a coefficient typed with different digits.
    auto slope = [&](int oo) {
      const std::string t = str(ti().at(UID, P::FATIGUE_S_N_CURVE, 8, oo).getEquation(0));
      return t.substr(0, t.find('x'));
    };
    // The 18 slots are six surface conditions at three probabilities of survival, so slots o, o +
    // 6 and o + 12 are the same condition.
    EXPECT_EQ(slope(o), slope(o + 6)) << o;
    EXPECT_EQ(slope(o), slope(o + 12)) << o;
    // Break points of S-N curves are cycles: the second segment ends at a million.
    EXPECT_EQ(1e6, ti().at(UID, P::FATIGUE_S_N_CURVE, 8, o).getTemperature(2));
  }
  // The notes of one surface treatment hold the same texts but for the stress kind's place.
  EXPECT_EQ(str(ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 5, 0).note).substr(0, 100),
            str(ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 5, 3).note).substr(0, 100));
}

// Every fatigue label and note names its stress or strain kind exactly once.
TEST(TiAlloysP04_Ti6Al4V, FatigueKindsInLabelsAndNotes) {
  using C = ConstantsForCreepFatigueData;
  const std::string maximum = str(C::getFatigueType(C::SN_MAXIMUM_STRESS));
  const std::string amplitude = str(C::getFatigueType(C::SN_STRESS_AMPLITUDE));
  int sets = 0;
  for (int ph = 0; ph < 10; ++ph)
    for (int o = 0; o < 24; ++o) {
      const BlockOfData* d = ti().find(UID, P::FATIGUE_S_N_CURVE, ph, o);
      if (!d) continue;
      ++sets;
      // Phase 9 alone is given as stress amplitude; phases 0 to 8 are maximum stress.
      const std::string& kind = ph == 9 ? amplitude : maximum;
      EXPECT_EQ(1, occurrences(ti().orientationLabel(UID, P::FATIGUE_S_N_CURVE, ph, o), kind)) << ph << "|" << o;
      EXPECT_EQ(1, occurrences(str(d->note), kind)) << ph << "|" << o;
    }
  EXPECT_EQ(98, sets);
  // Listed in slot order: three for phase 0, then total, elastic and plastic strain amplitude
  // twice over for phase 1.
  const C::Fatigue_eN_Types kinds[] = {C::EN_TOTAL_STRAIN_RANGE, C::EN_TOTAL_STRAIN_RANGE, C::EN_TOTAL_STRAIN_RANGE,
                                       C::EN_TOTAL_STRAIN_AMPLITUDE, C::EN_ELASTIC_STRAIN_AMPLITUDE, C::EN_PLASTIC_STRAIN_AMPLITUDE,
                                       C::EN_TOTAL_STRAIN_AMPLITUDE, C::EN_ELASTIC_STRAIN_AMPLITUDE, C::EN_PLASTIC_STRAIN_AMPLITUDE};
  for (int k = 0; k < 9; ++k) {
    // Splits the flat index into phase and slot: k = 2 is phase 0, slot 2, and k = 5 is phase 1,
    // slot 2.
    const int ph = k < 3 ? 0 : 1, o = k < 3 ? k : k - 3;
    const std::string kind = str(C::getFatigueType(kinds[k]));
    EXPECT_EQ(1, occurrences(ti().orientationLabel(UID, P::FATIGUE_E_N_CURVE, ph, o), kind)) << k;
    EXPECT_EQ(1, occurrences(str(ti().at(UID, P::FATIGUE_E_N_CURVE, ph, o).note), kind)) << k;
  }
}

// Version histories by property, as the sources came in.
TEST(TiAlloysP04_Ti6Al4V, HistoriesByProperty) {
  // The default count is repeated in every row of a property, and the others add up to the rest of
  // its sets: 22 + 6 + 3 + 7 = 38 stress-strain sets and 29 + 2 + 22 + 24 + 21 = 98 S-N sets. Rows
  // with 0 others state that the property has default histories only.
  const struct {
    int property;
    int defaults, others;
    const char* other;
  } rows[] = {
      {P::TRUE_STRESS_TRUE_STRAIN, 22, 6, "956"}, {P::TRUE_STRESS_TRUE_STRAIN, 22, 3, "994"},
      {P::TRUE_STRESS_TRUE_STRAIN, 22, 7, "960"}, {P::COMP_TRUE_STRESS_STRAIN, 41, 0, "956"},
      {P::FATIGUE_S_N_CURVE, 29, 2, "978"}, {P::FATIGUE_S_N_CURVE, 29, 22, "956"},
      {P::FATIGUE_S_N_CURVE, 29, 24, "958"}, {P::FATIGUE_S_N_CURVE, 29, 21, "994"},
      {P::FATIGUE_E_N_CURVE, 3, 6, "958"}, {P::ISOCHRONOUS_CREEP, 95, 0, "956"}, {P::CREEP_RATE, 0, 11, "994"},
  };
  for (const auto& r : rows) {
    int defaults = 0, others = 0;
    DataTest::forEachDataSet(ti().byId(UID), [&](int p, int, int, const BlockOfData& d) {
      if (p != r.property) return;
      // The whole string is compared, so a set with two versions, such as "948 994", counts
      // neither as a default nor as one of the others.
      const std::string h = str(d.getAddEditHistoryVersionStr());
      defaults += h == "948";
      others += h == r.other;
    });
    EXPECT_EQ(r.defaults, defaults) << r.property;
    EXPECT_EQ(r.others, others) << r.property << " " << r.other;
  }
}

// The measured points of the creep-rate sets: their counts, and the lists
// of all suppliers built from those of the two suppliers with their two
// differences.
TEST(TiAlloysP04_Ti6Al4V, CreepRatePointsAreStoredAsMeasured) {
  auto points = [](int ph, int o) {
    const Orientation* slot = ti().orientation(UID, P::CREEP_RATE, ph, o);
    // The lambda returns a value, so a fatal assertion cannot be used in it. The failure is
    // recorded here and the null check below returns an empty list.
    EXPECT_TRUE(slot && slot->hasRawData()) << ph << "|" << o;
    std::vector<std::string> lines;
    if (!slot) return lines;
    for (const FXString& s : slot->getRawData().getDataPoints()) lines.push_back(str(s));
    return lines;
  };
  // Each count of phase 3 is the sum of those of phases 0 and 1 in the same slot: 7 + 3 = 10, 24 +
  // 2 = 26 and 24 + 4 = 28.
  const struct {
    int phase, orientation, count;
  } rows[] = {{0, 0, 7}, {0, 1, 24}, {0, 2, 24}, {1, 0, 3}, {1, 1, 2}, {1, 2, 4}, {3, 0, 10}, {3, 1, 26}, {3, 2, 28}, {4, 0, 4}, {4, 1, 5}};
  int total = 0;
  for (const auto& r : rows) {
    const std::vector<std::string> p = points(r.phase, r.orientation);
    EXPECT_EQ(r.count, (int)p.size()) << r.phase << "|" << r.orientation;
    total += (int)p.size();
    // Every set's break points hold its measured rates.
    const BlockOfData& d = ti().at(UID, P::CREEP_RATE, r.phase, r.orientation);
    FXArray<double> x, y;
    // Splits each stored line into its rate, x, and its stress, y. The set's break points are
    // compared with x, because its curve runs over the rate.
    RawData::getData(ti().orientation(UID, P::CREEP_RATE, r.phase, r.orientation)->getRawData().getDataPoints(), &x, &y);
    for (int k = 0; k < x.no(); ++k) {
      // The slack is relative, as an absolute one could be larger than the small rates themselves.
      EXPECT_GE(x[k], d.getTemperature(0) * (1 - 1e-9)) << r.phase << "|" << r.orientation;
      EXPECT_LE(x[k], d.getTemperature(d.getNumOfEqu()) * (1 + 1e-9)) << r.phase << "|" << r.orientation;
    }
  }
  EXPECT_EQ(137, total);
  const std::vector<std::string> a0 = points(0, 0), a1 = points(1, 0), all600 = points(3, 0);
  // Has to stop the test on failure: the next line steps three elements into the list, which would
  // be undefined on a shorter one. The first three points come from phase 1, the other seven are
  // phase 0's list unchanged.
  ASSERT_EQ(10u, all600.size());
  EXPECT_EQ(std::vector<std::string>(a0.begin(), a0.end()), std::vector<std::string>(all600.begin() + 3, all600.end()));
  EXPECT_NE(a1[0], all600[0]);  // the one rate the source writes differently
  // stod reads only the leading number of the line, which is the rate. The texts differ but the
  // value has to be the same.
  EXPECT_NEAR(std::stod(a1[0]), std::stod(all600[0]), 1e-15);
  // In slot 1 the order is the reverse of slot 0: phase 0's points come first and phase 1's
  // follow.
  std::vector<std::string> b = points(0, 1), b1 = points(1, 1);
  b.insert(b.end(), b1.begin(), b1.end());
  EXPECT_EQ(b, points(3, 1));
  // The repeated 800 F point stays twice in both lists.
  for (int ph : {0, 3}) {
    const std::vector<std::string> l = points(ph, 1);
    int repeated = 0;
    // Adds one for every line that has an equal elsewhere in the list, so a single pair gives 2
    // and a triple would give 3.
    for (const std::string& s : l) repeated += std::count(l.begin(), l.end(), s) > 1;
    EXPECT_EQ(2, repeated) << ph;
  }
  const std::vector<std::string> all1000 = points(3, 2);
  // The all-suppliers 1000 F list moves the one 344.8 MPa point to ten times its rate, last.
  ASSERT_EQ(28u, all1000.size());
  FXArray<double> x0, y0, xa, ya;
  RawData::getData(ti().orientation(UID, P::CREEP_RATE, 0, 2)->getRawData().getDataPoints(), &x0, &y0);
  RawData::getData(ti().orientation(UID, P::CREEP_RATE, 3, 2)->getRawData().getDataPoints(), &xa, &ya);
  // Finds the point of highest stress in phase 0's list; on a tie the first one is kept.
  int top = -1;
  for (int k = 0; k < y0.no(); ++k)
    if (top < 0 || y0[k] > y0[top]) top = k;
  EXPECT_DOUBLE_EQ(y0[top], ya[27]);
  EXPECT_NEAR(10 * x0[top], xa[27], 1e-12);
  // The moved point's rate also lies above the last rate of phase 0's list.
  EXPECT_LT(x0[x0.no() - 1], xa[27]);
}

}  // namespace
