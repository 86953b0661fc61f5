// The fluorides from copper to lanthanum (zDefineSaltsFluoridesP01): the
// records in order with their data-set counts, the record checks of every
// salt, the characteristic temperatures given and left out, lanthanum
// fluoride's conductivity by orientation and its diffusivity from it, and
// potassium fluoride's particular sets.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SaltsFluoridesP00_Support.h"

namespace {

using namespace fluorides00;

constexpr long CUF2 = 7439, GDF3 = 9332, HFF4 = 15717, HOF3 = 9333, KF = 2454, LAF3 = 3250;

const Mixtures& p01() { return classRun(1); }
double at(long uid, int p, int q, double x, int o = -1) { return fluorides00::at(p01(), uid, p, q, x, o); }

}  // namespace

TEST(SaltsFluoridesP01, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p01();
  ASSERT_EQ(6, r.count());
  const long ids[] = {CUF2, GDF3, HFF4, HOF3, KF, LAF3};
  const int sets[] = {3, 5, 3, 5, 26, 12};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
}

// Potassium fluoride's liquid coefficient follows the compilation's mean
// coefficient, up to 12.6 % below the slope of its dL/L (at 1573 K): its
// own, held within 15 % here; the others within 1 %.
TEST(SaltsFluoridesP01, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p01().count(); ++i) {
    const Material& m = p01().record(i);
    expectSaltRecord(m, m.getUniqueID() == KF ? 0.15 : 0.01);
  }
}

TEST(SaltsFluoridesP01, CharacteristicTemperatures) {
  EXPECT_EQ(0.0, p01().byId(HFF4).getTmp());
  EXPECT_EQ(1240, p01().byId(HFF4).getTbp());
  EXPECT_NEAR(1501.15, p01().byId(GDF3).getTmp(), 1e-9);
  for (long uid : {GDF3, HOF3, LAF3}) EXPECT_EQ(0.0, p01().byId(uid).getTbp()) << uid;
  // The ranges run past them: hafnium fluoride's heat capacity past its
  // boiling point, gadolinium fluoride's solid and liquid overlapping.
  EXPECT_GT(high(p01().at(HFF4, HCAP, SOLID)), p01().byId(HFF4).getTbp());
  EXPECT_GT(high(p01().at(GDF3, HCAP, SOLID)), low(p01().at(GDF3, HCAP, LIQUID)));
  // The specific-heat text of potassium fluoride carries the record's
  // molecular weight as its composition prints it.
  EXPECT_EQ("11.02 3.12e-3 0 0" + str(p01().byId(KF).getMolecularWeightStr()),
            str(p01().at(KF, SPH, SOLID).getEquation(0)));
}

// Lanthanum fluoride: its conductivity only at orientation level,
// polycrystal and c-axis (0.01981 and 0.02382 W/cm-K at 293 K); its
// diffusivity a single value of the polycrystal, the conductivity over
// 4.184 times the specific heat and the room-temperature density.
TEST(SaltsFluoridesP01, LanthanumFluorideByOrientation) {
  EXPECT_EQ(nullptr, p01().find(LAF3, TC, SOLID));
  EXPECT_EQ(nullptr, p01().find(LAF3, DIFFUSIVITY, SOLID));
  EXPECT_NEAR(0.01981, at(LAF3, TC, SOLID, 293, 0), 2e-5);
  EXPECT_NEAR(0.02382, at(LAF3, TC, SOLID, 293, 1), 2e-5);
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), str(p01().orientation(LAF3, TC, SOLID, 0)->getName()));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), str(p01().orientation(LAF3, TC, SOLID, 1)->getName()));
  const BlockOfData& a = p01().at(LAF3, DIFFUSIVITY, SOLID, 0);
  EXPECT_TRUE(a.isSinglePointData());
  const double expected = at(LAF3, TC, SOLID, 293, 0) / (4.184 * at(LAF3, SPH, SOLID, 293) * 5.94);
  EXPECT_NEAR(expected, valueAt(a, DIFFUSIVITY, 293.15), 3e-4 * expected);
}

// Potassium fluoride: the solid density 2.48 over (1 + dL/L)^3, the
// elastic quartet, the pair of a cubic resistivity, the vapour pressure,
// viscosity and the ten-segment refractive index.
TEST(SaltsFluoridesP01, PotassiumFluoride) {
  for (double T : {71.0, 200.0, 293.0, 423.0})
    EXPECT_NEAR(2.48 / std::pow(1 + at(KF, DLL, SOLID, T), 3), at(KF, RHO, SOLID, T), 2e-4 * 2.48) << T;
  EXPECT_NEAR(0.0, at(KF, DLL, SOLID, 293), 1e-5);
  for (double T : {4.0, 150.0, 300.0}) {
    const double B = at(KF, DefinePropNames::BULK_MODULUS, SOLID, T), G = at(KF, DefinePropNames::SHEAR_MODULUS, SOLID, T);
    const double E = 9 * B * G / (3 * B + G);
    EXPECT_NEAR(E, at(KF, DefinePropNames::ELASTIC_MODULUS, SOLID, T), 2e-4 * E) << T;
    EXPECT_NEAR((3 * B - 2 * G) / (2 * (3 * B + G)), at(KF, DefinePropNames::POISSONS_RATIO, SOLID, T), 2e-4) << T;
  }
  EXPECT_NEAR(2.5514e-3, at(KF, RES, LIQUID, 1200), 1e-7);
  EXPECT_NEAR(391.94, at(KF, SIGMA, LIQUID, 1200), 0.05);
  EXPECT_NEAR(4.4835e-3, at(CUF2, RES, LIQUID, 1300), 1e-7);
  EXPECT_NEAR(755, at(KF, VP, LIQUID, 1770), 5);
  EXPECT_NEAR(1.158e-3, at(KF, VIS, LIQUID, 1200), 2e-6);
  constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  const BlockOfData& ri = p01().at(KF, RI, SOLID);
  ASSERT_EQ(10, ri.getNumOfEqu());
  EXPECT_NEAR(293.15, ri.getRefTemperatureK(), 1e-9);
  for (int i = 1; i < 10; ++i) {
    const double x = ri.getTemperature(i);
    EXPECT_NEAR(valueAt(ri, RI, x - 1e-6), valueAt(ri, RI, x + 1e-6), 2e-4) << x;
  }
  // n = 1.3633 at 589 nm; the compilation's estimate gives 1.3623.
  EXPECT_NEAR(1.3633, valueAt(ri, RI, 589), 1.5e-3);
  // The diffusivity of the melt is k / (4.184 rho c) on the density's range.
  for (double T : {1140.0, 1350.0, 1573.16}) {
    const double a = at(KF, TC, LIQUID, T) / (4.184 * at(KF, RHO, LIQUID, T) * at(KF, SPH, LIQUID, T));
    EXPECT_NEAR(a, at(KF, DIFFUSIVITY, LIQUID, T), 2e-3 * a) << T;
  }
}
