// Ti - 4 Al - 3 Mo - 1 V, zDefineTiAlloysP18: the record and the keys of its
// 121 data sets, the version codes and test temperatures, the sheet's
// moduli against their quoted average and the shear and bulk moduli from
// E and Poisson's ratio, the strain rates, the S-N curves' endurance
// stresses and metadata, and the creep data held together: the curves at
// a test temperature follow their master curves, the creep strengths rise
// with the strain and the isochronous curves run through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 2844;
const Titanium& ti() { return classRun(18, 37, 1); }

TEST(TiAlloysP18_Ti4Al3Mo1V, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  expectIdentity(
      ti().record(0), UID, "Ti - 4 Al - 3 Mo - 1 V (wt %)", "",
      "bal. Ti, (3.75-4.75) Al, (2.5-3.5) Mo, (0.75-1.25) V, 0.25 Fe max, 0.15 H max, 0.08 C max, 0.05 N max "
      "(wt %)",
      0, 0);
  expectDesignations(ti().record(0), {});
  EXPECT_EQ(121, countSets(ti().record(0)).curves);
  EXPECT_EQ(0, countSets(ti().record(0)).singles);
}

// Every key once: phase and orientation mean something else in each
// property; the creep strengths have no 800 F curve at 0.05 % to 0.2 %,
// no 900 F curve at 0.5 % and 1 %, and no master curve at 0.1 %.
TEST(TiAlloysP18_Ti4Al3Mo1V, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three = slotRun(0, 2);
  std::vector<SetSlots> rows;
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) rows.push_back({p, 0, true, none});
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    rows.push_back({p, 0, false, first});
  rows.push_back({P::ELASTIC_MODULUS, 0, false, two});
  rows.push_back({P::ELASTIC_MODULUS, 1, false, slotRun(0, 6)});
  rows.push_back({P::ELASTIC_MODULUS, 2, false, slotRun(0, 3)});
  rows.push_back({P::ELASTIC_MODULUS, 3, false, slotRun(0, 6)});
  for (int p : {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) rows.push_back({p, 0, false, three});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    for (int ph = 0; ph < 4; ++ph) rows.push_back({p, ph, false, three});
    rows.push_back({p, 4, false, two});
  }
  rows.push_back({P::PERCENT_ELONGATION, 0, false, two});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({P::COMP_YIELD_STRENGTH, ph, false, three});
  rows.push_back({P::TRUE_STRESS_TRUE_STRAIN, 0, false, first});
  rows.push_back({P::FATIGUE_S_N_CURVE, 0, false, first});
  rows.push_back({P::FATIGUE_S_N_CURVE, 1, false, slotRun(0, 3)});
  rows.push_back({P::STRESS_RUPTURE, 0, false, slotRun(0, 3)});
  const std::vector<int> creep[] = {{0, 1, 3, 4}, {0, 1, 3}, {0, 1, 3, 4}, slotRun(0, 3), slotRun(0, 3)};
  for (int ph = 0; ph < 5; ++ph) rows.push_back({P::CREEP_STRENGTH, ph, false, creep[ph]});
  for (int ph = 0; ph < 4; ++ph) rows.push_back({P::ISOCHRONOUS_CREEP, ph, false, slotRun(0, 4)});
  EXPECT_EQ(121, expectSetSlots(ti(), UID, rows));
}

// The version codes ("976" for the low-temperature sets) and reference
// temperatures: 293 K for dL/L and the mean coefficient, the test
// temperature a label names (the phase label of an isochronous curve, the
// orientation label otherwise) for the 44 tested sets, 0 for the master
// curves and every other set.
TEST(TiAlloysP18_Ti4Al3Mo1V, VersionsAndTestTemperatures) {
  EXPECT_EQ(44, expectTestTemperaturesOfLabels(ti(), UID, [](int p, int q) -> std::string {
              const bool lowT = ((p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH) && q == 4) ||
                                p == P::PERCENT_ELONGATION;
              return lowT ? "976" : "948";
            }));
}

// Every sheet modulus is a fraction of the quoted average of all tests of
// the 0.063 inch sheet, within 3 % at every temperature; the transverse
// sheet is stiffer than the longitudinal one in each gauge and mode.  The
// notes of the averages over both modes name both, joined by the
// reference separator; the bare mode text labels the averages over both
// directions.
TEST(TiAlloysP18_Ti4Al3Mo1V, ModuliByGaugeDirectionAndMode) {
  const int E = P::ELASTIC_MODULUS;
  const BlockOfData& all = ti().at(UID, E, 1, 6);
  int sets = 0;
  DataTest::forEachDataSet(ti().record(0), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != E) return;
    ++sets;
    for (double T = 293; T <= 812; T += 51.9)
      EXPECT_NEAR(1, valueAt(d, E, T) / valueAt(all, E, T), 0.03) << q << "|" << r << " at " << T;
  });
  EXPECT_EQ(20, sets);
  const int pairs[][3] = {{0, 0, 1}, {1, 0, 1}, {1, 3, 4}, {2, 0, 1}, {2, 2, 3}, {3, 0, 1}, {3, 2, 3}};
  for (const auto& pr : pairs)
    for (double T : {293.0, 550.0, 812.0})
      EXPECT_LT(valueAt(ti().at(UID, E, pr[0], pr[1]), E, T), valueAt(ti().at(UID, E, pr[0], pr[2]), E, T))
          << pr[0] << "|" << pr[1] << " at " << T;
  const std::string both = str(ConstantsForEstimatedFrom::IN_TENSION) + str(NoteAndReference::getReferenceSeparator()) +
                           str(ConstantsForEstimatedFrom::IN_COMPRESSION) + ", ";
  EXPECT_EQ(0u, str(all.note).find(both + "LL(0.063 inch)LL thick sheet, "));
  EXPECT_EQ(0u, str(ti().at(UID, E, 3, 6).note).find(both + "average of LL(0.02 inch)LL"));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), ti().orientationLabel(UID, E, 3, 4));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), ti().orientationLabel(UID, E, 3, 5));
}

// The shear and bulk moduli of each direction are E / (2 (1 + v)) and
// E / (3 (1 - 2 v)) of the 0.063 inch sheet's modulus in tension and
// Poisson's ratio of that direction (within 0.5 %).
TEST(TiAlloysP18_Ti4Al3Mo1V, ShearAndBulkModuliFromEAndPoissonsRatio) {
  const int tension[] = {0, 1, 2};
  for (int o = 0; o < 3; ++o)
    for (double T = 293; T <= 812; T += 25.95) {
      const double e = valueAt(ti().at(UID, P::ELASTIC_MODULUS, 1, tension[o]), P::ELASTIC_MODULUS, T);
      const double nu = valueAt(ti().at(UID, P::POISSONS_RATIO, 0, o), P::POISSONS_RATIO, T);
      const double g = valueAt(ti().at(UID, P::SHEAR_MODULUS, 0, o), P::SHEAR_MODULUS, T);
      const double k = valueAt(ti().at(UID, P::BULK_MODULUS, 0, o), P::BULK_MODULUS, T);
      EXPECT_NEAR(e / (2 * (1 + nu)), g, 0.005 * g) << o << " at " << T;
      EXPECT_NEAR(e / (3 * (1 - 2 * nu)), k, 0.005 * k) << o << " at " << T;
    }
}

// The strain rates: 1e-4/s on the sheet gauges and the compressive yield,
// the MIL sheet's yield at 0.005/min and its tensile strength without
// one, the low-temperature sets at their own rates.
TEST(TiAlloysP18_Ti4Al3Mo1V, StrainRates) {
  auto rate = [](int p, int q, int r) {
    return ti().at(UID, p, q, r).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  };
  for (int o = 0; o < 3; ++o) {
    for (int ph = 1; ph < 4; ++ph) {
      EXPECT_EQ(0.0001, rate(P::ULTIMATE_TENSILE_STRENGTH, ph, o));
      EXPECT_EQ(0.0001, rate(P::YIELD_STRENGTH, ph, o));
    }
    for (int ph = 0; ph < 2; ++ph) EXPECT_EQ(0.0001, rate(P::COMP_YIELD_STRENGTH, ph, o));
    EXPECT_EQ(1e10, rate(P::ULTIMATE_TENSILE_STRENGTH, 0, o));
    EXPECT_EQ(0.005 / 60, rate(P::YIELD_STRENGTH, 0, o));
  }
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(0.000139, rate(P::ULTIMATE_TENSILE_STRENGTH, 4, o));
    EXPECT_EQ(3.47e-05, rate(P::YIELD_STRENGTH, 4, o));
    EXPECT_EQ(0.000139, rate(P::PERCENT_ELONGATION, 0, o));
    EXPECT_EQ(293.16, ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 4, o).getTemperature(1));
  }
  EXPECT_EQ(4, ti().at(UID, P::YIELD_STRENGTH, 4, 1).getTemperature(0));
}

// Each S-N curve meets itself at its inner breakpoints (the checker leaves
// the quoted ones alone) and ends level at its endurance stress; the MIL
// sheet carries R = -1 and Kt 1, the notched aged sheet Kt 4, the other
// aged sets no R ratio; the smooth and notched aged sets share one note.
TEST(TiAlloysP18_Ti4Al3Mo1V, FatigueCurves) {
  const int S = P::FATIGUE_S_N_CURVE;
  int curves = 0;
  DataTest::forEachDataSet(ti().record(0), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != S) return;
    ++curves;
    const int n = d.getNumOfEqu();
    for (int k = 1; k < n; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, S, x * (1 - 1e-9)), valueAt(d, S, x * (1 + 1e-9)), 0.001 * valueAt(d, S, x))
          << q << "|" << r << " at " << x;
    }
    EXPECT_EQ(1e7, d.getTemperature(n));
    EXPECT_DOUBLE_EQ(valueAt(d, S, d.getTemperature(n - 1) * 1.001), valueAt(d, S, 1e7));
  });
  EXPECT_EQ(5, curves);
  EXPECT_EQ(-1.0, ti().at(UID, S, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, ti().orientation(UID, S, 0, 0)->getKtForFatigue());
  EXPECT_EQ(4.0, ti().orientation(UID, S, 1, 1)->getKtForFatigue());
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ(1e10, ti().at(UID, S, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ti().at(UID, S, 1, 0).note), str(ti().at(UID, S, 1, 1).note));
}

// The rupture and creep-strength curves at the test temperatures follow
// their master curves (the 0.1 % curves have none), the creep strengths
// rise with the strain, and the isochronous curves run through them at
// their breakpoints; the quoted 1 h curve at 700 F is the source's own.
TEST(TiAlloysP18_Ti4Al3Mo1V, CreepDataHoldTogether) {
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), UID, P::STRESS_RUPTURE, 0, 3, 0.01));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), UID, P::CREEP_STRENGTH, 0, 4, 0.015));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), UID, P::CREEP_STRENGTH, 2, 4, 0.015));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), UID, P::CREEP_STRENGTH, 3, 3, 0.01));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), UID, P::CREEP_STRENGTH, 4, 3, 0.01));
  expectCreepStrengthRisesWithStrain(ti(), UID, 5, 4);
  const std::vector<double> strains = {0.0005, 0.001, 0.002, 0.005, 0.01};
  for (int ph = 0; ph < 5; ++ph)
    EXPECT_DOUBLE_EQ(
        100 * strains[ph],
        ti().at(UID, P::CREEP_STRENGTH, ph, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(20, expectIsochronousThroughCreepStrengths(ti(), UID, strains, {}, 0, {{1, 0}}));
  EXPECT_EQ(10, ti().at(UID, P::STRESS_RUPTURE, 0, 2).getTemperature(1));
  EXPECT_NEAR(1011, valueAt(ti().at(UID, P::STRESS_RUPTURE, 0, 3), P::STRESS_RUPTURE, 16.04), 1);
}

}  // namespace
