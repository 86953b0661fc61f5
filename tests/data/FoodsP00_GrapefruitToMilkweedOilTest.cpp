// The grapefruit, grapeseed, jojoba, lesquerella, lime, mandarin and
// milkweed oils (zDefineFoodsP01): their records, the citrus oils' single
// values by sample, grapeseed oil's room-temperature values and curves in
// their two phases, and the density groups with the expansion calculated
// from them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/FoodsP00_Support.h"

namespace {

using namespace foods00;

constexpr long GRAPEFRUIT = 17504, GRAPESEED = 3417, JOJOBA = 17492, LESQUERELLA = 16184, LIME = 17501,
               MANDARIN = 17503, MILKWEED = 16185;

const Foods& oils() { return grapefruitToMilkweed(); }

}  // namespace

TEST(FoodsP00, SeedAndCitrusOilRecords) {
  const Foods& r = oils();
  expectRecords(r, {{GRAPEFRUIT, 0, 2},
                    {GRAPESEED, 6, 3},
                    {JOJOBA, 5, 0},
                    {LESQUERELLA, 5, 0},
                    {LIME, 0, 4},
                    {MANDARIN, 0, 2},
                    {MILKWEED, 5, 0}});
  EXPECT_EQ((std::map<std::string, int>{{"948", 5}, {"974", 3}, {"988", 24}}), versionCounts(r));
  // Jojoba oil alone has a boiling point.
  EXPECT_EQ(280.15, r.byId(JOJOBA).getTmp());
  EXPECT_EQ(662.15, r.byId(JOJOBA).getTbp());
  for (long uid : {GRAPEFRUIT, GRAPESEED, LESQUERELLA, LIME, MANDARIN, MILKWEED}) EXPECT_EQ(0.0, r.byId(uid).getTbp());
  for (long uid : {LESQUERELLA, MILKWEED, MANDARIN})
    EXPECT_EQ("", str(r.byId(uid).getMaterialStandard(MaterialStandardsEnums::CAS))) << uid;
  for (long uid : {LESQUERELLA, MILKWEED, GRAPESEED}) EXPECT_EQ("", str(r.byId(uid).getOtherNames())) << uid;
}

// Each citrus sample's density and diffusivity share its orientation: the
// density noted with the sample's treatment, the diffusivity with the
// treatment and the photoacoustic method; lime oil has two samples.
TEST(FoodsP00, CitrusOilsBySample) {
  const Foods& r = oils();
  const struct {
    long uid;
    int orientations;
  } samples[] = {{GRAPEFRUIT, 1}, {LIME, 2}, {MANDARIN, 1}};
  for (const auto& s : samples) {
    for (int o = 0; o < s.orientations; ++o) expectCitrusSample(r, s.uid, o);
    EXPECT_EQ(nullptr, r.find(s.uid, P::DENSITY, 1));
    EXPECT_EQ(nullptr, r.find(s.uid, P::DENSITY, 1, s.orientations));
  }
  // The distilled lime oil is lighter and diffuses heat more slowly than
  // the centrifuged one.
  EXPECT_LT(valueAt(r.at(LIME, P::DENSITY, 1, 1), P::DENSITY, 293.15), valueAt(r.at(LIME, P::DENSITY, 1, 0), P::DENSITY, 293.15));
  EXPECT_LT(valueAt(r.at(LIME, P::THERMAL_DIFFUSIVITY, 1, 1), P::THERMAL_DIFFUSIVITY, 293.15),
            valueAt(r.at(LIME, P::THERMAL_DIFFUSIVITY, 1, 0), P::THERMAL_DIFFUSIVITY, 293.15));
  EXPECT_NE(str(r.at(LIME, P::DENSITY, 1, 0).note), str(r.at(LIME, P::DENSITY, 1, 1).note));
}

// Grapeseed oil's room-temperature values lie in phase 0, its curves in
// phase 1; the specific heat is the source's 2.05634 J/(g K) in calories,
// and the three values agree with the density: diffusivity = k / (rho cp)
// within 1.5 %.
TEST(FoodsP00, GrapeseedOilInTwoPhases) {
  const Foods& r = oils();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = r.at(GRAPESEED, p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(GRAPESEED, p, 0));
    EXPECT_EQ(nullptr, r.find(GRAPESEED, p, 1)) << p;
  }
  EXPECT_NEAR(2.05634 / 4.184, valueAt(r.at(GRAPESEED, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-8);
  const double k = valueAt(r.at(GRAPESEED, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(r.at(GRAPESEED, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(r.at(GRAPESEED, P::DENSITY, 1), P::DENSITY, 293.15);
  EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(r.at(GRAPESEED, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15),
              0.015 * k / (4.184 * cp * rho));
  int phase1 = 0;
  DataTest::forEachDataSet(r.byId(GRAPESEED), [&](int, int q, int, const BlockOfData&) { phase1 += q == 1; });
  EXPECT_EQ(6, phase1);
  // The 2012 surface tension and viscosity carry the 2012 density's batch.
  for (int p : {P::SURFACE_TENSION, P::VISCOSITY})
    EXPECT_EQ(str(r.at(GRAPESEED, P::DENSITY, 1).getComposition()), str(r.at(GRAPESEED, p, 1).getComposition()));
}

// The density groups: grapeseed, jojoba and lesquerella oil at phase level,
// milkweed oil at orientation 0 labelled like its viscosity's source, all
// referred to 293 K; jojoba oil's notes carry the sample's words, after the
// test standard in the density's note and before the derivation in the
// others.
TEST(FoodsP00, SeedOilDensityGroups) {
  const Foods& r = oils();
  expectDensityGroup(r.byId(GRAPESEED), 1, -1, 293);
  expectDensityGroup(r.byId(LESQUERELLA), 1, -1, 293);
  const std::string rhoNote = str(r.at(JOJOBA, P::DENSITY, 1).note);
  ASSERT_NE("", afterFirstComma(rhoNote));
  EXPECT_EQ(0u, rhoNote.find("ASTM("));
  expectDensityGroup(r.byId(JOJOBA), 1, -1, 293, afterFirstComma(rhoNote));
  expectDensityGroup(r.byId(MILKWEED), 1, 0, 293);
  EXPECT_EQ(nullptr, r.find(MILKWEED, P::DENSITY, 1));
  EXPECT_EQ(nullptr, r.find(MILKWEED, P::VISCOSITY, 1, 0));
  EXPECT_NE(nullptr, r.find(MILKWEED, P::VISCOSITY, 1));
  // The 1992 density and viscosity papers share their first author.
  EXPECT_EQ(0u, r.orientationLabel(MILKWEED, P::DENSITY, 1, 0).find("Noureddini"));
  // Milkweed oil's sets carry no tested batch (the one long filed with them
  // was coconut oil's); lesquerella oil's viscosity that of its density.
  DataTest::forEachDataSet(r.byId(MILKWEED), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("", str(d.getComposition())) << p;
  });
  EXPECT_EQ(str(r.at(LESQUERELLA, P::DENSITY, 1).getComposition()),
            str(r.at(LESQUERELLA, P::VISCOSITY, 1).getComposition()));
  // Jojoba oil's conductivity is one constant from 293 to 418.16 K, from a
  // source of its own.
  const BlockOfData& k = r.at(JOJOBA, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(valueAt(k, P::THERMAL_CONDUCTIVITY, 293), valueAt(k, P::THERMAL_CONDUCTIVITY, 418.16));
  EXPECT_NE(str(r.at(JOJOBA, P::DENSITY, 1).getReference()), str(k.getReference()));
  // The viscosities of lesquerella and milkweed oil span 296 to 483.16 K.
  for (long uid : {LESQUERELLA, MILKWEED}) {
    EXPECT_EQ(296.0, r.at(uid, P::VISCOSITY, 1).getTemperature(0));
    EXPECT_EQ(483.16, r.at(uid, P::VISCOSITY, 1).getTemperature(1));
  }
}
