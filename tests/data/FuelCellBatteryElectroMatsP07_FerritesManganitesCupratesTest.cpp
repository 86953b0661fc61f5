// The lithium ferrites, manganites, cuprates and interconnect chromites
// (zDefineFuelCellBatteryElectroMatsP07): the separators and molecular
// weights, the mended ferrite formula, the manganite crystals' stated
// values and diffusivities, La0.825Sr0.175MnO3's three sources, the
// La2-xSrxCuO4 series' phases and batches, and the constant-coefficient
// chromites.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& oxides() {
  static const ElectroMats s(7, 7, 100, 31);
  return s;
}

constexpr long LI_FERRITE = 1333, LAMNO3 = 1340, LSMO_0175 = 1341, LSCO = 1348;
const long LI_CO_FERRITES[] = {1334, 1335, 1336, 1337, 1338, 1339};
const long MANGANITE_CRYSTALS[] = {1340, 17467, 17468, 17469, 17470, 17471, 1342};

}  // namespace

TEST(FuelCellBatteryElectroMatsP07, RecordsSetCountsAndMolecularWeights) {
  const ElectroMats& r = oxides();
  expectRecordsAndSets(
      r, {-1,   1333, 1334, 1335, 1336, 1337, 1338, 1339, -1,   1340, 1343, 17467, 17468, 17469, 17470, 17471,
          1341, 1342, 1344, -1,   1345, -1,   1346, 1347, 1349, 1348, -1,   1351,  1352,  1353,  1354},
      {0, 2, 2, 2, 2, 2, 2, 2, 0, 7, 3, 6, 6, 6, 6, 6, 7, 7, 3, 0, 2, 0, 3, 2, 2, 21, 0, 3, 3, 3, 3});
  for (int i : {0, 8, 19, 21, 26}) EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
  for (int i = 0; i < r.records(); ++i) {
    const Material& m = r.record(i);
    if (m.getUniqueID() < 0) continue;
    const bool withWeight = m.getUniqueID() == 1345 || m.getUniqueID() == 1346 || m.getUniqueID() == LSCO;
    EXPECT_EQ(withWeight, m.getMolecularWeight() > 0.0) << m.getUniqueID();
  }
  // The series stands under La2CuO4's own composition.
  EXPECT_EQ(str(r.byId(1346).getComposition()), str(r.byId(LSCO).getComposition()));
  EXPECT_EQ("Curie point near $$283K$$, rhombohedral to orthorhombic phase change near $$200K$$",
            str(r.byId(LSMO_0175).getMaterialNote()));
}

// Li(0.5 - x/2) Cox Fe(2.5 - x/2) O4: every lot has three cations to four
// oxygens, so the x = 0.05 lot's iron is 2.475 (its source writes 3.475);
// below its first breakpoint each lot follows Li0.5Fe2.5O4's own curve.
TEST(FuelCellBatteryElectroMatsP07, LithiumCobaltFerritesKeepTheSpinelFormula) {
  const ElectroMats& r = oxides();
  EXPECT_EQ("CC(Li0.475Co0.05Fe2.475O4)CC", str(r.byId(1334).getFullName()));
  const std::string parent = str(r.at(LI_FERRITE, P::CTE, 0).getEquation(0));
  for (long uid : LI_CO_FERRITES) {
    SCOPED_TRACE(uid);
    const std::string c = str(r.byId(uid).getComposition());
    EXPECT_NEAR(300.0 / 7, atomicPercent(c, "Li") + atomicPercent(c, "Co") + atomicPercent(c, "Fe"), 0.02) << c;
    EXPECT_EQ(parent, str(r.at(uid, P::CTE, 0).getEquation(0)));
    EXPECT_TRUE(r.at(uid, P::DENSITY, 0).isSinglePointData());
  }
}

// The manganite crystals' stated room-temperature values and the c-axis
// diffusivity, which at 293 K is k / (rho cp) of those (the quoted x =
// 0.125 curve's to 6 %).
TEST(FuelCellBatteryElectroMatsP07, ManganiteCrystalsStatedValues) {
  const ElectroMats& r = oxides();
  for (long uid : MANGANITE_CRYSTALS) {
    SCOPED_TRACE(uid);
    const double rho = valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, 293.15);
    const double cp = valueAt(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_TRUE(k.isSinglePointData());
    EXPECT_EQ("c-axis", r.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    const BlockOfData& a = r.at(uid, P::THERMAL_DIFFUSIVITY, 0, 0);
    const double T = std::max(293.0, a.getTemperature(0));
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15) / (4.184 * cp * rho);
    EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.06 * expected);
    expectPairAt(r, {uid, 0, -1});
    EXPECT_TRUE(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0).isSinglePointData());
    EXPECT_EQ(byResistivity().substr(2), str(r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  }
  EXPECT_NEAR(0.578 / 4.184, valueAt(r.at(LAMNO3, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(0.005, valueAt(r.at(LAMNO3, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-12);
  EXPECT_EQ("948 988", str(r.at(LAMNO3, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(r.at(17467, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

// La0.825Sr0.175MnO3: two crystals and their average in one loop, each
// pair one text twice; the average lies between the crystals and cites
// both; the emittance stands at phase level.
TEST(FuelCellBatteryElectroMatsP07, ThreeSourcesOfOneManganite) {
  const ElectroMats& r = oxides();
  for (int o = 0; o < 3; ++o) {
    expectPairAt(r, {LSMO_0175, 0, o});
    EXPECT_EQ("1341|10|0|" + std::to_string(o),
              str(r.at(LSMO_0175, P::ELECTRICAL_CONDUCTIVITY, 0, o).datasetUniqueIdentifier.str()));
    EXPECT_EQ(str(r.at(LSMO_0175, P::ELECTRICAL_RESISTIVITY, 0, o).note) + byResistivity(),
              str(r.at(LSMO_0175, P::ELECTRICAL_CONDUCTIVITY, 0, o).note));
  }
  EXPECT_EQ(nullptr, r.find(LSMO_0175, P::ELECTRICAL_RESISTIVITY, 0, 3));
  const BlockOfData& laser = r.at(LSMO_0175, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& flz = r.at(LSMO_0175, P::ELECTRICAL_RESISTIVITY, 0, 1);
  const BlockOfData& mean = r.at(LSMO_0175, P::ELECTRICAL_RESISTIVITY, 0, 2);
  for (double T = 100; T <= 313; T += 7) {
    const double a = valueAt(laser, P::ELECTRICAL_RESISTIVITY, T), b = valueAt(flz, P::ELECTRICAL_RESISTIVITY, T);
    const double m = valueAt(mean, P::ELECTRICAL_RESISTIVITY, T);
    EXPECT_GT(m, 0.93 * std::min(a, b)) << T;
    EXPECT_LT(m, 1.07 * std::max(a, b)) << T;
  }
  EXPECT_EQ(str(laser.getReference()) + str(NoteAndReference::getReferenceSeparator()) + str(flz.getReference()),
            str(mean.getReference()));
  EXPECT_EQ("1341|20|0|-1", str(r.at(LSMO_0175, P::HEMI_TOTAL_EMISSIVITY, 0).datasetUniqueIdentifier.str()));
}

// La2-xSrxCuO4: one phase index means a different sample per property;
// the Seebeck and expansion lots carry their batches, the undoped sample
// and the resistivities none; the undoped sets are La2CuO4's own.
TEST(FuelCellBatteryElectroMatsP07, CuprateSeriesPhasesAndBatches) {
  const ElectroMats& r = oxides();
  EXPECT_EQ("undoped", r.phaseLabel(LSCO, P::DL_L, 0));
  EXPECT_EQ("x = 0.06", r.phaseLabel(LSCO, P::SEEBECK_COEFF, 0));
  EXPECT_EQ("x = 0.11", r.phaseLabel(LSCO, P::ELECTRICAL_RESISTIVITY, 0));
  struct Lot {
    int property, phase;
    const char* label;
    double x;
  };
  for (const Lot& l :
       {Lot{P::DL_L, 1, "x = 0.05", 0.05}, Lot{P::MTE, 2, "x = 0.5", 0.5}, Lot{P::SEEBECK_COEFF, 0, "x = 0.06", 0.06},
        Lot{P::SEEBECK_COEFF, 2, "x = 0.1", 0.1}, Lot{P::SEEBECK_COEFF, 5, "x = 0.19", 0.19}}) {
    const BlockOfData& d = r.at(LSCO, l.property, l.phase, 0);
    EXPECT_EQ(l.label, r.phaseLabel(LSCO, l.property, l.phase));
    EXPECT_NEAR(100 * l.x / 7, atomicPercent(str(d.getComposition()), "Sr"), 0.005) << l.label;
  }
  for (int ph = 0; ph < 4; ++ph) {
    expectPairAt(r, {LSCO, ph, 0});
    EXPECT_EQ("", str(r.at(LSCO, P::ELECTRICAL_RESISTIVITY, ph, 0).getComposition())) << ph;
  }
  EXPECT_EQ(nullptr, r.find(LSCO, P::ELECTRICAL_RESISTIVITY, 4, 0));
  EXPECT_EQ(nullptr, r.find(LSCO, P::SEEBECK_COEFF, 6, 0));
  for (int p : {P::DL_L, P::MTE, P::DENSITY}) {
    const BlockOfData& own = r.at(1346, p, 0);
    const BlockOfData& undoped = r.at(LSCO, p, 0, 0);
    EXPECT_EQ("CC(La2CuO4)CC", r.orientationLabel(LSCO, p, 0, 0));
    EXPECT_EQ("", str(undoped.getComposition()));
    ASSERT_EQ(own.getNumOfEqu(), undoped.getNumOfEqu());
    for (int k = 0; k < own.getNumOfEqu(); ++k) EXPECT_EQ(str(own.getEquation(k)), str(undoped.getEquation(k))) << p;
    for (int k = 0; k <= own.getNumOfEqu(); ++k) EXPECT_EQ(own.getTemperature(k), undoped.getTemperature(k)) << p;
  }
}

// The interconnect chromites: a constant measured mean coefficient, the
// expansion coefficient the same, dL/L zero at 293 K.
TEST(FuelCellBatteryElectroMatsP07, InterconnectsExpandAtAConstantRate) {
  const ElectroMats& r = oxides();
  for (const auto& c : {std::make_pair(1351L, 0.9e-5), std::make_pair(1352L, 0.96e-5), std::make_pair(1353L, 0.93e-5),
                        std::make_pair(1354L, 0.9e-5)})
    expectConstantExpansion(r, c.first, c.second);
}
