// Alloy 7075 (one class): identity, the expansion of 7075
// with its density, the thermal conductivity, diffusivity and specific
// heat, the elastic constants, the resistivity and conductivity of two
// tempers, the emissivity of a polished surface, the tensile and yield
// strength of four tempers after holds of 10,000 h, the elongation of T6
// sheet and bar from 20 K and the true stress-strain curves in tension
// and in compression, the S-N and strain-life fatigue curves, the stress
// rupture of four tempers and the creep data of the T6 temper and of the
// handbook's four tempers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesGovernment.h"

using namespace AlAlloysTest;

namespace {

constexpr int EPS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
              YS = DefinePropNames::YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN,
              SN = DefinePropNames::FATIGUE_S_N_CURVE, EN = DefinePropNames::FATIGUE_E_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1100.
const Grades& p49() {
  static const Grades g(49, 49, 1100, 1);
  return g;
}
const Material& alloy() { return p49().byId(86); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p49().at(86, property, phase, orientation);
}

}  // namespace

// One record of 326 curves, with its seven designations and other
// names; the conductivity and the emissivity add versions to the default,
// the liquid's conductivity, the naturally aged sheet, the compression
// curves and the cold-spray repaired plate have their own.
TEST(AlAlloysP49, TheRecord) {
  const Grades& g = p49();
  ASSERT_EQ(g.start() + 1, g.end());
  // clang-format off
  const RecordCounts row = {
      86, "7075", "QQ-A-430 2L95", 326,
      0,  748.15, 913.15,
      {DLL, CTE, MTE, RHO, K, DIF, CP, E, G, NU, B, RES, SIG, EPS, UTS, YS, EL, TSS, CSS, SN, EN, SR, CS, IC}};
  // clang-format on
  expectRecordCounts(
      g.record(0), row,
      [](int p, int q) {
        return std::string(p == EPS             ? "948 980"
                           : p == K             ? (q == 1 ? "970" : "948 970")
                           : p == TSS && q == 7 ? "956"
                           : p == CSS           ? "952 956"
                           : p == SN && q == 2  ? "994"
                                                : "948");
      },
      false);
  for (int s : {1, 2, 3, 4, 7, 8}) {
    EXPECT_NE("", str(g.record(0).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s))) << s;
  }
}

// 7075's expansion from 0 K to 700 K with the density 2.81 g/cm3, the
// mean coefficient's note empty, and the elastic constants of 7005 with
// the handbook's modulus: the shear and bulk modulus from it and
// aluminium's Poisson's ratio.
TEST(AlAlloysP49, ExpansionAndElasticConstants) {
  const BlockOfData &dll = at(DLL, 0), &cte = at(CTE, 0), &mte = at(MTE, 0), &rho = at(RHO, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  EXPECT_EQ("", str(mte.getNote()));
  for (const BlockOfData* d : {&cte, &mte, &rho}) {
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(20.0, cte.getTemperature(0));
  expectExpansionRelations(dll, &cte, mte, rho, 2.81, 700);
  const std::string six = str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS);
  EXPECT_EQ(0u, str(at(E, 0).getReference()).find("room temperature value from "));
  EXPECT_TRUE(endsWith(str(at(E, 0).getReference()), six));
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(0.0, at(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0))) << p;
  }
  expectShearAndBulkFromModulus(alloy());
}

// The resistivity and conductivity of the T73 temper (orientation 1,
// written first) and the T6 temper (orientation 0): the same pieces under
// both properties, the conductivity's note naming the reciprocal; the
// overaged T73 temper conducts better at every temperature.  The polished
// surface's emissivity rises with temperature from 75 K to 530 C.
TEST(AlAlloysP49, ResistivityAndEmissivity) {
  const Material& m = alloy();
  const char* labels[] = {"T6 temper", "T73 temper"};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &r = at(RES, 0, o), &s = at(SIG, 0, o);
    expectSameCurve(r, s);
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, RES, 0, o)));
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, SIG, 0, o)));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(SIG, r.getNote())), str(s.getNote()));
    EXPECT_EQ(19.7, r.getTemperature(1));
    expectPiecesJoin(r, RES, 1e-12);
  }
  for (double t = 4; t <= 293; t += 10) {
    EXPECT_LT(valueAt(at(RES, 0, 1), RES, t), valueAt(at(RES, 0, 0), RES, t)) << t;
  }
  const BlockOfData& e = at(EPS, 0, 0);
  EXPECT_EQ("polished", str(DataTest::orientationLabel(m, EPS, 0, 0)));
  EXPECT_NE(std::string::npos, str(e.getReference()).find("|||"));
  EXPECT_LT(valueAt(e, EPS, 75), valueAt(e, EPS, 803.16));
}

// The thermal conductivity of the annealed (orientation 1, written first)
// and the as-received lot from 0 K, rising with temperature, the annealed
// one the better conductor, each within 7% of the Wiedemann-Franz law on
// the resistivity of the T73 and T6 tempers to 20 C, and the liquid's line
// from 925 K at phase level; their diffusivity is the conductivity over
// the density and the specific heat within 3%; the specific heat rises
// from 1 K to 520 C in four joined pieces.
TEST(AlAlloysP49, ThermalData) {
  const Material& m = alloy();
  EXPECT_EQ("T6 temper, as-received", str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ("T6 temper, annealed", str(DataTest::orientationLabel(m, K, 0, 1)));
  const BlockOfData& liquid = at(K, 1);
  EXPECT_EQ(925.0, liquid.getTemperature(0));
  const BlockOfData& cp = at(CP, 0);
  EXPECT_EQ(1.0, cp.getTemperature(0));
  EXPECT_EQ(793.16, lastBreakpoint(cp));
  expectPiecesJoin(cp, CP, 1e-6);
  for (double t = 1; t < 790; t *= 1.1) {
    EXPECT_LT(valueAt(cp, CP, t), valueAt(cp, CP, t * 1.1)) << t;
  }
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &k = at(K, 0, o), &dif = at(DIF, 0, o), &res = at(RES, 0, o);
    EXPECT_EQ(0.0, k.getTemperature(0));
    EXPECT_NEAR(0.0, valueAt(k, K, 0), 1e-12);
    EXPECT_EQ(700.16, lastBreakpoint(k));
    expectPiecesJoin(k, K, 1e-6);
    expectPiecesJoin(dif, DIF, 1e-6);
    EXPECT_EQ(str(k.getNote()), str(dif.getNote()));
    for (double t = 10; t < 700; t += 10) {
      EXPECT_LT(valueAt(k, K, t), valueAt(k, K, t + 10)) << t;
    }
    for (double t = 10; t <= 293; t += 10) {
      const double wf = 2.443e-8 * t / valueAt(res, RES, t) / 100;
      EXPECT_NEAR(wf, valueAt(k, K, t), 0.07 * wf) << t;
    }
    for (double t = 116; t <= 700; t += 20) {
      const double a = valueAt(k, K, t) / (valueAt(at(RHO, 0), RHO, t) * valueAt(cp, CP, t) * 4.184);
      EXPECT_NEAR(a, valueAt(dif, DIF, t), 0.03 * a) << t;
    }
  }
  EXPECT_GT(valueAt(at(K, 0, 1), K, 293), valueAt(at(K, 0, 0), K, 293));
}

// The tensile and yield strength after holds of 10,000 h of the O temper
// sheet (phase 0), the T6 and T6511 extrusions (1), the T73 (2) and the
// T76 and T651 tempers (3), one hold orientation each: the yield notes add
// the offset to the tensile notes, one reference for all; the O temper
// and the extrusions from 77 K, the others from 4 K with their cryogenic
// pieces to 20 K (the T73 tensile and both yield curves constant there);
// each curve joined, falling with temperature to its end and the yield
// below the tensile strength throughout.
TEST(AlAlloysP49, StrengthsAfterHolds) {
  const Material& m = alloy();
  const char* tempers[] = {"O temper", "T6 & T6511 tempers", "T73 temper", "T76 & T651 tempers"};
  const double first[] = {77, 77, 4, 4}, last[] = {643.16, 813.16, 813.16, 813.16};
  const std::string ref = str(at(UTS, 0, 0).getReference());
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData &u = at(UTS, q, 0), &y = at(YS, q, 0);
    for (int p : {UTS, YS}) {
      EXPECT_EQ(tempers[q], str(DataTest::phaseLabel(m, p, q)));
      EXPECT_EQ("10,000 h hold", str(DataTest::orientationLabel(m, p, q, 0)));
    }
    EXPECT_EQ(str(u.getNote()) + ", 0.2% offset", str(y.getNote()));
    EXPECT_TRUE(endsWith(str(u.getNote()), ", value after hold of 10,000 h"));
    EXPECT_EQ(ref, str(u.getReference()));
    EXPECT_EQ(ref, str(y.getReference()));
    for (const BlockOfData* d : {&u, &y}) {
      EXPECT_EQ(first[q], d->getTemperature(0));
      EXPECT_EQ(last[q], lastBreakpoint(*d));
    }
    if (first[q] == 4) {
      EXPECT_EQ(20.0, u.getTemperature(1));
      EXPECT_EQ(valueAt(y, YS, 4), valueAt(y, YS, 20));
    }
    expectPiecesJoin(u, UTS, 0.01);
    expectPiecesJoin(y, YS, 0.01);
    for (int k = 0; k < 60; ++k) {
      const double t = first[q] + (last[q] - first[q]) * k / 60, next = first[q] + (last[q] - first[q]) * (k + 1) / 60;
      EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << t;
      EXPECT_GE(valueAt(u, UTS, t), valueAt(u, UTS, next)) << t;
      EXPECT_GE(valueAt(y, YS, t), valueAt(y, YS, next)) << t;
    }
    EXPECT_GT(valueAt(y, YS, last[q]), 0.0);
  }
  EXPECT_EQ(valueAt(at(UTS, 2, 0), UTS, 4), valueAt(at(UTS, 2, 0), UTS, 20));
  EXPECT_GT(valueAt(at(UTS, 3, 0), UTS, 4), valueAt(at(UTS, 3, 0), UTS, 20));
}

// The elongation of T6 material along the rolling direction from 20 K to
// 300 K, one orientation for all: the thin and the thicker sheet, the bar
// and their average (phases 0 to 3), the notes naming the product, one
// reference of 1966; each curve joined, and the average curve within 0.2%
// of the mean of the three at every 5 K.
TEST(AlAlloysP49, ElongationOfT6SheetAndBar) {
  const Material& m = alloy();
  const char* products[] = {"LL(0.025 inch)LL sheet", "LL(0.125 inch)LL sheet", "LL(0.75 inch)LL bar",
                            "average of all"};
  const std::string ref = str(at(EL, 0, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("(1966)"));
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = at(EL, q, 0);
    EXPECT_EQ(products[q], str(DataTest::phaseLabel(m, EL, q)));
    EXPECT_EQ("T6 temper, longitudinal", str(DataTest::orientationLabel(m, EL, q, 0)));
    EXPECT_EQ(0u, str(d.getNote()).find("T6 temper, "));
    EXPECT_TRUE(endsWith(str(d.getNote()), ", longitudinal"));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(20.0, d.getTemperature(0));
    EXPECT_EQ(300.0, lastBreakpoint(d));
    expectPiecesJoin(d, EL, 1e-6);
  }
  for (int q = 0; q < 3; ++q) {
    EXPECT_NE(std::string::npos, str(at(EL, q, 0).getNote()).find(products[q])) << q;
  }
  for (double t = 20; t <= 300; t += 5) {
    const double mean =
        (valueAt(at(EL, 0, 0), EL, t) + valueAt(at(EL, 1, 0), EL, t) + valueAt(at(EL, 2, 0), EL, t)) / 3;
    EXPECT_NEAR(mean, valueAt(at(EL, 3, 0), EL, t), 0.2) << t;
  }
}

// The handbook's extrusions at 20 C (phases 1 to 4, the T62, T651X, T73
// and T7351X tempers) across and along the grain, and the annealed rod
// (phase 0): one page of the handbook per temper, the notes naming the
// conversion from engineering values, the rate not given; each curve from
// strain 0 rising to its end, the longitudinal one the stronger at yield,
// the annealed rod far the weakest.
TEST(AlAlloysP49, HandbookTensionCurvesAt20C) {
  const Material& m = alloy();
  const char* directions[] = {", transverse", ", longitudinal"};
  const std::string converted = str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  const std::string handbook = str(ReferencesGovernment::MIL_HDBK_5H_ROOT);
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(2, orientations(m, TSS, q));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = at(TSS, q, o);
      const std::string label = str(DataTest::orientationLabel(m, TSS, q, o));
      EXPECT_EQ(0u, label.find("tested at $$20C$$, " + str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR)));
      EXPECT_TRUE(endsWith(label, directions[o])) << label;
      EXPECT_EQ(0u, str(d.getNote()).find(str(DataTest::phaseLabel(m, TSS, q)) + ", extrusion, typical for "));
      EXPECT_TRUE(endsWith(str(d.getNote()), converted));
      EXPECT_EQ(0u, str(d.getReference()).find(handbook + ", p3-3"));
      EXPECT_EQ(str(at(TSS, q, 0).getReference()), str(d.getReference()));
      EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
      EXPECT_EQ(1e10, extraOf(d));
      EXPECT_EQ(0.0, d.getTemperature(0));
    }
    EXPECT_GT(valueAt(at(TSS, q, 1), TSS, 0), valueAt(at(TSS, q, 0), TSS, 0));
  }
  EXPECT_NE(str(at(TSS, 1, 0).getReference()), str(at(TSS, 2, 0).getReference()));
  const BlockOfData& rod = at(TSS, 0, 0);
  EXPECT_TRUE(endsWith(str(rod.getNote()), str(UserLabels::UTS_et_al_MPa_at_RT(241, 108, 11.9))));
  EXPECT_NEAR(108.0, valueAt(rod, TSS, 0), 0.5);
  EXPECT_GT(valueAt(rod, TSS, lastBreakpoint(rod)), 241.0);
  EXPECT_LT(valueAt(rod, TSS, lastBreakpoint(rod)), 0.7 * valueAt(at(TSS, 3, 0), TSS, 0));
}

// T6 bar (phase 5) from 20 K to 20 C at 3.3e-4/s and rod at 20 C at
// 4.4e-4/s and 800/s: the bar stronger at every strain the colder it is,
// the fast rod a little stronger than the slow one; the bar and the rod
// each keep one note and one reference.
TEST(AlAlloysP49, T6BarFrom20KAndRodAtHighRate) {
  const Material& m = alloy();
  EXPECT_EQ(6, orientations(m, TSS, 5));
  const double rates[] = {0.00033, 0.00033, 0.00033, 0.00033, 0.00044, 800};
  const double temperatures[] = {TempConversion::convertCtoK(20), 195.0, 76.0, 20.0, TempConversion::convertCtoK(20),
                                 TempConversion::convertCtoK(20)};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(TSS, 5, o);
    EXPECT_EQ(rates[o], extraOf(d));
    EXPECT_EQ(temperatures[o], d.getRefTemperatureK());
    EXPECT_EQ(0.0, d.getTemperature(0));
    const int lot = o < 4 ? 0 : 4;
    EXPECT_EQ(str(at(TSS, 5, lot).getNote()), str(d.getNote()));
    EXPECT_EQ(str(at(TSS, 5, lot).getReference()), str(d.getReference()));
    if (o > 0 && o < 4) {
      for (double x = 0; x <= 0.1; x += 0.01) {
        EXPECT_GT(valueAt(d, TSS, x), valueAt(at(TSS, 5, o - 1), TSS, x)) << x;
      }
    }
  }
  EXPECT_NE(str(at(TSS, 5, 0).getNote()), str(at(TSS, 5, 4).getNote()));
  EXPECT_NE(str(at(TSS, 5, 0).getReference()), str(at(TSS, 5, 4).getReference()));
  for (double x = 0; x <= 0.12; x += 0.01) {
    const double slow = valueAt(at(TSS, 5, 4), TSS, x), fast = valueAt(at(TSS, 5, 5), TSS, x);
    EXPECT_GT(fast, slow) << x;
    EXPECT_LT(fast, 1.1 * slow) << x;
  }
}

// Hot tension of solution-annealed sheet (phase 6) at 300 C to 450 C and
// 0.01/s to 1/s, orientation 3 x temperature + rate: one note, reference
// and tested composition, the test temperature converted at load; each
// curve joined on 0 to 0.2, rising to its peak at its first inner
// breakpoint and not rising after it, the peak higher at the faster rate
// and the lower temperature; the two four-piece curves hold their steady
// stress over the third piece.
TEST(AlAlloysP49, HotTensionOfSolutionAnnealedSheet) {
  const Material& m = alloy();
  ASSERT_EQ(12, orientations(m, TSS, 6));
  const BlockOfData& first = at(TSS, 6, 0);
  const double rates[] = {0.01, 0.1, 1.0};
  EXPECT_NE(str(m.getComposition()), str(first.getComposition()));
  double peak[4][3];
  for (int t = 0; t < 4; ++t) {
    for (int r = 0; r < 3; ++r) {
      const int o = 3 * t + r;
      SCOPED_TRACE(o);
      const BlockOfData& d = at(TSS, 6, o);
      EXPECT_EQ(str(first.getNote()), str(d.getNote()));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
      EXPECT_EQ(TempConversion::convertCtoK(300 + 50 * t), d.getRefTemperatureK());
      EXPECT_EQ(rates[r], extraOf(d));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(0.2, lastBreakpoint(d));
      expectPiecesJoin(d, TSS, 1e-6);
      const double top = d.getTemperature(1);
      peak[t][r] = valueAt(d, TSS, top);
      for (int k = 0; k < 50; ++k) {
        EXPECT_LT(valueAt(d, TSS, top * k / 50), valueAt(d, TSS, top * (k + 1) / 50)) << k;
        const double x = top + (0.2 - top) * k / 50, next = top + (0.2 - top) * (k + 1) / 50;
        EXPECT_GE(valueAt(d, TSS, x) + 1e-9, valueAt(d, TSS, next)) << x;
      }
      EXPECT_GT(valueAt(d, TSS, 0.2), 0.8 * peak[t][r]);
      if (d.getNumOfEqu() == 4) {
        const double a = d.getTemperature(2), b = d.getTemperature(3);
        EXPECT_EQ(valueAt(d, TSS, 0.75 * a + 0.25 * b), valueAt(d, TSS, 0.25 * a + 0.75 * b));
      }
    }
  }
  for (int t = 0; t < 4; ++t) {
    for (int r = 0; r < 3; ++r) {
      if (r > 0) {
        EXPECT_GT(peak[t][r], peak[t][r - 1]) << t << "|" << r;
      }
      if (t > 0) {
        EXPECT_LT(peak[t][r], peak[t - 1][r]) << t << "|" << r;
      }
    }
  }
  EXPECT_EQ(4, at(TSS, 6, 3).getNumOfEqu());
  EXPECT_EQ(4, at(TSS, 6, 6).getNumOfEqu());
}

// Quenched sheet tested after ageing at room temperature (phase 7, version
// 956): the hold in each label is the hold its note states, the stated
// yield at strain 0 rising with the hold, and at the last strain each
// curve's slope equals its stress as necking sets in.
TEST(AlAlloysP49, NaturallyAgedSheet) {
  const Material& m = alloy();
  ASSERT_EQ(6, orientations(m, TSS, 7));
  const BlockOfData& first = at(TSS, 7, 0);
  EXPECT_NE(str(first.getComposition()), str(at(TSS, 6, 0).getComposition()));
  EXPECT_NE(std::string::npos, str(first.getNote()).find("tested immediately after quenching, "));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(TSS, 7, o);
    EXPECT_EQ(str(first.getReference()), str(d.getReference()));
    EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    EXPECT_EQ(0.00025, extraOf(d));
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    const std::string label = str(DataTest::orientationLabel(m, TSS, 7, o)), note = str(d.getNote());
    const std::string::size_type after = label.find("after "), h = label.find(" h at room temperature");
    ASSERT_NE(std::string::npos, h);
    if (o > 0) {
      EXPECT_NE(std::string::npos, note.find("tested " + label.substr(after, h - after) + " h at room temperature, "));
    }
    EXPECT_TRUE(endsWith(note, "% uniform elongation")) << note;
    const double last = lastBreakpoint(d), top = valueAt(d, TSS, last);
    EXPECT_NEAR(top, (top - valueAt(d, TSS, last - 1e-5)) / 1e-5, 0.01 * top);
    if (o > 0) {
      EXPECT_GT(valueAt(d, TSS, 0), valueAt(at(TSS, 7, o - 1), TSS, 0));
    }
  }
}

// Compression of T651 bar at 1/s (phase 0) and 0.01/s (phase 1) from 20 C
// to 500 C (orientations 0 to 5, the temperature converted at load): one
// note, two joined citations and the tested composition; each curve from
// strain 0 joined, rising to its peak at its first inner breakpoint (the
// source's curve at 20 C and 1/s peaks at 0.143, 0.1 MPa above it, so
// the rise is checked to 0.9 of it) and not rising after it, the peak
// lower at the slow rate and falling with temperature.
TEST(AlAlloysP49, CompressionOfT651Bar) {
  const Material& m = alloy();
  const BlockOfData& first = at(CSS, 0, 0);
  EXPECT_NE(std::string::npos, str(first.getReference()).find("|||"));
  EXPECT_NE(str(m.getComposition()), str(first.getComposition()));
  EXPECT_NE(str(at(TSS, 6, 0).getComposition()), str(first.getComposition()));
  const double rates[] = {1.0, 0.01};
  double peak[2][6];
  for (int q = 0; q < 2; ++q) {
    ASSERT_EQ(6, orientations(m, CSS, q)) << q;
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(q * 10 + o);
      const BlockOfData& d = at(CSS, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(o == 0 ? 20 : 100 * o) + "C$$",
                str(DataTest::orientationLabel(m, CSS, q, o)));
      EXPECT_EQ(TempConversion::convertCtoK(o == 0 ? 20 : 100 * o), d.getRefTemperatureK());
      EXPECT_EQ(rates[q], extraOf(d));
      EXPECT_EQ(str(first.getNote()), str(d.getNote()));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      expectPiecesJoin(d, CSS, 1e-3);
      const double top = d.getTemperature(1), last = lastBreakpoint(d);
      peak[q][o] = valueAt(d, CSS, top);
      for (int k = 0; k < 50; ++k) {
        if (k < 45) {
          EXPECT_LT(valueAt(d, CSS, top * k / 50), valueAt(d, CSS, top * (k + 1) / 50)) << k;
        }
        const double x = top + (last - top) * k / 50, next = top + (last - top) * (k + 1) / 50;
        EXPECT_GE(valueAt(d, CSS, x) + 1e-9, valueAt(d, CSS, next)) << x;
      }
      EXPECT_NEAR(peak[q][o], valueAt(d, CSS, 0.96 * top), 0.001 * peak[q][o]);
      EXPECT_GT(valueAt(d, CSS, last), 0.85 * peak[q][o]);
      if (o > 0) {
        EXPECT_LT(peak[q][o], peak[q][o - 1]);
      }
    }
  }
  for (int o = 0; o < 6; ++o) {
    EXPECT_LT(peak[1][o], peak[0][o]) << o;
  }
}

// S-N curves: flexure of T6 bar (phase 0), axial fatigue of T6 sheet
// (phase 1), both of one source, and the cold-spray repaired plate
// (phase 2, ln-ln, its own source and version), with their R ratio, Kt,
// test temperature, range and pieces.  Labels and notes end with the
// maximum-stress kind; each curve is joined and never rises; the sheet's
// curves but the last end on a constant, the repaired plate's lines meet
// their plateau at the inner breakpoint.  Colder lies above warmer,
// notched below smooth, the repaired plate between the notched and the
// base material; the repaired notes share the cold-spray text.
TEST(AlAlloysP49, FatigueCurves) {
  const Material& m = alloy();
  const double RT = TempConversion::convertCtoK(20), F110 = TempConversion::convertFtoK(-110);
  const struct {
    int phase, orientation;
    double R, Kt, T, first, last;
    int pieces;
  } rows[] = {
      {0, 0, -1, 1, RT, 1e3, 6e6, 1},     {0, 1, -1, 1, F110, 2e3, 4e6, 1},   {0, 2, -1, 1, 77.6, 4e3, 1e6, 1},
      {0, 3, -1, 3.2, RT, 4e3, 1e7, 1},   {0, 4, -1, 3.2, F110, 8e3, 1e7, 1}, {0, 5, -1, 3.2, 77.6, 8e3, 1e7, 1},
      {0, 6, -1, 3.2, 20.4, 4e3, 1e6, 1}, {1, 0, -1, 1, RT, 1e3, 1e7, 2},     {1, 1, -1, 1, 77.6, 2e3, 1e7, 3},
      {1, 2, -1, 1, 20.4, 1e3, 1e7, 3},   {1, 3, -1, 3.5, RT, 1e3, 8e6, 2},   {1, 4, -1, 3.5, 77.6, 400, 4e6, 2},
      {1, 5, -1, 3.5, 20.4, 400, 2e6, 2}, {2, 0, 0.1, 1, RT, 29000, 1e6, 2},  {2, 1, 0.1, 2.19, RT, 9300, 1.3e6, 1},
      {2, 2, 0.1, 1, RT, 5800, 1e6, 2},   {2, 3, 0.1, 1, RT, 6500, 1e6, 2},
  };
  const int perPhase[] = {7, 6, 4};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(perPhase[q], orientations(m, SN, q)) << q;
  }
  const std::string maximumStress =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.phase) + "|" + std::to_string(r.orientation));
    const BlockOfData& d = at(SN, r.phase, r.orientation);
    EXPECT_EQ(r.R, extraOf(d));
    EXPECT_EQ(r.Kt, d.KtForFatigue);
    EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(r.T, d.getRefTemperatureK());
    EXPECT_EQ(r.phase == 2 ? 3 : 7, (int)d.getEquationType());
    EXPECT_EQ(r.first, d.getTemperature(0));
    EXPECT_EQ(r.last, lastBreakpoint(d));
    EXPECT_EQ(r.pieces, d.getNumOfEqu());
    EXPECT_TRUE(endsWith(str(d.getNote()), maximumStress));
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, SN, r.phase, r.orientation)), maximumStress));
    EXPECT_EQ(str(at(SN, r.phase == 2 ? 2 : 0, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(str(at(SN, r.phase, 0).getNote()), r.phase == 2 ? str(at(SN, 2, 0).getNote()) : str(d.getNote()));
    expectPiecesJoin(d, SN, 1e-6);
    for (int k = 0; k < 40; ++k) {
      const double n = r.first * std::pow(r.last / r.first, k / 40.0),
                   next = r.first * std::pow(r.last / r.first, (k + 1) / 40.0);
      EXPECT_GT(valueAt(d, SN, n), 0.0);
      EXPECT_GE(valueAt(d, SN, n) + 1e-9, valueAt(d, SN, next)) << n;
    }
    const double inner = d.getTemperature(d.getNumOfEqu() - 1);
    if (r.phase == 1 && r.orientation < 5) {
      EXPECT_NEAR(valueAt(d, SN, inner), valueAt(d, SN, r.last), 1e-6);
    }
    if (r.phase == 2 && r.pieces == 2) {
      EXPECT_NEAR(valueAt(d, SN, inner), valueAt(d, SN, r.last), 1e-6);
      EXPECT_GT(valueAt(d, SN, 0.5 * inner), valueAt(d, SN, inner) * 1.01);
    }
  }
  EXPECT_NE(str(at(SN, 0, 0).getReference()), str(at(SN, 2, 0).getReference()));
  EXPECT_NE(str(at(SN, 0, 0).getNote()), str(at(SN, 1, 0).getNote()));
  // the repaired plate's notes differ only in the damage before the shared cold-spray text
  const std::string groove = str(at(SN, 2, 2).getNote()), dent = str(at(SN, 2, 3).getNote()),
                    notched = str(at(SN, 2, 1).getNote());
  const std::string sprayed = groove.substr(notched.size() - maximumStress.size());
  EXPECT_TRUE(endsWith(dent, sprayed));
  EXPECT_EQ(notched.substr(0, notched.size() - maximumStress.size()),
            groove.substr(0, notched.size() - maximumStress.size()));
  EXPECT_NE(std::string::npos, sprayed.find("HV, "));
  // lower curve below upper curve (phase|orientation pairs) over their common range
  const int pairs[][4] = {{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 3, 0, 0}, {0, 4, 0, 1}, {0, 5, 0, 2}, {0, 3, 0, 4},
                          {0, 4, 0, 5}, {0, 5, 0, 6}, {1, 0, 1, 1}, {1, 1, 1, 2}, {1, 3, 1, 0}, {1, 4, 1, 1},
                          {1, 5, 1, 2}, {1, 3, 1, 4}, {1, 4, 1, 5}, {2, 1, 2, 2}, {2, 2, 2, 0}, {2, 3, 2, 0}};
  for (const auto& p : pairs) {
    const BlockOfData &lower = at(SN, p[0], p[1]), &upper = at(SN, p[2], p[3]);
    const double lo = std::fmax(lower.getTemperature(0), upper.getTemperature(0)),
                 hi = std::fmin(lastBreakpoint(lower), lastBreakpoint(upper));
    for (int k = 0; k <= 10; ++k) {
      const double n = lo * std::pow(hi / lo, k / 10.0);
      EXPECT_LT(valueAt(lower, SN, n), valueAt(upper, SN, n)) << p[0] << p[1] << "|" << p[2] << p[3] << " at " << n;
    }
  }
}

// Strain-life curves at 20 C and R = -1 of T6 sheet (phase 0) and of T6
// and T651 bar (phases 1 and 2), one orientation each, ln-ln in cycles:
// labels and notes end with the equivalent-strain-range kind, one
// reference; the two bar conditions carry one curve from 13 cycles, the
// sheet's runs from 100; each falls with cycles, the bar above the sheet
// at 100 cycles and below it from 1E4 on.
TEST(AlAlloysP49, StrainLifeCurves) {
  const Material& m = alloy();
  const std::string range =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::EN_EQUIVALENT_STRAIN_RANGE));
  const BlockOfData &sheet = at(EN, 0, 0), &bar = at(EN, 1, 0), &t651 = at(EN, 2, 0);
  const double first[] = {100, 13, 13}, last[] = {1e8, 5e7, 5e7};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(1, orientations(m, EN, q));
    const BlockOfData& d = at(EN, q, 0);
    EXPECT_EQ("tested at $$20C$$, R = -1, axial, " + range, str(DataTest::orientationLabel(m, EN, q, 0)));
    EXPECT_TRUE(
        endsWith(str(d.getNote()),
                 ", axial loading, " + std::string(q ? "same data given for T6 and T651 conditions, " : "") + range));
    EXPECT_EQ(str(sheet.getReference()), str(d.getReference()));
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(1.0, d.KtForFatigue);
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ(first[q], d.getTemperature(0));
    EXPECT_EQ(last[q], lastBreakpoint(d));
    for (double n = first[q]; n < last[q]; n *= 1.5) {
      EXPECT_GT(valueAt(d, EN, n), valueAt(d, EN, std::fmin(1.5 * n, last[q]))) << n;
      EXPECT_GT(valueAt(d, EN, n), 0.0);
    }
  }
  EXPECT_EQ(0u, str(sheet.getNote()).find("sheet T6 temper, "));
  EXPECT_EQ(0u, str(bar.getNote()).find("bar T6 temper, "));
  EXPECT_EQ(0u, str(t651.getNote()).find("bar T651 condition, "));
  expectSameCurve(bar, t651);
  EXPECT_NE(str(sheet.getEquation(0)), str(bar.getEquation(0)));
  EXPECT_GT(valueAt(bar, EN, 100), valueAt(sheet, EN, 100));
  for (double n = 1e4; n <= 5e7; n *= 10) {
    EXPECT_LT(valueAt(bar, EN, n), valueAt(sheet, EN, n)) << n;
  }
}

// Stress rupture of the T6 and T6511 extrusions, the T6 and T651, the T73
// and the T76 and T651 tempers (phases 0 to 3) at 75 F to 600 F
// (orientations 0 to 7, the temperatures converted at load) and their
// master curves (orientation 8, C = 19 from 297 K to 589 K, two joined
// pieces): each phase one note for all nine sets and one reference for
// its curves, ln-ln from 0.1 h to 1000 h (10000 h at 300 F); the curves
// the source gives alike are one text, the rest their own; each curve
// falls with time, lies below the one of the next lower temperature and
// within its master curve's spread of it; at 75 F the extrusions are the
// strongest and the T73 temper the weakest.
TEST(AlAlloysP49, StressRupture) {
  const Material& m = alloy();
  const double kelvin[] = {F(75), C(100), F(300), F(350), F(400), F(450), F(500), F(600)};
  const char* labels[] = {"75F", "100C", "300F", "350F", "400F", "450F", "500F", "600F"};
  const int spread[] = {20, 15, 15, 20};
  const double inner[] = {9.58, 9.25, 8.44, 8.05};
  // the phase whose curve a phase shares at each temperature (its own: itself)
  const int sharedWith[4][8] = {
      {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2, 0, 0}, {3, 3, 3, 3, 3, 0, 0, 0}};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    ASSERT_EQ(9, orientations(m, SR, q));
    const BlockOfData& master = at(SR, q, 8);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), str(DataTest::orientationLabel(m, SR, q, 8)));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE), str(master.getReference()));
    EXPECT_EQ(6, (int)master.getEquationType());
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    EXPECT_EQ(19.0, master.getLMP_Constant());
    EXPECT_EQ(297, master.getLMP_MinT());
    EXPECT_EQ(589, master.getLMP_MaxT());
    EXPECT_EQ(spread[q], master.getLMP_info().percentSpread);
    ASSERT_EQ(2, master.getNumOfEqu());
    EXPECT_EQ(5.33, master.getTemperature(0));
    EXPECT_EQ(inner[q], master.getTemperature(1));
    EXPECT_EQ(12.96, master.getTemperature(2));
    expectPiecesJoin(master, SR, 1e-5);
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& d = at(SR, q, o);
      EXPECT_EQ(std::string("tested at $$") + labels[o] + "$$", str(DataTest::orientationLabel(m, SR, q, o)));
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(str(master.getNote()), str(d.getNote()));
      EXPECT_EQ(str(ReferencesAlAlloys::ASM_AL_1999), str(d.getReference()));
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(o == 2 ? 10000.0 : 1000.0, lastBreakpoint(d));
      const BlockOfData& owner = at(SR, sharedWith[q][o], o);
      expectSameCurve(owner, d);
      if (sharedWith[q][o] == q && q > 0) {
        EXPECT_NE(str(at(SR, 0, o).getEquation(0)), str(d.getEquation(0)));
      }
      for (double h = 0.1; h < lastBreakpoint(d); h *= 2) {
        const double v = valueAt(d, SR, h);
        EXPECT_GT(v, valueAt(d, SR, std::fmin(2 * h, lastBreakpoint(d)))) << h;
        if (o > 0 && h <= 1000) {
          EXPECT_LT(v, valueAt(at(SR, q, o - 1), SR, h)) << h;
        }
        const double onMaster = valueAt(master, SR, LarsonMillerCheck::parameter(kelvin[o], 19.0, h));
        EXPECT_NEAR(onMaster, v, spread[q] / 100.0 * v) << h;
      }
    }
  }
  EXPECT_NE(str(at(SR, 0, 0).getNote()), str(at(SR, 1, 0).getNote()));
  for (int q = 1; q < 4; ++q) {
    EXPECT_NE(str(at(SR, 0, 8).getEquation(0)), str(at(SR, q, 8).getEquation(0))) << q;
    for (double h = 0.1; h <= 1000; h *= 10) {
      EXPECT_EQ(valueAt(at(SR, 0, 6), SR, h), valueAt(at(SR, q, 6), SR, h)) << q;
      EXPECT_LT(valueAt(at(SR, q, 0), SR, h), valueAt(at(SR, 0, 0), SR, h)) << q;
      if (q != 2) {
        EXPECT_GT(valueAt(at(SR, q, 0), SR, h), valueAt(at(SR, 2, 0), SR, h)) << q;
      }
    }
  }
}

// Creep strength of the T6 temper at 0.5%, 1% and 2% total strain
// (phases 0 to 2) at 250 F to 350 F from 1 h to 1000 h and their master
// curves (C 17, 16 and 15, after the last temperature): each phase one
// label and note for all its sets, the level as the extra value, the
// test temperature converted at load; each curve falls with time, lies
// above the level below at its temperature and time and below the T6 and
// T651 rupture strength, and within its master curve's 10% of it.
TEST(AlAlloysP49, CreepStrengthOfT6Temper) {
  const Material& m = alloy();
  const double levels[] = {0.5, 1, 2}, constants[] = {17, 16, 15}, x0[] = {7.17, 6.3, 5.91}, x1[] = {9.0, 8.55, 8.1};
  const int minT[] = {422, 394, 394};
  const std::vector<std::vector<double>> kelvin = {
      {F(300), F(350)}, {F(250), F(300), F(350)}, {F(250), F(300), F(350)}};
  const std::string ref = str(at(CS, 0, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("55-150"));
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const int n = (int)kelvin[q].size();
    ASSERT_EQ(n + 1, orientations(m, CS, q));
    const BlockOfData& master = at(CS, q, n);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), str(DataTest::orientationLabel(m, CS, q, n)));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(master.getReference()));
    EXPECT_EQ(constants[q], master.getLMP_Constant());
    EXPECT_EQ(minT[q], master.getLMP_MinT());
    EXPECT_EQ(450, master.getLMP_MaxT());
    EXPECT_EQ(10, master.getLMP_info().percentSpread);
    EXPECT_EQ(x0[q], master.getTemperature(0));
    EXPECT_EQ(x1[q], lastBreakpoint(master));
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    EXPECT_EQ(levels[q], extraOf(master));
    EXPECT_TRUE(endsWith(str(DataTest::phaseLabel(m, CS, q)), "total strain, T6 temper"));
    for (int o = 0; o < n; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(kelvin[q][o], d.getRefTemperatureK());
      EXPECT_EQ(levels[q], extraOf(d));
      EXPECT_EQ(str(master.getNote()), str(d.getNote()));
      EXPECT_EQ(ref, str(d.getReference()));
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(1.0, d.getTemperature(0));
      EXPECT_EQ(1000.0, lastBreakpoint(d));
      for (double h = 1; h < 1000; h *= 1.5) {
        const double v = valueAt(d, CS, h);
        EXPECT_GT(v, valueAt(d, CS, std::fmin(1.5 * h, 1000.0))) << h;
        EXPECT_LT(v, valueAt(at(SR, 1, o + (n == 2 ? 2 : 1)), SR, h)) << h;
        EXPECT_NEAR(valueAt(master, CS, LarsonMillerCheck::parameter(kelvin[q][o], constants[q], h)), v, 0.1 * v) << h;
        if (q > 0) {
          const int below = q == 1 ? o - 1 : o;
          if (below >= 0) {
            EXPECT_GT(v, valueAt(at(CS, q - 1, below), CS, h)) << h;
          }
        }
      }
    }
  }
}

// Isochronous creep of the T6 temper at 250 F to 350 F (phases 0 to 5),
// orientation the time's place among 0.1 h to 10,000 h: the labels, the
// time as the extra value and in the note with the strain that ends the
// first piece (0.01 where the 0.5% master curve does not reach, else
// 0.005); each curve from zero, rising, joined, above the longer one
// from where both have a level, and at 0.005, 0.01 and 0.02 the master
// curve of that level at its
// parameter (within 10% for the source's curve at 250 F after 1 h).
TEST(AlAlloysP49, IsochronousCreepOfT6Temper) {
  const Material& m = alloy();
  const double kelvin[] = {F(250), F(270), F(290), F(310), F(330), F(350)};
  const int firstO[] = {1, 1, 1, 0, 0, 0}, lastO[] = {7, 7, 8, 7, 6, 6};
  const int twoPieces[][2] = {{1, 2}, {1, -1}, {1, -1}, {0, -1}, {0, -1}, {-1, -1}};
  const char* times[] = {"0.1", "1", "10", "30", "100", "300", "1,000", "3,000", "10,000"};
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000};
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(lastO[q] - firstO[q] + 1, orientations(m, IC, q)) << q;
    for (int o = firstO[q]; o <= lastO[q]; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(IC, q, o);
      const bool two = o == twoPieces[q][0] || o == twoPieces[q][1];
      EXPECT_EQ(two ? 2 : 3, d.getNumOfEqu());
      EXPECT_EQ(two ? 0.01 : 0.005, d.getTemperature(1));
      EXPECT_EQ(std::string(times[o]) + " h", str(DataTest::orientationLabel(m, IC, q, o)));
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(kelvin[q], d.getRefTemperatureK());
      EXPECT_EQ("T6 temper, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(d.getTemperature(1), times[o])),
                str(d.getNote()));
      EXPECT_EQ(str(at(CS, 0, 0).getReference()), str(d.getReference()));
      expectIsochronousShape(d, nullptr, 0.02);
      if (o < lastO[q]) {
        // above the longer curve from where both stand on their levels
        const BlockOfData& longer = at(IC, q, o + 1);
        const double from = std::fmax(d.getTemperature(1), longer.getTemperature(1));
        for (int s = 0; s <= 10; ++s) {
          const double x = from + (0.02 - from) * s / 10;
          EXPECT_GT(valueAt(d, IC, x), valueAt(longer, IC, x)) << x;
        }
      }
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k), v = valueAt(d, IC, strain);
        const int level = strain == 0.005 ? 0 : strain == 0.01 ? 1 : 2;
        const BlockOfData& master = at(CS, level, level == 0 ? 2 : 3);
        const double x = LarsonMillerCheck::parameter(kelvin[q], master.getLMP_Constant(), hours[o]);
        EXPECT_NEAR(valueAt(master, CS, x), v, (q == 0 && o == 1 ? 0.1 : 1e-6) * v) << strain;
      }
    }
  }
  EXPECT_EQ("1 h", str(DataTest::orientationLabel(m, IC, 0, 1)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, 0, 0));
}

namespace {

/// The handbook's four tempers as their creep data stand: the first
/// creep-strength phase (0.1% to 1% total strain follow it), the first
/// isochronous phase and the test temperatures of those, the isochronous
/// builder's Larson-Miller wording, and per level the orientations held
/// (0 75 F, 1 100 C, 2 300 F), the 75 F curve's last hour and the master
/// curve's constant (0: none), spread and range.
struct HandbookTemper {
  int creepPhase, icPhase;
  std::vector<double> icKelvin;
  bool fromMasters;
  std::vector<int> held[4];
  double last75F[4], constant[4];
  int spread[4];
  double x0[4], x1[4];
};

const HandbookTemper& handbookTemper(int k) {
  const double A = F(75), B = C(100), D = F(300), E250 = F(250);
  // clang-format off
  static const HandbookTemper tempers[] = {
      {3, 6, {A, B, D}, false, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}, {1000, 1000, 1000, 1000},
       {26, 26, 26, 26}, {10, 10, 15, 15}, {7.42, 7.42, 7.42, 7.42}, {12.24, 12.24, 12.24, 12.67}},
      {7, 9, {A, B, E250, D}, true, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}, {1000, 1000, 1000, 1000},
       {26, 26, 26, 26}, {5, 10, 10, 10}, {7.42, 7.42, 7.42, 7.42}, {12.24, 12.24, 12.24, 12.67}},
      {11, 13, {A, B, D}, false, {{1, 2}, {1, 2}, {1, 2}, {0, 1, 2}}, {0, 0, 0, 100}, {0, 0, 0, 17}, {0, 0, 0, 15},
       {0, 0, 0, 4.75}, {0, 0, 0, 8.87}},
      {15, 16, {A, B, D}, false, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}, {100, 1000, 1000, 1000},
       {0, 0, 0, 22}, {0, 0, 0, 15}, {0, 0, 0, 6.23}, {0, 0, 0, 10.98}},
  };
  // clang-format on
  return tempers[k];
}

}  // namespace

// Creep strength of the handbook's tempers (the T6 and T6511 extrusions,
// the T6 and T651, the T73 and the T76 and T651 tempers) at 0.1% to 1%
// total strain: each phase the orientations its temper holds (the T73
// temper's lower levels at 100 C and 300 F only), one note, the level as
// the extra value, the curves from 0.1 h, the 1% curves at 300 F in two
// pieces to 10000 h (one text for the extrusions and the T6 and T651
// tempers), master curves where the source gives them, one slot after the
// temperatures; each curve falls with time, lies above the level below,
// within its master curve's spread of it and below the temper's rupture
// strength.
TEST(AlAlloysP49, CreepStrengthOfHandbookTempers) {
  const Material& m = alloy();
  const double kelvin[] = {F(75), C(100), F(300)}, levels[] = {0.1, 0.2, 0.5, 1};
  const std::string ref = str(ReferencesAlAlloys::ASM_AL_1999);
  for (int k = 0; k < 4; ++k) {
    const HandbookTemper& t = handbookTemper(k);
    for (int l = 0; l < 4; ++l) {
      const int q = t.creepPhase + l;
      SCOPED_TRACE(q);
      const BlockOfData* master = DataTest::dataSet(m, CS, q, 3);
      EXPECT_EQ(t.constant[l] > 0, master != nullptr);
      EXPECT_EQ((int)t.held[l].size() + (master ? 1 : 0), orientations(m, CS, q));
      if (master) {
        EXPECT_EQ(t.constant[l], master->getLMP_Constant());
        EXPECT_EQ(297, master->getLMP_MinT());
        EXPECT_EQ(423, master->getLMP_MaxT());
        EXPECT_EQ(t.spread[l], master->getLMP_info().percentSpread);
        EXPECT_EQ(t.x0[l], master->getTemperature(0));
        EXPECT_EQ(t.x1[l], lastBreakpoint(*master));
        EXPECT_EQ(levels[l], extraOf(*master));
        EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE),
                  str(master->getReference()));
      }
      const std::string note = str(at(CS, q, t.held[l][0]).getNote());
      for (int o : t.held[l]) {
        SCOPED_TRACE(o);
        const BlockOfData& d = at(CS, q, o);
        EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
        EXPECT_EQ(levels[l], extraOf(d));
        EXPECT_EQ(note, str(d.getNote()));
        EXPECT_EQ(ref, str(d.getReference()));
        EXPECT_EQ(7, (int)d.getEquationType());
        EXPECT_EQ(0.1, d.getTemperature(0));
        const bool two = l == 3 && o == 2;
        EXPECT_EQ(two ? 2 : 1, d.getNumOfEqu());
        EXPECT_EQ(two ? 10000.0 : o == 0 ? t.last75F[l] : 1000.0, lastBreakpoint(d));
        if (two) {
          EXPECT_EQ(100.0, d.getTemperature(1));
          expectPiecesJoin(d, CS, 1e-3);
        }
        const double end = lastBreakpoint(d);
        for (double h = 0.1; h < end; h *= 1.5) {
          const double v = valueAt(d, CS, h);
          EXPECT_GT(v, valueAt(d, CS, std::fmin(1.5 * h, end))) << h;
          if (l > 0 && DataTest::dataSet(m, CS, q - 1, o) && h <= lastBreakpoint(at(CS, q - 1, o))) {
            EXPECT_GT(v, valueAt(at(CS, q - 1, o), CS, h)) << h;
          }
          if (master) {
            const double x = LarsonMillerCheck::parameter(kelvin[o], t.constant[l], h);
            EXPECT_NEAR(valueAt(*master, CS, x), v, t.spread[l] / 100.0 * v) << h;
          }
          // below the temper's rupture strength (the source's own 1% curve at 300 F passes it by up to 5.1%)
          EXPECT_LT(v, (two && k < 2 ? 1.055 : 1.0) * valueAt(at(SR, k, o), SR, h)) << h;
        }
      }
    }
  }
  expectSameCurve(at(CS, 6, 2), at(CS, 10, 2));
  EXPECT_NE(str(at(CS, 6, 2).getNote()), str(at(CS, 10, 2).getNote()));
  for (int q : {11, 12, 13}) {
    EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, q, 0)) << q;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, q, 3)) << q;
  }
}

// Isochronous creep of the handbook's tempers at their test temperatures:
// 0.1 h to 1000 h (the T6 and T651 tempers to 1,000,000 h where their
// master curves reach, the extrusions at 75 F to 100 h, the T73 temper at
// 75 F after 0.1 h only), the labels with their commas, the time as the
// extra value, the note of the temper and of the first piece's strain (the
// Larson-Miller wording for the T6 and T651 tempers); each curve from
// zero, rising, joined and above the longer one from where both have a
// level, at each breakpoint the creep strength of that strain's level at
// its temperature and time (read from the master curve for the T6 and
// T651 tempers).
TEST(AlAlloysP49, IsochronousCreepOfHandbookTempers) {
  const Material& m = alloy();
  const char* times[] = {"0.1",   "1",      "10",     "30",      "100",     "300",      "1,000",
                         "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
  const int shortList[] = {0, 1, 2, 4, 6};
  const int held[4][4] = {{4, 5, 5, 0}, {13, 13, 11, 7}, {1, 5, 5, 0}, {5, 5, 5, 0}};
  const double levels[] = {0.1, 0.2, 0.5, 1};
  int curves = 0;
  for (int k = 0; k < 4; ++k) {
    const HandbookTemper& t = handbookTemper(k);
    const std::string prefix = str(at(CS, t.creepPhase + 3, 1).getNote())
                                   .substr(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()).size() + 2);
    for (int i = 0; i < (int)t.icKelvin.size(); ++i) {
      const int q = t.icPhase + i, n = held[k][i];
      ASSERT_EQ(n, orientations(m, IC, q)) << q;
      for (int o = 0; o < n; ++o) {
        SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
        const int slot = t.fromMasters ? o : shortList[o];
        const BlockOfData& d = at(IC, q, o);
        ++curves;
        EXPECT_EQ(std::string(times[slot]) + " h", str(DataTest::orientationLabel(m, IC, q, o)));
        EXPECT_EQ(hours[slot], extraOf(d));
        EXPECT_EQ(t.icKelvin[i], d.getRefTemperatureK());
        const double first = d.getTemperature(1);
        EXPECT_EQ(prefix + ", " +
                      str(t.fromMasters ? FunctionsForDataInput::getTotalStrain_IC_Note(first, times[slot])
                                        : FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(first, times[slot])),
                  str(d.getNote()));
        EXPECT_EQ(str(ReferencesAlAlloys::ASM_AL_1999), str(d.getReference()));
        expectIsochronousShape(d, nullptr, 0.01);
        if (o + 1 < n) {
          const BlockOfData& longer = at(IC, q, o + 1);
          const double from = std::fmax(first, longer.getTemperature(1));
          for (int s = 0; s <= 10; ++s) {
            const double x = from + (0.01 - from) * s / 10;
            EXPECT_GT(valueAt(d, IC, x), valueAt(longer, IC, x)) << x;
          }
        }
        const int orientation = t.icKelvin[i] == F(75) ? 0 : t.icKelvin[i] == C(100) ? 1 : 2;
        for (int b = 1; b <= d.getNumOfEqu(); ++b) {
          const double strain = d.getTemperature(b), v = valueAt(d, IC, strain);
          const int l = strain == 0.001 ? 0 : strain == 0.002 ? 1 : strain == 0.005 ? 2 : 3;
          EXPECT_EQ(levels[l] / 100, strain);
          const BlockOfData* master = DataTest::dataSet(m, CS, t.creepPhase + l, 3);
          const BlockOfData* level = DataTest::dataSet(m, CS, t.creepPhase + l, orientation);
          if (t.fromMasters) {
            ASSERT_TRUE(master);
            const double x = LarsonMillerCheck::parameter(t.icKelvin[i], master->getLMP_Constant(), hours[slot]);
            EXPECT_NEAR(valueAt(*master, CS, x), v, 1e-6 * v) << strain;
          } else if (level && hours[slot] <= lastBreakpoint(*level)) {
            EXPECT_NEAR(valueAt(*level, CS, hours[slot]), v, (l == 3 && orientation == 2 && k < 2 ? 0.1 : 0.003) * v)
                << strain;
          }
        }
      }
    }
  }
  EXPECT_EQ(84, curves);
  EXPECT_EQ("1,000,000 h", str(DataTest::orientationLabel(m, IC, 9, 12)));
  EXPECT_EQ(1e6, extraOf(at(IC, 9, 12)));
  EXPECT_EQ(0.005, at(IC, 13, 0).getTemperature(1));
  EXPECT_EQ(0.002, at(IC, 16, 4).getTemperature(1));
}
