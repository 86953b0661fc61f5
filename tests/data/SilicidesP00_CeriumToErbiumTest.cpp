// The first silicides (zDefineSilicidesP00): their records and separators,
// the heat-capacity pairs, the crystal-axis expansion sets and the
// relations of the derived densities and of Cr5Si3's conductivity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SilicidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& first() {
  static const Silicides s(0, 0, 35, 16);
  return s;
}

}  // namespace

TEST(SilicidesP00, RecordsSeparatorsAndSetCounts) {
  const Silicides& r = first();
  expectRecordsAndSets(r, {2589, -1, 2590, -1, 15870, 2592, 15871, 2591, -1, 15710, -1, 2593, 2594, 2595, -1, 2596},
                       {10, 0, 5, 0, 2, 18, 2, 5, 0, 2, 0, 10, 9, 10, 0, 9});
  int singles = 0;
  for (int i = 0; i < 16; ++i) singles += countSets(r.record(i)).singles;
  EXPECT_EQ(2, singles);
  EXPECT_EQ(0.0, r.byId(2594).getMolecularWeight());
  EXPECT_EQ(0.0, r.byId(2596).getMolecularWeight());
  EXPECT_EQ("", str(r.byId(2593).getChemicalCompoundName()));
  EXPECT_EQ(1600.0, r.byId(2590).getTmp());
}

// Each heat capacity is stored again as a specific heat with the record's
// molecular weight; the chromium and copper silicides added later carry 970.
TEST(SilicidesP00, HeatCapacitiesAndTheirSpecificHeats) {
  expectHeatCapacityPairs(
      first(),
      {{2590, 2, "948"}, {15870, 1, "970"}, {2592, 2, "948"}, {15871, 1, "970"}, {2591, 1, "948"}, {15710, 1, "970"}});
}

// The axis expansions: orientation sets only; the disilicides' polycrystal
// one third of twice the a-axis and the c-axis.
TEST(SilicidesP00, CrystalAxisExpansion) {
  const Silicides& r = first();
  for (long uid : {2589, 2592, 2593, 2594, 2595, 2596}) expectAxisSets(r, uid);
  for (long uid : {2594, 2596})
    for (double T : {400.0, 600.0, 873.0}) {
      const double a = valueAt(r.at(uid, P::CTE, 0, 1), P::CTE, T), c = valueAt(r.at(uid, P::CTE, 0, 2), P::CTE, T);
      EXPECT_NEAR((2 * a + c) / 3, valueAt(r.at(uid, P::CTE, 0, 0), P::CTE, T), 1e-9) << uid << " " << T;
    }
}

// Densities from the cell density and the polycrystal's dL/L.
TEST(SilicidesP00, DensitiesFollowThePolycrystalExpansion) {
  const Silicides& r = first();
  const struct {
    long uid;
    int orientation;
  } rows[] = {{2593, 0}, {2595, 0}, {2592, -1}};
  for (const auto& row : rows) {
    const BlockOfData& rho = r.at(row.uid, P::DENSITY, 0, row.orientation);
    const BlockOfData& dll = r.at(row.uid, P::DL_L, 0, 0);
    const double rho293 = valueAt(rho, P::DENSITY, 293.0);
    for (double T : {400.0, 600.0, 900.0})
      EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T), 2e-4 * rho293)
          << row.uid << " " << T;
  }
}

// Cr5Si3: the quoted diffusivity is k / (4.184 cp rho) of its stored
// conductivity and specific heat with the constant density 5.864 g/cm3.
TEST(SilicidesP00, ChromiumSilicideDiffusivityFollowsItsConductivity) {
  const Silicides& r = first();
  for (double T : {300.0, 500.0, 800.0, 1200.0}) {
    const double k = valueAt(r.at(2591, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(r.at(2591, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    const double d = valueAt(r.at(2591, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T);
    EXPECT_NEAR(k / (4.184 * cp * 5.864), d, 0.005 * d) << T;
  }
}
