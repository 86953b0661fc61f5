// The graphite grades ATJS, AXF-5Q, AXM-5Q, AXM-50, CFW, CFZ and CZR
// (zDefineCarbonsP02): the records, their resistivity and conductivity
// loops (orientation 1 before 0 in the two grain-resolved grades), the
// strengths converted from psi, the cross-head speed as the strengths'
// phase label, and the grain averages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/CarbonsP00_Support.h"
#include "model/Orientation.h"
#include "notes/ConstantsForCarbons.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace cb00;

// Positions in the run and unique IDs are separate keys. record(i) goes by position, while at and
// find go by these IDs, which jump from 235 to 14580.
constexpr long ATJS = 232, AXF = 233, AXM = 234, AXM50 = 235, CFW = 14580, CFZ = 14581, CZR = 14584;

// One expected record: its ID, its name, how many curves and single values countSets must find,
// and the material note word for word.
struct Row {
  long uid;
  const char* name;
  int curves, singles;
  const char* note;
};

}  // namespace

// Walks the run by position and compares record i with rows[i], so the rows must stand in the
// order in which the class fills its records. A swapped pair fails on the ID and on the name.
TEST(CarbonsP00_GraphiteGrades, RecordsInTheirOrder) {
  const Carbons& r = graphiteGrades();
  // end() is one past the last record. The slot there must still hold the ID -1, which shows that
  // nothing was written behind the seventh grade.
  EXPECT_EQ(r.start() + 7, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const Row rows[] = {
      {ATJS, "Graphite ATJS", 4, 1, ""},
      {AXF, "Graphite AXF-5Q", 6, 6, "5 micron particle size, 0.8 micron pore size, 20 vol % total porosity, 80% of pores are open porosity"},
      {AXM, "Graphite AXM-5Q", 11, 4, "5 micron particle size, 0.8 micron pore size, 23 vol % total porosity, 85% of pores are open porosity"},
      {AXM50, "Graphite AXM-50", 1, 0, ""},
      {CFW, "Graphite CFW", 19, 8, ""},
      {CFZ, "Graphite CFZ", 19, 8, ""},
      {CZR, "Graphite CZR", 4, 6, "5 micron particle size, 0.8 micron pore size"}};
  // The totals are summed from the records, not from the rows, and checked after the loop: 4 + 6 +
  // 11 + 1 + 19 + 19 + 4 = 64 curves and 1 + 6 + 4 + 0 + 8 + 8 + 6 = 33 single values.
  int curves = 0, singles = 0;
  for (int i = 0; i < 7; ++i) {
    const Material& m = r.record(i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ(BULK_GRADE_PURITY, str(m.getComposition()));
    EXPECT_EQ(rows[i].curves, countSets(m).curves);
    EXPECT_EQ(rows[i].singles, countSets(m).singles);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(rows[i].note, str(m.getMaterialNote()));
    // The composition is a purity text and no formula, so there is nothing to compute a molar mass
    // from and the field stays 0.
    EXPECT_EQ(0.0, m.getMolecularWeight());
    FeAlloysTest::expectDesignations(m, {});
    curves += countSets(m).curves;
    singles += countSets(m).singles;
    // every set of the class lies in phase 0
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData&) { EXPECT_EQ(0, q) << p; });
  }
  EXPECT_EQ(64, curves);
  EXPECT_EQ(33, singles);
  // AXM-50 counts one curve and no single value, so finding the diffusivity here settles which
  // property its sole set belongs to.
  EXPECT_NE(nullptr, r.find(AXM50, P::THERMAL_DIFFUSIVITY, 0));
}

// The six loops: the conductivity holds the resistivity's curve or number
// and the reciprocal remark; the grain-resolved grades keep with grain at
// orientation 1 for these two properties only.
TEST(CarbonsP00_GraphiteGrades, ResistivityAndConductivityLoops) {
  const Carbons& r = graphiteGrades();
  // Each entry is ID, phase, orientation and direction. Orientation -1 asks for a set stored
  // without one, and false means that resistivity was the measured side, so the reciprocal remark
  // belongs to the conductivity.
  expectLoopPairs(r, {{ATJS, 0, -1, false}, {AXF, 0, 0, false}, {AXM, 0, -1, false}, {CFW, 0, 0, false}, {CFW, 0, 1, false},
                      {CFZ, 0, 0, false}, {CFZ, 0, 1, false}, {CZR, 0, -1, false}});
  // AXF-5Q files its pair under the named orientation 0, so a lookup that gives no orientation
  // must come back empty.
  EXPECT_EQ(nullptr, r.find(AXF, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("80% dense", str(r.orientation(AXF, P::ELECTRICAL_CONDUCTIVITY, 0, 0)->getName()));
  // With no note on the resistivity, the conductivity's note is the bare reciprocal remark, with
  // no separator before or after it.
  EXPECT_EQ("", str(r.at(CZR, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(r.at(CZR, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  // The reciprocal is about 54347.83, so the allowance of 1e-3 is a relative one of roughly 2e-8.
  EXPECT_NEAR(1 / 1.84e-05, valueAt(r.at(CZR, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3);
  struct Grain {
    long uid;
    double withGrain, acrossGrain;
  };
  for (const Grain& g : {Grain{CFW, 1.198e-05, 1.26e-05}, Grain{CFZ, 1.277e-05, 1.608e-05}}) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(str(ConstantsForCarbons::WITH_GRAIN), str(r.orientation(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 1)->getName()));
    EXPECT_EQ(str(ConstantsForCarbons::CROSS_GRAIN), str(r.orientation(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0)->getName()));
    EXPECT_DOUBLE_EQ(g.withGrain, valueAt(r.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 1), P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(g.acrossGrain, valueAt(r.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293.15));
    // A find result of 0 means that the note begins with the grain direction; a label further
    // along in the text would fail.
    EXPECT_EQ(0, str(r.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 1).note).find(str(ConstantsForCarbons::WITH_GRAIN)));
    EXPECT_EQ(0, str(r.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0).note).find(str(ConstantsForCarbons::CROSS_GRAIN)));
    // Here orientation 0 is with the grain, the reverse of the resistivity above. An orientation
    // index therefore can't be carried from one property to another without checking its name.
    EXPECT_EQ(str(ConstantsForCarbons::WITH_GRAIN), str(r.orientation(g.uid, P::THERMAL_CONDUCTIVITY, 0, 0)->getName()));
    EXPECT_EQ(str(ConstantsForCarbons::WITH_GRAIN), str(r.orientation(g.uid, P::DL_L, 0, 0)->getName()));
  }
}

// Flexural strengths from psi; the strengths of the grain-resolved grades
// carry the cross-head speed as phase label and note piece.
TEST(CarbonsP00_GraphiteGrades, StrengthsAndTheirLabels) {
  const Carbons& r = graphiteGrades();
  // Rows follow grades[], columns follow the orientation. For CFW at orientation 0, 2195 x
  // 0.006895 = 15.134525; the allowance of 5e-7 times that, about 7.6e-6, covers the 5e-6 lost in
  // rounding to 15.13453.
  const double psi[][2] = {{2195, 2185}, {3980, 3410}};
  const long grades[] = {CFW, CFZ};
  for (int g = 0; g < 2; ++g)
    for (int o = 0; o < 2; ++o)
      // an orientation's single value is printed with six decimals: 15.13453 for 15.134525
      EXPECT_NEAR(psi[g][o] * 0.006895, valueAt(r.at(grades[g], P::FLEXURAL_STRENGTH, 0, o), P::FLEXURAL_STRENGTH, 293.15),
                  5e-7 * psi[g][o] * 0.006895);
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(0.51));
  for (long uid : grades) {
    // every note ends with the record's sample text, which the density note
    // carries after the way it was calculated
    const std::string head = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) + ", ";
    // Cuts off the calculation remark and its comma to leave the sample text. The density note
    // must be at least as long as that head, since substr throws when it starts past the end.
    const std::string sample = str(r.at(uid, P::DENSITY, 0).note).substr(head.size());
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::COMPRESSIVE_STRENGTH}) {
      EXPECT_EQ(speed, r.phaseLabel(uid, p, 0));
      for (int o = 0; o < 3; ++o) {
        const std::string note = str(r.at(uid, p, 0, o).note), tail = str(UserLabels::getCrossHeadSpeedNote(0.51)) + ", " + sample;
        // The last occurrence of the tail must start exactly its own length before the end, so the
        // note closes with the speed remark followed by the sample. A note of 50 characters with a
        // tail of 20 needs position 30.
        EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << p << " " << o;
      }
    }
    // Properties without a cross-head speed keep the ordinary solid-phase label on the same phase
    // 0.
    for (int p : {P::ELASTIC_MODULUS, P::DL_L, P::DENSITY}) EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(uid, p, 0));
    EXPECT_EQ(str(ConstantsForCarbons::WEIGHTED_AVERAGE), str(r.orientation(uid, P::ELASTIC_MODULUS, 0, 2)->getName()));
    // The helper reads orientations 0, 1 and 2 as with, across and average, and allows 1%. With 3
    // along and 6 across it would expect (3 + 2 x 6) / 3 = 5.
    for (double T : {600.0, 1500.0, 2500.0})
      for (int p : {P::DL_L, P::ELASTIC_MODULUS}) expectWeightedAverageOfGrain(r, uid, p, T);
  }
  EXPECT_EQ(str(ConstantsForCarbons::WEIGHTED_AVE_OF_GRAIN_AND_CROSS_GRAIN), str(r.at(CFW, P::CTE, 0, 2).note).substr(0, str(ConstantsForCarbons::WEIGHTED_AVE_OF_GRAIN_AND_CROSS_GRAIN).size()));
}

// Version codes, breakpoints below 293 K and the .16 kelvin values.
TEST(CarbonsP00_GraphiteGrades, VersionsAndBreakpoints) {
  const Carbons& r = graphiteGrades();
  // The whole string is compared, so both codes and their order count.
  EXPECT_EQ("948 974", str(r.at(AXF, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948 960", str(r.at(CZR, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::NORMAL_TOTAL_EMISSIVITY}) EXPECT_EQ("974", str(r.at(AXF, p, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(273.0, r.at(AXF, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getTemperature(0));
  EXPECT_EQ(288.0, r.at(AXM, P::THERMAL_DIFFUSIVITY, 0).getTemperature(0));
  // Breakpoints are compared exactly, without a tolerance, so a value rounded to 3000 or 3000.2
  // fails. No set here has more than three equations, which makes index 3 the upper end of a
  // three-equation curve.
  EXPECT_EQ(3000.16, r.at(AXF, P::SPECIFIC_HEAT, 0).getTemperature(3));
  EXPECT_EQ(3068.16, r.at(CFW, P::ELASTIC_MODULUS, 0, 0).getTemperature(3));
  EXPECT_EQ(2258.16, r.at(CFZ, P::COMPRESSIVE_STRENGTH, 0, 2).getTemperature(2));
  const std::string maker = str(r.at(ATJS, P::DENSITY, 0).note), kNote = str(r.at(ATJS, P::THERMAL_CONDUCTIVITY, 0).note);
  // Must hold for the next check to mean anything: an empty text is found at the end of every
  // string, so the suffix test would pass for any conductivity note.
  EXPECT_FALSE(maker.empty());
  EXPECT_EQ(kNote.size() - maker.size(), kNote.rfind(maker));
  EXPECT_EQ("", str(r.at(ATJS, P::DENSITY, 0).getReference()));
  // A mean expansion coefficient has a meaning only together with the temperature it is counted
  // from, so that temperature is checked as data.
  EXPECT_EQ(293.0, r.at(AXM, P::MTE, 0).getRefTemperatureK());
  for (int i = 0; i < 7; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_LE(d.getNumOfEqu(), 3) << p;
      EXPECT_EQ(0, (int)d.getEquationType()) << p;
    });
}
