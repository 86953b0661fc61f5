// Phosphorus-deoxidised coppers C12000 to C12200 (zDefineCuAlloysP06): the
// separator and three records it appends, their tables of counts, the
// three resistivity loop pairs, the labels each property keeps for itself,
// the values converted at load, the data shared between the records and
// with C12210, the expansion relations and the creep and rupture curves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// The first three belong to the class under test. C12210 comes from the next class and serves only
// as the partner in the comparison of shared data.
const long C12000 = 744, C12100 = 745, C12200 = 746, C12210 = 747;

// With the next class loaded as well: C12200 shares C12210's data.
const Coppers& coppers() {
  // Loading two classes puts the later one's records behind this one's, so positions 0 to 3 still
  // are the separator and the three coppers. The static is built once and shared by the tests,
  // which must leave it unchanged.
  static const Coppers c(6, 7);
  return c;
}

}  // namespace

TEST(CuAlloysP06, AppendsASeparatorAndThreeRecords) {
  expectAppends({6, 4, 1, -1}, 21);
  // The separator takes up a position like a material does but has the id -1. C12000 is therefore
  // at position 1, and a loop over positions has to expect an entry without data.
  const long ids[] = {-1, C12000, C12100, C12200};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ids[i], coppers().record(i).getUniqueID()) << i;
  const Material& gap = coppers().record(0);
  EXPECT_EQ(Material::BREAK_STRING.text(), str(gap.getFullName()));
  // The separator still names its element family, although its composition, designations and data
  // are empty.
  EXPECT_EQ("Cu", str(gap.getElementFamily()));
  EXPECT_EQ("", str(gap.getComposition()));
  expectDesignations(gap, {});
  EXPECT_EQ(0, DataTest::countDataSets(gap));
}

// C12000 and C12100 melt at 1356.15 K; C12200 has that as its liquidus and
// no melting point.
TEST(CuAlloysP06, RecordIdentity) {
  const Material& a = coppers().byId(C12000);
  expectIdentity(a, C12000, "UNS C12000", "Phosphorus Deoxidized DLP",
                 "bal. Cu, (0.008-0.012) P, small amount of Ag (wt %)");
  // The number in front of each designation is its slot, and slots may stay empty: C12000 has
  // nothing in slot 1, where C12200 has "1.7672". Closing the gap would move the later
  // designations into the wrong slots.
  expectDesignations(a, {{0, "C12000"}, {2, "Cu-DLP / CW023A"}, {3, "C1220B"}});
  const Material& b = coppers().byId(C12100);
  expectIdentity(b, C12100, "UNS C12100", "Phosphorus Deoxidized DLPS", "bal. Cu, 0.014 Ag, (0.008-0.012) P (wt %)");
  expectDesignations(b, {{0, "C12100"}, {2, "CuAg0.1P"}});
  const Material& c = coppers().byId(C12200);
  expectIdentity(c, C12200, "UNS C12200", "Phosphorus Deoxidized DHP K19",
                 "bal. Cu, (0.015-0.04) P (wt %) small amount of Ag");
  expectDesignations(c, {{0, "C12200"}, {1, "1.7672"}, {2, "Cu-DHP / CW024A"}});
  // A record gives either a melting point or a liquidus here, and the one it lacks reads as 0. The
  // shared figure of 1356.15 K is 1083 C.
  for (const Material* m : {&a, &b}) {
    EXPECT_EQ(1356.15, m->getTmp());
    EXPECT_EQ(0.0, m->getTliq());
  }
  EXPECT_EQ(1356.15, c.getTliq());
  EXPECT_EQ(0.0, c.getTmp());
  EXPECT_EQ(0.0, c.getTsol());
  for (const Material* m : {&a, &b, &c}) EXPECT_EQ("", str(m->getMaterialNote()));
}

// 27 sets for C12000 (23 curves), 38 for C12100 (8 curves), 55 for C12200
// (49 curves); 35 carry version 978 and 2 the default followed by 978.
TEST(CuAlloysP06, TableOfCounts) {
  // The last column has to add up to the second. For C12100 the eight tempers with three
  // properties each give 24 sets, and the remaining fourteen bring it to 38. The single points are
  // the difference between sets and curves: 4, 30 and 6.
  const struct {
    long uid;
    int sets, curves;
    std::map<int, int> perProperty;
  } rows[] = {
      {C12000, 27, 23,
       {{DP::ELASTIC_MODULUS, 1}, {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1}, {DP::BULK_MODULUS, 1},
        {DP::DL_L, 2}, {DP::CTE, 2}, {DP::MTE, 2}, {DP::DENSITY, 2}, {DP::SPECIFIC_HEAT, 2},
        {DP::THERMAL_CONDUCTIVITY, 1}, {DP::THERMAL_DIFFUSIVITY, 2}, {DP::ELECTRICAL_RESISTIVITY, 1},
        {DP::ELECTRICAL_CONDUCTIVITY, 1}, {DP::ULTIMATE_TENSILE_STRENGTH, 3}, {DP::YIELD_STRENGTH, 2},
        {DP::PERCENT_ELONGATION, 3}}},
      {C12100, 38, 8,
       {{DP::ULTIMATE_TENSILE_STRENGTH, 8}, {DP::YIELD_STRENGTH, 8}, {DP::PERCENT_ELONGATION, 8},
        {DP::ELECTRICAL_RESISTIVITY, 1}, {DP::ELECTRICAL_CONDUCTIVITY, 1}, {DP::ELASTIC_MODULUS, 1},
        {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1}, {DP::BULK_MODULUS, 1}, {DP::DL_L, 1}, {DP::CTE, 1},
        {DP::DENSITY, 1}, {DP::MTE, 1}, {DP::SPECIFIC_HEAT, 2}, {DP::THERMAL_CONDUCTIVITY, 1},
        {DP::THERMAL_DIFFUSIVITY, 1}}},
      {C12200, 55, 49,
       {{DP::SHEAR_MODULUS, 2}, {DP::POISSONS_RATIO, 2}, {DP::BULK_MODULUS, 2}, {DP::DL_L, 1}, {DP::CTE, 1},
        {DP::DENSITY, 1}, {DP::MTE, 1}, {DP::SPECIFIC_HEAT, 1}, {DP::THERMAL_CONDUCTIVITY, 1},
        {DP::THERMAL_DIFFUSIVITY, 1}, {DP::ELECTRICAL_RESISTIVITY, 1}, {DP::ELECTRICAL_CONDUCTIVITY, 1},
        {DP::ELASTIC_MODULUS, 2}, {DP::ULTIMATE_TENSILE_STRENGTH, 6}, {DP::YIELD_STRENGTH, 6},
        {DP::PERCENT_ELONGATION, 6}, {DP::TRUE_STRESS_TRUE_STRAIN, 10}, {DP::STRESS_RUPTURE, 5},
        {DP::CREEP_STRENGTH, 5}}},
  };
  std::map<std::string, int> versions;
  int total = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = coppers().byId(r.uid);
    EXPECT_EQ(r.perProperty, perProperty(m));
    EXPECT_EQ(r.sets, DataTest::countDataSets(m));
    EXPECT_EQ(r.curves, countSets(m).curves);
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      // The version is counted before single points leave the function. With the order reversed
      // the 40 single points would be missing from the version counts, which must add up to the
      // same 120 as the sets.
      ++versions[str(d.getAddEditHistoryVersionStr())];
      // no curve has two equal break points
      if (d.isSinglePointData()) return;
      // A curve of n equations has n + 1 break points, so k + 1 stays in range up to the last
      // equation. Strictly rising points mean that no segment is empty or runs backwards.
      for (int k = 0; k < d.getNumOfEqu(); ++k) {
        EXPECT_LT(d.getTemperature(k), d.getTemperature(k + 1));
      }
    });
    // The total is summed from the expected table, so the check below guards the table itself,
    // while the per-record counts above compare the table with the data.
    total += r.sets;
  }
  EXPECT_EQ(120, total);
  // The counts 83 + 35 + 2 make 120. Of the 35 sets with "978" alone, 24 are C12100's temper
  // table, so marking a further set as edited moves one from the first count to another.
  EXPECT_EQ((std::map<std::string, int>{{"948", 83}, {"978", 35}, {"948 978", 2}}), versions);
}

// One loop per material writes its resistivity twice with the same break
// points and text or value; only the notes differ.
TEST(CuAlloysP06, ResistivityAndConductivityPairs) {
  // An orientation of -1 marks C12100's single handbook value, which sits on the phase. The other
  // two records keep a tested curve on orientation 0, and the sign of this field picks the
  // expectations below.
  const struct {
    long uid;
    int orientation;
    double rho293;
  } rows[] = {{C12000, 0, 1.7771e-8}, {C12100, -1, 1.76e-8}, {C12200, 0, 2.0281e-8}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = coppers().at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0, r.orientation);
    const BlockOfData& sigma = coppers().at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0, r.orientation);
    // the tested curves name their annealed material, the handbook's value nothing
    const std::string note = str(rho.note);
    // A find() result of 0 means that the note begins with the words, so having them further along
    // fails too. For C12100 the words must not occur at all.
    EXPECT_EQ(r.orientation < 0 ? std::string::npos : 0u, note.find("annealed material"));
    expectTwin(rho, sigma, note);
    EXPECT_EQ(str(rho.reference), str(sigma.reference));
    EXPECT_EQ("948", str(sigma.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(r.rho293, valueAt(rho, DP::ELECTRICAL_RESISTIVITY, 293), 2e-12);
    // The expected conductivity is the reciprocal, for example 1 / 1.76e-8 = 5.682e7 for C12100.
    // The tolerance is one part in ten thousand of that value, so it scales with the record.
    EXPECT_NEAR(1 / r.rho293, valueAt(sigma, DP::ELECTRICAL_CONDUCTIVITY, 293), 1e-4 / r.rho293);
    EXPECT_EQ(r.orientation < 0, rho.isSinglePointData());
  }
  // C12100's conductivity stores the resistivity itself
  EXPECT_EQ(str(coppers().at(C12100, DP::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
            str(coppers().at(C12100, DP::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)));
  EXPECT_EQ("annealed", coppers().phaseLabel(C12100, DP::ELECTRICAL_CONDUCTIVITY, 0));
  for (long uid : {C12000, C12200}) {
    EXPECT_EQ("solid", coppers().phaseLabel(uid, DP::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("annealed", coppers().orientationLabel(uid, DP::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(473.16, coppers().at(uid, DP::ELECTRICAL_RESISTIVITY, 0, 0).getTemperature(1));
  }
}

// Each property keeps its own phase and orientation labels.
TEST(CuAlloysP06, LabelsPerProperty) {
  EXPECT_EQ("solid", coppers().phaseLabel(C12000, DP::DL_L, 0));
  EXPECT_EQ("liquid", coppers().phaseLabel(C12000, DP::DL_L, 1));
  EXPECT_EQ("annealed", coppers().phaseLabel(C12000, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("hot worked", coppers().phaseLabel(C12000, DP::PERCENT_ELONGATION, 1));
  // Yield strength has no hot-worked set, and its phase 1 stays empty so that phase 2 means the
  // same cold-worked temper as it does for the other tensile properties. Code that steps through
  // phases must not stop at the first gap.
  EXPECT_EQ(nullptr, coppers().find(C12000, DP::YIELD_STRENGTH, 1));
  EXPECT_EQ("cold worked 5% to 7%", coppers().phaseLabel(C12000, DP::YIELD_STRENGTH, 2));
  EXPECT_EQ("extra spring", coppers().phaseLabel(C12100, DP::YIELD_STRENGTH, 6));
  EXPECT_EQ("LL(0.04 inch to 0.25 inch)LL sheet", coppers().orientationLabel(C12100, DP::PERCENT_ELONGATION, 7, 0));
  // C12200: orientation 1 is a cold-drawn bar for the elastic constants,
  // soft strip for the strengths, where the cold-drawn bar is orientation 3
  for (int p : {DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS})
    EXPECT_EQ("cold-drawn 26%", coppers().orientationLabel(C12200, p, 0, 1)) << p;
  // The order of this list is the orientation number used for the strengths and elongation
  // throughout the tests below: 0 annealed, 1 soft, 2 half hard, 3 cold-drawn bar, 4 hard and 5
  // cold-worked sheet.
  const char* tempers[] = {"annealed", "soft", "half hard", "cold-drawn 26%", "hard", "cold worked 5% to 7%"};
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
    for (int o = 0; o < 6; ++o) EXPECT_EQ(tempers[o], coppers().orientationLabel(C12200, p, 0, o)) << p << "|" << o;
  EXPECT_EQ("annealed", coppers().phaseLabel(C12200, DP::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_EQ("cold-drawn & aged", coppers().phaseLabel(C12200, DP::TRUE_STRESS_TRUE_STRAIN, 1));
  // The expected label is built from the shared constant, so a new wording of the constant needs
  // no change here, while a label typed out by hand in the data would fail.
  EXPECT_EQ("1% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL) +
                ", annealed, LL(0.1 inch)LL strip, LL(0.03 mm)LL grain size",
            coppers().phaseLabel(C12200, DP::CREEP_STRENGTH, 0));
  // the sheet's note is one text under every rupture and creep curve
  const std::string sheet = str(coppers().at(C12200, DP::STRESS_RUPTURE, 0, 0).note);
  for (int o = 0; o < 5; ++o) {
    EXPECT_EQ(sheet, str(coppers().at(C12200, DP::STRESS_RUPTURE, 0, o).note)) << o;
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE) + ", " + sheet,
              str(coppers().at(C12200, DP::CREEP_STRENGTH, 0, o).note))
        << o;
  }
}

// The handbook's tempers in ksi, stored as 6.895 times the figure; the
// notes extend the tensile strength's.
TEST(CuAlloysP06, TemperTableInKsi) {
  // The row number is the phase number, so the order of the rows matters. Strengths are in ksi and
  // the elongation in percent.
  const struct {
    const char* label;
    double uts, ys, el;
  } rows[] = {{"annealed", 34, 11, 45}, {"eighth hard", 36, 28, 35}, {"quarter hard", 38, 30, 30},
              {"half hard", 42, 36, 14}, {"hard", 50, 45, 9},        {"spring", 55, 50, 4},
              {"extra spring", 57, 53, 4}, {"hot-rolled", 33, 10, 47}};
  for (int q = 0; q < 8; ++q) {
    SCOPED_TRACE(q);
    // For the annealed row 34 * 6.895 = 234.43 MPa. The elongation below is compared without a
    // factor because it is a percentage.
    EXPECT_DOUBLE_EQ(rows[q].uts * 6.895, coppers().value(C12100, DP::ULTIMATE_TENSILE_STRENGTH, q, 0, 293.15));
    EXPECT_DOUBLE_EQ(rows[q].ys * 6.895, coppers().value(C12100, DP::YIELD_STRENGTH, q, 0, 293.15));
    EXPECT_DOUBLE_EQ(rows[q].el, coppers().value(C12100, DP::PERCENT_ELONGATION, q, 0, 293.15));
    // The tensile note is the base text: it has to open with the temper's name, and the other two
    // notes must be this text with a fixed ending. Editing one of the three alone breaks the
    // match.
    const std::string n = str(coppers().at(C12100, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note);
    EXPECT_EQ(0u, n.find(std::string(rows[q].label) + ", "));
    EXPECT_EQ(n + ", 0.5% extension under load", str(coppers().at(C12100, DP::YIELD_STRENGTH, q, 0).note));
    EXPECT_EQ(n + ", in LL(2 inch)LL", str(coppers().at(C12100, DP::PERCENT_ELONGATION, q, 0).note));
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      EXPECT_EQ("978", str(coppers().at(C12100, p, q, 0).getAddEditHistoryVersionStr()));
      EXPECT_EQ(rows[q].label, coppers().phaseLabel(C12100, p, q));
    }
  }
  // A literal, 11 * 6.895 = 75.845 MPa, checks the factor once without repeating the
  // multiplication of the loop.
  EXPECT_NEAR(75.845, coppers().value(C12100, DP::YIELD_STRENGTH, 0, 0, 293.15), 1e-9);
}

// Celsius and Fahrenheit test temperatures are converted at load; the
// labels keep the source's unit; the master curves have none.
TEST(CuAlloysP06, ValuesConvertedAtLoad) {
  const double minus110F = TempConversion::convertFtoK(-110);
  // The hand-worked value, (-110 + 459.67) * 5 / 9 = 194.2611 K, checks the conversion itself,
  // since the comparisons below use its result as their expectation.
  EXPECT_NEAR(194.26111, minus110F, 1e-5);
  for (int q : {0, 1}) {
    const BlockOfData& d = coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, q, 3);
    EXPECT_DOUBLE_EQ(minus110F, d.getRefTemperatureK());
    EXPECT_EQ("tested at $$-110F$$, EE(3.3^-4)EE/s",
              coppers().orientationLabel(C12200, DP::TRUE_STRESS_TRUE_STRAIN, q, 3));
    // The orientations run from the coldest test to the warmest, in kelvin. The stress-strain test
    // relies on this order when it compares a curve with the one before it.
    const double refT[] = {4, 20, 76, minus110F, 295};
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& s = coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, q, o);
      EXPECT_DOUBLE_EQ(refT[o], s.getRefTemperatureK()) << q << "|" << o;
      // The first value is the strain rate, 0.00033 per second, which the labels write as 3.3^-4.
      expectExtras(s, 0.00033, 1e10, 1.0);
      // The break points of a stress-strain curve are strains, so point 0 is zero strain and not a
      // temperature; the temperature of the test is the reference temperature checked above.
      EXPECT_EQ(0, s.getTemperature(0));
    }
  }
  // Orientations 0 to 3 are the tests at 373.15, 423.15, 473.15 and 523.15 K, in that order for
  // rupture and creep alike. Orientation 4 is the master curve in both properties, and its
  // reference temperature must be 0.
  const double celsius[] = {100, 150, 200, 250};
  for (int o = 0; o < 4; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]),
                     coppers().at(C12200, DP::STRESS_RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]),
                     coppers().at(C12200, DP::CREEP_STRENGTH, 0, o).getRefTemperatureK());
  }
  for (int o = 0; o < 5; ++o) expectExtras(coppers().at(C12200, DP::CREEP_STRENGTH, 0, o), 1, 1e10, 1.0);
  EXPECT_EQ(0, coppers().at(C12200, DP::STRESS_RUPTURE, 0, 4).getRefTemperatureK());
  EXPECT_EQ(0, coppers().at(C12200, DP::CREEP_STRENGTH, 0, 4).getRefTemperatureK());
  // dL/L and the mean coefficient refer to 293 K, and to the melting point in the melt
  EXPECT_EQ(293, coppers().at(C12000, DP::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(1358, coppers().at(C12000, DP::MTE, 1).getRefTemperatureK());
  // The coefficient at a temperature and the density refer to no starting temperature, so theirs
  // is 0. The mean coefficient and dL/L have no meaning without one.
  EXPECT_EQ(0, coppers().at(C12000, DP::CTE, 1).getRefTemperatureK());
  EXPECT_EQ(293, coppers().at(C12100, DP::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, coppers().at(C12200, DP::DENSITY, 0).getRefTemperatureK());
  // break points stay as written: 373.16, 298.16, 477.61
  EXPECT_EQ(373.16, coppers().at(C12000, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(298.16, coppers().at(C12200, DP::ELASTIC_MODULUS, 0, 1).getTemperature(1));
  EXPECT_EQ(477.61, coppers().at(C12200, DP::YIELD_STRENGTH, 0, 4).getTemperature(1));
  // The liquid's curves do not share a starting point: specific heat begins at 1356 K and
  // diffusivity at 1358 K. A calculation that combines them has to respect the narrower range.
  EXPECT_EQ(1356, coppers().at(C12000, DP::SPECIFIC_HEAT, 1).getTemperature(0));
  EXPECT_EQ(1358, coppers().at(C12000, DP::THERMAL_DIFFUSIVITY, 1).getTemperature(0));
}

// The specific heat is one copper's for all three records (and C12210's);
// C12000 and C12100 share the conductivity but not the diffusivity, whose
// density differs; C12200 carries C12210's expansion, conduction and heat.
TEST(CuAlloysP06, SharedDataGiveTheSameTexts) {
  // Each copper is compared with C12000, which makes them equal to one another as well. A
  // correction to the specific heat therefore has to be made in all four records.
  for (long uid : {C12100, C12200, C12210}) {
    SCOPED_TRACE(uid);
    expectSameSegments(coppers().at(C12000, DP::SPECIFIC_HEAT, 0), coppers().at(uid, DP::SPECIFIC_HEAT, 0));
    EXPECT_EQ(str(coppers().at(C12000, DP::SPECIFIC_HEAT, 0).reference),
              str(coppers().at(uid, DP::SPECIFIC_HEAT, 0).reference));
  }
  // The liquid's specific heat is shared by two records only, since C12200 has no phase 1 for this
  // property.
  expectSameSegments(coppers().at(C12000, DP::SPECIFIC_HEAT, 1), coppers().at(C12100, DP::SPECIFIC_HEAT, 1));
  EXPECT_EQ(nullptr, coppers().find(C12200, DP::SPECIFIC_HEAT, 1));
  EXPECT_EQ("error less than 2%", str(coppers().at(C12100, DP::SPECIFIC_HEAT, 1).note));
  EXPECT_EQ("error less than 2%, same data as for oxygen free high conductivity",
            str(coppers().at(C12200, DP::SPECIFIC_HEAT, 0).note));
  expectSameSegments(coppers().at(C12000, DP::THERMAL_CONDUCTIVITY, 0),
                     coppers().at(C12100, DP::THERMAL_CONDUCTIVITY, 0));
  EXPECT_NE(str(coppers().at(C12000, DP::THERMAL_DIFFUSIVITY, 0).getEquation(0)),
            str(coppers().at(C12100, DP::THERMAL_DIFFUSIVITY, 0).getEquation(0)));
  // The two equations differ as text because the density in them differs, yet at 293 K both
  // densities are 8.94 to within 0.001, so the diffusivities must still agree closely there.
  EXPECT_NEAR(valueAt(coppers().at(C12000, DP::THERMAL_DIFFUSIVITY, 0), DP::THERMAL_DIFFUSIVITY, 293),
              valueAt(coppers().at(C12100, DP::THERMAL_DIFFUSIVITY, 0), DP::THERMAL_DIFFUSIVITY, 293), 1e-3);
  for (int p : {DP::DL_L, DP::CTE, DP::MTE, DP::DENSITY, DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY}) {
    SCOPED_TRACE(p);
    expectSameSegments(coppers().at(C12200, p, 0), coppers().at(C12210, p, 0));
    EXPECT_EQ(str(coppers().at(C12200, p, 0).note), str(coppers().at(C12210, p, 0).note));
  }
  // the four elastic constants of C12000 and C12100 are one set of values
  for (int p : {DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS}) {
    // The values are compared without a tolerance because the two records are meant to hold the
    // same numbers, not merely similar ones.
    EXPECT_EQ(coppers().value(C12000, p, 0, -1, 293.15), coppers().value(C12100, p, 0, -1, 293.15)) << p;
    EXPECT_EQ(str(coppers().at(C12000, p, 0).note), str(coppers().at(C12100, p, 0).note)) << p;
  }
  // the melt's expansion coefficients are one constant
  EXPECT_EQ(str(coppers().at(C12000, DP::MTE, 1).getEquation(0)), str(coppers().at(C12000, DP::CTE, 1).getEquation(0)));
}

// C12100's and C12200's expansion is their mean coefficient times
// (T - 293 K), and its derivative the expansion coefficient.
TEST(CuAlloysP06, ExpansionRelations) {
  for (long uid : {C12100, C12200})
    for (double T = 300; T <= 573; T += 25) {
      SCOPED_TRACE(testing::Message() << uid << " at " << T);
      // With a mean coefficient of 17.7e-6/K, for instance, the expansion at 573 K would be
      // 17.7e-6 * 280 = 4.96e-3. The tolerance of 1e-9 is far below that, so the three curves have
      // to be changed together.
      EXPECT_NEAR(coppers().value(uid, DP::MTE, 0, -1, T) * (T - 293), coppers().value(uid, DP::DL_L, 0, -1, T), 1e-9);
      // The two points lie 1 K apart, so their difference is already the slope per kelvin and
      // needs no division. Centring them on T makes the result exact for a quadratic, apart from
      // rounding.
      const double slope =
          (coppers().value(uid, DP::DL_L, 0, -1, T + 0.5) - coppers().value(uid, DP::DL_L, 0, -1, T - 0.5));
      EXPECT_NEAR(coppers().value(uid, DP::CTE, 0, -1, T), slope, 1e-10);
    }
  // At the reference temperature the factor T - 293 vanishes, so the expansion must be exactly 0
  // there.
  EXPECT_EQ(0, coppers().value(C12100, DP::DL_L, 0, -1, 293));
  EXPECT_NEAR(8.94, coppers().value(C12100, DP::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(8.94, coppers().value(C12000, DP::DENSITY, 0, -1, 293), 1e-3);
}

// The moduli of the bar agree with the record's shear moduli and Poisson's
// ratio; the derived bulk modulus follows from them.
TEST(CuAlloysP06, ModuliOfTheBar) {
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const double G = coppers().value(C12200, DP::SHEAR_MODULUS, 0, o, 293.15),
                 nu = coppers().value(C12200, DP::POISSONS_RATIO, 0, o, 293.15);
    // These are the relations for an isotropic solid, E = 2G(1 + nu) and K = E / (3(1 - 2nu)).
    // With G = 44 GPa and nu = 0.33, for example, E is 117.0 GPa and K is 114.7 GPa.
    const double E = 2 * G * (1 + nu);
    // The modulus is a curve of its own and is allowed 0.3% of disagreement. The bulk modulus
    // below is calculated from the other constants, so its tolerance is a millionth of E.
    EXPECT_NEAR(E, coppers().value(C12200, DP::ELASTIC_MODULUS, 0, o, 293), 0.003 * E);
    EXPECT_NEAR(E / (3 * (1 - 2 * nu)), coppers().value(C12200, DP::BULK_MODULUS, 0, o, 293.15), 1e-6 * E);
    // Cooling to 4 K must stiffen the bar by more than 5%, which a modulus held constant below
    // room temperature would fail.
    EXPECT_GT(coppers().value(C12200, DP::ELASTIC_MODULUS, 0, o, 4), 1.05 * E);
  }
  // a blank, no comma, before the derivation in the cold-drawn bulk modulus
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V);
  // The two notes differ by one comma, and the comparison is exact, so tidying the punctuation in
  // the data needs a change here too.
  EXPECT_EQ("cold-drawn 26% " + derived, str(coppers().at(C12200, DP::BULK_MODULUS, 0, 1).note));
  EXPECT_EQ("cold-drawn 26%, " + derived, str(coppers().at(C12200, DP::SHEAR_MODULUS, 0, 1).note));
  const double E = coppers().value(C12000, DP::ELASTIC_MODULUS, 0, -1, 293.15),
               G = coppers().value(C12000, DP::SHEAR_MODULUS, 0, -1, 293.15);
  // This is the same relation solved for Poisson's ratio: E = 2G(1 + nu) gives nu = E / (2G) - 1.
  EXPECT_NEAR(E / (2 * G) - 1, coppers().value(C12000, DP::POISSONS_RATIO, 0, -1, 293.15), 1e-4);
}

// Strength falls with temperature and rises with cold work; annealed metal
// stretches furthest.
TEST(CuAlloysP06, TempersInOrder) {
  for (double T = 293; T <= 477; T += 12) {
    SCOPED_TRACE(T);
    // Soft, half hard and hard strip are orientations 1, 2 and 4. The bar at 3 is left out of this
    // warm range and is compared with the annealed metal in the cold range of the next loop.
    const double soft = coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1, T);
    const double half = coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 2, T);
    const double hard = coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 4, T);
    EXPECT_LT(soft, half);
    EXPECT_LT(half, hard);
    EXPECT_LT(coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0, T), soft);
    for (int o : {0, 1, 2, 4}) {
      EXPECT_LT(coppers().value(C12200, DP::YIELD_STRENGTH, 0, o, T),
                coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T))
          << o;
      EXPECT_LT(coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T + 5),
                coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T));
    }
    // Elongation runs against strength: soft strip stretches further than half hard, and half hard
    // further than hard.
    EXPECT_GT(coppers().value(C12200, DP::PERCENT_ELONGATION, 0, 1, T),
              coppers().value(C12200, DP::PERCENT_ELONGATION, 0, 2, T));
    EXPECT_GT(coppers().value(C12200, DP::PERCENT_ELONGATION, 0, 2, T),
              coppers().value(C12200, DP::PERCENT_ELONGATION, 0, 4, T));
  }
  // This range covers the low-temperature tests, from 4 K in steps of 7 K up to 291 K, and
  // compares annealed metal with the cold-drawn bar, orientations 0 and 3.
  for (double T = 4; T <= 295; T += 7) {
    SCOPED_TRACE(T);
    EXPECT_LT(coppers().value(C12200, DP::YIELD_STRENGTH, 0, 0, T),
              coppers().value(C12200, DP::YIELD_STRENGTH, 0, 3, T));
    EXPECT_LT(coppers().value(C12200, DP::YIELD_STRENGTH, 0, 3, T),
              coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 3, T));
    EXPECT_GT(coppers().value(C12200, DP::PERCENT_ELONGATION, 0, 0, T),
              coppers().value(C12200, DP::PERCENT_ELONGATION, 0, 3, T));
  }
  for (double T = 77; T <= 298; T += 13) {
    SCOPED_TRACE(T);
    // Phase 2 is C12000's cold-worked sheet, compared here with the annealed phase 0. Its tensile
    // curve is a separate fit from orientation 5 of C12200, hence the 4% allowed between them
    // below.
    EXPECT_LT(coppers().value(C12000, DP::YIELD_STRENGTH, 0, -1, T),
              coppers().value(C12000, DP::YIELD_STRENGTH, 2, -1, T));
    EXPECT_LT(coppers().value(C12000, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T),
              coppers().value(C12000, DP::ULTIMATE_TENSILE_STRENGTH, 2, -1, T));
    // the same cold-worked sheet in both records
    EXPECT_NEAR(coppers().value(C12000, DP::ULTIMATE_TENSILE_STRENGTH, 2, -1, T),
                coppers().value(C12200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 5, T),
                0.04 * coppers().value(C12000, DP::ULTIMATE_TENSILE_STRENGTH, 2, -1, T));
  }
  // the hot-worked rod's elongation is lowest at its inner break point
  const BlockOfData& el = coppers().at(C12000, DP::PERCENT_ELONGATION, 1);
  // Two samples 0.02 K apart, one on each side of 699 K, must agree within 0.01, so the segments
  // join without a visible step. The next two lines then show that the elongation is higher both
  // at 600 K and at 800 K.
  EXPECT_NEAR(valueAt(el, DP::PERCENT_ELONGATION, 698.99), valueAt(el, DP::PERCENT_ELONGATION, 699.01), 0.01);
  EXPECT_LT(valueAt(el, DP::PERCENT_ELONGATION, 699), valueAt(el, DP::PERCENT_ELONGATION, 600));
  EXPECT_LT(valueAt(el, DP::PERCENT_ELONGATION, 699), valueAt(el, DP::PERCENT_ELONGATION, 800));
}

// True stress rises with strain, more steeply the colder; cold-drawn bar
// starts higher and necks sooner.
TEST(CuAlloysP06, StressStrainCurves) {
  for (int q : {0, 1})
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, q, o);
      // Point 1 is the largest strain of the curve. It differs from curve to curve, so the 20
      // steps below are fractions of it and stay inside the tested range.
      const double end = d.getTemperature(1);
      double last = valueAt(d, DP::TRUE_STRESS_TRUE_STRAIN, 0);
      for (int k = 1; k <= 20; ++k) {
        const double v = valueAt(d, DP::TRUE_STRESS_TRUE_STRAIN, end * k / 20);
        EXPECT_GT(v, last);
        last = v;
      }
      // Orientation o - 1 is the next colder test. The coldest curve has no such neighbour, so o =
      // 0 is skipped.
      if (o > 0) {
        // The small addition turns the strict comparison into "not longer than", so two
        // neighbouring temperatures may end at the same strain.
        EXPECT_LT(end, coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, q, o - 1).getTemperature(1) + 1e-9);
        // After the loop above, last is the stress at the end of this curve. It may exceed the
        // colder curve's final stress by less than 30 MPa, because the curves can end at different
        // strains and their end stresses need not be strictly ordered.
        EXPECT_LT(last,
                  valueAt(coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, q, o - 1), DP::TRUE_STRESS_TRUE_STRAIN,
                          coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, q, o - 1).getTemperature(1)) +
                      30);
      }
      EXPECT_GT(valueAt(coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, 1, o), DP::TRUE_STRESS_TRUE_STRAIN, 0),
                valueAt(coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, 0, o), DP::TRUE_STRESS_TRUE_STRAIN, 0));
    }
  EXPECT_NEAR(668.2,
              valueAt(coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0), DP::TRUE_STRESS_TRUE_STRAIN, 0.46), 0.1);
  EXPECT_NEAR(369.6,
              valueAt(coppers().at(C12200, DP::TRUE_STRESS_TRUE_STRAIN, 1, 4), DP::TRUE_STRESS_TRUE_STRAIN, 0.05), 0.1);
}

// Rupture and creep: the master curves' information, the tested curves on
// their master curve at the test temperature, and strength falling with
// time and temperature.
TEST(CuAlloysP06, RuptureAndCreepCurves) {
  // The parameter is T * (C + log10 t) / 1000 with C = 5 for rupture and 14 for creep. The lower
  // limits fit the coldest tests: 373 * (5 + 2) / 1000 = 2.611 at t = 100, and 373 * (14 + 4) /
  // 1000 = 6.714 at t = 10000.
  FeAlloysTest::expectMasterCurve(coppers().find(C12200, DP::STRESS_RUPTURE, 0, 4),
                                  coppers().orientation(C12200, DP::STRESS_RUPTURE, 0, 4), {5, 373, 524, 5}, 2.6, 4.27);
  FeAlloysTest::expectMasterCurve(coppers().find(C12200, DP::CREEP_STRENGTH, 0, 4),
                                  coppers().orientation(C12200, DP::CREEP_STRENGTH, 0, 4), {14, 373, 524, 5}, 6.71,
                                  8.9);
  // Creep at 100 C is the one curve that begins at 10000 and not at 100. For this reason the last
  // check of this test reads it at 10000, while the other creep curves are read at 1000.
  EXPECT_EQ(10000, coppers().at(C12200, DP::CREEP_STRENGTH, 0, 0).getTemperature(0));
  for (int o = 1; o < 4; ++o) EXPECT_EQ(100, coppers().at(C12200, DP::CREEP_STRENGTH, 0, o).getTemperature(0)) << o;
  for (int o = 0; o < 4; ++o) EXPECT_EQ(100, coppers().at(C12200, DP::STRESS_RUPTURE, 0, o).getTemperature(0)) << o;
  // The constant c must match the one in the master curve's information above, since the parameter
  // is computed from it below. The tolerance is relative: 1.5% of the stress for rupture and 1%
  // for creep.
  const struct {
    int property;
    double c, tolerance;
  } kinds[] = {{DP::STRESS_RUPTURE, 5, 0.015}, {DP::CREEP_STRENGTH, 14, 0.01}};
  for (const auto& k : kinds)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << k.property << "|" << o);
      const BlockOfData& d = coppers().at(C12200, k.property, 0, o);
      const BlockOfData& master = coppers().at(C12200, k.property, 0, 4);
      const double T = d.getRefTemperatureK();
      const double lo = d.getTemperature(0), hi = d.getTemperature(1);
      // The factor 1.78 gives about four samples per decade, as 1.78 to the fourth power is 10.04.
      // From 100 the times are 100, 178, 317, 564, 1004 and so on.
      for (double t = lo; t <= hi * 1.0001; t *= 1.78) {
        const double v = valueAt(d, k.property, t);
        // This turns a time at the test temperature into the master curve's argument. The cap
        // keeps it from running past the end of the curve: 523.15 K, c = 14 and t = 2000 would
        // give 9.051, which becomes 8.9.
        const double lmp = std::fmin(T * (k.c + std::log10(t)) / 1000, master.getTemperature(1));
        EXPECT_NEAR(valueAt(master, k.property, lmp), v, k.tolerance * v) << t;
        EXPECT_LT(valueAt(d, k.property, t * 1.5), v) << t;
        // The coldest test has no colder neighbour, and without this line the lookup below would
        // ask for orientation -1.
        if (o == 0) continue;
        const BlockOfData& colder = coppers().at(C12200, k.property, 0, o - 1);
        // The colder curve is read only at times that it covers. For creep at 150 C the first
        // sample is at 100, while the curve at 100 C starts at 10000, so that comparison is
        // skipped.
        if (t >= colder.getTemperature(0) && t <= colder.getTemperature(1)) {
          EXPECT_LT(v, valueAt(colder, k.property, t)) << t;
        }
      }
    }
  // at a temperature the sheet ruptures at a higher stress than it creeps 1%
  for (int o = 0; o < 4; ++o)
    EXPECT_GT(valueAt(coppers().at(C12200, DP::STRESS_RUPTURE, 0, o), DP::STRESS_RUPTURE, 1000),
              valueAt(coppers().at(C12200, DP::CREEP_STRENGTH, 0, o), DP::CREEP_STRENGTH, o == 0 ? 10000 : 1000));
}
