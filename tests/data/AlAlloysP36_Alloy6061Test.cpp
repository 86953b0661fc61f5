// The aluminium-magnesium-silicon alloy 6061, its record and its physical
// and tensile data sets: expansion and density, the conductivity of two
// tempers and of the melt, specific heat and diffusivities, the shared
// elastic constants, resistivity and conductivity, emissivity, tensile
// and yield strength after a 10,000 h hold in five tempers, and true
// stress-strain curves in tension and hot compression.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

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
                   77});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.8-1.2) Mg, (0.4-0.8) Si"));
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {MTE, 1}, {RHO, 1}, {CTE, 1}, {K, 3},   {CP, 1},  {DIF, 2},
                               {E, 1},   {G, 1},   {NU, 1},  {B, 1},   {RES, 1}, {SIG, 1}, {EMI, 1},
                               {UTS, 5}, {YS, 5},  {TSS, 35}, {CSS, 15}};
  // clang-format on
  EXPECT_EQ(77, expectSetsPerProperty(m, rows));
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
