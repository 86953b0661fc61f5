// The LOCTITE Stycast 2850 GT, KT and MT grades with their catalysts and
// 2851 FT of zDefineEpoxiesP37: identities read against the compositions,
// the version codes, the resistivity pairs and bounds, the room-temperature
// values with their test standards, the expansion sets of the recipe, the
// moduli against temperature, the dielectric curves and the viscosity of
// the uncured mixture.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesP35Test;

const Epoxies& run() { return classRun(37, 60, 9); }

// The 2851 FT's unique ID lies below the 2850 grades' run.
const std::vector<long> IDS = {11438, 11439, 11440, 11441, 11442, 11443, 11444, 11445, 11069};
const std::vector<long> FLEXURAL = {11438, 11439, 11441, 11442};
const std::vector<long> SURFACE = {11440, 11443, 11444, 11445};
constexpr long FT_2851 = 11069;

TEST(EpoxiesP37_Stycast2850GtKtMtAnd2851Ft, AppendsNineMaterials) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 39, 46);
  expectSetIdentifiers(run());
  expectCurvesPositive(run());
  expectCuredDensitiesFalling(run());
  const Identity rows[] = {
      {11438, 77, 350.15, EP_TYPE, 8},  {11439, 77, 320.15, EP_TYPE, 8},  {11440, 77, 420.15, EP_TYPE, 11},
      {11441, 85, 341.15, EP_TYPE, 8},  {11442, 85, 313.15, EP_TYPE, 8},  {11443, 85, 400.15, EP_TYPE, 9},
      {11444, 85, 325.15, EP_TYPE, 11}, {11445, 85, 336.15, EP_TYPE, 11}, {FT_2851, 70, 0, EP_TYPE, 11},
  };
  expectLaterIdentities(run(), rows, "C");
  // The surface resistivities came with release 992, the 2851 FT's
  // viscosity was edited in 952.
  std::vector<EditedSet> edited = {{FT_2851, P::VISCOSITY, "930 952"}};
  for (long uid : SURFACE) edited.push_back({uid, P::SURFACE_ELECTRICAL_RESISTIVITY, SURFACE_VERSION});
  expectVersionCodes(run(), VERSION, run().at(11438, P::ELECTRICAL_RESISTIVITY, 0).getReference(), edited);
  // Each 2850 sheet gives either a flexural strength or a surface
  // resistivity.
  for (long uid : IDS) {
    if (uid == FT_2851) continue;
    const bool flexural = std::find(FLEXURAL.begin(), FLEXURAL.end(), uid) != FLEXURAL.end();
    EXPECT_EQ(flexural, run().find(uid, P::FLEXURAL_STRENGTH, 0) != nullptr) << uid;
    EXPECT_EQ(!flexural, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0) != nullptr) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("encapsulant, ")) << uid;
  }
}

// The volume resistivities: a minimum where the sheet gives a flexural
// strength, plain where it gives a surface resistivity, to ASTM D257 for
// 2851 FT; the room-temperature values without a note, but the 2851 FT's
// with their test standards.
TEST(EpoxiesP37_Stycast2850GtKtMtAnd2851Ft, ResistivityPairsAndSheetValues) {
  expectResistivityPairs(run(), IDS);
  for (long uid : IDS) {
    const bool bound = std::find(FLEXURAL.begin(), FLEXURAL.end(), uid) != FLEXURAL.end();
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      const FXString base = bound ? ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                                        p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p))
                            : uid == FT_2851
                                ? ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, "ASTM(D257)ASTM")
                                : ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p);
      EXPECT_EQ(singleNote(str(base)), str(run().at(uid, p, 0).getNote())) << uid << " " << p;
    }
    if (uid != FT_2851) {
      EXPECT_EQ(singleNote(""), str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote())) << uid;
    }
  }
  for (long uid : FLEXURAL) {
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::FLEXURAL_STRENGTH, 0).getNote())) << uid;
    EXPECT_DOUBLE_EQ(1e13, valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
  }
  const std::pair<long, double> resistivities[] = {{11440, 5.5e13}, {11443, 7.2e13}, {11444, 1.5e13}, {11445, 4.5e13}};
  for (const auto& r : resistivities) {
    EXPECT_DOUBLE_EQ(r.second, valueOf(run(), r.first, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << r.first;
  }
  EXPECT_EQ("ASTM D790", run().phaseLabel(FT_2851, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(FT_2851, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_NE(std::string::npos, str(run().at(FT_2851, P::FLEXURAL_STRENGTH, 0).getNote()).find("ASTM(D790)ASTM"));
  EXPECT_NE(std::string::npos,
            str(run().at(FT_2851, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote()).find("ASTM(D638)ASTM"));
  EXPECT_DOUBLE_EQ(90.25, valueOf(run(), FT_2851, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(50, valueOf(run(), FT_2851, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
}

// The recipe holds throughout; the 2850 curves end 50 K above their Tg
// break but the KT CAT 24 LV's, which end at 363.16 K as the 2851 FT's
// one-coefficient curves do.  Two sheets estimate the uncured density.
TEST(EpoxiesP37_Stycast2850GtKtMtAnd2851Ft, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  for (long uid : IDS) {
    const BlockOfData& dll = run().at(uid, P::DL_L, 0);
    const double top = dll.getTemperature(dll.getNumOfEqu());
    EXPECT_EQ(273.0, dll.getTemperature(0)) << uid;
    if (uid == 11442 || uid == FT_2851) {
      EXPECT_EQ(363.16, top) << uid;
    } else {
      EXPECT_EQ(dll.getTemperature(1) + 50, top) << uid;
    }
    const bool estimated = uid == 11443 || uid == 11444;
    EXPECT_EQ(singleNote(estimated ? "estimated value, uncured material" : "uncured material"),
              str(run().at(uid, P::DENSITY, 1).getNote()))
        << uid;
  }
  EXPECT_NEAR(0.00171, valueOf(run(), 11438, P::DL_L, 0, -1, 350 - 1e-9), 1e-9);
  EXPECT_NEAR(0.00171, valueOf(run(), 11438, P::DL_L, 0, -1, 350 + 1e-9), 1e-9);
  EXPECT_EQ(0u, str(run().at(11444, P::DENSITY, 0).getNote()).find("estimated values, cured material, "));
  DataTest::forEachDataSet(run().byId(FT_2851), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(std::string::npos, str(d.getNote()).find(str(ConstantsForPlasticsData::TG_WARNING))) << p;
  });
}

// The moduli fall over their ranges (the GT CAT 27-1's from -40 C); the MT
// sheets list -40 C and 0 C among their test temperatures yet begin at 20
// C.  The dielectric curves at 25 C pass through the sheets' values.
TEST(EpoxiesP37_Stycast2850GtKtMtAnd2851Ft, ModulusAndDielectricCurves) {
  expectModulusCurves(run(), {11440, 11443, 11444, 11445});
  const std::string cold = str(UserLabels::limitedData("$$-40C$$, $$0C$$, $$25C$$, $$100C$$, and $$150C$$"));
  for (long uid : {11440L, 11444L, 11445L}) {
    EXPECT_EQ(cold, str(run().at(uid, P::ELASTIC_MODULUS, 0).getNote())) << uid;
  }
  EXPECT_EQ(233.0, run().at(11440, P::ELASTIC_MODULUS, 0).getTemperature(0));
  EXPECT_EQ(1, run().at(11443, P::ELASTIC_MODULUS, 0).getNumOfEqu());
  const SheetPoint moduli[] = {
      {11440, P::ELASTIC_MODULUS, -1, 233, 8.913},     {11440, P::ELASTIC_MODULUS, -1, 373, 5.952},
      {11440, P::ELASTIC_MODULUS, -1, 423.16, 0.1425}, {11443, P::ELASTIC_MODULUS, -1, 293, 15.09},
      {11443, P::ELASTIC_MODULUS, -1, 423.16, 0.2208}, {11444, P::ELASTIC_MODULUS, -1, 293, 10.41},
      {11445, P::ELASTIC_MODULUS, -1, 293, 8.21},
  };
  expectSheetPoints(run(), moduli, 1e-3);
  expectUnnamedMethodDielectrics(run(), {11440, 11444, 11445}, 25);
  const SheetPoint dielectric[] = {
      {11440, DK, 0, 50, 4.5}, {11440, DK, 0, 1000, 5.0}, {11440, DK, 0, 1e6, 4.7},
      {11445, DK, 0, 50, 6.5}, {11445, DK, 0, 1000, 6.5}, {11445, DK, 0, 1e6, 6.1},
  };
  expectSheetPoints(run(), dielectric);
  for (long uid : {11438L, 11439L, 11441L, 11442L, 11443L, FT_2851}) {
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("at 1 MHz: Dk = ")) << uid;
  }
}

// The 2851 FT's uncured viscosity: an Arrhenius line on the liquid phase
// only, falling from about 111 Pa-s at 20 C to 33 Pa-s at 45 C.
TEST(EpoxiesP37_Stycast2850GtKtMtAnd2851Ft, UncuredViscosity) {
  const BlockOfData& v = run().at(FT_2851, P::VISCOSITY, 1);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(FT_2851, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, run().find(FT_2851, P::VISCOSITY, 0));
  EXPECT_EQ(0.0, v.getRefTemperatureK());
  EXPECT_EQ(293.0, v.getTemperature(0));
  EXPECT_EQ(318.16, v.getTemperature(1));
  const SheetPoint points[] = {{FT_2851, P::VISCOSITY, -1, 293, 110.7},
                               {FT_2851, P::VISCOSITY, -1, 298.15, 85.0},
                               {FT_2851, P::VISCOSITY, -1, 318.16, 33.0}};
  for (const SheetPoint& p : points) {
    EXPECT_NEAR(p.value, valueAt(v, P::VISCOSITY, p.x), 1e-3 * p.value) << p.x;
  }
  const std::string version = str(v.getAddEditHistoryVersionStr());
  EXPECT_EQ("952", version.substr(version.rfind(' ') + 1));
  for (long uid : IDS) {
    if (uid != FT_2851) {
      EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, 1)) << uid;
    }
  }
}

}  // namespace
