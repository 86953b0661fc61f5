// Casting alloy A356.0: its record, the expansion and density of the solid
// and the melt, the T6 casting's and the melt's thermal data, the melt's
// viscosity, the elastic constants, the T7 copper alloy's modulus,
// resistivity and conductivity from one equation, strength and stress-strain
// curves, the S-N and e-N curves and the rupture, creep-strength and
// isochronous data at 300 F.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace AlAlloysTest;

namespace {

constexpr int VIS = DefinePropNames::VISCOSITY, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
              YS = DefinePropNames::YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              CY = DefinePropNames::COMP_YIELD_STRENGTH, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1330.
const SingleAlloy& a356() {
  static const SingleAlloy a(73, 1330, 119);
  return a;
}

}  // namespace

// A356.0, the first of the class's two records, with its five
// designations, other names, composition, solidus and liquidus; as many
// sets of each property as its data hold, no solid coefficient of
// expansion at phase 0.
TEST(AlAlloysP73, TheRecord) {
  const Grades& g = a356().grades();
  ASSERT_EQ(g.start() + 2, g.end());
  expectRecord(g.record(0),
               {119,
                "A356.0",
                {{0, "A13560"}, {2, "AlSi7Mg"}, {7, "4218"}, {3, "AC4C / AC4CH"}, {9, "ZAlSi7Mg / ZAlSi7MgA"}},
                "LM25 SG70N",
                "bal. Al, (6.5-7.5) Si, (0.25-0.45) Mg, 0.2 Fe max, 0.2 Cu max, 0.1 Mn max, 0.1 Zn max, 0.2 "
                "Ti max, 0.15 max others (wt %)",
                828.15,
                888.15,
                59});
  // clang-format off
  const PropertySets rows[] = {{DLL, 2}, {CTE, 1}, {MTE, 2}, {RHO, 2}, {CP, 1}, {DIF, 2}, {K, 2}, {VIS, 1},
                               {E, 2}, {G, 1}, {NU, 1}, {B, 1}, {RES, 2}, {SIG, 2}, {UTS, 1}, {YS, 1},
                               {EL, 1}, {CY, 4}, {TSS, 7}, {CSS, 5}, {SR, 1}, {FSN, 5}, {FEN, 3},
                               {CS, 4}, {IC, 5}};
  // clang-format on
  EXPECT_EQ(59, expectSetsPerProperty(a356().record(), rows));
  EXPECT_EQ(nullptr, a356().find(CTE, 0));
  EXPECT_EQ("liquid", a356().phaseName(CTE, 1));
  EXPECT_EQ("Plus 0.5 wt% Cu", a356().phaseName(E, 1));
  EXPECT_EQ("T7 temper", a356().orientationName(E, 1, 0));
}

// The history codes: the expansion and density sets "948 976", the
// viscosity "948 988", the copper alloy's tensile-test sets "958", the
// semi-solid compressive yields and the microstructure article's S-N
// curves "978", the as-cast tensile curve "976" (without the default's
// number), the others the default.
TEST(AlAlloysP73, HistoryCodes) {
  DataTest::forEachDataSet(a356().record(), [&](int p, int q, int o, const BlockOfData& d) {
    std::string want = "948";
    if (p == DLL || p == CTE || p == MTE || p == RHO) want = "948 976";
    if (p == VIS) want = "948 988";
    if ((p == E && q == 1) || p == UTS || p == YS || p == EL || (p == TSS && q == 1) || p == FEN) want = "958";
    if (p == TSS && q == 0) want = "976";
    if ((p == CY || p == FSN) && q == 1) want = "978";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(0.01, extraOf(a356().set(E, 1, 0)));
  EXPECT_EQ(std::string("T7 temper"), str(a356().set(E, 1, 0).getNote()));
}

// The solid's expansion from 22 K: dL/L zero at 293 K and its pieces
// joining, the mean coefficient its rise from 293 K over (T - 293 K), the
// density following it from 2.68 g/cm3; the melt's expansion from 898 K
// with its coefficient and mean coefficient the slope of its dL/L, and its
// density following that dL/L.
TEST(AlAlloysP73, Expansion) {
  const BlockOfData &dll = a356().set(DLL, 0), &mte = a356().set(MTE, 0), &rho = a356().set(RHO, 0);
  EXPECT_EQ(22.0, dll.getTemperature(0));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9);
  expectPiecesJoin(dll, DLL, 1e-9);
  expectPiecesJoin(mte, MTE, 1e-9);
  expectPiecesJoin(rho, RHO, 1e-6);
  for (double t = 22; t <= 842; t += 20) {
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(valueAt(dll, DLL, t) / (t - 293), valueAt(mte, MTE, t), 0.004 * valueAt(mte, MTE, t)) << t;
    }
    EXPECT_NEAR(2.68 / std::pow(1 + valueAt(dll, DLL, t), 3), valueAt(rho, RHO, t), 2e-4) << t;
  }
  const BlockOfData &ldll = a356().set(DLL, 1), &lrho = a356().set(RHO, 1);
  EXPECT_EQ(898.0, ldll.getRefTemperatureK());
  EXPECT_EQ(898.0, a356().set(MTE, 1).getRefTemperatureK());
  EXPECT_EQ(str(a356().set(CTE, 1).getEquation(0)), str(a356().set(MTE, 1).getEquation(0)));
  EXPECT_EQ(0u, str(ldll.getEquation(0)).find(str(a356().set(CTE, 1).getEquation(0)) + "x"));
  for (double t = 898; t <= 973.16; t += 7.516) {
    const double expected =
        valueAt(lrho, RHO, 898) * std::pow((1 + valueAt(ldll, DLL, 898)) / (1 + valueAt(ldll, DLL, t)), 3);
    EXPECT_NEAR(expected, valueAt(lrho, RHO, t), 1e-6) << t;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(ldll.getNote()));
  EXPECT_EQ("", str(lrho.getNote()));
}

// The T6 casting's thermal data at orientation level (phase 0, "casting"),
// the melt's conductivity and diffusivity at phase level from 831 K, below
// the liquidus; the casting's diffusivity is its conductivity over its
// specific heat and density.
TEST(AlAlloysP73, ThermalData) {
  for (int p : {CP, DIF, K}) {
    EXPECT_EQ("T6 temper", a356().phaseName(p, 0)) << p;
    EXPECT_EQ("casting", a356().orientationName(p, 0, 0)) << p;
    EXPECT_EQ(nullptr, a356().find(p, 0)) << p;
  }
  for (int p : {K, DIF}) {
    EXPECT_EQ(831.0, a356().set(p, 1).getTemperature(0)) << p;
    EXPECT_LT(a356().set(p, 1).getTemperature(0), a356().record().getTliq()) << p;
    expectPiecesJoin(a356().set(p, 1), p, 1e-6);
    expectPiecesJoin(a356().set(p, 0, 0), p, 1e-6);
  }
  for (double t = 293; t <= 723.16; t += 21.5) {
    const double a = valueAt(a356().set(K, 0, 0), K, t) /
                     (valueAt(a356().set(RHO, 0), RHO, t) * valueAt(a356().set(CP, 0, 0), CP, t) * 4.184);
    EXPECT_NEAR(a, valueAt(a356().set(DIF, 0, 0), DIF, t), 0.002 * a) << t;
  }
  EXPECT_EQ(9, (int)a356().set(VIS, 1).getEquationType());
  EXPECT_EQ(929.0, a356().set(VIS, 1).getTemperature(0));
}

// Resistivity and conductivity of both phases from one equation, the
// liquid's from 873 K; the conductivity the reciprocal, with its note.
TEST(AlAlloysP73, ResistivityAndConductivityFromOneEquation) {
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    expectResistivityPair(a356().set(RES, q), a356().set(SIG, q));
  }
  EXPECT_EQ(873.0, a356().set(RES, 1).getTemperature(0));
}

// The copper alloy's T7 tensile tests at 0.01/s: the strengths the fatigue
// notes state at 150, 200 and 250 C, the elongation rising through them;
// the compressive yields: the solution-annealed casting's at 0.01/s, the
// semi-solid ones at 0.0005/s in ln stress, grain refined above stirred
// above rheocast, each falling towards the liquidus.
TEST(AlAlloysP73, StrengthAndCompressiveYield) {
  const struct {
    double T, uts, ys, el;
  } stated[] = {{423.15, 217, 184, 13.4}, {473.15, 180, 158, 15.2}, {523.15, 133, 122, 17.2}};
  for (const auto& r : stated) {
    EXPECT_NEAR(r.uts, valueAt(a356().set(UTS, 0, 0), UTS, r.T), 0.02 * r.uts) << r.T;
    EXPECT_NEAR(r.ys, valueAt(a356().set(YS, 0, 0), YS, r.T), 0.02 * r.ys) << r.T;
    EXPECT_NEAR(r.el, valueAt(a356().set(EL, 0, 0), EL, r.T), 0.02 * r.el) << r.T;
  }
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ("Plus 0.5 wt% Cu", a356().phaseName(p, 0)) << p;
    EXPECT_EQ(0.01, extraOf(a356().set(p, 0, 0))) << p;
  }
  expectPiecesJoin(a356().set(EL, 0, 0), EL, 1e-4);
  expectPiecesJoin(a356().set(CY, 0, 0), CY, 1e-4);
  EXPECT_EQ(0.01, extraOf(a356().set(CY, 0, 0)));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a356().set(CY, 1, o);
    EXPECT_EQ(8, (int)d.getEquationType()) << o;
    EXPECT_EQ(0.0005, extraOf(d)) << o;
    EXPECT_EQ(843.0, d.getTemperature(0)) << o;
    EXPECT_EQ(866.16, lastBreakpoint(d)) << o;
    expectPiecesJoin(d, CY, 1e-4);
    EXPECT_LT(valueAt(d, CY, 866.16), 1.0) << o;
    if (o > 0) {
      EXPECT_LT(valueAt(d, CY, 850), valueAt(a356().set(CY, 1, o - 1), CY, 850)) << o;
    }
  }
}

// The true stress-strain curves: the test temperature converted from C,
// the strain rate as the extra value; the T7 copper alloy's start at its
// yield strength at that temperature and the compression curves at the
// compressive yield; the pieces join and the stress rises with strain.
TEST(AlAlloysP73, StressStrainCurves) {
  const struct {
    int property, phase, yield, yieldPhase;
    std::vector<double> celsius;
  } series[] = {{TSS, 1, YS, 0, {20, 100, 150, 200, 250, 300}}, {CSS, 0, CY, 0, {20, 100, 200, 250, 300}}};
  for (const auto& c : series)
    for (int o = 0; o < (int)c.celsius.size(); ++o) {
      SCOPED_TRACE(testing::Message() << c.property << "|" << o);
      const BlockOfData& d = a356().set(c.property, c.phase, o);
      const double T = TempConversion::convertCtoK(c.celsius[o]);
      EXPECT_EQ(T, d.getRefTemperatureK());
      EXPECT_EQ(0.01, extraOf(d));
      const double start = valueAt(d, c.property, 0);
      EXPECT_NEAR(valueAt(a356().set(c.yield, c.yieldPhase, 0), c.yield, T), start, 0.02 * start);
    }
  EXPECT_EQ(0.0005, extraOf(a356().set(TSS, 0, 0)));
  EXPECT_NEAR(61.0, valueAt(a356().set(TSS, 0, 0), TSS, 0), 1e-9);
  DataTest::forEachDataSet(a356().record(), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != TSS && p != CSS) return;
    expectPiecesJoin(d, p, 1e-3);
    double last = valueAt(d, p, 0);
    for (int k = 1; k <= 100; ++k) {
      const double v = valueAt(d, p, lastBreakpoint(d) * k / 100);
      EXPECT_GT(v, last) << p << "|" << q << "|" << o << " at " << lastBreakpoint(d) * k / 100;
      last = v;
    }
  });
}

// The S-N curves at 20 C: the die castings' maximum stress at R = -1 in
// ln-ln, the microstructure article's four samples in stress amplitude,
// level on their endurance limits to 1E8 cycles, the finer and the HIPed
// samples the stronger at every life; the copper alloy's e-N curves of
// plastic strain amplitude at 150, 200 and 250 C with R = -1 and the strain
// rate 1, the hotter taking more plastic strain at a life.
TEST(AlAlloysP73, FatigueCurves) {
  const std::string maximum =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string amplitude =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  const std::string plastic =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::EN_PLASTIC_STRAIN_AMPLITUDE));
  const struct {
    int p, q, o, fit;
    double kelvin, first;
    std::string kind;
  } curves[] = {{FSN, 0, 0, 3, 293.15, 1.6e6, maximum},   {FSN, 1, 0, 7, 293.15, 2.7e4, amplitude},
                {FSN, 1, 1, 7, 293.15, 5.6e4, amplitude}, {FSN, 1, 2, 7, 293.15, 3.1e4, amplitude},
                {FSN, 1, 3, 7, 293.15, 8.7e4, amplitude}, {FEN, 0, 0, 3, 423.15, 1600, plastic},
                {FEN, 0, 1, 3, 473.15, 1600, plastic},    {FEN, 0, 2, 3, 523.15, 1600, plastic}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.p << "|" << c.q << "|" << c.o);
    const BlockOfData& d = a356().set(c.p, c.q, c.o);
    EXPECT_EQ(c.fit, (int)d.getEquationType());
    EXPECT_EQ(c.kelvin, d.getRefTemperatureK());
    EXPECT_EQ(c.first, d.getTemperature(0));
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(c.p == FEN ? 1.0 : 1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(1.0, d.KtForFatigue);
    EXPECT_TRUE(endsWith(a356().orientationName(c.p, c.q, c.o), ", " + c.kind));
    EXPECT_TRUE(endsWith(str(d.getNote()), ", " + c.kind));
    expectPiecesJoin(d, c.p, 1e-6 * valueAt(d, c.p, c.first));
  }
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a356().set(FSN, 1, o);
    EXPECT_EQ(1e8, lastBreakpoint(d)) << o;
    EXPECT_EQ(std::string::npos, str(d.getEquation(2)).find('x')) << o;
  }
  const std::pair<int, int> stronger[] = {{1, 0}, {2, 0}, {3, 1}, {3, 2}};
  for (const auto& s : stronger)
    for (double n = 1e5; n <= 1e8; n *= 10) {
      EXPECT_GT(valueAt(a356().set(FSN, 1, s.first), FSN, n), valueAt(a356().set(FSN, 1, s.second), FSN, n))
          << s.first << " over " << s.second << " at " << n;
    }
  for (int o = 1; o < 3; ++o) {
    EXPECT_GT(valueAt(a356().set(FEN, 0, o), FEN, 1600), valueAt(a356().set(FEN, 0, o - 1), FEN, 1600)) << o;
  }
}

// Rupture, creep strength and isochronous creep of the T6 permanent mold
// castings at 300 F (converted at load): the four creep levels with their
// labels, notes and strains in percent, each above the one below; the
// rupture stress above the 1% level; the isochronous curves with their
// labels (1,000 h with its comma), notes of their first strain, from zero
// and each above the longer one, through the creep strengths at their
// breakpoints within 1%, but where the source's own 0.1 h curve asks more
// than its levels: there both as stored.
TEST(AlAlloysP73, CreepAndRuptureAt300F) {
  const double f300 = TempConversion::convertFtoK(300);
  const std::string suffix = ", T6 temper, permanent mold castings";
  const BlockOfData& sr = a356().set(SR, 0, 0);
  EXPECT_EQ(f300, sr.getRefTemperatureK());
  EXPECT_EQ("tested at $$300F$$", a356().orientationName(SR, 0, 0));
  EXPECT_EQ(3, (int)sr.getEquationType());
  EXPECT_EQ(4, expectCreepLevelsAt(a356().record(), {f300}, suffix));
  for (double h = 0.1; h <= 1000; h *= 10) {
    EXPECT_GT(valueAt(sr, SR, h), valueAt(a356().set(CS, 3, 0), CS, h)) << h;
  }
  // The 0.1 h curve is the source's own (below): at 0.1% and 0.2% it reads
  // 186.17 and 193.06 MPa where the levels give 66.95 and 129.95; at 0.5%
  // and 1% the levels are its values.
  const IsochronousPlan plan{{f300},
                             {0},
                             {0.1, 1, 10, 100, 1000},
                             "T6 temper, permanent mold castings, ",
                             {},
                             {{0, 0, 0.001, 186.17, 66.95}, {0, 0, 0.002, 193.06, 129.95}}};
  EXPECT_EQ(5, expectIsochronousCurves(a356().record(), plan, 0.01));
  EXPECT_EQ("tested at $$300F$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + suffix,
            a356().phaseName(IC, 0));
  EXPECT_EQ(0.005, a356().set(IC, 0, 4).getTemperature(1));
}

// The 0.1 h curve at 300 F is the source's own, as it gives it: 186 MPa at
// 0.1% total strain (a secant modulus of 186 GPa, two and a half times the
// alloy's) and 193 MPa at 0.2%, then 206.85 MPa at 0.5% and 213.75 MPa at
// 1%.  The longer curves, made of the creep strengths, stay at or below the
// modulus at 300 F times the strain.
TEST(AlAlloysP73, TheSourcesShortCurveAndTheElasticLine) {
  const double f300 = TempConversion::convertFtoK(300), modulus = valueAt(a356().set(E, 0), E, f300) * 1000;
  EXPECT_NEAR(68.4e3, modulus, 100);
  const BlockOfData& short_ = a356().set(IC, 0, 0);
  EXPECT_EQ("-8.964000000E+07x2 + 2.758100000E+05x", str(short_.getEquation(0)));
  EXPECT_NEAR(186.17, valueAt(short_, IC, 0.001), 0.01);
  EXPECT_NEAR(193.06, valueAt(short_, IC, 0.002), 0.01);
  EXPECT_GT(valueAt(short_, IC, 0.001), 2.5 * modulus * 0.001);
  EXPECT_NEAR(206.85, valueAt(short_, IC, 0.005), 1e-6);
  EXPECT_NEAR(213.75, valueAt(short_, IC, 0.01), 1e-6);
  for (int o = 1; o <= 4; ++o) {
    const BlockOfData& d = a356().set(IC, 0, o);
    for (int s = 1; s <= 100; ++s) {
      const double strain = lastBreakpoint(d) * s / 100;
      EXPECT_LE(valueAt(d, IC, strain), modulus * strain * (1 + 1e-9)) << o << " at " << strain;
    }
  }
}
