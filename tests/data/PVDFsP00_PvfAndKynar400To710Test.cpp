// The flash study's polyvinylidene fluoride, Kynar 400 HDC M800, Kynar 460
// and Kynar 710 (zDefinePVDFsP00): the records and their counts, the melt
// values over 10 K from the melting point, the resistivity stored alike as
// conductivity, the stress-strain curves by test temperature with the yield
// strength off their maxima, the expansion groups with the density along
// them, and the texts and values the data sheets give exactly.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesArkema.h"

namespace {

using namespace PVDFsTest;

constexpr long PVF = 1805, K400 = 11735, K460 = 2285, K710 = 2286;

const PVDFs& run() { return classRun(0, 5); }

const Record RECORDS[] = {
    {PVF, "PVF (Polyvinylidene fluoride)", 0, 0, 0, 3, 1}, {-1, "-----", 0, 0, 0, 0, 0},
    {K400, "Kynar 400 HDC M800", 0, 433.15, 0, 10, 2},     {K460, "Kynar 460", 234.1, 433.15, 0, 10, 10},
    {K710, "Kynar 710", -40 + 273.15, 457.15, 0, 21, 7},
};

// Four materials around one separator; the flash study's polymer gives no
// other names nor temperatures, its curves reached only at 53 %
// crystallinity, its density at phase level.
TEST(PVDFsP00_PvfAndKynar400To710, AppendsFourMaterialsAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(PVF_TYPE, (int)run().byId(PVF).getGenericPolymerType());
  EXPECT_EQ("", str(run().byId(PVF).getOtherNames()));
  EXPECT_EQ("Polyvinylidene fluoride", str(run().byId(PVF).getComposition()));
  for (long uid : {K400, K460, K710}) expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ(nullptr, run().find(PVF, p, 0, -1)) << p;
    EXPECT_EQ("53% crystallinity", run().orientationLabel(PVF, p, 0, 0)) << p;
  }
  EXPECT_TRUE(run().at(PVF, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(Material::BREAK_STRING, run().record(1).getFullName());
}

// The flash study's specific heat is k / (a rho) of its own conductivity and
// diffusivity, rho 1.78 g/cm3 at 293 K carried along an estimated expansion
// (within 1.5 %).
TEST(PVDFsP00_PvfAndKynar400To710, FlashStudysSpecificHeatFromConductivityAndDiffusivity) {
  for (double t = 125; t <= 350; t += 15) {
    const double rho = 1.78 * (1 - 3 * 1.2e-4 * (t - 293));
    const double cp = run().value(PVF, P::THERMAL_CONDUCTIVITY, 0, 0, t) /
                      (run().value(PVF, P::THERMAL_DIFFUSIVITY, 0, 0, t) * rho) *
                      ConstantsForSinglePointData::JOULES_TO_CALS;
    EXPECT_NEAR(cp, run().value(PVF, P::SPECIFIC_HEAT, 0, 0, t), 0.015 * cp) << t;
  }
}

// Kynar 400 HDC M800 and 460 melt at 160 C, set in degrees C; their melt
// curves run over the 10 K from there, as the data sheet's constants.
TEST(PVDFsP00_PvfAndKynar400To710, MeltValuesOverTenKelvinFromTheMeltingPoint) {
  expectMeltOverTenKelvin(run(), K400, {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY});
  expectMeltOverTenKelvin(run(), K460, {P::THERMAL_CONDUCTIVITY});
  EXPECT_EQ(TempConversion::convertCtoK(160), run().at(K460, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0));
  EXPECT_EQ(433.15, run().at(K400, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0));
  EXPECT_EQ(443.15, run().at(K400, P::THERMAL_CONDUCTIVITY, 1).getTemperature(1));
  EXPECT_NEAR(0.0019, run().value(K400, P::THERMAL_CONDUCTIVITY, 1, -1, 438), 1e-12);
  EXPECT_NEAR(0.0019, run().value(K460, P::THERMAL_CONDUCTIVITY, 1, -1, 438), 1e-12);
  // Kynar 710's melt holds only its three viscosity curves, from 230 C.
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::DENSITY})
    EXPECT_EQ(nullptr, run().find(K710, p, 1, -1)) << p;
  const double celsius[] = {230, 250, 300};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]),
              run().at(K710, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK());
    EXPECT_EQ(6000.0, run().at(K710, P::APPARENT_VISCOSITY, 1, o).getTemperature(1));
  }
  EXPECT_EQ(TempConversion::convertFtoK(450), run().at(K460, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  EXPECT_NEAR(505.3722222222222, run().at(K460, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK(), 1e-12);
}

// Kynar 460 and 710: 2e12 ohm-m at 65 % relative humidity, as resistivity
// and conductivity; 460's text names ASTM D257.
TEST(PVDFsP00_PvfAndKynar400To710, ResistivityStoredAlikeAsConductivity) {
  expectResistivityAt65RH(run(), K460, 2e12, "at 65% relative humidity, ASTM(D257)ASTM");
  expectResistivityAt65RH(run(), K710, 2e12, "at 65% relative humidity");
}

// 400 HDC M800 to yield from -40 to 120 C, 710 from 23 to 140 C with its
// -30 C curve to fracture; the yield strength curves give the maxima.
TEST(PVDFsP00_PvfAndKynar400To710, StressStrainCurvesByTestTemperature) {
  expectStressStrainCurves(run(), K400,
                           {{0, -40, TestEnd::TO_YIELD},
                            {1, 0, TestEnd::TO_YIELD},
                            {2, 20, TestEnd::TO_YIELD},
                            {3, 40, TestEnd::TO_YIELD},
                            {4, 80, TestEnd::TO_YIELD},
                            {5, 120, TestEnd::TO_YIELD}},
                           0.025);
  expectStressStrainCurves(run(), K710,
                           {{0, -30, TestEnd::TO_BREAK},
                            {1, 23, TestEnd::TO_YIELD},
                            {2, 60, TestEnd::TO_YIELD},
                            {3, 80, TestEnd::TO_YIELD},
                            {4, 100, TestEnd::TO_YIELD},
                            {5, 120, TestEnd::TO_YIELD},
                            {6, 140, TestEnd::TO_YIELD}},
                           0.01);
  EXPECT_EQ(nullptr, run().find(K400, P::ENG_STRESS_ENG_STRAIN, 0, 6));
  EXPECT_EQ(nullptr, run().find(K710, P::ENG_STRESS_ENG_STRAIN, 0, 7));
  EXPECT_NEAR(84.16, run().value(K400, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.08), 0.01);
  for (long uid : {K400, K710}) {
    const BlockOfData& y = run().at(uid, P::YIELD_STRENGTH, 0);
    EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE,
              y.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ReferencesArkema::ARKEMA_MATERIAL_DATABASE_WEB_SITE), str(y.getReference()));
  }
  // The stress-strain curves start from the tensile moduli where both are
  // given: 1 GPa at 20 C for 400 HDC M800, 710's modulus curve at 23 C.
  const auto slope0 = [](long uid, int o) { return run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, 1e-4) / 1e-4; };
  EXPECT_NEAR(1000 * run().value(K400, P::ELASTIC_MODULUS, 0, -1, 293), slope0(K400, 2), 10);
  EXPECT_NEAR(1000 * run().value(K710, P::ELASTIC_MODULUS, 0, -1, 296.15), slope0(K710, 1), 40);
}

// 460's expansion from 153 K and 710's from 233 K: dL/L zero at 293 K, its
// slope the coefficient, the mean coefficient and the density along it
// from 1.78 g/cm3; 710's mean coefficient and coefficient are the data
// sheet's rule of its dL/L to the printed digits.
TEST(PVDFsP00_PvfAndKynar400To710, ExpansionGroupsWithTheDensityAlongThem) {
  expectExpansionGroup(run(), K460, 1.78, 3e-4, 1e-3);
  expectExpansionGroup(run(), K710, 1.78, 3e-4, 1e-6);
  EXPECT_EQ(153.0, run().at(K460, P::DL_L, 0).getTemperature(0));
  EXPECT_EQ(433.16, run().at(K460, P::DL_L, 0).getTemperature(2));
  EXPECT_EQ(358.16, run().at(K710, P::DL_L, 0).getTemperature(1));
}

// The creep moduli at 140 C under 0.6895 MPa, in ln t: 460 to 110 h, 710
// to 100 h, both labelled and valued by that stress.
TEST(PVDFsP00_PvfAndKynar400To710, CreepModulusAt140C) {
  for (long uid : {K460, K710}) {
    const BlockOfData& d = run().at(uid, P::CREEP_MODULUS_PLASTICS, 0, 0);
    EXPECT_EQ(0.6895, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(0.6895, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
              run().orientationLabel(uid, P::CREEP_MODULUS_PLASTICS, 0, 0));
    EXPECT_EQ("tested at $$140C$$", run().phaseLabel(uid, P::CREEP_MODULUS_PLASTICS, 0));
    EXPECT_EQ(TempConversion::convertCtoK(140), d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(2.0, d.getTemperature(0));
  }
  EXPECT_EQ(110.0, run().at(K460, P::CREEP_MODULUS_PLASTICS, 0, 0).getTemperature(1));
  EXPECT_EQ(100.0, run().at(K710, P::CREEP_MODULUS_PLASTICS, 0, 0).getTemperature(1));
}

// The data sheets' values as they give them: 710's specific heat of 0.8 J/g-K
// in cal/g-K, 460's conductivity, the surface resistivity of release 992
// (every other set of the class the default), the specific volumes' extra
// value the pressure of their labels, and the dielectric lines' notes and
// reference temperatures alike.
TEST(PVDFsP00_PvfAndKynar400To710, ValuesAndTextsAsTheDataSheetsGiveThem) {
  EXPECT_NEAR(0.8 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(K710, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  EXPECT_NEAR(0.0018288, run().value(K460, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
  for (int i = 0; i < 5; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      const bool surface = run().record(i).getUniqueID() == K460 && p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << i << ": " << p << "|" << q << "|" << r;
    });
  const double pressures[] = {0.1, 20.0};
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData& d = run().at(K710, P::SPECIFIC_VOLUME, phase);
    EXPECT_EQ(pressures[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[phase])),
              run().phaseLabel(K710, P::SPECIFIC_VOLUME, phase));
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(513.16, d.getTemperature(3));
  }
  // At 20 MPa the polymer is denser than at 0.1 MPa, solid and melt.
  for (double t : {320.0, 380.0, 470.0, 510.0})
    EXPECT_LT(run().value(K710, P::SPECIFIC_VOLUME, 1, -1, t), run().value(K710, P::SPECIFIC_VOLUME, 0, -1, t)) << t;
  for (long uid : {K460, K710}) {
    const BlockOfData &dk = run().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                      &df = run().at(uid, P::DISSIPATION_FACTOR, 0, 0);
    EXPECT_EQ(str(dk.note), str(df.note)) << uid;
    EXPECT_EQ(TempConversion::convertCtoK(23), dk.getRefTemperatureK()) << uid;
    EXPECT_EQ(dk.getRefTemperatureK(), df.getRefTemperatureK()) << uid;
  }
  EXPECT_EQ(str(run().at(K460, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).note),
            str(run().at(K710, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).note));
  EXPECT_NEAR(9.0, run().value(K460, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 0.01);
  for (long uid : {K460, K710})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "1.5") + ", ")));
}

}  // namespace
