// Hostaform C 9021 10/9005 and C 9021 AS (zDefineAcetalsP26): records and
// counts, sources and versions, values to ISO and tensile values over
// temperature, the melt, resistivities, expansion, dielectric data, melt
// viscosities, stress-strain curves and tensile creep at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long BLACK = 13469, AS = 13470;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(26, 2); }

// clang-format off
const Record RECORDS[] = {
    {BLACK, "Hostaform C 9021 10/9005", 0, 439.15, 0, 41, 6},
    {AS,    "Hostaform C 9021 AS",      0, 439.15, 0, 5,  5},
};
// clang-format on

// 10/9005's note its UL rating and breakdown strength; the anti-static
// grade has none.
TEST(AcetalsP26_HostaformC9021_9005AndAS, AppendsTwoGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u,
            str(run().byId(BLACK).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", "));
  EXPECT_EQ("", str(run().byId(AS).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(AS).getComposition()).find("anti-static, "));
}

TEST(AcetalsP26_HostaformC9021_9005AndAS, SourcesAndVersions) { expectHostaformSources(run()); }

// 10/9005's yield strength and elongation at yield over temperature, about
// 60.7 MPa and 7.03 % at 23 C, 89.3 MPa and 5.90 % at 233 K, its
// elongation at break a single value above; AS's tensile values single.
TEST(AcetalsP26_HostaformC9021_9005AndAS, TensileValues) {
  const struct { double t, ys, ey; } points[] = {{296.15, 60.7, 7.03}, {233, 89.3, 5.90}};
  for (const auto& c : points) {
    EXPECT_NEAR(c.ys, run().value(BLACK, P::YIELD_STRENGTH, 0, 0, c.t), 0.05) << c.t;
    EXPECT_NEAR(c.ey, run().value(BLACK, P::PERCENT_ELONGATION, 0, 1, c.t), 0.01) << c.t;
    EXPECT_GT(run().value(BLACK, P::PERCENT_ELONGATION, 0, 0, 293.15),
              run().value(BLACK, P::PERCENT_ELONGATION, 0, 1, c.t));
  }
  for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(BLACK, p, 0, p == P::YIELD_STRENGTH ? 0 : 1);
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.16, d.getTemperature(1)) << p;
    EXPECT_TRUE(run().at(AS, p, 0, 0).isSinglePointData()) << p;
  }
  EXPECT_TRUE(run().at(BLACK, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  EXPECT_EQ(2.85, run().value(BLACK, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(2.75, run().value(AS, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(2.7, run().value(BLACK, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(AS, P::FLEXURAL_MODULUS, 0));
}

// 10/9005's melt with the calculated and the effective diffusivity and its
// resistivities; AS's surface resistivity to IEC 62631-3-2, no volume
// resistivity and no melt.
TEST(AcetalsP26_HostaformC9021_9005AndAS, MeltAndResistivities) {
  expectHostaformMelt(run(), BLACK, 0);
  const double tm = run().byId(BLACK).getTmp();
  EXPECT_EQ("effective value", run().orientationLabel(BLACK, P::THERMAL_DIFFUSIVITY, 1, 1));
  EXPECT_LT(run().value(BLACK, P::THERMAL_DIFFUSIVITY, 1, 1, tm), run().value(BLACK, P::THERMAL_DIFFUSIVITY, 1, 0, tm));
  EXPECT_EQ(1e14, run().value(BLACK, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), BLACK, 1e12);
  EXPECT_EQ(1e12, run().value(AS, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_NE(std::string::npos, str(run().at(AS, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note).find("62631-3-2"));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(AS, p, 0, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(AS, P::DENSITY, 1));
}

// 110e-6 1/K, 10/9005 in every direction with the density along the
// average, AS along the flow alone, one density line for both with the
// note naming its basis.
TEST(AcetalsP26_HostaformC9021_9005AndAS, ExpansionAndDielectric) {
  expectFlowExpansion(run(), BLACK, 1.1e-4, 1.1e-4, 1.4103);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(BLACK, p, 0, 0).getEquation(0)), str(run().at(AS, p, 0, 0).getEquation(0))) << p;
    EXPECT_EQ(str(run().at(BLACK, p, 0, 0).note), str(run().at(AS, p, 0, 0).note)) << p;
    EXPECT_EQ(nullptr, run().find(AS, p, 0, 1)) << p;
  }
  EXPECT_EQ(str(run().at(BLACK, P::DENSITY, 0).getEquation(0)), str(run().at(AS, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run().at(AS, P::DENSITY, 0).note));
  expectIec60250Dielectric(run(), BLACK, 4.0, 0.0020, 0.0050);
  EXPECT_EQ(nullptr, run().find(AS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

TEST(AcetalsP26_HostaformC9021_9005AndAS, MeltViscosities) {
  expectHostaformViscosities(run(), BLACK, {180, 200, 220}, 100, 10000);
  EXPECT_EQ(nullptr, run().find(AS, P::APPARENT_VISCOSITY, 1, 0));
}

// 10/9005 tested to yield at -40 to 80 C; AS at 23 C tested to break.
TEST(AcetalsP26_HostaformC9021_9005AndAS, StressStrain) {
  expectStressStrainToYield(run(), BLACK, {-40, 23, 40, 60, 80});
  expectSheetStressStrain(run(), AS, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.0372, 0.076, 0.295}}});
}

// 10/9005's creep moduli under 5 to 30 MPa, isochronous curves after 1 to
// 10,000 h each ending at 29.95 MPa, creep strengths to 1 to 3 % plastic
// strain from 1, 10 and 1,000 h; AS has none.
TEST(AcetalsP26_HostaformC9021_9005AndAS, TensileCreep) {
  expectTensileCreep(run(), BLACK, 23, {5, 10, 15, 20, 25, 30}, decades(), {{1, 1}, {2, 10}, {3, 1000}});
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(BLACK, P::ISOCHRONOUS_CREEP, 0, o);
    EXPECT_NEAR(29.95, run().value(BLACK, P::ISOCHRONOUS_CREEP, 0, o, d.getTemperature(d.getNumOfEqu())), 0.01) << o;
  }
  for (int p : {P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(AS, p, 0, 0)) << p;
  }
}

}  // namespace
