// Casting alloy 360.0: its record, the handbook's
// expansion, the elastic constants of 71 GPa, the tensile and yield
// strength of F-temper die castings after five holds, the true
// stress-strain curves of laser-powder-bed-fused AlSi10Mg and the die
// castings' stress rupture, creep strength and isochronous creep.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

/// The class's record, loaded on its own at index 1280.
const SingleAlloy& a360() {
  static const SingleAlloy a(67, 1280, 108);
  return a;
}

}  // namespace

// 360.0 with its six designations in the record's order, other names,
// composition, solidus and liquidus; as many sets of each property as the
// class writes, every one a curve of the default version history
// without a tested composition but the true stress-strain curves (956, the
// first six with the tested batch's composition).
TEST(AlAlloysP67, TheRecord) {
  const Grades& g = a360().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {108,
                             "360.0",
                             {{0, "A03600"},
                              {1, "3.2381 / 3.2385"},
                              {8, "A-S9G"},
                              {2, "AlSi10Mg"},
                              {3, "AC4A / ADC3 / C4AS"},
                              {9, "ZAlSi9Mg"}},
                             "LM9 G-AlSi10Mg ZL104",
                             "bal. Al, (9-10) Si, 2 Fe, (0.4-0.6) Mg, 0.6 Cu, 0.5 Ni, 0.5 Zn, 0.35 Mn, 0.15 Sn (wt %)",
                             828.15,
                             868.15,
                             59});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 5}, {YS, 5}, {TSS, 8}, {SR, 4}, {CS, 14}, {IC, 15}};
  // clang-format on
  EXPECT_EQ(59, expectSetsPerProperty(g.record(0), rows));
  DataTest::forEachDataSet(a360().record(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(p == TSS ? "956" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == TSS && o < 6, !str(d.getComposition()).empty()) << p << "|" << q << "|" << o;
  });
}

// The handbook's expansion from 293 K to 300 C (2.68 g/cm3 at room
// temperature), the mean coefficient dL/L over (T - 293 K), the
// coefficient its slope and the density within 5e-5 g/cm3 of 2.68 g/cm3
// over (1 + dL/L)^3, and the elastic constants aluminium's times 71/69
// (Poisson's ratio aluminium's), the modulus at room temperature from the
// nonferrous handbook.
TEST(AlAlloysP67, ExpansionAndElasticConstants) {
  const BlockOfData &dll = a360().set(DLL, 0), &mte = a360().set(MTE, 0), &cte = a360().set(CTE, 0),
                    &rho = a360().set(RHO, 0);
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NEAR(2.68, valueAt(rho, RHO, 293), 5e-6);
  for (double t = 293; t <= 573.16; t += 10) {
    const double e = valueAt(dll, DLL, t);
    if (t > 300) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 1e-12) << t;
    }
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
    // the source's density follows the expansion within 5e-5 g/cm3
    EXPECT_NEAR(2.68 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 5e-5) << t;
  }
  EXPECT_NEAR(20.9e-6, valueAt(a360().set(MTE, 0), MTE, 373), 1e-12);
  expectAluminiumModuliTimes(a360().record(), 71.0 / 69);
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, a360().set(NU, 0).getEquation(0));
  EXPECT_EQ(0u, str(a360().set(E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS), str(a360().set(p, 0).getReference()));
  }
}

// F-temper die castings after 0.5 h to 10,000 h (orientations 0 to 4, the
// 1,000 h label without its comma), from 193 K to 370 C, joined; longer
// holds weaker above 423 K, each yield below the tensile strength of its
// hold.
TEST(AlAlloysP67, StrengthAfterHolds) {
  const char* labels[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"};
  const int pieces[2][5] = {{2, 3, 3, 3, 2}, {4, 4, 4, 4, 4}};
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    EXPECT_EQ("F temper", a360().phaseName(p, 0));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = a360().set(p, 0, o);
      EXPECT_EQ(labels[o], a360().orientationName(p, 0, o));
      EXPECT_EQ(
          "F temper, die castings, value after hold of " + std::string(noted[o]) + (p == YS ? ", 0.2% offset" : ""),
          str(d.getNote()));
      EXPECT_EQ(193.0, d.getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      EXPECT_EQ(pieces[k][o], d.getNumOfEqu());
      expectPiecesJoin(d, p, 1e-3);
      for (double t = 193; t <= 643.16; t += 9) {
        EXPECT_LT(valueAt(a360().set(YS, 0, o), YS, t), valueAt(a360().set(UTS, 0, o), UTS, t)) << t;
        if (o > 0 && t > 425) {
          EXPECT_GT(valueAt(a360().set(p, 0, o - 1), p, t), valueAt(d, p, t)) << t;
        }
      }
    }
  }
  EXPECT_EQ("3.046904154E+02", str(a360().set(UTS, 0, 2).getEquation(1)));
}

// True stress-strain curves at 20 C (converted at load) of
// laser-powder-bed-fused AlSi10Mg: six axes of one annealed block at
// 0.001/s sharing the tested batch's composition, then as-built and T6
// specimens at 8.3e-5/s (the T6 curve in two pieces meeting at 0.008).
// Each note carries its room-temperature strengths (elongations 3% and 7%
// without decimals) and ends with the conversion remark; each curve rises
// with strain from near its 0.2% offset yield to its tensile strength as
// true stress, UTS exp(last strain).
TEST(AlAlloysP67, TrueStressStrainOfLaserPowderBedFusion) {
  struct Row {
    double last, uts, ys, elongation;
  };
  const Row rows[] = {{0.042, 367, 244, 4.7}, {0.022, 333, 238, 2.8}, {0.025, 349, 245, 3}, {0.063, 328, 209, 7.2},
                      {0.04, 296, 198, 4.6},  {0.056, 306, 198, 5.9}, {0.067, 410, 267, 7}, {0.078, 310, 244, 9.2}};
  EXPECT_EQ(str(PhaseOrientationNames::LASER_POWDER_BED_FUSION), a360().phaseName(TSS, 0));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a360().set(TSS, 0, o);
    const Row& r = rows[o];
    const std::string label = a360().orientationName(TSS, 0, o), note = str(d.getNote());
    EXPECT_EQ(0u, label.find(o < 6 ? "tested at $$20C$$, 0.001/s, " : "tested at $$20C$$, EE(8.3^-5)EE/s, "));
    if (o < 6) {
      EXPECT_TRUE(endsWith(label, ", annealed at $$300C$$"));
      EXPECT_EQ(str(a360().set(TSS, 0, 0).getComposition()), str(d.getComposition()));
      EXPECT_EQ(str(a360().set(TSS, 0, 0).getReference()), str(d.getReference()));
    } else {
      EXPECT_EQ(str(a360().set(TSS, 0, 6).getReference()), str(d.getReference()));
      EXPECT_NE(str(a360().set(TSS, 0, 0).getReference()), str(d.getReference()));
    }
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(o < 6 ? 0.001 : 8.3e-5, extraOf(d));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(r.last, lastBreakpoint(d));
    EXPECT_EQ(o == 7 ? 2 : 1, d.getNumOfEqu());
    EXPECT_NE(std::string::npos, note.find(str(UserLabels::UTS_et_al_MPa_at_RT(r.uts, r.ys, r.elongation))));
    EXPECT_TRUE(endsWith(note, str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)));
    EXPECT_NEAR(r.ys, valueAt(d, TSS, 0), 0.01 * r.ys);
    EXPECT_NEAR(r.uts * std::exp(r.last), valueAt(d, TSS, r.last), 0.005 * r.uts);
    expectPiecesJoin(d, TSS, 1e-4);
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(valueAt(d, TSS, r.last * k / 20), valueAt(d, TSS, r.last * (k - 1) / 20)) << k;
    }
  }
  EXPECT_NE(std::string::npos, str(a360().set(TSS, 0, 2).getNote()).find(" 3% elongation"));
  EXPECT_NE(std::string::npos, str(a360().set(TSS, 0, 6).getNote()).find(" 7% elongation"));
}

// Stress rupture of F-temper die castings at 100 C, 300 F and 400 F from
// 0.1 h (reference temperatures converted at load), each on the master
// curve (C 20, 305 K to 478 K, 8%, 5.79 to 10.99) at its Larson-Miller
// parameter.
TEST(AlAlloysP67, StressRupture) {
  const Material& m = a360().record();
  EXPECT_EQ("F temper, die castings", a360().phaseName(SR, 0));
  expectMasterCurve(a360().set(SR, 0, 3), {20.0, 305, 478, 8, 5.79, 10.99});
  expectRupturePhaseOnMaster(m, 0, {C(100), F(300), F(400)}, "F temper, die castings", 0.1, {});
}

// Creep strength of F-temper die castings at 0.1%, 0.2%, 0.5% and 1% total
// strain at 100 C, 300 F and 400 F (converted at load), stress in ln t from
// 0.1 h, the level as extra value; master curves (C 21, 373 K to 478 K,
// 7.46 to 11.47) only for 0.5% (10%) and 1% (5%), each curve of theirs on
// it within 0.1%.  The 300 F curves of the lower two levels say that the
// source's values were adjusted.  Every curve joins, falls with time, lies
// above the level below and under the stress rupture at its temperature.
TEST(AlAlloysP67, CreepStrength) {
  const Material& m = a360().record();
  const double kelvin[] = {C(100), F(300), F(400)},
               last[4][3] = {{1000, 100, 10}, {1000, 1000, 1000}, {1000, 1000, 1000}, {1000, 1000, 1000}};
  const int pieces[4][3] = {{1, 2, 1}, {1, 2, 1}, {1, 1, 1}, {2, 1, 1}};
  const std::string note = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", F temper, die castings";
  for (int q = 0; q < 4; ++q) {
    const BlockOfData* master = DataTest::dataSet(m, CS, q, 3);
    EXPECT_EQ(q >= 2, master != nullptr) << q;
    if (master) {
      expectMasterCurve(*master, {21.0, 373, 478, q == 2 ? 10 : 5, 7.46, 11.47});
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*master));
      EXPECT_EQ(note, str(master->getNote()));
    }
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = a360().set(CS, q, o);
      EXPECT_EQ(a360().orientationName(SR, 0, o), a360().orientationName(CS, q, o));
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(d));
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(last[q][o], lastBreakpoint(d));
      EXPECT_EQ(pieces[q][o], d.getNumOfEqu());
      const std::string own = str(d.getNote());
      EXPECT_EQ(
          q < 2 && o == 1 ? note + ", some of the published values were assumed to be typos and were adjusted" : note,
          own);
      expectPiecesJoin(d, CS, 0.01);
      if (q > 0) {
        expectCreepLevelAbove(d, a360().set(CS, q - 1, o));
      }
      for (double h = 0.1; h <= last[q][o] * 1.0001; h *= std::pow(10.0, 0.25)) {
        const double v = valueAt(d, CS, h);
        EXPECT_LT(v, valueAt(a360().set(SR, 0, o), SR, h)) << h;
        EXPECT_LT(valueAt(d, CS, h * std::pow(10.0, 0.25)), v) << h;
        if (master) {
          EXPECT_NEAR(valueAt(*master, CS, LarsonMillerCheck::parameter(kelvin[o], 21, h)), v, 1e-3 * v) << h;
        }
      }
    }
  }
}

// Isochronous creep of F-temper die castings at 100 C, 300 F and 400 F
// after 0.1 h to 1,000 h (1,000 in label and note, 1000 as the time value),
// each from zero, rising, joined and above the next longer one; the
// three curves without a 0.1% level start at 0.2% and their notes say
// so.  But for the source's curve after 0.1 h at 100 C, each passes through
// the creep levels at its temperature and time; that curve, 2.9 times as
// stiff as the metal at 0.1% strain, lies above those levels.
TEST(AlAlloysP67, IsochronousCreep) {
  const Material& m = a360().record();
  const IsochronousPlan plan{{C(100), F(300), F(400)}, {0, 1, 2}, {0.1, 1, 10, 100, 1000}, "F temper, die castings, "};
  EXPECT_EQ(15, expectIsochronousCurves(m, plan, 1e-6, {{0, 0}}, 0.7, 1e-4));
  const char* lits[] = {"tested at $$100C$$, ", "tested at $$300F$$, ", "tested at $$400F$$, "};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(lits[q] + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", F temper, die castings",
              a360().phaseName(IC, q));
    for (int o = 0; o < 5; ++o) {
      const bool fromTwo = (q == 1 && o == 4) || (q == 2 && o >= 3);
      EXPECT_EQ(fromTwo ? 0.002 : 0.001, a360().set(IC, q, o).getTemperature(1)) << q << "|" << o;
      EXPECT_EQ(fromTwo ? 3 : 4, a360().set(IC, q, o).getNumOfEqu()) << q << "|" << o;
    }
  }
  EXPECT_EQ(1000.0, extraOf(a360().set(IC, 0, 4)));
  EXPECT_EQ("1,000 h", a360().orientationName(IC, 0, 4));
  const BlockOfData& source = a360().set(IC, 0, 0);
  for (int q = 0; q < 4; ++q) {
    EXPECT_GT(valueAt(source, IC, CREEP_LEVELS[q] / 100), valueAt(a360().set(CS, q, 0), CS, 0.1)) << q;
  }
  EXPECT_GT(valueAt(source, IC, 0.001) / 0.001, 2.5 * valueAt(a360().set(E, 0), E, C(100)) * 1e3);
}
