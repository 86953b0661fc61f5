// The UV-stabilised, unfilled Hostaform grade C 13031 LS (zDefineAcetalsP43):
// its record and counts, sources and versions, values to ISO, expansion
// along the flow, the dielectric pair, melt viscosity, stress-strain
// curves to yield and tensile creep at 23 C.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/AcetalsP42_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long LS = 13513;

const Run& run() { return classRun(43, 1); }

// clang-format off
const Record RECORDS[] = {
    {LS, "Hostaform C 13031 LS", 0, 443.15, 0, 36, 6},
};
// clang-format on

// One grade of 36 curves and 6 single values on 18 properties.
TEST(AcetalsP43_HostaformC13031LS, AppendsTheGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(LS);
  EXPECT_EQ("breakdown strength (AC) = DS(35 kV/mm)DS", str(m.getMaterialNote()));
  EXPECT_EQ(0u, str(m.getComposition()).find("UV-stabilized, unfilled, "));
  EXPECT_EQ(0u, str(m.getOtherNames()).find("UV-stabilized "));
  std::set<int> properties;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { properties.insert(p); });
  EXPECT_EQ((std::set<int>{0, 2, 3, 8, 10, 13, 16, 24, 29, 30, 32, 34, 35, 37, 39, 41, 42, 50}), properties);
}

TEST(AcetalsP43_HostaformC13031LS, SourcesAndVersions) {
  HostaformSheets::expectSources(run());
  expectSetIdentifiers(run());
}

// The values to ISO with the yield strength and elongation at yield over
// 233 to 373.16 K (a single value at orientation level written with 6
// decimals, at phase level with 8, on 293.15 K), the expansion along the
// flow, the dielectric pair and the melt viscosity; the modulus, density,
// flexural modulus and surface resistivity alone at phase level, no melt
// value but the viscosity.
TEST(AcetalsP43_HostaformC13031LS, ValuesOfLS) {
  const auto& r = run();
  Hostaform::expectYieldGradeValues(r, LS, 3.05, 3, 28, 373.16);
  EXPECT_EQ("2.800000E+01", str(r.at(LS, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
  EXPECT_EQ("3.05000000E+00", str(r.at(LS, P::ELASTIC_MODULUS, 0).getEquation(0)));
  for (const BlockOfData* d : {&r.at(LS, P::PERCENT_ELONGATION, 0, 0), &r.at(LS, P::ELASTIC_MODULUS, 0)}) {
    EXPECT_EQ(293.15, d->getTemperature(0));
    EXPECT_EQ(293.15, d->getTemperature(1));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
  Hostaform::expectParallelExpansion(r, LS, 1.1e-4, 1.4103);
  Hostaform::expectDielectric(r, LS, 4.0, 4.0, 2e-3, 5e-3);
  Hostaform::expectMeltViscosity(r, LS, {180, 200, 220}, 100, 10000);
  for (int p : {P::ELASTIC_MODULUS, P::DENSITY, P::FLEXURAL_MODULUS, P::SURFACE_ELECTRICAL_RESISTIVITY}) {
    EXPECT_NE(nullptr, r.find(LS, p, 0, -1)) << p;
    EXPECT_EQ(nullptr, r.find(LS, p, 0, 0)) << p;
  }
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, r.find(LS, p, 1, -1)) << p;
  }
}

// Eight test temperatures to yield, two segments each, ending at their
// peak: the yield strength over temperature (within 3.5 %) at the
// elongation at yield (within 0.7 %-points).
TEST(AcetalsP43_HostaformC13031LS, StressStrainToYield) {
  expectCurvesToYield(run(), LS,
                      {{-40, {0, 0.025, 0.0657}},
                       {-20, {0, 0.0239, 0.0667}},
                       {0, {0, 0.029, 0.071}},
                       {23, {0, 0.02, 0.075}},
                       {40, {0, 0.036, 0.083}},
                       {60, {0, 0.033, 0.0785}},
                       {80, {0, 0.029, 0.08}},
                       {100, {0, 0.043, 0.0836}}});
  expectPeaksAtYield(run(), LS, {-40, -20, 0, 23, 40, 60, 80, 100}, true, 0.035, 0.7);
}

// Tensile creep at 23 C: creep moduli under 5 to 30 MPa from 1 to
// 10,000 h; isochronous curves in plastic strain after 1 to 10,000 h, each
// to 30 MPa at its end, where the stress over the strain is the creep
// modulus under 30 MPa (within 2 %); creep strengths to 0.5 to 3 % plastic
// strain, each the isochronous stress at that strain (within 0.2 MPa).
TEST(AcetalsP43_HostaformC13031LS, TensileCreep) {
  const auto& r = run();
  expectCreepModuli(
      r, LS, 0, 23,
      {{5, {1, 100, 10000}}, {10, {1, 10000}}, {15, {1, 10000}}, {20, {1, 10000}}, {25, {1, 10000}}, {30, {1, 10000}}});
  expectCreepModulusNotes(r, LS, 0);
  const std::vector<PlasticCurve> curves = {{"1", 1, {0, 0.0155}, 0},
                                            {"10", 10, {0, 0.0192}, 0},
                                            {"100", 100, {0, 0.0243}, 0},
                                            {"1,000", 1000, {0, 0.016, 0.0312}, 0},
                                            {"10,000", 10000, {0, 0.0134, 0.0405}, 0}};
  expectPlasticIsochronous(r, LS, 0, 23, curves);
  for (int o = 0; o < (int)curves.size(); ++o) {
    SCOPED_TRACE(curves[o].shown);
    const double end = curves[o].x.back();
    EXPECT_NEAR(30, r.value(LS, P::ISOCHRONOUS_CREEP, 0, o, end), 0.15);
    const double modulus = r.value(LS, P::CREEP_MODULUS_PLASTICS, 0, 5, curves[o].hours);
    EXPECT_NEAR(modulus, 30 / (1000 * end), 0.02 * modulus);
  }
  expectCreepStrengths(r, LS, 0, 23,
                       {{"0.5% ", 0.5, 1, 10000},
                        {"1% ", 1, 1, 10000},
                        {"1.5% ", 1.5, 1, 10000},
                        {"2% ", 2, 100, 10000},
                        {"2.5% ", 2.5, 1000, 10000},
                        {"3% ", 3, 1000, 10000}});
  EXPECT_EQ(22, expectStrengthsOnIsochronous(r, LS, 0, 0, 0.2));
}

}  // namespace
