// Celanex 3200 and 3209 HR of zDefinePBTsP18 after its separator (so far
// its grades): records and counts, identity with the designation,
// versions and references, the tensile values, the resistivity pairs,
// expansion, density, the stress-strain curves of the polyester manual and
// the dielectric lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C3200 = 3354, HR3209 = 9879;

const PBTs& run() { return classRun(18, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",        0,      0,      0,  0,  0},
    {C3200, "Celanex 3200", 333.15, 498.15, 15, 17, 7},
    {HR3209, "Celanex 3209 HR", 333.15, 498.15, 15, 12, 8},
};
// clang-format on

}  // namespace

TEST(PBTsP18_Celanex3200, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(C3200);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  // The designation the end of the other names, read back without its
  // blanks.
  const std::string other = str(m.getOtherNames());
  std::string tail = other.substr(other.rfind(" D") + 1);
  tail.erase(std::remove(tail.begin(), tail.end(), ' '), tail.end());
  EXPECT_EQ(tail, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)4)));
  EXPECT_EQ(15u, tail.size());
  EXPECT_EQ("hardness Rockwell M 90, Vicat softening temperature = $$215C$$, breakdown strength (AC) = DS(29 kV/mm)DS",
            str(m.getMaterialNote()));
}

// The data sheet's sets and the manual's: the stress-strain curves and the
// dielectric lines cite the polyester manual, every set the default
// version.
TEST(PBTsP18_Celanex3200, VersionsAndReferences) {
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
TEST(PBTsP18_Celanex3200, SheetValuesExpansionAndDielectricLines) {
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
// from -40 to 120 C: each hotter curve the softer, the 120 C one of
// degree 6.
TEST(PBTsP18_Celanex3200, StressStrainCurves) {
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
    if (o > 0) {
      EXPECT_LT(run().value(C3200, SS, 0, o, 0.015), run().value(C3200, SS, 0, o - 1, 0.015));
    }
  }
  EXPECT_NEAR(run().value(C3200, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293), run().value(C3200, SS, 0, 2, 0.024), 1e-6);
}

// The manual's sets but the expansion and density of the data sheet, the
// surface resistivity alone on "992"; other names and composition one
// text; the tensile notes opening with the standard.
TEST(PBTsP18_Celanex3209HR, IdentityVersionsAndReferences) {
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
TEST(PBTsP18_Celanex3209HR, SheetValuesExpansionAndDielectricLines) {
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
