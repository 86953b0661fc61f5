// Casting alloy A357, the second record of zDefineAlAlloysP73: its
// identity, the annealed alloy's expansion and thermal data, the
// resistivity and conductivity loop over annealed and T6 samples, the
// elastic constants shared with A356.0, the single T6 strengths, the
// semi-solid compressive yield, the cast-rod and laser powder-bed fused
// stress-strain curves and the S-N curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CY = DefinePropNames::COMP_YIELD_STRENGTH, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

/// The class's two records, loaded on their own at index 1340.
const Grades& grades() {
  static const Grades g(73, 73, 1340, 2);
  return g;
}
const Material& a357() { return grades().byId(120); }
const BlockOfData& set(int p, int q, int o = -1) { return grades().at(120, p, q, o); }

}  // namespace

// A357 right after A356.0, with its other name, composition, solidus and
// liquidus and no designation; as many sets of each property as its data
// hold; the property-level places the data leave empty.
TEST(AlAlloysP73, A357TheRecord) {
  ASSERT_EQ(grades().start() + 2, grades().end());
  EXPECT_EQ(119, grades().record(0).getUniqueID());
  expectRecord(grades().record(1), {120,
                                    "A357",
                                    {},
                                    "trimet egyptalum",
                                    "bal. Al, 7 Si, 0.55 Mg, 0.10 Ti, 0.12 Fe, 0.10 Mn max (wt %)",
                                    808.15,
                                    883.15,
                                    46});
  // clang-format off
  const PropertySets rows[] = {{RHO, 1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {CP, 1}, {K, 3}, {DIF, 3}, {RES, 7},
                               {SIG, 7}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 1}, {YS, 1}, {CY, 2},
                               {TSS, 11}, {FSN, 2}};
  // clang-format on
  EXPECT_EQ(46, expectSetsPerProperty(a357(), rows));
  EXPECT_EQ(nullptr, DataTest::dataSet(a357(), CY, 0, 0));
  EXPECT_EQ("semi-solid", str(DataTest::phaseLabel(a357(), CY, 1)));
  for (int p : {UTS, YS}) {
    const BlockOfData& d = set(p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(a357(), p, 0))) << p;
  }
  EXPECT_NEAR(335.0, valueAt(set(UTS, 0), UTS, 293.15), 1e-9);
  EXPECT_NEAR(275.0, valueAt(set(YS, 0), YS, 293.15), 1e-9);
}

// The history codes: the annealed alloy's physical and thermal sets and the
// resistivity loop "970", the semi-solid yields "978", the rest the
// default; the elastic constants the same texts as A356.0's.
TEST(AlAlloysP73, A357HistoryCodesAndSharedElasticConstants) {
  DataTest::forEachDataSet(a357(), [&](int p, int q, int o, const BlockOfData& d) {
    std::string want = "948";
    if (p == RHO || p == DLL || p == MTE || p == CTE || p == CP || p == K || p == DIF || p == RES || p == SIG)
      want = "970";
    if (p == CY) want = "978";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  for (int p : {E, G, NU, B}) {
    const BlockOfData &a = set(p, 0), &b = grades().at(119, p, 0);
    EXPECT_EQ(str(b.getEquation(0)), str(a.getEquation(0))) << p;
    EXPECT_EQ(str(b.getNote()), str(a.getNote())) << p;
    EXPECT_EQ(str(b.getReference()), str(a.getReference())) << p;
  }
}

// The annealed alloy's expansion: dL/L zero at its reference of 293 K, the
// coefficient its slope (to 789 K, beyond the others), the mean coefficient
// its rise over (T - 293 K), the density following it from 2.67 g/cm3.
TEST(AlAlloysP73, A357Expansion) {
  const BlockOfData &dll = set(DLL, 0, 0), &cte = set(CTE, 0, 0), &mte = set(MTE, 0, 0), &rho = set(RHO, 0, 0);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_EQ(789.0, lastBreakpoint(cte));
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9);
  for (double t = 303; t <= 723.16; t += 20) {
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t) / (t - 293), valueAt(mte, MTE, t), 1e-10) << t;
    EXPECT_NEAR(2.67 / std::pow(1 + valueAt(dll, DLL, t), 3), valueAt(rho, RHO, t), 2e-5) << t;
  }
}

// The thermal data: the conductivity of each sample is its diffusivity
// times the specific heat and the density, the orientations matching by
// index; the conductivity and the resistivity of the annealed samples keep
// a Wiedemann-Franz ratio k rho / T near the Lorenz number (2.1e-8 to
// 2.4e-8 W ohm/K2); the titanium-bearing sample conducts less at room
// temperature and the averages lie between.
TEST(AlAlloysP73, A357ThermalDataAndWiedemannFranz) {
  const BlockOfData &cp = set(CP, 0, 0), &rho = set(RHO, 0, 0);
  for (int o = 0; o < 3; ++o)
    for (double t = 293; t <= 723.16; t += 21.5) {
      const double k = valueAt(set(DIF, 0, o), DIF, t) * 4.184 * valueAt(cp, CP, t) * valueAt(rho, RHO, t);
      EXPECT_NEAR(k, valueAt(set(K, 0, o), K, t), 1e-4 * k) << o << " at " << t;
    }
  for (int o = 0; o < 2; ++o)
    for (double t = 293; t <= 723.16; t += 43) {
      const double lorenz = valueAt(set(K, 0, o), K, t) * 100 * valueAt(set(RES, 0, o), RES, t) / t;
      EXPECT_GT(lorenz, 2.1e-8) << o << " at " << t;
      EXPECT_LT(lorenz, 2.4e-8) << o << " at " << t;
    }
  EXPECT_LT(valueAt(set(K, 0, 1), K, 293), valueAt(set(K, 0, 0), K, 293));
  for (int p : {K, DIF})
    for (double t : {293.0, 723.16}) {
      EXPECT_NEAR(0.5 * (valueAt(set(p, 0, 0), p, t) + valueAt(set(p, 0, 1), p, t)), valueAt(set(p, 0, 2), p, t),
                  1e-3 * valueAt(set(p, 0, 2), p, t))
          << p << " at " << t;
    }
}

// The resistivity loop: every resistivity set with its conductivity set of
// the same breakpoints and text and the note extended; the samples share
// the article's temperature dependence, offset by the titanium in solution
// and the T6 temper's retained solute, and each average is the mean of its
// samples.
TEST(AlAlloysP73, A357ResistivityAndConductivityLoop) {
  const std::string annealed = "annealed",
                    t6 = "T6 temper, solution treated 6 h at $$530C$$, water quenched, aged 8 h at $$160C$$",
                    average = ", average of the 0 Ti and 0.13 Ti samples";
  const struct {
    int q, o;
    std::string note;
  } sets[] = {{0, 0, annealed},
              {0, 1, annealed},
              {0, 2, annealed + average},
              {1, 0, t6},
              {1, 1, t6},
              {1, 2, t6 + average},
              {2, -1, "average of the 0 Ti and 0.13 Ti, annealed and T6 tempered samples"}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.q << "|" << s.o);
    expectResistivityPair(set(RES, s.q, s.o), set(SIG, s.q, s.o), s.note);
    EXPECT_NEAR(valueAt(set(RES, s.q, s.o), RES, 723.16) - valueAt(set(RES, 0, 0), RES, 723.16),
                valueAt(set(RES, s.q, s.o), RES, 293) - valueAt(set(RES, 0, 0), RES, 293), 1e-15);
  }
  const double r = valueAt(set(RES, 0, 0), RES, 293);
  EXPECT_NEAR(3.373e-8, r, 1e-11);
  for (int q = 0; q < 2; ++q) {
    EXPECT_NEAR(0.5 * (valueAt(set(RES, q, 0), RES, 500) + valueAt(set(RES, q, 1), RES, 500)),
                valueAt(set(RES, q, 2), RES, 500), 1e-14)
        << q;
    EXPECT_GT(valueAt(set(RES, q, 1), RES, 293), valueAt(set(RES, q, 0), RES, 293)) << q;
  }
  EXPECT_GT(valueAt(set(RES, 1, 0), RES, 293), valueAt(set(RES, 0, 0), RES, 293));
  EXPECT_NEAR(0.5 * (valueAt(set(RES, 0, 2), RES, 500) + valueAt(set(RES, 1, 2), RES, 500)),
              valueAt(set(RES, 2, -1), RES, 500), 1e-14);
  EXPECT_EQ(nullptr, DataTest::dataSet(a357(), RES, 2, 0));
}

// The stress-strain curves: the cast rods at 3.3E-4/s (the longer aged the
// stronger at the start and the shorter), the laser powder-bed fused bars
// at 4.17E-4/s starting at their yield strength and ending near the true
// tensile strength of their notes (UTS times 1 + the engineering strain),
// their notes carrying the process parameters; every curve rising.
TEST(AlAlloysP73, A357StressStrainCurves) {
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(TSS, 1, o);
    EXPECT_EQ(0.00033, extraOf(d));
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    const BlockOfData& before = o == 0 ? set(TSS, 0, 0) : set(TSS, 1, o - 1);
    EXPECT_GT(valueAt(d, TSS, 0), valueAt(before, TSS, 0));
    EXPECT_LE(lastBreakpoint(d), lastBreakpoint(before));
    EXPECT_NE(std::string::npos, str(d.getNote()).find("aged at $$155C$$ for "));
  }
  const std::string lpdf = str(UserLabels::getLPDF(200, 0, 25, 115, 80, 67, 0));
  const struct {
    double uts, ys, elongation;
  } bars[] = {{400, 216, 6.9}, {398, 257, 7.6}, {411, 282, 4.1}, {411, 309, 4.8}};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(TSS, 2, o);
    EXPECT_EQ(0.000417, extraOf(d));
    EXPECT_EQ("laser powder bed fusion", str(DataTest::phaseLabel(a357(), TSS, 2)));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(lpdf));
    EXPECT_TRUE(
        endsWith(str(d.getNote()), str(UserLabels::UTS_et_al_MPa_at_RT(bars[o].uts, bars[o].ys, bars[o].elongation))));
    EXPECT_NEAR(bars[o].ys, valueAt(d, TSS, 0), 0.01 * bars[o].ys);
    const double top = bars[o].uts * (1 + bars[o].elongation / 100);
    EXPECT_NEAR(top, valueAt(d, TSS, lastBreakpoint(d)), 0.02 * top);
  }
  DataTest::forEachDataSet(a357(), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != TSS) return;
    expectPiecesJoin(d, p, 1e-3);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_GT(valueAt(d, p, lastBreakpoint(d) * k / 100), valueAt(d, p, lastBreakpoint(d) * (k - 1) / 100))
          << q << "|" << o << " at " << k;
    }
  });
}

// The semi-solid compressive yield at 0.0005/s in ln stress, falling
// towards the liquidus, the grain-refined alloy the stronger; the S-N
// curves of maximum stress at R = -1 and R = 0.1 (the higher mean stress
// the higher maximum at a life), in ln N with the fatigue R ratio as the
// extra value.
TEST(AlAlloysP73, A357SemiSolidYieldAndFatigue) {
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = set(CY, 1, o);
    EXPECT_EQ(8, (int)d.getEquationType()) << o;
    EXPECT_EQ(0.0005, extraOf(d)) << o;
    EXPECT_EQ(866.16, lastBreakpoint(d)) << o;
    expectPiecesJoin(d, CY, 1e-6);
    EXPECT_LT(valueAt(d, CY, 866.16), valueAt(d, CY, 843)) << o;
  }
  EXPECT_GT(valueAt(set(CY, 1, 0), CY, 850), valueAt(set(CY, 1, 1), CY, 850));
  const double r[] = {-1, 0.1};
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = set(FSN, 0, o);
    EXPECT_EQ(r[o], extraOf(d)) << o;
    EXPECT_EQ(7, (int)d.getEquationType()) << o;
    EXPECT_TRUE(endsWith(str(d.getNote()), ", " + kind)) << o;
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(a357(), FSN, 0, o)), ", axial, " + kind)) << o;
  }
  EXPECT_GT(valueAt(set(FSN, 0, 1), FSN, 1e6), valueAt(set(FSN, 0, 0), FSN, 1e6));
}
