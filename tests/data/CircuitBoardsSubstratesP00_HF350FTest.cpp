// TACONIC HF-350F (zDefineCircuitBoardsSubstratesP04): the one laminate
// record, sources and versions, strengths by machine direction, the
// electrical and unclad thermal values, the density along the expansion
// triplets, the permittivity families of the 0.005, 0.01 and 0.02 inch
// laminates by test temperature and the dissipation factor at 23 C.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"

namespace {

using namespace cb00;

constexpr long HF350F = 10336;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

const Run& run() { return classRun(4, 1); }

const Record RECORDS[] = {{HF350F, "TACONIC HF-350F", 0, 0, 0, 74, 10}};

// The temperature dependence at 10 GHz: the factor on the 23 C curve of
// each test temperature, -50 to 150 C.
const std::vector<double> FACTORS = {0.9972766, 0.9975126, 0.9978000, 0.9981339, 0.9985105, 0.9989255, 0.9993740,
                                     1,         1.0003543, 1.0008778, 1.0014169, 1.0019681, 1.0025264, 1.0030875,
                                     1.0036474, 1.0042013, 1.0047450, 1.0052742, 1.0057838, 1.0062704, 1.0067291};

TEST(CircuitBoardsSubstratesP00_HF350F, AppendsTheLaminateAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(run().byId(HF350F).getMaterialNote()));
  std::set<int> ids;
  DataTest::forEachDataSet(run().byId(HF350F), [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 33, 41, 42, 50}), ids);
}

TEST(CircuitBoardsSubstratesP00_HF350F, SourcesAndVersions) { EXPECT_EQ(84, expectSources(run())); }

// The strengths from ksi, the machine direction the stronger in both; the
// tensile strengths to IPC-TM-650 2.4.19.
TEST(CircuitBoardsSubstratesP00_HF350F, StrengthsByMachineDirection) {
  const int FS = P::FLEXURAL_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH;
  const struct {
    int p;
    std::string method;
    double md, cd;
  } sets[] = {{FS, "2.4.4", 27, 22}, {UTS, "2.4.19", 16, 13}};
  for (const auto& s : sets) {
    SCOPED_TRACE(s.p);
    EXPECT_EQ("machine direction (MD)", run().phaseLabel(HF350F, s.p, 0));
    EXPECT_EQ("cross-machine direction (CD)", run().phaseLabel(HF350F, s.p, 1));
    EXPECT_EQ("machine direction, IPC650(" + s.method + ")IPC650", str(run().at(HF350F, s.p, 0).note));
    EXPECT_EQ("cross-machine direction, IPC650(" + s.method + ")IPC650", str(run().at(HF350F, s.p, 1).note));
    EXPECT_NEAR(s.md * 6.895, run().value(HF350F, s.p, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(s.cd * 6.895, run().value(HF350F, s.p, 1, -1, 293.15), 1e-9);
    EXPECT_EQ(nullptr, run().find(HF350F, s.p, 2));
  }
}

// The surface resistivity alone under 992, the resistivity stored twice,
// the unclad values; the diffusivity their quotient with 1.81 g/cm3 to
// four digits.
TEST(CircuitBoardsSubstratesP00_HF350F, ElectricalAndUncladThermalValues) {
  EXPECT_EQ(2.7e15, run().value(HF350F, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectResistivityPair(run(), HF350F, 0, str(PhaseOrientationNames::SOLID_PHASE), 5.8e13, "IPC650(2.5.17.1)IPC650");
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("unclad", run().orientationLabel(HF350F, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(HF350F, p, 0)) << p;
  }
  const double cp = run().value(HF350F, P::SPECIFIC_HEAT, 0, 0, 293.15);
  EXPECT_NEAR(0.8 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-7);
  EXPECT_EQ(0.0069, run().value(HF350F, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
  expectDiffusivity(run(), HF350F, 0, 0.0069, 0.8 / 4.184, 1.81, 5e-7, "unclad, ");
}

// X and Y 1.5e-5 1/K with a 20 % spread, Z 6.3e-5 1/K with none; the
// density 1.81 g/cm3 at 293 K, about 1.788 at 423.16 K, whose range takes
// in 423.15 K.
TEST(CircuitBoardsSubstratesP00_HF350F, DensityAlongTheExpansionTriplets) {
  expectExpansion(run(), HF350F, {1.5e-5, 1.5e-5, 6.3e-5}, 423.16);
  EXPECT_EQ("limited data, X-direction, " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C) +
                ", +/- 20% spread in the data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
            str(run().at(HF350F, P::DL_L, 0, 0).note));
  EXPECT_EQ("limited data, Z-direction, " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C),
            str(run().at(HF350F, P::MTE, 0, 2).note));
  const BlockOfData& d = run().at(HF350F, P::DENSITY, 0);
  EXPECT_EQ("10336|24|0|-1", str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().find(HF350F, P::DENSITY, 0, 0));
  EXPECT_LT(423.15, d.getTemperature(1));
  EXPECT_NEAR(1.81, run().value(HF350F, P::DENSITY, 0, -1, 293), 5e-8);
  EXPECT_NEAR(1.788, run().value(HF350F, P::DENSITY, 0, -1, 423.16), 5e-4);
  for (double t : {330.0, 380.0, 423.16}) {
    double grown = 1;
    for (int o = 0; o < 3; ++o) grown *= 1 + run().value(HF350F, P::DL_L, 0, o, t);
    EXPECT_NEAR(1.81 / grown, run().value(HF350F, P::DENSITY, 0, -1, t), 2e-4) << t;
  }
}

// The three permittivity families: each member the 23 C curve of its
// thickness times its factor, to 1e-6 (the sheet's own 150 C curve of the
// 0.02 inch laminate to 6e-6), rising with temperature; the sheet's -50 C
// curve of the 0.005 inch laminate lies 1.9e-4 to 3.4e-4 above its
// product, so that from 5 GHz up it passes the -40 C curve by less than
// 4e-4.
TEST(CircuitBoardsSubstratesP00_HF350F, PermittivityFamiliesByThicknessAndTemperature) {
  const std::string method = str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  const struct {
    const char* thickness;
    FXString base;
    double slack;
  } phases[] = {{"LL(0.005 inch)LL", ReferencesCircuitBoardsSubstrates::AGC_5_MIL_10_GHZ_BASE_NOTE, 1e-6},
                {"LL(0.01 inch)LL", ReferencesCircuitBoardsSubstrates::AGC_10_MIL_10_GHZ_BASE_NOTE, 1e-6},
                {"LL(0.02 inch)LL", ReferencesCircuitBoardsSubstrates::AGC_20_MIL_10_GHZ_BASE_NOTE, 1e-5}};
  for (int q = 0; q < 3; ++q) {
    std::vector<Member> members = standardFamily(FACTORS);
    if (q == 0) members[0] = {-50, FACTORS[0], 0.0, false};
    expectPermittivityFamily(run(), HF350F, q, {9e8, 6e10}, members, str(phases[q].base) + ", " + method,
                             std::string(phases[q].thickness) + ", " + method, phases[q].slack);
    EXPECT_EQ(std::string(phases[q].thickness) + ", micro-strip differential phase length method",
              run().phaseLabel(HF350F, DK, q));
  }
  EXPECT_EQ(nullptr, run().find(HF350F, DK, 3, 0));
  EXPECT_EQ("10336|41|2|7", str(run().at(HF350F, DK, 2, 7).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10336|41|2|20", str(run().at(HF350F, DK, 2, 20).getDatasetUniqueIdentifierStr()));
  for (int k = 0; k <= 40; ++k) {
    const double f = 9e8 * std::pow(6e10 / 9e8, k / 40.0), v = run().value(HF350F, DK, 0, 0, f),
                 product = FACTORS[0] * run().value(HF350F, DK, 0, 7, f);
    EXPECT_LT(1.8e-4, v / product - 1) << f;
    EXPECT_GT(3.5e-4, v / product - 1) << f;
    EXPECT_GT(4e-4, v - run().value(HF350F, DK, 0, 1, f)) << f;
    EXPECT_LT(run().value(HF350F, DK, 0, 0, f), run().value(HF350F, DK, 0, 2, f)) << f;
  }
  // The 23 C curves at 10 GHz, the thinnest laminate's at the ends, and
  // the thinnest from -50 to 150 C at 10 GHz.
  EXPECT_NEAR(4.027, run().value(HF350F, DK, 0, 7, 1e10), 5e-4);
  EXPECT_NEAR(3.751, run().value(HF350F, DK, 1, 7, 1e10), 5e-4);
  EXPECT_NEAR(3.610, run().value(HF350F, DK, 2, 7, 1e10), 5e-4);
  EXPECT_NEAR(4.111, run().value(HF350F, DK, 0, 7, 9e8), 5e-4);
  EXPECT_NEAR(3.969, run().value(HF350F, DK, 0, 7, 6e10), 5e-4);
  EXPECT_NEAR(4.017, run().value(HF350F, DK, 0, 0, 1e10), 1e-3);
  EXPECT_NEAR(4.055, run().value(HF350F, DK, 0, 20, 1e10), 1e-3);
}

TEST(CircuitBoardsSubstratesP00_HF350F, DissipationFactorAt23C) {
  const int DF = P::DISSIPATION_FACTOR;
  expectDielectricCurve(run(), HF350F, DF, 0, 0, 23, 3, {2e9, 1e10});
  EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(HF350F, DF, 0));
  EXPECT_EQ(str(UserLabels::limitedData("2 GHz and 10 GHz")) + ", IPC650(2.5.5.5.1)IPC650",
            str(run().at(HF350F, DF, 0, 0).note));
  EXPECT_NEAR(0.0024, run().value(HF350F, DF, 0, 0, 2e9), 5e-6);
  EXPECT_NEAR(0.0029, run().value(HF350F, DF, 0, 0, 1e10), 5e-6);
}

}  // namespace
