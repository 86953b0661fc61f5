// The graphite grades DFP-1 to PLS-1 (zDefineCarbonsP03): the records in the
// order of their names, the maker's specific heat shared by three grades,
// the loops, the constant expansion coefficients of the POCO grades, the
// atmospheres and grain directions of the JTA composite and the
// bulk-density series of MPG-6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CarbonsP00_Support.h"
#include "model/Orientation.h"
#include "notes/ConstantsForCarbons.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace cb00;

// The IDs don't rise with the names: GCMB (8932) stands between 240 and 241, and HPD (14583) comes
// before JTA (14582).
constexpr long DFP1 = 236, EK98 = 237, FM1 = 238, GBE = 239, GBH = 240, GCMB = 8932, H337 = 241, HPD = 14583, JTA = 14582,
               MPG6 = 18562, PLS1 = 242;

// One expected record. Unlike the ID, the name and the counts, the note serves only to say whether
// the record has one.
struct Row {
  long uid;
  const char* name;
  int curves, singles;
  const char* note;
};

}  // namespace

// Compares record i with rows[i] by position, then visits every data set of the record for its
// equation type, equation count, reference temperature and version code.
TEST(CarbonsP00_GraphitesDFP1ToPLS1, RecordsInTheOrderOfTheirNames) {
  const Carbons& r = graphitesDFP1ToPLS1();
  EXPECT_EQ(r.start() + 11, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const char* fine = "(note)";
  const Row rows[] = {{DFP1, "Graphite DFP-1", 11, 2, fine}, {EK98, "Graphite EK98", 2, 0, ""},     {FM1, "Graphite FM-1", 3, 0, ""},
                      {GBE, "Graphite GBE", 7, 0, ""},       {GBH, "Graphite GBH", 3, 0, ""},       {GCMB, "Graphite GCMB", 3, 0, ""},
                      {H337, "Graphite H-337", 3, 1, ""},    {HPD, "Graphite HPD", 4, 6, fine},     {JTA, "Graphite JTA", 31, 0, fine},
                      {MPG6, "Graphite MPG-6", 17, 0, ""},   {PLS1, "Graphite PLS-1", 7, 5, fine}};
  for (int i = 0; i < 11; ++i) {
    const Material& m = r.record(i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ(rows[i].curves, countSets(m).curves);
    EXPECT_EQ(rows[i].singles, countSets(m).singles);
    // Compares emptiness with emptiness, not the wording, so a changed note text passes while a
    // lost or an added note fails.
    EXPECT_EQ(std::string(rows[i].note).empty(), str(m.getMaterialNote()).empty());
    EXPECT_EQ("C", str(m.getElementFamily()));
    // JTA is the one grade with a weight-percent composition: 36 + 9 + 9 = 54, which leaves 46 for
    // carbon. Its element family is still C and its molecular weight still 0.
    EXPECT_EQ(rows[i].uid == JTA ? "bal. C, 36 Zr, 9 Si, 9 B (wt %)" : BULK_GRADE_PURITY, str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    FeAlloysTest::expectDesignations(m, {});
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(0, (int)d.getEquationType()) << p;
      EXPECT_LE(d.getNumOfEqu(), 4) << p;
      // Expansion and mean-coefficient curves count from 293 K and other curves carry 0. Single
      // values are left out of this rule.
      if (!d.isSinglePointData()) { EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p; }
      const std::string v = str(d.getAddEditHistoryVersionStr());
      // The cases are tried in order. MPG-6 has 992 for every property; then the density curves of
      // DFP-1, HPD and PLS-1 have two codes; the rest have 948. A single density value of DFP-1
      // thus falls through to 948.
      EXPECT_EQ(rows[i].uid == MPG6 ? "992" : (p == P::DENSITY && !d.isSinglePointData() && (rows[i].uid == DFP1 || rows[i].uid == HPD || rows[i].uid == PLS1)) ? "948 960" : "948", v) << p;
    });
  }
}

// One specific-heat set on three records: alike in every part, 0 at 0 K.
TEST(CarbonsP00_GraphitesDFP1ToPLS1, TheMakersSpecificHeatIsShared) {
  const Carbons& r = graphitesDFP1ToPLS1();
  // DFP-1 serves as the yardstick for the other two, so a change to the specific heat of one
  // record must be made in all three.
  const BlockOfData& dfp = r.at(DFP1, P::SPECIFIC_HEAT, 0);
  for (long uid : {FM1, PLS1}) {
    FeAlloysTest::expectSameCurve(dfp, r.at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ(str(dfp.note), str(r.at(uid, P::SPECIFIC_HEAT, 0).note));
  }
  // The first breakpoint is 0 K, so the evaluation at 0.0 below lies on the curve and not outside
  // its range.
  EXPECT_EQ(0.0, dfp.getTemperature(0));
  EXPECT_EQ(0.0, valueAt(dfp, P::SPECIFIC_HEAT, 0.0));
}

// Checks the resistivity pairs, then how H-337 builds its notes, then that the expansion
// coefficients of three grades don't depend on temperature.
TEST(CarbonsP00_GraphitesDFP1ToPLS1, LoopsAndConstantExpansion) {
  const Carbons& r = graphitesDFP1ToPLS1();
  expectLoopPairs(r, {{DFP1, 0, -1, false}, {H337, 0, -1, false}, {HPD, 0, -1, false}, {PLS1, 0, -1, false}});
  // H-337 uses one note for thermal conductivity and resistivity, and it must end with the density
  // note. That note is checked to be non-empty first, because an empty suffix would match any
  // text.
  const std::string h337 = str(r.at(H337, P::THERMAL_CONDUCTIVITY, 0).note), maker = str(r.at(H337, P::DENSITY, 0).note);
  EXPECT_EQ(h337, str(r.at(H337, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_FALSE(maker.empty());
  EXPECT_EQ(h337.size() - maker.size(), h337.rfind(maker));
  EXPECT_EQ("", str(r.at(HPD, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("", str(r.at(H337, P::DENSITY, 0).getReference()));
  for (long uid : {DFP1, HPD, PLS1})
    for (int p : {P::MTE, P::CTE}) {
      const BlockOfData& d = r.at(uid, p, 0);
      // The equation text must not contain the variable x, so it is a plain number. Comparing the
      // values at 300 K and 1000 K then confirms the same through evaluation.
      EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find('x')) << uid << " " << p;
      EXPECT_DOUBLE_EQ(valueAt(d, p, 300), valueAt(d, p, 1000));
    }
}

// The composite: grain directions, surface treatments and atmospheres.
TEST(CarbonsP00_GraphitesDFP1ToPLS1, JTALabelsAndRelations) {
  const Carbons& r = graphitesDFP1ToPLS1();
  const std::string average = str(ConstantsForCarbons::WEIGHTED_AVE_OF_GRAIN_AND_CROSS_GRAIN);
  const std::string head = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) + ", ";
  // The density note is the calculation remark, a comma and the sample text. What remains after
  // the cut is the ending expected of the other JTA notes below.
  const std::string sample = str(r.at(JTA, P::DENSITY, 0).note).substr(head.size());
  auto endsWithSample = [&](const BlockOfData& d) {
    const std::string n = str(d.note);
    // The length is tested first because the sizes are unsigned: for a note shorter than the
    // sample the subtraction would wrap to a huge position.
    return n.size() >= sample.size() && n.compare(n.size() - sample.size(), sample.size(), sample) == 0;
  };
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(ConstantsForCarbons::WEIGHTED_AVERAGE), str(r.orientation(JTA, p, 0, 2)->getName()));
    EXPECT_EQ(0, str(r.at(JTA, p, 0, 2).note).find(average)) << p;
    for (int o = 0; o < 3; ++o)
      EXPECT_TRUE(endsWithSample(r.at(JTA, p, 0, o))) << p << " " << o;
  }
  // The list must match exactly, so these two properties have the two grain directions and no
  // weighted average at orientation 2, unlike the expansions above.
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) EXPECT_EQ((std::vector<int>{0, 1}), filledOrientations(r, JTA, p, 0));
  // the emissivity notes begin with the surface the orientation names
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), filledOrientations(r, JTA, P::NORMAL_TOTAL_EMISSIVITY, 0));
  for (int o = 0; o < 4; ++o) {
    const std::string surface = str(r.orientation(JTA, P::NORMAL_TOTAL_EMISSIVITY, 0, o)->getName());
    EXPECT_EQ(0, str(r.at(JTA, P::NORMAL_TOTAL_EMISSIVITY, 0, o).note).find(surface + ", "));
    EXPECT_TRUE(endsWithSample(r.at(JTA, P::NORMAL_TOTAL_EMISSIVITY, 0, o)));
  }
  // The phase index carries the atmosphere, and its meaning changes with the property: vacuum is
  // phase 1 for the tensile strength but phase 0 for the compressive strength. Look up the label
  // before relying on an index.
  EXPECT_EQ("in air", r.phaseLabel(JTA, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("in vacuum", r.phaseLabel(JTA, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("in argon", r.phaseLabel(JTA, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("in vacuum", r.phaseLabel(JTA, P::COMPRESSIVE_STRENGTH, 0));
  EXPECT_EQ(nullptr, r.find(JTA, P::FLEXURAL_STRENGTH, 1, 0));
  EXPECT_EQ(nullptr, r.find(JTA, P::COMPRESSIVE_STRENGTH, 1, 0));
  // dL/L is the mean coefficient times (T - 293 K); conductivity is
  // 4.184 x diffusivity x specific heat x density; the averages weigh
  // two across to one with the grain.
  for (double T : {800.0, 1600.0, 2200.0}) {
    // At 800 K the factor is 507 K, so a mean coefficient of 5e-6 per K would give an expansion of
    // 2.535e-3. The relation is checked for both grain directions and the average.
    for (int o = 0; o < 3; ++o)
      EXPECT_NEAR(valueAt(r.at(JTA, P::MTE, 0, o), P::MTE, T) * (T - 293), valueAt(r.at(JTA, P::DL_L, 0, o), P::DL_L, T), 1e-7);
    // The specific heat is per calorie, hence the 4.184 to reach joules. Specific heat and density
    // have no orientation, so both directions share them; the curves are separate fits and may
    // differ by 3%.
    for (int o = 0; o < 2; ++o)
      EXPECT_NEAR(4.184 * valueAt(r.at(JTA, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T) *
                      valueAt(r.at(JTA, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * valueAt(r.at(JTA, P::DENSITY, 0), P::DENSITY, T),
                  valueAt(r.at(JTA, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T),
                  0.03 * valueAt(r.at(JTA, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T));
    for (int p : {P::DL_L, P::COMPRESSIVE_STRENGTH}) expectWeightedAverageOfGrain(r, JTA, p, T);
  }
}

// MPG-6: eight bulk densities, the diffusivity of each the conductivity over
// 4.184 cp and that constant density; denser billets conduct more.
TEST(CarbonsP00_GraphitesDFP1ToPLS1, MPG6BulkDensities) {
  const Carbons& r = graphitesDFP1ToPLS1();
  // Listed by orientation index: entry o must be the density that the label of orientation o
  // names.
  const double rho[] = {1.65, 1.675, 1.7, 1.725, 1.75, 1.775, 1.8, 1.825};
  const BlockOfData& cp = r.at(MPG6, P::SPECIFIC_HEAT, 0);
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const std::string label = str(r.orientation(MPG6, P::THERMAL_CONDUCTIVITY, 0, o)->getName());
    EXPECT_EQ(label, str(r.at(MPG6, P::THERMAL_CONDUCTIVITY, 0, o).note));
    EXPECT_EQ(label + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(r.at(MPG6, P::THERMAL_DIFFUSIVITY, 0, o).note));
    // Parsing starts at the first digit of the label, and atof stops at the first character that
    // can't belong to the number, so words before and units after don't matter.
    EXPECT_DOUBLE_EQ(rho[o], std::atof(label.c_str() + label.find_first_of("0123456789")));
    for (double T : {300.0, 593.0, 1000.0, 1600.0}) {
      const double k = valueAt(r.at(MPG6, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T);
      // With k = 1, cp = 0.17 and a density of 1.65, the diffusivity would be 1 / (4.184 x 0.17 x
      // 1.65), about 0.852. The allowance is 3% of the computed value.
      EXPECT_NEAR(k / (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * rho[o]), valueAt(r.at(MPG6, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T),
                  0.03 * k / (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * rho[o])) << T;
      // The first density has no predecessor, and o - 1 would be -1, the index used for sets
      // without an orientation.
      if (o > 0) { EXPECT_GT(k, valueAt(r.at(MPG6, P::THERMAL_CONDUCTIVITY, 0, o - 1), P::THERMAL_CONDUCTIVITY, T)); }
    }
  }
  // One specific heat without orientation serves all eight densities, which is why cp is fetched
  // once before the loop.
  EXPECT_EQ(nullptr, r.orientation(MPG6, P::SPECIFIC_HEAT, 0, 0));
}

// An orientation index must name the same direction for conductivity and diffusivity, and the two
// directions must differ. Their conductivity curves start at different temperatures, 800 K and
// 1200 K, so a sample at 1000 K would lie below the range of orientation 1.
TEST(CarbonsP00_GraphitesDFP1ToPLS1, ExtrusionDirectionsOfGBE) {
  const Carbons& r = graphitesDFP1ToPLS1();
  for (int o : {0, 1})
    EXPECT_EQ(str(r.orientation(GBE, P::THERMAL_CONDUCTIVITY, 0, o)->getName()), str(r.orientation(GBE, P::THERMAL_DIFFUSIVITY, 0, o)->getName()));
  EXPECT_NE(str(r.orientation(GBE, P::THERMAL_CONDUCTIVITY, 0, 0)->getName()), str(r.orientation(GBE, P::THERMAL_CONDUCTIVITY, 0, 1)->getName()));
  EXPECT_EQ(1200.0, r.at(GBE, P::THERMAL_CONDUCTIVITY, 0, 1).getTemperature(0));
  EXPECT_EQ(800.0, r.at(GBE, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(0));
  EXPECT_EQ(1280.0, r.at(GBE, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(1));
}
