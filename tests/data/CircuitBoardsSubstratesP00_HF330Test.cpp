// TACONIC HF-330 (zDefineCircuitBoardsSubstratesP02): the one laminate
// record, sources and versions, the unclad thermal values, the density
// along the expansion triplets, the permittivity families of the 0.01 inch
// (three segments) and 0.03 inch laminates by test temperature and the
// dissipation factor at 23 C.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"

namespace {

using namespace cb00;

constexpr long HF330 = 10334;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

const Run& run() { return classRun(2, 1); }

const Record RECORDS[] = {{HF330, "TACONIC HF-330", 0, 0, 0, 53, 3}};

// The temperature dependence at 10 GHz: the factor on the 23 C curve of
// each test temperature, -50 to 150 C.
const std::vector<double> FACTORS = {0.9971322, 0.9973395, 0.9975606, 0.9979242, 0.9984301, 0.9989993, 0.9995234,
                                     1,         1.0001534, 1.0003423, 1.0006806, 1.0010390, 1.0014219, 1.0018244,
                                     1.0022417, 1.0026690, 1.0031015, 1.0035344, 1.0039629, 1.0043822, 1.0047874};

TEST(CircuitBoardsSubstratesP00_HF330, AppendsTheLaminate) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(HF330);
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(m.getComposition()).find("hydrocarbon-based"));
  std::set<int> ids;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  EXPECT_EQ((std::set<int>{0, 1, 8, 9, 16, 24, 25, 41, 42}), ids);
}

TEST(CircuitBoardsSubstratesP00_HF330, SourcesAndVersions) { EXPECT_EQ(56, expectSources(run())); }

// The unclad values; the diffusivity their quotient with the density curve
// at 293.15 K.
TEST(CircuitBoardsSubstratesP00_HF330, UncladThermalValues) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_TRUE(run().at(HF330, p, 0, 0).isSinglePointData()) << p;
    EXPECT_EQ("unclad", run().orientationLabel(HF330, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(HF330, p, 0)) << p;
  }
  EXPECT_EQ("unclad", str(run().at(HF330, P::THERMAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_EQ(0.215, run().value(HF330, P::SPECIFIC_HEAT, 0, 0, 293.15));
  expectDiffusivity(run(), HF330, 0, 0.006, 0.215, run().value(HF330, P::DENSITY, 0, -1, 293.15), 1e-9, "unclad, ");
}

// X and Y 1.5e-5 1/K with a 20 % spread, Z 5e-5 1/K with none; the density
// 1.75 g/cm3 at 293 K over the volume growth of the three directions.
TEST(CircuitBoardsSubstratesP00_HF330, DensityAlongTheExpansionTriplets) {
  expectExpansion(run(), HF330, {1.5e-5, 1.5e-5, 5e-5}, 423.16);
  const std::string extrap = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  EXPECT_EQ("limited data, Y-direction, " + extrap + ", +/- 20% spread in the data",
            str(run().at(HF330, P::MTE, 0, 1).note));
  EXPECT_EQ("limited data, Z-direction, " + extrap, str(run().at(HF330, P::MTE, 0, 2).note));
  const BlockOfData& d = run().at(HF330, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(d.note));
  EXPECT_EQ(423.16, d.getTemperature(1));
  EXPECT_NEAR(1.75, run().value(HF330, P::DENSITY, 0, -1, 293), 5e-8);
  for (double t : {330.0, 380.0, 423.16}) {
    double grown = 1;
    for (int o = 0; o < 3; ++o) grown *= 1 + run().value(HF330, P::DL_L, 0, o, t);
    EXPECT_NEAR(1.75 / grown, run().value(HF330, P::DENSITY, 0, -1, t), 2e-4) << t;
  }
}

// The permittivity families: each segment of a member the 23 C curve's
// times its factor (the thinner laminate's to 2e-6, its lower segments'
// coefficients cancelling a thousand-fold), rising with temperature; the -50 C curve of the
// thinner laminate takes a third segment of its own above 3.03 GHz, which
// meets its second there, stays within 5e-6 of the scaled one and below
// the -40 C curve.
TEST(CircuitBoardsSubstratesP00_HF330, PermittivityFamiliesByThicknessAndTemperature) {
  std::vector<Member> thin = standardFamily(FACTORS);
  thin[0].ownFrom = 3.03e9;
  expectPermittivityFamily(run(), HF330, 0, {4.2e8, 1.68e9, 3.03e9, 4e10}, thin,
                           str(ReferencesCircuitBoardsSubstrates::AGC_10_MIL_10_GHZ_IPC650_BASE_NOTE),
                           "LL(0.01 inch)LL, IPC650(2.5.5.5.1)IPC650", 2e-6);
  expectPermittivityFamily(run(), HF330, 1, {4.2e8, 3e10}, standardFamily(FACTORS),
                           str(ReferencesCircuitBoardsSubstrates::AGC_30_MIL_10_GHZ_IPC650_BASE_NOTE),
                           "LL(0.03 inch)LL, IPC650(2.5.5.5.1)IPC650");
  EXPECT_EQ(nullptr, run().find(HF330, DK, 2, 0));
  for (double f : {3.03e9, 1e10, 4e10})
    EXPECT_NEAR(FACTORS[0] * run().value(HF330, DK, 0, 7, f), run().value(HF330, DK, 0, 0, f), 5e-6) << f;
  EXPECT_NE(str(run().at(HF330, DK, 0, 7).getEquation(2)), str(run().at(HF330, DK, 0, 0).getEquation(2)));
  // The 23 C curves at the ends, at 1.68 GHz where the first two segments
  // meet and at 10 GHz; the thinner laminate from -50 to 150 C at 10 GHz.
  const struct {
    int q;
    double f, v;
  } at23[] = {{0, 4.2e8, 3.534}, {0, 1.68e9, 3.528}, {0, 1e10, 3.511}, {0, 4e10, 3.502},
              {1, 4.2e8, 3.396}, {1, 1e10, 3.380},   {1, 3e10, 3.367}};
  for (const auto& a : at23) EXPECT_NEAR(a.v, run().value(HF330, DK, a.q, 7, a.f), 5e-4) << a.q << " " << a.f;
  EXPECT_NEAR(3.501, run().value(HF330, DK, 0, 0, 1e10), 5e-4);
  EXPECT_NEAR(3.528, run().value(HF330, DK, 0, 20, 1e10), 5e-4);
}

// The dissipation factor: a power law at 23 C through 0.0019 at 2 GHz and
// 0.0025 at 10 GHz.
TEST(CircuitBoardsSubstratesP00_HF330, DissipationFactorAt23C) {
  const int DF = P::DISSIPATION_FACTOR;
  expectDielectricCurve(run(), HF330, DF, 0, 0, 23, 3, {2e9, 1e10});
  EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(HF330, DF, 0));
  EXPECT_EQ(str(UserLabels::limitedData("2 GHz and 10 GHz")) + ", IPC650(2.5.5.5.1)IPC650",
            str(run().at(HF330, DF, 0, 0).note));
  EXPECT_NEAR(0.0019, run().value(HF330, DF, 0, 0, 2e9), 5e-6);
  EXPECT_NEAR(0.0025, run().value(HF330, DF, 0, 0, 1e10), 5e-6);
  EXPECT_EQ(nullptr, run().find(HF330, DF, 0, 1));
}

}  // namespace
