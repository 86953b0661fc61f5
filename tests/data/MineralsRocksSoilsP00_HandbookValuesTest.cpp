// The gypsum board and the rocks and minerals against well-established
// values of those materials near room temperature and warmer; every stored
// curve is its source's own fit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MineralsRocksSoilsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& rocks() {
  static const HandbookCheck::Family f(min00::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

// Gypsum board about 0.2 W/m-K; albite 2.62 g/cm3 and 2.0 W/m-K;
// anorthosite 2.73 g/cm3 and 1.8 W/m-K; enstatite rock 3.3 g/cm3 and 4.3
// W/m-K; diabase 2.98 g/cm3 and 2.2 W/m-K; dolomite 2.84 g/cm3, 5.0 W/m-K
// at room temperature and near 3.2 W/m-K at 473 K; basalt 2.0 W/m-K, 0.84
// J/g-K at room temperature and 1.1 J/g-K at 800 K.
const Case CASES[] = {
    {1719, "Type X Gypsum board (drywall)", K, 0, -1, 293, 0.2e-2, 0.2},
    {1720, "Albitite CC(NaAlSi3O8)CC", RHO, 0, -1, 293.15, 2.62, 0.01},
    {1720, "Albitite CC(NaAlSi3O8)CC", K, 0, -1, 293, 2.0e-2, 0.1},
    {1722, "Anorthosite", RHO, 3, -1, 293.15, 2.73, 0.01},
    {1722, "Anorthosite", K, 3, -1, 293, 1.8e-2, 0.1},
    {1728, "Bronzitite (Pilansberg)", RHO, 0, -1, 293.15, 3.3, 0.02},
    {1728, "Bronzitite (Pilansberg)", K, 0, -1, 293, 4.3e-2, 0.1},
    {1729, "Diabase", RHO, 0, 3, 293.15, 2.98, 0.01},
    {1729, "Diabase", K, 0, 3, 293, 2.2e-2, 0.1},
    {1733, "Dolomite CC(CaMg(CO3)2)CC", RHO, 0, -1, 293.15, 2.84, 0.01},
    {1733, "Dolomite CC(CaMg(CO3)2)CC", K, 0, -1, 293, 5.0e-2, 0.1},
    {1733, "Dolomite CC(CaMg(CO3)2)CC", K, 0, -1, 473, 3.2e-2, 0.1},
    {1725, "Basalt", K, 1, 0, 293, 2.0e-2, 0.25},
    {1725, "Basalt", CP, 1, 0, 293, 0.84 / 4.184, 0.05},
    {1725, "Basalt", CP, 1, 0, 800, 1.1 / 4.184, 0.08},
};

// The 1995/1996 study's basalt of 1.29 % porosity conducts 4.7 W/m-K at
// room temperature, more than twice a basalt's 2.0 (its diffusivity agrees
// with it); the Egyptian basalt weighs 2.67 g/cm3 against basalt's 2.9.
const Case SOURCES_OWN[] = {
    {1725, "Basalt", K, 0, 0, 293, 2.0e-2, 0.5, Q},
    {1725, "Basalt", RHO, 1, 0, 293.15, 2.9, 0.05, S},
};

const HandbookCheck::Family& p01() {
  static const HandbookCheck::Family f(min00::classNames(1, 1), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Dunite 3.3 g/cm3 and 4.6 W/m-K; gabbro 2.95 g/cm3 and 2.2 W/m-K; gneiss
// 2.70 g/cm3 and 2.6 W/m-K; Westerly and Barre granites 2.65 g/cm3 and 2.5
// to 2.8 W/m-K; granite near 2.1 W/m-K at 573 K and 0.79 J/g-K at room
// temperature, 1.1 J/g-K at 800 K.
const Case P01_CASES[] = {
    {1734, "Dunite", RHO, 0, 3, 293.15, 3.3, 0.02},
    {1734, "Dunite", K, 0, 3, 293, 4.6e-2, 0.1},
    {1738, "Gabbro", RHO, 0, 3, 293.15, 2.95, 0.02},
    {1738, "Gabbro", K, 0, 3, 293, 2.2e-2, 0.1},
    {1741, "Gneiss", RHO, 0, -1, 293.15, 2.70, 0.03},
    {1741, "Gneiss", K, 0, 2, 293, 2.6e-2, 0.1},
    {1742, "Granite", RHO, 0, 3, 293.15, 2.65, 0.01},
    {1742, "Granite", K, 0, 3, 293, 2.5e-2, 0.08},
    {1742, "Granite", K, 0, 7, 293, 2.8e-2, 0.08},
    {1742, "Granite", K, 0, 0, 573, 2.1e-2, 0.1},
    {1742, "Granite", CP, 0, 1, 293, 0.79 / 4.184, 0.15},
    {1742, "Granite", CP, 0, 1, 800, 1.1 / 4.184, 0.15},
};

// The 1983 study's Egyptian granite conducts 6.0 W/m-K at room temperature,
// twice a granite's 3.0; the 1990 study's Saxonian granite takes 1.06 J/g-K
// at room temperature and 1.6 J/g-K at 800 K against 0.79 and 1.1.
const Case P01_SOURCES_OWN[] = {
    {1742, "Granite", K, 0, 1, 293, 3.0e-2, 0.3, Q},
    {1742, "Granite", CP, 0, 0, 293, 0.79 / 4.184, 0.2, Q},
    {1742, "Granite", CP, 0, 0, 800, 1.1 / 4.184, 0.2, Q},
};

const HandbookCheck::Family& p02() {
  static const HandbookCheck::Family f(min00::classNames(2, 2), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

// Limestone 2.71 g/cm3 and 2.5 W/m-K; marble 2.71 g/cm3, 2.8 W/m-K at room
// temperature and 2.1 at 473 K; obsidian 2.40 g/cm3 and 1.4 W/m-K; olivine
// 3.3 g/cm3 and 5.0 W/m-K; microcline 2.56 g/cm3; quartzite 5.5 W/m-K;
// quartz sand about 0.25 W/m-K dry and 2.8 W/m-K saturated; a rhyolitic
// rock about 1.1 J/g-K at 800 K.
const Case P02_CASES[] = {
    {1754, "Limestone CC(CaCO3)CC", RHO, 5, -1, 293.15, 2.71, 0.04},
    {1754, "Limestone CC(CaCO3)CC", K, 5, -1, 293, 2.5e-2, 0.15},
    {1761, "Marble", RHO, 0, -1, 293.15, 2.71, 0.02},
    {1761, "Marble", K, 0, 2, 293, 2.8e-2, 0.1},
    {1761, "Marble", K, 0, 2, 473, 2.1e-2, 0.1},
    {1765, "Obsidian", RHO, 0, -1, 293.15, 2.40, 0.03},
    {1765, "Obsidian", K, 0, -1, 293, 1.4e-2, 0.08},
    {1766, "Olivine CC((Mg,Fe)2SiO4)CC", RHO, 0, -1, 293.15, 3.3, 0.02},
    {1766, "Olivine CC((Mg,Fe)2SiO4)CC", K, 0, -1, 293, 5.0e-2, 0.1},
    {1764, "Microcline CC(KAlSi3O8)CC", RHO, 0, -1, 293.15, 2.56, 0.01},
    {18864, "Quartzite", K, 0, -1, 293.15, 5.5e-2, 0.1},
    {17456, "Ottawa C-109 sand", K, 0, 0, 300, 0.25e-2, 0.2},
    {17456, "Ottawa C-109 sand", K, 1, 0, 300, 2.8e-2, 0.15},
    {1753, "Lava (Pietre-Cotte)", CP, 0, -1, 800, 1.1 / 4.184, 0.15},
};

// The 1983 study's Egyptian microcline conducts 4.1 W/m-K at room
// temperature against a feldspar's 2.3; quartzite is given 2.5 g/cm3
// against quartz's 2.65, and its cycled specific heat 1.15 J/g-K at 500 K
// against quartz's 0.94.
const Case P02_SOURCES_OWN[] = {
    {1764, "Microcline CC(KAlSi3O8)CC", K, 0, -1, 293, 2.3e-2, 0.3, Q},
    {18864, "Quartzite", RHO, 0, -1, 293.15, 2.65, 0.04, S},
    {18864, "Quartzite", CP, 0, 0, 500, 0.94 / 4.184, 0.15, Q},
};

}  // namespace

TEST(MineralsRocksSoilsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, rocks().expectAgreeing(CASES));
}

TEST(MineralsRocksSoilsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { rocks().expectSourcesOwnOf(SOURCES_OWN); }

TEST(MineralsRocksSoilsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, p01().expectAgreeing(P01_CASES));
}

TEST(MineralsRocksSoilsP01_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  p01().expectSourcesOwnOf(P01_SOURCES_OWN);
}

TEST(MineralsRocksSoilsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, p02().expectAgreeing(P02_CASES));
}

TEST(MineralsRocksSoilsP02_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  p02().expectSourcesOwnOf(P02_SOURCES_OWN);
}
