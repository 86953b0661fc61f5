// The fluorine gases (zDefineFluoridesP00): their records, the phases their
// vapour pressures lie under, the thirty SF6 isobars and the relations the
// heat capacities and densities follow.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/FluoridesTestSupport.h"
#include "model/Material.h"
#include "notes/CommonData.h"

namespace {

using namespace FluoridesTest;
using P = DefinePropNames;

const Fluorides& gases() {
  static const Fluorides f(0, 0, 25, 5);
  return f;
}

constexpr long NF3 = 2158, SF6 = 2159, WF6 = 2160, SO2F2 = 17825;

}  // namespace

TEST(FluoridesP00, RecordsAndSets) {
  const Fluorides& r = gases();
  EXPECT_EQ(r.start() + 5, r.end());
  const long ids[] = {NF3, SF6, WF6, -1, SO2F2};
  const int sets[] = {5, 36, 4, 0, 2};
  std::map<std::string, int> versions;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID());
    EXPECT_EQ(sets[i], countSets(r.record(i)).curves + countSets(r.record(i)).singles) << i;
    DataTest::forEachDataSet(
        r.record(i), [&](int, int, int, const BlockOfData& d) { ++versions[str(d.getAddEditHistoryVersionStr())]; });
  }
  EXPECT_EQ((std::map<std::string, int>{{"948", 15}, {"982", 30}, {"990", 2}}), versions);
  EXPECT_NEAR(71.002, r.byId(NF3).getMolecularWeight(), 0.01);
  EXPECT_NEAR(146.056, r.byId(SF6).getMolecularWeight(), 0.01);
  EXPECT_EQ("", str(r.byId(SO2F2).getMaterialNote()));
  EXPECT_EQ("2699-79-8", str(r.byId(SO2F2).getMaterialStandard(MaterialStandardsEnums::CAS)));
  // NF3's vapour pressure lies under phase 1, the others' under phase 0.
  EXPECT_NE(nullptr, r.find(NF3, P::VAPOR_PRESSURE, 1));
  EXPECT_NE(nullptr, r.find(SF6, P::VAPOR_PRESSURE, 0));
  EXPECT_NE(nullptr, r.find(WF6, P::VAPOR_PRESSURE, 0));
  EXPECT_EQ(str(CommonData::SO2F2_TC_EQN.str()), str(r.at(SO2F2, P::THERMAL_CONDUCTIVITY, 2).getEquation(0)));
  EXPECT_EQ(str(CommonData::SO2F2_VISCO_EQN.str()), str(r.at(SO2F2, P::VISCOSITY, 2).getEquation(0)));
}

// The 0.3 MPa and 5 MPa isobars are the source's fits in mol/L, stored as it
// gives them; the others are densities in g/cm3, near the ideal gas at 0.35
// MPa, rising with pressure at every temperature two of them share, and the
// quoted two times the molar mass where they meet their neighbours.
TEST(FluoridesP00, SulfurHexafluorideIsobars) {
  const Fluorides& r = gases();
  const double molar = 0.146056;
  const BlockOfData &at03 = r.at(SF6, P::DENSITY, 2, 0), &at5 = r.at(SF6, P::DENSITY, 2, 23);
  EXPECT_EQ("-5.054309742E-04x + 2.761328087E-01", str(at03.getEquation(0)));
  const double idealMolesAt03 = 0.3e6 / (8.314462618 * 283.0) / 1000.0;
  EXPECT_GT(valueAt(at03, P::DENSITY, 283.0), idealMolesAt03);
  EXPECT_LT(valueAt(at03, P::DENSITY, 283.0), 1.06 * idealMolesAt03);
  EXPECT_NEAR(3.499, valueAt(at5, P::DENSITY, 343.0), 0.015);
  const double idealAt035 = 0.35e6 * molar / (8.314462618 * 283.0) / 1000.0;
  const double at035 = valueAt(r.at(SF6, P::DENSITY, 2, 1), P::DENSITY, 283.0);
  EXPECT_GT(at035, idealAt035);
  EXPECT_LT(at035, 1.06 * idealAt035);
  EXPECT_LT(molar * valueAt(at03, P::DENSITY, 283.0), at035);
  for (int o = 2; o < 30; ++o) {
    if (o == 23 || o == 24) continue;
    const BlockOfData& lower = r.at(SF6, P::DENSITY, 2, o - 1);
    const BlockOfData& upper = r.at(SF6, P::DENSITY, 2, o);
    const double T = std::fmax(lower.getTemperature(0), upper.getTemperature(0));
    if (T > lower.getTemperature(1)) continue;
    EXPECT_GT(valueAt(upper, P::DENSITY, T), valueAt(lower, P::DENSITY, T)) << o << " at " << T;
  }
  for (int o = 1; o < 30; ++o) EXPECT_EQ("982", str(r.at(SF6, P::DENSITY, 2, o).getAddEditHistoryVersionStr()));
  const double T = 343.0;
  EXPECT_GT(molar * valueAt(at5, P::DENSITY, T), valueAt(r.at(SF6, P::DENSITY, 2, 22), P::DENSITY, T));
  EXPECT_LT(molar * valueAt(at5, P::DENSITY, T), valueAt(r.at(SF6, P::DENSITY, 2, 24), P::DENSITY, T));
}

// The specific heat is the heat capacity over the molecular weight.
TEST(FluoridesP00, SpecificHeatIsHeatCapacityOverTheMolarMass) {
  const Fluorides& r = gases();
  for (long uid : {NF3, SF6}) {
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, 2);
    const BlockOfData& sh = r.at(uid, P::SPECIFIC_HEAT, 2);
    const double mw = r.byId(uid).getMolecularWeight();
    for (double T : {300.0, 700.0, 1500.0, 4000.0})
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, valueAt(sh, P::SPECIFIC_HEAT, T),
                  2e-4 * valueAt(sh, P::SPECIFIC_HEAT, T))
          << uid << " " << T;
  }
}
