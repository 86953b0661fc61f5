// The Mo-Ti, Mo-V, Mo-V-Co/Fe, Mo-30W, lanthana-strengthened molybdenum and
// first Mn-Cu alloys (zDefineRefractoryAlloysP03): the nineteen records and
// their data sets by number, the expansion relations of the one- and
// two-segment groups, the Mn-Cu resistivity pairs on their tested lots and
// the ODS sheet's stress rupture at converted Celsius temperatures.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return molybdenumVanadiumManganeseCopper(); }

constexpr int Ti = 21, V = 22, Mn = 24, Fe = 25, Co = 26, Cu = 28, Mo = 41;
constexpr long MO29TI = 2953, MO35V = 2952, MO30W = 10261, ODS = 2301, MN6CU = 9155, MN11CU = 9154, MN16CU = 9153;
const long MO_V[] = {2305, 2306, 2307, 2308, 2309};

const Row SEP = {-1, "", "Mo", Per::WT, {}, 0, 0, 0, 0};
const std::vector<Row> ROWS = {
    {MO29TI, "Mo - 29 Ti (wt %)", "Mo", Per::WT, {{Mo, 71}, {Ti, 29}}, 2498.15, 2623.15, 3, 0},
    SEP,
    {2305, "Mo - 10.9 V (wt %)", "Mo", Per::WT, {{Mo, 89.1}, {V, 10.9}}, 2707.15, 2798.15, 4, 0},
    {2306, "Mo - 12.6 V (wt %)", "Mo", Per::WT, {{Mo, 87.4}, {V, 12.6}}, 2683.15, 2783.15, 4, 0},
    {2307, "Mo - 15.3 V (wt %)", "Mo", Per::WT, {{Mo, 84.7}, {V, 15.3}}, 2653.15, 2763.15, 4, 0},
    {2308, "Mo - 29 V (wt %)", "Mo", Per::WT, {{Mo, 71}, {V, 29}}, 2515.15, 2653.15, 4, 0},
    {2309, "Mo - 30.8 V (wt %)", "Mo", Per::WT, {{Mo, 69.2}, {V, 30.8}}, 2498.15, 2639.15, 4, 0},
    {MO35V, "Mo - 35 V (wt %)", "Mo", Per::WT, {{Mo, 65}, {V, 35}}, 2468.15, 2609.15, 3, 0},
    SEP,
    {2310, "Mo - 21 V - 2.4 Co (wt %)", "Mo", Per::WT, {{Mo, 0}, {V, 21}, {Co, 2.4}}, 0, 0, 4, 0},
    {2311, "Mo - 21.5 V - 2.4 Fe (wt %)", "Mo", Per::WT, {{Mo, 0}, {V, 21.5}, {Fe, 2.4}}, 0, 0, 4, 0},
    SEP,
    {MO30W, "Mo - 30 W (wt %)", "Mo", Per::WT, {}, 3303.15, 3358.15, 7, 0, "bal. Mo, 29.83 W, 0.07 Zr, 0.012 C (wt %)"},
    SEP,
    {ODS, "ODS Mo (CC(La2O3)CC)", "Mo", Per::WT, {}, 0, 0, 11, 0, nullptr},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {MN6CU, "94 Mn - 6 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 5.6}}, 1463.15, 1493.15, 5, 0},
    {MN11CU, "89 Mn - 11 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 10.5}}, 1413.15, 1473.15, 5, 0},
    {MN16CU, "84 Mn - 16 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 15.6}}, 1373.15, 1443.15, 6, 0},
};

double at(long uid, int p, double x, int phase = 0, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

TEST(RefractoryAlloysP03_MolybdenumVanadiumManganeseCopper, AppendsNineteenRecordsAtTheIndex) {
  // The ODS record's long literal is compared through its own start.
  std::vector<Row> rows = ROWS;
  const std::string ods = str(a().byId(ODS).getComposition());
  EXPECT_EQ(0u, ods.find("bal. Mo, 1.6 La (2 vol % CC(La2O3)CC)"));
  rows[14].literal = ods.c_str();
  expectRecords(a(), rows);
  // Which records hold which properties.
  for (long uid : {MO29TI, MO35V}) EXPECT_EQ(nullptr, a().find(uid, P::DENSITY, 0));
  for (long uid : {MN6CU, MN11CU}) EXPECT_EQ(nullptr, a().find(uid, P::CTE, 0));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    for (long uid : {MO29TI, 2305L, 2310L, ODS, MN6CU}) EXPECT_EQ(nullptr, a().find(uid, p, 0)) << uid;
  EXPECT_EQ(1111.0, a().at(MO30W, P::SPECIFIC_HEAT, 0).getTemperature(0));
  EXPECT_EQ(1111.0, a().at(MO30W, P::THERMAL_DIFFUSIVITY, 0).getTemperature(0));
}

// Every expansion group: zero at 293 K, the CTE the slope of dL/L and the
// mean coefficient its quotient, across the inner breakpoint of the two-
// segment Mn-Cu curves too; the Mo-V groups' notes as their roles say.
TEST(RefractoryAlloysP03_MolybdenumVanadiumManganeseCopper, ExpansionGroupsHoldTheirRelations) {
  const long GROUPS[] = {MO29TI, 2305, 2306, 2307, 2308, 2309, MO35V, 2310, 2311, MO30W, MN6CU, MN11CU, MN16CU};
  for (long uid : GROUPS) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = a().at(uid, P::DL_L, 0);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(293.0, a().at(uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 293), 1e-8);
    const double hi = dll.getTemperature(dll.getNumOfEqu());
    for (double T : {400.0, 600.0, hi - 1}) {
      EXPECT_NEAR(at(uid, P::DL_L, T) / (T - 293), at(uid, P::MTE, T), 2e-3 * at(uid, P::MTE, T)) << T;
      if (a().find(uid, P::CTE, 0)) {
        EXPECT_NEAR((at(uid, P::DL_L, T + 0.5) - at(uid, P::DL_L, T - 0.5)), at(uid, P::CTE, T), 1e-3 * at(uid, P::CTE, T)) << T;
      }
    }
  }
  for (long uid : MO_V) {
    EXPECT_EQ("", str(a().at(uid, P::DL_L, 0).getNote()));
    EXPECT_EQ(str(CEF::CALCULATED_FROM_DL_L), str(a().at(uid, P::CTE, 0).getNote()));
    EXPECT_EQ(str(CEF::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(a().at(uid, P::DENSITY, 0).getNote()));
  }
  for (long uid : {MN6CU, MN11CU}) EXPECT_EQ(2, a().at(uid, P::MTE, 0).getNumOfEqu());
  // The Mn-Cu densities start from the elements' volume average.
  for (long uid : {MN6CU, MN11CU, MN16CU})
    EXPECT_EQ(0u, str(a().at(uid, P::DENSITY, 0).getNote()).find(str(CEF::VOLUME_AVERAGED_DENSITY)));
  // The arc-melted Mo-Ti: the source's dL/L and CTE, and its mean
  // coefficient, share one note.
  EXPECT_EQ(str(a().at(MO29TI, P::MTE, 0).getNote()), str(a().at(MO29TI, P::CTE, 0).getNote()));
  EXPECT_EQ(str(a().at(MO29TI, P::MTE, 0).getNote()), str(a().at(MO35V, P::MTE, 0).getNote()));
}

// Each Mn-Cu pair holds one curve on its tested lot, whose copper differs
// from the record's own.
TEST(RefractoryAlloysP03_MolybdenumVanadiumManganeseCopper, ManganeseCopperPairsOnTheirLots) {
  for (long uid : {MN6CU, MN11CU, MN16CU}) {
    SCOPED_TRACE(uid);
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    const BlockOfData& r = a().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& s = a().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(3, r.getNumOfEqu());
    EXPECT_EQ(str(r.getComposition()), str(s.getComposition()));
    EXPECT_EQ(0u, str(r.getComposition()).find("bal. Mn, "));
    EXPECT_EQ("", str(r.getNote()));
    EXPECT_EQ(str(CEF::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(s.getNote()));
  }
}

// The ODS sheet's rupture curves at 1400 C and 1600 C follow its master
// curve (C = 12); the other sets are at the solid phase, the tensile ones
// at the strain rate of the tests.
TEST(RefractoryAlloysP03_MolybdenumVanadiumManganeseCopper, OdsSheetRuptureAndTensileSets) {
  const BlockOfData& master = a().at(ODS, P::STRESS_RUPTURE, 0, 2);
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(12, master.getLMP_Constant());
  EXPECT_EQ(1673, master.getLMP_MinT());
  EXPECT_EQ(1874, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().getPercentSpread());
  const double C[] = {1400, 1600};
  for (int o : {0, 1}) {
    const BlockOfData& t = a().at(ODS, P::STRESS_RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(C[o]), t.getRefTemperatureK());
    EXPECT_EQ(str(master.getComposition()), str(t.getComposition()));
    for (double h : {10.0, 700.0}) {
      const double lmp = t.getRefTemperatureK() * (12 + std::log10(h)) / 1000;
      EXPECT_NEAR(DataChecker::value(master, P::STRESS_RUPTURE, lmp), DataChecker::value(t, P::STRESS_RUPTURE, h),
                  1e-3 * DataChecker::value(t, P::STRESS_RUPTURE, h));
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), a().phaseLabel(ODS, P::ELASTIC_MODULUS, 0));
  EXPECT_NE(a().phaseLabel(ODS, P::ELASTIC_MODULUS, 0), a().phaseLabel(ODS, P::STRESS_RUPTURE, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int o : {0, 1}) {
      EXPECT_EQ(0.0008333333333333334, a().at(ODS, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 0 ? 223.0 : 173.0, a().at(ODS, p, 0, o).getTemperature(0));
    }
  for (int o : {0, 1})
    EXPECT_EQ(1e10, a().at(ODS, P::ELASTIC_MODULUS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
