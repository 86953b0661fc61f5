// The glass fibre Celanex grades of zDefinePBTsP22, the flame-retardant
// 3314, 3316 and 3316 HR and after a separator the 40 % glass 3400:
// records and counts, identity, versions and references, the tensile and
// flexural values, the surface and volume resistivities, expansion,
// densities, the dielectric lines, the melt viscosities and the
// stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C3314 = 13027, C3316 = 9866, HR = 13028, C3400 = 13029;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY, AV = P::APPARENT_VISCOSITY,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(22, 5); }
const PBTs& run3216() { return classRun(18, 5); }

// clang-format off
const Record RECORDS[] = {
    {C3314, "Celanex 3314",    0,      498.15, 30, 11, 8},
    {C3316, "Celanex 3316",    321.15, 498.15, 30, 16, 7},
    {HR,    "Celanex 3316 HR", 0,      498.15, 30, 14, 8},
    {-1,    "-----",           0,      0,      0,  0,  0},
    {C3400, "Celanex 3400",    318.15, 498.15, 40, 11, 8},
};
// clang-format on

// A grade's values: the single values (elongation -1: none), the surface
// and volume resistivities, its expansion in and across the flow and its
// density at 293 K.
struct Grade {
  long uid;
  double surface, modulus, strength, elongation, flexModulus, flexStrength, volume, par, tra, rho;
};

const Grade GRADES[] = {
    {C3314, 1e17, 10, 136, 2.5, 10, 210, 1e14, 2e-5, 7.5e-5, 1.67001},
    {C3316, 1e15, 10.7, 135, -1, 10.3, 200, 1e13, 2.5e-5, 8e-5, 1.66},
    {HR, 1e15, 9.85, 115, 2.5, 8.95, 175, 1e13, 2.5e-5, 9e-5, 1.65},
    {C3400, 1e15, 12.1, 140, 2.4, 11, 215, 1e13, 1.5e-5, 1.01e-4, 1.63},
};

}  // namespace

// The separator between the 33xx grades and 3400; glass transitions for
// 3316 and 3400 alone; the notes with their flammability first.
TEST(PBTsP22_Celanex3314ToCelanex3400, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {C3314, C3316, HR, C3400}) {
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ("", str(run().byId(uid).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)4))) << uid;
  }
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.39")) +
                ", Vicat softening temperature (B50) = $$225C$$, breakdown strength (AC) = DS(33 kV/mm)DS, " +
                str(UserLabels::DF_single_value("1 MHz", "0.014")),
            str(run().byId(C3314).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.75")) + ", " +
                str(UserLabels::DC_DF_single_value("1 MHz", "2.9", "0.0145")),
            str(run().byId(HR).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(C3400).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.71"))));
}

// The data sheet's sets but 3316's tensile values, flexural modulus,
// stress-strain curve and permittivity from the polyester manual and its
// dissipation factor from the 6500 data sheet; the surface resistivities
// alone on "992".
TEST(PBTsP22_Celanex3314ToCelanex3400, VersionsAndReferences) {
  expectSheetVersions(run(), {C3314, HR, C3400});
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(C3316), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr()));
    const bool fromManual = p == P::ELASTIC_MODULUS || p == UTS || p == P::FLEXURAL_MODULUS || p == SS || p == DK;
    EXPECT_EQ(p == DF ? "Celanex 6500 datasheet, Celanese" : fromManual ? manual : sheet, str(d.getReference()));
  });
}

// Every grade's single values, resistivities, expansion and density.
TEST(PBTsP22_Celanex3314ToCelanex3400, ValuesExpansionAndDensity) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.surface, run().value(g.uid, SR, 0, -1, 293));
    EXPECT_EQ(g.modulus, run().value(g.uid, P::ELASTIC_MODULUS, 0, 0, 293));
    EXPECT_EQ(g.strength, run().value(g.uid, UTS, 0, 0, 293));
    if (g.elongation < 0) {
      EXPECT_EQ(nullptr, run().find(g.uid, EL, 0, 0));
    } else {
      EXPECT_EQ(g.elongation, run().value(g.uid, EL, 0, 0, 293));
    }
    EXPECT_EQ(g.flexModulus, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293));
    EXPECT_EQ(g.flexStrength, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293));
    expectResistivityValuePair(run(), g.uid, g.volume, g.uid == C3316 ? -1 : 0);
    expectDataSheetExpansion(run(), g.uid, g.par, g.tra, g.rho);
  }
}

// The surface resistivity notes all a minimum; the volume pairs of 3314
// and 3316 HR read as the largest resistivity, those of 3316 (phase level)
// and 3400 the standard alone.
TEST(PBTsP22_Celanex3314ToCelanex3400, ElectricalNotes) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  EXPECT_EQ(minimum + ", IEC(62631-3-1)IEC", str(run().at(C3314, SR, 0).note));
  for (long uid : {C3316, C3400}) EXPECT_EQ(minimum + ", IEC(62631-3-2)IEC", str(run().at(uid, SR, 0).note)) << uid;
  EXPECT_EQ(minimum, str(run().at(HR, SR, 0).note));
  for (int p : {RES, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    for (long uid : {C3314, HR})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                    p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
                str(run().at(uid, p, 0, 0).note))
          << uid;
    const std::string plain = str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, "IEC(62631-3-1)IEC"));
    EXPECT_EQ(plain, str(run().at(C3316, p, 0).note));
    EXPECT_EQ(plain, str(run().at(C3400, p, 0, 0).note));
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(C3400, p, 0, 0));
  }
}

// The permittivity lines of 3314 (2.8 to 3.4), 3316 and 3400; 3316's
// dissipation factor the 6500 data sheet's line, text for text that of
// Celanex 3216; 3316 HR without dielectric curves.
TEST(PBTsP22_Celanex3314ToCelanex3400, DielectricLines) {
  expectDielectricAt23C(run(), C3316, 4.0, 3.7, 0.0033, 0.016);
  EXPECT_EQ(str(run3216().at(9865, DF, 0, 0).getEquation(0)), str(run().at(C3316, DF, 0, 0).getEquation(0)));
  const std::vector<std::vector<double>> dk = {{C3314, 2.8, 3.4}, {C3316, 4.0, 3.7}, {C3400, 4.4, 4.0}};
  for (const auto& v : dk) {
    const long uid = (long)v[0];
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(run().at(C3314, DK, 0, 0).note), str(run().at(uid, DK, 0, 0).note));
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(uid, DK, 0, 0).getRefTemperatureK());
    EXPECT_NEAR(v[1], run().value(uid, DK, 0, 0, 100), 1e-6);
    EXPECT_NEAR(v[2], run().value(uid, DK, 0, 0, 1e6), 1e-6);
  }
  for (long uid : {C3314, C3400}) EXPECT_EQ(nullptr, run().find(uid, DF, 0, 0)) << uid;
  EXPECT_EQ(nullptr, run().find(HR, DK, 0, 0));
}

// The melt viscosities of 3316 (two segments split at 1000 1/s) and
// 3316 HR (one), at 250, 260 and 270 C; 3316 HR's the thicker.
TEST(PBTsP22_Celanex3314ToCelanex3400, MeltViscosities) {
  for (long uid : {C3316, HR}) expectMeltViscosities(run(), uid, {{0, 250}, {1, 260}, {2, 270}});
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(2, run().at(C3316, AV, 1, o).getNumOfEqu()) << o;
    EXPECT_EQ(1000.0, run().at(C3316, AV, 1, o).getTemperature(1)) << o;
    EXPECT_EQ(1, run().at(HR, AV, 1, o).getNumOfEqu()) << o;
    for (double rate : {100.0, 1000.0, 10000.0})
      EXPECT_GT(run().value(HR, AV, 1, o, rate), run().value(C3316, AV, 1, o, rate)) << o << " " << rate;
  }
  EXPECT_NEAR(338.6, run().value(C3316, AV, 1, 0, 100), 0.1);
}

// 3316's curve from the manual and 3316 HR's to its strength 115 MPa, both
// to fracture at 23 C from their moduli, continuous at the inner
// breakpoint; 3316 HR's texts with nine decimals.
TEST(PBTsP22_Celanex3314ToCelanex3400, StressStrainCurves) {
  const double at23[] = {23};
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  const std::string note = str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " +
                           str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  for (long uid : {C3316, HR}) {
    SCOPED_TRACE(uid);
    expectStressStrainAtSpeed(run(), uid, 5, rate, at23);
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    EXPECT_EQ(note, str(d.note));
    EXPECT_EQ(2, d.getNumOfEqu());
    const double x = d.getTemperature(1);
    EXPECT_NEAR(run().value(uid, SS, 0, 0, x * (1 - 1e-12)), run().value(uid, SS, 0, 0, x * (1 + 1e-12)), 1e-4);
  }
  EXPECT_NEAR(115, run().value(HR, SS, 0, 0, 0.0156), 1e-6);
  EXPECT_NEAR(110.39, run().value(C3316, SS, 0, 0, 0.0157), 0.01);
  for (int i = 0; i < 2; ++i) {
    const std::string text = str(run().at(HR, SS, 0, 0).getEquation(i));
    EXPECT_EQ(9u, text.find('E') - text.find('.') - 1) << text;
  }
  for (long uid : {C3314, C3400}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}
