// The fluorides from sodium to scandium (zDefineSaltsFluoridesP03): the
// records in order with their data-set counts, the record checks of every
// salt, the conductivities by pressure, lead fluoride's conductance loop
// over two phases, and scandium trifluoride's negative expansion.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SaltsFluoridesP00_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace fluorides00;

constexpr long NAF = 2457, NDF3 = 9331, NPF3 = 16016, NPF4 = 16017, PAF4 = 16024, PBF2 = 3242, PRF3 = 9330, RBF = 3433,
               SCF3 = 3384;

const Mixtures& p03() { return classRun(3); }
double at(long uid, int p, int q, double x, int o = -1) { return fluorides00::at(p03(), uid, p, q, x, o); }

}  // namespace

TEST(SaltsFluoridesP03, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p03();
  ASSERT_EQ(9, r.count());
  const long ids[] = {NAF, NDF3, NPF3, NPF4, PAF4, PBF2, PRF3, RBF, SCF3};
  const int sets[] = {31, 5, 2, 2, 2, 15, 5, 24, 7};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  for (long uid : {NPF3, NPF4, PAF4}) {
    EXPECT_EQ(0.0, r.byId(uid).getTmp()) << uid;
    EXPECT_EQ(0.0, r.byId(uid).getTbp()) << uid;
  }
  EXPECT_NEAR(1647.15, r.byId(NDF3).getTmp(), 1e-9);
  EXPECT_NEAR(1668.15, r.byId(PRF3).getTmp(), 1e-9);
  EXPECT_NEAR(1048.15, r.byId(RBF).getTmp(), 1e-9);
  EXPECT_EQ(0.0, r.byId(NDF3).getTbp());
}

TEST(SaltsFluoridesP03, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p03().count(); ++i) expectSaltRecord(p03().record(i));
}

// Sodium fluoride's crystal conductivity at one atmosphere rises from 1 K
// to its peak near 10 K and falls above; the pressure series lie above it
// in pressure order; its diffusivity follows k / (4.184 rho c).
// Rubidium fluoride's eleven pressures step evenly from 0.1 MPa to 2 GPa.
TEST(SaltsFluoridesP03, ConductivitiesByPressure) {
  EXPECT_LT(at(NAF, TC, SOLID, 1, 0), at(NAF, TC, SOLID, 8, 0));
  for (double T = 20; T < 1000; T *= 1.2) EXPECT_GT(at(NAF, TC, SOLID, T, 0), at(NAF, TC, SOLID, T * 1.2, 0)) << T;
  for (double T : {100.0, 200.0, 300.0}) {
    EXPECT_GT(at(NAF, TC, SOLID, T, 1), at(NAF, TC, SOLID, T, 0)) << T;
    EXPECT_GT(at(NAF, TC, SOLID, T, 3), at(NAF, TC, SOLID, T, 2)) << T;
  }
  for (double T : {60.0, 134.0, 294.0, 800.0}) {
    const double a = at(NAF, TC, SOLID, T, 0) / (4.184 * at(NAF, RHO, SOLID, T) * at(NAF, SPH, SOLID, T));
    EXPECT_NEAR(a, at(NAF, DIFFUSIVITY, SOLID, T, 0), 0.05 * a) << T;
  }
  EXPECT_EQ(nullptr, p03().find(NAF, TC, SOLID));
  EXPECT_EQ(nullptr, p03().find(RBF, TC, SOLID));
  EXPECT_NE(nullptr, p03().find(RBF, TC, LIQUID));
  for (int o = 1; o < 10; ++o) {
    const BlockOfData& d = p03().at(RBF, TC, SOLID, o);
    for (double T : {100.0, 200.0, 360.0}) {
      const double mean = (at(RBF, TC, SOLID, T, o - 1) + at(RBF, TC, SOLID, T, o + 1)) / 2;
      EXPECT_NEAR(mean, valueAt(d, TC, T), 1e-6 * mean) << o << " " << T;
    }
    EXPECT_EQ(str(p03().orientation(RBF, TC, SOLID, o)->getName()) + ", " + str(ReferencesSalts::JPCM_1989_BASE_NOTE),
              str(d.getNote()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), str(p03().orientation(RBF, TC, SOLID, 0)->getName()));
  // Rubidium fluoride's specific heat: 0.419 J/g-K in cal/g-K; its vapour
  // pressure over the condensed phases.
  EXPECT_NEAR(0.419 * ConstantsForSinglePointData::JOULES_TO_CALS, at(RBF, SPH, SOLID, 293.15), 1e-8);
  EXPECT_NE(nullptr, p03().find(RBF, VP, LIQUID));
}

// Lead fluoride: the conductance loop over the solid (ln y in T, two
// segments) and the melt (Arrhenius), each pair one curve; the solid's
// notes carry the sample, the melt's none.
TEST(SaltsFluoridesP03, LeadFluorideConductanceOverTwoPhases) {
  const BlockOfData& solid = p03().at(PBF2, RES, SOLID);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, solid.getEquationType());
  EXPECT_EQ(2, solid.getNumOfEqu());
  EXPECT_EQ("single crystal sample", str(p03().at(PBF2, SIGMA, SOLID).getNote()));
  EXPECT_EQ("", str(p03().at(PBF2, SIGMA, LIQUID).getNote()));
  for (double T : {293.0, 377.0, 700.0})
    EXPECT_NEAR(1 / at(PBF2, RES, SOLID, T), at(PBF2, SIGMA, SOLID, T), 1e-9 * at(PBF2, SIGMA, SOLID, T)) << T;
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p03().at(PBF2, RES, LIQUID).getEquationType());
  constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
  for (long uid : {NAF, PBF2}) {
    const BlockOfData& t = p03().at(uid, TR, SOLID, 0);
    for (int k = 0; k <= 40; ++k) {
      const double nm = low(t) + (high(t) - low(t)) * k / 40;
      EXPECT_GE(valueAt(t, TR, nm), -0.01) << uid << " " << nm;
      EXPECT_LE(valueAt(t, TR, nm), 1.0) << uid << " " << nm;
    }
  }
  EXPECT_NE(nullptr, p03().find(NAF, TR, LIQUID, 0));
  EXPECT_NEAR(292.15, p03().at(NAF, DefinePropNames::REFRACTIVE_INDEX_VS_WL, SOLID).getRefTemperatureK(), 1e-9);
}

// Scandium trifluoride contracts as it warms: dL/L falls, the mean
// coefficient is negative, the density rises; 2.53 g/cm3 over (1 + dL/L)^3.
TEST(SaltsFluoridesP03, ScandiumTrifluorideNegativeExpansion) {
  for (double T = 10; T < 300; T += 10) {
    EXPECT_GT(at(SCF3, DLL, SOLID, T), at(SCF3, DLL, SOLID, T + 10)) << T;
    EXPECT_LT(at(SCF3, MTE, SOLID, T), 0) << T;
    EXPECT_LT(at(SCF3, RHO, SOLID, T), at(SCF3, RHO, SOLID, T + 10)) << T;
    EXPECT_NEAR(2.53 / std::pow(1 + at(SCF3, DLL, SOLID, T), 3), at(SCF3, RHO, SOLID, T), 2e-4 * 2.53) << T;
  }
  EXPECT_NEAR(0.0, at(SCF3, DLL, SOLID, 293), 1e-7);
}
