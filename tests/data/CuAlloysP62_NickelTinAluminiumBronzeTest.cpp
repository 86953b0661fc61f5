// The nickel-tin bronzes C94700 and C94800 and the aluminium bronzes C95200
// to C95410 (zDefineCuAlloysP62): the records and their counts, the
// constants computed from each record's own values, the resistivity pairs,
// the expansion chains and the sets the aluminium bronzes share, the
// casting tempers, C94700's aging study of rolled sheet (its mended
// tensile note among them) with its true stress-strain curves, C95200's
// curves, creep strength with its master curve and creep rates, and
// C95300's low-temperature chill casting.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C94700 = 12418, C94800 = 12419, C95200 = 807, C95300 = 12420, C95400 = 12421, C95410 = 12422;
const Coppers run(62, 62);

// The number in a note after `label` ("UTS = SS(" ...), NaN without it.
double numberAfter(const std::string& note, const std::string& label) {
  const size_t at = note.find(label);
  return at == std::string::npos ? NAN : std::stod(note.substr(at + label.size()));
}

// The orientations of each phase of a property of `uid`.
std::map<int, int> orientationsPerPhase(long uid, int property) {
  std::map<int, int> n;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData&) {
    if (p == property && o >= 0) ++n[q];
  });
  return n;
}

}  // namespace

TEST(CuAlloysP62, AppendsSixBronzesAroundASeparator) {
  expectAppends({62, 7, 1, C94700}, 340);
  expectRecordIds(run, {C94700, C94800, -1, C95200, C95300, C95400, C95410});
  expectSeparatorsAt(run, {2});
  expectMelting(run, {{C94700, 1177.15, 1300.15},
                      {C94800, 1177.15, 1300.15},
                      {C95200, 1313.15, 1318.15},
                      {C95300, 1313.15, 1318.15},
                      {C95400, 1298.15, 1313.15},
                      {C95410, 1298.15, 1313.15}});
  expectRecordCounts(
      run, {{C94700, 8, 46}, {C94800, 4, 12}, {C95200, 17, 4}, {C95300, 7, 15}, {C95400, 4, 12}, {C95410, 4, 12}});
  expectDesignations(run.byId(C95200),
                     {{0, "C95200"}, {1, "2.0941"}, {2, "CuAl10Fe3 / CuAl10Fe"}, {3, "AlBC1"}, {6, "68a"}});
}

// The diffusivity k / (rho cp) at 293 K (C95200's from its 1935
// conductivity curve); the handbook's resistivity stored twice; C95300's
// Poisson's ratio and bulk modulus from its shear modulus and a modulus of
// 114 GPa, while it stores the handbook's 110 GPa (the source's own).
TEST(CuAlloysP62, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C94800, 1.429e-7}, {C95200, 1.563e-7}, {C95300, 1.333e-7}, {C95400, 1.333e-7}, {C95410, 1.333e-7}};
  for (const auto& p : pairs) expectResistivityPair(run, p.uid, p.rho, "solid");
  for (long uid : {C94700, C94800, C95300, C95400, C95410}) expectDiffusivityFromOwnValues(run, uid, -1, -1);
  expectDiffusivityFromOwnValues(run, C95200, 0, -1);
  EXPECT_EQ(nullptr, run.find(C94700, DP::ELECTRICAL_RESISTIVITY, 0));
  expectElasticFromEG(run, C95300, -1, 114);
  EXPECT_EQ(110, run.rt(C95300, DP::ELASTIC_MODULUS, 0));
  EXPECT_EQ(10u, str(run.at(C95200, DP::THERMAL_CONDUCTIVITY, 0, 0).note).find("Tarlund"));
}

// The handbook's chains: C94700's to 473 K, the others' to 573 K; the
// aluminium bronzes share one mean coefficient, C95400 and C95410 every
// set but their tempers.
TEST(CuAlloysP62, ExpansionChainsAndSharedSets) {
  const struct {
    long uid;
    double hi, rho;
  } chains[] = {{C94700, 473.16, 8.87}, {C94800, 573.16, 8.87}, {C95200, 573.16, 7.64},
                {C95300, 573.16, 7.53}, {C95400, 573.16, 7.45}, {C95410, 573.16, 7.45}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, c.hi, c.rho, 1e-4);
  for (long uid : {C95300, C95400})
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C95200, p, 0), run.at(uid, p, 0), p);
  int shared = 0;
  DataTest::forEachDataSet(run.byId(C95400), [&](int p, int q, int o, const BlockOfData& d) {
    if (p == DP::ULTIMATE_TENSILE_STRENGTH || p == DP::YIELD_STRENGTH || p == DP::PERCENT_ELONGATION) {
      EXPECT_EQ(run.rt(C95400, p, q, o), run.rt(C95410, p, q, o)) << p << " " << o;
      EXPECT_NE(str(d.note), str(run.at(C95410, p, q, o).note)) << p << " " << o;
      return;
    }
    expectSameSet(d, run.at(C95410, p, q, o), p);
    ++shared;
  });
  EXPECT_EQ(10, shared);
}

// The casting tempers: two orientations of phase 2 for C94700, two of
// phase 0 for C95400 and C95410, orientation 0 of phases 0 and 1 for
// C94800 and C95300; the phases named by the casting.
TEST(CuAlloysP62, CastingTempers) {
  const struct {
    long uid;
    int q, o;
  } tempers[] = {{C94700, 2, 0}, {C94700, 2, 1}, {C94800, 0, 0}, {C94800, 1, 0}, {C95300, 0, 0},
                 {C95300, 1, 0}, {C95400, 0, 0}, {C95400, 0, 1}, {C95410, 0, 0}, {C95410, 0, 1}};
  for (const auto& t : tempers) expectCastingTemper(run, t.uid, t.q, true, t.o);
  EXPECT_EQ("sand & continuous castings", run.phaseLabel(C94700, DP::YIELD_STRENGTH, 2));
  EXPECT_EQ("sand cast", run.phaseLabel(C94800, DP::PERCENT_ELONGATION, 1));
  EXPECT_EQ("sand & centrifugal castings", run.phaseLabel(C95400, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("sand cast", run.phaseLabel(C95410, DP::ULTIMATE_TENSILE_STRENGTH, 0));
}

// The aging study: six states of each rolling route, each tensile strength
// at the tests' 0.0028/s; the conductivity stored as the resistivity,
// falling as the sheet ages, its note the tensile note with that state's
// tensile strength (the source's slip of 324 MPa for 924 MPa mended), the
// resistivity's the same note marked as the reciprocal of the
// conductivity.
TEST(CuAlloysP62, AgingStudyOfRolledSheet) {
  EXPECT_EQ((std::map<int, int>{{0, 6}, {1, 6}, {2, 2}}), orientationsPerPhase(C94700, DP::ULTIMATE_TENSILE_STRENGTH));
  const std::string reference = str(run.at(C94700, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference());
  EXPECT_NE(std::string::npos, reference.find("Metallurgical and Materials Transactions A, v55, No. 9, p3155 (2024)"));
  for (int o = 0; o < 2; ++o) expectExtras(run.at(C94700, DP::ULTIMATE_TENSILE_STRENGTH, 2, o), 1e10, 1e10, 1e10);
  for (int q = 0; q < 2; ++q) {
    double rho = 1;
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << "route " << q << " state " << o);
      const BlockOfData& uts = run.at(C94700, DP::ULTIMATE_TENSILE_STRENGTH, q, o);
      const BlockOfData& r = run.at(C94700, DP::ELECTRICAL_RESISTIVITY, q, o);
      const BlockOfData& sigma = run.at(C94700, DP::ELECTRICAL_CONDUCTIVITY, q, o);
      expectExtras(uts, 0.0028, 1e10, 1e10);
      expectSameSegments(r, sigma);
      const std::string base =
          str(uts.note) + ", UTS = SS(" + std::to_string((int)run.rt(C94700, DP::ULTIMATE_TENSILE_STRENGTH, q, o));
      EXPECT_EQ(0u, str(sigma.note).find(base + " MPa)SS"));
      EXPECT_EQ(
          str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(DP::ELECTRICAL_RESISTIVITY, sigma.note)),
          str(r.note));
      EXPECT_EQ(run.orientationLabel(C94700, DP::ULTIMATE_TENSILE_STRENGTH, q, o),
                run.orientationLabel(C94700, DP::ELECTRICAL_RESISTIVITY, q, o));
      for (const BlockOfData* d : {&uts, &r, &sigma}) {
        EXPECT_EQ(reference, str(d->getReference()));
        EXPECT_EQ("994", str(d->getAddEditHistoryVersionStr()));
      }
      EXPECT_LT(run.rt(C94700, DP::ELECTRICAL_RESISTIVITY, q, o), rho);
      rho = run.rt(C94700, DP::ELECTRICAL_RESISTIVITY, q, o);
    }
  }
}

// The true stress-strain curves of the as-rolled and 1 h aged sheets at 20
// C: from no strain to at most 0.00664, rising all the way, and ending at
// the engineering tensile strength times one plus the uniform elongation
// their notes give.
TEST(CuAlloysP62, TrueStressStrainCurvesEndAtTheTrueTensileStrength) {
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = run.at(C94700, DP::TRUE_STRESS_TRUE_STRAIN, q, o);
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      expectExtras(d, 0.0028, 1e10, 1.0);
      const double hi = d.getTemperature(1);
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_LE(hi, 0.00664);
      for (double e = hi / 20; e <= hi; e += hi / 20)
        EXPECT_GT(run.value(C94700, DP::TRUE_STRESS_TRUE_STRAIN, q, o, e),
                  run.value(C94700, DP::TRUE_STRESS_TRUE_STRAIN, q, o, e - hi / 20))
            << e;
      const std::string note = str(d.note);
      const double uts = numberAfter(note, "UTS = SS("), uniform = numberAfter(note, "elongation, ");
      EXPECT_NEAR(uts * (1 + uniform / 100), run.value(C94700, DP::TRUE_STRESS_TRUE_STRAIN, q, o, hi), 0.005 * uts);
    }
  }
}

// C95200: its conductivity and modulus curves on orientation 0, the
// strength and elongation of the chill casting on orientation 1 and of the
// casting on orientation 0, no single value among them; the yield under
// the tensile strength, the chill casting's yield and elongation meeting
// at their inner breakpoints, its elongation constant to 473 K.
TEST(CuAlloysP62, AluminiumBronzeCurves) {
  EXPECT_EQ(2, expectSegmentsMeet(run.byId(C95200), 1e-4));
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::ELASTIC_MODULUS}) {
    EXPECT_EQ((std::map<int, int>{{0, 1}}), orientationsPerPhase(C95200, p)) << p;
    EXPECT_FALSE(run.at(C95200, p, 0, 0).isSinglePointData()) << p;
  }
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    EXPECT_EQ("chill cast", run.orientationLabel(C95200, p, 0, 1)) << p;
    EXPECT_EQ("cast", run.orientationLabel(C95200, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run.find(C95200, p, 0)) << p;
  }
  for (int o = 0; o < 2; ++o) {
    const double hi =
        run.at(C95200, DP::YIELD_STRENGTH, 0, o).getTemperature(run.at(C95200, DP::YIELD_STRENGTH, 0, o).getNumOfEqu());
    for (double T = 293; T <= hi; T += 10) {
      EXPECT_LT(run.value(C95200, DP::YIELD_STRENGTH, 0, o, T),
                run.value(C95200, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T))
          << o << " " << T;
      EXPECT_GT(run.value(C95200, DP::PERCENT_ELONGATION, 0, o, T), 0) << o << " " << T;
    }
  }
  EXPECT_EQ(29, run.value(C95200, DP::PERCENT_ELONGATION, 0, 1, 400));
  EXPECT_EQ(473, run.at(C95200, DP::PERCENT_ELONGATION, 0, 1).getTemperature(1));
  EXPECT_GT(run.value(C95200, DP::ELASTIC_MODULUS, 0, 0, 293), run.value(C95200, DP::ELASTIC_MODULUS, 0, 0, 588));
}

// C95200's creep strength to 0.1% plastic strain at 400 F and 600 F,
// falling with time and weaker at 600 F, its master curve within its 10%
// scatter of the 400 F curve and within 12% of the 600 F curve (11.9% at
// 316 h, the source's own); the minimum creep rates at 250 C, the stress rising
// with the rate and the aged casting the stronger.
TEST(CuAlloysP62, CreepStrengthAndCreepRate) {
  const double refT[] = {(400 - 32) / 1.8 + 273.15, (600 - 32) / 1.8 + 273.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(C95200, DP::CREEP_STRENGTH, 0, o);
    expectExtras(d, 0.1, 1e10, 1.0);
    EXPECT_EQ("bal. Cu, 9.55 Al, 2.37 Fe, 0.08 Ni, 0.01 Mn (wt %)", str(d.getComposition())) << o;
    EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr())) << o;
    if (o == 2) continue;
    EXPECT_DOUBLE_EQ(refT[o], d.getRefTemperatureK());
    for (double h = 20; h <= 10000; h *= 2)
      EXPECT_LT(run.value(C95200, DP::CREEP_STRENGTH, 0, o, h), run.value(C95200, DP::CREEP_STRENGTH, 0, o, h / 2))
          << h;
  }
  EXPECT_LT(run.value(C95200, DP::CREEP_STRENGTH, 0, 1, 100), run.value(C95200, DP::CREEP_STRENGTH, 0, 0, 100));
  ElementTest::expectLmp(&run.at(C95200, DP::CREEP_STRENGTH, 0, 2), run.orientation(C95200, DP::CREEP_STRENGTH, 0, 2),
                         {19.5, 477, 589, 10});
  expectMasterFollowsTests(run, C95200, DP::CREEP_STRENGTH, 0, 2, 19.5, 0.10, 4, 1);
  expectMasterFollowsTests(run, C95200, DP::CREEP_STRENGTH, 0, 2, 19.5, 0.12, 8);
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = run.at(C95200, DP::CREEP_RATE, q, 0);
    EXPECT_EQ(523.15, d.getRefTemperatureK());
    EXPECT_EQ(3, (int)d.getEquationType());
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    for (double x = lo * 1.5; x <= hi; x *= 1.5)
      EXPECT_GT(run.value(C95200, DP::CREEP_RATE, q, 0, x), run.value(C95200, DP::CREEP_RATE, q, 0, x / 1.5)) << x;
  }
  EXPECT_GT(run.value(C95200, DP::CREEP_RATE, 1, 0, 1e-9), run.value(C95200, DP::CREEP_RATE, 0, 0, 1e-9));
}

// C95300's chill casting from 77 K to room temperature: phase-level sets
// of phase 2 in three meeting segments, the tested composition, stronger
// and the yield under the tensile strength all the way; the handbook's
// tempers on phases 0 and 1.
TEST(CuAlloysP62, LowTemperatureChillCasting) {
  EXPECT_EQ(6, expectSegmentsMeet(run.byId(C95300), 1e-4));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    const BlockOfData& d = run.at(C95300, p, 2);
    EXPECT_EQ("chill cast", run.phaseLabel(C95300, p, 2)) << p;
    EXPECT_EQ(3, d.getNumOfEqu()) << p;
    EXPECT_EQ(77, d.getTemperature(0)) << p;
    EXPECT_EQ(293.16, d.getTemperature(3)) << p;
    EXPECT_EQ("bal. Cu, 9.91 Al, 1.98 Fe (wt %)", str(d.getComposition())) << p;
    EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ((std::map<int, int>{{0, 1}, {1, 1}}), orientationsPerPhase(C95300, p)) << p;
  }
  for (double T = 77; T <= 293; T += 8)
    EXPECT_LT(run.value(C95300, DP::YIELD_STRENGTH, 2, -1, T),
              run.value(C95300, DP::ULTIMATE_TENSILE_STRENGTH, 2, -1, T))
        << T;
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH})
    EXPECT_GT(run.value(C95300, p, 2, -1, 77), run.value(C95300, p, 2, -1, 293)) << p;
}
