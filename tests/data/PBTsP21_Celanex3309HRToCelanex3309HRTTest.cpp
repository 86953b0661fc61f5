// The 30 % glass fibre, hydrolysis-resistant Celanex 3309 grades of
// zDefinePBTsP21, HR, HRHF, HRLM and HRT: records and counts, identity,
// versions and references, the tensile and flexural values with their
// notes, the surface and volume resistivities, expansion, densities, the
// dielectric lines and the stress-strain curves at 23 C.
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

constexpr long HR = 9880, HF = 9881, LM = 13026, HRT = 9882;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(21, 4); }

// clang-format off
const Record RECORDS[] = {
    {HR,  "Celanex 3309 HR",   333.15, 498.15, 30, 12, 8},
    {HF,  "Celanex 3309 HRHF", 0,      498.15, 30, 13, 8},
    {LM,  "Celanex 3309 HRLM", 333.15, 498.15, 30, 13, 8},
    {HRT, "Celanex 3309 HRT",  0,      498.15, 30, 12, 8},
};
// clang-format on

// A grade's values: the single values, its volume resistivity, its
// expansion in and across the flow, its density at 293 K and its
// dielectric values at 100 Hz and 1 MHz.
struct Grade {
  long uid;
  double surface, modulus, strength, elongation, flexModulus, flexStrength, volume, par, tra, rho, dk100, dk1M, df100,
      df1M;
};

const Grade GRADES[] = {
    {HR, 1e15, 9.2, 139, 2.7, 9.7, 210, 1e13, 2.5e-5, 1e-4, 1.54002, 4.5, 4.1, 0.0022, 0.016},
    {HF, 1.6e15, 10.4, 150, 2.6, 9.7, 220, 1.8e15, 2e-5, 1e-4, 1.53, 2.8, 3.2, 0.001, 0.014},
    {LM, 1e15, 9.2, 135, 2.7, 8, 210, 1e13, 2.5e-5, 1e-4, 1.55, 4.5, 4.1, 0.0022, 0.016},
    {HRT, 1.9e17, 8.7, 115, 2.8, 9, 190, 1.2e15, 2e-5, 9e-5, 1.5, 2.8, 2.8, 0.001, 0.011},
};

}  // namespace

// No separator and no designation; HRHF and HRT without a glass
// transition; the other names the composition but for HRLM's comma.
TEST(PBTsP21_Celanex3309HRToCelanex3309HRT, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {HR, HF, HRT}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(m.getOtherNames()), str(m.getComposition())) << uid;
    EXPECT_EQ(str(run().byId(HR).getOtherNames()), str(m.getOtherNames())) << uid;
  }
  EXPECT_EQ("30% glass filled, PBT (polybutylene terephthalate)", str(run().byId(LM).getComposition()));
  for (long uid : {HR, HF, LM, HRT}) {
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ("", str(run().byId(uid).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)4))) << uid;
  }
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.71")) + ", breakdown strength (AC) = DS(31 kV/mm)DS",
            str(run().byId(HR).getMaterialNote()));
  EXPECT_EQ("breakdown strength (AC) = DS(38 kV/mm)DS", str(run().byId(HRT).getMaterialNote()));
}

// HR and HRHF: the manual's sets but the expansion, the density and the
// stress-strain curve; HRLM the data sheet's alone; HRT the manual's but
// the surface resistivity, the expansion and the density; the surface
// resistivities alone on "992".
TEST(PBTsP21_Celanex3309HRToCelanex3309HRT, VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long uid : {HR, HF, HRT}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
      EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr()));
      const bool fromSheet = p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY || p == SS ||
                             (uid == HRT && p == SR);
      EXPECT_EQ(fromSheet ? sheet : manual, str(d.getReference()));
    });
  }
  expectSheetVersions(run(), {LM});
}

// Every grade's single values, surface and volume resistivity, expansion,
// density and dielectric lines; HRT's permittivity the one constant 2.8.
TEST(PBTsP21_Celanex3309HRToCelanex3309HRT, ValuesExpansionDensityAndDielectricLines) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.surface, run().value(g.uid, SR, 0, -1, 293));
    EXPECT_EQ(g.modulus, run().value(g.uid, P::ELASTIC_MODULUS, 0, 0, 293));
    EXPECT_EQ(g.strength, run().value(g.uid, UTS, 0, 0, 293));
    EXPECT_EQ(g.elongation, run().value(g.uid, EL, 0, 0, 293));
    EXPECT_EQ(g.flexModulus, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293));
    EXPECT_EQ(g.flexStrength, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293));
    expectResistivityValuePair(run(), g.uid, g.volume, g.uid == LM ? 0 : -1);
    expectDataSheetExpansion(run(), g.uid, g.par, g.tra, g.rho);
    expectDielectricAt23C(run(), g.uid, g.dk100, g.dk1M, g.df100, g.df1M);
  }
  EXPECT_EQ(std::string::npos, str(run().at(HRT, DK, 0, 0).getEquation(0)).find('x'));
  EXPECT_NEAR(2.8, run().value(HRT, DK, 0, 0, 1e4), 1e-12);
  EXPECT_NEAR(1.518, run().value(HF, P::DENSITY, 0, -1, 328.16), 5e-4);
  EXPECT_NEAR(1.538, run().value(LM, P::DENSITY, 0, -1, 328.16), 5e-4);
  EXPECT_NEAR(1.489, run().value(HRT, P::DENSITY, 0, -1, 328.16), 6e-4);
  for (long uid : {HR, LM})
    EXPECT_EQ(str(run().at(HR, DK, 0, 0).getEquation(0)), str(run().at(uid, DK, 0, 0).getEquation(0))) << uid;
}

// The notes: the surface resistivity a minimum but HRHF's bare standard;
// the strength and elongation notes opening with the standard but HRLM's
// with the speed; the volume pairs read as bounds in HR (the smallest
// resistivity) and HRLM (the largest), in neither HRHF nor HRT; the
// dissipation factors of HRHF and HRT noted as below 0.001 at 100 Hz.
TEST(PBTsP21_Celanex3309HRToCelanex3309HRT, Notes) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  EXPECT_EQ(minimum, str(run().at(HR, SR, 0).note));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(HF, SR, 0).note));
  EXPECT_EQ(minimum + ", IEC(62631-3-2)IEC", str(run().at(LM, SR, 0).note));
  EXPECT_EQ(minimum + ", IEC(60093)IEC", str(run().at(HRT, SR, 0).note));
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5)), atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {HR, HF, HRT}) {
    EXPECT_EQ("ISO(527)ISO, " + speed5, str(run().at(uid, UTS, 0, 0).note)) << uid;
    EXPECT_EQ("ISO(527)ISO, " + speed5 + ", " + atBreak, str(run().at(uid, EL, 0, 0).note)) << uid;
  }
  EXPECT_EQ(speed5 + ", ISO(527)ISO", str(run().at(LM, UTS, 0, 0).note));
  EXPECT_EQ(speed5 + ", ISO(527)ISO, " + atBreak, str(run().at(LM, EL, 0, 0).note));
  for (int p : {RES, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(60093)IEC"))),
              str(run().at(HR, p, 0).note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(run().at(LM, p, 0, 0).note));
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(LM, p, 0, 0));
    for (long uid : {HF, HRT})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, "IEC(60093)IEC")),
                str(run().at(uid, p, 0).note))
          << uid;
  }
  const std::string limited = str(UserLabels::limitedData("100 Hz and 1 MHz"));
  for (long uid : {HF, HRT})
    EXPECT_EQ(limited + ", value at 100 Hz noted as being less than 0.001, IEC(60250)IEC", str(run().at(uid, DF, 0, 0).note))
        << uid;
  for (long uid : {HR, LM}) EXPECT_EQ(limited + ", IEC(60250)IEC", str(run().at(uid, DF, 0, 0).note)) << uid;
}

// HRHF's and HRLM's curves at 23 C to fracture, from the origin at about
// their tensile moduli to 156.0 and 137.6 MPa at 2.4 and 2.7 %, above
// their single strengths; HR and HRT have none.
TEST(PBTsP21_Celanex3309HRToCelanex3309HRT, StressStrainCurves) {
  const double at23[] = {23};
  for (long uid : {HF, LM})
    expectStressStrainAtSpeed(run(), uid, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, at23);
  const std::string note = str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " +
                           str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  const std::vector<std::vector<double>> ends = {{HF, 0.024, 156.0}, {LM, 0.027, 137.6}};
  for (const auto& e : ends) {
    const long uid = (long)e[0];
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    EXPECT_EQ(note, str(d.note));
    EXPECT_EQ(e[1], d.getTemperature(1));
    EXPECT_NEAR(e[2], run().value(uid, SS, 0, 0, e[1]), 0.05);
    EXPECT_GT(run().value(uid, SS, 0, 0, e[1]), run().value(uid, UTS, 0, 0, 293));
    const double slope = run().value(uid, SS, 0, 0, 1e-6) / 1e-6 / 1000;
    EXPECT_NEAR(run().value(uid, P::ELASTIC_MODULUS, 0, 0, 293), slope, 0.1 * slope);
  }
  for (long uid : {HR, HRT}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}
