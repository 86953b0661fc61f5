// The 40 % glass fibre Fortron 1140L6, 1140L6 DW, 1140T4 and 1141L4
// (zDefinePolyphenyleneSulfideP07): records and counts, sources and
// versions, the two 1140L6 grades' one data list, what each grade gives,
// strength over temperature and the stress-strain curves by test
// temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long L6 = 13284, L6DW = 13285, T4 = 13286, L4 = 13287;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH;

const Run& run() { return classRun(7, 4); }

// clang-format off
const Record RECORDS[] = {
    {L6,   "Fortron 1140L6",    363.15, 553.15, 40, 17, 7},
    {L6DW, "Fortron 1140L6 DW", 363.15, 553.15, 40, 17, 7},
    {T4,   "Fortron 1140T4",    363.15, 553.15, 40, 10, 8},
    {L4,   "Fortron 1141L4",    363.15, 553.15, 40, 11, 6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

TEST(PolyphenyleneSulfideP07_Fortron1140L6To1141L4, AppendsFourGlassFibreGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(text(run().byId(L6).getMaterialNote()), text(run().byId(L6DW).getMaterialNote()));
  EXPECT_NE(std::string::npos, text(run().byId(T4).getComposition()).find("impact modified"));
  for (long uid : {L6, L6DW, T4, L4}) {
    EXPECT_EQ(0u, text(run().byId(uid).getComposition()).find("40% glass ")) << uid;
  }
}

TEST(PolyphenyleneSulfideP07_Fortron1140L6To1141L4, SourcesAndVersions) { expectDataSheetSources(run()); }

// 1140L6 DW holds 1140L6's 24 sets, the same keys, labels and texts, its
// notes naming 1140L6 where 1140L6's name it.
TEST(PolyphenyleneSulfideP07_Fortron1140L6To1141L4, The1140L6GradesShareOneDataList) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(L6), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& e = run().at(L6DW, p, q, r);
    ASSERT_EQ(d.getNumOfEqu(), e.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(text(d.getEquation(k)), text(e.getEquation(k)));
    EXPECT_EQ(replaced(text(d.note), "Fortron 1140L6 DW", "Fortron 1140L6"), text(e.note));
    ++sets;
  });
  EXPECT_EQ(24, sets);
  EXPECT_NE(std::string::npos, text(run().at(L6, P::MTE, 0, 0).note).find("same data given for Fortron 1140L6 DW"));
}

// What each grade gives: 1140T4 its strength and elongation as single
// values and no melt or stress-strain data; 1141L4 no expansion, density,
// melt or electrical data, its elastic constants from E and v; the
// resistivity limits; 1141L4's strength meeting at 398 K, 1140L6's at 296 K.
TEST(PolyphenyleneSulfideP07_Fortron1140L6To1141L4, WhatEachGradeGives) {
  EXPECT_TRUE(run().at(T4, UTS, 0, 0).isSinglePointData());
  EXPECT_EQ(185.0, run().value(T4, UTS, 0, 0, 293.15));
  for (int p : {P::SPECIFIC_HEAT, P::ENG_STRESS_ENG_STRAIN})
    EXPECT_EQ(nullptr, run().find(T4, p, p == P::SPECIFIC_HEAT ? 1 : 0, p == P::SPECIFIC_HEAT ? -1 : 0)) << p;
  for (int p : {P::DL_L, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(nullptr, run().find(L4, p, 0, 0)) << p;
  for (int p : {P::DENSITY, P::SURFACE_ELECTRICAL_RESISTIVITY}) EXPECT_EQ(nullptr, run().find(L4, p, 0)) << p;
  EXPECT_EQ(nullptr, run().find(L4, P::SPECIFIC_HEAT, 1));
  expectMeltConstant(run(), L6, P::SPECIFIC_HEAT, 0.3585086);
  expectFlowExpansion(run(), L6, 2.6e-5, 4.2e-5, 1.65);
  expectFlowExpansion(run(), T4, 1.6e-5, 4.8e-5, 1.61);
  const double surface[] = {1.3e14, 1.3e14, 1e15};
  const long grades[] = {L6, L6DW, T4};
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(grades[g]);
    EXPECT_EQ(surface[g], run().value(grades[g], P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_NEAR(1e13, run().value(grades[g], P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15), 1e7);
    EXPECT_NEAR(1e-13, run().value(grades[g], P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-19);
  }
  const double e = run().value(L4, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = run().value(L4, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(15.5, e);
  EXPECT_EQ("", text(run().at(L4, P::POISSONS_RATIO, 0).note));
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(L4, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(L4, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  EXPECT_NEAR(224.18, run().value(L4, UTS, 0, 0, 233), 0.005);
  const struct {
    long uid;
    double at, value, tolerance;
  } meets[] = {{L4, 398, 83.66, 0.005}, {L6, 296, 201.22, 0.05}};
  for (const auto& m : meets) {
    const BlockOfData& d = run().at(m.uid, UTS, 0, 0);
    EXPECT_NEAR(m.value, DataTest::polynomialValue(d.getEquation(0), m.at), m.tolerance) << m.uid;
    EXPECT_NEAR(m.value, DataTest::polynomialValue(d.getEquation(1), m.at), m.tolerance) << m.uid;
  }
}

// The stress-strain curves at 5 mm/min against each grade's strength
// curve: 1140L6 (and DW) from -40 to 200 C, 1141L4 from -40 to 220 C.
TEST(PolyphenyleneSulfideP07_Fortron1140L6To1141L4, StressStrainCurvesByTestTemperature) {
  for (long uid : {L6, L6DW}) {
    expectStressStrainByTemperature(run(), uid, {-40, 23, 80, 200}, [uid](int, double k) {
      return run().value(uid, UTS, 0, 0, std::max(233.0, std::min(473.16, k)));
    });
  }
  expectStressStrainByTemperature(run(), L4, {-40, 23, 85, 110, 125, 150, 180, 200, 220}, [](int, double k) {
    return run().value(L4, UTS, 0, 0, std::max(233.0, std::min(493.16, k)));
  });
}

}  // namespace
