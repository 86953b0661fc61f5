// The glass-fibre Tecnoprene grades (zDefinePolypropylenesP25): records
// and their notes, sources and versions, the values to ISO 527 and 178,
// the tensile curves against temperature, the surface and volume
// resistivities and the tensile stress-strain curves at 5 mm/min.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP25_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace pp25;

constexpr long AK7HCT = 13077, FK10 = 13078, GF10 = 14688, GF20 = 13079, GF30 = 13080, HK6 = 13081;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION,
              FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(25, 6); }

// The HF GF/10 V0 takes its unique ID out of order.
// clang-format off
const Record RECORDS[] = {
    {AK7HCT, "Tecnoprene AK7HCT",      0, 0, 35, 33, 7},
    {FK10,   "Tecnoprene FK10",        0, 0, 50, 4,  4},
    {GF10,   "Tecnoprene HF GF/10 V0", 0, 0, 10, 4,  6},
    {GF20,   "Tecnoprene HF GF/20 V0", 0, 0, 20, 6,  6},
    {GF30,   "Tecnoprene HF GF/30 V0", 0, 0, 30, 4,  7},
    {HK6,    "Tecnoprene HK6",         0, 0, 30, 1,  4},
};
// clang-format on

TEST(PolypropylenesP25_Tecnoprene, AppendsSixGradesWithoutSeparators) {
  expectGradeRecords(run(), RECORDS);
  for (const Record& r : RECORDS) {
    EXPECT_EQ(std::to_string((int)r.filler) + "% glass fiber reinforced PP", str(run().byId(r.uid).getComposition()));
  }
}

// The AK7HCT and the two HF V0 grades carry the sheets' Vicat and
// dielectric values, the others no note.
TEST(PolypropylenesP25_Tecnoprene, MaterialNotes) {
  EXPECT_NE(std::string::npos,
            str(run().byId(AK7HCT).getMaterialNote()).find(str(UserLabels::DC_single_value_no_Hz("2.6"))));
  EXPECT_NE(
      std::string::npos,
      str(run().byId(GF20).getMaterialNote()).find(str(UserLabels::DC_DF_single_value("1.9 GHz", "3.29", "0.0044"))));
  EXPECT_NE(
      std::string::npos,
      str(run().byId(GF30).getMaterialNote()).find(str(UserLabels::DC_DF_single_value("1.9 GHz", "3.52", "0.0039"))));
  for (long uid : {FK10, GF10, HK6}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// Every set cites the sheet; only the surface resistivities carry "992".
TEST(PolypropylenesP25_Tecnoprene, SourcesAndVersions) {
  const std::string standard = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (const Record& r : RECORDS) {
    DataTest::forEachDataSet(run().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << r.uid << ": " << p << "|" << q << "|" << o);
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()));
      EXPECT_EQ(p == SR ? "992" : standard, str(d.getAddEditHistoryVersionStr()));
    });
  }
  const struct {
    long uid;
    double ohm;
    const char* note;
  } surfaces[] = {
      {AK7HCT, 1e15, "ASTM(D257)ASTM"}, {GF20, 5.9e15, "IEC(62631-3-2)IEC"}, {GF30, 1.58e15, "IEC(62631-3-2)IEC"}};
  for (const auto& s : surfaces) {
    const BlockOfData& d = run().at(s.uid, SR, 0);
    EXPECT_TRUE(d.isSinglePointData()) << s.uid;
    EXPECT_EQ(s.note, str(d.note)) << s.uid;
    EXPECT_EQ(s.ohm, run().value(s.uid, SR, 0, -1, 293.15)) << s.uid;
  }
  EXPECT_EQ(nullptr, run().find(FK10, SR, 0, -1));
}

// The volume resistivity is stored twice, the conductivity reading its
// reciprocal.
TEST(PolypropylenesP25_Tecnoprene, VolumeResistivityOfTheHFGrades) {
  AcetalsTest::expectVolumeResistivity(run(), GF20, 3.7e13);
  AcetalsTest::expectVolumeResistivity(run(), GF30, 2.02e13);
  EXPECT_EQ(nullptr, run().find(AK7HCT, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// Single values to ISO 527, 178 and 1183; the AK7HCT's shear and bulk
// moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of its E and v.
TEST(PolypropylenesP25_Tecnoprene, SingleValues) {
  const struct {
    long uid;
    int p;
    double value;
  } values[] = {{AK7HCT, P::ELASTIC_MODULUS, 8.5},
                {AK7HCT, FM, 8.5},
                {AK7HCT, FS, 170},
                {FK10, FM, 10.8},
                {FK10, FS, 170},
                {FK10, P::DENSITY, 1.33},
                {GF10, P::DENSITY, 1.16},
                {GF10, P::ELASTIC_MODULUS, 4.1},
                {GF10, FM, 3.5},
                {GF10, FS, 75},
                {GF20, FM, 6.2},
                {GF20, P::DENSITY, 1.24},
                {GF30, P::ELASTIC_MODULUS, 8.7},
                {GF30, FM, 8},
                {GF30, FS, 125},
                {GF30, P::DENSITY, 1.34},
                {HK6, P::DENSITY, 1.13},
                {HK6, FM, 6.4}};
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.p);
    const BlockOfData& d = run().at(v.uid, v.p, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(v.value, run().value(v.uid, v.p, 0, -1, 293.15));
    const std::string note = v.p == P::DENSITY           ? "ISO(1183)ISO"
                             : v.p == P::ELASTIC_MODULUS ? "ISO(527)ISO"
                                                         : "ISO(178)ISO";
    EXPECT_EQ(note, str(d.note));
  }
  const double e = 8.5, nu = run().value(AK7HCT, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.4, nu);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(AK7HCT, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(AK7HCT, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(AK7HCT, P::BULK_MODULUS, 0).note));
  EXPECT_EQ(0.4, run().value(GF20, P::POISSONS_RATIO, 0, -1, 293.15));
  // The AK7HCT's density is only its curve along the expansion.
  EXPECT_FALSE(run().at(AK7HCT, P::DENSITY, 0).isSinglePointData());
}

// Tensile and yield strength and elongation at break against temperature
// over the sheets' ranges; the HK6 and the FK10's elongation as values.
// The HF GF/20 V0's yield line lies 1 % above its tensile line at 23 C:
// the sheet's own.
TEST(PolypropylenesP25_Tecnoprene, TensileCurvesAndValues) {
  expectTensileCurve(run(), AK7HCT, UTS, 233, 368.16, "", 103.15);
  expectTensileCurve(run(), AK7HCT, EL, 233, 368.16, "", 2.23);
  expectTensileCurve(run(), FK10, UTS, 233, 296.16, "", 105);
  expectTensileCurve(run(), GF20, UTS, 233, 353.16, "", 68.5);
  expectTensileCurve(run(), GF20, YS, 293, 353.16, "", 69.4);
  expectTensileCurve(run(), GF20, EL, 233, 353.16, "", 2.51);
  expectTensileCurve(run(), GF30, UTS, 293, 353.16, "limited data, ", 79.3);
  expectTensileCurve(run(), GF30, EL, 293, 353.16, "limited data, ", 2.59);
  for (long uid : {AK7HCT, GF20}) {
    const BlockOfData& d = run().at(uid, EL, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu()) << uid;
    EXPECT_EQ(296.0, d.getTemperature(1)) << uid;
    EXPECT_NEAR(run().value(uid, EL, 0, 0, 296 - 1e-9), run().value(uid, EL, 0, 0, 296 + 1e-9), 1e-6) << uid;
  }
  EXPECT_EQ(2.5, run().value(FK10, EL, 0, 0, 293.15));
  EXPECT_EQ(breakNote(), str(run().at(FK10, EL, 0, 0).note));
  EXPECT_EQ(90.0, run().value(HK6, UTS, 0, 0, 293.15));
  EXPECT_EQ(tensileNote(), str(run().at(HK6, UTS, 0, 0).note));
  EXPECT_EQ(3.3, run().value(HK6, EL, 0, 0, 293.15));
  EXPECT_EQ(nullptr, run().find(GF10, UTS, 0, 0));
}

// The HF GF/10 V0 gives a single yield strength, its elongation at break
// as a curve (orientation 0) and at yield as a value (orientation 1), both
// noted after their label.
TEST(PolypropylenesP25_Tecnoprene, YieldAndElongationOfTheHFGF10) {
  EXPECT_EQ(50.0, run().value(GF10, YS, 0, 0, 293.15));
  EXPECT_EQ(speedLabel(), run().orientationLabel(GF10, YS, 0, 0));
  EXPECT_EQ(tensileNote(), str(run().at(GF10, YS, 0, 0).note));
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), yield = str(ConstantsForPlasticsData::AT_YIELD);
  const BlockOfData& curve = run().at(GF10, EL, 0, 0);
  EXPECT_FALSE(curve.isSinglePointData());
  EXPECT_EQ(brk + ", " + tensileNote(), str(curve.note));
  EXPECT_EQ(233.0, curve.getTemperature(0));
  EXPECT_EQ(358.16, curve.getTemperature(2));
  EXPECT_NEAR(2.94, run().value(GF10, EL, 0, 0, 296), 1e-6);
  EXPECT_NEAR(run().value(GF10, EL, 0, 0, 296 - 1e-9), run().value(GF10, EL, 0, 0, 296 + 1e-9), 1e-6);
  const BlockOfData& value = run().at(GF10, EL, 0, 1);
  EXPECT_TRUE(value.isSinglePointData());
  EXPECT_EQ(yield, run().orientationLabel(GF10, EL, 0, 1));
  EXPECT_EQ(yield + ", " + tensileNote(), str(value.note));
  EXPECT_EQ(2.5, run().value(GF10, EL, 0, 1, 293.15));
  EXPECT_EQ("ISO 527, " + speedLabel(), run().phaseLabel(GF10, EL, 0));
}

// The stress-strain curves by test temperature, each ending near the
// tensile strength the sheet gives at that temperature (the HF GF/20 V0's
// 80 C curve 3 % below its line, the sheet's own); the FK10's 23 C
// curve stops at yield (117 MPa, above the 105 MPa of its tensile line at
// 23 C: the sheet's own).
TEST(PolypropylenesP25_Tecnoprene, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(
      run(), AK7HCT, 5, rate,
      {{-40, {0, 0.0204}}, {23, {0, 0.007, 0.0223}}, {50, {0, 0.0076, 0.031}}, {95, {0, 0.0122, 0.037, 0.06}}});
  expectSheetStressStrain(run(), GF10, 5, rate,
                          {{-40, {0, 0.01, 0.0234}}, {23, {0, 0.00642, 0.03}}, {85, {0, 0.0223, 0.0843}}});
  expectSheetStressStrain(run(), GF20, 5, rate,
                          {{-40, {0, 0.007, 0.0183}}, {23, {0, 0.0085, 0.025}}, {80, {0, 0.0156, 0.066}}});
  expectSheetStressStrain(run(), GF30, 5, rate, {{23, {0, 0.0082, 0.026}}, {80, {0, 0.0087, 0.0536}}});
  expectSheetStressStrain(run(), HK6, 5, rate, {{23, {0, 0.0115, 0.029}}});
  EXPECT_NEAR(run().value(AK7HCT, UTS, 0, 0, 233), run().value(AK7HCT, SS, 0, 0, 0.0204), 0.01 * 175);
  EXPECT_NEAR(run().value(GF20, UTS, 0, 0, 353.15), run().value(GF20, SS, 0, 2, 0.066), 0.04 * 33);
  EXPECT_NEAR(run().value(GF30, UTS, 0, 0, 296.15), run().value(GF30, SS, 0, 0, 0.026), 0.01 * 79);
  // FK10: to break at -40 and 0 C, to yield at 23 C.
  const std::string head = "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", ";
  const struct {
    int celsius;
    FXString end;
    double last, stress;
  } fk10[] = {{-40, ConstantsForPlasticsData::TESTED_TO_BREAK, 0.0197, 199.3},
              {0, ConstantsForPlasticsData::TESTED_TO_BREAK, 0.0195, 147.0},
              {23, ConstantsForPlasticsData::TESTED_TO_YIELD, 0.0265, 117.0}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(FK10, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(fk10[o].celsius) + "C$$, " + str(fk10[o].end),
              run().orientationLabel(FK10, SS, 0, o));
    EXPECT_EQ(head + str(fk10[o].end) + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(fk10[o].celsius), d.getRefTemperatureK());
    EXPECT_EQ(rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(fk10[o].last, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(0.0, run().value(FK10, SS, 0, o, 0.0), 1e-12);
    EXPECT_NEAR(fk10[o].stress, run().value(FK10, SS, 0, o, fk10[o].last), 0.005 * fk10[o].stress);
  }
  EXPECT_EQ(nullptr, run().find(FK10, SS, 0, 3));
}

}  // namespace
