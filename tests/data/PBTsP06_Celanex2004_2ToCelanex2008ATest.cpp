// The unfilled Celanex grades 2004-2, 2004-2 T, 2008 and 2008 A
// (zDefinePBTsP06): records and counts, identities, references and
// versions, the resistivity pairs, 2004-2's strength, yield strength and
// elongation against temperature met by its stress-strain curves, 2008 A's
// values at two cross-head speeds, the expansion and density and the
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C2004 = 12985, C2004T = 12986, C2008 = 9863, C2008A = 12987;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(6, 4); }

// clang-format off
const Record RECORDS[] = {
    {C2004,  "Celanex 2004-2",   333.15, 498.15, 0, 12, 7},
    {C2004T, "Celanex 2004-2 T", 333.15, 498.15, 0, 7,  7},
    {C2008,  "Celanex 2008",     333.15, 498.15, 0, 12, 8},
    {C2008A, "Celanex 2008 A",   333.15, 498.15, 0, 12, 10},
};
// clang-format on

TEST(PBTsP06_Celanex2004_2ToCelanex2008A, AppendsFourUnfilledGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {C2004, C2004T, C2008, C2008A})
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1")), str(run().byId(C2004T).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(C2004).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1")) + ", "));
  const std::string df = ", " + str(UserLabels::DF_single_value("1 MHz", "0.02"));
  for (long uid : {C2008, C2008A}) {
    const std::string n = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(n.size() - df.size(), n.rfind(df)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, DF, 0, 0)) << uid;
  }
}

// 2008's yield strength, flexural values and permittivity cite the
// polyester manual, every other set the data sheet; the surface
// resistivities carry "992", every other set the default.
TEST(PBTsP06_Celanex2004_2ToCelanex2008A, ReferencesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {C2004, C2004T, C2008, C2008A})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool fromManual =
          uid == C2008 && (p == YS || p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH || p == DK);
      EXPECT_EQ(fromManual ? manual : sheet, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
      EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << o;
    });
}

// The resistivity pairs of 1e13 ohm-m: the usual maximum at orientation 0
// but for 2008's, a phase-level minimum noted with the dielectric standard
// IEC 60250 as its data sheet gives it; the surface resistivities 1e15 ohm.
TEST(PBTsP06_Celanex2004_2ToCelanex2008A, ResistivityPairs) {
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)),
                    maximum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND));
  for (long uid : {C2004, C2004T, C2008A}) {
    expectResistivityValuePair(run(), uid, 1e13, 0);
    EXPECT_EQ(maximum + ", IEC(62631-3-1)IEC", str(run().at(uid, RES, 0, 0).note)) << uid;
  }
  expectResistivityValuePair(run(), C2008, 1e13, -1);
  EXPECT_EQ(minimum + ", IEC(60250)IEC", str(run().at(C2008, RES, 0).note));
  for (long uid : {C2004, C2004T, C2008, C2008A}) {
    EXPECT_EQ(minimum, str(run().at(uid, SR, 0).note)) << uid;
    EXPECT_NEAR(1e15, run().value(uid, SR, 0, -1, 293.15), 1e6) << uid;
  }
}

// 2004-2's strength falls from 74.1 MPa at 243 K to 24.1 MPa at 358 K, its
// yield strength from 55.4 to 25.9 MPa, its elongation at break grows from
// 3.5 % through 24.7 % at 296 K, both segments, to 26.7 %; its stress-strain
// curves at 50 mm/min to fracture at -30, 23 and 85 C end at its strength
// and elongation curves' values at the test temperature, 1 and 2 % apart.
TEST(PBTsP06_Celanex2004_2ToCelanex2008A, StrengthCurvesMeetTheStressStrainCurves) {
  EXPECT_NEAR(74.1, run().value(C2004, UTS, 0, 0, 243), 0.05);
  EXPECT_NEAR(24.1, run().value(C2004, UTS, 0, 0, 358.16), 0.05);
  EXPECT_NEAR(55.35, run().value(C2004, YS, 0, 0, 293), 0.01);
  EXPECT_NEAR(24.70, run().value(C2004, EL, 0, 0, 296 - 1e-9), 0.01);
  EXPECT_NEAR(24.70, run().value(C2004, EL, 0, 0, 296 + 1e-9), 0.01);
  for (double T = 253; T <= 358; T += 10) {
    EXPECT_LT(run().value(C2004, UTS, 0, 0, T), run().value(C2004, UTS, 0, 0, T - 10)) << T;
    EXPECT_GT(run().value(C2004, EL, 0, 0, T), run().value(C2004, EL, 0, 0, T - 10)) << T;
  }
  EXPECT_EQ("limited data, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
            str(run().at(C2004, YS, 0, 0).note));
  const double celsius[] = {-30, 23, 85};
  expectStressStrainAtSpeed(run(), C2004, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            celsius);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C2004, SS, 0, o);
    const double T = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    const double uts = run().value(C2004, UTS, 0, 0, T);
    EXPECT_NEAR(uts, run().value(C2004, SS, 0, o, end), 0.01 * uts);
    EXPECT_NEAR(run().value(C2004, EL, 0, 0, T), 100 * end, 0.02 * 100 * end);
    for (int i = 1; i < d.getNumOfEqu(); ++i) {
      const double x = d.getTemperature(i);
      EXPECT_NEAR(run().value(C2004, SS, 0, o, x - 1e-9), run().value(C2004, SS, 0, o, x + 1e-9), 0.05) << x;
    }
  }
  // 2004-2 T's curve passes its 53 MPa yield strength near its 10 %
  // elongation at yield.
  const double at23[] = {23};
  expectStressStrainAtSpeed(run(), C2004T, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            at23);
  EXPECT_NEAR(run().value(C2004T, YS, 0, 0, 293.15),
              run().value(C2004T, SS, 0, 0, 0.01 * run().value(C2004T, EL, 0, 1, 293.15)), 1.0);
  EXPECT_EQ(nullptr, run().find(C2004T, UTS, 0, 0));
  EXPECT_EQ(nullptr, run().find(C2004T, P::FLEXURAL_MODULUS, 0));
}

// 2008 A keeps its two cross-head speeds apart: its strengths, 60 MPa at
// 5 mm/min and 48 MPa at 50 mm/min, at orientations 0 and 1 of one phase,
// its elongations at break, 5 and 2 %, in phases 0 and 1 labelled by the
// speed; its stress-strain curve at 50 mm/min ends at the 48 MPa.  2008's
// curve at 5 mm/min ends at its 60 MPa yield strength.
TEST(PBTsP06_Celanex2004_2ToCelanex2008A, Celanex2008AAtTwoSpeeds) {
  const std::string at5 = str(UserLabels::getCrossHeadSpeedLabel(5)),
                    at50 = str(UserLabels::getCrossHeadSpeedLabel(50));
  EXPECT_EQ(at5, run().orientationLabel(C2008A, UTS, 0, 0));
  EXPECT_EQ(at50, run().orientationLabel(C2008A, UTS, 0, 1));
  EXPECT_NEAR(60, run().value(C2008A, UTS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(48, run().value(C2008A, UTS, 0, 1, 293.15), 1e-9);
  EXPECT_EQ("ISO 527, " + at5, run().phaseLabel(C2008A, EL, 0));
  EXPECT_EQ("ISO 527, " + at50, run().phaseLabel(C2008A, EL, 1));
  EXPECT_NEAR(5, run().value(C2008A, EL, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(2, run().value(C2008A, EL, 1, 0, 293.15), 1e-9);
  const double at23[] = {23};
  expectStressStrainAtSpeed(run(), C2008A, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            at23);
  expectStressStrainAtSpeed(run(), C2008, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, at23);
  EXPECT_NEAR(48, run().value(C2008A, SS, 0, 0, 0.037), 0.5);
  EXPECT_NEAR(60, run().value(C2008, SS, 0, 0, 0.037), 0.6);
  for (long uid : {C2008, C2008A}) EXPECT_EQ(0u, str(run().at(uid, SS, 0, 0).note).find("ISO(527)ISO, ")) << uid;
  EXPECT_EQ(0u, str(run().at(C2004, SS, 0, 0).note).find(str(UserLabels::getCrossHeadSpeedNote(50))));
}

// The expansion: the 2004-2 grades' parallel direction alone, 1.1e-4 1/K,
// density 1.300 g/cm3 at 293 K; the 2008 grades' 1.1e-4 in the flow and
// 1.0e-4 across it, 1.310 and 1.320 g/cm3; the dielectric lines, 2004-2's
// 3.7 at 100 Hz and 3.5 at 1 MHz, 2004-2 T's 3.5 throughout, both at 0.003
// and 0.021, the 2008 grades' permittivity 3.3 and 3.2.
TEST(PBTsP06_Celanex2004_2ToCelanex2008A, ExpansionDensityAndDielectricLines) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (long uid : {C2004, C2004T}) {
    expectConstantDirection(run(), uid, 0, lo, hi, 1.1e-4, true);
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 1)) << uid;
    expectDensityFromExpansion(run(), uid, 1.300, 0);
  }
  for (long uid : {C2008, C2008A}) {
    expectDataSheetExpansion(run(), uid, 1.1e-4, 1.0e-4, uid == C2008 ? 1.310 : 1.320);
    EXPECT_NEAR(3.3, run().value(uid, DK, 0, 0, 100), 0.01) << uid;
    EXPECT_NEAR(3.2, run().value(uid, DK, 0, 0, 1e6), 0.01) << uid;
  }
  expectDielectricAt23C(run(), C2004, 3.7, 3.5, 0.0030, 0.021);
  expectDielectricAt23C(run(), C2004T, 3.5, 3.5, 0.0030, 0.021);
}

}  // namespace
