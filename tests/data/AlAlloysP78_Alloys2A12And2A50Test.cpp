// Chinese wrought alloys 2A12 and 2A50 and cast alloy E319 after their
// separator, as far as zDefineAlAlloysP78 has landed: the records, the
// room-temperature density single values, the as-cast and annealed lots'
// diffusivity, conductivity and specific heat with their compositions, and
// E319's T7 strengths and S-N curves in air and in water, and AlCu4TiMg's
// melt and elastic constants, and Magsimal-59's expansion and
// diffusivity, ZL107's lots, CZ42, the separator after them and the
// four aluminium-lithium alloys, Al - 0.6 Li to Al - 2.1 Li.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

/// The class's records so far, loaded on their own at index 1380 with the
/// element records' atomic weights.
const WeightedGrades& grades() {
  static const WeightedGrades g(78, 1380, 14);
  return g;
}

/// Expects the 80 F sheet of `uid` to follow the leaner alloy `leaner`'s
/// notes, test temperature and strain rate, with joined pieces, to flow
/// above it at every common strain, and its aged sheet above its solution
/// treated one, ending sooner.
void expectSheetAboveLeaner(long uid, long leaner) {
  constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
  for (int q : {0, 1}) {
    const BlockOfData &c = grades().at(uid, TSS, q, 0), &lean = grades().at(leaner, TSS, q, 0);
    EXPECT_EQ(str(lean.getNote()), str(c.getNote()));
    EXPECT_EQ(lean.getRefTemperatureK(), c.getRefTemperatureK());
    EXPECT_EQ(0.001, extraOf(c));
    expectPiecesJoin(c, TSS, 1e-3);
    for (double e = 0; e <= lastBreakpoint(c) && e <= lastBreakpoint(lean); e += 0.005) {
      EXPECT_GT(valueAt(c, TSS, e), valueAt(lean, TSS, e)) << q << "|" << e;
    }
  }
  const BlockOfData &treated = grades().at(uid, TSS, 0, 0), &aged = grades().at(uid, TSS, 1, 0);
  for (double e = 0; e <= lastBreakpoint(aged); e += 0.005) {
    EXPECT_LT(valueAt(treated, TSS, e), valueAt(aged, TSS, e)) << e;
  }
  EXPECT_LT(lastBreakpoint(aged), lastBreakpoint(treated));
}

}  // namespace

// The separator, then 2A12 and 2A50 with their compositions and six sets
// each, E319 with fifteen and AlCu4TiMg with eleven, no designation and no
// other names.
TEST(AlAlloysP78, TheRecords) {
  ASSERT_EQ(grades().start() + 14, grades().end());
  expectSeparator(grades().record(0));
  expectRecord(grades().record(1),
               {17365,
                "2A12",
                {},
                "",
                "bal. Al, (3.8-4.9) Cu, (1.2-1.8) Mg, (0.3-0.9) Mn, 0.5 Si max, 0.5 Fe max, 0.15 Ti "
                "max, 0.3 Zn max, 0.1 Ni max (wt %)",
                0,
                0,
                6});
  expectRecord(grades().record(2),
               {17366,
                "2A50",
                {},
                "",
                "bal. Al, (1.8-2.6) Cu, (0.7-1.2) Si, (0.4-0.8) Mn, (0.4-0.8) Mg, 0.7 Fe max, 0.3 Zn "
                "max, 0.1 Ni max (wt %)",
                0,
                0,
                6});
  expectRecord(grades().record(3), {127,
                                    "E319",
                                    {},
                                    "",
                                    "bal. Al, 7.61 Si, 3.28 Cu, 0.22 Mg, 0.33 Mn, 0.70 Fe, 0.65 Zn, 0.11 Ti, 0.02 Ni, "
                                    "0.012 Sr (wt %)",
                                    0,
                                    0,
                                    15});
  expectRecord(grades().record(4), {128,
                                    "AlCu4TiMg",
                                    {},
                                    "",
                                    "bal. Al, 4.5 Cu, 0.22 Ti, 0.20 Mg, 0.20 Si, 0.20 Fe, 0.10 Zn, 0.05 Mn (wt %)",
                                    0,
                                    0,
                                    11});
  expectRecord(grades().record(5), {129,
                                    "Magsimal-59",
                                    {},
                                    "",
                                    "bal. Al, 5.34 Mg, 2.14 Si, 0.66 Mn, 0.12 Fe, 0.01 Cu, 0.08 Ti, 0.01 Ni max, 0.005 "
                                    "Cr max, 0.005 Zn max, 0.01 Pb max, 0.01 Sn max (wt %)",
                                    0,
                                    0,
                                    6});
  expectRecord(grades().record(6),
               {17367, "ZL107", {}, "", "bal. Al, (6.5-7.5) Si, (3.5-4.5) Cu, (0.17-0.3) Mg (wt %)", 0, 0, 6});
  expectSeparator(grades().record(7));
  expectRecord(
      grades().record(8),
      {130, "CZ42", {}, "", "Alcoa: bal. Al, 7 Fe, 6 Cr (wt %) Pratt/Whitney: bal. Al, 8 Fe, 2 Mo (wt %)", 0, 0, 7});
  expectSeparator(grades().record(9));
}

// Each lot: the density single value (history "994", the rest "986"); the
// conductivity of each state its diffusivity times 4.184, the specific heat
// and the density; the annealed lot conducting better than the as-cast one;
// every set carrying the lot's composition.
TEST(AlAlloysP78, TheLots) {
  const struct {
    long id;
    double density;
    const char* lot;
  } alloys[] = {{17365, 2.78, "bal. Al, 4.09 Cu, 1.63 Mg, 0.5 Si (wt %)"},
                {17366, 2.75, "bal. Al, 2.07 Cu, 0.95 Si, 0.6 Mg (wt %)"},
                {17367, 2.7, "bal. Al, 7 Si, 3.83 Cu (wt %)"}};
  for (const auto& a : alloys) {
    SCOPED_TRACE(a.id);
    const Material& m = grades().byId(a.id);
    const BlockOfData& rho = grades().at(a.id, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_NEAR(a.density, valueAt(rho, RHO, 293.15), 1e-9);
    EXPECT_EQ(a.id == 17367 ? "986" : "994", str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& cp = grades().at(a.id, CP, 0);
    for (int o = 0; o < 2; ++o)
      for (double t = 293; t <= 673.16; t += 19) {
        const double k = valueAt(grades().at(a.id, DIF, 0, o), DIF, t) * 4.184 * valueAt(cp, CP, t) * a.density;
        EXPECT_NEAR(k, valueAt(grades().at(a.id, K, 0, o), K, t), 1e-4 * k) << o << " at " << t;
      }
    EXPECT_LT(valueAt(grades().at(a.id, K, 0, 0), K, 293), valueAt(grades().at(a.id, K, 0, 1), K, 293));
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      if (p == RHO) return;
      EXPECT_EQ(a.lot, str(d.getComposition())) << p << "|" << q << "|" << o;
      EXPECT_EQ("986", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    });
    EXPECT_EQ("as-cast", str(DataTest::orientationLabel(m, DIF, 0, 0)));
    EXPECT_EQ("annealed", str(DataTest::orientationLabel(m, K, 0, 1)));
  }
}

// E319's T7 castings: yield below tensile strength, both falling and the
// elongation rising to 300 C; the S-N curves at R = -1 (Kt 1, no e-N rate)
// in air (six, ultrasonic and axial at 20, 150 and 250 C) and in water
// (one), of maximum stress in ln N, the hotter weaker at a life, the water
// below the air at long lives, every set in the default history.
TEST(AlAlloysP78, E319) {
  const Material& e319 = grades().byId(127);
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
                EL = DefinePropNames::PERCENT_ELONGATION;
  const BlockOfData &u = grades().at(127, UTS, 0, 0), &y = grades().at(127, YS, 0, 0), &e = grades().at(127, EL, 0, 0);
  for (double t = 293; t < 573; t += 20) {
    EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << t;
    EXPECT_GT(valueAt(u, UTS, t), valueAt(u, UTS, t + 20)) << t;
    EXPECT_GT(valueAt(y, YS, t), valueAt(y, YS, t + 20)) << t;
    EXPECT_LT(valueAt(e, EL, t), valueAt(e, EL, t + 20)) << t;
  }
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const double celsius[] = {20, 150, 250, 20, 150, 250};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = grades().at(127, FSN, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(1.0, d.KtForFatigue);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(1e8, lastBreakpoint(d));
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(e319, FSN, 0, o)), kind));
    EXPECT_TRUE(endsWith(str(d.getNote()), kind));
    if (o % 3 > 0) {
      EXPECT_LT(valueAt(d, FSN, 1e7), valueAt(grades().at(127, FSN, 0, o - 1), FSN, 1e7));
    }
  }
  EXPECT_EQ("in water", str(DataTest::phaseLabel(e319, FSN, 1)));
  const BlockOfData& water = grades().at(127, FSN, 1, 0);
  expectPiecesJoin(water, FSN, 1e-6 * 85);
  EXPECT_LT(valueAt(water, FSN, 1e8), valueAt(grades().at(127, FSN, 0, 0), FSN, 1e8));
  DataTest::forEachDataSet(e319, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

// AlCu4TiMg's melt: the resistivity and conductivity from one equation (2.56e-7
// ohm-m and 3.91e6 S/m at 931 K), the expansion and density sets from 931
// K, the coefficient the slope of dL/L, the viscosity in Arrhenius form
// falling; the elastic constants of 71 GPa at room temperature.
TEST(AlAlloysP78, AlCu4TiMgMelt) {
  const BlockOfData &r = grades().at(128, RES, 1), &s = grades().at(128, SIG, 1);
  expectResistivityPair(r, s);
  EXPECT_NEAR(2.5575e-7, valueAt(r, RES, 931), 1e-10);
  EXPECT_NEAR(3.910e6, valueAt(s, SIG, 931), 1e3);
  const BlockOfData &dll = grades().at(128, DLL, 1), &cte = grades().at(128, CTE, 1);
  EXPECT_EQ(931.0, dll.getRefTemperatureK());
  EXPECT_EQ(931.0, grades().at(128, MTE, 1).getRefTemperatureK());
  for (double t = 941; t <= 1073.16; t += 20) {
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
  }
  const BlockOfData& v = grades().at(128, DefinePropNames::VISCOSITY, 1);
  EXPECT_EQ(9, (int)v.getEquationType());
  EXPECT_GT(valueAt(v, DefinePropNames::VISCOSITY, 931), valueAt(v, DefinePropNames::VISCOSITY, 1200));
  EXPECT_NEAR(71.1, valueAt(grades().at(128, E, 0), E, 293), 0.1);
}

// Magsimal-59: the expansion model from 293 K (no density value of its
// own, the density following dL/L), the melt's diffusivity continuing the
// solid's at 864 K on the liquid phase, falling through the freezing range.
TEST(AlAlloysP78, Magsimal59) {
  const Material& m = grades().byId(129);
  expectExpansionModel(m, 0, 1e-5);
  const BlockOfData &solid = grades().at(129, DIF, 0), &melt = grades().at(129, DIF, 1);
  EXPECT_EQ(864.0, lastBreakpoint(solid));
  EXPECT_EQ(864.0, melt.getTemperature(0));
  EXPECT_NEAR(valueAt(solid, DIF, 864), valueAt(melt, DIF, 864), 1e-6);
  expectPiecesJoin(melt, DIF, 1e-6);
  EXPECT_LT(valueAt(melt, DIF, 893), valueAt(melt, DIF, 864));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, DIF, 1)));
}

// CZ42: its density single value, the elastic constants of 86 GPa falling
// with temperature, the extrusions' yield below their tensile strength to
// 600 F, both falling.
TEST(AlAlloysP78, CZ42) {
  EXPECT_NEAR(3.01, valueAt(grades().at(130, RHO, 0), RHO, 293.15), 1e-9);
  EXPECT_NEAR(86.2, valueAt(grades().at(130, E, 0), E, 293), 0.1);
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;
  const BlockOfData &u = grades().at(130, UTS, 0), &y = grades().at(130, YS, 0);
  EXPECT_EQ("shaped extrusions", str(DataTest::phaseLabel(grades().byId(130), UTS, 0)));
  for (double t = 293; t < 588.71; t += 20) {
    EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << t;
    EXPECT_GT(valueAt(u, UTS, t), valueAt(u, UTS, t + 15)) << t;
    EXPECT_GT(valueAt(y, YS, t), valueAt(y, YS, t + 15)) << t;
  }
  EXPECT_EQ(588.71, lastBreakpoint(u));
}

// Al - 0.6 Li: its composition from the atom percentages (the weight
// percentages of its name), its solidus and liquidus, the expansion model
// from 293 K (the density following dL/L); the sheet's true stress-true
// strain curves at 80 F (stored unrounded in K) at 0.001/s, joined and
// rising, the aged sheet flowing above the solution-treated one and
// ending sooner.
TEST(AlAlloysP78, AlLi06) {
  const Material& m = grades().record(10);
  EXPECT_EQ(10234, m.getUniqueID());
  EXPECT_EQ("Al - 0.6 Li (2.3 a/o Li)", str(m.getFullName()));
  EXPECT_EQ("Al Li", str(m.getElementFamily()));
  EXPECT_EQ("99.4 Al, 0.6 Li (wt %) or 97.707 Al, 2.293 Li (at %)", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(924.15, m.getTsol());
  EXPECT_EQ(928.15, m.getTliq());
  EXPECT_EQ(6, DataTest::countDataSets(m));
  expectExpansionModel(m, 0, 1e-5);
  constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
  const BlockOfData &treated = grades().at(10234, TSS, 0, 0), &aged = grades().at(10234, TSS, 1, 0);
  for (const BlockOfData* d : {&treated, &aged}) {
    EXPECT_EQ((80 - 32) / 1.8 + 273.15, d->getRefTemperatureK());
    EXPECT_EQ(0.001, extraOf(*d));
    EXPECT_EQ(0.0, d->getTemperature(0));
    expectPiecesJoin(*d, TSS, 1e-3);
  }
  EXPECT_EQ("0.001/s, solution treated & aged", str(DataTest::phaseLabel(m, TSS, 1)));
  EXPECT_EQ("tested at $$80F$$", str(DataTest::orientationLabel(m, TSS, 1, 0)));
  for (double e = 0; e <= 0.186; e += 0.01) {
    EXPECT_LT(valueAt(treated, TSS, e), valueAt(aged, TSS, e)) << e;
  }
  EXPECT_LT(lastBreakpoint(aged), lastBreakpoint(treated));
}

// Al - 1 Li: its composition, solidus and liquidus and expansion model as
// the 0.6 Li alloy's; the hydro-extruded bars at 0.0001/s (history "956",
// one reference, the curves' note the yield strength's, the elongation's and
// tensile strength's that followed by the conversion note): the yield
// strength constant to 77.5 K, the tensile strength above it, the
// elongation at each test temperature the last strain of that curve, each
// curve starting at the yield strength of its temperature; the 80 F sheet
// above the 0.6 Li sheet at every strain.
TEST(AlAlloysP78, AlLi1) {
  const Material& m = grades().record(11);
  EXPECT_EQ(10235, m.getUniqueID());
  EXPECT_EQ("Al - 1 Li (3.8 a/o Li)", str(m.getFullName()));
  EXPECT_EQ("Al Li", str(m.getElementFamily()));
  EXPECT_EQ("99 Al, 1 Li (wt %) or 96.222 Al, 3.778 Li (at %)", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(918.15, m.getTsol());
  EXPECT_EQ(926.15, m.getTliq());
  EXPECT_EQ(13, DataTest::countDataSets(m));
  expectExpansionModel(m, 0, 1e-5);
  constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, YS = DefinePropNames::YIELD_STRENGTH,
                UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION;
  const BlockOfData &ys = grades().at(10235, YS, 0), &uts = grades().at(10235, UTS, 0), &el = grades().at(10235, EL, 0);
  EXPECT_EQ("equal-channel angular hydro-extrusion (ECAH)", str(DataTest::phaseLabel(m, YS, 0)));
  EXPECT_EQ("2.805094053E+02", str(ys.getEquation(0)));
  EXPECT_EQ(4.2, ys.getTemperature(0));
  EXPECT_EQ(77.5, ys.getTemperature(1));
  const std::string converted =
      str(ys.getNote()) + ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (const BlockOfData* d : {&uts, &el}) EXPECT_EQ(converted, str(d->getNote()));
  for (double t = 77; t <= 400; t += 10) EXPECT_GT(valueAt(uts, UTS, t), valueAt(ys, YS, t)) << t;
  const struct {
    int o;
    double t;
    const char* label;
  } TESTS[] = {{0, 4.2, "tested at $$4.2K$$"},
               {1, 77, "tested at $$77K$$"},
               {2, 290, "tested at $$290K$$"},
               {3, 400, "tested at $$400K$$"}};
  for (const auto& x : TESTS) {
    SCOPED_TRACE(x.t);
    const BlockOfData& c = grades().at(10235, TSS, 2, x.o);
    EXPECT_EQ(x.label, str(DataTest::orientationLabel(m, TSS, 2, x.o)));
    EXPECT_EQ(x.t, c.getRefTemperatureK());
    EXPECT_EQ(0.0, c.getTemperature(0));
    EXPECT_EQ(str(ys.getNote()), str(c.getNote()));
    EXPECT_NEAR(valueAt(ys, YS, x.t), valueAt(c, TSS, 0), 0.05);
    expectPiecesJoin(c, TSS, 1e-3);
    if (x.t >= 77) {
      EXPECT_NEAR(100 * (std::exp(lastBreakpoint(c)) - 1), valueAt(el, EL, x.t), 0.01);
    }
  }
  EXPECT_EQ("EE(1^-4)EE/s, equal-channel angular hydro-extrusion (ECAH)", str(DataTest::phaseLabel(m, TSS, 2)));
  for (const BlockOfData* d : {&ys, &uts, &el, &grades().at(10235, TSS, 2, 0), &grades().at(10235, TSS, 2, 3)}) {
    EXPECT_EQ(0.0001, extraOf(*d));
    EXPECT_EQ("956", str(d->getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ys.getReference()), str(d->getReference()));
  }
  expectSheetAboveLeaner(10235, 10234);
}

// Al - 1.3 Li: its record composition from its own analysis (4.87 at %),
// its four solid sets on the tested lot's (4.9 at %, the 1.31 wt % of the
// lot), the expansion model, the expansion calculated from the density; the
// elastic constants with E319's temperature dependence and Poisson's ratio,
// the modulus citing its room-temperature source before them.
TEST(AlAlloysP78, AlLi13) {
  const Material& m = grades().record(12);
  EXPECT_EQ(131, m.getUniqueID());
  EXPECT_EQ("Al - 1.3 Li (4.9 a/o Li)", str(m.getFullName()));
  EXPECT_EQ("Al Li", str(m.getElementFamily()));
  EXPECT_EQ("98.7 Al, 1.3 Li (wt %) or 95.13 Al, 4.87 Li (at %)", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(913.15, m.getTsol());
  EXPECT_EQ(924.15, m.getTliq());
  EXPECT_EQ(8, DataTest::countDataSets(m));
  expectExpansionModel(m, 0, 1e-5);
  for (int p : {RHO, DLL, MTE, CTE}) {
    const BlockOfData& d = grades().at(131, p, 0);
    EXPECT_EQ("98.69 Al, 1.31 Li (wt %) or 95.1 Al, 4.9 Li (at %)", str(d.getComposition())) << p;
    EXPECT_EQ(str(grades().at(10234, p, 0).getReference()), str(d.getReference())) << p;
    if (p != RHO) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.getNote())) << p;
    }
  }
  const std::string e = str(grades().at(131, E, 0).getReference()), g = str(grades().at(131, G, 0).getReference());
  EXPECT_EQ(str(grades().at(127, G, 0).getReference()), g);
  EXPECT_TRUE(endsWith(e, g));
  EXPECT_LT(g.size(), e.size());
  EXPECT_EQ(str(grades().at(127, NU, 0).getEquation(0)), str(grades().at(131, NU, 0).getEquation(0)));
  for (int p : {E, G, NU, B}) {
    const BlockOfData& d = grades().at(131, p, 0);
    EXPECT_EQ(0.0, d.getTemperature(0)) << p;
    EXPECT_EQ(773.16, lastBreakpoint(d)) << p;
    EXPECT_EQ(str(grades().at(127, p, 0).getNote()), str(d.getNote())) << p;
  }
}

// Al - 2.1 Li: identity and expansion model as the leaner alloys'; its 80 F
// sheet stronger than the 1 Li sheet at every common strain, the aged sheet
// above the solution-treated one and ending sooner.
TEST(AlAlloysP78, AlLi21) {
  const Material& m = grades().record(13);
  EXPECT_EQ(10236, m.getUniqueID());
  EXPECT_EQ("Al - 2.1 Li (7.7 a/o Li)", str(m.getFullName()));
  EXPECT_EQ("Al Li", str(m.getElementFamily()));
  EXPECT_EQ("97.9 Al, 2.1 Li (wt %) or 92.3 Al, 7.7 Li (at %)", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(901.15, m.getTsol());
  EXPECT_EQ(916.15, m.getTliq());
  EXPECT_EQ(6, DataTest::countDataSets(m));
  expectExpansionModel(m, 0, 1e-5);
  expectSheetAboveLeaner(10236, 10235);
}
