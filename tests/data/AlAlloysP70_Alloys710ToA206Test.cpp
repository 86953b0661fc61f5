// Cast alloys 710.0, A201.0 and A206.0 of one class with the separator
// before A201.0: identities, data-set counts and version histories, the
// expansion of the solids and the melts, A201.0's thermal data and its
// resistivity stored as the conductivity, the strength of each, and
// A206.0's single values, conductivity and fatigue curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              VIS = DefinePropNames::VISCOSITY;

/// The class's four records, loaded on their own at index 1310.
const Grades& p70() {
  static const Grades g(70, 70, 1310, 4);
  return g;
}
const BlockOfData& at(long id, int property, int phase, int orientation = -1) {
  return p70().at(id, property, phase, orientation);
}

/// The default version history followed by a later release.
std::string later(const char* release) { return str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + release; }

}  // namespace

// 710.0, the separator, A201.0 and A206.0 in this order with their UNS
// designations, compositions, solidus and liquidus; as many sets of each
// property as the class writes, A206.0's specific heat and diffusivity the
// only single values; A201.0's expansion and density sets, but the melt's
// density and the solid's mean coefficient, of release 976, its viscosity
// of release 988, every other set of the default version history.
TEST(AlAlloysP70, TheRecords) {
  const Grades& g = p70();
  ASSERT_EQ(g.start() + 4, g.end());
  expectSeparator(g.record(1));
  expectRecord(g.record(0),
               {113,
                "710.0",
                {{0, "A07100"}},
                "",
                "bal. Al, (6-7) Zn, (0.6-0.8) Mg, (0.35-0.65) Cu, 0.15 Si, 0.5 Fe, 0.05 Mn, 0.25 Ti (wt %)",
                868.15,
                923.15,
                18});
  expectRecord(g.record(2), {114,
                             "A201.0",
                             {{0, "A12010 / A12011"}},
                             "",
                             "bal. Al, (4.5-5) Cu, (0.4-1) Ag, (0.2-0.4) Mn, (0.2-0.35) Mg, 0.05 Si, 0.05 Fe, "
                             "(0.15-0.35) Ti, 0.15 others (wt %)",
                             803.15,
                             973.15,
                             29});
  expectRecord(g.record(3), {115,
                             "A206.0",
                             {{0, "A12060"}},
                             "",
                             "bal. Al, (4.2-5) Cu, (0.15-0.35) Mg, (0.2-0.5) Mn (wt %)",
                             843.15,
                             923.15,
                             23});
  // clang-format off
  const PropertySets rows710[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                                  {UTS, 5}, {YS, 5}};
  const PropertySets rows201[] = {{DLL, 2}, {CTE, 2}, {RHO, 2}, {MTE, 2}, {K, 2}, {VIS, 1}, {DIF, 2}, {CP, 2},
                                  {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {RES, 2}, {SIG, 2}, {UTS, 3}, {YS, 3}};
  const PropertySets rows206[] = {{CP, 1}, {DIF, 1}, {DLL, 2}, {CTE, 2}, {RHO, 2}, {MTE, 2}, {E, 1}, {G, 1},
                                  {NU, 1}, {B, 1}, {K, 1}, {UTS, 1}, {YS, 1}, {CYS, 1}, {EL, 1}, {FSN, 4}};
  // clang-format on
  EXPECT_EQ(18, expectSetsPerProperty(g.record(0), rows710));
  EXPECT_EQ(29, expectSetsPerProperty(g.record(2), rows201));
  EXPECT_EQ(23, expectSetsPerProperty(g.record(3), rows206));
  EXPECT_EQ(8, expectDefaultCurvesOnly(g.record(0)));
  DataTest::forEachDataSet(g.record(2), [&](int p, int q, int o, const BlockOfData& d) {
    const bool expansion = p == RHO || p == DLL || p == MTE || p == CTE;
    const bool release976 = expansion && !(p == RHO && q == 1) && !(p == MTE && q == 0);
    EXPECT_EQ(p == VIS     ? later(" 988")
              : release976 ? later(" 976")
                           : "948",
              str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ(p == VIS, !str(d.getComposition()).empty()) << p << "|" << q;
  });
  DataTest::forEachDataSet(g.record(3), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == CP || p == DIF, d.isSinglePointData()) << p;
    EXPECT_EQ(q == 1 && o < 0, !str(d.getComposition()).empty()) << p << "|" << q;
  });
}

// The handbook's expansion of 710.0 (2.81 g/cm3) and of 206.0 for A206.0
// (2.798 g/cm3) from 293 K to 300 C; A201.0's solid from 293 K to 892 K:
// dL/L zero at 293 K, the mean coefficient dL/L over (T - 293 K), the
// coefficient its slope, the density 2.80 g/cm3 over (1 + dL/L)^3.  The
// melts of A201.0 (954 K to 993 K) and A206.0 (922 K to 1300 K): dL/L zero
// at the first breakpoint (A206.0's within the article's rounding), the
// mean coefficient dL/L over (T - T0) and
// A201.0's mean coefficient and coefficient the one constant; the density
// at T0 over (1 + dL/L)^3, the melts' density notes empty.
TEST(AlAlloysP70, ExpansionOfSolidsAndMelts) {
  expectCastExpansion(p70().byId(113), 573.16, 2.81, 5e-5);
  expectCastExpansion(p70().byId(115), 573.16, 2.798, 5e-5);
  expectCastExpansion(p70().byId(114), 892.16, 2.80, 5e-6);
  EXPECT_EQ("1.100000E-08x2 + 1.677400E-05x - 5.85912100E-03", str(at(113, DLL, 0).getEquation(0)));
  EXPECT_NEAR(19.3e-6, valueAt(at(114, MTE, 0), MTE, 373), 1e-12);
  const struct {
    long id;
    double t0, t1;
  } melts[] = {{114, 954, 993.16}, {115, 922, 1300}};
  for (const auto& r : melts) {
    SCOPED_TRACE(r.id);
    const BlockOfData &dll = at(r.id, DLL, 1), &mte = at(r.id, MTE, 1), &cte = at(r.id, CTE, 1),
                      &rho = at(r.id, RHO, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), str(DataTest::phaseLabel(p70().byId(r.id), RHO, 1)));
    EXPECT_EQ("", str(rho.getNote()));
    EXPECT_EQ(r.t0, dll.getRefTemperatureK());
    EXPECT_EQ(r.t0, mte.getRefTemperatureK());
    for (const BlockOfData* d : {&dll, &mte, &cte, &rho}) {
      EXPECT_EQ(r.t0, d->getTemperature(0));
      EXPECT_EQ(r.t1, lastBreakpoint(*d));
    }
    for (const BlockOfData* d : {&dll, &mte, &cte}) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d->getNote()));
    }
    // the Al-4 Cu melt's texts are the article's own, rounded as it gives them
    EXPECT_NEAR(0.0, valueAt(dll, DLL, r.t0), 1e-6);
    for (int s = 1; s <= 10; ++s) {
      const double t = r.t0 + (r.t1 - r.t0) * s / 10, e = valueAt(dll, DLL, t);
      EXPECT_NEAR(e / (t - r.t0), valueAt(mte, MTE, t), 2e-4 * valueAt(mte, MTE, t)) << t;
      EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-9) << t;
      EXPECT_NEAR(valueAt(rho, RHO, r.t0) / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-4) << t;
    }
  }
  EXPECT_EQ("2.020118902E-05", str(at(114, MTE, 1).getEquation(0)));
  EXPECT_EQ(str(at(114, MTE, 1).getEquation(0)), str(at(114, CTE, 1).getEquation(0)));
  EXPECT_GT(valueAt(at(114, RHO, 0), RHO, 892.16), valueAt(at(114, RHO, 1), RHO, 954));
}

// A201.0's thermal data of the solid and the melt: the solid's conductivity
// the Wiedemann-Franz value of its resistivity (Lorenz number 2.2e-8
// W ohm/K2) within 0.1%, the diffusivity conductivity over density and
// specific heat within 0.5%, the specific heat rising from 0.88 J/g-K; the
// melt's viscosity the measured batch's, Arrhenius in 1/T from 930 K to
// 1158 K (1.2 mPa s at 1000 K).  The notes of the melt's conductivity and
// of both diffusivities are empty.
TEST(AlAlloysP70, ThermalDataOfA201) {
  const BlockOfData &k = at(114, K, 0), &cp = at(114, CP, 0), &dif = at(114, DIF, 0), &rho = at(114, RHO, 0),
                    &res = at(114, RES, 0);
  for (double t = 293; t <= 773.16; t += 20) {
    EXPECT_NEAR(2.2e-8 * t / valueAt(res, RES, t) / 100, valueAt(k, K, t), 1e-3 * valueAt(k, K, t)) << t;
  }
  for (double t = 293; t <= 803.16; t += 20) {
    const double d = valueAt(k, K, t) / (valueAt(rho, RHO, t) * valueAt(cp, CP, t) * 4.184);
    EXPECT_NEAR(d, valueAt(dif, DIF, t), 5e-3 * d) << t;
  }
  EXPECT_NEAR(0.88 / 4.184, valueAt(cp, CP, 293), 1e-4);
  EXPECT_EQ(5, cp.getNumOfEqu());
  for (const BlockOfData* d : {&at(114, K, 1), &at(114, DIF, 0), &at(114, DIF, 1)}) {
    EXPECT_EQ("", str(d->getNote()));
  }
  const BlockOfData& v = at(114, VIS, 1);
  EXPECT_EQ(9, (int)v.getEquationType());
  EXPECT_EQ("bal. Al, 4.7 Cu, 0.59 Ag, 0.31 Mn, 0.28 Mg, 0.21 Ti, 0.05 Si max, 0.05 Fe (wt %)",
            str(v.getComposition()));
  EXPECT_NEAR(1.15e-3, valueAt(v, VIS, 1000), 0.05e-3);
  EXPECT_GT(valueAt(v, VIS, 930), valueAt(v, VIS, 1158));
}

// A201.0's resistivity of the solid and the melt, each stored a second time
// as the conductivity by one loop: 4.1534693717790006e-8 ohm-m at 293 K,
// the conductivity its reciprocal (about 2.4076e7 S/m); the melt's rises
// through the end of melting at 933 K.
TEST(AlAlloysP70, ResistivityPairOfA201) {
  expectResistivityPair(at(114, RES, 0), at(114, SIG, 0), "data is interpolated between $$20C$$ and $$100C$$");
  expectResistivityPair(at(114, RES, 1), at(114, SIG, 1));
  EXPECT_DOUBLE_EQ(4.1534693717790006e-08, valueAt(at(114, RES, 0), RES, 293));
  EXPECT_NEAR(2.4076e7, valueAt(at(114, SIG, 0), SIG, 293), 1e3);
  for (double t = 873; t < 1173.16; t += 10) {
    EXPECT_LT(valueAt(at(114, RES, 1), RES, t), valueAt(at(114, RES, 1), RES, t + 10)) << t;
  }
  EXPECT_GT(valueAt(at(114, RES, 1), RES, 873), valueAt(at(114, RES, 0), RES, 773.16));
}

// The strength of 710.0 after 0.5 h to 10,000 h (from 77 K to 260 C) and of
// A201.0 after 100 h, 1,000 h and 10,000 h (from 4 K, the route in the
// label): labels, notes, breakpoints and pieces as written; the supplied
// curves fall with temperature (710.0's source curve after 10 h rises
// again from 323 K to 423 K as the hold ages the alloy), each joins and
// lies below the tensile strength of its hold where it is a yield, and
// longer holds are weaker from 478 K on.
TEST(AlAlloysP70, StrengthAfterHolds) {
  expectHeldStrengths(p70().byId(113), {"F temper",
                                        "F temper, sand castings, value after hold of ",
                                        "",
                                        "",
                                        {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"},
                                        {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"},
                                        77,
                                        std::vector<double>(5, 533.16),
                                        std::vector<double>(5, 533.16),
                                        {4, 4, 4, 4, 4},
                                        {3, 3, 3, 3, 3},
                                        478,
                                        {{UTS, 1}}});
  expectHeldStrengths(p70().byId(114), {"T7 temper",
                                        "T7 temper, sand castings, value after hold of ",
                                        "sand castings ",
                                        "",
                                        {"100 h hold", "1000 h hold", "10,000 h hold"},
                                        {"100 h", "1,000 h", "10,000 h"},
                                        4,
                                        {478.16, 588.71, 588.71},
                                        {478.16, 588.71, 588.71},
                                        {3, 4, 4},
                                        {3, 4, 4},
                                        478});
  const BlockOfData& source = at(113, UTS, 0, 1);
  EXPECT_GT(valueAt(source, UTS, 423), valueAt(source, UTS, 323));
  for (int o : {0, 2, 3, 4}) {
    const BlockOfData& d = at(113, UTS, 0, o);
    EXPECT_EQ(std::string::npos, str(d.getEquation(1)).find('x')) << o;
    const double shift = valueAt(d, UTS, 77) - valueAt(source, UTS, 77);
    EXPECT_NEAR(shift, valueAt(d, UTS, 150) - valueAt(source, UTS, 150), 1e-6) << o;
  }
}

// A206.0's single values (the specific heat 0.92 J/g-K times the joule to
// calorie factor, the diffusivity calculated from conductivity, specific
// heat and density), the T6 casting's conductivity constant from 648 K
// on, and the strength of T3 castings from room temperature to 350 F at
// the strain rate of each test: tensile strength and elongation at
// 8.33e-4/s, the yields at 4.17e-5/s, the compressive yield above the
// tensile yield.
TEST(AlAlloysP70, SingleValuesConductivityAndStrengthOfA206) {
  const Material& m = p70().byId(115);
  const BlockOfData &cp = at(115, CP, 0, 0), &dif = at(115, DIF, 0);
  EXPECT_EQ("casting", str(DataTest::phaseLabel(m, CP, 0)));
  EXPECT_EQ("AMS 4235", str(DataTest::orientationLabel(m, CP, 0, 0)));
  EXPECT_NEAR(0.92 * ConstantsForSinglePointData::JOULES_TO_CALS, valueAt(cp, CP, 293.15), 1e-6);
  EXPECT_NEAR(0.5830753, valueAt(dif, DIF, 293.15), 1e-6);
  EXPECT_EQ(0u, str(dif.getNote())
                    .find("casting, aged 5 to 7 h, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)));
  const BlockOfData& k = at(115, K, 0, 0);
  EXPECT_EQ("1.998133E+00", str(k.getEquation(2)));
  expectPiecesJoin(k, K, 1e-4);
  for (double t = 293; t < 648; t += 10) {
    EXPECT_LT(valueAt(k, K, t), valueAt(k, K, t + 10)) << t;
  }
  const struct {
    int property;
    double rate;
  } rows[] = {{UTS, 0.000833}, {YS, 4.17e-05}, {CYS, 4.17e-05}, {EL, 0.000833}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = at(115, r.property, 0, 0);
    EXPECT_EQ("T3 temper, castings", str(DataTest::phaseLabel(m, r.property, 0)));
    EXPECT_EQ("0.5 h hold", str(DataTest::orientationLabel(m, r.property, 0, 0)));
    EXPECT_EQ("T3 temper, permanent mold castings", str(d.getNote()));
    EXPECT_EQ(r.rate, extraOf(d));
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(450.0, lastBreakpoint(d));
  }
  for (double t = 293; t <= 450; t += 15) {
    EXPECT_LT(valueAt(at(115, YS, 0, 0), YS, t), valueAt(at(115, CYS, 0, 0), CYS, t)) << t;
    EXPECT_LT(valueAt(at(115, CYS, 0, 0), CYS, t), valueAt(at(115, UTS, 0, 0), UTS, t)) << t;
  }
}

// A206.0's axial fatigue at R = 0.1 (the e-N strain rate not given): smooth
// specimens (Kt 1) at 20 C and 350 F, notched ones (Kt 3.0) with one curve
// for both temperatures under two labels; the source's smooth curve at
// 20 C gives about 438.33 MPa at 1,000 cycles, 325.52 MPa from both sides
// of 36,200 cycles and 206.907918 MPa from 5.37 million on.  Each falls
// with the cycles, the notched below the smooth and the smooth at 350 F
// below that at 20 C.
TEST(AlAlloysP70, FatigueOfA206) {
  const Material& m = p70().byId(115);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const char* labels[2][2] = {
      {"tested at $$20C$$, R = 0.1, axial, ", "tested at $$350F$$, R = 0.1, axial, "},
      {"tested at $$20C$$, R = 0.1, axial, Kt = 3.0, ", "tested at $$350F$$, R = 0.1, axial, Kt = 3.0, "}};
  const double kelvin[] = {C(20), F(350)};
  EXPECT_EQ("T3 temper, castings, smooth", str(DataTest::phaseLabel(m, FSN, 0)));
  EXPECT_EQ("T3 temper, castings, notched", str(DataTest::phaseLabel(m, FSN, 1)));
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(115, FSN, q, o);
      EXPECT_EQ(labels[q][o] + kind, str(DataTest::orientationLabel(m, FSN, q, o)));
      EXPECT_EQ(std::string(q == 1 ? "same data given for $$20C$$ and $$350F$$, " : "") +
                    "T3 temper, permanent mold castings, axial fatigue at 20 Hz, " + kind,
                str(d.getNote()));
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(0.1, extraOf(d));
      EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(q == 1 ? 3.0 : 1.0, d.getKtForFatigue());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(1000.0, d.getTemperature(0));
      EXPECT_EQ(1e7, lastBreakpoint(d));
      expectPiecesJoin(d, FSN, 1e-3);
      for (double n = 1000; n < 1e7; n *= 1.5) {
        EXPECT_GE(valueAt(d, FSN, n), valueAt(d, FSN, std::min(n * 1.5, 1e7))) << n;
        if (q == 1) {
          EXPECT_LT(valueAt(d, FSN, n), valueAt(at(115, FSN, 0, o), FSN, n)) << n;
        }
        if (q == 0 && o == 1) {
          EXPECT_LT(valueAt(d, FSN, n), valueAt(at(115, FSN, 0, 0), FSN, n)) << n;
        }
      }
    }
  const BlockOfData &smooth = at(115, FSN, 0, 0), &notched = at(115, FSN, 1, 0), &hot = at(115, FSN, 1, 1);
  EXPECT_NEAR(438.33, valueAt(smooth, FSN, 1000), 0.01);
  EXPECT_NEAR(325.52, valueAt(smooth, FSN, 36200 * (1 - 1e-12)), 0.01);
  EXPECT_NEAR(325.52, valueAt(smooth, FSN, 36200 * (1 + 1e-12)), 0.01);
  EXPECT_NEAR(206.907918, valueAt(smooth, FSN, 5.37e6), 1e-6);
  EXPECT_NEAR(206.907918, valueAt(smooth, FSN, 1e7), 1e-9);
  ASSERT_EQ(notched.getNumOfEqu(), hot.getNumOfEqu());
  for (int k = 0; k <= notched.getNumOfEqu(); ++k) {
    EXPECT_EQ(notched.getTemperature(k), hot.getTemperature(k)) << k;
  }
  for (int k = 0; k < notched.getNumOfEqu(); ++k) {
    EXPECT_EQ(str(notched.getEquation(k)), str(hot.getEquation(k))) << k;
  }
}
