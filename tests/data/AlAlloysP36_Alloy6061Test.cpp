// The aluminium-magnesium-silicon alloy 6061, its record and its physical
// and tensile data sets: expansion and density, the conductivity of two
// tempers and of the melt, specific heat and diffusivities, the shared
// elastic constants, resistivity and conductivity, emissivity, tensile
// and yield strength after a 10,000 h hold in five tempers, true
// stress-strain curves in tension and hot compression, fatigue of the T6
// temper, stress rupture with master curves, and the creep strength and
// isochronous creep of the O temper, of T6 sheet and rolled-and-drawn
// products and of the other T6, T651 and T6511 products, and the minimum
// creep rate of T6 sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP, CRR = DefinePropNames::CREEP_RATE;

/// Alloy 6061 (unique ID 70), loaded on its own at index 920.
const SingleAlloy& p36() {
  static const SingleAlloy s(36, 920, 70);
  return s;
}
const Material& alloy() { return p36().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p36().set(property, phase, orientation); }

/// 6053 (zDefineAlAlloysP35), which carries 6061's expansion.
const SingleAlloy& alloy6053() {
  static const SingleAlloy s(35, 940, 68);
  return s;
}

/// The strength phases after a 10,000 h hold: first and last breakpoint.
struct Held {
  int phase;
  double first, last;
};
const Held HELD[] = {{0, 77, 813}, {1, 20, 813}, {2, 4, 813}, {3, 4, 813}, {4, 293, 643}};

double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }

/// The O temper's creep test temperatures (deg F), one orientation each, and
/// the isochronous durations by orientation with their labels.
const double CREEP_F[] = {300, 350, 400, 450, 500, 600, 700};
const double HOURS[] = {0.1, 1, 10, 100, 1000};
const char* HOUR_LABELS[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};

/// The Larson-Miller parameter of T K and t h with constant c.
double lmp(double kelvin, double hours, double c) { return kelvin * (c + std::log10(hours)) / 1000; }

}  // namespace

TEST(AlAlloysP36, TheRecordOf6061) {
  const Grades& g = p36().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ(&m, &g.record(0));
  expectRecord(m, {70,
                   "6061",
                   {{0, "A96061"}, {2, "AlMg1SiCu / AlMg0.7Si"}, {8, "A-GSUC"}, {1, "3.3211"}, {3, "A6061"}},
                   "H20 HE20",
                   str(m.getComposition()).c_str(),
                   853.15,
                   923.15,
                   398});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.8-1.2) Mg, (0.4-0.8) Si"));
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {MTE, 1}, {RHO, 1}, {CTE, 1}, {K, 3},   {CP, 1},  {DIF, 2},
                               {E, 1},   {G, 1},   {NU, 1},  {B, 1},   {RES, 1}, {SIG, 1}, {EMI, 1},
                               {UTS, 5}, {YS, 5},  {TSS, 35}, {CSS, 15}, {FSN, 5}, {SR, 28}, {CS, 98}, {IC, 188}, {CRR, 2}};
  // clang-format on
  EXPECT_EQ(398, expectSetsPerProperty(m, rows));
  // phase level: the expansion group, the elastic constants and the melt's
  // conductivity, nothing else
  int phaseLevel = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) {
    if (o < 0) {
      ++phaseLevel;
      EXPECT_EQ(p == K, q == 1) << p;
    }
  });
  EXPECT_EQ(9, phaseLevel);
  EXPECT_EQ("70|1|1|-1", str(at(K, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("70|13|4|0", str(at(YS, 4, 0).getDatasetUniqueIdentifierStr()));
}

// The expansion group 6053 takes, here under its own notes: dL/L zero at
// 293 K and within 2% of the mean coefficient's, the density 2.70 g/cm3
// expanded, the coefficient the cryogenic handbook's and not the slope.
TEST(AlAlloysP36, ExpansionAndDensity) {
  const BlockOfData &dll = at(DLL, 0), &mte = at(MTE, 0), &rho = at(RHO, 0), &cte = at(CTE, 0);
  for (int p : {DLL, MTE, RHO, CTE}) {
    expectSameCurve(alloy6053().set(p, 0), at(p, 0));
    EXPECT_EQ(str(alloy6053().set(p, 0).getReference()), str(at(p, 0).getReference()));
  }
  const std::string noteOf6053 = str(alloy6053().set(DLL, 0).getNote()), head = "same data as 6061, ";
  ASSERT_EQ(0u, noteOf6053.find(head));
  EXPECT_EQ(noteOf6053.substr(head.size()), str(dll.getNote()));
  EXPECT_EQ("", str(mte.getNote()));
  EXPECT_EQ("", str(cte.getNote()));
  EXPECT_EQ(str(alloy6053().set(RHO, 0).getNote()), str(rho.getNote()));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9);
  for (int s = 0; s <= 52; ++s) {
    const double t = 60 + 10 * s + 0.5, e = valueAt(dll, DLL, t);
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(e, valueAt(mte, MTE, t) * (t - 293), 0.02 * std::fabs(e)) << t;
    }
    EXPECT_NEAR(2.70 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-4 * 2.70) << t;
  }
  const double slope60 = (valueAt(dll, DLL, 60.5) - valueAt(dll, DLL, 60)) / 0.5;
  const double slope293 = (valueAt(dll, DLL, 293.5) - valueAt(dll, DLL, 292.5));
  EXPECT_GT(std::fabs(valueAt(cte, CTE, 60) - slope60), 0.1 * slope60);
  EXPECT_NEAR(0.97 * slope293, valueAt(cte, CTE, 293), 0.01 * slope293);
}

// The conductivity of the T6 and T651 tempers and of the melt, the T6
// specific heat rising from 4 K, and the two diffusivities k / (4.184 cp
// density) from them within 0.6% over the range of the density.
TEST(AlAlloysP36, ConductivitySpecificHeatAndDiffusivity) {
  const SingleAlloy& a = p36();
  EXPECT_EQ("T6 temper", a.orientationName(K, 0, 0));
  EXPECT_EQ("T651 temper", a.orientationName(K, 0, 1));
  EXPECT_EQ(nullptr, a.find(K, 0));
  EXPECT_EQ(nullptr, a.find(K, 1, 0));
  EXPECT_EQ(1000.16, lastBreakpoint(at(K, 1)));
  EXPECT_EQ(811.0, lastBreakpoint(at(K, 0, 0)));
  EXPECT_EQ(773.0, lastBreakpoint(at(K, 0, 1)));
  EXPECT_GT(valueAt(at(K, 1), K, 1000), valueAt(at(K, 1), K, 925));
  const BlockOfData &k6 = at(K, 0, 0), &cp = at(CP, 0, 0), &rho = at(RHO, 0);
  expectPiecesJoin(k6, K, 1e-6);
  expectPiecesJoin(cp, CP, 1e-6);
  EXPECT_EQ(900.16, lastBreakpoint(cp));
  for (int s = 1; s <= 200; ++s) {
    const double t = 4 + (811 - 4) * s / 200.0, before = 4 + (811 - 4) * (s - 1) / 200.0;
    EXPECT_GT(valueAt(k6, K, t), 0.0) << t;
    EXPECT_GT(valueAt(cp, CP, t), valueAt(cp, CP, before)) << t;
  }
  EXPECT_EQ("948 970", str(cp.getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(at(K, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(at(DIF, 0, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(at(DIF, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(at(DIF, 0, 0).getReference()), str(at(DIF, 0, 1).getReference()));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData &dif = at(DIF, 0, o), &k = at(K, 0, o);
    expectPiecesJoin(dif, DIF, 1e-6);
    const double lo = std::fmax(60.0, dif.getTemperature(0)), hi = 588.71;
    for (int s = 0; s <= 50; ++s) {
      const double t = lo + (hi - lo) * s / 50;
      const double expected = valueAt(k, K, t) / (4.184 * valueAt(cp, CP, t) * valueAt(rho, RHO, t));
      EXPECT_NEAR(expected, valueAt(dif, DIF, t), 0.006 * expected) << o << " at " << t;
    }
  }
}

// The shared elastic constants, the resistivity stored again as the
// conductivity, and the emissivity of the anodized material.
TEST(AlAlloysP36, ElasticResistivityAndEmissivity) {
  for (int p : {E, G, NU, B}) {
    expectSameCurve(alloy6053().set(p, 0), at(p, 0));
    EXPECT_EQ(str(alloy6053().set(p, 0).getNote()), str(at(p, 0).getNote()));
  }
  EXPECT_NEAR(69.14, valueAt(at(E, 0), E, 293), 0.005);
  const BlockOfData &res = at(RES, 0, 0), &sig = at(SIG, 0, 0);
  expectTwin(res, sig, str(res.getNote()));
  EXPECT_EQ(19.7, res.getTemperature(1));
  EXPECT_EQ("T6 temper", p36().orientationName(SIG, 0, 0));
  for (double t : {4.0, 19.7, 100.0, 293.0}) {
    EXPECT_NEAR(1.0 / valueAt(res, RES, t), valueAt(sig, SIG, t), 1e-9 * valueAt(sig, SIG, t)) << t;
  }
  const BlockOfData& emi = at(EMI, 0, 0);
  EXPECT_EQ(str(emi.getNote()), p36().orientationName(EMI, 0, 0));
  EXPECT_EQ(175.0, emi.getTemperature(0));
  EXPECT_EQ(300.0, lastBreakpoint(emi));
}

// Strength after a 10,000 h hold: five tempers at orientation 0, the yield
// notes the tensile ones with the offset; the T6 tempers constant from 4 K
// to 20 K, the T4 and other T6 tempers ending on the sheet's last piece 1.1
// MPa lower, the O temper flat from 298 K to 373 K; every curve joining.
TEST(AlAlloysP36, StrengthAfterAHold) {
  const SingleAlloy& a = p36();
  for (const Held& h : HELD) {
    SCOPED_TRACE(h.phase);
    EXPECT_EQ(a.phaseName(UTS, h.phase), a.phaseName(YS, h.phase));
    EXPECT_EQ(a.orientationName(UTS, h.phase, 0), a.orientationName(YS, h.phase, 0));
    EXPECT_TRUE(endsWith(a.orientationName(UTS, h.phase, 0), "10,000 h hold"));
    EXPECT_EQ(1, orientations(alloy(), UTS, h.phase));
    EXPECT_EQ(1, orientations(alloy(), YS, h.phase));
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, h.phase, 0);
      EXPECT_EQ(h.first, d.getTemperature(0));
      EXPECT_EQ(h.last, lastBreakpoint(d));
      expectPiecesJoin(d, p, 1e-4);
    }
    EXPECT_EQ(str(at(UTS, h.phase, 0).getNote()) + ", 0.2% offset", str(at(YS, h.phase, 0).getNote()));
  }
  EXPECT_EQ("sheet & rolled-and-drawn, 10,000 h hold", a.orientationName(UTS, 2, 0));
  for (int q : {2, 3})
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, q, 0);
      EXPECT_EQ(20.0, d.getTemperature(1));
      EXPECT_NEAR(valueAt(d, p, 20), valueAt(d, p, 4), 1e-9);
      EXPECT_NEAR(valueAt(d, p, 20), valueAt(d, p, 12), 1e-9);
    }
  const BlockOfData& sheet = at(UTS, 2, 0);
  for (int q : {1, 3}) {
    const BlockOfData& d = at(UTS, q, 0);
    for (double t : {530.0, 643.0, 813.0}) {
      EXPECT_NEAR(valueAt(sheet, UTS, t) - 1.1, valueAt(d, UTS, t), 1e-6) << q << " at " << t;
    }
  }
  const BlockOfData& annealed = at(UTS, 0, 0);
  EXPECT_NEAR(124.9294582, valueAt(annealed, UTS, 298), 1e-6);
  EXPECT_NEAR(124.9294582, valueAt(annealed, UTS, 373), 1e-6);
}

// The tension curves: eight phases of the counts below, each curve from
// zero plastic strain joining at its breakpoints, with the strain rate its
// label names (none where the label says it is unknown) and the test
// temperature of its label (77.6 K at -320 F, 20.4 K as given).
TEST(AlAlloysP36, TensionCurves) {
  const int counts[] = {3, 8, 6, 2, 9, 3, 3, 1};
  const std::string unknown = str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR);
  int curves = 0;
  for (int q = 0; q < 8; ++q) {
    EXPECT_EQ(counts[q], orientations(alloy(), TSS, q)) << q;
    EXPECT_EQ(nullptr, p36().find(TSS, q));
    for (int o = 0; o < counts[q]; ++o) {
      const BlockOfData& d = at(TSS, q, o);
      const std::string label = p36().orientationName(TSS, q, o);
      ++curves;
      EXPECT_EQ(0.0, d.getTemperature(0));
      expectPiecesJoin(d, TSS, 1e-3);
      EXPECT_EQ(label.find(unknown) != std::string::npos, extraOf(d) == 1e10) << label;
      const double kelvin = label.find("$$-320F$$") != std::string::npos   ? 77.6
                            : label.find("$$20.4K$$") != std::string::npos ? 20.4
                            : label.find("$$-110F$$") != std::string::npos ? (-110 - 32) / 1.8 + 273.15
                                                                           : 293.15;
      EXPECT_NEAR(kelvin, d.getRefTemperatureK(), 1e-9) << label;
    }
  }
  EXPECT_EQ(35, curves);
  for (const int o : {5, 8}) {
    EXPECT_EQ(0.000278, extraOf(at(TSS, o == 5 ? 1 : 4, o)));
  }
  EXPECT_EQ(0.000278, extraOf(at(TSS, 7, 0)));
  EXPECT_EQ(600.0, extraOf(at(TSS, 2, 5)));
  for (int o = 1; o <= 4; ++o) {
    EXPECT_EQ(0.02, extraOf(at(TSS, 1, o)));
    EXPECT_EQ("bal. Al, 0.95 Mg, 0.62 Si, 0.2 Cu (wt %)", str(at(TSS, 1, o).getComposition()));
  }
  // the rolling-route sheets share their tested lot and source
  for (int q : {5, 6})
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(at(TSS, 5, 0).getComposition()), str(at(TSS, q, o).getComposition()));
      EXPECT_EQ(str(at(TSS, 5, 0).getReference()), str(at(TSS, q, o).getReference()));
      EXPECT_EQ("960", str(at(TSS, q, o).getAddEditHistoryVersionStr()));
    }
  EXPECT_EQ("994", str(at(TSS, 1, 6).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(at(TSS, 4, 8).getAddEditHistoryVersionStr()));
}

// The curves written from the tensile values of their labels start at the
// yield and pass, at the true strain of the uniform elongation, the
// tensile strength times (1 + uniform elongation) within 4%; the colder
// cryogenic sheet lies higher.
TEST(AlAlloysP36, TensionCurvesFollowTheirLabels) {
  const double ksi = 6.894757;
  const struct {
    int phase, orientation;
    double uts, ys, uniform;
  } labelled[] = {{1, 5, 250, 135, 26},
                  {4, 8, 280, 240, 11.5},
                  {7, 0, 195, 150, 7.8},
                  {1, 7, 34.5 * ksi, 16.9 * ksi, 16.9},
                  {0, 1, 19.7 * ksi, 8.9 * ksi, 19.4},
                  {0, 2, 17.1 * ksi, 7.7 * ksi, 17.4},
                  {6, 0, 194, 161, 3.3},
                  {6, 1, 228, 129, 24},
                  {5, 2, 283, 175, 34},
                  {6, 2, 252, 126, 35}};
  for (const auto& c : labelled) {
    const BlockOfData& d = at(TSS, c.phase, c.orientation);
    SCOPED_TRACE(p36().orientationName(TSS, c.phase, c.orientation));
    EXPECT_NEAR(c.ys, valueAt(d, TSS, 0), 0.005 * c.ys);
    const double strain = std::log(1 + c.uniform / 100), stress = c.uts * (1 + c.uniform / 100);
    if (strain <= lastBreakpoint(d)) {
      EXPECT_NEAR(stress, valueAt(d, TSS, strain - stress / 69000), 0.04 * stress);
    }
  }
  for (int o = 0; o < 8; ++o) {
    if (o % 4) {
      EXPECT_GT(valueAt(at(TSS, 4, o), TSS, 0.05), valueAt(at(TSS, 4, o - 1), TSS, 0.05)) << o;
    }
  }
}

// Hot compression: phase 0 at EE(1^-4)EE/s with the eight temperatures,
// phase 1 at EE(4^-4)EE/s without 175 C; the flow stress falls as the
// temperature rises and lies higher at the faster rate; one tested lot.
TEST(AlAlloysP36, HotCompression) {
  EXPECT_EQ(8, orientations(alloy(), CSS, 0));
  EXPECT_EQ(7, orientations(alloy(), CSS, 1));
  EXPECT_EQ(nullptr, p36().find(CSS, 1, 2));
  EXPECT_EQ(473.15, at(CSS, 1, 3).getRefTemperatureK());
  const double celsius[] = {100, 150, 175, 200, 250, 300, 350, 375};
  const std::string lot = str(at(CSS, 0, 0).getComposition());
  EXPECT_FALSE(lot.empty());
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 8; ++o) {
      if (q == 1 && o == 2) continue;
      const BlockOfData& d = at(CSS, q, o);
      EXPECT_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(q ? 4e-4 : 1e-4, extraOf(d));
      EXPECT_EQ(lot, str(d.getComposition()));
      EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
      expectPiecesJoin(d, CSS, 1e-3);
      for (int s = 0; s <= 40; ++s) {
        EXPECT_GT(valueAt(d, CSS, lastBreakpoint(d) * s / 40), 0.0);
      }
      const int below = (q == 1 && o == 3) ? 1 : o - 1;
      if (o > 0) {
        EXPECT_LT(valueAt(d, CSS, 0.4), valueAt(at(CSS, q, below), CSS, 0.4)) << q << "|" << o;
      }
      if (q == 1) {
        EXPECT_GT(valueAt(d, CSS, 0.4), valueAt(at(CSS, 0, o), CSS, 0.4)) << o;
      }
    }
}

// Fatigue of the T6 temper: five curves at R = -1, the flexure curve at
// -110 F meeting its pieces at 80,000 cycles and flat from 8E6 cycles, the
// cantilever curve at 300 F ending on the endurance limit its note names.
TEST(AlAlloysP36, FatigueOfTheT6Temper) {
  EXPECT_EQ(5, orientations(alloy(), FSN, 0));
  const double kelvin[] = {77.6, F(-110), 293.15, 293.15, F(300)};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = at(FSN, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_TRUE(endsWith(p36().orientationName(FSN, 0, o), "maximum stress"));
    EXPECT_TRUE(endsWith(str(d.getNote()), "maximum stress"));
    expectPiecesJoin(d, FSN, 0.05);
  }
  for (int o : {1, 2}) {
    EXPECT_EQ(str(at(FSN, 0, 0).getNote()), str(at(FSN, 0, o).getNote()));
    EXPECT_EQ(str(at(FSN, 0, 0).getReference()), str(at(FSN, 0, o).getReference()));
  }
  const BlockOfData& cold = at(FSN, 0, 1);
  EXPECT_NEAR(272.6, valueAt(cold, FSN, 80000), 0.05);
  EXPECT_NEAR(193.0, valueAt(cold, FSN, 8e6), 0.05);
  EXPECT_NEAR(193.0, valueAt(cold, FSN, 1e8), 1e-9);
  const BlockOfData& hot = at(FSN, 0, 4);
  EXPECT_EQ(5e8, lastBreakpoint(hot));
  EXPECT_NEAR(84.8, valueAt(hot, FSN, 5e8), 0.05);
  EXPECT_NEAR(enduranceLimitOfNote(hot), valueAt(hot, FSN, 5e8), 0.5);
  // colder, the flexure curves lie higher
  for (double n : {1e4, 1e6}) {
    EXPECT_GT(valueAt(at(FSN, 0, 0), FSN, n), valueAt(at(FSN, 0, 1), FSN, n)) << n;
    EXPECT_GT(valueAt(at(FSN, 0, 1), FSN, n), valueAt(at(FSN, 0, 2), FSN, n)) << n;
  }
}

// Stress rupture of the O temper and the two T6 groups with their master
// curves last; 125 MPa and 310 MPa at 75 F, the two T6 groups alike at
// 75 F, 100 C and 600 F only; each master curve agreeing with the curves of
// its range as closely as its temper allows.
TEST(AlAlloysP36, StressRuptureWithMasterCurves) {
  const struct {
    int phase, master;
    double c;
    int lo, hi;
    double x0, x1;
    int spread;
  } groups[] = {{0, 9, 25, 449, 645, 11.45, 18.05, 10},
                {1, 8, 21, 373, 589, 7.45, 14.72, 15},
                {2, 8, 25, 373, 589, 8.94, 17.08, 15}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.phase);
    EXPECT_EQ(g.master + 1, orientations(alloy(), SR, g.phase));
    const BlockOfData& m = at(SR, g.phase, g.master);
    EXPECT_EQ("Master curve (LMP)", p36().orientationName(SR, g.phase, g.master));
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(g.x0, m.getTemperature(0));
    EXPECT_EQ(g.x1, lastBreakpoint(m));
    EXPECT_EQ(g.c, m.getLMP_Constant());
    EXPECT_EQ(g.lo, m.getLMP_MinT());
    EXPECT_EQ(g.hi, m.getLMP_MaxT());
    EXPECT_EQ(g.spread, m.getLMP_info().percentSpread);
    EXPECT_NEAR(g.phase ? 310.0 : 125.0, valueAt(at(SR, g.phase, 0), SR, 10), 0.05);
    for (int o = 0; o < g.master; ++o) {
      const BlockOfData& d = at(SR, g.phase, o);
      EXPECT_EQ(str(m.getNote()), str(d.getNote()));
      EXPECT_EQ(0.1, d.getTemperature(0));
      const double tk = d.getRefTemperatureK();
      if (tk < g.lo - 1 || tk > g.hi + 1) continue;
      // the O temper within 7% from 400 F, its 350 F curve 21% to 28% above
      // the master curve; the T6 sheet within 9% and 16% at 600 F, the
      // other T6 products within 8% and 14% at 600 F
      const bool at600 = std::fabs(tk - F(600)) < 0.01, at350 = std::fabs(tk - F(350)) < 0.01;
      const double within = g.phase == 0 ? 0.07 : g.phase == 1 ? (at600 ? 0.16 : 0.09) : (at600 ? 0.14 : 0.08);
      for (double h : {0.1, 1.0, 10.0, 100.0, 1000.0}) {
        const double x = lmp(tk, h, g.c), r = valueAt(d, SR, h);
        if (x < g.x0 || x > g.x1) continue;
        if (g.phase == 0 && at350) {
          EXPECT_GT(valueAt(m, SR, x), 0.72 * r) << h;
          EXPECT_LT(valueAt(m, SR, x), 0.79 * r) << h;
        } else {
          EXPECT_NEAR(r, valueAt(m, SR, x), within * r) << o << " at " << h;
        }
      }
    }
  }
  EXPECT_NEAR(29.6, valueAt(at(SR, 0, 9), SR, lmp(533.15, 100, 25)), 0.1);
  EXPECT_NEAR(29.7, valueAt(at(SR, 0, 6), SR, 100), 0.6);
  EXPECT_NEAR(32.1, valueAt(at(SR, 0, 7), SR, 0.1), 0.05);
  EXPECT_NEAR(12.0, valueAt(at(SR, 0, 7), SR, 10000), 0.05);
  for (int o = 0; o < 8; ++o) {
    const bool alike = o == 0 || o == 1 || o == 7;
    EXPECT_EQ(alike, sameCurve(at(SR, 1, o), at(SR, 2, o))) << o;
  }
  for (double h : {0.1, 10.0, 1000.0}) {
    EXPECT_NEAR(125.0, valueAt(at(SR, 0, 1), SR, h), 0.05);
  }
  EXPECT_EQ(10000.0, lastBreakpoint(at(SR, 1, 4)));
  EXPECT_EQ(1000.0, lastBreakpoint(at(SR, 2, 4)));
}

// The O temper's creep strength: four levels at seven temperatures, each
// level above the one below and below the rupture strength; the two-piece
// curves meet at 10 h.
TEST(AlAlloysP36, CreepStrengthOfTheOTemper) {
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(7, orientations(alloy(), CS, l)) << l;
    EXPECT_TRUE(endsWith(p36().phaseName(CS, l), "total strain, O temper"));
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = at(CS, l, o);
      EXPECT_EQ(F(CREEP_F[o]), d.getRefTemperatureK());
      EXPECT_EQ(CREEP_LEVELS[l], extraOf(d));
      EXPECT_EQ(1000.0, lastBreakpoint(d));
      EXPECT_EQ("total (plastic + elastic) strain, O temper", str(d.getNote()));
      EXPECT_EQ((l == 0 && o == 1) || (l == 1 && (o == 1 || o == 2)) ? 2 : 1, d.getNumOfEqu()) << l << "|" << o;
      expectPiecesJoin(d, CS, 1e-6);
      if (l > 0) expectCreepLevelAbove(d, at(CS, l - 1, o));
    }
  }
  const CreepAndRupture rupture[] = {{0, 3, 0}};
  EXPECT_EQ(28, expectRuptureAboveCreep(alloy(), rupture));
  EXPECT_NEAR(52.5, valueAt(at(CS, 0, 0), CS, 0.1), 0.05);
  EXPECT_NEAR(37.3, valueAt(at(CS, 0, 0), CS, 1000), 0.05);
}

// The O temper's isochronous curves: seven temperatures with five
// durations, each from zero through the creep strengths of its temperature
// and time at 0.1% to 1% within 1 MPa; at 300 F and 0.1% the source's
// values instead.
TEST(AlAlloysP36, IsochronousCreepOfTheOTemper) {
  const double first300[] = {68.95, 67.2, 65.5, 63.8, 62.1};
  for (int q = 0; q < 7; ++q) {
    EXPECT_EQ(5, orientations(alloy(), IC, q)) << q;
    EXPECT_TRUE(endsWith(p36().phaseName(IC, q), "F$$, total strain, O temper"));
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = at(IC, q, o);
      EXPECT_EQ(HOUR_LABELS[o], p36().orientationName(IC, q, o));
      EXPECT_EQ(HOURS[o], extraOf(d));
      EXPECT_EQ(F(CREEP_F[q]), d.getRefTemperatureK());
      EXPECT_NE(std::string::npos, str(d.getNote()).find(", data for " + std::string(HOUR_LABELS[o]) + ", "));
      expectIsochronousShape(d, o < 4 ? &at(IC, q, o + 1) : nullptr);
      for (int k = 1; k <= 4; ++k) {
        const double strain = d.getTemperature(k);
        const double expected =
            q == 0 && k == 1 ? first300[o] : valueAt(at(CS, creepLevelOfStrain(strain), q), CS, HOURS[o]);
        EXPECT_NEAR(expected, valueAt(d, IC, strain), q == 0 && k == 1 ? 0.05 : 1.0)
            << q << "|" << o << " at " << strain;
      }
    }
  }
}

// T6 sheet and rolled-and-drawn products: four creep-strength levels at
// eight temperatures with their master curve last, each level above the
// one below; the 600 F curves meeting at 100 h on the stresses stated.
TEST(AlAlloysP36, CreepStrengthOfT6Sheet) {
  const double kelvin[] = {F(75), 373.15, F(300), F(350), F(400), F(450), F(500), F(600)};
  const double ends[4][8] = {{1000, 10, 1000, 1000, 1000, 100, 100, 1000},
                             {1000, 10, 1000, 1000, 1000, 100, 100, 1000},
                             {1000, 100, 1000, 1000, 1000, 1000, 1000, 1000},
                             {1000, 100, 1000, 1000, 1000, 1000, 1000, 1000}};
  const struct {
    double c, x0, x1;
    int spread;
    double at100, at1000;
  } masters[] = {{15.5, 4.3, 9.34, 10, 13.79, 11.722},
                 {17, 4.75, 10.14, 15, 15.169, 13.10},
                 {19, 5.34, 11.74, 10, 19.306, 14.48},
                 {22, 6.23, 13.34, 10, 20.685, 15.17}};
  for (int l = 0; l < 4; ++l) {
    const int q = 4 + l;
    SCOPED_TRACE(q);
    EXPECT_EQ(9, orientations(alloy(), CS, q));
    EXPECT_TRUE(endsWith(p36().phaseName(CS, q), "total strain, T6 temper, sheet & rolled-and-drawn"));
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(CREEP_LEVELS[l], extraOf(d));
      EXPECT_EQ("total (plastic + elastic) strain, T6 temper, sheet & rolled-and-drawn products", str(d.getNote()));
      if (o == 8) continue;
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK()) << o;
      EXPECT_EQ(ends[l][o], lastBreakpoint(d)) << o;
      EXPECT_EQ(o == 7 ? 2 : 1, d.getNumOfEqu()) << o;
      if (l > 0) expectCreepLevelAbove(d, at(CS, q - 1, o));
    }
    const BlockOfData& m = at(CS, q, 8);
    EXPECT_EQ("Master curve (LMP)", p36().orientationName(CS, q, 8));
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(masters[l].c, m.getLMP_Constant());
    EXPECT_EQ(297, m.getLMP_MinT());
    EXPECT_EQ(534, m.getLMP_MaxT());
    EXPECT_EQ(masters[l].spread, m.getLMP_info().percentSpread);
    EXPECT_EQ(masters[l].x0, m.getTemperature(0));
    EXPECT_EQ(masters[l].x1, lastBreakpoint(m));
    const BlockOfData& hot = at(CS, q, 7);
    EXPECT_EQ(100.0, hot.getTemperature(1));
    EXPECT_NEAR(masters[l].at100, valueAt(hot, CS, 100 * (1 - 1e-12)), 0.005);
    EXPECT_NEAR(masters[l].at100, valueAt(hot, CS, 100 * (1 + 1e-12)), 0.005);
    EXPECT_NEAR(masters[l].at1000, valueAt(hot, CS, 1000), 0.005);
  }
  EXPECT_NEAR(289.59, valueAt(at(CS, 4, 0), CS, 0.1), 0.005);
  EXPECT_NEAR(288.17, valueAt(at(CS, 4, 8), CS, lmp(F(75), 0.1, 15.5)), 0.005);
}

// The isochronous curves of T6 sheet: from 75 F to 500 F on the hold times
// the master curves reach, through the four master curves at their
// breakpoints; at 600 F five curves through the 600 F creep strengths,
// without the Larson-Miller clause.
TEST(AlAlloysP36, IsochronousCreepOfT6Sheet) {
  const double ladder[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
  const char* labels[] = {"0.1 h",   "1 h",      "10 h",     "30 h",      "100 h",     "300 h",      "1,000 h",
                          "3,000 h", "10,000 h", "30,000 h", "100,000 h", "300,000 h", "1,000,000 h"};
  const struct {
    int phase;
    double kelvin;
    int first, last;
  } phases[] = {{7, F(75), 0, 12},   {8, 373.15, 1, 12}, {9, F(250), 0, 12}, {10, F(300), 1, 12},
                {11, F(350), 1, 10}, {12, F(400), 1, 8}, {13, F(450), 1, 5}, {14, F(500), 2, 4}};
  const std::string clause = "calculated from the creep strength Larson-Miller parameter, ";
  int curves = 0;
  for (const auto& p : phases) {
    SCOPED_TRACE(p.phase);
    EXPECT_EQ(p.last - p.first + 1, orientations(alloy(), IC, p.phase));
    EXPECT_EQ(nullptr, p36().find(IC, p.phase, p.first - 1));
    for (int o = p.first; o <= p.last; ++o) {
      const BlockOfData& d = at(IC, p.phase, o);
      ++curves;
      EXPECT_EQ(labels[o], p36().orientationName(IC, p.phase, o));
      EXPECT_EQ(ladder[o], extraOf(d));
      EXPECT_EQ(p.kelvin, d.getRefTemperatureK());
      EXPECT_EQ(0u, str(d.getNote()).find("T6 temper, sheet & rolled-and-drawn, " + clause));
      expectIsochronousShape(d, o < p.last ? &at(IC, p.phase, o + 1) : nullptr);
      EXPECT_EQ(4, expectIsochronousOnMasters(alloy(), d, 4, 8, p.kelvin, ladder[o], 1e-6));
    }
  }
  const double hot[] = {0.1, 1, 10, 100, 1000};
  EXPECT_EQ(5, orientations(alloy(), IC, 15));
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = at(IC, 15, o);
    ++curves;
    EXPECT_EQ(hot[o], extraOf(d));
    EXPECT_EQ(F(600), d.getRefTemperatureK());
    EXPECT_EQ(std::string::npos, str(d.getNote()).find(clause));
    expectIsochronousShape(d, o < 4 ? &at(IC, 15, o + 1) : nullptr);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_NEAR(valueAt(at(CS, 4 + creepLevelOfStrain(d.getTemperature(k)), 7), CS, hot[o]),
                  valueAt(d, IC, d.getTemperature(k)), 0.01)
          << o << " at " << d.getTemperature(k);
    }
  }
  EXPECT_EQ("100 h", p36().orientationName(IC, 15, 3));
  EXPECT_EQ(81, curves);
}

// The other T6, T651 and T6511 products: four creep-strength levels at
// eight temperatures, a master curve closing the 0.5% and 1% levels, each
// level above the one below; the 600 F curves meeting at 100 h on the
// stresses stated; the master curves close to the curves they summarize.
TEST(AlAlloysP36, CreepStrengthOfT6Products) {
  const double kelvin[] = {F(75), 373.15, F(300), F(350), F(400), F(450), F(500), F(600)};
  const double at100[] = {13.79, 15.169, 19.306, 20.685};
  const struct { double c, x0, x1; } masters[] = {{27.25, 7.796, 17.808}, {26.25, 7.499, 17.219}};
  const std::string note = str(at(CS, 8, 0).getNote());
  EXPECT_EQ(0u, note.find(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE())));
  EXPECT_NE(str(at(CS, 4, 0).getNote()), note);
  std::vector<double> deviations;
  for (int l = 0; l < 4; ++l) {
    const int q = 8 + l;
    SCOPED_TRACE(q);
    EXPECT_EQ(l < 2 ? 8 : 9, orientations(alloy(), CS, q));
    EXPECT_TRUE(endsWith(p36().phaseName(CS, q), "total strain, T6, T651, T6511 tempers"));
    for (int o = 0; o < 8; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(CREEP_LEVELS[l], extraOf(d)) << o;
      EXPECT_EQ(note, str(d.getNote())) << o;
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << o;
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK()) << o;
      EXPECT_EQ(0.1, d.getTemperature(0)) << o;
      EXPECT_EQ(l < 2 && (o == 5 || o == 6) ? 100 : 1000, lastBreakpoint(d)) << o;
      EXPECT_EQ(o == 7 ? 2 : 1, d.getNumOfEqu()) << o;
      if (l > 0) {
        expectCreepLevelAbove(d, at(CS, q - 1, o));
      }
    }
    const BlockOfData& hot = at(CS, q, 7);
    EXPECT_NEAR(at100[l], valueAt(hot, CS, 100 * (1 - 1e-12)), 0.005);
    EXPECT_NEAR(at100[l], valueAt(hot, CS, 100 * (1 + 1e-12)), 0.005);
    if (l < 2) {
      EXPECT_EQ(nullptr, p36().find(CS, q, 8));
      continue;
    }
    const BlockOfData& m = at(CS, q, 8);
    EXPECT_EQ("Master curve (LMP)", p36().orientationName(CS, q, 8));
    EXPECT_EQ(note, str(m.getNote()));
    EXPECT_EQ(CREEP_LEVELS[l], extraOf(m));
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(masters[l - 2].c, m.getLMP_Constant());
    EXPECT_EQ(297, m.getLMP_MinT());
    EXPECT_EQ(589, m.getLMP_MaxT());
    EXPECT_EQ(20, m.getLMP_info().percentSpread);
    EXPECT_EQ(masters[l - 2].x0, m.getTemperature(0));
    EXPECT_EQ(masters[l - 2].x1, lastBreakpoint(m));
    // the range runs from 297 K after 0.1 h to 600 F after 1,000 h
    EXPECT_NEAR(lmp(297, 0.1, m.getLMP_Constant()), m.getTemperature(0), 0.001);
    EXPECT_NEAR(lmp(F(600), 1000, m.getLMP_Constant()), lastBreakpoint(m), 0.001);
    for (int o = 0; o < 8; ++o) {
      const BlockOfData& d = at(CS, q, o);
      for (int s = 0; s <= 10; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 10.0);
        deviations.push_back(std::fabs(valueAt(m, CS, lmp(kelvin[o], h, m.getLMP_Constant())) / valueAt(d, CS, h) - 1));
      }
    }
  }
  std::sort(deviations.begin(), deviations.end());
  EXPECT_LT(deviations.back(), 0.21);
  EXPECT_LT(deviations[deviations.size() / 2], 0.03);
}

// Their isochronous curves from 75 F to 600 F after 0.1 h to 1,000 h,
// through the creep-strength curves of their temperature at 0.1%, 0.2%,
// 0.5% and 1%; at 450 F and 500 F the 300 h and 1,000 h curves start at
// 0.5%, where the 0.1% and 0.2% curves end.
TEST(AlAlloysP36, IsochronousCreepOfT6Products) {
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000};
  const char* labels[] = {"0.1 h", "0.3 h", "1 h", "3 h", "10 h", "30 h", "100 h", "300 h", "1,000 h"};
  const double kelvin[] = {F(75), F(212), F(300), F(350), F(400), F(450), F(500), F(600)};
  const std::string clause = "calculated from the creep strength Larson-Miller parameter";
  const std::string note = str(at(IC, 16, 0).getNote());
  const std::string prefix = note.substr(0, note.find(str(FunctionsForDataInput::MIN_STRAIN_NOTE_P1)));
  EXPECT_TRUE(endsWith(prefix, "rolled and drawn products, "));
  int curves = 0;
  for (int i = 0; i < 8; ++i) {
    const int q = 16 + i;
    SCOPED_TRACE(q);
    EXPECT_EQ(9, orientations(alloy(), IC, q));
    EXPECT_TRUE(endsWith(p36().phaseName(IC, q), "total strain, -T6, -T651, -T6511 tempers"));
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& d = at(IC, q, o);
      ++curves;
      const bool late = (i == 5 || i == 6) && o >= 7;
      const int pieces = late ? 2 : (i < 2 ? 3 : 4);
      EXPECT_EQ(pieces, d.getNumOfEqu()) << o;
      EXPECT_EQ(labels[o], p36().orientationName(IC, q, o));
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(kelvin[i], d.getRefTemperatureK());
      EXPECT_EQ("978 982", str(d.getAddEditHistoryVersionStr()));
      const std::string n = str(d.getNote());
      EXPECT_EQ(0u, n.find(prefix)) << o;
      EXPECT_EQ(std::string::npos, n.find(clause)) << o;
      EXPECT_NE(std::string::npos, n.find(late ? "EE(5^-3)EE" : "EE(1^-3)EE")) << o;
      EXPECT_NE(std::string::npos, n.find(std::string("data for ") + labels[o])) << o;
      expectIsochronousShape(d, o < 8 ? &at(IC, q, o + 1) : nullptr);
      // every strain level, the 0.5% one of the three-piece curves too
      for (int l = late ? 2 : 0; l < 4; ++l) {
        const double strain = CREEP_LEVELS[l] / 100, expected = valueAt(at(CS, 8 + l, i), CS, hours[o]);
        const double tolerance = (i < 2 || i == 7) ? 1e-9 : 1e-8;
        EXPECT_NEAR(expected, valueAt(d, IC, strain), tolerance * expected) << o << " at " << strain;
      }
    }
  }
  EXPECT_EQ(72, curves);
  // the 212 F curves are the creep strengths at 100 C
  EXPECT_DOUBLE_EQ(at(CS, 8, 1).getRefTemperatureK(), at(IC, 17, 0).getRefTemperatureK());
  EXPECT_NEAR(76.27, valueAt(at(IC, 21, 8), IC, 0.005), 0.005);
  EXPECT_NEAR(83.23, valueAt(at(IC, 21, 8), IC, 0.01), 0.005);
  EXPECT_NEAR(290.969, valueAt(at(IC, 16, 0), IC, 0.001), 0.0005);
}

// The minimum creep rate of T6 sheet at 450 F and 500 F: the measured
// points in rising rate inside the curve's range and within 20% of it;
// the 500 F curve's pieces meeting at its inner breakpoint.
TEST(AlAlloysP36, CreepRateOfT6Sheet) {
  EXPECT_EQ(2, orientations(alloy(), CRR, 0));
  const int points[] = {10, 7};
  const double kelvin[] = {F(450), F(500)};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const Orientation* r = DataTest::orientation(alloy(), CRR, 0, o);
    ASSERT_TRUE(r && r->hasRawData());
    const BlockOfData& d = at(CRR, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(at(CRR, 0, 0).getNote()), str(d.getNote()));
    EXPECT_EQ(str(at(CRR, 0, 0).getReference()), str(d.getReference()));
    const std::vector<FXString> raw = r->getRawData().getDataPoints();
    ASSERT_EQ(points[o], (int)raw.size());
    double previous = 0;
    for (const FXString& p : raw) {
      const std::string text = str(p);
      const double rate = std::stod(text), stress = std::stod(text.substr(text.find(' ') + 1));
      EXPECT_GT(rate, previous);
      previous = rate;
      EXPECT_GE(rate, d.getTemperature(0));
      EXPECT_LE(rate, lastBreakpoint(d));
      EXPECT_NEAR(1.0, valueAt(d, CRR, rate) / stress, 0.2) << text;
    }
  }
  EXPECT_TRUE(endsWith(str(at(CRR, 0, 0).getNote()), str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE)));
  const BlockOfData& hot = at(CRR, 0, 1);
  const double knee = hot.getTemperature(1);
  EXPECT_NEAR(60.23, valueAt(hot, CRR, knee * (1 - 1e-12)), 0.005);
  EXPECT_NEAR(60.23, valueAt(hot, CRR, knee * (1 + 1e-12)), 0.005);
  EXPECT_NEAR(40.94, valueAt(at(CRR, 0, 0), CRR, 1.29e-10), 0.01);
  EXPECT_NEAR(117.87, valueAt(at(CRR, 0, 0), CRR, 3.04e-07), 0.01);
}
