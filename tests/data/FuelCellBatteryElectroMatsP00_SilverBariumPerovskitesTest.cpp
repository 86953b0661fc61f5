// The silver and barium perovskites (zDefineFuelCellBatteryElectroMatsP00):
// the separator between them, the BaSnO3 films' resistivity pairs against
// their carrier labels, the nickel-doped series' samples, and BaTiO3's and
// BaZrO3's heat-capacity, elastic and melt sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/BoridesTestSupport.h"
#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& perovskites() {
  static const ElectroMats s(0, 0, 40, 10);
  return s;
}

// The films' carrier concentration (cm^-3) and Hall mobility (cm^2/V-s).
struct Film {
  double n, mu;
};
const Film FILMS[] = {{1.02e21, 63},  {9.24e20, 80}, {4.06e20, 120}, {2.53e20, 115}, {1.27e20, 118},
                      {6.64e19, 112}, {4.2e19, 100}, {1.51e19, 27},  {5.48e18, 1.9}};

}  // namespace

TEST(FuelCellBatteryElectroMatsP00, RecordsAndSetCounts) {
  const ElectroMats& r = perovskites();
  expectRecordsAndSets(r, {1274, 1276, -1, 1277, 18559, 1278, 1279, 14632, 1280, 1281},
                       {4, 4, 0, 4, 2, 4, 24, 18, 19, 8});
  EXPECT_EQ("-----", str(r.record(2).getFullName()));
  EXPECT_EQ("O", str(r.record(2).getElementFamily()));
  EXPECT_EQ("Ba Ce Ho", str(r.byId(18559).getElementFamily()));
}

// Each film's resistivity at room temperature is 1/(n e mu) of its label;
// conductivity reads as its reciprocal; the notes carry the derivation on
// the resistivity side only.
TEST(FuelCellBatteryElectroMatsP00, StannateFilmsMatchTheirCarrierLabels) {
  const ElectroMats& r = perovskites();
  const std::string derived =
      str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(P::ELECTRICAL_RESISTIVITY));
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& res = r.at(1279, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& con = r.at(1279, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    expectReciprocalPair(res, con);
    EXPECT_EQ(o == 8 ? 3 : 1, res.getNumOfEqu());
    double rho = 1.0 / (FILMS[o].n * 1.602176634e-19 * FILMS[o].mu) / 100.0;  // ohm-m
    EXPECT_NEAR(rho, valueAt(res, P::ELECTRICAL_RESISTIVITY, 300.0), 0.05 * rho);
    std::string label = r.orientationLabel(1279, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_TRUE(endsWith(str(con.note), label)) << str(con.note);
    EXPECT_TRUE(endsWith(str(res.note), ", " + derived)) << str(res.note);
    EXPECT_EQ("966", str(res.getAddEditHistoryVersionStr()));
  }
  expectReciprocalPair(r.at(1280, P::ELECTRICAL_RESISTIVITY, 0), r.at(1280, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The undoped phase of the nickel series is the stannate's own data; the
// doped phases carry their sample composition on all three sets, and every
// dielectric set its 23 C test temperature.
TEST(FuelCellBatteryElectroMatsP00, NickelDopedSeries) {
  const ElectroMats& r = perovskites();
  for (int p :
       {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    bool dielectric = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
    const BlockOfData& own = r.at(1279, p, 0, dielectric ? 0 : -1);
    const BlockOfData& undoped = r.at(14632, p, 0, dielectric ? 0 : -1);
    ASSERT_EQ(own.getNumOfEqu(), undoped.getNumOfEqu()) << p;
    for (int k = 0; k < own.getNumOfEqu(); ++k) EXPECT_EQ(str(own.getEquation(k)), str(undoped.getEquation(k))) << p;
  }
  const double density[] = {7.22, 7.19, 7.16, 7.16};
  for (int ph = 1; ph <= 4; ++ph) {
    SCOPED_TRACE(ph);
    const BlockOfData& rho = r.at(14632, P::DENSITY, ph);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(density[ph - 1], valueAt(rho, P::DENSITY, 293.0));
    EXPECT_FALSE(str(rho.getComposition()).empty());
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
      EXPECT_EQ(str(rho.getComposition()), str(r.at(14632, p, ph, 0).getComposition()));
  }
  int tested = 0;
  for (long uid : {1279, 14632})
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
      for (int ph = 0; ph <= 4; ++ph)
        if (const BlockOfData* d = r.find(uid, p, ph, 0)) {
          EXPECT_NEAR(296.15, d->getRefTemperatureK(), 1e-9);
          ++tested;
        }
  EXPECT_EQ(12, tested);
}

// BaTiO3: its melt's expansion refers to 1893 K, "pure" is orientation 0
// though written after the doped ceramics, and its separate heat-capacity
// and specific-heat texts keep the molar mass as their ratio; BaZrO3's
// specific heat is its heat capacity's text with the record's weight.
TEST(FuelCellBatteryElectroMatsP00, TitanateAndZirconate) {
  const ElectroMats& r = perovskites();
  EXPECT_EQ(1893.0, r.at(1280, P::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(1893.0, r.at(1280, P::MTE, 1).getRefTemperatureK());
  EXPECT_EQ(293.0, r.at(1280, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ("pure", r.orientationLabel(1280, P::ELASTIC_MODULUS, 0, 0));
  for (int o = 0; o < 6; ++o) EXPECT_NE(nullptr, r.find(1280, P::ELASTIC_MODULUS, 0, o)) << o;
  for (long uid : {1280L, 18559L}) {
    const Material& m = r.byId(uid);
    for (double T : {298.15, 450.0, 650.0})
      EXPECT_NEAR(m.getMolecularWeight(),
                  valueAt(r.at(uid, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, T) /
                      valueAt(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T),
                  1e-3 * m.getMolecularWeight())
          << uid << " " << T;
  }
  BoridesTest::expectSpecificHeatOfFit(r.byId(1281), r.at(1281, P::HEAT_CAPACITY, 0), r.at(1281, P::SPECIFIC_HEAT, 0));
}
