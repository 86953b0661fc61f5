// EQ21 and EW75 (zDefineMgAlloysP12): the separators and records, EW75's
// compositions made from the atomic weights, EQ21's datasheet values, its
// creep strengths on their master curves and the isochronous curves taken
// from those master curves, and EW75's flow, compression and fatigue sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long EQ21 = 1711, EW75 = 18903;
const WeightedClassRun& run() { return classRun(12, 30, 4); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP12, AppendsTwoSeparatorsEQ21AndEW75) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  expectSeparator(run().record(2));
  const Material &q = run().record(1), &w = run().record(3);
  expectMaterialRecord(q, EQ21, "EQ21");
  expectDesignations(q, {{0, "M18330"}, {2, "MgRE2Ag1Zr"}});
  EXPECT_EQ(808.15, q.getTsol());
  EXPECT_EQ(913.15, q.getTliq());
  EXPECT_EQ(EW75, w.getUniqueID());
  EXPECT_EQ("GWN751", str(w.getOtherNames()));
  EXPECT_EQ("86.5 Mg, 7 Gd, 5 Y, 1 Nd, 0.5 Zr (wt %) or 96.92 Mg, 1.21 Gd, 1.53 Y, 0.189 Nd, 0.149 Zr (at %)",
            str(w.getComposition()));
  EXPECT_EQ(0.0, w.getMolecularWeight());
  EXPECT_EQ(9, countSets(q).singles);
  EXPECT_EQ(63, countSets(q).curves);
  EXPECT_EQ(12, countSets(w).singles);
  EXPECT_EQ(18, countSets(w).curves);
  // The tested batches, each built from its own percentages.
  EXPECT_EQ(0, str(set(EW75, P::YIELD_STRENGTH, 3, 0).getComposition()).find("86.5 Mg, 7.5 Gd, 4.5 Y"));
  EXPECT_EQ(0, str(set(EW75, P::COMP_TRUE_STRESS_STRAIN, 0, 10).getComposition()).find("86.52 Mg, 7.09 Gd"));
  EXPECT_EQ(0, str(set(EW75, P::FATIGUE_S_N_CURVE, 0, 2).getComposition()).find("86.09 Mg, 7.78 Gd"));
}

// EQ21: the moduli as given from E and v, the resistivity stored twice, the
// density 1 / (1 + dL/L)^3 of its 293 K value.
TEST(MgAlloysP12, EQ21DatasheetValues) {
  const double E = at(set(EQ21, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15);
  const double nu = at(set(EQ21, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(E / (2 * (1 + nu)), at(set(EQ21, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 1e-7);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), at(set(EQ21, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 1e-7);
  FeAlloysTest::expectTwin(set(EQ21, P::ELECTRICAL_RESISTIVITY, 0), set(EQ21, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  const BlockOfData &dll = set(EQ21, P::DL_L, 0), &rho = set(EQ21, P::DENSITY, 0);
  EXPECT_NEAR(0, at(dll, P::DL_L, 293), 1e-6);
  EXPECT_NEAR(at(rho, P::DENSITY, 293) / std::pow(1 + at(dll, P::DL_L, 473.16), 3), at(rho, P::DENSITY, 473.16), 1e-3);
  for (double T : {293.0, 400.0, 523.16})
    EXPECT_LT(at(set(EQ21, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, T),
              at(set(EQ21, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, T));
}

// Creep strength on the master curves; the isochronous curves meet the 0.1,
// 0.2 and 0.3 % master curves at the parameter of their temperature and time.
TEST(MgAlloysP12, EQ21CreepFromTheMasterCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const double constants[] = {20, 18, 20};
  for (int ph = 0; ph < 3; ++ph) {
    const BlockOfData& master = set(EQ21, CS, ph, 3);
    EXPECT_EQ(constants[ph], master.getLMP_Constant());
    EXPECT_EQ(423, master.getLMP_MinT());
    EXPECT_EQ(524, master.getLMP_MaxT());
    for (int o = 0; o < 3; ++o) {
      expectOnMasterCurve(set(EQ21, CS, ph, o), master, CS, 0.01);
      if (ph) {
        EXPECT_GT(at(set(EQ21, CS, ph, o), CS, 1000), at(set(EQ21, CS, ph - 1, o), CS, 1000)) << ph << "|" << o;
      }
    }
  }
  const double strains[] = {0.001, 0.002, 0.003};
  int sets = 0;
  for (int ph = 0; ph < 5; ++ph)
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = run().find(EQ21, ISO, ph, o);
      if (!d) continue;
      ++sets;
      const double hours = extraValue(*d), T = d->getRefTemperatureK();
      EXPECT_EQ(0, at(*d, ISO, 0));
      for (int k = 0; k < 3; ++k) {
        const double x = strains[k];
        if (x > d->getTemperature(d->getNumOfEqu())) continue;
        const BlockOfData& master = set(EQ21, CS, k, 3);
        const double expected = at(master, CS, T * (master.getLMP_Constant() + std::log10(hours)) / 1000);
        EXPECT_NEAR(expected, at(*d, ISO, x), 0.005 * expected) << ph << "|" << o << " " << x;
      }
    }
  EXPECT_EQ(44, sets);
  EXPECT_EQ("1,000,000 h", run().orientationLabel(EQ21, ISO, 0, 12));
  EXPECT_EQ(1e6, extraValue(set(EQ21, ISO, 0, 12)));
  EXPECT_DOUBLE_EQ(448.15, set(EQ21, ISO, 1, 2).getRefTemperatureK());
}

// EW75: the forged flow curves against their stated values; the compression
// sets carry the rate of their labels; the fatigue curves meet their limits.
TEST(MgAlloysP12, EW75Curves) {
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& flow = set(EW75, P::TRUE_STRESS_TRUE_STRAIN, ph, 0);
    expectStatedTension(flow, 0.01);
    EXPECT_EQ(noteValue(str(flow.getNote()), "UTS"),
              at(set(EW75, P::ULTIMATE_TENSILE_STRENGTH, ph, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
    EXPECT_EQ(0.001, extraValue(set(EW75, P::PERCENT_ELONGATION, ph, 0)));
  }
  for (int o = 0; o < 11; ++o) {
    const BlockOfData& d = set(EW75, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    const std::string label = run().orientationLabel(EW75, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    EXPECT_EQ(std::atof(label.c_str() + label.rfind(", ") + 2), extraValue(d)) << label;
  }
  EXPECT_EQ(300.0, set(EW75, P::COMP_TRUE_STRESS_STRAIN, 0, 3).getRefTemperatureK());
  const double limits[] = {100, 56, 162}, kts[] = {1, 3, 1};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = set(EW75, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_NEAR(limits[o], at(d, P::FATIGUE_S_N_CURVE, d.getTemperature(1) * (1 - 1e-9)), 0.01);
    EXPECT_EQ(kts[o], d.getKtForFatigue());
    EXPECT_EQ(0.001, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  }
}

}  // namespace
