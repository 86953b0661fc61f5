// The Celanex grades 5300-2, 5314, 6035 GB20, 6400-2, 6402 R and 6407
// (zDefinePBTsP26): records and counts with two separators, references and
// versions, the electrical values and their notes, the tensile notes, the
// expansion by flow direction and the density from it, 6402 R's strength
// and elongation against temperature, the stress-strain curves and the
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C5300_2 = 13034, C5314 = 9872, C6035 = 9886, C6400 = 13035, C6402 = 13036, C6407 = 13037;
using namespace PBTsTest::Ids;

const PBTs& run() { return classRun(26, 8); }

// clang-format off
const Record RECORDS[] = {
    {C5300_2, "Celanex 5300-2",    333.15, 523.15, 30, 11, 8},
    {C5314,   "Celanex 5314",      333.15, 498.15, 30, 2,  9},
    {-1,      "-----",             0,      0,      0,  0,  0},
    {C6035,   "Celanex 6035 GB20", 323.15, 498.15, 20, 12, 8},
    {-1,      "-----",             0,      0,      0,  0,  0},
    {C6400,   "Celanex 6400-2",    0,      0,      40, 4,  6},
    {C6402,   "Celanex 6402 R",    0,      0,      40, 5,  4},
    {C6407,   "Celanex 6407",      0,      0,      30, 10, 5},
};
// clang-format on

TEST(PBTsP26_Celanex5300_2ToCelanex6407, AppendsSixGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  // The "PBT" grades' other names lack the comma their composition has.
  for (long uid : {C5300_2, C6400, C6402, C6407}) {
    std::string other = str(run().byId(uid).getOtherNames());
    other.insert(other.find(" PBT"), ",");
    EXPECT_EQ(other, str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {C5314, C6035})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ(str(UserLabels::getULFlammability("HB")), str(run().byId(C6407).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(C6402).getMaterialNote()));
}

// Every set cites the data sheet but 5314's, which cite the manual; the
// surface resistivities alone carry "992".
TEST(PBTsP26_Celanex5300_2ToCelanex6407, ReferencesAndVersions) {
  expectReferences(run(), C5314, manual(), manual(), {});
  for (long uid : {C5300_2, C6035, C6400, C6402, C6407}) expectReferences(run(), uid, sheet(), sheet(), {});
  for (long uid : {C5300_2, C5314, C6035, C6400, C6402, C6407}) expectVersions(run(), uid);
}

// The surface resistivity a minimum; 5300-2's resistivity pair at
// orientation 0 named after IEC 62631-3-1, a maximum resistivity and a
// minimum conductivity; 5314's at phase level the reverse; 6035 GB20's at
// phase level with no such word; the glass/mineral grades have none.
TEST(PBTsP26_Celanex5300_2ToCelanex6407, ElectricalValues) {
  expectSurfaceMinimum(run(), C5300_2, 1e15, "");
  expectSurfaceMinimum(run(), C5314, 1e17, "IEC(60093)IEC");
  expectSurfaceMinimum(run(), C6035, 1e17, "IEC(62631-3-2)IEC");
  expectResistivityValuePair(run(), C5300_2, 1e13, 0);
  EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(C5300_2, RES, 0, 0));
  EXPECT_EQ(nullptr, run().find(C5300_2, RES, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(RES, "IEC(62631-3-1)IEC")),
            str(run().at(C5300_2, RES, 0, 0).note));
  EXPECT_EQ("13034|10|0|0", str(run().at(C5300_2, COND, 0, 0).getDatasetUniqueIdentifierStr()));
  expectResistivityValuePair(run(), C5314, 1e14, -1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(60093)IEC")),
            str(run().at(C5314, RES, 0).note));
  expectResistivityValuePair(run(), C6035, 3e14, -1);
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(C6035, RES, 0).note));
  for (long uid : {C6400, C6402, C6407}) expectNoSetsOf(run(), uid, {SR, RES, COND, DK, DF});
}

// The tensile notes: the data sheet's glass grades open with the speed,
// 5314's, 6035 GB20's and 6402 R's with the standard.
TEST(PBTsP26_Celanex5300_2ToCelanex6407, TensileNotes) {
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5)), iso = "ISO(527)ISO",
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {C5300_2, C6400, C6407}) {
    EXPECT_EQ(note5 + ", " + iso, str(run().at(uid, UTS, 0, 0).note)) << uid;
    EXPECT_EQ(note5 + ", " + iso + ", " + atBreak, str(run().at(uid, EL, 0, 0).note)) << uid;
  }
  for (long uid : {C5314, C6035, C6402}) {
    EXPECT_EQ(iso + ", " + note5, str(run().at(uid, UTS, 0, 0).note)) << uid;
    EXPECT_EQ(iso + ", " + note5 + ", " + atBreak, str(run().at(uid, EL, 0, 0).note)) << uid;
  }
  for (long uid : {C5300_2, C5314, C6035, C6400, C6402, C6407}) {
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(uid, UTS, 0, 0)) << uid;
    EXPECT_EQ(uid != C6402, run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
  }
}

// The expansion over the ISO 10350 range and the density from it: 5300-2
// has 5300's lines, 6035 GB20 one coefficient in every direction, 6400-2
// the parallel direction alone and a single density to ISO 1183 as 6402 R
// has; 5314 a single density with no note.
TEST(PBTsP26_Celanex5300_2ToCelanex6407, ExpansionByFlowDirectionAndDensity) {
  expectIso10350Expansion(
      run(), {{C5300_2, 2.4e-5, 7.5e-5, 1.54}, {C6035, 7.7e-5, 7.7e-5, 1.46}, {C6407, 1.9e-5, 7e-5, 1.51}});
  expectConstantDirection(run(), C6400, 0, ConstantsForPlasticsData::ISO_10350_MIN_T,
                          ConstantsForPlasticsData::ISO_10350_MAX_T, 2.5e-5, true);
  EXPECT_EQ(nullptr, run().find(C6400, P::DL_L, 0, 1));
  EXPECT_EQ(nullptr, run().find(C6400, P::MTE, 0, 2));
  expectNoSetsOf(run(), C6402, {P::DL_L, P::MTE, P::CTE});
  expectNoSetsOf(run(), C5314, {P::DL_L, P::MTE, P::CTE});
  expectSingleDensity(run(), C6400, 1.66, "ISO(1183)ISO");
  expectSingleDensity(run(), C6402, 1.66, "ISO(1183)ISO");
  expectSingleDensity(run(), C5314, 1.72, "");
}

// 6402 R's strength and elongation against temperature from 243 to
// 358.16 K, the elongation's segments meeting at 296 K; its stress-strain
// curves at -30, 23 and 85 C and 6400-2's at 23 C, converted from true
// stress and strain, continuous, 6402 R's ending near its strength curve.
TEST(PBTsP26_Celanex5300_2ToCelanex6407, StrengthAgainstTemperatureAndStressStrain) {
  const BlockOfData &uts = run().at(C6402, UTS, 0, 0), &el = run().at(C6402, EL, 0, 0);
  EXPECT_EQ(243.0, uts.getTemperature(0));
  EXPECT_EQ(358.16, uts.getTemperature(1));
  EXPECT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(run().value(C6402, EL, 0, 0, 296 - 1e-6), run().value(C6402, EL, 0, 0, 296 + 1e-6), 1e-3);
  for (const BlockOfData* d : {&uts, &el}) EXPECT_EQ(0.0, d->getRefTemperatureK());
  const double celsius[] = {-30, 23, 85}, at23[] = {23};
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectStressStrainAtSpeed(run(), C6402, 5, rate, celsius);
  expectStressStrainAtSpeed(run(), C6400, 5, rate, at23);
  const std::string tail = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  const double ends[] = {0.0174, 0.0164, 0.0475};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C6402, SS, 0, o);
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(str(run().at(C6400, SS, 0, 0).note), str(d.note));
    EXPECT_NEAR(run().value(C6402, UTS, 0, 0, TempConversion::convertCtoK(celsius[o])),
                run().value(C6402, SS, 0, o, ends[o]), 4.0);
  }
  const std::string note = str(run().at(C6400, SS, 0, 0).note);
  EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
  EXPECT_EQ(2, run().at(C6402, SS, 0, 2).getNumOfEqu());
  EXPECT_NEAR(run().value(C6402, SS, 0, 2, 0.02 - 1e-9), run().value(C6402, SS, 0, 2, 0.02 + 1e-9), 0.01);
  for (long uid : {C5300_2, C5314, C6035, C6407}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

// The dielectric lines at 23 C: 5300-2 has a permittivity alone, 5300's;
// 5314 and 6035 GB20 share one dissipation line.
TEST(PBTsP26_Celanex5300_2ToCelanex6407, DielectricLines) {
  EXPECT_EQ(nullptr, run().find(C5300_2, DF, 0, 0));
  EXPECT_NEAR(4.6, run().value(C5300_2, DK, 0, 0, 100), 1e-6);
  EXPECT_NEAR(4.2, run().value(C5300_2, DK, 0, 0, 1e6), 1e-6);
  expectDielectricAt23C(run(), C5314, 4.00, 3.90, 0.001, 0.017);
  expectDielectricAt23C(run(), C6035, 3.70, 3.50, 0.001, 0.017);
  EXPECT_EQ(str(run().at(C5314, DF, 0, 0).getEquation(0)), str(run().at(C6035, DF, 0, 0).getEquation(0)));
  for (long uid : {C5300_2, C5314, C6035}) EXPECT_EQ(7, run().at(uid, DK, 0, 0).getEquationType()) << uid;
  for (long uid : {C5314, C6035}) EXPECT_EQ(3, run().at(uid, DF, 0, 0).getEquationType()) << uid;
}

}  // namespace
