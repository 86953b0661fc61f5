// TACONIC HF-340 (zDefineCircuitBoardsSubstratesP03): the one laminate
// record, sources and versions, the electrical and unclad thermal values,
// the density along the expansion triplets, the permittivity families of
// the 0.008 and 0.032 inch laminates by test temperature and the
// dissipation factor at 23 C.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"

namespace {

using namespace cb00;

constexpr long HF340 = 10335;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

const Run& run() { return classRun(3, 1); }

const Record RECORDS[] = {{HF340, "TACONIC HF-340", 0, 0, 0, 53, 6}};

// The temperature dependence at 10 GHz: the factor on the 23 C curve of
// each test temperature, -50 to 150 C.
const std::vector<double> FACTORS = {0.9973873, 0.9977415, 0.9980970, 0.9984535, 0.9988113, 0.9991702, 0.9995302,
                                     1,         1.0002538, 1.0006173, 1.0009820, 1.0013478, 1.0017148, 1.0020829,
                                     1.0024522, 1.0028227, 1.0031943, 1.0035671, 1.0039410, 1.0043161, 1.0046923};

TEST(CircuitBoardsSubstratesP00_HF340, AppendsTheLaminateAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().byId(HF340).getMaterialNote()));
  std::set<int> ids;
  DataTest::forEachDataSet(run().byId(HF340), [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  EXPECT_EQ((std::set<int>{0, 1, 2, 8, 9, 10, 16, 24, 25, 41, 42, 50}), ids);
}

TEST(CircuitBoardsSubstratesP00_HF340, SourcesAndVersions) { EXPECT_EQ(59, expectSources(run())); }

// The surface resistivity, the resistivity stored twice, and the unclad
// thermal values, the diffusivity their quotient with the density curve.
TEST(CircuitBoardsSubstratesP00_HF340, ElectricalAndUncladThermalValues) {
  EXPECT_EQ(8.5e14, run().value(HF340, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(HF340, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  expectResistivityPair(run(), HF340, 0, str(PhaseOrientationNames::SOLID_PHASE), 1.1e13, "IPC650(2.5.17.1)IPC650");
  EXPECT_NEAR(9.09e-14, run().value(HF340, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-16);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("unclad", run().orientationLabel(HF340, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(HF340, p, 0)) << p;
  }
  EXPECT_EQ(0.006, run().value(HF340, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
  expectDiffusivity(run(), HF340, 0, 0.006, 0.215, run().value(HF340, P::DENSITY, 0, -1, 293.15), 1e-9, "unclad, ");
}

// X and Y 1.5e-5 1/K, Z 4.5e-5 1/K, all with a 20 % spread; the density
// 1.77 g/cm3 over the volume growth, about 1.7528 at 423.16 K.
TEST(CircuitBoardsSubstratesP00_HF340, DensityAlongTheExpansionTriplets) {
  expectExpansion(run(), HF340, {1.5e-5, 1.5e-5, 4.5e-5}, 423.16);
  EXPECT_EQ("limited data, Z-direction, " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C) +
                ", +/- 20% spread in the data",
            str(run().at(HF340, P::MTE, 0, 2).note));
  EXPECT_NEAR(5.86e-3, run().value(HF340, P::DL_L, 0, 2, 423.16), 5e-6);
  EXPECT_NEAR(1.77, run().value(HF340, P::DENSITY, 0, -1, 293), 5e-8);
  EXPECT_NEAR(1.7528, run().value(HF340, P::DENSITY, 0, -1, 423.16), 5e-5);
  for (double t : {330.0, 380.0, 423.16}) {
    const double x = 1 + 1.5e-5 * (t - 293), z = 1 + 4.5e-5 * (t - 293);
    EXPECT_NEAR(1.77 / (x * x * z), run().value(HF340, P::DENSITY, 0, -1, t), 1e-4) << t;
  }
}

// The permittivity families: each member the 23 C curve times its factor
// (the thinner laminate's to 5e-6, the sheet's own -50 C curve agreeing to
// 2.8e-6), rising with temperature.
TEST(CircuitBoardsSubstratesP00_HF340, PermittivityFamiliesByThicknessAndTemperature) {
  expectPermittivityFamily(run(), HF340, 0, {4.4e8, 4e10}, standardFamily(FACTORS),
                           "LL(0.008 inch)LL, " + str(ReferencesCircuitBoardsSubstrates::AGC_10_GHZ_IPC650_BASE_NOTE),
                           "LL(0.008 inch)LL, IPC650(2.5.5.5.1)IPC650", 5e-6);
  expectPermittivityFamily(run(), HF340, 1, {4.4e8, 3e10}, standardFamily(FACTORS),
                           str(ReferencesCircuitBoardsSubstrates::AGC_32_MIL_10_GHZ_IPC650_BASE_NOTE),
                           "LL(0.032 inch)LL, IPC650(2.5.5.5.1)IPC650");
  EXPECT_EQ(nullptr, run().find(HF340, DK, 2, 0));
  EXPECT_EQ("10335|41|1|7", str(run().at(HF340, DK, 1, 7).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(223.14999999999998, run().at(HF340, DK, 0, 0).getRefTemperatureK());
  const struct {
    int q;
    double f, v;
  } at23[] = {{0, 4.4e8, 3.707}, {0, 1e10, 3.646}, {0, 4e10, 3.617},
              {1, 4.4e8, 3.549}, {1, 1e10, 3.532}, {1, 3e10, 3.519}};
  for (const auto& a : at23) EXPECT_NEAR(a.v, run().value(HF340, DK, a.q, 7, a.f), 5e-4) << a.q << " " << a.f;
  EXPECT_NEAR(3.637, run().value(HF340, DK, 0, 0, 1e10), 1e-3);
  EXPECT_NEAR(3.663, run().value(HF340, DK, 0, 20, 1e10), 1e-3);
}

TEST(CircuitBoardsSubstratesP00_HF340, DissipationFactorAt23C) {
  const int DF = P::DISSIPATION_FACTOR;
  expectDielectricCurve(run(), HF340, DF, 0, 0, 23, 3, {2e9, 1e10});
  EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(HF340, DF, 0));
  EXPECT_EQ(str(UserLabels::limitedData("2 GHz and 10 GHz")) + ", IPC650(2.5.5.5.1)IPC650",
            str(run().at(HF340, DF, 0, 0).note));
  EXPECT_NEAR(0.0019, run().value(HF340, DF, 0, 0, 2e9), 5e-6);
  EXPECT_NEAR(0.0025, run().value(HF340, DF, 0, 0, 1e10), 5e-6);
  EXPECT_EQ(nullptr, run().find(HF340, DF, 0, 1));
}

}  // namespace
