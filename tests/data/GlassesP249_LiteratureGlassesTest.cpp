// The older literature glasses of zDefineGlassesP249, the last class of the glass list, each group after a separator
// with no element family: five SiOC glasses of the 2018 journal with their expansion, density, heat, diffusivity and
// conductivity, and a Y-Si-Al-O-N oxynitride glass's elastic modulus; the glass list box closing on its last record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP246_Support.h"
#include "loader/MaterialDatabase.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SIOC[] = {15166, 15167, 15168, 15169, 15170};
const long OXYNITRIDE = 1537;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {15166, "CC(SiO1.38C0.32)CC", 7, 0}, {15167, "CC(SiO1.41C0.3)CC", 7, 0}, {15168, "CC(SiO1.5C0.71)CC", 7, 0},
    {15169, "CC(SiO1.27C0.97)CC", 7, 0}, {15170, "CC(SiO0.94C1.13)CC", 7, 0},
    {-1, "-----", 0, 0},
    {OXYNITRIDE, "Y-Si-Al-O-N", 1, 0}};
// clang-format on

TEST(GlassesP249_LiteratureGlasses, AppendsTheSiocAndOxynitrideGlasses) {
  const Glasses& g = classP249();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(36, total.curves);
  EXPECT_EQ(0, total.singles);
  for (int i : {0, 6}) {
    EXPECT_EQ("", str(g.record(i).getElementFamily()));
    EXPECT_EQ("", str(g.record(i).getComposition()));
  }
  EXPECT_EQ("Y Si Al N GLASSES", str(g.byId(OXYNITRIDE).getElementFamily()));
}

// The SiOC glasses: the bare family "Si O C", the element list's O and C per Si those of the formula in the name;
// every set on phase 0 "glass" of version "958" citing the journal; dL/L nought at 293 K, the CTE its slope on its
// first zone, the mean expansion its quotient by (T - 293), the density carried along it from room temperature; the
// conductivity 4.184 times diffusivity, specific heat and density (the pyrolysed glass's 0.010901 W/cm-K at 293 K
// against the product's 0.010943); every zone meeting its neighbour.
TEST(GlassesP249_LiteratureGlasses, SiocGlassesTieTheirExpansionAndHeat) {
  const Glasses& g = classP249();
  for (long uid : SIOC) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si O C", str(m.getElementFamily()));
    const std::string name = str(m.getFullName()), atoms = atomListOf(str(m.getComposition()));
    const double o = numberAfter(name, "SiO"), c = numberAfter(name.substr(name.find("SiO") + 3), "C");
    const double si = std::stod(atoms), oAt = numberAfter(atoms, "Si, "), cAt = numberAfter(atoms, "O, ");
    EXPECT_NEAR(o, oAt / si, 0.002);
    EXPECT_NEAR(c, cAt / si, 0.002);
    int sets = 0;
    DataTest::forEachDataSet(m, [&](int property, int phase, int orientation, const BlockOfData& d) {
      ++sets;
      EXPECT_EQ(0, phase) << property;
      EXPECT_EQ(-1, orientation) << property;
      EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(str(ReferencesGlasses::SIOC_GLASSES_MATERIALS_2018), str(d.getReference())) << property;
      EXPECT_EQ("glass", g.phaseLabel(uid, property, 0)) << property;
      expectZonesMeet(d, property,
                      1e-12 + 1e-3 * std::fabs(DataChecker::value(d, property, d.getTemperature(d.getNumOfEqu()))));
    });
    EXPECT_EQ(7, sets);
    const BlockOfData &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0), &cte = g.at(uid, P::CTE, 0);
    const BlockOfData &rho = g.at(uid, P::DENSITY, 0), &cp = g.at(uid, P::SPECIFIC_HEAT, 0);
    const BlockOfData &a = g.at(uid, P::THERMAL_DIFFUSIVITY, 0), &k = g.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-9);
    EXPECT_EQ(1, cte.getNumOfEqu());
    EXPECT_EQ(dll.getTemperature(1), cte.getTemperature(1));
    const double top = dll.getTemperature(dll.getNumOfEqu()), rho293 = DataChecker::value(rho, P::DENSITY, 293);
    for (double T = 303; T <= top; T += 20) {
      const double e = DataChecker::value(dll, P::DL_L, T), h = 0.01;
      if (T <= cte.getTemperature(1)) {
        const double slope =
            (DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h);
        EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 1e-4 * slope) << T;
      }
      if (T > 323) {
        EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 0.01 * e / (T - 293)) << T;
      }
      EXPECT_NEAR(rho293 / std::pow(1 + e, 3), DataChecker::value(rho, P::DENSITY, T), 1e-4) << T;
    }
    for (double T = 293; T <= k.getTemperature(k.getNumOfEqu()); T += 20) {
      const double product = 4.184 * DataChecker::value(a, P::THERMAL_DIFFUSIVITY, T) *
                             DataChecker::value(cp, P::SPECIFIC_HEAT, T) * DataChecker::value(rho, P::DENSITY, T);
      EXPECT_NEAR(product, DataChecker::value(k, P::THERMAL_CONDUCTIVITY, T), 0.02 * product) << T;
    }
    EXPECT_EQ(1273.16, cp.getTemperature(cp.getNumOfEqu()));
    EXPECT_EQ(1273.16, a.getTemperature(a.getNumOfEqu()));
  }
  EXPECT_NEAR(0.010901, DataChecker::value(g.at(15166, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293),
              1e-6);
  EXPECT_NEAR(3.096402e-3, DataChecker::value(g.at(15166, P::DL_L, 0), P::DL_L, 1253.16), 1e-9);
  const std::string hp = str(ReferencesGlasses::SIOC_GLASSES_MATERIALS_2018_BASE_NOTE);
  for (long uid : {15167, 15168, 15169}) EXPECT_EQ(0u, str(g.at(uid, P::DL_L, 0).getNote()).find(hp + ", data")) << uid;
  EXPECT_EQ(0u, str(g.at(15170, P::DL_L, 0).getNote()).find(hp + ", 1.6 vol % open porosity"));
  EXPECT_EQ(0u, str(g.at(15170, P::SPECIFIC_HEAT, 0).getNote()).find(hp + ", extrapolated"));
}

// The oxynitride glass: its literal composition, the elastic modulus alone on the solid from 293 to 1573.16 K, about
// 170.09 GPa at 293 K, 160.87 at 773 K, 153.70 at 1193 K, 101.08 at 1423 K and 95.46 at 1573.16 K, falling to 1423 K
// (the source's last zone dips to 93 GPa near 1470 K).
TEST(GlassesP249_LiteratureGlasses, OxynitrideModulusFallsThroughItsTransition) {
  const Glasses& g = classP249();
  const Material& m = g.byId(OXYNITRIDE);
  EXPECT_EQ("17.3 Y, 34.7 Si, 9.9 Al, 31.9 O, 6.2 N (wt %)", str(m.getComposition()));
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData&) { ++sets; });
  EXPECT_EQ(1, sets);
  const BlockOfData& e = g.at(OXYNITRIDE, P::ELASTIC_MODULUS, 0);
  const double AT[][2] = {{293, 170.09}, {773, 160.87}, {1193, 153.70}, {1423, 101.08}, {1573.16, 95.46}};
  for (const auto& p : AT) EXPECT_NEAR(p[1], DataChecker::value(e, P::ELASTIC_MODULUS, p[0]), 0.01) << p[0];
  for (double T = 303; T <= 1423; T += 10)
    EXPECT_LT(DataChecker::value(e, P::ELASTIC_MODULUS, T), DataChecker::value(e, P::ELASTIC_MODULUS, T - 10)) << T;
}

// The glass list box (94) ends with the oxynitride glass, the last record of zDefineGlassesP249, and the class's eight
// records are the box's last eight.
TEST(GlassesP249_LiteratureGlasses, TheLastGlassClosesTheGlassListBox) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[94];
  ASSERT_GE(box.lastIndex, box.firstIndex + 7);
  EXPECT_EQ(OXYNITRIDE, db.materials[(FXint)box.lastIndex].getUniqueID());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ROWS[i].uid, db.materials[(FXint)(box.lastIndex - 7 + i)].getUniqueID()) << i;
}

}  // namespace
