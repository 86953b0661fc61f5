// The Rilsan polyamide 11 grades of zDefineNylonsPolyamidesP36: ten from
// the Elf Atochem bulletin with a dynamic shear modulus and a density, and
// BECNO TL, BESN G9 TL and BESNO P20 TL from Arkema's sheets with their
// electrical, melt and tensile data and BESNO P20 TL's creep at 40 C.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(36, 36, 4, 13);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

// The unique IDs are not ascending: the Arkema grades sit among the
// bulletin's.
TEST(NylonsP36_Rilsan, AppendsThirteenGrades) {
  expectRecordCounts(run(), {{2073, 1, 1}, {2074, 1, 1}, {2075, 1, 1}, {2076, 1, 1}, {2077, 1, 1}, {2078, 1, 1},
                             {2079, 1, 1}, {11777, 9, 6}, {2080, 1, 1}, {2081, 1, 1}, {11778, 2, 6}, {2082, 1, 1},
                             {11779, 22, 6}},
                     71);
  const struct {
    long uid;
    double filler, tm;
  } grades[] = {{2073, 0, 0},  {2074, 20, 0}, {2075, 30, 0}, {2076, 15, 0},        {2077, 23, 0},
                {2078, 23, 0}, {2079, 30, 0}, {11777, 0, 462.15}, {2080, 0, 0}, {2081, 0, 0},
                {11778, 0, 459.15}, {2082, 0, 0}, {11779, 0, 455.15}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(28, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.uid > 10000, !str(m.getMaterialNote()).empty());
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
  EXPECT_EQ(31, expectTestedAtTheirLabelTemperature(run(), {11777, 11778, 11779}));
}

// The bulletin's shear moduli: plain polynomials over the grade's range,
// continuous, the bulletin cited; the fillers stiffen the polymer, fibres
// more than beads and more glass more, the P40 grade is the softest.
TEST(NylonsP36_Rilsan, BulletinShearModuli) {
  const struct {
    long uid;
    double lo, hi;
    int segments;
  } curves[] = {{2073, 228, 423.16, 3}, {2074, 228, 428.16, 3}, {2075, 233, 428.16, 3}, {2076, 233, 428.16, 3},
                {2077, 233, 428.16, 3}, {2078, 233, 428.16, 3}, {2079, 233, 428.16, 3}, {2080, 212, 422, 3},
                {2081, 212, 402, 2},    {2082, 232, 442, 3}};
  const std::string bulletin = str(run().at(2073, P::DENSITY, 0).getReference());
  for (const auto& c : curves) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& g = run().at(c.uid, P::SHEAR_MODULUS, 0, 0);
    EXPECT_EQ(0, (int)g.getEquationType());
    EXPECT_EQ(c.segments, g.getNumOfEqu());
    EXPECT_EQ(c.lo, g.getTemperature(0));
    EXPECT_EQ(c.hi, g.getTemperature(c.segments));
    EXPECT_EQ(bulletin, str(g.getReference()));
    for (int k = 1; k < c.segments; ++k) {
      const double x = g.getTemperature(k);
      EXPECT_NEAR(segmentValue(g, k - 1, x), segmentValue(g, k, x), 1e-3 * segmentValue(g, k, x)) << x;
    }
  }
  const auto g296 = [](long uid) { return at(run().at(uid, P::SHEAR_MODULUS, 0, 0), P::SHEAR_MODULUS, 296); };
  EXPECT_LT(g296(2075), g296(2076));
  EXPECT_LT(g296(2076), g296(2078));
  EXPECT_LT(g296(2078), g296(2079));
  EXPECT_LT(g296(2081), g296(2080));
  EXPECT_LT(g296(2073), g296(2082));
  EXPECT_LT(g296(2082), g296(2075));
  EXPECT_EQ(8, (int)run().at(11779, P::SHEAR_MODULUS, 0, 0).getEquationType());
}

TEST(NylonsP36_Rilsan, ArkemaGradesElectricalAndMelt) {
  const struct {
    long uid;
    double sigma;
  } grades[] = {{11777, 1e-12}, {11778, 2e-12}, {11779, 1e-10}};
  for (const auto& g : grades) {
    expectResistivityPair(run(), g.uid, 0, 0);
    EXPECT_NEAR(g.sigma, at(run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
                1e-12 * g.sigma);
  }
  expectMeltThins(run(), 11777, 3);
  expectMeltThins(run(), 11778, 2);
  expectMeltThins(run(), 11779, 2);
  const BlockOfData& dk = run().at(11777, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_EQ(3.0, at(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e4));
  const BlockOfData& df = run().at(11777, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_GT(at(df, P::DISSIPATION_FACTOR, 100), at(df, P::DISSIPATION_FACTOR, 1e6));
  EXPECT_EQ(str(dk.note), str(df.note));
  // Only BECNO TL gives its modulus dry as well.
  EXPECT_NE(nullptr, run().find(11777, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ(nullptr, run().find(11778, P::ELASTIC_MODULUS, 0, 1));
}

// BECNO TL's curves tested to yield end at its yield strength over
// temperature; BESNO P20 TL's 23 C curve yields at its conditioned value.
TEST(NylonsP36_Rilsan, TensileCurves) {
  EXPECT_EQ(3, expectTensileCurves(run(), 11777));
  EXPECT_EQ(4, expectTensileCurves(run(), 11779));
  const BlockOfData& ys = run().at(11777, P::YIELD_STRENGTH, 0);
  EXPECT_EQ(296, ys.getTemperature(1));
  EXPECT_EQ(1e10, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& ss = run().at(11777, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double y = at(ys, P::YIELD_STRENGTH, ss.getRefTemperatureK());
    EXPECT_NEAR(y, at(ss, P::ENG_STRESS_ENG_STRAIN, ss.getTemperature(2)), 1e-3 * y) << o;
  }
  EXPECT_NEAR(at(run().at(11779, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, 293.15),
              at(run().at(11779, P::ENG_STRESS_ENG_STRAIN, 0, 1), P::ENG_STRESS_ENG_STRAIN, 0.0845), 1e-3);
}

// BESNO P20 TL's creep at 40 C: the sheet's 0.5 MPa creep modulus, the
// others and the isochronous curves agreeing with it, and the creep
// strengths.
TEST(NylonsP36_Rilsan, CreepAt40C) {
  EXPECT_GE(expectCreepSetsAgree(run(), 11779, 0, {0.5, 1, 1.5, 2, 2.5}), 20);
  EXPECT_NEAR(0.1729, at(run().at(11779, P::CREEP_MODULUS_PLASTICS, 0, 0), P::CREEP_MODULUS_PLASTICS, 1), 1e-4);
  EXPECT_EQ(313.15, run().at(11779, P::CREEP_MODULUS_PLASTICS, 0, 0).getRefTemperatureK());
  expectCreepStrengths(run(), 11779, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 10}, {2.5, 100}});
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11779, 0, 0), 10);
  for (long uid : {11777L, 11778L}) EXPECT_EQ(0, countSets(run().byId(uid), P::CREEP_MODULUS_PLASTICS).curves);
}

}  // namespace
