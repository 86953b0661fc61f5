// The iodides from silver to gallium (zDefineSaltsIodidesP00): the
// separator that opens the class, the records in order with their data-set
// counts, the record checks of every salt, silver iodide's alpha phase,
// caesium iodide's solid and optical sets and the vapour pressures.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SaltsIodidesP00_Support.h"

namespace {

using namespace iodides00;

constexpr long AGI = 2460, ALI3 = 3470, BAI2 = 3959, BII3 = 3471, CAI2 = 4159, CDI2 = 3472, CEI3 = 7244, CSI = 2461,
               DYI3 = 3473, GAI2 = 4519;

const Mixtures& p00() { return classRun(0); }
double at(long uid, int p, int q, double x, int o = -1) { return iodides00::at(p00(), uid, p, q, x, o); }

}  // namespace

TEST(SaltsIodidesP00, SeparatorThenTheRecordsInOrder) {
  const Mixtures& r = p00();
  ASSERT_EQ(11, r.count());
  const Material& sep = r.record(0);
  EXPECT_TRUE(isSeparator(sep));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  const long ids[] = {AGI, ALI3, BAI2, BII3, CAI2, CDI2, CEI3, CSI, DYI3, GAI2};
  const int sets[] = {21, 12, 8, 7, 8, 9, 3, 27, 3, 6};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ids[i], r.record(i + 1).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i + 1))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
}

// Bismuth triiodide's mean coefficient, the compilation's fit, lies up to
// 1.4 % below dL/L / (T - 700) near 710 K: its own, held within 2 % here;
// the others within 1 %.
TEST(SaltsIodidesP00, EverySaltPassesTheRecordChecks) {
  for (long i = 1; i < p00().count(); ++i) {
    const Material& m = p00().record(i);
    expectSaltRecord(m, m.getUniqueID() == BII3 ? 0.02 : 0.01);
  }
}

// Temperatures: Celsius ones converted; gallium diiodide has none and only
// liquid sets; barium diiodide no boiling point.  The two hexagonal
// densities are orientation-level single values.
TEST(SaltsIodidesP00, TemperaturesAndPhases) {
  const Mixtures& r = p00();
  EXPECT_NEAR(1025.15, r.byId(CEI3).getTmp(), 1e-9);
  EXPECT_NEAR(1673.15, r.byId(CEI3).getTbp(), 1e-9);
  EXPECT_NEAR(1228.15, r.byId(DYI3).getTmp(), 1e-9);
  EXPECT_NEAR(1593.15, r.byId(DYI3).getTbp(), 1e-9);
  EXPECT_EQ(0.0, r.byId(GAI2).getTmp());
  EXPECT_EQ(0.0, r.byId(BAI2).getTbp());
  DataTest::forEachDataSet(r.byId(GAI2), [](int p, int q, int, const BlockOfData&) { EXPECT_EQ(LIQUID, q) << p; });
  for (long uid : {CEI3, DYI3}) {
    EXPECT_EQ(nullptr, r.find(uid, RHO, SOLID)) << uid;
    EXPECT_TRUE(r.at(uid, RHO, SOLID, 0).isSinglePointData()) << uid;
    EXPECT_EQ("hexagonal", str(r.orientation(uid, RHO, SOLID, 0)->getName()));
  }
}

// Silver iodide's alpha phase at orientation 0: the density line, dL/L
// from it referred to 420 K, the coefficient its slope; the elastic
// quartet; the heat capacity's jump at the 421 K phase change.
TEST(SaltsIodidesP00, SilverIodideAlphaPhase) {
  for (double T : {420.0, 600.0, 789.0}) {
    const double e = std::cbrt(at(AGI, RHO, SOLID, 420, 0) / at(AGI, RHO, SOLID, T, 0)) - 1;
    EXPECT_NEAR(e, at(AGI, DLL, SOLID, T, 0), 2e-5) << T;
    const double slope = at(AGI, DLL, SOLID, T + 0.5, 0) - at(AGI, DLL, SOLID, T - 0.5, 0);
    EXPECT_NEAR(slope, at(AGI, CTE, SOLID, T, 0), 1e-8) << T;
    const double K = at(AGI, DefinePropNames::BULK_MODULUS, SOLID, T, 0), G = at(AGI, DefinePropNames::SHEAR_MODULUS, SOLID, T, 0);
    const double E = 9 * K * G / (3 * K + G);
    EXPECT_NEAR(E, at(AGI, DefinePropNames::ELASTIC_MODULUS, SOLID, T, 0), 5e-3 * E) << T;
  }
  EXPECT_NEAR(15.63, at(AGI, HCAP, SOLID, 420.999), 0.01);
  EXPECT_NEAR(13.99, at(AGI, HCAP, SOLID, 421.001), 0.01);
  EXPECT_NEAR(0.00406, at(AGI, RES, LIQUID, 900), 2e-5);
  EXPECT_NEAR(246, at(AGI, SIGMA, LIQUID, 900), 1.5);
}

// Caesium iodide: dL/L zero at 293 K inside its range, negative below; the
// solid density about 4.526 over (1 + dL/L)^3; the diffusivity k / (4.184
// rho c); the resistivity a line in T; the index in ten segments that
// meet; the transmission between 0 and 1.
TEST(SaltsIodidesP00, CaesiumIodide) {
  EXPECT_NEAR(0.0, at(CSI, DLL, SOLID, 293), 1e-6);
  EXPECT_LT(at(CSI, DLL, SOLID, 100), 0);
  for (double T : {73.0, 293.0, 573.16})
    EXPECT_NEAR(4.526 / std::pow(1 + at(CSI, DLL, SOLID, T), 3), at(CSI, RHO, SOLID, T), 2e-3) << T;
  for (double T : {230.0, 300.0, 360.0}) {
    const double a = at(CSI, TC, SOLID, T) / (4.184 * at(CSI, RHO, SOLID, T) * at(CSI, SPH, SOLID, T));
    EXPECT_NEAR(a, at(CSI, DIFFUSIVITY, SOLID, T), 0.015 * a) << T;
  }
  EXPECT_EQ(0, p00().at(CSI, RES, LIQUID).getEquationType());
  EXPECT_NEAR(0.01093, at(CSI, RES, LIQUID, 1095), 2e-5);
  EXPECT_NEAR(0.00858, at(CSI, RES, LIQUID, 1325), 2e-5);
  constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  const BlockOfData& ri = p00().at(CSI, RI, SOLID);
  ASSERT_EQ(10, ri.getNumOfEqu());
  for (int i = 1; i < 10; ++i) {
    const double x = ri.getTemperature(i);
    EXPECT_NEAR(valueAt(ri, RI, x - 1e-6), valueAt(ri, RI, x + 1e-6), 5e-4) << x;
  }
  EXPECT_NEAR(1.75678, valueAt(ri, RI, 1025), 2e-5);
  constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
  const BlockOfData& t = p00().at(CSI, TR, SOLID, 0);
  for (int k = 0; k <= 40; ++k) {
    const double nm = low(t) + (high(t) - low(t)) * k / 40;
    EXPECT_GE(valueAt(t, TR, nm), -0.01) << nm;
    EXPECT_LE(valueAt(t, TR, nm), 1.0) << nm;
  }
}

// The vapour pressures reach one atmosphere near the top of their ranges;
// cadmium diiodide's lies over the entire range, across its melting point,
// and gives 404 mm Hg at its boiling point, the bulletin's own.
TEST(SaltsIodidesP00, VapourPressures) {
  EXPECT_NEAR(758, at(AGI, VP, LIQUID, 1779), 5);
  EXPECT_NEAR(742, at(CSI, VP, LIQUID, 1550), 5);
  EXPECT_NEAR(757, at(CDI2, VP, SOLID, 1069), 5);
  EXPECT_NEAR(404, at(CDI2, VP, SOLID, p00().byId(CDI2).getTbp()), 5);
  EXPECT_LT(low(p00().at(CDI2, VP, SOLID)), p00().byId(CDI2).getTmp());
  EXPECT_EQ(nullptr, p00().find(CDI2, VP, LIQUID));
}
