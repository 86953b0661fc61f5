// The Mg-Y-Nd, Mg-Zn, Mg-Zn-Ca, Mg-Zn-Gd(-Er) and Mg-Y-Zn-Al alloys
// (zDefineMgAlloysP31): the records behind their six separators, the Mg-Zn
// conductivity studies' relations and tested batches, the Mg-Y-Nd plate's
// tension and minimum creep rates by route, the tension and compression
// curves against their stated values, and the Mg97ZnGd2 thermal curves.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long YND = 18951, ZN07 = 17176, ZN1 = 18902, ZN24 = 17177, ZN31 = 17178, ZN37 = 17179, ZN44 = 18928,
               ZN56 = 17180, ZNCA = 18921, LPSO = 1718, ZNGDER = 18941, RS = 15096;
constexpr int F = P::TRUE_STRESS_TRUE_STRAIN, CF = P::COMP_TRUE_STRESS_STRAIN, RATE = P::CREEP_RATE,
              K = P::THERMAL_CONDUCTIVITY, RHO = P::ELECTRICAL_RESISTIVITY, SIGMA = P::ELECTRICAL_CONDUCTIVITY,
              D = P::THERMAL_DIFFUSIVITY, CP = P::SPECIFIC_HEAT, DENSITY = P::DENSITY;
const WeightedClassRun& run() { return classRun(31, 40, 21); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }
const long MG_ZN[] = {ZN07, ZN1, ZN24, ZN31, ZN37, ZN56};

TEST(MgAlloysP31, AppendsFifteenAlloysBehindSixSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {0, 2, 10, 12, 17, 19}) expectSeparator(run().record(i));
  // No separator between Mg97ZnGd2 and the Mg-4Zn-xGd alloys.
  const long ids[] = {YND,  -1, ZN07, ZN1,   ZN24,  ZN31,  ZN37, ZN44,   ZN56, -1,
                      ZNCA, -1, LPSO, 18929, 18930, 18931, -1,   ZNGDER, -1,   RS};
  for (int i = 1; i < 21; ++i) EXPECT_EQ(ids[i - 1], run().record(i).getUniqueID()) << i;
  expectMaterialRecord(run().record(13), LPSO, "Mg - 2.4 Zn - 11.5 Gd (wt %)", "Mg", "CC(Mg97ZnGd2)CC");
  expectMaterialRecord(run().record(20), RS, "Mg - 7 Y - 2 Zn - 0.4 Al (wt %)", "Mg", "Mg96.75Zn0.85Y2.05Al0.35");
  const std::pair<int, const char*> compositions[] = {
      {1, "92.49 Mg, 4.03 Y, 3.48 Nd (wt %) or 98.21 Mg, 1.17 Y, 0.623 Nd (at %)"},
      {3, "99.26 Mg, 0.74 Zn (wt %) or 99.72 Mg, 0.276 Zn (at %)"},
      {13, "86.12 Mg, 2.39 Zn, 11.49 Gd (wt %) or 97 Mg, 1 Zn, 2 Gd (at %)"},
      {18, "92 Mg, 6 Zn, 1 Gd, 1 Er (wt %) or 97.32 Mg, 2.36 Zn, 0.164 Gd, 0.154 Er (at %)"},
      {20, "90.49 Mg, 2.14 Zn, 7.01 Y, 0.363 Al (wt %) or 96.75 Mg, 0.85 Zn, 2.05 Y, 0.35 Al (at %)"}};
  for (const auto& c : compositions) EXPECT_EQ(c.second, str(run().record(c.first).getComposition())) << c.first;
  expectMelting(run(), {{1, 0, 0},
                        {3, 912.15, 925.15},
                        {4, 904.15, 920.15},
                        {7, 824.15, 913.15},
                        {8, 787.15, 909.15},
                        {9, 730.15, 907.15},
                        {13, 0, 0},
                        {20, 0, 0}});
  // clang-format off
  expectSetCounts(run(), {{1,  -1, 15, 15},
                          {3,  -1,  3,  3},
                          {4,  -1, 12,  3},
                          {5,  -1,  3,  3},
                          {6,  -1,  3,  3},
                          {8,  -1,  1,  3},
                          {9,  -1,  3,  0},
                          {11, -1,  4,  0},
                          {13, -1,  6,  1},
                          {16, -1,  1,  3},
                          {18, -1,  5,  0},
                          {20, -1,  4, 12},
                          {1, RATE, 5,  0}});
  // clang-format on
}

// The Mg-Zn alloys: each stored diffusivity is the conductivity at 293 K over
// density, specific heat and 4.184 J/cal; the conductivity twin holds the
// resistivity's texts with the reciprocal note; Mg - 0.7 Zn shows 2.17431e7
// S/m at 293 K.
TEST(MgAlloysP31, MgZnConductivityStudies) {
  for (long uid : MG_ZN) {
    const BlockOfData& rho = set(uid, RHO, 0);
    const BlockOfData& sigma = set(uid, SIGMA, 0);
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0))) << uid;
    const std::string tail = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
    EXPECT_EQ(str(rho.note).empty() ? tail : str(rho.note) + ", " + tail, str(sigma.note)) << uid;
    EXPECT_EQ(str(set(uid, K, 0).note), str(rho.note)) << uid;
    for (const BlockOfData* d : {&set(uid, K, 0), &rho, &sigma}) {
      EXPECT_EQ(293, d->getTemperature(0)) << uid;
      EXPECT_EQ(448.16, d->getTemperature(1)) << uid;
      EXPECT_EQ(uid == ZN1 ? "994" : "982", str(d->getAddEditHistoryVersionStr())) << uid;
    }
    if (uid == ZN56) {
      EXPECT_EQ(nullptr, run().find(uid, D, 0));
      continue;
    }
    const double k = valueAt(set(uid, K, 0), K, 293);
    const double cp = valueAt(set(uid, CP, 0), CP, 293.15), density = valueAt(set(uid, DENSITY, 0), DENSITY, 293.15);
    EXPECT_NEAR(k / (density * cp * 4.184), valueAt(set(uid, D, 0), D, 293.15), 5e-7) << uid;
    EXPECT_EQ(str(set(uid, D, 0).getAddEditHistoryVersionStr()), str(set(uid, CP, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_NEAR(2.17431e7, valueAt(set(ZN07, SIGMA, 0), SIGMA, 293), 1e2);
  EXPECT_NEAR(1.37682e7, valueAt(set(ZN07, SIGMA, 0), SIGMA, 448.16), 1e2);
  EXPECT_EQ("958", str(set(ZN07, DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS), str(set(ZN1, K, 0).note));
  // Which sets carry the tested batch: {record, diffusivity, conductivity, resistivity pair}.
  const std::vector<std::vector<long>> batches = {{ZN07, 1, 1, 0}, {ZN1, 0, 0, 0},  {ZN24, 0, 1, 1},
                                                  {ZN31, 0, 0, 1}, {ZN37, 0, 1, 1}, {ZN56, 0, 1, 1}};
  for (const auto& b : batches) {
    const std::string batch = str(set(b[0], b[3] ? RHO : K, 0).getComposition());
    if (b[0] != ZN56) {
      EXPECT_EQ(b[1] ? batch : "", str(set(b[0], D, 0).getComposition())) << b[0];
    }
    EXPECT_EQ(b[2] ? batch : "", str(set(b[0], K, 0).getComposition())) << b[0];
    EXPECT_EQ(b[3] ? batch : "", str(set(b[0], RHO, 0).getComposition())) << b[0];
    EXPECT_EQ(str(set(b[0], RHO, 0).getComposition()), str(set(b[0], SIGMA, 0).getComposition())) << b[0];
    if (b[1] || b[2] || b[3]) {
      EXPECT_NE(std::string::npos, batch.find(" Fe (wt %)")) << b[0];
    }
  }
}

// The Mg-Y-Nd plate: ten tension curves at 20 and 220 C from their stated
// values, and the minimum creep rates at 220 C with the tensile values of
// their route, their measured points and the source's first line.
TEST(MgAlloysP31, MgYNdTensionAndCreep) {
  for (int o = 0; o < 10; ++o) {
    const BlockOfData& d = set(YND, F, 0, o);
    EXPECT_DOUBLE_EQ(o < 5 ? 293.15 : 493.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.001, extraValue(d));
    EXPECT_EQ(o < 5 ? "tested at $$20C$$" : "tested at $$220C$$",
              run().orientationLabel(YND, F, 0, o).substr(0, o < 5 ? 17 : 18));
    expectStatedTension(d, 0.01);
  }
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& creep = set(YND, RATE, 0, o);
    EXPECT_DOUBLE_EQ(493.15, creep.getRefTemperatureK());
    EXPECT_EQ(str(set(YND, F, 0, o + 5).note) + ", " + str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE),
              str(creep.note));
    EXPECT_EQ(0.001, extraValue(set(YND, P::YIELD_STRENGTH, 0, o)));
    EXPECT_NEAR(noteValue(str(set(YND, F, 0, o).note), "UTS"),
                valueAt(set(YND, P::ULTIMATE_TENSILE_STRENGTH, 0, o), P::ULTIMATE_TENSILE_STRENGTH, 293.15), 1e-9);
  }
  expectCreepRatePoints(run(), YND, {4, 3, 5, 4, 4}, {1, 2, 3, 4}, 0.02);
  EXPECT_NEAR(142.19, valueAt(set(YND, RATE, 0, 0), RATE, 5.5e-08), 0.005);
  EXPECT_NEAR(173.51, valueAt(set(YND, RATE, 0, 0), RATE, 1.54e-07), 0.005);
  EXPECT_EQ(4.61e-09, set(YND, RATE, 0, 3).getTemperature(0));
  const BlockOfData& quoted = set(YND, F, 0, 1);
  EXPECT_NEAR(234.53, valueAt(quoted, F, 0.00785), 0.005);
  EXPECT_NEAR(234.53, valueAt(quoted, F, 0.00785 + 1e-12), 0.005);
}

// Tension curves of the grain-size, Mg-4Zn-xGd, Mg-Zn-Ca, Mg-Zn-Gd-Er and
// rapidly solidified studies from their stated values at their strain rates;
// the Mg-Zn-Ca compression curves from the stated yield to the strength.
TEST(MgAlloysP31, TensionAndCompressionFromStatedValues) {
  struct Flows {
    long uid;
    int phase, orientations;
    double rate;
  };
  const Flows flows[] = {{ZN1, 0, 9, 0.001},     {ZN44, 0, 1, 0.00083}, {18929, 0, 1, 0.00083},
                         {18931, 0, 1, 0.00083}, {ZNCA, 0, 1, 0.00167}, {ZNCA, 1, 1, 0.00167},
                         {ZNGDER, 0, 1, 0.001},  {ZNGDER, 2, 3, 0.001}, {RS, 0, 4, 0.0005}};
  for (const Flows& f : flows) {
    for (int o = 0; o < f.orientations; ++o) {
      const BlockOfData& d = set(f.uid, F, f.phase, o);
      expectStatedTension(d, 0.01);
      EXPECT_EQ(f.rate, extraValue(d)) << f.uid;
      EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK()) << f.uid;
    }
    EXPECT_EQ(nullptr, run().find(f.uid, F, f.phase, f.orientations)) << f.uid;
  }
  for (int ph = 0; ph < 2; ++ph) {
    const BlockOfData& c = set(ZNCA, CF, ph, 0);
    const std::string note = str(c.note);
    EXPECT_NEAR(noteValue(note, "YS"), valueAt(c, CF, 0), 0.01);
    EXPECT_NEAR(noteValue(note, "UTS"), valueAt(c, CF, c.getTemperature(c.getNumOfEqu())), 0.01);
  }
  // The Mg-4Zn-xGd alloys: one tested batch on all four sets, apart from the
  // record's own composition; the strain rate as the singles' second number.
  for (long uid : {ZN44, 18929L, 18930L, 18931L}) {
    const std::string batch = str(set(uid, F, 0, 0).getComposition());
    EXPECT_NE(str(run().byId(uid).getComposition()), batch);
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ(batch, str(set(uid, p, 0, 0).getComposition())) << uid;
      EXPECT_EQ(0.00083, extraValue(set(uid, p, 0, 0))) << uid;
    }
  }
  // The rapidly solidified alloy: singles without a strain rate, and phase 0
  // labelled apart for the tension curves.
  EXPECT_EQ(1e10, extraValue(set(RS, P::YIELD_STRENGTH, 0, 2)));
  EXPECT_NE(run().phaseLabel(RS, F, 0), run().phaseLabel(RS, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(1, set(RS, F, 0, 0).getNumOfEqu());
}

// Mg97ZnGd2: the density without note or source, the source's diffusivity,
// and conductivities that follow diffusivity, density and specific heat.
TEST(MgAlloysP31, Mg97ZnGd2Thermal) {
  const BlockOfData& density = set(LPSO, DENSITY, 0);
  EXPECT_EQ("", str(density.getReference()));
  EXPECT_EQ("", str(density.note));
  EXPECT_NEAR(4.59744506E-04 * 293 + 8.20126819E-02, valueAt(set(LPSO, D, 0, 0), D, 293), 1e-12);
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(573.16, set(LPSO, K, 0, o).getTemperature(1));
    EXPECT_EQ(573.16, set(LPSO, D, 0, o).getTemperature(2));
    for (double T : {293.0, 443.0, 573.16}) {
      const double k = valueAt(set(LPSO, D, 0, o), D, T) * 2.58 * valueAt(set(LPSO, CP, 0, o), CP, T) * 4.184;
      EXPECT_NEAR(k, valueAt(set(LPSO, K, 0, o), K, T), 0.01 * k) << o << " " << T;
    }
  }
}

}  // namespace
