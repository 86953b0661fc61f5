// The 30 % glass Celanex grades 4300, 4302, 4302 HS, 4306 and 4307
// (zDefinePBTsP24): records and counts behind a separator, references and
// versions, 4300's and 4302 HS's electrical values to IEC 60093, the
// tensile notes' orders, the expansion by flow direction and the density
// from it, and the stress-strain curves of 4300 and 4307.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C4300 = 9875, C4302 = 13030, C4302HS = 9884, C4306 = 13031, C4307 = 13032;
using namespace PBTsTest::Ids;

const PBTs& run() { return classRun(24, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",           0,      0,      0,  0,  0},
    {C4300,   "Celanex 4300",    314.15, 498.15, 30, 13, 7},
    {C4302,   "Celanex 4302",    328.15, 498.15, 30, 10, 5},
    {C4302HS, "Celanex 4302 HS", 0,      498.15, 30, 2,  9},
    {C4306,   "Celanex 4306",    0,      498.15, 30, 10, 5},
    {C4307,   "Celanex 4307",    0,      0,      30, 11, 5},
};
// clang-format on

TEST(PBTsP24_Celanex4300ToCelanex4307, AppendsASeparatorAndFiveGrades) {
  expectRecords(run(), RECORDS);
  // 4300's and 4302 HS's composition is their other names; the "fiber
  // filled" grades' has a comma after "filled" that their other names lack.
  for (long uid : {C4300, C4302HS})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  for (long uid : {C4302, C4306, C4307}) {
    std::string other = str(run().byId(uid).getOtherNames());
    EXPECT_EQ(std::string::npos, other.find("filled,")) << uid;
    other.insert(other.find("filled") + 6, ",");
    EXPECT_EQ(other, str(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.71")), str(run().byId(C4302).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(C4300).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.71")) + ", "));
  EXPECT_EQ(0u, str(run().byId(C4306).getMaterialNote()).find(str(UserLabels::getULFlammability("HB")) + ", "));
  EXPECT_EQ(std::string::npos, str(run().byId(C4306).getMaterialNote()).find("("));
  EXPECT_EQ("", str(run().byId(C4307).getMaterialNote()));
}

// 4300 cites the manual for its modulus, strength, flexural, resistivity
// and dielectric values, the data sheet for the rest; 4302 HS the manual
// for everything; the other three the data sheet.  The surface
// resistivities alone carry "992".
TEST(PBTsP24_Celanex4300ToCelanex4307, ReferencesAndVersions) {
  expectReferences(
      run(), C4300, sheet(), manual(),
      {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, RES, COND, DK, DF});
  expectReferences(run(), C4302HS, manual(), manual(), {});
  for (long uid : {C4302, C4306, C4307}) expectReferences(run(), uid, sheet(), sheet(), {});
  for (long uid : {C4300, C4302, C4302HS, C4306, C4307}) expectVersions(run(), uid);
}

// Only 4300 and 4302 HS have electrical and dielectric values, all to IEC
// 60093: the surface resistivity a minimum; the volume resistivity stored
// alike as conductivity, 4300's read as a minimum resistivity and a maximum
// conductivity, 4302 HS's with no such word.
TEST(PBTsP24_Celanex4300ToCelanex4307, ElectricalValuesToIEC60093) {
  expectSurfaceMinimum(run(), C4300, 1e15, "IEC(60093)IEC");
  expectSurfaceMinimum(run(), C4302HS, 1.3e17, "IEC(60093)IEC");
  expectResistivityValuePair(run(), C4300, 1e15, -1);
  expectResistivityValuePair(run(), C4302HS, 1.9e14, -1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(60093)IEC")),
            str(run().at(C4300, RES, 0).note));
  EXPECT_EQ(0u, str(run().at(C4300, COND, 0).note)
                    .find(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND, "IEC(60093)IEC")) + ", "));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(C4302HS, RES, 0).note));
  EXPECT_EQ("9884|10|0|-1", str(run().at(C4302HS, COND, 0).getDatasetUniqueIdentifierStr()));
  for (long uid : {C4302, C4306, C4307}) expectNoSetsOf(run(), uid, {SR, RES, COND, DK, DF});
  // The dielectric lines at 23 C to IEC 60250, 100 Hz to 1 MHz.
  expectDielectricAt23C(run(), C4300, 2.80, 3.90, 0.001, 0.022);
  expectDielectricAt23C(run(), C4302HS, 3.20, 2.50, 0.001, 0.01);
  for (long uid : {C4300, C4302HS}) {
    EXPECT_EQ(7, run().at(uid, DK, 0, 0).getEquationType()) << uid;
    EXPECT_EQ(3, run().at(uid, DF, 0, 0).getEquationType()) << uid;
  }
}

// The tensile values at 1 and 5 mm/min: 4300 has no elongation; 4302 HS's
// strength and elongation notes open with the standard, its modulus note
// with the speed, as the others' notes do.
TEST(PBTsP24_Celanex4300ToCelanex4307, TensileNotesAndSpeeds) {
  const int EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH;
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5)), iso = "ISO(527)ISO",
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(nullptr, run().find(C4300, EL, 0, 0));
  EXPECT_EQ(iso + ", " + note5, str(run().at(C4302HS, UTS, 0, 0).note));
  EXPECT_EQ(iso + ", " + note5 + ", " + atBreak, str(run().at(C4302HS, EL, 0, 0).note));
  for (long uid : {C4300, C4302, C4302HS, C4306, C4307}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(1)) + ", " + iso,
              str(run().at(uid, P::ELASTIC_MODULUS, 0, 0).note));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(uid, UTS, 0, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0));
    if (uid != C4302HS) {
      EXPECT_EQ(note5 + ", " + iso, str(run().at(uid, UTS, 0, 0).note));
    }
    if (uid != C4302HS && uid != C4300) {
      EXPECT_EQ(note5 + ", " + iso + ", " + atBreak, str(run().at(uid, EL, 0, 0).note));
    }
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) EXPECT_TRUE(run().at(uid, p, 0).isSinglePointData());
  }
}

// The expansion over the ISO 10350 range: three directions of one mean
// coefficient each, the weighted average (parallel + 2 transverse) / 3,
// the density from it; 4302 HS has no expansion and a single density
// with no note.
TEST(PBTsP24_Celanex4300ToCelanex4307, ExpansionByFlowDirectionAndDensity) {
  expectIso10350Expansion(run(), {{C4300, 2.4e-5, 8e-5, 1.53},
                                  {C4302, 1.8e-5, 1.25e-4, 1.49},
                                  {C4306, 2e-5, 8.7e-5, 1.50},
                                  {C4307, 2e-5, 1.8e-4, 1.47}});
  expectNoSetsOf(run(), C4302HS, {P::DL_L, P::MTE, P::CTE, SS});
  expectSingleDensity(run(), C4302HS, 1.49, "");
}

// 4300's curve, two segments to 3.27 % strain, and 4307's, three to 3.2 %,
// at 5 mm/min and 23 C, tested to fracture, continuous at their inner
// breakpoints and near the grades' strength at their end.
TEST(PBTsP24_Celanex4300ToCelanex4307, StressStrainCurvesAt23C) {
  const double at23[] = {23};
  struct Row {
    long uid;
    int segments;
    double end, strength;
  };
  for (const Row& r : {Row{C4300, 2, 0.0327, 130}, Row{C4307, 3, 0.032, 120}}) {
    SCOPED_TRACE(r.uid);
    expectStressStrainAtSpeed(run(), r.uid, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                              at23);
    const BlockOfData& d = run().at(r.uid, SS, 0, 0);
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(r.end, d.getTemperature(r.segments));
    EXPECT_EQ(str(run().at(C4300, SS, 0, 0).note), str(d.note));
    EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
              run().orientationLabel(r.uid, SS, 0, 0));
    for (int k = 1; k < r.segments; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(run().value(r.uid, SS, 0, 0, x - 1e-9), run().value(r.uid, SS, 0, 0, x + 1e-9), 0.01) << x;
    }
    EXPECT_NEAR(r.strength, run().value(r.uid, SS, 0, 0, r.end), 0.05 * r.strength);
  }
  for (long uid : {C4302, C4302HS, C4306}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
