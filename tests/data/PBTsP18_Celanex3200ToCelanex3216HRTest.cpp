// The Celanex grades of zDefinePBTsP18 after its separator, the 15 % glass
// fibre 3200 and 3209 HR, the flame-retardant 3216 and the 15 % glass
// 3216 HR: records and counts, identity with the designation, versions and
// references, the tensile values and curves, the resistivity pairs,
// expansion, density, the stress-strain curves, the melt viscosities and
// the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C3200 = 3354, HR3209 = 9879, C3216 = 9865, HR3216 = 13018;

const PBTs& run() { return classRun(18, 5); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",        0,      0,      0,  0,  0},
    {C3200, "Celanex 3200", 333.15, 498.15, 15, 17, 7},
    {HR3209, "Celanex 3209 HR", 333.15, 498.15, 15, 12, 8},
    {C3216, "Celanex 3216",    333.15, 498.15, 0,  21, 5},
    {HR3216, "Celanex 3216 HR", 0,     498.15, 15, 4,  6},
};
// clang-format on

}  // namespace

// Only 3200 has a designation; 3216, unfilled, no filler content; 3216 HR
// no glass transition and no note.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {HR3209, C3216, HR3216}) {
    EXPECT_EQ("", str(run().byId(uid).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)4))) << uid;
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  EXPECT_EQ("unfilled, " + str(run().byId(C3216).getOtherNames()), str(run().byId(C3216).getComposition()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.38")) +
                ", hardness Rockwell M 87, Vicat softening temperature = $$206C$$, breakdown strength = DS(30 kV/mm)DS",
            str(run().byId(C3216).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(HR3216).getMaterialNote()));
  const Material& m = run().byId(C3200);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  expectDesignationEndsOtherNames(m);
  EXPECT_EQ("hardness Rockwell M 90, Vicat softening temperature = $$215C$$, breakdown strength (AC) = DS(29 kV/mm)DS",
            str(m.getMaterialNote()));
}

// The data sheet's sets and the manual's: the stress-strain curves and the
// dielectric lines cite the polyester manual, every set the default
// version.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3200VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(C3200), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(def, str(d.getAddEditHistoryVersionStr()));
    const bool fromManual = p == P::ENG_STRESS_ENG_STRAIN || p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY ||
                            p == P::DISSIPATION_FACTOR;
    EXPECT_EQ(fromManual ? manual : sheet, str(d.getReference()));
  });
}

// The tensile and flexural values as 3200-2's; the phase-level pair 1e13
// ohm-m noted as the smallest resistivity (the largest conductivity); the
// three expansion directions, the density from their average, 1.41 g/cm3
// at 293 K; the dielectric lines 4.2 to 3.8 and 0.0016 to 0.02.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3200SheetValuesExpansionAndDielectricLines) {
  EXPECT_EQ(5.8, run().value(C3200, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(100, run().value(C3200, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293));
  EXPECT_EQ(3.5, run().value(C3200, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(5.2, run().value(C3200, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(150, run().value(C3200, P::FLEXURAL_STRENGTH, 0, -1, 293));
  expectResistivityValuePair(run(), C3200, 1e13, -1);
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(run().at(C3200, p, 0).note))
        << p;
  EXPECT_EQ(nullptr, run().find(C3200, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
  expectDataSheetExpansion(run(), C3200, 4e-5, 1.1e-4, 1.41003);
  expectDielectricAt23C(run(), C3200, 4.2, 3.8, 0.0016, 0.02);
}

// To ISO 527 at an unstated speed (0.008 1/s), stopped before fracture,
// from -40 to 120 C: each hotter curve the softer along the first 1.5 %
// (the supplied 0 C curve between the manual's -40 C one and the 23 C
// one), the 120 C one of degree 6.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3200StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const double celsius[] = {-40, 0, 23, 80, 120}, ends[] = {0.019, 0.02, 0.024, 0.063, 0.062};
  EXPECT_EQ("ISO 527", run().phaseLabel(C3200, SS, 0));
  EXPECT_EQ(nullptr, run().find(C3200, SS, 0, 5));
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(C3200, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + stopped,
              run().orientationLabel(C3200, SS, 0, o));
    EXPECT_EQ("ISO(527)ISO, " + stopped + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_NEAR(0.0, run().value(C3200, SS, 0, o, 0), 1e-12);
    for (double e : {0.005, 0.01, 0.015}) {
      if (o > 0) {
        EXPECT_LT(run().value(C3200, SS, 0, o, e), run().value(C3200, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_NEAR(run().value(C3200, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293), run().value(C3200, SS, 0, 2, 0.024), 1e-6);
}

// The manual's sets but the expansion and density of the data sheet, the
// surface resistivity alone on "992"; other names and composition one
// text; the tensile notes opening with the standard.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3209HRIdentityVersionsAndReferences) {
  const Material& m = run().byId(HR3209);
  EXPECT_EQ(str(m.getOtherNames()), str(m.getComposition()));
  EXPECT_EQ("Vicat softening temperature = $$220C$$, breakdown strength (AC) = DS(17 kV/mm)DS",
            str(m.getMaterialNote()));
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()));
    const bool fromSheet = p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY;
    EXPECT_EQ(fromSheet ? sheet : manual, str(d.getReference()));
  });
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5));
  EXPECT_EQ("ISO(527)ISO, " + speed5, str(run().at(HR3209, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
  EXPECT_EQ("ISO(527)ISO, " + speed5 + ", " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(HR3209, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ(nullptr, run().find(HR3209, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// 3200's tensile values with the flexural modulus 5.3; the resistivity
// 4.05e14 ohm-m and the surface 1.5e16 ohm to IEC 60093; the expansion
// 3.8e-5 and 1e-4 1/K and the density from their average; the dissipation
// factor below 0.001 at 100 Hz taken as 0.001, so noted.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3209HRSheetValuesExpansionAndDielectricLines) {
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::PERCENT_ELONGATION})
    EXPECT_EQ(run().value(C3200, p, 0, 0, 293), run().value(HR3209, p, 0, 0, 293)) << p;
  EXPECT_EQ(5.3, run().value(HR3209, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(150, run().value(HR3209, P::FLEXURAL_STRENGTH, 0, -1, 293));
  expectResistivityValuePair(run(), HR3209, 4.05e14, -1);
  EXPECT_EQ(
      str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
      str(run().at(HR3209, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(HR3209, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1.5e16, run().value(HR3209, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  expectDataSheetExpansion(run(), HR3209, 3.8e-5, 1e-4, 1.41);
  expectDielectricAt23C(run(), HR3209, 3.7, 2.9, 0.001, 0.024);
  EXPECT_EQ(str(UserLabels::limitedData("100 Hz and 1 MHz")) +
                ", value at 100 Hz noted as being less than 0.001, IEC(60250)IEC",
            str(run().at(HR3209, P::DISSIPATION_FACTOR, 0, 0).note));
}

namespace {

constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

// 3216's stress-strain curves: orientation, test temperature (C).
const std::pair<int, double> C3216_CURVES[] = {{0, -40}, {1, 23}, {2, 80}, {3, 100}};

}  // namespace

// 3216: the data sheet's sets, but the manual's stress-strain curves and
// permittivity and the 6500 data sheet's dissipation factor; every set the
// default version.  3216 HR: the data sheet's alone.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3216VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(C3216), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(def, str(d.getAddEditHistoryVersionStr()));
    const std::string ref = p == P::DISSIPATION_FACTOR ? "Celanex 6500 datasheet, Celanese"
                            : p == SS || p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY ? manual
                                                                                           : sheet;
    EXPECT_EQ(ref, str(d.getReference()));
  });
  expectSheetVersions(run(), {HR3216});
}

// 3216's single values, the phase-level pair 1e13 ohm-m to IEC 60093 read
// as the smallest resistivity (largest conductivity), its expansion and
// density from it, 1.51 g/cm3 at 293 K, and its dielectric lines; 3216 HR's
// single values under the data sheet's notes, the density 1.51 to ISO 1183,
// and no electrical, expansion or dielectric data.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3216And3216HRValues) {
  EXPECT_EQ(6.7, run().value(C3216, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(6.0, run().value(C3216, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(155, run().value(C3216, P::FLEXURAL_STRENGTH, 0, -1, 293));
  expectResistivityValuePair(run(), C3216, 1e13, -1);
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(60093)IEC"))),
              str(run().at(C3216, p, 0).note))
        << p;
  EXPECT_EQ(nullptr, run().find(C3216, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
  expectDataSheetExpansion(run(), C3216, 3.6e-5, 1e-4, 1.51);
  expectDielectricAt23C(run(), C3216, 3.7, 3.5, 0.0033, 0.016);

  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5));
  const std::vector<std::pair<int, double>> tensile = {
      {P::ELASTIC_MODULUS, 6.0}, {UTS, 80}, {EL, 3.1}, {P::FLEXURAL_MODULUS, 5.3}, {P::FLEXURAL_STRENGTH, 140}};
  for (const auto& t : tensile) {
    const int o = t.first == P::FLEXURAL_MODULUS || t.first == P::FLEXURAL_STRENGTH ? -1 : 0;
    EXPECT_EQ(t.second, run().value(HR3216, t.first, 0, o, 293)) << t.first;
  }
  EXPECT_EQ(speed5 + ", ISO(527)ISO", str(run().at(HR3216, UTS, 0, 0).note));
  EXPECT_EQ(speed5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(HR3216, EL, 0, 0).note));
  EXPECT_TRUE(run().at(HR3216, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.51, run().value(HR3216, P::DENSITY, 0, -1, 293));
  EXPECT_EQ("ISO(1183)ISO", str(run().at(HR3216, P::DENSITY, 0).note));
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::DL_L, (int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY})
    EXPECT_EQ(nullptr, run().find(HR3216, p, 0, p == P::ELECTRICAL_RESISTIVITY ? -1 : 0)) << p;
}

// 3216's strength and elongation against temperature at 5 mm/min, the
// strength 60 MPa at 353 K on both sides; its stress-strain curves to
// fracture from the manual, each ending on the strength curve at its test
// temperature and at the elongation curve's strain, each hotter one the
// softer.  3216 HR's one curve from its modulus to its strength.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, Celanex3216TensileAndStressStrainCurves) {
  const BlockOfData &uts = run().at(C3216, UTS, 0, 0), &el = run().at(C3216, EL, 0, 0);
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(C3216, EL, 0));
  for (const BlockOfData* d : {&uts, &el}) {
    EXPECT_EQ(2, d->getNumOfEqu());
    EXPECT_EQ(233.0, d->getTemperature(0));
    EXPECT_EQ(373.16, d->getTemperature(2));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
  EXPECT_EQ(353.0, uts.getTemperature(1));
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(60.0, run().value(C3216, UTS, 0, 0, 353 * (1 - 1e-12)), 1e-4);
  EXPECT_NEAR(60.0, run().value(C3216, UTS, 0, 0, 353 * (1 + 1e-12)), 1e-4);

  const double celsius[] = {-40, 23, 80, 100};
  expectStressStrainAtSpeed(run(), C3216, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  const std::string tail = str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  for (const auto& c : C3216_CURVES) {
    SCOPED_TRACE(c.second);
    const BlockOfData& d = run().at(C3216, SS, 0, c.first);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " + tail, str(d.note));
    const double end = d.getTemperature(d.getNumOfEqu()), T = TempConversion::convertCtoK(c.second);
    EXPECT_NEAR(run().value(C3216, UTS, 0, 0, T), run().value(C3216, SS, 0, c.first, end), 1e-3);
    EXPECT_NEAR(100 * end, run().value(C3216, EL, 0, 0, T), 0.01 * 100 * end);
    if (c.first > 0) {
      for (double e : {0.005, 0.01, 0.015})
        EXPECT_LT(run().value(C3216, SS, 0, c.first, e), run().value(C3216, SS, 0, c.first - 1, e)) << e;
    }
  }
  const double at23[] = {23};
  expectStressStrainAtSpeed(run(), HR3216, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, at23);
  const BlockOfData& hr = run().at(HR3216, SS, 0, 0);
  EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(hr.getReference()));
  EXPECT_NEAR(80, run().value(HR3216, SS, 0, 0, 0.0156), 1e-6);
  EXPECT_NEAR(6.0, (run().value(HR3216, SS, 0, 0, 1e-6) / 1e-6) / 1000, 0.001);
}

// The melt viscosities of both at 250, 260 and 270 C, 3216's split at
// 1000 1/s but at 270 C, its 250 C curve 337 Pa-s at 100 1/s; 3216 HR's,
// with its glass, the thicker at every shear rate.
TEST(PBTsP18_Celanex3200ToCelanex3216HR, MeltViscosities) {
  const int AV = P::APPARENT_VISCOSITY;
  for (long uid : {C3216, HR3216}) expectMeltViscosities(run(), uid, {{0, 250}, {1, 260}, {2, 270}});
  EXPECT_EQ(2, run().at(C3216, AV, 1, 0).getNumOfEqu());
  EXPECT_EQ(1000.0, run().at(C3216, AV, 1, 1).getTemperature(1));
  EXPECT_EQ(1, run().at(C3216, AV, 1, 2).getNumOfEqu());
  EXPECT_NEAR(337.5, run().value(C3216, AV, 1, 0, 100), 0.1);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(1, run().at(HR3216, AV, 1, o).getNumOfEqu());
    for (double rate : {100.0, 1000.0, 10000.0})
      EXPECT_GT(run().value(HR3216, AV, 1, o, rate), run().value(C3216, AV, 1, o, rate)) << o << " " << rate;
  }
}
