// Alloy 7075 (one class), its first part: identity, the expansion of 7075
// with its density, the thermal conductivity, diffusivity and specific
// heat, the elastic constants, the resistivity and conductivity of two
// tempers, the emissivity of a polished surface and the tensile and yield
// strength of four tempers after holds of 10,000 h and the elongation of
// T6 sheet and bar from 20 K.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int EPS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
              YS = DefinePropNames::YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION;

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

// One record so far of 31 curves, with its seven designations and other
// names; the conductivity and the emissivity add versions to the default,
// the liquid's conductivity has its own.
TEST(AlAlloysP49, TheRecord) {
  const Grades& g = p49();
  ASSERT_EQ(g.start() + 1, g.end());
  const RecordCounts row = {
      86, "7075", "QQ-A-430 2L95", 31,
      0,  748.15, 913.15,          {DLL, CTE, MTE, RHO, K, DIF, CP, E, G, NU, B, RES, SIG, EPS, UTS, YS, EL}};
  expectRecordCounts(g.record(0), row, [](int p, int q) {
    return std::string(p == EPS ? "948 980" : p == K ? (q == 1 ? "970" : "948 970") : "948");
  });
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
