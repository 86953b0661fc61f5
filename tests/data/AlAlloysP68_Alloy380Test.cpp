// Die-casting alloy 380.0: its record, the handbook's expansion, the
// elastic constants of 71 GPa and the die castings' stress rupture (the
// class's sets so far).
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int SR = DefinePropNames::STRESS_RUPTURE;

/// The class's record, loaded on its own at index 1290.
const SingleAlloy& a380() {
  static const SingleAlloy a(68, 1290, 109);
  return a;
}

}  // namespace

// 380.0 with its two designations, composition, solidus and liquidus; the
// expansion, elastic and stress-rupture sets, every one a curve of the default version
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
                             12});
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {SR, 4}};
  EXPECT_EQ(12, expectSetsPerProperty(g.record(0), rows));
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
