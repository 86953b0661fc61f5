// The powders, clays, roofing tiles, soils and the Apollo 14 breccia
// (zDefineMineralsRocksSoilsP04): their records and set counts, the oxide
// compositions built from the atomic weights, the resistivity and
// conductivity pairs of the Assiut soils, the roofing tiles' notes, the
// frozen soils' average, and the mended farmland specific heat.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/CarbidesTestSupport.h"
#include "data/MineralsRocksSoilsP03_Support.h"
#include "catalog/UserLabels.h"

namespace {

using namespace min03;

constexpr long TILE_K9 = 1780, VALLEY = 1784, UNIVERSITY = 1785, FARMLAND = 1783, MARLSTONE = 17171,
               POZZOLANIC = 17172, MOON = 3394;

}  // namespace

TEST(MineralsRocksSoilsP04, RecordsAndSets) {
  const Minerals& r = p04();
  BoridesTest::expectRecords(r, 17, {{1, "Si"}, {9, "Si"}},
                             {{2, 1786, 1, 1},
                              {3, 1788, 1, 1},
                              {4, 1787, 1, 1},
                              {5, 1779, 1, 1},
                              {6, TILE_K9, 1, 0},
                              {7, 1781, 1, 0},
                              {8, 1782, 1, 0},
                              {10, VALLEY, 2, 1},
                              {11, UNIVERSITY, 2, 1},
                              {12, FARMLAND, 3, 0},
                              {13, MARLSTONE, 1, 0},
                              {14, POZZOLANIC, 4, 0},
                              {15, 1791, 1, 1},
                              {16, 1789, 1, 1},
                              {17, MOON, 2, 1}},
                             23, 9);
  std::map<std::string, int> versions;
  for (long i = r.start(); i < r.end(); ++i) {
    const Material& m = r.materials()[(FXint)i];
    expectMineralRecord(m, m.getUniqueID() == -1);
    DataTest::forEachDataSet(m, [&](int, int q, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
      EXPECT_EQ(0, q);
      EXPECT_EQ(0.0, d.getRefTemperatureK());
    });
  }
  EXPECT_EQ((std::map<std::string, int>{{"948", 27}, {"982", 5}}), versions);
  EXPECT_FALSE(str(r.byId(MARLSTONE).getMaterialNote()).empty());
  EXPECT_FALSE(str(r.byId(POZZOLANIC).getMaterialNote()).empty());
  EXPECT_EQ("", str(r.byId(FARMLAND).getMaterialNote()));
}

// The tiles share one oxide list, the moon rock its own that ends with an
// element; the four compositions come from the atomic weights.
TEST(MineralsRocksSoilsP04, OxideCompositionsFromTheAtomicWeights) {
  const Minerals& r = p04();
  const std::string tile = str(r.byId(TILE_K9).getComposition());
  EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(
                atomicWeights(), "68.8 SiO2, 19.5 Al2O3, 5.6 Fe2O3, 1.4 K2O, 1.1 MgO, 0.8 Na2O, 1.1 P2O5, 0.6 CaO, 0.8 TiO2 (wt %)")),
            tile);
  EXPECT_EQ(tile, str(r.byId(1781).getComposition()));
  EXPECT_EQ(tile, str(r.byId(1782).getComposition()));
  const std::string moon = str(r.byId(MOON).getComposition());
  EXPECT_NE(moon, tile);
  EXPECT_NE(std::string::npos, moon.find(" S (wt %)")) << "the list ends with the element: " << moon;
  EXPECT_GT(r.byId(MOON).getMolecularWeight(), 0.0);
  for (long uid : {TILE_K9, 1781L, 1782L, MOON})
    EXPECT_EQ(" " + str(CompoStr::COMPLEX_OXIDES_FAMILY),
              str(r.byId(uid).getElementFamily()).substr(str(r.byId(uid).getElementFamily()).rfind(' ')));
}

// One loop writes each soil's resistivity and conductivity from the same
// curve; the conductivity reads as its reciprocal.
TEST(MineralsRocksSoilsP04, AssiutResistivityAndConductivityPairs) {
  const Minerals& r = p04();
  for (long uid : {VALLEY, UNIVERSITY}) {
    SCOPED_TRACE(uid);
    const BlockOfData& res = r.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& con = r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    CarbidesTest::expectResistivityPair(res, con, false);
    EXPECT_EQ(str(res.note), str(r.at(uid, P::DENSITY, 0).note));
    for (double T : {300.0, 500.0, 700.0})
      EXPECT_NEAR(1.0 / valueAt(res, P::ELECTRICAL_RESISTIVITY, T), valueAt(con, P::ELECTRICAL_CONDUCTIVITY, T),
                  1e-9 / valueAt(res, P::ELECTRICAL_RESISTIVITY, T));
  }
}

// Each tile's note ends in the cross-head speed; each curve reaches down
// to 223 K, where the frozen tiles are stronger than at room temperature.
TEST(MineralsRocksSoilsP04, RoofingTiles) {
  const Minerals& r = p04();
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(0.05));
  double last = 0;
  for (long uid : {TILE_K9, 1781L, 1782L}) {
    const BlockOfData& d = r.at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
    const std::string note = str(d.note);
    EXPECT_EQ(note.size() - speed.size(), note.rfind(speed)) << note;
    EXPECT_DOUBLE_EQ(223, d.getTemperature(0));
    const double frozen = valueAt(d, P::ULTIMATE_TENSILE_STRENGTH, 223);
    EXPECT_GT(frozen, 1.5 * valueAt(d, P::ULTIMATE_TENSILE_STRENGTH, 298.16)) << uid;
    EXPECT_GT(frozen, last) << "tiles fired hotter are stronger";
    last = frozen;
  }
}

// The pozzolanic average is the mean of its three samples (its quartic
// unfrozen segment smooths their thaw kinks at 273 and 274 K by up to 3 %);
// every Italian
// sample conducts better frozen than thawed.
TEST(MineralsRocksSoilsP04, FrozenSoils) {
  const Minerals& r = p04();
  const int K = P::THERMAL_CONDUCTIVITY;
  expectMeanOf(r.at(POZZOLANIC, K, 0, 3), {r.find(POZZOLANIC, K, 0, 0), r.find(POZZOLANIC, K, 0, 1), r.find(POZZOLANIC, K, 0, 2)},
               K, 0.03, 10);
  for (long uid : {MARLSTONE, POZZOLANIC})
    for (int o = 0; o < (uid == MARLSTONE ? 1 : 4); ++o) {
      const BlockOfData& d = r.at(uid, K, 0, o);
      EXPECT_EQ(3, d.getNumOfEqu());
      EXPECT_DOUBLE_EQ(253, d.getTemperature(0));
      EXPECT_GT(valueAt(d, K, 255), 1.2 * valueAt(d, K, d.getTemperature(3))) << uid << " " << o;
    }
}

// The farmland soil's specific heat is its source's, as it gives it: 0.0019
// cal/g-K at room temperature rising to 0.0030 at 525 K, a hundredth of a
// soil's 0.19.  Its three curves carry no note.
TEST(MineralsRocksSoilsP04, FarmlandSoilAsTheSourceGivesIt) {
  const Minerals& r = p04();
  const BlockOfData& cp = r.at(FARMLAND, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ("4.591713000E-06x + 5.545497000E-04", str(cp.getEquation(0)));
  EXPECT_NEAR(0.0019, valueAt(cp, P::SPECIFIC_HEAT, 293.15), 0.0001);
  EXPECT_NEAR(0.0030, valueAt(cp, P::SPECIFIC_HEAT, 525), 0.0001);
  for (double T : {293.0, 400.0, 525.0, 560.0, 600.0}) {
    EXPECT_GT(valueAt(cp, P::SPECIFIC_HEAT, T), 0.0015) << T;
    EXPECT_LT(valueAt(cp, P::SPECIFIC_HEAT, T), 0.0035) << T;
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT})
    EXPECT_EQ("", str(r.at(FARMLAND, p, 0).note)) << p;
}

// The moon rock's diffusivities start at 100 K; in vacuum it conducts
// less than in air.
TEST(MineralsRocksSoilsP04, MoonRockInAirAndVacuum) {
  const Minerals& r = p04();
  const BlockOfData& air = r.at(MOON, P::THERMAL_DIFFUSIVITY, 0, 0);
  const BlockOfData& vacuum = r.at(MOON, P::THERMAL_DIFFUSIVITY, 0, 1);
  for (int o : {0, 1}) {
    const std::string label = r.orientationLabel(MOON, P::THERMAL_DIFFUSIVITY, 0, o);
    const std::string note = str(r.at(MOON, P::THERMAL_DIFFUSIVITY, 0, o).note);
    EXPECT_EQ(note.size() - label.size(), note.rfind(label)) << "the note ends with the condition";
  }
  EXPECT_DOUBLE_EQ(100, air.getTemperature(0));
  EXPECT_DOUBLE_EQ(100, vacuum.getTemperature(0));
  for (double T : {100.0, 300.0, 600.0})
    EXPECT_LT(valueAt(vacuum, P::THERMAL_DIFFUSIVITY, T), valueAt(air, P::THERMAL_DIFFUSIVITY, T)) << T;
}
