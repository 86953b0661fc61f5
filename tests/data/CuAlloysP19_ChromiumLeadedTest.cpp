// The chromium coppers C18200, C18400 and C18500 and the leaded copper
// C18700 (zDefineCuAlloysP19): the four records it appends, their tables of
// counts, the resistivity loops, the tested batch of C18200, the data
// C18400 and C18500 share, the curves that follow the expansion, the
// tempers and product forms, the stress rupture with its master curves and
// the fatigue metadata, and C18700's ksi tempers and derived constants.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C18200 = 9746, C18400 = 9747, C18500 = 9748, C18700 = 9671;
const long RECORDS[] = {C18200, C18400, C18500, C18700};
const Coppers run(19, 19);

const std::string BATCH = "bal. Cu, (0.5-1.2) Cr (wt %)";

}  // namespace

TEST(CuAlloysP19, AppendsFourRecordsAndNoSeparator) {
  expectAppends({19, 4, 0, C18200}, 85);
  ASSERT_EQ(4, run.end());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RECORDS[i], run.record(i).getUniqueID()) << i;
  expectIdentity(run.byId(C18200), C18200, "UNS C18200", "chromium copper 1336",
                 "bal. Cu, (0.6-1.2) Cr, 0.1 Si max, 0.1 Fe max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C18200), {{0, "C18200"}, {1, "2.1291"}, {2, "CuCr / CuCr1 / CuCrZr / CW105C"}});
  expectIdentity(run.byId(C18500), C18500, "UNS C18500", "chromium copper",
                 "bal. Cu, (0.4-1) Cr, (0.06-0.12) Ag, 0.015 Pb max (wt %)");
  expectDesignations(run.byId(C18500), {{0, "C18500"}, {1, "2.1191 / 2.1203"}, {2, "CuAg0.1"}});
  expectDesignations(run.byId(C18400), {{0, "C18400"}, {1, "2.1252"}, {2, "CuCr"}});
  // the leaded copper carries its own composition, not the cadmium-chromium
  // copper's the handbook gives it
  expectIdentity(run.byId(C18700), C18700, "UNS C18700", "", "bal. Cu, (0.8-1.5) Pb (wt %)");
  expectDesignations(run.byId(C18700), {{0, "C18700"}, {1, "2.1160"}, {2, "CW113C / CuPb1P"}});
  for (long uid : {C18200, C18400, C18500}) {
    EXPECT_EQ(1343.15, run.byId(uid).getTsol()) << uid;
    EXPECT_EQ(1348.15, run.byId(uid).getTliq()) << uid;
  }
  EXPECT_EQ(1226.15, run.byId(C18700).getTsol());
  EXPECT_EQ(1353.15, run.byId(C18700).getTliq());
}

// Curves and single values per record, sets per property where tempers
// and product forms leave some out, and the version of every set.
TEST(CuAlloysP19, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978;
  } rows[] = {{C18200, 47, 1, 0}, {C18400, 5, 5, 0}, {C18500, 5, 5, 0}, {C18700, 5, 17, 9}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
    });
    EXPECT_EQ(r.curves + r.singles - r.v978, versions["948"]);
    EXPECT_EQ(r.v978, versions["978"]);
  }
  const struct {
    int property, sets;
  } perProperty[] = {{DP::ULTIMATE_TENSILE_STRENGTH, 9}, {DP::YIELD_STRENGTH, 6}, {DP::PERCENT_ELONGATION, 8},
                     {DP::STRESS_RUPTURE, 10},           {DP::FATIGUE_S_N_CURVE, 1}, {DP::THERMAL_CONDUCTIVITY, 2},
                     {DP::THERMAL_DIFFUSIVITY, 2},       {DP::ELECTRICAL_CONDUCTIVITY, 2}, {DP::ELASTIC_MODULUS, 1}};
  for (const auto& p : perProperty) EXPECT_EQ(p.sets, countSets(run.byId(C18200), p.property).all()) << p.property;
  // the 0.75 inch rods have no yield strength, the 84 % cold-worked rod a
  // tensile strength only
  EXPECT_EQ(nullptr, run.find(C18200, DP::YIELD_STRENGTH, 0, 2));
  EXPECT_EQ(nullptr, run.find(C18200, DP::YIELD_STRENGTH, 1, 0));
  EXPECT_NE(nullptr, run.find(C18200, DP::ULTIMATE_TENSILE_STRENGTH, 2, 2));
  EXPECT_EQ(nullptr, run.find(C18200, DP::YIELD_STRENGTH, 2, 2));
  EXPECT_EQ(nullptr, run.find(C18200, DP::PERCENT_ELONGATION, 2, 2));
  EXPECT_EQ(3, countSets(run.byId(C18700), DP::ULTIMATE_TENSILE_STRENGTH).singles);
}

// Each pass of C18200's loop stores both tempers; the others' loops one
// annealed value, the resistivity stored under the conductivity as well.
TEST(CuAlloysP19, ResistivityLoops) {
  const struct {
    int o;
    const char* label;
  } curves[] = {{0, "precipitation hardened"}, {1, "solution treated"}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.label);
    const BlockOfData& r = run.at(C18200, DP::ELECTRICAL_RESISTIVITY, 0, c.o);
    expectTwin(r, run.at(C18200, DP::ELECTRICAL_CONDUCTIVITY, 0, c.o), std::string(c.label) + ", +/- 5% spread in data");
    EXPECT_EQ(273, r.getTemperature(0));
    EXPECT_EQ(573.16, r.getTemperature(1));
    EXPECT_EQ(c.label, run.orientationLabel(C18200, DP::ELECTRICAL_CONDUCTIVITY, 0, c.o));
  }
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    long uid;
    double rho;
  } singles[] = {{C18400, 2.16e-8}, {C18500, 2.16e-8}, {C18700, 1.79e-8}};
  for (const auto& s : singles) {
    SCOPED_TRACE(s.uid);
    expectTwin(run.at(s.uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(s.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(reciprocal, str(run.at(s.uid, DP::ELECTRICAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ(s.rho, run.rt(s.uid, DP::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_NEAR(1 / s.rho, run.rt(s.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e-6 / s.rho);
    EXPECT_EQ("annealed", run.phaseLabel(s.uid, DP::ELECTRICAL_CONDUCTIVITY, 0));
  }
}

// Every curve of C18200 but the reference specific heat and the fatigue
// curve is of the technical note's batch; its single value and the other
// records' sets carry none.
TEST(CuAlloysP19, TestedBatchOfC18200) {
  int withBatch = 0;
  for (long uid : RECORDS)
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
      const bool none = uid != C18200 || d.isSinglePointData() || p == DP::SPECIFIC_HEAT || p == DP::FATIGUE_S_N_CURVE;
      EXPECT_EQ(none ? "" : BATCH, str(d.getComposition()));
      if (!none) ++withBatch;
    });
  EXPECT_EQ(45, withBatch);
}

// C18400 and C18500: the handbook gives them as one, every set alike.
TEST(CuAlloysP19, C18400AndC18500ShareTheirSets) {
  const std::vector<Place> a = places(run.byId(C18400)), b = places(run.byId(C18500));
  ASSERT_EQ(a, b);
  for (const Place& p : a) {
    SCOPED_TRACE(testing::Message() << std::get<0>(p) << "|" << std::get<1>(p) << "|" << std::get<2>(p));
    expectSameSet(run.at(C18400, std::get<0>(p), std::get<1>(p), std::get<2>(p)),
                  run.at(C18500, std::get<0>(p), std::get<1>(p), std::get<2>(p)), std::get<0>(p));
  }
}

// dL/L is zero at 293 K, the mean coefficient and the coefficient follow
// from it, the density from the room-temperature density; breakpoints are
// stored as written, and each property keeps its own range.
TEST(CuAlloysP19, CurvesThatFollowTheExpansion) {
  const struct {
    long uid;
    double hi, rho;
  } rows[] = {{C18200, 873.16, 8.90}, {C18400, 373.16, 8.89}, {C18500, 373.16, 8.89}, {C18700, 573.16, 8.94}};
  for (const auto& r : rows) expectExpansionChain(run, r.uid, 293, r.hi, r.rho, 1e-5);
  EXPECT_EQ(373.16, run.at(C18700, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(573.16, run.at(C18200, DP::THERMAL_DIFFUSIVITY, 0, 1).getTemperature(1));
  const BlockOfData& cp = run.at(C18200, DP::SPECIFIC_HEAT, 0);
  EXPECT_EQ(223, cp.getTemperature(0));
  EXPECT_EQ(300, cp.getTemperature(1));
  EXPECT_EQ(1300, cp.getTemperature(2));
  EXPECT_EQ(561, run.at(C18200, DP::YIELD_STRENGTH, 2, 1).getTemperature(1));
  EXPECT_EQ(523, run.at(C18200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 3).getTemperature(1));
  EXPECT_EQ(623, run.at(C18200, DP::PERCENT_ELONGATION, 0, 2).getTemperature(1));
}

// The diffusivity, curves and single values, from conductivity, specific
// heat and density; C18700's Poisson's ratio and bulk modulus from E and G.
TEST(CuAlloysP19, DerivedDiffusivityAndConstants) {
  for (int o : {0, 1})
    for (double T = 300; T <= 570; T += 30) {
      const double k = run.value(C18200, DP::THERMAL_CONDUCTIVITY, 0, o, T);
      const double cp = run.value(C18200, DP::SPECIFIC_HEAT, 0, -1, T), rho = run.value(C18200, DP::DENSITY, 0, -1, T);
      EXPECT_NEAR(k / (4.184 * cp * rho), run.value(C18200, DP::THERMAL_DIFFUSIVITY, 0, o, T), 1e-3) << o << " at " << T;
    }
  for (long uid : {C18400, C18500, C18700}) {
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-4) << uid;
  }
  const double E = run.rt(C18700, DP::ELASTIC_MODULUS, 0), G = run.rt(C18700, DP::SHEAR_MODULUS, 0);
  const double v = run.rt(C18700, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(E / (2 * G) - 1, v, 1e-4);
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C18700, DP::BULK_MODULUS, 0), 1e-6);
}

// Tempers are phases and product forms orientations; the yield note is the
// stem's with its offset, the three properties of a row share labels.
TEST(CuAlloysP19, TempersAndProductForms) {
  const struct {
    int q, o;
    const char* temper;
    const char* form;
  } rows[] = {{0, 0, "precipitation hardened", "LL(20 mm)LL plate"},
              {0, 1, "precipitation hardened", "LL(7 mm)LL rod"},
              {0, 3, "precipitation hardened", "LL(1.1 inch)LL rod"},
              {0, 4, "precipitation hardened", "average of all forms"},
              {2, 0, "cold worked & precipitation hardened", "cold worked 20%, LL(0.79 inch to 2 inch)LL rod"},
              {2, 1, "cold worked & precipitation hardened", "cold worked 63%, LL(2.4 mm)LL strip"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.form);
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      EXPECT_EQ(r.temper, run.phaseLabel(C18200, p, r.q));
      EXPECT_EQ(r.form, run.orientationLabel(C18200, p, r.q, r.o));
    }
    const std::string stem = str(run.at(C18200, DP::ULTIMATE_TENSILE_STRENGTH, r.q, r.o).note);
    EXPECT_EQ(stem + ", 0.2% offset", str(run.at(C18200, DP::YIELD_STRENGTH, r.q, r.o).note));
    EXPECT_EQ(stem, str(run.at(C18200, DP::PERCENT_ELONGATION, r.q, r.o).note));
    EXPECT_LT(run.value(C18200, DP::YIELD_STRENGTH, r.q, r.o, 293),
              run.value(C18200, DP::ULTIMATE_TENSILE_STRENGTH, r.q, r.o, 293));
  }
  EXPECT_EQ("solution treated", run.phaseLabel(C18200, DP::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("cold worked & precipitation hardened", run.phaseLabel(C18200, DP::STRESS_RUPTURE, 1));
  EXPECT_EQ("cold worked, precipitation hardened & cold worked", run.phaseLabel(C18200, DP::STRESS_RUPTURE, 2));
}

// The isothermal rupture lines: test temperature from Celsius, the
// source's or their master curve's values; the master curves at ref. T 0
// with their Larson-Miller information and the batch; the fatigue curve's
// metadata.
TEST(CuAlloysP19, StressRuptureAndFatigue) {
  const struct {
    int o;
    double refT, C;
    int master;
  } lines[] = {{0, 553.15, 10.5, 3}, {1, 593.15, 10.5, 3}, {2, 623.15, 10.5, 3},
               {4, 523.15, 13, 7},   {5, 573.15, 13, 7},   {6, 623.15, 13, 7}};
  const double times[3][2] = {{90, 1100}, {30, 1020}, {35, 1800}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.o);
    const BlockOfData& d = run.at(C18200, DP::STRESS_RUPTURE, 0, l.o);
    const BlockOfData& m = run.at(C18200, DP::STRESS_RUPTURE, 0, l.master);
    EXPECT_NEAR(l.refT, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(times[l.o % 4][0], d.getTemperature(0));
    EXPECT_EQ(times[l.o % 4][1], d.getTemperature(1));
    for (double t = d.getTemperature(0); t <= d.getTemperature(1); t *= 1.5) {
      const double P = l.refT * (l.C + std::log10(t)) / 1000;
      EXPECT_NEAR(valueAt(m, DP::STRESS_RUPTURE, P), valueAt(d, DP::STRESS_RUPTURE, t), 0.03 * valueAt(d, DP::STRESS_RUPTURE, t)) << t;
    }
  }
  const struct {
    int o;
    ElementTest::Lmp lmp;
    double first, last;
    const char* label;
  } masters[] = {{3, {10.5, 553, 624, 5}, 6.9, 8.571, "Master curve (LMP), LL(20 mm)LL plate"},
                 {7, {13, 523, 624, 14}, 6.278, 10.035, "Master curve (LMP), LL(1.1 inch)LL rod"}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.label);
    const BlockOfData* d = run.find(C18200, DP::STRESS_RUPTURE, 0, m.o);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(6, (int)d->getEquationType());
    EXPECT_EQ(0, d->getRefTemperatureK());
    EXPECT_EQ(m.lmp.c, d->getLMP_Constant());
    EXPECT_EQ(m.lmp.minT, d->getLMP_MinT());
    EXPECT_EQ(m.lmp.maxT, d->getLMP_MaxT());
    EXPECT_EQ(m.lmp.spread, d->getLMP_info().getPercentSpread());
    EXPECT_EQ(m.lmp.c, run.orientation(C18200, DP::STRESS_RUPTURE, 0, m.o)->getLMP_Constant());
    EXPECT_EQ(m.first, d->getTemperature(0));
    EXPECT_EQ(m.last, d->getTemperature(1));
    EXPECT_EQ(m.label, run.orientationLabel(C18200, DP::STRESS_RUPTURE, 0, m.o));
    EXPECT_EQ(BATCH, str(d->getComposition()));
  }
  EXPECT_NEAR(673.15, run.at(C18200, DP::STRESS_RUPTURE, 1, 0).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(473.15, run.at(C18200, DP::STRESS_RUPTURE, 2, 0).getRefTemperatureK(), 1e-9);

  const BlockOfData& f = run.at(C18200, DP::FATIGUE_S_N_CURVE, 0, 0);
  expectExtras(f, -1, 1e10, 1.0);
  EXPECT_NEAR(298.15, f.getRefTemperatureK(), 1e-9);
  ASSERT_EQ(2, f.getNumOfEqu());
  EXPECT_EQ(140, f.getTemperature(0));
  EXPECT_EQ(5510, f.getTemperature(1));
  EXPECT_EQ(7000000, f.getTemperature(2));
  EXPECT_EQ("half hard temper", run.phaseLabel(C18200, DP::FATIGUE_S_N_CURVE, 0));
  const std::string label = run.orientationLabel(C18200, DP::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(label.size() - 16, label.rfind("stress amplitude"));
  EXPECT_NE(std::string::npos, str(f.note).find("longitudinal: at room temperature: UTS = SS(400.00 MPa)SS, YS = SS(352.00 MPa)SS, 23% elongation"));
}

// C18700's tempers: strengths are ksi figures times 6.895 (42 ksi twice,
// the half-hard tensile and the hard yield strength).
TEST(CuAlloysP19, C18700KsiTempers) {
  const KsiTemper tempers[] = {{0, 32, 10, 45}, {1, 42, 38, 25}, {2, 48, 42, 15}};
  for (const KsiTemper& t : tempers) expectKsiTemper(run, C18700, t, "LL(1 inch)LL rod", ", 0.5% extension under load");
  EXPECT_EQ(run.rt(C18700, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0), run.rt(C18700, DP::YIELD_STRENGTH, 2, 0));
}
