// Mitsubishi's NOVAREX M7026U, M7027U and M7027BF, the first three records
// of zDefinePolycarbonatesP135: counts, identities, single values, sources
// and the properties guide's curves.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long M7026U = 10001, M7027U = 10002, M7027BF = 10003, N7025R = 9997;

const Polycarbonates& only() {
  static const Polycarbonates n(135, 135, 4, 3);
  return n;
}

// With the class of NOVAREX 7025R, the guide's grade of Poisson's ratio.
const Polycarbonates& run() {
  static const Polycarbonates n(133, 135, 1, 7);
  return n;
}

// Three grades so far; M7026U and M7027U name the surface resistivity in
// their notes alone, run on after the melt flow rate.
TEST(PolycarbonatesP135_NovarexM7026UToM7027BF, AppendsThreeGrades) {
  expectRecordCounts(only(), {{M7026U, 12, 10}, {M7027U, 12, 7}, {M7027BF, 12, 8}});
  const struct {
    long uid;
    const char *name, *mfr;
  } grades[] = {
      {M7026U, "NOVAREX M7026U", "5"}, {M7027U, "NOVAREX M7027U", "3.2"}, {M7027BF, "NOVAREX M7027BF", "2.4"}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    for (auto field : {&Material::getOtherNames, &Material::getComposition, &Material::getElementFamily}) {
      EXPECT_EQ(str((run().byId(N7025R).*field)()), str((m.*field)()));
    }
    EXPECT_NEAR(418.15, m.getTg(), 1e-9);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    const std::string note = str(m.getMaterialNote()),
                      lead = std::string("melt flow rate of ") + g.mfr + " g/10 min at $$300C$$";
    EXPECT_EQ(0u, note.find(lead)) << note;
    EXPECT_EQ(g.uid != M7027BF, note.find(lead + "surface resistivity = ") == 0) << note;
    EXPECT_EQ(g.uid == M7027BF, countSets(m, P::SURFACE_ELECTRICAL_RESISTIVITY).singles == 1);
  }
}

// The same values in all three, M7026U alone with the series' Poisson's
// ratio and the shear and bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)).
TEST(PolycarbonatesP135_NovarexM7026UToM7027BF, SingleValues) {
  for (long uid : {M7026U, M7027U, M7027BF}) {
    SCOPED_TRACE(uid);
    // clang-format off
    expectSingleValues(only(), {
        {uid, P::ELASTIC_MODULUS, -1, 2.3}, {uid, P::YIELD_STRENGTH, -1, 62},
        {uid, P::PERCENT_ELONGATION, 0, 100}, {uid, P::FLEXURAL_STRENGTH, -1, 93},
        {uid, P::FLEXURAL_MODULUS, -1, 2.3}});
    // clang-format on
    expectResistivityPair(only(), uid, -1, 3e14);
  }
  EXPECT_NEAR(0.37, valueOf(only(), M7026U, P::POISSONS_RATIO, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(2.3 / 2.74, valueOf(only(), M7026U, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(2.3 / 0.78, valueOf(only(), M7026U, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  for (long uid : {M7027U, M7027BF})
    expectNoSets(only().byId(uid), {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS});
  EXPECT_EQ(6e15, valueOf(only(), M7027BF, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// Worded and cited as 7025R, the guide's curves the same.
TEST(PolycarbonatesP135_NovarexM7026UToM7027BF, SourcesAndCurves) {
  for (long uid : {M7026U, M7027U, M7027BF}) {
    SCOPED_TRACE(uid);
    expectWordedAs(run().byId(N7025R), only().byId(uid));
    DataTest::forEachDataSet(only().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      FeAlloysTest::expectSameCurve(run().at(N7025R, p, q, r), d);
    });
    expectExpansionTriple(only(), uid, 1.20, 1.5e-6, 248, 373.16);
    EXPECT_NEAR(6e-4, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  }
}

}  // namespace
