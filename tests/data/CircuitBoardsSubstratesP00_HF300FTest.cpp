// TACONIC HF-300F (zDefineCircuitBoardsSubstratesP01): the separator that
// ends the bonding films and the laminate record, sources and versions,
// strengths by machine direction from ksi, the unclad thermal values, the
// resistivity stored twice, the density along the expansion triplets, the
// permittivity families of the 0.01 and 0.03 inch laminates by test
// temperature and the dissipation factor at 23 C.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"

namespace {

using namespace cb00;

constexpr long HF300F = 10333;

const Run& run() { return classRun(1, 2); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {HF300F, "TACONIC HF-300F", 0, 0, 0, 53, 10},
};

// The temperature dependence at 10 GHz: the factor on the 23 C curve of
// each test temperature, -50 to 150 C.
const std::vector<double> FACTORS = {0.9969386, 0.9972069, 0.9975326, 0.9979104, 0.9983350, 0.9988009, 0.9993027,
                                     1,         1.0003927, 1.0009702, 1.0015621, 1.0021630, 1.0027676, 1.0033706,
                                     1.0039665, 1.0045499, 1.0051155, 1.0056580, 1.0061718, 1.0066517, 1.0070922};

TEST(CircuitBoardsSubstratesP00_HF300F, AppendsASeparatorAndTheLaminate) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(HF300F);
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(m.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(m.getComposition()).find("hydrocarbon-based copper clad laminate"));
  std::set<int> ids;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 33, 41, 42, 50}), ids);
}

TEST(CircuitBoardsSubstratesP00_HF300F, SourcesAndVersions) { EXPECT_EQ(63, expectSources(run())); }

// Strengths by machine direction as the loader multiplies the ksi values:
// across the machine direction the flexural strength is the higher, the
// tensile strength the lower.
TEST(CircuitBoardsSubstratesP00_HF300F, StrengthsByMachineDirection) {
  const struct {
    int p, q;
    const char* label;
    std::string note;
    double ksi;
  } sets[] = {
      {P::FLEXURAL_STRENGTH, 0, "machine direction (MD)", "machine direction, IPC650(2.4.4)IPC650", 23},
      {P::FLEXURAL_STRENGTH, 1, "cross-machine direction (CD)", "cross-machine direction, IPC650(2.4.4)IPC650", 25},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, "machine direction (MD)", "machine direction, IPC650(2.4.18.3)IPC650", 22},
      {P::ULTIMATE_TENSILE_STRENGTH, 1, "cross-machine direction (CD)",
       "cross-machine direction, IPC650(2.4.18.3)IPC650", 18},
  };
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.p << "|" << s.q);
    const BlockOfData& d = run().at(HF300F, s.p, s.q);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(s.label, run().phaseLabel(HF300F, s.p, s.q));
    EXPECT_EQ(s.note, str(d.note));
    EXPECT_NEAR(s.ksi * 6.895, run().value(HF300F, s.p, s.q, -1, 293.15), 1e-9);
    EXPECT_EQ(nullptr, run().find(HF300F, s.p, s.q, 0));
  }
  EXPECT_EQ(nullptr, run().find(HF300F, P::FLEXURAL_STRENGTH, 2));
}

// The unclad conductivity, specific heat (0.95 J/(g-K)) and diffusivity,
// the latter their quotient with the density curve at 293.15 K; the
// surface resistivity alone under 992; the resistivity stored twice.
TEST(CircuitBoardsSubstratesP00_HF300F, ThermalAndElectricalValues) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("unclad", run().orientationLabel(HF300F, p, 0, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(HF300F, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(HF300F, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(HF300F, p, 0, 1)) << p;
  }
  EXPECT_EQ("unclad", str(run().at(HF300F, P::SPECIFIC_HEAT, 0, 0).note));
  const double cp = run().value(HF300F, P::SPECIFIC_HEAT, 0, 0, 293.15);
  EXPECT_NEAR(0.95 / 4.184, cp, 1e-7);
  EXPECT_NEAR(0.0045, run().value(HF300F, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15), 1e-12);
  expectDiffusivity(run(), HF300F, 0, 0.0045, 0.95 / 4.184, run().value(HF300F, P::DENSITY, 0, -1, 293.15), 1e-9,
                    "unclad, ");
  EXPECT_EQ(5.6e15, run().value(HF300F, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(HF300F, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  expectResistivityPair(run(), HF300F, 0, str(PhaseOrientationNames::SOLID_PHASE), 1.3e13, "IPC650(2.5.17.1)IPC650");
}

// The expansion: X and Y 1.5e-5 1/K with a 20 % spread, Z 6.5e-5 1/K with
// none, from 293 to 423.16 K; the density 1.5 g/cm3 at 293 K over the
// volume growth of the three directions.
TEST(CircuitBoardsSubstratesP00_HF300F, DensityAlongTheExpansionTriplets) {
  expectExpansion(run(), HF300F, {1.5e-5, 1.5e-5, 6.5e-5}, 423.16);
  const std::string extrap = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  EXPECT_EQ("limited data, X-direction, " + extrap + ", +/- 20% spread in the data",
            str(run().at(HF300F, P::MTE, 0, 0).note));
  EXPECT_EQ("limited data, Y-direction, " + extrap + ", +/- 20% spread in the data",
            str(run().at(HF300F, P::MTE, 0, 1).note));
  EXPECT_EQ("limited data, Z-direction, " + extrap, str(run().at(HF300F, P::MTE, 0, 2).note));

  const BlockOfData& d = run().at(HF300F, P::DENSITY, 0);
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(d.note));
  EXPECT_EQ(293.0, d.getTemperature(0));
  EXPECT_EQ(423.16, d.getTemperature(1));
  EXPECT_NEAR(1.5, run().value(HF300F, P::DENSITY, 0, -1, 293), 5e-8);
  for (double t : {330.0, 380.0, 423.16}) {
    double grown = 1;
    for (int o = 0; o < 3; ++o) grown *= 1 + run().value(HF300F, P::DL_L, 0, o, t);
    EXPECT_NEAR(1.5 / grown, run().value(HF300F, P::DENSITY, 0, -1, t), 2e-4) << t;
  }
}

// The permittivity families: the 23 C curve of each thickness against
// frequency, every other test temperature that curve times its factor,
// rising with temperature; nothing outside phases 0 and 1.
TEST(CircuitBoardsSubstratesP00_HF300F, PermittivityFamiliesByThicknessAndTemperature) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  expectPermittivityFamily(run(), HF300F, 0, {4.2e8, 4e10}, standardFamily(FACTORS),
                           str(ReferencesCircuitBoardsSubstrates::AGC_10_MIL_10_GHZ_IPC650_BASE_NOTE),
                           "LL(0.01 inch)LL, IPC650(2.5.5.5.1)IPC650");
  expectPermittivityFamily(run(), HF300F, 1, {4.2e8, 3e10}, standardFamily(FACTORS),
                           str(ReferencesCircuitBoardsSubstrates::AGC_30_MIL_10_GHZ_IPC650_BASE_NOTE),
                           "LL(0.03 inch)LL, IPC650(2.5.5.5.1)IPC650");
  EXPECT_EQ("LL(0.01 inch)LL, IPC-650 2.5.5.5.1", run().phaseLabel(HF300F, DK, 0));
  EXPECT_EQ("LL(0.03 inch)LL, IPC-650 2.5.5.5.1", run().phaseLabel(HF300F, DK, 1));
  EXPECT_EQ(nullptr, run().find(HF300F, DK, 2, 0));
  EXPECT_EQ("10333|41|1|7", str(run().at(HF300F, DK, 1, 7).getDatasetUniqueIdentifierStr()));
  // The 23 C curves at the ends and at 10 GHz, and the thinner laminate
  // from -50 to 150 C at 10 GHz.
  const struct {
    int q;
    double f, v;
  } at23[] = {{0, 4.2e8, 3.03}, {0, 1e10, 3.01}, {0, 4e10, 3.00}, {1, 4.2e8, 2.99}, {1, 1e10, 2.98}, {1, 3e10, 2.97}};
  for (const auto& a : at23) EXPECT_NEAR(a.v, run().value(HF300F, DK, a.q, 7, a.f), 0.005) << a.q << " " << a.f;
  EXPECT_NEAR(3.00, run().value(HF300F, DK, 0, 0, 1e10), 0.005);
  EXPECT_NEAR(3.03, run().value(HF300F, DK, 0, 20, 1e10), 0.005);
}

// The dissipation factor: one ln-ln curve at 23 C between 2 and 10 GHz,
// about 0.0022 at 2 GHz and 0.0029 at 10 GHz.
TEST(CircuitBoardsSubstratesP00_HF300F, DissipationFactorAt23C) {
  const int DF = P::DISSIPATION_FACTOR;
  expectDielectricCurve(run(), HF300F, DF, 0, 0, 23, 3, {2e9, 1e10});
  EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(HF300F, DF, 0));
  EXPECT_EQ(str(UserLabels::limitedData("2 GHz, 3.7 GHz, 5 GHz, and 10 GHz")) + ", IPC650(2.5.5.5.1)IPC650",
            str(run().at(HF300F, DF, 0, 0).note));
  EXPECT_NEAR(0.0022, run().value(HF300F, DF, 0, 0, 2e9), 5e-5);
  EXPECT_NEAR(0.0029, run().value(HF300F, DF, 0, 0, 1e10), 5e-5);
  EXPECT_EQ(nullptr, run().find(HF300F, DF, 0, 1));
  EXPECT_EQ(nullptr, run().find(HF300F, DF, 1, 0));
}

}  // namespace
