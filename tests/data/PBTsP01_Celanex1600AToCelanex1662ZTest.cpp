// The Celanex grades 1600 A, 1602 Z, 1632 Z, 1642 Z and 1662 Z
// (zDefinePBTsP01): records and counts behind a separator, the designation
// of 1600 A, references and versions, the unfilled grades' electrical
// values paired in opposite ways, the tensile notes' orders, the expansion
// by flow direction and the density from it, the shared dielectric lines
// and 1600 A's stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "catalog/TempConversion.h"
#include "data/PBTsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C1600 = 2178, C1602 = 12968, C1632 = 12969, C1642 = 12970, C1662 = 12971;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(1, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",          0,      0,      0,  0,  0},
    {C1600, "Celanex 1600 A", 333.15, 498.15, 0,  15, 9},
    {C1602, "Celanex 1602 Z", 0,      498.15, 0,  6,  9},
    {C1632, "Celanex 1632 Z", 333.15, 498.15, 15, 10, 5},
    {C1642, "Celanex 1642 Z", 0,      0,      20, 10, 5},
    {C1662, "Celanex 1662 Z", 0,      498.15, 30, 10, 5},
};
// clang-format on

TEST(PBTsP01_Celanex1600AToCelanex1662Z, AppendsASeparatorAndFiveGrades) {
  expectRecords(run(), RECORDS);
  // The glass grades' composition is their other names with a comma after
  // the filler; 1642 Z alone has no material note.
  for (long uid : {C1632, C1642, C1662}) {
    std::string other = str(run().byId(uid).getOtherNames());
    other.insert(other.find(" PBT"), ",");
    EXPECT_EQ(other, str(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ("", str(run().byId(C1642).getMaterialNote()));
  const std::string hb075 = str(UserLabels::getULFlammability("HB", "0.75")),
                    hb08 = str(UserLabels::getULFlammability("HB", "0.8"));
  for (long uid : {C1600, C1602}) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(hb075 + ", ")) << uid;
  EXPECT_EQ(str(run().byId(C1632).getMaterialNote()), str(run().byId(C1662).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(C1632).getMaterialNote()).find(hb08 + ", "));
}

// Only 1600 A names its ASTM designation, the one its other names end with.
TEST(PBTsP01_Celanex1600AToCelanex1662Z, Celanex1600ANamesItsDesignation) {
  const auto astm = (MaterialStandardsEnums::MaterialStandardsTypes)4;
  const std::string other = str(run().byId(C1600).getOtherNames());
  std::string tail = other.substr(other.rfind(") ") + 2);
  tail.erase(std::remove(tail.begin(), tail.end(), ' '), tail.end());
  EXPECT_EQ(tail, str(run().byId(C1600).getMaterialStandard(astm)));
  for (long uid : {C1602, C1632, C1642, C1662}) EXPECT_EQ("", str(run().byId(uid).getMaterialStandard(astm))) << uid;
}

// 1600 A's surface resistivity, modulus, yield strength, flexural values
// and resistivity pair cite the polyester manual, its first stress-strain
// curve the data sheet and the manual; every other set the data sheet.
// The surface resistivities carry "992", every other set the default.
TEST(PBTsP01_Celanex1600AToCelanex1662Z, ReferencesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {C1600, C1602, C1632, C1642, C1662})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool fromManual =
          uid == C1600 && (p == P::SURFACE_ELECTRICAL_RESISTIVITY || p == P::ELASTIC_MODULUS ||
                           p == P::YIELD_STRENGTH || p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH ||
                           p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY);
      const std::string want = fromManual ? manual
                               : uid == C1600 && p == SS && o == 0
                                   ? sheet + str(NoteAndReference::getReferenceSeparator()) + manual
                                   : sheet;
      EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << o;
    });
}

// The unfilled grades' electrical values: the surface resistivity 1e15
// ohm a minimum; the resistivity 1e13 ohm-m stored alike as conductivity,
// 1600 A's at phase level the minimum and its conductivity the maximum,
// 1602 Z's at orientation 0 named after IEC 62631-3-1 the reverse.
TEST(PBTsP01_Celanex1600AToCelanex1662Z, UnfilledGradesPairTheirResistivityNotesOppositely) {
  const int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY, SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  expectResistivityValuePair(run(), C1600, 1e13, -1);
  expectResistivityValuePair(run(), C1602, 1e13, 0);
  EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(C1602, RES, 0, 0));
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)),
                    maximum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND));
  EXPECT_EQ(0u, str(run().at(C1600, RES, 0).note).find(minimum + ", "));
  EXPECT_EQ(0u, str(run().at(C1600, COND, 0).note).find(maximum + ", "));
  EXPECT_EQ(0u, str(run().at(C1602, RES, 0, 0).note).find(maximum + ", "));
  EXPECT_EQ(0u, str(run().at(C1602, COND, 0, 0).note).find(minimum + ", "));
  EXPECT_EQ("2178|2|0|-1", str(run().at(C1600, RES, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12968|10|0|0", str(run().at(C1602, COND, 0, 0).getDatasetUniqueIdentifierStr()));
  for (long uid : {C1600, C1602}) {
    EXPECT_EQ(minimum, str(run().at(uid, SR, 0).note)) << uid;
    EXPECT_NEAR(1e15, run().value(uid, SR, 0, -1, 293.15), 1e6) << uid;
    EXPECT_EQ(std::to_string(uid) + "|50|0|-1", str(run().at(uid, SR, 0).getDatasetUniqueIdentifierStr()));
  }
  for (long uid : {C1632, C1642, C1662}) {
    EXPECT_EQ(nullptr, run().find(uid, RES, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, SR, 0)) << uid;
  }
}

// The tensile values: the unfilled grades' yield strength at 50 mm/min and
// their elongation at yield, 1600 A's yield note opening with the standard
// where 1602 Z's closes with it, only 1602 Z's elongation at break a
// minimum; the glass grades' strength and elongation at break at 5 mm/min
// and no elongation at yield; the flexural values at phase level.
TEST(PBTsP01_Celanex1600AToCelanex1662Z, TensileNotesAndSpeeds) {
  const std::string at50 = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    at5 = str(UserLabels::getCrossHeadSpeedLabel(5)), atBreak = str(ConstantsForPlasticsData::AT_BREAK),
                    minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  const std::string yield1600 = str(run().at(C1600, P::YIELD_STRENGTH, 0, 0).note),
                    yield1602 = str(run().at(C1602, P::YIELD_STRENGTH, 0, 0).note), iso = "ISO(527)ISO";
  EXPECT_EQ(0u, yield1600.find(iso + ", "));
  EXPECT_EQ(yield1602.size() - iso.size(), yield1602.rfind(iso));
  const std::string break1600 = str(run().at(C1600, P::PERCENT_ELONGATION, 0, 0).note);
  EXPECT_EQ(atBreak + ", " + minimum + break1600.substr(atBreak.size()),
            str(run().at(C1602, P::PERCENT_ELONGATION, 0, 0).note));
  for (long uid : {C1600, C1602}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(at50, run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ("ISO 527, " + at50, run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_NEAR(5, run().value(uid, P::PERCENT_ELONGATION, 0, 1, 293.15), 1e-9);
    EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  }
  for (long uid : {C1632, C1642, C1662}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(at5, run().orientationLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    EXPECT_EQ("ISO 527, " + at5, run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0));
    const std::string note = str(run().at(uid, P::PERCENT_ELONGATION, 0, 0).note);
    EXPECT_EQ(note.size() - atBreak.size(), note.rfind(atBreak));
  }
  for (long uid : {C1600, C1602, C1632, C1642, C1662})
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      EXPECT_NE(nullptr, run().find(uid, p, 0)) << uid;
      EXPECT_TRUE(run().at(uid, p, 0).isSinglePointData()) << uid;
    }
  // A modulus of 1 mm/min, its value's decimals those of an orientation's
  // single value, a flexural modulus those of the phase's.
  EXPECT_EQ("2.550000E+00", str(run().at(C1600, P::ELASTIC_MODULUS, 0, 0).getEquation(0)));
  EXPECT_EQ("2.20000000E+00", str(run().at(C1600, P::FLEXURAL_MODULUS, 0).getEquation(0)));
}

// The expansion over the ISO 10350 range: three directions of one mean
// coefficient each, the weighted average (parallel + 2 transverse) / 3, but
// 1602 Z's parallel direction alone; the density from it.
TEST(PBTsP01_Celanex1600AToCelanex1662Z, ExpansionByFlowDirectionAndDensity) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  struct Row {
    long uid;
    double par, tra, rho;
  };
  const Row rows[] = {{C1600, 1.1e-4, 1.03e-4, 1.3101},
                      {C1632, 4e-5, 1.1e-4, 1.41},
                      {C1642, 3.1e-5, 1.2e-4, 1.45},
                      {C1662, 1.9e-5, 1.13e-4, 1.53}};
  for (const Row& r : rows) {
    expectDataSheetExpansion(run(), r.uid, r.par, r.tra, r.rho);
  }
  expectConstantDirection(run(), C1602, 0, lo, hi, 1.1e-4, true);
  EXPECT_EQ(nullptr, run().find(C1602, P::DL_L, 0, 1));
  EXPECT_EQ(nullptr, run().find(C1602, P::MTE, 0, 2));
  expectDensityFromExpansion(run(), C1602, 1.31, 0);
  EXPECT_EQ("12969|24|0|-1", str(run().at(C1632, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  // The density at the range's end as the data sheet's lines give it.
  const double at328[] = {1.2957, 1.2949, 1.3972, 1.4363, 1.5169};
  const long uids[] = {C1600, C1602, C1632, C1642, C1662};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(at328[i], run().value(uids[i], P::DENSITY, 0, -1, hi), 1e-4) << uids[i];
}

// The unfilled grades share their dielectric lines at 23 C: 4.0 at 100 Hz
// and 3.5 at 1 MHz, dissipation 0.0014 and 0.021.
TEST(PBTsP01_Celanex1600AToCelanex1662Z, UnfilledGradesShareTheirDielectricLines) {
  for (long uid : {C1600, C1602}) expectDielectricAt23C(run(), uid, 4.0, 3.5, 0.0014, 0.021);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(str(run().at(C1600, p, 0, 0).getEquation(0)), str(run().at(C1602, p, 0, 0).getEquation(0)));
    EXPECT_EQ(str(run().at(C1600, p, 0, 0).note), str(run().at(C1602, p, 0, 0).note));
  }
  EXPECT_EQ(7, run().at(C1600, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquationType());
  EXPECT_EQ(3, run().at(C1600, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
  for (long uid : {C1632, C1642, C1662}) EXPECT_EQ(nullptr, run().find(uid, P::DISSIPATION_FACTOR, 0, 0)) << uid;
}

// 1600 A's stress-strain curves to ISO 527 at an unstated speed: at 20 and
// 60 C stopped before fracture, at 120 C to the yield, the test
// temperatures converted at load; from the origin, the 20 C curve's two
// segments meeting at 2.8 % strain near 52.2 MPa.
TEST(PBTsP01_Celanex1600AToCelanex1662Z, Celanex1600AStressStrainCurves) {
  const double celsius[] = {20, 60, 120};
  const std::string stops[] = {str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                               str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                               str(ConstantsForPlasticsData::TESTED_TO_YIELD)};
  EXPECT_EQ("ISO 527", run().phaseLabel(C1600, SS, 0));
  EXPECT_EQ(nullptr, run().find(C1600, SS, 0, 3));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C1600, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + stops[o],
              run().orientationLabel(C1600, SS, 0, o));
    EXPECT_EQ("ISO(527)ISO, " + stops[o] + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_NEAR(0.0, run().value(C1600, SS, 0, o, 0), 1e-12);
    EXPECT_GT(run().value(C1600, SS, 0, o, 0.01), 0.0);
  }
  EXPECT_NEAR(52.23, run().value(C1600, SS, 0, 0, 0.028), 0.01);
  EXPECT_NEAR(run().value(C1600, SS, 0, 0, 0.028 - 1e-9), run().value(C1600, SS, 0, 0, 0.028 + 1e-9), 0.02);
  EXPECT_EQ("2178|35|0|2", str(run().at(C1600, SS, 0, 2).getDatasetUniqueIdentifierStr()));
  // Hotter, the stress at 5 % strain is lower.
  EXPECT_GT(run().value(C1600, SS, 0, 0, 0.05), run().value(C1600, SS, 0, 1, 0.05));
  EXPECT_GT(run().value(C1600, SS, 0, 1, 0.05), run().value(C1600, SS, 0, 2, 0.05));
}

}  // namespace
