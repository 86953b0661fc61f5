// The last Tecnoprene grades of zDefinePolypropylenesP26, QK2 to VK6T1 3
// ECO-R Black: records with the two separators, sources and versions,
// values, the VK6HIT1's resistivities and permittivity against frequency,
// the VK6HIT1 X2's tensile curves and the stress-strain curves at 5 and
// 50 mm/min.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP25_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace pp25;

constexpr long QK2 = 13082, V60K6 = 14689, HIT1 = 13083, HIT1X2 = 13084, ECO = 14690, TRIBO = 12878, ULTI = 15592;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(26, 9); }

// clang-format off
const Record RECORDS[] = {
    {QK2,    "Tecnoprene QK2",                 0,      0,      10, 2,  6},
    {V60K6,  "Tecnoprene V60K6",               0,      0,      30, 1,  8},
    {HIT1,   "Tecnoprene VK6HIT1",             0,      0,      31, 2,  9},
    {HIT1X2, "Tecnoprene VK6HIT1 X2",          0,      0,      30, 6,  7},
    {ECO,    "Tecnoprene VK6T1 3 ECO-R Black", 0,      0,      30, 1,  7},
    {-1,     "-----",                          0,      0,      0,  0,  0},
    {TRIBO,  "Tribocomp PP-C LGF30 TS12",      0,      0,      30, 3,  8},
    {-1,     "-----",                          0,      0,      0,  0,  0},
    {ULTI,   "UltiMaker PP",                   403.75, 0,      0,  13, 27},
};
// clang-format on

// The UltiMaker filament names no other names and no composition, and
// its sheet's 130.6 C stands as its glass transition: no melting point.
TEST(PolypropylenesP25_TecnopreneQK2ToVK6T1, AppendsSevenMaterialsAndTwoSeparators) {
  PolymerGradesTest::expectPlainGradeRows(run(), RECORDS, PP_TYPE);
  for (const Record& r : RECORDS) {
    if (r.uid == -1 || r.uid == ULTI) continue;
    EXPECT_NE(std::string::npos, str(run().byId(r.uid).getOtherNames()).find("polypropylene PP")) << r.uid;
    EXPECT_EQ(std::to_string((int)r.filler) +
                  (r.uid == TRIBO ? "% long glass fiber reinforced polypropylene" : "% glass fiber reinforced PP"),
              str(run().byId(r.uid).getComposition()));
  }
  EXPECT_EQ("", str(run().byId(ULTI).getOtherNames()));
  EXPECT_EQ("", str(run().byId(ULTI).getComposition()));
  EXPECT_EQ(0.0, run().byId(ULTI).getTmp());
  EXPECT_NE(std::string::npos,
            str(run().byId(V60K6).getMaterialNote()).find(str(UserLabels::DC_single_value_no_Hz("2.6"))));
  EXPECT_NE(std::string::npos,
            str(run().byId(ULTI).getMaterialNote()).find(str(UserLabels::DC_DF_single_value("1 MHz", "2.7", "0.008"))));
}

// The Tecnoprene sets cite the Celanese sheet, the surface resistivities
// under "992"; the Tribocomp's cite the Solvay sheet but its surface
// resistivity; the UltiMaker's values its maker's sheet and its thermal
// values the journal study, values under "968", curves under "968 988".
TEST(PolypropylenesP25_TecnopreneQK2ToVK6T1, SourcesAndVersions) {
  const std::string standard = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {QK2, V60K6, HIT1, HIT1X2, ECO, TRIBO}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
      EXPECT_EQ(
          str(uid == TRIBO && p != SR ? ReferencesSolvay::SOLVAY_DATA_SHEET : ReferencesCelanese::CELANESE_DATASHEET),
          str(d.getReference()));
      EXPECT_EQ(p == SR ? "992" : standard, str(d.getAddEditHistoryVersionStr()));
    });
  }
  const int thermal[] = {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::DL_L, P::MTE, P::CTE,
                         P::DENSITY};
  DataTest::forEachDataSet(run().byId(ULTI), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const bool study = std::find(std::begin(thermal), std::end(thermal), p) != std::end(thermal);
    EXPECT_EQ(str(study ? References::IJAMT_2022 : References::ULTIMAKER_TECH_DATASHEET), str(d.getReference()));
    EXPECT_EQ(d.isSinglePointData() ? "968" : "968 988", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ("", str(run().at(TRIBO, P::DENSITY, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2, "IEC(62631-3-2)IEC")),
            str(run().at(HIT1, SR, 0).note));
}

// The VK6HIT1's volume resistivity is stored twice at phase level, each
// note built for its own property.
TEST(PolypropylenesP25_TecnopreneQK2ToVK6T1, ResistivityPairOfTheVK6HIT1) {
  const BlockOfData &r = run().at(HIT1, P::ELECTRICAL_RESISTIVITY, 0),
                    &c = run().at(HIT1, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(2.02e13, run().value(HIT1, P::ELECTRICAL_RESISTIVITY, 0, -1, 293), 1e-6 * 2.02e13);
  EXPECT_NEAR(1 / 2.02e13, run().value(HIT1, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-6 / 2.02e13);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("IEC 62631-3-1", run().phaseLabel(HIT1, p, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(run().at(HIT1, p, 0).note));
  }
}

// Permittivity and dissipation factor in ln f through the sheet's values
// at 1.9, 5 and 10 GHz, both segments meeting at 5 GHz.
TEST(PolypropylenesP25_TecnopreneQK2ToVK6T1, PermittivityAgainstFrequency) {
  const struct {
    int p;
    double at[3], digits;
  } curves[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, {2.73, 2.84, 2.77}, 0.005},
                {P::DISSIPATION_FACTOR, {0.0026, 0.0031, 0.0031}, 0.00005}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.p);
    const BlockOfData& d = run().at(HIT1, c.p, 0, 0);
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(HIT1, c.p, 0, 0));
    const double f[] = {1.9e9, 5e9, 1e10};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(f[k], d.getTemperature(k));
      EXPECT_NEAR(c.at[k], run().value(HIT1, c.p, 0, 0, f[k]), c.digits) << f[k];
    }
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), std::log(5e9)),
                DataTest::polynomialValue(d.getEquation(1), std::log(5e9)), 1e-4 * c.at[1]);
  }
}

// Values at 5 mm/min (QK2, VK6HIT1) and at 50 mm/min (V60K6, VK6T1), the
// VK6HIT1 X2's shear and bulk moduli from its E and v.
TEST(PolypropylenesP25_TecnopreneQK2ToVK6T1, SingleValues) {
  EXPECT_EQ(48.0, run().value(QK2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(breakNote(), str(run().at(QK2, EL, 0, 0).note));
  EXPECT_EQ(7.0, run().value(QK2, EL, 0, 0, 293.15));
  EXPECT_EQ(95.0, run().value(HIT1, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  for (long uid : {V60K6, ECO}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(
        str(ConstantsForPlasticsData::AT_YIELD) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
        str(run().at(uid, EL, 0, 1).note));
  }
  EXPECT_EQ(98.0, run().value(V60K6, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(2.3, run().value(ECO, EL, 0, 1, 293.15));
  const double e = 6.9, nu = run().value(HIT1X2, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.48, nu);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(HIT1X2, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(HIT1X2, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  EXPECT_EQ(0.98, run().value(QK2, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(140.0, run().value(V60K6, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
}

// The VK6HIT1 X2's tensile strength and elongations over temperature, to
// 358.16 K.
TEST(PolypropylenesP25_TecnopreneQK2ToVK6T1, TensileCurvesOfTheVK6HIT1X2) {
  expectTensileCurve(run(), HIT1X2, P::ULTIMATE_TENSILE_STRENGTH, 233, 358.16, "", 77.5);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), yield = str(ConstantsForPlasticsData::AT_YIELD);
  EXPECT_EQ(brk + ", " + tensileNote(), str(run().at(HIT1X2, EL, 0, 0).note));
  EXPECT_EQ(yield + ", " + tensileNote(), str(run().at(HIT1X2, EL, 0, 1).note));
  EXPECT_EQ(358.16, run().at(HIT1X2, EL, 0, 0).getTemperature(2));
  EXPECT_EQ(293.0, run().at(HIT1X2, EL, 0, 1).getTemperature(0));
  EXPECT_NEAR(run().value(HIT1X2, EL, 0, 0, 296 - 1e-9), run().value(HIT1X2, EL, 0, 0, 296 + 1e-9), 1e-6);
  EXPECT_LT(run().value(HIT1X2, EL, 0, 1, 296), run().value(HIT1X2, EL, 0, 0, 296));
}

TEST(PolypropylenesP25_TecnopreneQK2ToVK6T1, StressStrainCurves) {
  const double r5 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
               r50 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), QK2, 5, r5, {{23, {0, 0.021, 0.072}}, {80, {0, 0.0361, 0.128, 0.263, 0.92}}});
  expectSheetStressStrain(run(), V60K6, 50, r50, {{23, {0, 0.01, 0.027}}});
  expectSheetStressStrain(run(), HIT1X2, 5, r5,
                          {{-40, {0, 0.0176}}, {23, {0, 0.01, 0.0233}}, {85, {0, 0.0143, 0.063}}});
  expectSheetStressStrain(run(), ECO, 50, r50, {{23, {0, 0.009, 0.027}}});
  EXPECT_EQ(nullptr, run().find(HIT1, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

}  // namespace
