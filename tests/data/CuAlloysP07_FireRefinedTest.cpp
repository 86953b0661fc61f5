// The phosphorus-deoxidized copper C12210 and the fire-refined coppers
// C12500 to C13000 (zDefineCuAlloysP07): the seven records it appends with
// their separator, the table of counts, the temper table in ksi stored in
// MPa, the resistivity loop pairs, the fire-refined block repeated record by
// record, the melt's own tested composition and the reference temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C12210 = 747;
const long FIRE_REFINED[] = {748, 749, 750, 751, 752};

const Coppers& coppers() {
  static const Coppers c(7, 7);
  return c;
}

}  // namespace

TEST(CuAlloysP07, AppendsSevenRecordsAndTouchesNothingElse) {
  expectAppends({7, 7, 1, C12210}, 40);
}

// In order C12210, C12500, C12700, C12800, C12900, the separator, C13000.
TEST(CuAlloysP07, RecordsInOrderWithTheSeparatorSixth) {
  const long ids[] = {747, 748, 749, 750, 751, -1, 752};
  ASSERT_EQ(7, coppers().end());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ids[i], coppers().record(i).getUniqueID()) << i;
  const Material& gap = coppers().record(5);
  EXPECT_EQ(Material::BREAK_STRING.text(), str(gap.getFullName()));
  EXPECT_EQ("Cu", str(gap.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(gap));
  EXPECT_EQ("", str(gap.getComposition()));
}

// Only C12210 and C12500 carry a European designation; only C12500 a
// solidus; C12210 and C12900 melt at 1356.15 K, the others at 1358.15 K.
TEST(CuAlloysP07, DesignationsAndMeltingTemperatures) {
  expectDesignations(coppers().byId(747), {{0, "C12210"}, {2, "Cu-DHP"}});
  expectDesignations(coppers().byId(748), {{0, "C12500"}, {2, "Cu-FRTP"}});
  const struct {
    long uid;
    const char* uns;
    double tsol, tliq;
  } rows[] = {{747, "C12210", 0, 1356.15}, {748, "C12500", 1338.15, 1358.15}, {749, "C12700", 0, 1358.15},
              {750, "C12800", 0, 1358.15}, {751, "C12900", 0, 1356.15},     {752, "C13000", 0, 1358.15}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = coppers().byId(r.uid);
    EXPECT_EQ(std::string("UNS ") + r.uns, str(m.getFullName()));
    if (r.uid > 748) expectDesignations(m, {{0, r.uns}});
    EXPECT_EQ("Cu", str(m.getElementFamily()));
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("(wt %)"));
  }
  // C12700 and C12800 differ only in their identity numbers and names
  EXPECT_EQ(str(coppers().byId(749).getComposition()), str(coppers().byId(750).getComposition()));
  EXPECT_EQ(str(coppers().byId(749).getOtherNames()), str(coppers().byId(750).getOtherNames()));
}

// 14 sets for C12210 (8 curves, 6 single values), 37 for each fire-refined
// copper (7 curves, 30 single values): 199 in all, each in a place of its own.
TEST(CuAlloysP07, TableOfCounts) {
  const std::map<int, int> c12210 = {
      {DP::ELECTRICAL_RESISTIVITY, 1}, {DP::ELECTRICAL_CONDUCTIVITY, 1}, {DP::ELASTIC_MODULUS, 1},
      {DP::SHEAR_MODULUS, 1},          {DP::POISSONS_RATIO, 1},          {DP::BULK_MODULUS, 1},
      {DP::DL_L, 1},                   {DP::CTE, 1},                     {DP::DENSITY, 1},
      {DP::MTE, 1},                    {DP::SPECIFIC_HEAT, 1},           {DP::THERMAL_CONDUCTIVITY, 1},
      {DP::THERMAL_DIFFUSIVITY, 1},    {DP::SURFACE_TENSION, 1}};
  std::map<int, int> fireRefined = c12210;
  fireRefined.erase(DP::SURFACE_TENSION);
  fireRefined[DP::ULTIMATE_TENSILE_STRENGTH] = 8;
  fireRefined[DP::YIELD_STRENGTH] = 8;
  fireRefined[DP::PERCENT_ELONGATION] = 8;
  int total = 0, curves = 0;
  for (long uid : {747L, 748L, 749L, 750L, 751L, 752L}) {
    SCOPED_TRACE(uid);
    const Material& m = coppers().byId(uid);
    std::map<int, int> perProperty;
    std::set<std::tuple<int, int, int>> places;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) {
      ++perProperty[p];
      EXPECT_TRUE(places.insert(std::make_tuple(p, q, o)).second) << p << "|" << q << "|" << o;
    });
    EXPECT_EQ(uid == C12210 ? c12210 : fireRefined, perProperty);
    EXPECT_EQ(uid == C12210 ? 14 : 37, DataTest::countDataSets(m));
    EXPECT_EQ(uid == C12210 ? 8 : 7, countSets(m).curves);
    total += DataTest::countDataSets(m);
    curves += countSets(m).curves;
  }
  EXPECT_EQ(199, total);
  EXPECT_EQ(43, curves);
}

// The handbook's tempers: strengths given in ksi, stored as 6.895 times the
// figure; the hot-rolled phase holds three product forms.
TEST(CuAlloysP07, TemperTableInKsi) {
  const struct {
    int phase, orientation;
    const char* label;
    double uts, ys, el;
  } rows[] = {{0, 0, "eighth hard", 36, 34, 30}, {1, 0, "half hard", 42, 39, 14},   {2, 0, "hard", 50, 47.5, 6},
              {3, 0, "spring", 55, 52, 4},       {4, 0, "extra spring", 57, 54, 4}, {5, 0, "hot-rolled", 34, 10, 45},
              {5, 1, "hot-rolled", 32, 10, 50},  {5, 2, "hot-rolled", 31, 10, 55}};
  for (long uid : FIRE_REFINED) {
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << uid << " phase " << r.phase << " orientation " << r.orientation);
      EXPECT_DOUBLE_EQ(r.uts * 6.895, coppers().rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, r.phase, r.orientation));
      EXPECT_DOUBLE_EQ(r.ys * 6.895, coppers().rt(uid, DP::YIELD_STRENGTH, r.phase, r.orientation));
      EXPECT_DOUBLE_EQ(r.el, coppers().rt(uid, DP::PERCENT_ELONGATION, r.phase, r.orientation));
      for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
        const BlockOfData& d = coppers().at(uid, p, r.phase, r.orientation);
        EXPECT_TRUE(d.isSinglePointData());
        EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr()));
        EXPECT_EQ(r.label, coppers().phaseLabel(uid, p, r.phase));
      }
      // the yield and elongation notes extend the tensile strength's
      const std::string n = str(coppers().at(uid, DP::ULTIMATE_TENSILE_STRENGTH, r.phase, r.orientation).note);
      const std::string ys = str(coppers().at(uid, DP::YIELD_STRENGTH, r.phase, r.orientation).note);
      EXPECT_EQ(n + (r.phase == 5 ? ", 0.5% extension under load" : ", 0.2% offset"), ys);
      EXPECT_EQ(n + ", in LL(2 inch)LL", str(coppers().at(uid, DP::PERCENT_ELONGATION, r.phase, r.orientation).note));
      EXPECT_EQ(0u, n.find(r.label));
    }
    EXPECT_EQ(nullptr, coppers().find(uid, DP::ULTIMATE_TENSILE_STRENGTH, 4, 1));
    EXPECT_EQ(nullptr, coppers().find(uid, DP::ULTIMATE_TENSILE_STRENGTH, 6, 0));
    EXPECT_EQ(coppers().orientationLabel(uid, DP::YIELD_STRENGTH, 0, 0),
              coppers().orientationLabel(uid, DP::YIELD_STRENGTH, 4, 0));
  }
}

// One loop per material writes the annealed resistivity twice: the
// conductivity set holds the same value and evaluates to its reciprocal.
TEST(CuAlloysP07, ResistivityAndConductivityPairs) {
  const struct {
    long uid;
    double rho;
  } rows[] = {{747, 2.03e-8}, {748, 1.76e-8}, {749, 1.76e-8}, {750, 1.76e-8}, {751, 1.76e-8}, {752, 1.76e-8}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = coppers().at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = coppers().at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.rho, coppers().rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_NEAR(1 / r.rho, coppers().rt(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e-6 / r.rho);
    EXPECT_EQ("", str(rho.note));
    EXPECT_EQ("calculated as the reciprocal of the resistivity", str(sigma.note));
    EXPECT_EQ(str(rho.reference), str(sigma.reference));
    EXPECT_EQ("948", str(sigma.getAddEditHistoryVersionStr()));
    for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ("annealed", coppers().phaseLabel(r.uid, p, 0));
    EXPECT_EQ("solid", coppers().phaseLabel(r.uid, DP::ELASTIC_MODULUS, 0));
    EXPECT_EQ("solid", coppers().phaseLabel(r.uid, DP::THERMAL_CONDUCTIVITY, 0));
  }
  EXPECT_EQ("eighth hard", coppers().phaseLabel(748, DP::ULTIMATE_TENSILE_STRENGTH, 0));
}

// The fire-refined block is one and the same in every record it is written
// to, and the specific heat and elastic constants are C12210's as well.
TEST(CuAlloysP07, SharedDataGiveTheSameTexts) {
  const Material& first = coppers().byId(748);
  for (long uid : {749L, 750L, 751L, 752L}) {
    SCOPED_TRACE(uid);
    DataTest::forEachDataSet(first, [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
      const BlockOfData& other = coppers().at(uid, p, q, o);
      expectSameSegments(d, other);
      EXPECT_EQ(str(d.note), str(other.note));
      EXPECT_EQ(str(d.reference), str(other.reference));
      EXPECT_EQ(d.getRefTemperatureK(), other.getRefTemperatureK());
      if (d.isSinglePointData()) {
        EXPECT_EQ(valueAt(d, p, 293.15), valueAt(other, p, 293.15));
      }
    });
  }
  for (int p : {DP::SPECIFIC_HEAT, DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS}) {
    SCOPED_TRACE(p);
    expectSameSegments(coppers().at(747, p, 0), coppers().at(748, p, 0));
    EXPECT_EQ(str(coppers().at(747, p, 0).note), str(coppers().at(748, p, 0).note));
    EXPECT_EQ(valueAt(coppers().at(747, p, 0), p, 293.15), valueAt(coppers().at(748, p, 0), p, 293.15));
  }
  // Poisson's ratio and the bulk modulus follow from E and G
  const double E = coppers().rt(748, DP::ELASTIC_MODULUS, 0), G = coppers().rt(748, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, coppers().rt(748, DP::POISSONS_RATIO, 0), 1e-4);
  EXPECT_NEAR(E / (3 * (1 - 2 * coppers().rt(748, DP::POISSONS_RATIO, 0))), coppers().rt(748, DP::BULK_MODULUS, 0),
              0.05);
}

// The melt's surface tension sits on phase 1 with the composition it was
// measured on, not the record's; its version is later than the rest.
TEST(CuAlloysP07, LiquidSurfaceTensionCarriesItsOwnComposition) {
  const BlockOfData& st = coppers().at(C12210, DP::SURFACE_TENSION, 1);
  EXPECT_EQ("liquid", coppers().phaseLabel(C12210, DP::SURFACE_TENSION, 1));
  EXPECT_EQ("bal. Cu, 0.025 P (wt %)", str(st.getComposition()));
  EXPECT_NE(str(coppers().byId(C12210).getComposition()), str(st.getComposition()));
  EXPECT_EQ("982", str(st.getAddEditHistoryVersionStr()));
  EXPECT_EQ(1373, st.getTemperature(0));
  EXPECT_EQ(1583.16, st.getTemperature(1));
  EXPECT_EQ("", str(coppers().at(748, DP::DENSITY, 0).getComposition()));
  for (long uid : FIRE_REFINED) EXPECT_EQ(nullptr, coppers().find(uid, DP::SURFACE_TENSION, 1));
}

// dL/L and the mean coefficient refer to 293 K, every other curve to 0; the
// breakpoints are kelvin literals (573.16, not 573.15).
TEST(CuAlloysP07, ReferenceTemperaturesAndBreakpoints) {
  const struct {
    int property;
    double refT, lo, hi;
    int segments;
  } rows[] = {{DP::DL_L, 293, 293, 573.16, 1},
              {DP::MTE, 293, 293, 573.16, 1},
              {DP::CTE, 0, 293, 573.16, 1},
              {DP::DENSITY, 0, 293, 573.16, 1},
              {DP::SPECIFIC_HEAT, 0, 223, 1300, 2},
              {DP::THERMAL_CONDUCTIVITY, 0, 293, 373.16, 1},
              {DP::THERMAL_DIFFUSIVITY, 0, 293, 373.16, 1}};
  for (long uid : {747L, 748L, 752L})
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << uid << " property " << r.property);
      const BlockOfData& d = coppers().at(uid, r.property, 0);
      EXPECT_EQ(r.refT, d.getRefTemperatureK());
      EXPECT_EQ(r.segments, d.getNumOfEqu());
      EXPECT_EQ(r.lo, d.getTemperature(0));
      EXPECT_EQ(r.hi, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    }
  EXPECT_EQ(300, coppers().at(747, DP::SPECIFIC_HEAT, 0).getTemperature(1));
}

// The values these coppers are known by at 293 K, and C12210's expansion
// as its mean coefficient times (T - 293 K).
TEST(CuAlloysP07, StatedRoomTemperatureValues) {
  EXPECT_NEAR(8.94, coppers().rt(747, DP::DENSITY, 0), 0.005);
  EXPECT_NEAR(8.90, coppers().rt(748, DP::DENSITY, 0), 0.005);
  EXPECT_NEAR(3.393, valueAt(coppers().at(747, DP::THERMAL_CONDUCTIVITY, 0), DP::THERMAL_CONDUCTIVITY, 293), 0.001);
  EXPECT_NEAR(1.107, valueAt(coppers().at(748, DP::THERMAL_DIFFUSIVITY, 0), DP::THERMAL_DIFFUSIVITY, 293), 0.002);
  EXPECT_NEAR(1.633e-5, valueAt(coppers().at(748, DP::MTE, 0), DP::MTE, 293), 2e-9);
  EXPECT_NEAR(1.653e-5, valueAt(coppers().at(748, DP::CTE, 0), DP::CTE, 293), 2e-9);
  EXPECT_NEAR(4.96e-3, valueAt(coppers().at(748, DP::DL_L, 0), DP::DL_L, 573.16), 1e-6);
  for (double T = 300; T <= 573; T += 20)
    EXPECT_NEAR(valueAt(coppers().at(747, DP::MTE, 0), DP::MTE, T) * (T - 293),
                valueAt(coppers().at(747, DP::DL_L, 0), DP::DL_L, T), 1e-9)
        << T;
  // 1.128 cm2/s is the line's value at 0 K; at 293 K the conductivity,
  // specific heat and density give 0.99
  EXPECT_NEAR(0.991, valueAt(coppers().at(747, DP::THERMAL_DIFFUSIVITY, 0), DP::THERMAL_DIFFUSIVITY, 293), 0.002);
}
