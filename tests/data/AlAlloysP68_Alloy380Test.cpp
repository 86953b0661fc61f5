// Die-casting alloy 380.0: its record, the handbook's expansion, the
// elastic constants of 71 GPa, the tensile and yield strength of F-temper
// die castings after five holds and the die castings' stress rupture,
// creep strength and isochronous creep.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1290.
const SingleAlloy& a380() {
  static const SingleAlloy a(68, 1290, 109);
  return a;
}

}  // namespace

// 380.0 with its two designations, composition, solidus and liquidus; 13
// properties holding 51 sets, every one a curve of the default version
// history.
TEST(AlAlloysP68, TheRecord) {
  const Grades& g = a380().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {109,
                             "380.0",
                             {{0, "A03800"}, {2, "AlSi8Cu3Fe"}},
                             "",
                             "bal. Al, (7.5-9.5) Si, (3-4) Cu, 3 Zn, 2 Fe, 0.5 Mn, 0.1 Mg, 0.5 Ni, 0.35 Sn, 0.5 total "
                             "others (wt %)",
                             813.15,
                             868.15,
                             51});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 5}, {YS, 5}, {SR, 4}, {CS, 14}, {IC, 15}};
  // clang-format on
  EXPECT_EQ(51, expectSetsPerProperty(g.record(0), rows));
  DataTest::forEachDataSet(a380().record(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p << "|" << q << "|" << o;
  });
}

// The expansion from 293 K to 300 C: dL/L zero at 293 K, the mean
// coefficient dL/L over (T - 293 K), the coefficient its slope, the
// density 2.76 g/cm3 at 293 K and 2.76 g/cm3 over (1 + dL/L)^3 at both
// ends; the die-casting note on every expansion set; the elastic constants
// aluminium's times 71/69 (Poisson's ratio aluminium's).
TEST(AlAlloysP68, ExpansionAndElasticConstants) {
  const BlockOfData &dll = a380().set(DLL, 0), &mte = a380().set(MTE, 0), &cte = a380().set(CTE, 0),
                    &rho = a380().set(RHO, 0);
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NEAR(2.76, valueAt(rho, RHO, 293), 5e-6);
  for (double t : {293.0, 573.16}) {
    EXPECT_NEAR(2.76 / std::pow(1 + valueAt(dll, DLL, t), 3), valueAt(rho, RHO, t), 5e-6) << t;
  }
  for (double t = 293; t <= 573.16; t += 10) {
    const double e = valueAt(dll, DLL, t);
    if (t > 300) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 1e-12) << t;
    }
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
  }
  EXPECT_EQ(573.16, lastBreakpoint(dll));
  for (const BlockOfData* d : {&dll, &cte, &mte}) {
    EXPECT_EQ(0u, str(d->getNote()).find("interpolated between $$20C$$ and $$100C$$, die casting alloy"));
  }
  expectAluminiumModuliTimes(a380().record(), 71.0 / 69);
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, a380().set(NU, 0).getEquation(0));
  EXPECT_EQ(0u, str(a380().set(E, 0).getReference()).find("room temperature value from "));
}

// Stress rupture of F-temper die castings at 100 C, 300 F and 400 F from
// 0.1 h (reference temperatures converted at load), the curves at 300 F
// and 400 F on the master curve (C 26, 373 K to 478 K, 10%, 9.32 to 13.85)
// at their Larson-Miller parameter, the one at 100 C the source's own; the
// master curve is the set 109|22|0|3.
TEST(AlAlloysP68, StressRupture) {
  const Material& m = a380().record();
  EXPECT_EQ("F temper, die castings", a380().phaseName(SR, 0));
  expectMasterCurve(a380().set(SR, 0, 3), {26.0, 373, 478, 10, 9.32, 13.85});
  expectRupturePhaseOnMaster(m, 0, {C(100), F(300), F(400)}, "F temper, die castings", 0.1, {0});
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(1, a380().set(SR, 0, o).getNumOfEqu()) << o;
  }
}

// F-temper die castings after 0.5 h to 10,000 h (orientations 0 to 4, the
// 1,000 h label without its comma, the note with it), from 77 K to 370 C,
// joined and falling with temperature; every tensile curve is flat from
// 193 K to 245 K (never rising) and below 193 K differs from the source's 10 h curve by
// a constant (the same x2 and x coefficients).  Longer holds are weaker
// above 425 K, each yield lies below the tensile strength of its hold.
TEST(AlAlloysP68, StrengthAfterHolds) {
  expectHeldStrengths(a380().record(), {"F temper",
                                        "F temper, die castings, value after hold of ",
                                        "",
                                        ", die casting alloy",
                                        {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"},
                                        {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"},
                                        77,
                                        {643.16, 643.16, 643.16, 643.16, 643.16},
                                        {643.16, 643.16, 643.16, 643.16, 643.16},
                                        {4, 4, 5, 6, 5},
                                        {4, 3, 4, 4, 4},
                                        425});
  const BlockOfData& source = a380().set(UTS, 0, 1);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = a380().set(UTS, 0, o);
    EXPECT_EQ(193.0, d.getTemperature(1)) << o;
    EXPECT_EQ(245.0, d.getTemperature(2)) << o;
    EXPECT_EQ(std::string::npos, str(d.getEquation(1)).find('x')) << o;
    const double shift = valueAt(d, UTS, 77) - valueAt(source, UTS, 77);
    EXPECT_NEAR(shift, valueAt(d, UTS, 150) - valueAt(source, UTS, 150), 1e-6) << o;
    EXPECT_NEAR(shift, valueAt(d, UTS, 219) - valueAt(source, UTS, 219), 1e-6) << o;
  }
}

// Creep strength of F-temper die castings at 0.1%, 0.2%, 0.5% and 1% total
// strain at 100 C, 300 F and 400 F (converted at load), stress in ln t from
// 0.1 h, the level as extra value; master curves (C 28, 373 K to 478 K,
// 10%, 10.07 to 14.81) only for 0.5% and 1% (109|30|0|3 and 109|30|1|3
// name nothing), each curve of theirs on it within 0.1%.  The 0.1% curve
// at 300 F stops at 100 h and the one at 400 F at 10 h.  Every curve
// joins, falls with time, lies above the level below and under the stress
// rupture at its temperature.
TEST(AlAlloysP68, CreepStrength) {
  const Material& m = a380().record();
  const double kelvin[] = {C(100), F(300), F(400)},
               last[4][3] = {{1000, 100, 10}, {1000, 1000, 100}, {1000, 1000, 1000}, {1000, 1000, 1000}};
  const int pieces[4][3] = {{1, 2, 1}, {1, 2, 1}, {1, 1, 1}, {1, 2, 1}};
  const std::string note = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", F temper, die castings";
  EXPECT_EQ(12, expectCreepLevelsAt(m, {C(100), F(300), F(400)}, ", F temper, die castings"));
  for (int q = 0; q < 4; ++q) {
    const BlockOfData* master = DataTest::dataSet(m, CS, q, 3);
    EXPECT_EQ(q >= 2, master != nullptr) << q;
    if (master) {
      expectMasterCurve(*master, {28.0, 373, 478, 10, 10.07, 14.81});
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*master));
      EXPECT_EQ(note, str(master->getNote()));
    }
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = a380().set(CS, q, o);
      EXPECT_EQ(a380().orientationName(SR, 0, o), a380().orientationName(CS, q, o));
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(last[q][o], lastBreakpoint(d));
      EXPECT_EQ(pieces[q][o], d.getNumOfEqu());
      expectPiecesJoin(d, CS, 0.01);
      expectCreepCurveUnderRuptureOnMaster(d, a380().set(SR, 0, o), kelvin[o], master, 1e-3);
    }
  }
}

// Isochronous creep of F-temper die castings at 100 C, 300 F and 400 F
// after 0.1 h to 1,000 h (1,000 in label and note, 1000 as the time
// value), each from zero, rising, joined and above the next longer one,
// in four pieces from 0.1% strain, three from 0.2% (1,000 h at 300 F,
// 100 h at 400 F) or two from 0.5% (1,000 h at 400 F, 109|39|2|4), the
// notes naming that first strain.  Each passes through the creep levels
// at its temperature and time; the source's curve after 0.1 h at 100 C
// within 0.5%, as the source's 0.1% curve there gives 214 MPa at 0.1%
// strain, three times what the metal's modulus allows for the elastic
// strain alone, which the source states and the record keeps.
TEST(AlAlloysP68, IsochronousCreep) {
  const Material& m = a380().record();
  const IsochronousPlan plan{{C(100), F(300), F(400)}, {0, 1, 2}, {0.1, 1, 10, 100, 1000}, "F temper, die castings, "};
  int compared = 0;
  EXPECT_EQ(15, expectIsochronousCurves(m, plan, 1e-6, {{0, 0}}, 0.005, 1e-4, &compared));
  EXPECT_EQ(56, compared);
  const char* lits[] = {"tested at $$100C$$, ", "tested at $$300F$$, ", "tested at $$400F$$, "};
  const int segments[3][5] = {{4, 4, 4, 4, 4}, {4, 4, 4, 4, 3}, {4, 4, 4, 3, 2}};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(lits[q] + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", F temper, die castings",
              a380().phaseName(IC, q));
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = a380().set(IC, q, o);
      const int n = segments[q][o];
      EXPECT_EQ(n, d.getNumOfEqu()) << q << "|" << o;
      EXPECT_EQ(n == 4 ? 0.001 : n == 3 ? 0.002 : 0.005, d.getTemperature(1)) << q << "|" << o;
      EXPECT_EQ(0.01, lastBreakpoint(d)) << q << "|" << o;
    }
  }
  EXPECT_EQ("109|39|2|4", str(a380().set(IC, 2, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("109|22|0|3", str(a380().set(SR, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(1000.0, extraOf(a380().set(IC, 2, 4)));
  EXPECT_EQ("1,000 h", a380().orientationName(IC, 2, 4));
  const double strainOnly = 0.001 * valueAt(a380().set(E, 0), E, C(100)) * 1e3;
  EXPECT_GT(valueAt(a380().set(CS, 0, 0), CS, 0.1), 2.5 * strainOnly);
  EXPECT_NEAR(valueAt(a380().set(CS, 0, 0), CS, 0.1), valueAt(a380().set(IC, 0, 0), IC, 0.001), 0.5);
}
