// The unfilled Celanex grades 1700 A, 1700 FC, 2000 FC and 2000-K
// (zDefinePBTsP02): records and counts with two separators, identities,
// references and versions, the surface resistivities' notes, the
// resistivity pairs read either way, the data sheet's shared expansion
// and dielectric lines, 1700 FC's yield strength against temperature and
// the stress-strain curves to the yield meeting it.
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

constexpr long C1700A = 9861, C1700FC = 12972, C2000FC = 12973, C2000K = 12974;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const PBTs& run() { return classRun(2, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",           0,      0,      0, 0,  0},
    {C1700A,  "Celanex 1700 A",  333.15, 498.15, 0, 15, 9},
    {C1700FC, "Celanex 1700 FC", 333.15, 498.15, 0, 16, 8},
    {-1,      "-----",           0,      0,      0, 0,  0},
    {C2000FC, "Celanex 2000 FC", 333.15, 498.15, 0, 12, 9},
    {C2000K,  "Celanex 2000-K",  333.15, 498.15, 0, 12, 9},
};
// clang-format on

TEST(PBTsP02_Celanex1700AToCelanex2000K, AppendsFourUnfilledGradesBehindTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {C1700A, C1700FC, C2000FC, C2000K}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType());
    EXPECT_EQ("unfilled, " + str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition()));
  }
  // 2000 FC's note has no UL text; 2000-K's is the UL text and 2000 FC's
  // note; 1700 A writes its Vicat and breakdown values without the test
  // conditions 1700 FC names.
  const std::string n2000 = str(run().byId(C2000FC).getMaterialNote());
  EXPECT_EQ(0u, n2000.find("hardness Rockwell M 75, "));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.71")) + ", " + n2000, str(run().byId(C2000K).getMaterialNote()));
  std::string n1700 = str(run().byId(C1700FC).getMaterialNote());
  for (const std::string cut : {" (B50)", " (AC)"}) n1700.erase(n1700.find(cut), cut.size());
  EXPECT_EQ(n1700, str(run().byId(C1700A).getMaterialNote()));
}

// 1700 A's resistivity pair and dielectric lines cite the polyester
// manual, every other set the data sheet; the surface resistivities carry
// "992", every other set the default.
TEST(PBTsP02_Celanex1700AToCelanex2000K, ReferencesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {C1700A, C1700FC, C2000FC, C2000K})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool fromManual =
          uid == C1700A &&
          (p == RES || p == COND || p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR);
      EXPECT_EQ(fromManual ? manual : sheet, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
      EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << o;
    });
}

// The surface resistivity, 1e15 ohm, a minimum value, 1700 A's to IEC
// 62631-3-1 and 2000 FC's to IEC 62631-3-2; 1700 A's resistivity pair a
// phase-level minimum to IEC 60093, the others' the data sheet's maximum at
// orientation 0 named after IEC 62631-3-1.
TEST(PBTsP02_Celanex1700AToCelanex2000K, ElectricalValuesAndTheirNotes) {
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)),
                    maximum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND));
  EXPECT_EQ(minimum + ", IEC(62631-3-1)IEC", str(run().at(C1700A, SR, 0).note));
  EXPECT_EQ(minimum, str(run().at(C1700FC, SR, 0).note));
  EXPECT_EQ(minimum + ", IEC(62631-3-2)IEC", str(run().at(C2000FC, SR, 0).note));
  EXPECT_EQ(minimum, str(run().at(C2000K, SR, 0).note));
  for (long uid : {C1700A, C1700FC, C2000FC, C2000K})
    EXPECT_NEAR(1e15, run().value(uid, SR, 0, -1, 293.15), 1e6) << uid;
  expectResistivityValuePair(run(), C1700A, 1e13, -1);
  EXPECT_EQ(minimum + ", IEC(60093)IEC", str(run().at(C1700A, RES, 0).note));
  EXPECT_EQ(0u, str(run().at(C1700A, COND, 0).note).find(maximum + ", IEC(60093)IEC"));
  for (long uid : {C1700FC, C2000FC, C2000K}) {
    SCOPED_TRACE(uid);
    expectResistivityValuePair(run(), uid, 1e13, 0);
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(uid, RES, 0, 0));
    EXPECT_EQ(maximum + ", IEC(62631-3-1)IEC", str(run().at(uid, RES, 0, 0).note));
    EXPECT_EQ(0u, str(run().at(uid, COND, 0, 0).note).find(minimum + ", IEC(62631-3-1)IEC"));
    EXPECT_EQ(nullptr, run().find(uid, RES, 0));
  }
}

// The tensile values: 1700 A's yield strength note opens with the
// standard, the 2000 grades' close with it; the 1700 grades' elongations
// 6 % at yield and 120 % at break, the 2000 grades' 4 % and 130 or 30 %;
// no grade of the class has a tensile strength, a density value or melt
// data.
TEST(PBTsP02_Celanex1700AToCelanex2000K, TensileValues) {
  EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)),
            str(run().at(C1700A, P::YIELD_STRENGTH, 0, 0).note));
  for (long uid : {C1700FC, C2000FC, C2000K})
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
              str(run().at(uid, P::YIELD_STRENGTH, 0, 0).note))
        << uid;
  struct Row {
    long uid;
    double e, atYield, atBreak, fm, fs;
  };
  const Row rows[] = {{C1700A, 2.5, 6, 120, 2.2, 80},
                      {C1700FC, 2.5, 6, 120, 2.2, 80},
                      {C2000FC, 2.7, 4, 130, 2.6, 85},
                      {C2000K, 2.7, 4, 30, 2.6, 85}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_NEAR(r.e, run().value(r.uid, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(r.atYield, run().value(r.uid, P::PERCENT_ELONGATION, 0, 1, 293.15), 1e-9);
    EXPECT_NEAR(r.atBreak, run().value(r.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(r.fm, run().value(r.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(r.fs, run().value(r.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
    for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::DENSITY, (int)P::APPARENT_VISCOSITY})
      for (int q : {0, 1}) EXPECT_EQ(nullptr, run().find(r.uid, p, q, 0)) << p;
    EXPECT_EQ(nullptr, run().find(r.uid, P::DENSITY, 1));
  }
}

// The expansion over the ISO 10350 range and the density from it, 1.31
// g/cm3 at 293 K: the 1700 grades' 1.1e-4 1/K in the flow and 9.2e-5 across
// it, the 2000 grades' 1.1e-4 and 8.6e-5; the dielectric lines, the 1700
// grades' 4.0 at 100 Hz and 3.6 at 1 MHz and the 2000 grades' 4.0 and 3.5.
TEST(PBTsP02_Celanex1700AToCelanex2000K, ExpansionDensityAndDielectricLines) {
  for (long uid : {C1700A, C1700FC, C2000FC, C2000K}) {
    const double tra = uid == C1700A || uid == C1700FC ? 9.2e-5 : 8.6e-5;
    expectDataSheetExpansion(run(), uid, 1.1e-4, tra, 1.31);
  }
  for (long uid : {C1700A, C1700FC}) expectDielectricAt23C(run(), uid, 4.0, 3.6, 0.0014, 0.021);
  for (long uid : {C2000FC, C2000K}) expectDielectricAt23C(run(), uid, 4.0, 3.5, 0.0015, 0.020);
}

// 1700 FC's yield strength against temperature: 58.73 MPa at 293 K, both
// segments 26.46 MPa at 333 K, 16.82 MPa at 393.16 K, falling throughout.
// The 1700 grades' stress-strain curves to the yield, 1700 A's to ISO 527
// at an unstated speed and 1700 FC's at 50 mm/min, from 23 to 120 C: from
// the origin, their segments meeting, rising to the yield, 1700 FC's
// ending within 1 % of its yield strength curve at the test temperature
// and 1700 A's at the same stresses.
TEST(PBTsP02_Celanex1700AToCelanex2000K, StressStrainCurvesEndAtTheYieldStrength) {
  const int YS = P::YIELD_STRENGTH;
  EXPECT_NEAR(58.73, run().value(C1700FC, YS, 0, 0, 293), 0.01);
  EXPECT_NEAR(26.458, run().value(C1700FC, YS, 0, 0, 333 - 1e-9), 0.01);
  EXPECT_NEAR(26.458, run().value(C1700FC, YS, 0, 0, 333 + 1e-9), 0.01);
  EXPECT_NEAR(16.82, run().value(C1700FC, YS, 0, 0, 393.16), 0.01);
  EXPECT_EQ(0.0, run().at(C1700FC, YS, 0, 0).getRefTemperatureK());
  const double celsius[] = {23, 60, 120};
  expectStressStrainAtSpeed(run(), C1700FC, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            celsius);
  EXPECT_EQ("ISO 527", run().phaseLabel(C1700A, SS, 0));
  const std::string yieldText = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &a = run().at(C1700A, SS, 0, o), &fc = run().at(C1700FC, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), a.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (long uid : {C1700A, C1700FC}) {
      const BlockOfData& d = run().at(uid, SS, 0, o);
      const std::string label = run().orientationLabel(uid, SS, 0, o);
      EXPECT_EQ(label.size() - yieldText.size(), label.rfind(yieldText)) << uid;
      ASSERT_EQ(2, d.getNumOfEqu()) << uid;
      const double x1 = d.getTemperature(1), end = d.getTemperature(2);
      EXPECT_NEAR(run().value(uid, SS, 0, o, x1 - 1e-9), run().value(uid, SS, 0, o, x1 + 1e-9), 0.05) << uid;
      EXPECT_NEAR(0.0, run().value(uid, SS, 0, o, 0), 1e-12) << uid;
      for (int k = 1; k <= 20; ++k) {
        const double before = run().value(uid, SS, 0, o, end * (k - 1) / 20);
        EXPECT_GT(run().value(uid, SS, 0, o, end * k / 20), before * (1 - 1e-3)) << uid << " at " << end * k / 20;
      }
    }
    const double ys = run().value(C1700FC, YS, 0, 0, fc.getRefTemperatureK());
    EXPECT_NEAR(ys, run().value(C1700FC, SS, 0, o, fc.getTemperature(2)), 0.01 * ys);
    EXPECT_NEAR(run().value(C1700FC, SS, 0, o, fc.getTemperature(2)),
                run().value(C1700A, SS, 0, o, a.getTemperature(2)), 0.01 * ys);
  }
  EXPECT_EQ("ISO(527)ISO, " + yieldText + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
            str(run().at(C1700A, SS, 0, 2).note));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + str(run().at(C1700A, SS, 0, 2).note),
            str(run().at(C1700FC, SS, 0, 2).note));
  for (long uid : {C2000FC, C2000K}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
