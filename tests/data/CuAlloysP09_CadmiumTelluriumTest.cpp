// Cadmium, tin and tellurium coppers C14300 to C14510 (zDefineCuAlloysP09):
// the five records it appends, their tables of counts, the data C14310 and
// C14510 repeat from C14300 and C14500, the resistivity pairs in their two
// forms, the data sheet's tempers, the ksi tables and the creep-rate curve
// with its measured points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// These are the unique ids the records are looked up by. C14415 is 12445 while its neighbours run
// 753 to 756, so an id cannot be derived from a record's position or from its UNS number.
const long C14300 = 753, C14310 = 754, C14415 = 12445, C14500 = 755, C14510 = 756;

// The run is a function-local static, built on the first call and then shared by the tests of this
// file. They get it by const reference, so no test depends on another having run first.
const Coppers& coppers() {
  static const Coppers c(9, 9);
  return c;
}

}  // namespace

// Pins the order of the records as well as their number: position 0 is C14300 and position 4 is
// C14510, with C14415 third although its id is the largest.
TEST(CuAlloysP09, AppendsFiveRecordsAndNoSeparator) {
  expectAppends({9, 5, 0, C14300}, 44);
  const long ids[] = {C14300, C14310, C14415, C14500, C14510};
  // An ASSERT, not an EXPECT, because the loop below reads positions 0 to 4 and must not run when
  // fewer records were appended.
  ASSERT_EQ(5, coppers().end());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i], coppers().record(i).getUniqueID()) << i;
}

// Checks the names, designations and melting range of each record against one row. The
// temperatures are compared exactly, so a row must hold the very figure the record stores, such as
// 1325.15 K, which is 1052 C plus 273.15. C14415 is expected to give 0 for both ends of its range.
TEST(CuAlloysP09, RecordIdentity) {
  const struct {
    long uid;
    const char *name, *other, *composition;
    std::vector<Designation> designations;
    double tsol, tliq;
  } rows[] = {
      {C14300, "UNS C14300", "Cadmium Copper Deoxidized", "bal. Cu, (0.1-0.15) Cd, small amount of Ag (wt %)",
       {{0, "C14300"}, {1, "2.1265"}, {2, "CuCd0.5"}}, 1325.15, 1353.15},
      {C14310, "UNS C14310", "Cadmium Copper", "bal. Cu, (0.2-0.3) Cd, small amount of Ag (wt %)", {{0, "C14310"}},
       1325.15, 1353.15},
      {C14415, "UNS C14415", "bronze K81 CW117C", "bal. Cu, (0.1-0.15) Sn (wt %)", {{0, "C14415"}, {2, "CuSn0.15"}},
       0, 0},
      {C14500, "UNS C14500", "C145 Tellurium Copper PTE",
       "bal. Cu, (0.008-0.012) P, (0.55-0.7) Te, small amount of Ag (wt %)",
       {{0, "C14500"}, {1, "2.1546"}, {2, "CuTeP / CuTe"}, {4, "B301"}}, 1324.15, 1348.15},
      {C14510, "UNS C14510", "Tellurium Copper", "bal. Cu, (0.02-0.03) P, (0.5-0.7) Te, small amount of Ag (wt %)",
       {{0, "C14510"}, {2, "CuTeP"}}, 1324.15, 1348.15},
  };
  for (const auto& r : rows) {
    // The rows share the same assertion lines, so the trace is what tells which record failed.
    SCOPED_TRACE(r.uid);
    const Material& m = coppers().byId(r.uid);
    expectIdentity(m, r.uid, r.name, r.other, r.composition);
    expectDesignations(m, r.designations);
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

// 112 sets, 43 curves; the versions 978 (the handbook's tempers and the
// tellurium coppers' annealed rod), 948 978 (their annealed yield) and 994.
TEST(CuAlloysP09, TableOfCounts) {
  // The single values are not listed but follow by difference: C14300 has 25 - 7 = 18, and the
  // five records together 112 - 43 = 69. A set added to a record changes its row, the totals and
  // the tally of versions below.
  const struct {
    long uid;
    int sets, curves;
  } rows[] = {{C14300, 25, 7}, {C14310, 25, 7}, {C14415, 25, 4}, {C14500, 20, 14}, {C14510, 17, 11}};
  int total = 0, curves = 0;
  std::map<std::string, int> versions;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = coppers().byId(r.uid);
    EXPECT_EQ(r.sets, DataTest::countDataSets(m));
    EXPECT_EQ(r.curves, countSets(m).curves);
    std::set<Place> unique;
    // insert().second is false for a place already seen, so two sets at one property, phase and
    // orientation fail here even when the record's count still agrees.
    for (const Place& p : places(m)) EXPECT_TRUE(unique.insert(p).second);
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
    });
    total += r.sets;
    curves += r.curves;
  }
  EXPECT_EQ(112, total);
  EXPECT_EQ(43, curves);
  // The four tallies add up to the total, 81 + 28 + 2 + 1 = 112. An unexpected version string
  // makes a key of its own in the map, so the comparison fails on it too.
  EXPECT_EQ((std::map<std::string, int>{{"948", 81}, {"978", 28}, {"948 978", 2}, {"994", 1}}), versions);
  for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY, DP::CREEP_RATE})
    EXPECT_EQ(0, countSets(coppers().byId(C14510), p).all()) << p;
}

// C14310 repeats C14300 but for its resistivity and conduction; C14510
// repeats C14500 less the resistivity pair and the creep-rate curve.
TEST(CuAlloysP09, RepeatedRecordsGiveTheSameSets) {
  // Places are compared as vectors, so the order must agree as well as the content. The ASSERT
  // matters because the loop takes each place of C14300 and looks it up in C14310.
  const std::vector<Place> a = places(coppers().byId(C14300));
  ASSERT_EQ(a, places(coppers().byId(C14310)));
  // The properties in which the two cadmium coppers must differ. Every place outside this set is
  // held to full equality, so a change to shared data has to be made in both records.
  const std::set<int> own = {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY, DP::THERMAL_CONDUCTIVITY,
                             DP::THERMAL_DIFFUSIVITY};
  for (const Place& p : a) {
    SCOPED_TRACE(testing::Message() << std::get<0>(p) << "|" << std::get<1>(p) << "|" << std::get<2>(p));
    const BlockOfData& x = coppers().at(C14300, std::get<0>(p), std::get<1>(p), std::get<2>(p));
    const BlockOfData& y = coppers().at(C14310, std::get<0>(p), std::get<1>(p), std::get<2>(p));
    if (own.count(std::get<0>(p))) {
      // Compares at one temperature only: it shows that the set is not a plain repeat, not that
      // two curves differ over their whole range.
      EXPECT_NE(valueAt(x, std::get<0>(p), 293.15), valueAt(y, std::get<0>(p), 293.15));
    } else {
      expectSameSet(x, y, std::get<0>(p));
    }
  }
  // Builds the expected places of C14510 by filtering those of C14500 in their own order. Three
  // sets drop out, one for each excluded property, which takes the 20 sets of C14500 to the 17 of
  // C14510.
  std::vector<Place> b;
  for (const Place& p : places(coppers().byId(C14500)))
    if (std::get<0>(p) != DP::ELECTRICAL_RESISTIVITY && std::get<0>(p) != DP::ELECTRICAL_CONDUCTIVITY &&
        std::get<0>(p) != DP::CREEP_RATE)
      b.push_back(p);
  ASSERT_EQ(b, places(coppers().byId(C14510)));
  for (const Place& p : b) {
    SCOPED_TRACE(testing::Message() << std::get<0>(p) << "|" << std::get<1>(p) << "|" << std::get<2>(p));
    expectSameSet(coppers().at(C14500, std::get<0>(p), std::get<1>(p), std::get<2>(p)),
                  coppers().at(C14510, std::get<0>(p), std::get<1>(p), std::get<2>(p)), std::get<0>(p));
  }
  // the specific heat and the elastic constants are one copper's in four records
  for (long uid : {C14310, C14500, C14510})
    for (int p : {DP::SPECIFIC_HEAT, DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS})
      expectSameSet(coppers().at(C14300, p, 0), coppers().at(uid, p, 0), p);
}

// The pairs: single values on phase 0 "annealed" for three records, a
// curve under "solid" / "annealed" for C14500; the conductivity holds the
// resistivity and evaluates to its reciprocal.
TEST(CuAlloysP09, ResistivityAndConductivityPairs) {
  // The resistivities are in ohm-m. These three records hold the pair at phase level, with no
  // orientation, so the lookups below pass only property and phase.
  const struct {
    long uid;
    double rho;
  } singles[] = {{C14300, 1.8e-8}, {C14310, 2.03e-8}, {C14415, 1.959205e-8}};
  for (const auto& r : singles) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = coppers().at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = coppers().at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    expectTwin(rho, sigma, "");
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
    EXPECT_DOUBLE_EQ(r.rho, coppers().rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0));
    // The tolerance is relative, one millionth of the expected value. For C14300, 1 / 1.8e-8 is
    // about 5.556e7, so the result may be off by about 56.
    EXPECT_NEAR(1 / r.rho, coppers().rt(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e-6 / r.rho);
    // A phase label belongs to the property, not to the record: phase 0 reads "annealed" for the
    // conductivity and "solid" for the elastic modulus of the same copper.
    EXPECT_EQ("annealed", coppers().phaseLabel(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0));
    EXPECT_EQ("solid", coppers().phaseLabel(r.uid, DP::ELASTIC_MODULUS, 0));
  }
  EXPECT_EQ("annealed", coppers().phaseLabel(C14300, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("R250 temper", coppers().phaseLabel(C14415, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  // Here the condition is named by the orientation, as the phase is plain "solid", so both lookups
  // need orientation 0.
  const BlockOfData& rho = coppers().at(C14500, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = coppers().at(C14500, DP::ELECTRICAL_CONDUCTIVITY, 0, 0);
  expectTwin(rho, sigma, "annealed material");
  EXPECT_EQ("solid", coppers().phaseLabel(C14500, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("annealed", coppers().orientationLabel(C14500, DP::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(473.16, rho.getTemperature(1));
  // The tolerance is one unit in the last digit of the quoted figure, 1.8137e-8.
  EXPECT_NEAR(1.8137e-8, valueAt(rho, DP::ELECTRICAL_RESISTIVITY, 293), 1e-12);
}

// The strip tempers in ksi, stored as 6.895 times the figure, the same
// products in both cadmium coppers; the data sheet's tempers in MPa.
TEST(CuAlloysP09, TemperTables) {
  // Rows stand in phase order, with strengths in ksi and elongation in percent. The annealed
  // strength of 32 is thus expected as 32 * 6.895 = 220.64 MPa, while the elongation is compared
  // without a factor.
  const struct {
    const char* label;
    double uts, ys, el;
  } strip[] = {{"annealed", 32, 11, 42}, {"half hard", 45, 40, 14}, {"hard", 51, 48, 7}, {"spring", 58.9, 56, 3}};
  for (long uid : {C14300, C14310})
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(testing::Message() << uid << " phase " << q);
      EXPECT_DOUBLE_EQ(strip[q].uts * 6.895, coppers().rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
      EXPECT_DOUBLE_EQ(strip[q].ys * 6.895, coppers().rt(uid, DP::YIELD_STRENGTH, q, 0));
      EXPECT_DOUBLE_EQ(strip[q].el, coppers().rt(uid, DP::PERCENT_ELONGATION, q, 0));
      EXPECT_EQ(strip[q].label, coppers().phaseLabel(uid, DP::YIELD_STRENGTH, q));
      // The strength's note serves as the stem for the other two, so the three notes of a temper
      // must be changed together.
      const std::string n = str(coppers().at(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note);
      EXPECT_EQ(n + ", 0.2% offset", str(coppers().at(uid, DP::YIELD_STRENGTH, q, 0).note));
      EXPECT_EQ(n + ", in LL(2 inch)LL", str(coppers().at(uid, DP::PERCENT_ELONGATION, q, 0).note));
      EXPECT_EQ("978", str(coppers().at(uid, DP::PERCENT_ELONGATION, q, 0).getAddEditHistoryVersionStr()));
    }
  // The half-hard yield as a written-out figure, 40 * 6.895 = 275.8, which checks the stored value
  // without repeating the multiplication.
  EXPECT_DOUBLE_EQ(275.8, coppers().rt(C14310, DP::YIELD_STRENGTH, 1, 0));
  const struct {
    // These figures are already in MPa, so no factor is applied and they are compared exactly.
    // Rows again stand in phase order.
    double uts, ys, el;
  } sheet[] = {{285, 200, 9}, {335, 250, 4}, {395, 300, 3}, {455, 350, 2}};
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(sheet[q].uts, coppers().rt(C14415, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    EXPECT_EQ(sheet[q].ys, coppers().rt(C14415, DP::YIELD_STRENGTH, q, 0));
    EXPECT_EQ(sheet[q].el, coppers().rt(C14415, DP::PERCENT_ELONGATION, q, 0));
    // The tensile strength is labelled as a typical value but yield and elongation as minimum
    // values, so the three figures of a temper are not of one kind.
    EXPECT_EQ(typical, coppers().orientationLabel(C14415, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    EXPECT_EQ(minimum, coppers().orientationLabel(C14415, DP::YIELD_STRENGTH, q, 0));
    EXPECT_EQ(minimum, coppers().orientationLabel(C14415, DP::PERCENT_ELONGATION, q, 0));
    const std::string label = coppers().phaseLabel(C14415, DP::YIELD_STRENGTH, q);
    // Position 0 means that the note begins with this text. What follows the "+/- " is left open,
    // and a note without the text gives npos and fails.
    EXPECT_EQ(
        0u, str(coppers().at(C14415, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note).find(label + ", " + typical + " +/- "));
    EXPECT_EQ(label + ", " + minimum + ", 0.2% offset", str(coppers().at(C14415, DP::YIELD_STRENGTH, q, 0).note));
    EXPECT_EQ("948", str(coppers().at(C14415, DP::YIELD_STRENGTH, q, 0).getAddEditHistoryVersionStr()));
  }
  // the data sheet's shear and bulk moduli follow from E and nu
  const double E = coppers().rt(C14415, DP::ELASTIC_MODULUS, 0), nu = coppers().rt(C14415, DP::POISSONS_RATIO, 0);
  // The relations for an isotropic solid, G = E / (2(1 + nu)) and K = E / (3(1 - 2 nu)). With nu =
  // 1/3 they would give 0.375 E and E. A change to E or nu therefore needs new shear and bulk
  // moduli as well.
  EXPECT_NEAR(E / (2 * (1 + nu)), coppers().rt(C14415, DP::SHEAR_MODULUS, 0), 1e-7);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), coppers().rt(C14415, DP::BULK_MODULUS, 0), 1e-6);
}

// Tellurium copper rod: the annealed rod's single values beside the curves
// of the cold-worked rod, which carry the tested batch's composition.
TEST(CuAlloysP09, TelluriumRod) {
  // Yield strength stays out of this loop because its annealed set has another label and carries a
  // composition; it is checked on its own below.
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::PERCENT_ELONGATION}) {
    EXPECT_TRUE(coppers().at(C14500, p, 0, 0).isSinglePointData()) << p;
    EXPECT_FALSE(coppers().at(C14500, p, 1, 0).isSinglePointData()) << p;
    EXPECT_EQ("LL(0.5 inch)LL rod", coppers().orientationLabel(C14500, p, 0, 0));
    EXPECT_EQ("cold worked 21%", coppers().orientationLabel(C14500, p, 1, 0));
    EXPECT_EQ("", str(coppers().at(C14500, p, 0, 0).getComposition()));
  }
  EXPECT_DOUBLE_EQ(32.5 * 6.895, coppers().rt(C14500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("25 micron grain size", coppers().orientationLabel(C14500, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("cold worked 37%", coppers().orientationLabel(C14500, DP::YIELD_STRENGTH, 1, 0));
  EXPECT_EQ("948 978", str(coppers().at(C14500, DP::YIELD_STRENGTH, 0, 0).getAddEditHistoryVersionStr()));
  const std::string batch = str(coppers().at(C14500, DP::YIELD_STRENGTH, 1, 0).getComposition());
  // Without this check the equalities that follow would also hold if every composition were empty.
  EXPECT_NE("", batch);
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::PERCENT_ELONGATION})
    EXPECT_EQ(batch, str(coppers().at(C14500, p, 1, 0).getComposition())) << p;
  // The annealed yield set names the same batch as the cold-worked curves, unlike the annealed
  // tensile strength and elongation, whose compositions must be empty.
  EXPECT_EQ(batch, str(coppers().at(C14500, DP::YIELD_STRENGTH, 0, 0).getComposition()));
  // strength falls with temperature; cold work is stronger than annealing
  for (double T = 293; T <= 533; T += 20) {
    EXPECT_GT(valueAt(coppers().at(C14500, DP::YIELD_STRENGTH, 1, 0), DP::YIELD_STRENGTH, T),
              valueAt(coppers().at(C14500, DP::YIELD_STRENGTH, 0, 0), DP::YIELD_STRENGTH, T));
    // Compares each point with the one 10 K above it, so the last step, at 533 K, reads the curve
    // at 543 K.
    EXPECT_GT(valueAt(coppers().at(C14500, DP::YIELD_STRENGTH, 0, 0), DP::YIELD_STRENGTH, T),
              valueAt(coppers().at(C14500, DP::YIELD_STRENGTH, 0, 0), DP::YIELD_STRENGTH, T + 10));
    // The two curves come from different rods, the tensile strength from one cold worked 21% and
    // the yield from one cold worked 37%. Tensile strength need not exceed yield here, hence the
    // allowance of 30 MPa.
    EXPECT_GT(valueAt(coppers().at(C14500, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0), DP::ULTIMATE_TENSILE_STRENGTH, T),
              valueAt(coppers().at(C14500, DP::YIELD_STRENGTH, 1, 0), DP::YIELD_STRENGTH, T) - 30);
  }
}

// Expansion: dL/L is the mean coefficient times (T - 293 K) and the
// coefficient its derivative; C14415's runs from 273 K.
TEST(CuAlloysP09, Expansion) {
  // C14310 and C14510 are left out because their expansion sets are already held equal to those of
  // C14300 and C14500.
  for (long uid : {C14300, C14415, C14500})
    for (double T = 280; T <= 573; T += 23) {
      // Skips only the first step, 280 K, for the two records not tested below 293 K. For C14415
      // that step has T - 293 = -13, so it covers the contraction below the reference temperature.
      if (uid != C14415 && T < 293) continue;
      SCOPED_TRACE(testing::Message() << uid << " at " << T);
      const double mte = valueAt(coppers().at(uid, DP::MTE, 0), DP::MTE, T),
                   dl = valueAt(coppers().at(uid, DP::DL_L, 0), DP::DL_L, T);
      EXPECT_NEAR(mte * (T - 293), dl, 2e-9);
      // A central difference over exactly 1 K, so the difference is itself the slope and needs no
      // division.
      const double slope = valueAt(coppers().at(uid, DP::DL_L, 0), DP::DL_L, T + 0.5) -
                           valueAt(coppers().at(uid, DP::DL_L, 0), DP::DL_L, T - 0.5);
      EXPECT_NEAR(valueAt(coppers().at(uid, DP::CTE, 0), DP::CTE, T), slope, 1e-10);
    }
  EXPECT_EQ(273, coppers().at(C14415, DP::DL_L, 0).getTemperature(0));
  // The length change is measured from 293 K and has to name that temperature. The coefficient is
  // a slope with no such origin, so its set holds 0.
  EXPECT_EQ(293, coppers().at(C14415, DP::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(0, coppers().at(C14415, DP::CTE, 0).getRefTemperatureK());
  EXPECT_NEAR(8.93, valueAt(coppers().at(C14415, DP::DENSITY, 0), DP::DENSITY, 293), 1e-4);
  EXPECT_NEAR(8.94, valueAt(coppers().at(C14500, DP::DENSITY, 0), DP::DENSITY, 293), 1e-4);
  EXPECT_EQ("", str(coppers().at(C14500, DP::MTE, 0).note));
}

// The annealed bar's creep rate: its three measured points, the batch
// tested and the test temperature converted from 300 F.
TEST(CuAlloysP09, CreepRateWithMeasuredPoints) {
  const BlockOfData& d = coppers().at(C14500, DP::CREEP_RATE, 0, 0);
  // The written-out figure is (300 - 32) / 1.8 + 273.15. It checks the conversion itself, whereas
  // the next line only ties the set to convertFtoK.
  EXPECT_NEAR(422.0388888888889, d.getRefTemperatureK(), 1e-9);
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(300), d.getRefTemperatureK());
  EXPECT_EQ("tested at $$300F$$", coppers().orientationLabel(C14500, DP::CREEP_RATE, 0, 0));
  EXPECT_EQ("bal. Cu, 0.46 Te, 0.01 P (wt %)", str(d.getComposition()));
  EXPECT_EQ(3, (int)d.getEquationType());
  const Orientation* o = coppers().orientation(C14500, DP::CREEP_RATE, 0, 0);
  // Both ASSERTs guard what follows: the slot is dereferenced in the next line and its raw data
  // read after that.
  ASSERT_NE(nullptr, o);
  ASSERT_TRUE(o->hasRawData());
  const std::vector<FXString> points = o->getRawData().getDataPoints();
  ASSERT_EQ(3u, points.size());
  for (const FXString& line : points) {
    double rate = 0, stress = 0;
    // Each point is text, "rate stress". sscanf returns the number of fields it converted, so
    // anything but 2 ends the test before a zero is taken for a measurement.
    ASSERT_EQ(2, std::sscanf(line.text(), "%lf %lf", &rate, &stress));
    // getTemperature gives the ends of the curve's x range, which is the creep rate for this
    // property. A point inside them is compared with the fitted curve, not with an extrapolation.
    EXPECT_GE(rate, d.getTemperature(0));
    EXPECT_LE(rate, d.getTemperature(1));
    EXPECT_NEAR(stress, valueAt(d, DP::CREEP_RATE, rate), 0.1 * stress) << rate;
  }
}
