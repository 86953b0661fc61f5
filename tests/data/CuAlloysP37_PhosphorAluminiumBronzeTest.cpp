// The phosphor bronzes C52100, C52400, C54400 and the aluminium bronzes
// C60600, C60800, C61000 (zDefineCuAlloysP37): the ten records with their
// separators, their counts, the handbook's tempers with and without yield
// strengths, the resistivity pairs, the expansion chains, the melts, the
// creep rate and stress-strain curve, and the low-temperature rod.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C52100 = 783, C52400 = 784, C54400 = 785, C60600 = 12434, C60800 = 9718, C61000 = 9719;
const Coppers run(37, 37);
const std::string YS_TAIL = ", " + str(ConstantsForSinglePointData::YS_0p5_PERCENT_UNDER_LOAD);

}  // namespace

TEST(CuAlloysP37, AppendsTenRecordsInFourGroups) {
  expectAppends({37, 10, 4, -1}, 183);
  ASSERT_EQ(10, run.end());
  const long ids[] = {-1, C52100, C52400, -1, C54400, -1, C60600, C60800, -1, C61000};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  expectIdentity(run.byId(C61000), C61000, "UNS C61000", "",
                 "bal. Cu, (6-8.5) Al, 0.1 Si max, 0.5 Fe max, 0.2 Zn max, 0.2 Pb max (wt %)");
  expectDesignations(run.byId(C52100), {{0, "C52100"}, {1, "2.1010 / 2.1030"}, {2, "CuSn8 / CW453K"}, {4, "B103 / B139 / B159"}, {8, "UE9P / CuSn8P"}});
  // only a liquidus for C61000: its solidus keeps the unset value
  EXPECT_EQ(1313.15, run.byId(C61000).getTliq());
  EXPECT_EQ(Material().getTsol(), run.byId(C61000).getTsol());
  EXPECT_EQ(1153.15, run.byId(C52100).getTsol());
  EXPECT_EQ(1336.15, run.byId(C60800).getTliq());
}

TEST(CuAlloysP37, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{C52100, 17, 27}, {C52400, 8, 19}, {C54400, 12, 18}, {C60600, 10, 12}, {C60800, 5, 11}, {C61000, 7, 17}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
  }
}

// The handbook's tempers: strengths in ksi stored in MPa, version 978, the
// rows without yield strength making none.
TEST(CuAlloysP37, HandbookTempers) {
  // single values keep nine significant digits
  EXPECT_NEAR(55 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C52100, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0), 1e-6);
  EXPECT_EQ("978", str(run.at(C52100, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(24 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C52100, DP::YIELD_STRENGTH, 1, 2), 1e-6);
  for (int o : {0, 1, 3}) EXPECT_EQ(nullptr, run.find(C52100, DP::YIELD_STRENGTH, 1, o)) << o;
  const struct {
    long uid;
    int q, o;
    double uts, el;
    bool ys;
  } rows[] = {{C52100, 2, 0, 76, 32, true},   {C52100, 6, 0, 120, 2, false}, {C52400, 0, 0, 66, 68, true},
              {C52400, 5, 0, 128, 3, false},  {C54400, 2, 1, 68, 20, true},  {C60800, 0, 0, 60, 55, true},
              {C61000, 2, 1, 60, 30, true},   {C61000, 1, 0, 52, 45, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << "|" << r.q << "|" << r.o);
    EXPECT_NEAR(r.uts * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(r.uid, DP::ULTIMATE_TENSILE_STRENGTH, r.q, r.o), 1e-6);
    EXPECT_EQ(r.el, run.rt(r.uid, DP::PERCENT_ELONGATION, r.q, r.o));
    const std::string stem = str(run.at(r.uid, DP::ULTIMATE_TENSILE_STRENGTH, r.q, r.o).note);
    EXPECT_EQ(0u, stem.find(run.phaseLabel(r.uid, DP::ULTIMATE_TENSILE_STRENGTH, r.q) + ", "));
    EXPECT_EQ(stem + ", in LL(2 inch)LL", str(run.at(r.uid, DP::PERCENT_ELONGATION, r.q, r.o).note));
    ASSERT_EQ(r.ys, run.find(r.uid, DP::YIELD_STRENGTH, r.q, r.o) != nullptr);
    if (r.ys) {
      EXPECT_EQ(stem + YS_TAIL, str(run.at(r.uid, DP::YIELD_STRENGTH, r.q, r.o).note));
      EXPECT_LT(run.rt(r.uid, DP::YIELD_STRENGTH, r.q, r.o), run.rt(r.uid, DP::ULTIMATE_TENSILE_STRENGTH, r.q, r.o));
    }
  }
  // C61000's phase 0 of tensile and yield strength is its rod from 4 K, the
  // tempers single values from phase 1 on
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH}) {
    const BlockOfData& rod = run.at(C61000, p, 0, 0);
    EXPECT_FALSE(rod.isSinglePointData()) << p;
    EXPECT_EQ(4, rod.getTemperature(0));
    EXPECT_EQ(293.16, rod.getTemperature(1));
    EXPECT_EQ("978", str(rod.getAddEditHistoryVersionStr()));
    EXPECT_TRUE(run.at(C61000, p, 1, 0).isSinglePointData()) << p;
    EXPECT_GT(run.value(C61000, p, 0, 0, 4), run.value(C61000, p, 0, 0, 293)) << p;
  }
}

// Six resistivity pairs: curves for the phosphor bronzes, single values for
// the aluminium bronzes; each conductivity the resistivity's twin.
TEST(CuAlloysP37, ResistivityPairs) {
  const struct {
    long uid;
    int q, o;
    double rho293;
  } pairs[] = {{C52100, 0, 0, 1.436e-7}, {C52400, 0, 0, 1.729e-7}, {C54400, 0, 0, 1.412e-7},
               {C60600, 0, -1, 1.05e-7}, {C60800, 0, -1, 1e-7},     {C61000, 0, -1, 1e-7}};
  for (const auto& r : pairs) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = run.at(r.uid, DP::ELECTRICAL_RESISTIVITY, r.q, r.o);
    const BlockOfData& sigma = run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, r.q, r.o);
    EXPECT_EQ(r.o == -1, rho.isSinglePointData());
    EXPECT_EQ(str(rho.reference), str(sigma.reference));
    EXPECT_NE(str(rho.note), str(sigma.note));
    EXPECT_NEAR(r.rho293, run.value(r.uid, DP::ELECTRICAL_RESISTIVITY, r.q, r.o, 293), 1e-3 * r.rho293);
    EXPECT_NEAR(1 / r.rho293, run.value(r.uid, DP::ELECTRICAL_CONDUCTIVITY, r.q, r.o, 293), 1e-3 / r.rho293);
  }
  const BlockOfData& c = run.at(C52100, DP::ELECTRICAL_CONDUCTIVITY, 0, 0);
  expectTwin(run.at(C52100, DP::ELECTRICAL_RESISTIVITY, 0, 0), c, str(run.at(C52100, DP::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(4, c.getTemperature(0));
  EXPECT_EQ(293, c.getTemperature(1));
  EXPECT_EQ(473.16, c.getTemperature(2));
  EXPECT_EQ("annealed", run.phaseLabel(C60800, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("annealed", run.phaseLabel(C61000, DP::ELECTRICAL_CONDUCTIVITY, 0));
}

// The handbook's expansion chains and densities; C60600's mean coefficient
// noted as from the density while its dL/L and CTE are from the mean
// coefficient; C52400's chain from 4 K.
TEST(CuAlloysP37, ExpansionAndConstants) {
  const struct {
    long uid;
    double lo, rho;
  } chains[] = {{C52100, 293, 8.80}, {C54400, 293, 8.89}, {C60600, 273, 8.17}, {C60800, 293, 8.17}, {C61000, 293, 7.78}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, c.lo, 573.16, c.rho, 1e-3);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(run.at(C60600, DP::MTE, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(run.at(C60600, DP::DL_L, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(run.at(C60600, DP::CTE, 0).note));
  EXPECT_NEAR(0, run.value(C52400, DP::DL_L, 0, -1, 293), 1e-6);
  for (double T = 10; T < 570; T += 40) {
    EXPECT_GT(run.value(C52400, DP::CTE, 0, -1, T), 0) << T;
    EXPECT_GT(run.value(C52400, DP::DENSITY, 0, -1, T), run.value(C52400, DP::DENSITY, 0, -1, T + 40)) << T;
  }
  EXPECT_NEAR(0.42 * ConstantsForSinglePointData::JOULES_TO_CALS, run.rt(C60600, DP::SPECIFIC_HEAT, 0), 1e-9);
  // C60600's moduli by condition, v = E / (2 G) - 1
  for (int q : {0, 1}) {
    const double E = run.rt(C60600, DP::ELASTIC_MODULUS, q), G = run.rt(C60600, DP::SHEAR_MODULUS, q);
    EXPECT_NEAR(E / (2 * G) - 1, run.rt(C60600, DP::POISSONS_RATIO, q), 1e-3) << q;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C60600, DP::BULK_MODULUS, q), 0.1) << q;
  }
  // C60800 and C61000 share their constants but not their diffusivity
  for (int p : {DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS})
    EXPECT_EQ(run.rt(C60800, p, 0), run.rt(C61000, p, 0)) << p;
  EXPECT_NE(run.rt(C60800, DP::THERMAL_DIFFUSIVITY, 0), run.rt(C61000, DP::THERMAL_DIFFUSIVITY, 0));
}

// The melts of C52100 and C54400, the viscosity an Arrhenius fit with the
// default version and 978; C52400's creep rate in ln-ln form at 400 F; the
// sheet stress-strain curve of C52100 at 20 C.
TEST(CuAlloysP37, MeltsCreepAndStressStrain) {
  for (long uid : {C52100, C54400}) {
    SCOPED_TRACE(uid);
    const double T0 = run.at(uid, DP::DENSITY, 1).getTemperature(0);
    EXPECT_EQ(T0, run.at(uid, DP::DL_L, 1).getRefTemperatureK());
    EXPECT_NEAR(0, run.value(uid, DP::DL_L, 1, -1, T0), 1e-6);
    EXPECT_GT(run.value(uid, DP::DENSITY, 1, -1, T0), run.value(uid, DP::DENSITY, 1, -1, T0 + 100));
  }
  EXPECT_EQ("bal. Cu, 8 Sn, 0.03 P (wt %)", str(run.at(C52100, DP::SURFACE_TENSION, 1).getComposition()));
  const BlockOfData& visc = run.at(C54400, DP::VISCOSITY, 1);
  EXPECT_EQ(9, visc.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 978", str(visc.getAddEditHistoryVersionStr()));

  const BlockOfData& creep = run.at(C52400, DP::CREEP_RATE, 0, 0);
  EXPECT_EQ(3, creep.getEquationType());
  EXPECT_EQ(477.59444444444443, creep.getRefTemperatureK());
  EXPECT_EQ("994", str(creep.getAddEditHistoryVersionStr()));
  EXPECT_EQ(3.4e-11, creep.getTemperature(0));
  EXPECT_LT(run.value(C52400, DP::CREEP_RATE, 0, 0, 3.4e-11), run.value(C52400, DP::CREEP_RATE, 0, 0, 2.8e-10));

  const BlockOfData& ss = run.at(C52100, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_EQ(293.15, ss.getRefTemperatureK());
  expectExtras(ss, 1e10, 1e10, 1.0);
  EXPECT_NEAR(836.42, run.value(C52100, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0), 0.01);
  EXPECT_EQ("10M temper", run.phaseLabel(C52100, DP::TRUE_STRESS_TRUE_STRAIN, 0));
}
