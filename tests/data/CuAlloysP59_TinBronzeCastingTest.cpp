// The tin bronzes C90300, C90500 and C90700 and the nickel gear bronze
// C91600 (zDefineCuAlloysP59): the records and their counts, the constants
// computed from each record's own values, the resistivity pairs, the
// expansion chains, the casting tempers, and C90500's sand-cast specimen,
// tensile curves, creep strength with its master curves and isochronous
// creep curves that meet the master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C90300 = 12403, C90500 = 804, C90700 = 12404, C91600 = 12405;
const Coppers run(59, 59);

// The test temperatures of C90500's creep data, 450 F, 500 F and 550 F, K.
double testKelvin(int i) { return (450 + 50 * i - 32) / 1.8 + 273.15; }

}  // namespace

TEST(CuAlloysP59, AppendsFourTinBronzesAndASeparator) {
  expectAppends({59, 5, 1, C90300}, 310);
  expectRecordIds(run, {C90300, C90500, C90700, -1, C91600});
  expectSeparatorsAt(run, {3});
  expectMelting(
      run,
      {{C90300, 1127.15, 1273.15}, {C90500, 1127.15, 1273.15}, {C90700, 1104.15, 1273.15}, {C91600, 1130.15, 1304.15}});
  expectRecordCounts(run, {{C90300, 4, 9}, {C90500, 33, 3}, {C90700, 4, 9}, {C91600, 4, 12}});
}

// The diffusivity k / (rho cp) at 293 K (C90500's from its sand-cast
// conductivity curve and its density curve); the resistivity stored twice,
// C90500's as the specimen's curve with its tested composition, its
// conductivity citing the study and the casting handbook, the note naming
// no author.
TEST(CuAlloysP59, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C90300, 1.449e-7}, {C90700, 1.786e-7}, {C91600, 1.724e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    expectDiffusivityFromOwnValues(run, p.uid, -1, -1);
  }
  expectDiffusivityFromOwnValues(run, C90500, 0, -1);
  const BlockOfData& r = run.at(C90500, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(r, run.at(C90500, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), "sand cast");
  const BlockOfData& k = run.at(C90500, DP::THERMAL_CONDUCTIVITY, 0, 0);
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("sand cast", run.orientationLabel(C90500, p, 0, 0)) << p;
    EXPECT_EQ("bal. Cu, 9.55 Sn, 1.9 Zn, 0.07 Fe (wt %)", str(run.at(C90500, p, 0, 0).getComposition())) << p;
  }
  EXPECT_EQ(str(r.getReference()) + str(NoteAndReference::getReferenceSeparator()) +
                str(run.at(C90300, DP::THERMAL_CONDUCTIVITY, 0).getReference()),
            str(k.getReference()));
  EXPECT_EQ(std::string::npos, str(k.note).find(" et al."));
}

// The handbook's chains from 293 K to 473 K; C90500's 1943 expansion to
// 673 K: dL/L zero at 293 K, the coefficient its derivative, the density
// 8.7302 g/cm3 over (1 + dL/L)^3, the mean coefficient a line of its own
// within 2% of dL/L over (T - 293 K).
TEST(CuAlloysP59, ExpansionChains) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{C90300, 8.80}, {C90700, 8.77}, {C91600, 8.87}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 473.16, c.rho, 1e-4);
  expectStudyExpansion(run, C90500, 673.16, 8.7302);
}

// The casting tempers: the yield labelled with its offset, the notes the
// casting, temper and hardness and each property's close; C90700's phase
// named for sand casting while its notes name sand and centrifugal
// castings; C91600's second casting on phase 1; C90500 with tensile
// strength and elongation curves only.
TEST(CuAlloysP59, CastingTempers) {
  const struct {
    long uid;
    int q;
  } tempers[] = {{C90300, 0}, {C90700, 0}, {C91600, 0}, {C91600, 1}};
  for (const auto& t : tempers) expectCastingTemper(run, t.uid, t.q);
  for (long uid : {C90300, C90700, C91600}) EXPECT_EQ(uid == C91600 ? 2 : 1, expectYieldBelowTensileValues(run, uid));
  EXPECT_EQ("sand casting", run.phaseLabel(C90700, DP::PERCENT_ELONGATION, 0));
  EXPECT_EQ("centrifugal & permanent mold castings", run.phaseLabel(C91600, DP::YIELD_STRENGTH, 1));
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(C90500), DP::YIELD_STRENGTH, 0));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::PERCENT_ELONGATION}) {
    EXPECT_EQ("sand cast", run.phaseLabel(C90500, p, 0)) << p;
    EXPECT_FALSE(run.at(C90500, p, 0).isSinglePointData()) << p;
  }
}

// C90500 sand cast: the tensile strength falling to 673 K; creep strength
// to 0.1% and 0.2% plastic strain at 450 F, 500 F and 550 F, the stronger
// for the larger strain, each strain level's master curve within its
// stated scatter (10% and one per cent for rounding at 0.2%, 15% for the
// 450 F curve at 0.1%; the 0.1% curve at 500 F parts from its master curve
// by up to 43% at 10,000 h, the source's own).
TEST(CuAlloysP59, GunMetalHighTemperatureStrength) {
  double uts = 1e9;
  for (double T = 293; T <= 673; T += 40) {
    EXPECT_LT(run.value(C90500, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T), uts) << T;
    uts = run.value(C90500, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T);
    EXPECT_GT(run.value(C90500, DP::PERCENT_ELONGATION, 0, -1, T), 0) << T;
  }
  const ElementTest::Lmp lmp[] = {{12, 505, 561, 15}, {13, 505, 561, 10}};
  for (int q = 0; q < 2; ++q) {
    const double strain = q == 0 ? 0.1 : 0.2;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run.at(C90500, DP::CREEP_STRENGTH, q, o);
      EXPECT_EQ(testKelvin(o), d.getRefTemperatureK()) << q << " " << o;
      expectExtras(d, strain, 1e10, 1.0);
      if (q == 1) {
        EXPECT_GT(run.value(C90500, DP::CREEP_STRENGTH, 1, o, 3000), run.value(C90500, DP::CREEP_STRENGTH, 0, o, 3000))
            << o;
      }
    }
    ElementTest::expectLmp(&run.at(C90500, DP::CREEP_STRENGTH, q, 3), run.orientation(C90500, DP::CREEP_STRENGTH, q, 3),
                           lmp[q]);
    expectExtras(run.at(C90500, DP::CREEP_STRENGTH, q, 3), strain, 1e10, 1.0);
    expectMasterFollowsTests(run, C90500, DP::CREEP_STRENGTH, q, 3, lmp[q].c, q == 0 ? 0.45 : 0.11, 15);
  }
  expectMasterFollowsTests(run, C90500, DP::CREEP_STRENGTH, 0, 3, 12, 0.15, 5, 1);
  EXPECT_EQ("804|30|1|3", str(run.at(C90500, DP::CREEP_STRENGTH, 1, 3).getDatasetUniqueIdentifierStr()));
}

// The isochronous curves: sparse slots per test temperature (1,000 h to
// 300,000 h at 450 F, 300 h to 30,000 h at 500 F, 100 h to 10,000 h at
// 550 F), their segments meeting at 0.001 plastic strain, and at 0.001 and
// 0.002 the 0.1% and 0.2% master curves at the test's Larson-Miller
// parameter.
TEST(CuAlloysP59, IsochronousCreepMeetsTheMasterCurves) {
  EXPECT_EQ(16, expectSegmentsMeet(run.byId(C90500), 1e-3));
  const double hours[] = {100, 300, 1000, 3000, 10000, 30000, 100000, 300000};
  expectIsochronousByTime(run, C90500, {{hours, hours + 8}, {2, 1, 0}, {7, 5, 4}});
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = run.find(C90500, DP::ISOCHRONOUS_CREEP, q, o);
      if (!d) continue;
      EXPECT_EQ(testKelvin(q), d->getRefTemperatureK());
      for (int level = 0; level < 2; ++level) {
        const double P = testKelvin(q) * (12 + level + std::log10(hours[o])) / 1000;
        const double master = run.value(C90500, DP::CREEP_STRENGTH, level, 3, P);
        EXPECT_NEAR(master, run.value(C90500, DP::ISOCHRONOUS_CREEP, q, o, 0.001 * (level + 1)), 0.002 * master)
            << q << " " << o << " " << level;
      }
    }
  }
  EXPECT_NEAR(102.32, run.value(C90500, DP::ISOCHRONOUS_CREEP, 0, 2, 0.001), 0.01);
  EXPECT_NEAR(109.48, run.value(C90500, DP::ISOCHRONOUS_CREEP, 0, 2, 0.002), 0.01);
  EXPECT_EQ("300 h", run.orientationLabel(C90500, DP::ISOCHRONOUS_CREEP, 1, 1));
  EXPECT_EQ("804|39|2|0", str(run.at(C90500, DP::ISOCHRONOUS_CREEP, 2, 0).getDatasetUniqueIdentifierStr()));
}
