// Manganese, molybdenum, nitrogen and sodium oxides (zDefineSimpleOxidesP11):
// the thirteen records and their counts, the gases' identities, the liquid
// molybdena's resistivity and conductivity pair, the texts the orientations
// share, the phase labels per property, and the relations of the derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "catalog/UserLabels.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long MNO2 = 2689, MN2O3 = 2690, MN3O4 = 2691, MOO2 = 9769, MOO3 = 5389, NO = 2692, N2O = 2693, NAO2 = 9770,
               NA2O = 6199, NA2O2 = 9771;
const Oxides& run() { static const Oxides o(11, 11, 280, 13); return o; }
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP11_ManganeseToSodiumOxides, ThirteenRecordsWithTheirCounts) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{3, "Mn Mo O"}, {6, "Mo N O"}, {9, "N Na O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {0, {MNO2, "CC(MnO2)CC", "manganese dioxide", "manganese oxide", "Mn O", {{24, 1}, {7, 2}}, 0}, 12, 0},
      {1, {MN2O3, "CC(Mn2O3)CC", "dimanganese trioxide", "manganese oxide", "Mn O", {{24, 2}, {7, 3}}, 1353}, 6, 0},
      {2, {MN3O4, "CC(Mn3O4)CC", "manganese tetroxide", "manganese oxide", "Mn O", {{24, 3}, {7, 4}}, 1835}, 14, 0},
      {4, {MOO2, "CC(MoO2)CC", "molybdenum dioxide", "molybdenum oxide", "Mo O", {{41, 1}, {7, 2}}, 0}, 2, 1},
      {5, {MOO3, "CC(MoO3)CC", "molybdenum trioxide", "molybdenum oxide", "Mo O", {{41, 1}, {7, 3}}, 1075}, 9, 0},
      {7, {NO, "NO", "nitric oxide", "nitric oxide", "N O", {{6, 1}, {7, 1}}, 0}, 8, 0},
      {8, {N2O, "CC(N2O)CC", "nitrous oxide", "nitrous oxide", "N O", {{6, 2}, {7, 1}}, 0}, 8, 0},
      {10, {NAO2, "CC(NaO2)CC", "sodium dioxide", "sodium oxide", "Na O", {{10, 1}, {7, 2}}, 825}, 2, 1},
      {11, {NA2O, "CC(Na2O)CC", "disodium oxide", "sodium oxide", "Na O", {{10, 2}, {7, 1}}, 1405}, 3, 1},
      {12, {NA2O2, "CC(Na2O2)CC", "disodium dioxide", "sodium oxide", "Na O", {{10, 2}, {7, 2}}, 948}, 2, 1},
  };
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  EXPECT_EQ("2689|16|0|2", str(run().at(MNO2, P::CTE, 0, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("5389|10|1|-1", str(run().at(MOO3, P::ELECTRICAL_CONDUCTIVITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9769|24|0|0", str(run().at(MOO2, P::DENSITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9770|24|0|-1", str(run().at(NAO2, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  // The single densities: molybdenum dioxide's under its orientation, the sodium oxides' phase level.
  EXPECT_EQ("monoclinic", run().orientationLabel(MOO2, P::DENSITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(MOO2, P::DENSITY, 0));
  const struct {
    long uid;
    int orientation;
    double rho;
  } singles[] = {{MOO2, 0, 6.47}, {NAO2, -1, 2.2}, {NA2O, -1, 2.35}, {NA2O2, -1, 2.7}};
  for (const auto& s : singles) {
    EXPECT_TRUE(run().at(s.uid, P::DENSITY, 0, s.orientation).isSinglePointData()) << s.uid;
    EXPECT_NEAR(s.rho, value(s.uid, P::DENSITY, 0, s.orientation, 293.15), 1e-12) << s.uid;
  }
}

// The two gases carry their boiling points, registry numbers and critical
// values; no other record of the class has a note or a boiling point.
TEST(SimpleOxidesP11_ManganeseToSodiumOxides, TheGasesCarryTheirIdentities) {
  const struct {
    int position;
    double tbp;
    const char *cas, *ec;
    double tc, pc, ttp, ptp;
  } gases[] = {{7, 121.39, "10102-43-9", "233-271-0", 180.15, 6.48, 109.5, 21.92},
               {8, 184.67, "10024-97-2", "233-032-0", 309.57, 7.245, 182.34, 87.85}};
  for (const auto& g : gases) {
    const Material& m = run().record(g.position);
    EXPECT_DOUBLE_EQ(g.tbp, m.getTbp());
    EXPECT_EQ(g.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(g.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(g.tc, g.pc, g.ttp, g.ptp)), str(m.getMaterialNote()));
  }
  for (int k : {0, 1, 2, 4, 5, 10, 11, 12}) {
    EXPECT_EQ("", str(run().record(k).getMaterialNote())) << k;
    EXPECT_EQ(0.0, run().record(k).getTbp()) << k;
  }
  // The gases' vapour pressures reach below their boiling points: 1 atm near each.
  EXPECT_NEAR(760, value(NO, P::VAPOR_PRESSURE, 0, -1, 121.39), 10);
  EXPECT_NEAR(760, value(N2O, P::VAPOR_PRESSURE, 0, -1, 184.67), 40);
  EXPECT_DOUBLE_EQ(77, run().at(NO, P::VAPOR_PRESSURE, 0).getTemperature(0));
  EXPECT_DOUBLE_EQ(117, run().at(N2O, P::VAPOR_PRESSURE, 0).getTemperature(0));
}

// Liquid molybdena's resistivity stored again as its conductivity: one text,
// the reciprocal value, the conductivity's note saying so.
TEST(SimpleOxidesP11_ManganeseToSodiumOxides, ResistivityAndConductivityShareOneText) {
  const BlockOfData& r = run().at(MOO3, P::ELECTRICAL_RESISTIVITY, 1);
  const BlockOfData& c = run().at(MOO3, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  for (double x = 1096; x <= 1187; x += 7)
    EXPECT_NEAR(1.0, value(MOO3, P::ELECTRICAL_RESISTIVITY, 1, -1, x) * value(MOO3, P::ELECTRICAL_CONDUCTIVITY, 1, -1, x), 1e-12) << x;
}

// Manganese dioxide's polycrystal and a-axis expansion sets hold one text,
// its c-axis sets their own; the phase labels are per property; the versions
// are the default but for the tetroxide's conductivity and diffusivity; no
// set carries a lot, raw data or extra numbers.
TEST(SimpleOxidesP11_ManganeseToSodiumOxides, SharedTextsLabelsAndVersions) {
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(run().at(MNO2, p, 0, 0).getEquation(0)), str(run().at(MNO2, p, 0, 1).getEquation(0))) << p;
    EXPECT_NE(str(run().at(MNO2, p, 0, 0).getEquation(0)), str(run().at(MNO2, p, 0, 2).getEquation(0))) << p;
    EXPECT_NE(str(run().at(MN3O4, p, 0, 1).getEquation(0)), str(run().at(MN3O4, p, 0, 2).getEquation(0))) << p;
  }
  const struct {
    long uid;
    int p, phase;
    std::string label;
  } labels[] = {{MOO3, P::DENSITY, 1, str(PhaseOrientationNames::LIQUID_PHASE)},
                {MOO3, P::ELECTRICAL_RESISTIVITY, 1, str(PhaseOrientationNames::LIQUID_PHASE)},
                {MOO3, P::VAPOR_PRESSURE, 1, str(PhaseOrientationNames::CONDENSED_PHASE)},
                {MOO3, P::HEAT_CAPACITY, 0, str(PhaseOrientationNames::SOLID_PHASE)},
                {NO, P::DENSITY, 2, str(PhaseOrientationNames::IDEAL_GAS)},
                {NO, P::VISCOSITY, 2, str(PhaseOrientationNames::GAS_PHASE)},
                {NO, P::VAPOR_PRESSURE, 0, str(PhaseOrientationNames::ENTIRE_RANGE_VP)},
                {N2O, P::VAPOR_PRESSURE, 0, str(PhaseOrientationNames::ENTIRE_RANGE_VP)}};
  for (const auto& l : labels) EXPECT_EQ(l.label, str(DataTest::phaseLabel(run().byId(l.uid), l.p, l.phase))) << l.uid << " " << l.p;
  int sets = 0;
  for (int k = 0; k < 13; ++k) {
    const Material& m = run().record(k);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      ++sets;
      const bool later = m.getUniqueID() == MN3O4 && (p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY);
      EXPECT_EQ(later ? "970" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()))
          << m.getUniqueID() << " " << p << " " << q << " " << r;
      EXPECT_EQ("", str(d.getComposition())) << m.getUniqueID() << " " << p;
      EXPECT_EQ(1e10, d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz) << m.getUniqueID() << " " << p;
    });
  }
  EXPECT_EQ(70, sets);
}

TEST(SimpleOxidesP11_ManganeseToSodiumOxides, DerivedSetsKeepTheirRelations) {
  // Expansion trios: dL/L 0 at 293 K, CTE its slope, mean CTE its ratio, the
  // density from the room-temperature value through the polycrystal or phase-level curve.
  const struct {
    long uid;
    int orientation;
    double rho0;
  } trios[] = {{MNO2, 0, 5.03}, {MNO2, 1, 5.03}, {MNO2, 2, 0}, {MN2O3, -1, 4.50}, {MN3O4, 0, 4.86}, {MN3O4, 1, 0}, {MN3O4, 2, 0}};
  for (const auto& t : trios) {
    const BlockOfData& dll = run().at(t.uid, P::DL_L, 0, t.orientation);
    EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(293, run().at(t.uid, P::MTE, 0, t.orientation).getRefTemperatureK());
    EXPECT_NEAR(0.0, value(t.uid, P::DL_L, 0, t.orientation, 293), 1e-9) << t.uid;
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    for (double x = lo + 1; x < hi; x += (hi - lo) / 17) {
      const double slope = (value(t.uid, P::DL_L, 0, t.orientation, x + 0.01) - value(t.uid, P::DL_L, 0, t.orientation, x - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(t.uid, P::CTE, 0, t.orientation, x), 1e-9) << t.uid << " at " << x;
      if (std::fabs(x - 293) > 5) {
        EXPECT_NEAR(value(t.uid, P::DL_L, 0, t.orientation, x), value(t.uid, P::MTE, 0, t.orientation, x) * (x - 293), 1e-9) << t.uid << " at " << x;
      }
      if (t.rho0 > 0) {
        EXPECT_NEAR(t.rho0 / std::pow(1 + value(t.uid, P::DL_L, 0, t.orientation, x), 3), value(t.uid, P::DENSITY, 0, -1, x), 1e-5 * t.rho0) << t.uid << " at " << x;
      }
    }
  }
  // The tetroxide's axes average to its polycrystal.
  for (double x = 100; x < 1373; x += 97)
    EXPECT_NEAR(value(MN3O4, P::DL_L, 0, 0, x), (2 * value(MN3O4, P::DL_L, 0, 1, x) + value(MN3O4, P::DL_L, 0, 2, x)) / 3, 1e-9) << x;
  // Liquid molybdena: dL/L 0 at 1100 K and the cube root of the density
  // ratio; its CTE the slope, its own mean-CTE fit close to the quotient.
  EXPECT_DOUBLE_EQ(1100, run().at(MOO3, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(1100, run().at(MOO3, P::MTE, 1).getRefTemperatureK());
  for (double x = 1105; x <= 1180; x += 5) {
    const double e = value(MOO3, P::DL_L, 1, -1, x);
    EXPECT_NEAR(std::cbrt(value(MOO3, P::DENSITY, 1, -1, 1100) / value(MOO3, P::DENSITY, 1, -1, x)) - 1, e, 1e-6) << x;
    EXPECT_NEAR(1.0, value(MOO3, P::MTE, 1, -1, x) * (x - 1100) / e, 6e-6) << x;
    EXPECT_NEAR((value(MOO3, P::DL_L, 1, -1, x + 0.01) - value(MOO3, P::DL_L, 1, -1, x - 0.01)) / 0.02, value(MOO3, P::CTE, 1, -1, x), 1e-9) << x;
  }
  // Specific heat = heat capacity / the molar mass of each set.
  const struct {
    long uid;
    int phase;
    double divisor;
  } heats[] = {{MNO2, 0, 86.93805}, {MN2O3, 0, 157.8761}, {MN3O4, 0, 228.8141}, {MOO2, 0, 127.9}, {MOO3, 0, 143.9},
               {NO, 2, 30.00614},   {N2O, 2, 44.01288},   {NAO2, 0, 54.99},     {NA2O, 0, 61.98},  {NA2O2, 0, 77.98}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase);
    const BlockOfData& sh = run().at(h.uid, P::SPECIFIC_HEAT, h.phase);
    EXPECT_EQ(cp.getNumOfEqu(), sh.getNumOfEqu()) << h.uid;
    EXPECT_EQ(str(cp.note), str(sh.note)) << h.uid;
    EXPECT_EQ(str(cp.reference), str(sh.reference)) << h.uid;
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo; x <= hi; x += (hi - lo) / 23)
      EXPECT_NEAR(h.divisor, value(h.uid, P::HEAT_CAPACITY, h.phase, -1, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, -1, x), 1e-6 * h.divisor) << h.uid << " at " << x;
  }
  // Diffusivities from conductivity, specific heat and density (the gases'
  // ideal-gas densities).
  const struct {
    long uid;
    int phase;
    double lo, hi;
  } diffusivities[] = {{MN3O4, 0, 293, 450}, {NO, 2, 200, 3273}, {N2O, 2, 200, 2000}};
  for (const auto& d : diffusivities)
    for (double x = d.lo; x <= d.hi; x += (d.hi - d.lo) / 19) {
      const double k = value(d.uid, P::THERMAL_CONDUCTIVITY, d.phase, -1, x);
      const double expected = k / (4.184 * value(d.uid, P::SPECIFIC_HEAT, d.phase, -1, x) * value(d.uid, P::DENSITY, d.phase, -1, x));
      EXPECT_NEAR(1.0, value(d.uid, P::THERMAL_DIFFUSIVITY, d.phase, -1, x) / expected, 0.05) << d.uid << " at " << x;
    }
}

}  // namespace
