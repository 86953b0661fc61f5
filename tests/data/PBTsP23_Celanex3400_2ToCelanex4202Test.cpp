// The Celanex grades 3400-2, 3425 HRT, 4016 and 4202 (zDefinePBTsP23):
// records and counts with two separators, references and versions, the
// surface and volume resistivities and their notes, the tensile values'
// speeds and notes, the expansion by flow direction and the density from
// it, the two stress-strain curves and the dielectric lines, one
// dissipation line shared by three grades.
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

constexpr long C3400 = 9873, C3425 = 9883, C4016 = 9867, C4202 = 9874;
using namespace PBTsTest::Ids;

const PBTs& run() { return classRun(23, 6); }

// clang-format off
const Record RECORDS[] = {
    {C3400, "Celanex 3400-2",   318.15, 498.15, 40, 13, 8},
    {C3425, "Celanex 3425 HRT", 0,      0,      40, 2,  9},
    {-1,    "-----",            0,      0,      0,  0,  0},
    {C4016, "Celanex 4016",     321.15, 498.15, 0,  13, 9},
    {-1,    "-----",            0,      0,      0,  0,  0},
    {C4202, "Celanex 4202",     317.15, 498.15, 15, 12, 8},
};
// clang-format on

TEST(PBTsP23_Celanex3400_2ToCelanex4202, AppendsFourGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  // The glass grades' composition is their other names; 4016's says it is
  // unfilled.
  for (long uid : {C3400, C3425, C4202})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ("unfilled, " + str(run().byId(C4016).getOtherNames()), str(run().byId(C4016).getComposition()));
  EXPECT_EQ(0u, str(run().byId(C3400).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.71")) + ", "));
  EXPECT_EQ(0u,
            str(run().byId(C4016).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.85")) + ", "));
  for (long uid : {C3425, C4202})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("breakdown strength")) << uid;
}

// 3400-2 and 4016 cite the data sheet but for their dielectric lines (the
// polyester manual); 3425 HRT the manual but for its surface resistivity;
// 4202 the manual for its tensile, flexural and dielectric values.  The
// surface resistivities alone carry "992".
TEST(PBTsP23_Celanex3400_2ToCelanex4202, ReferencesAndVersions) {
  expectReferences(run(), C3400, sheet(), manual(), {DK, DF});
  expectReferences(run(), C4016, sheet(), manual(), {DK, DF});
  expectReferences(run(), C3425, manual(), sheet(), {P::SURFACE_ELECTRICAL_RESISTIVITY});
  expectReferences(run(), C4202, sheet(), manual(),
                   {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS,
                    P::FLEXURAL_STRENGTH, DK, DF});
  for (long uid : {C3400, C3425, C4016, C4202}) expectVersions(run(), uid);
}

// The surface resistivity a minimum value; the volume resistivity stored
// alike as conductivity at phase level, only 4016's notes read as a
// minimum resistivity and a maximum conductivity.
TEST(PBTsP23_Celanex3400_2ToCelanex4202, SurfaceAndVolumeResistivities) {
  expectSurfaceMinimum(run(), C3400, 1e15, "IEC(62631-3-2)IEC");
  expectSurfaceMinimum(run(), C3425, 3.2e17, "IEC(60093)IEC");
  expectSurfaceMinimum(run(), C4016, 1e15, "IEC(60093)IEC");
  expectSurfaceMinimum(run(), C4202, 1e17, "IEC(62631-3-2)IEC");
  struct Row {
    long uid;
    double volume;
    const char* standard;
  };
  const Row rows[] = {{C3400, 1e13, "IEC(62631-3-1)IEC"},
                      {C3425, 1.2e14, "IEC(60093)IEC"},
                      {C4016, 1e13, "IEC(62631-3-1)IEC"},
                      {C4202, 2e14, "IEC(62631-3-1)IEC"}};
  for (const Row& r : rows) {
    expectResistivityValuePair(run(), r.uid, r.volume, -1);
    EXPECT_EQ(nullptr, run().find(r.uid, RES, 0, 0)) << r.uid;
    const std::string note = str(run().at(r.uid, RES, 0).note);
    if (r.uid == C4016) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, r.standard)), note);
      EXPECT_EQ(0u, str(run().at(r.uid, COND, 0).note)
                        .find(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND, r.standard)) + ", "));
    } else {
      EXPECT_EQ(r.standard, note) << r.uid;
    }
  }
  EXPECT_EQ("9867|10|0|-1", str(run().at(C4016, COND, 0).getDatasetUniqueIdentifierStr()));
}

// The tensile values: the glass grades' strength (3400-2, 3425 HRT) or
// yield strength (4202) and elongation at break at 5 mm/min, 3400-2's notes
// opening with the speed where the manual's open with the standard;
// 4016's yield strength and elongations at break (38 %) and yield (3.7 %)
// at 50 mm/min; the modulus at 1 mm/min and the flexural values at phase
// level.
TEST(PBTsP23_Celanex3400_2ToCelanex4202, TensileSpeedsAndNotes) {
  const std::string at5 = str(UserLabels::getCrossHeadSpeedLabel(5)),
                    at50 = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    note5 = str(UserLabels::getCrossHeadSpeedNote(5)), iso = "ISO(527)ISO",
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  const int EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  EXPECT_EQ(note5 + ", " + iso, str(run().at(C3400, UTS, 0, 0).note));
  EXPECT_EQ(note5 + ", " + iso + ", " + atBreak, str(run().at(C3400, EL, 0, 0).note));
  struct Row {
    long uid;
    int strength;
  };
  for (const Row& r : {Row{C3425, UTS}, Row{C4202, YS}}) {
    EXPECT_EQ(iso + ", " + note5, str(run().at(r.uid, r.strength, 0, 0).note)) << r.uid;
    EXPECT_EQ(iso + ", " + note5 + ", " + atBreak, str(run().at(r.uid, EL, 0, 0).note)) << r.uid;
    EXPECT_EQ(nullptr, run().find(r.uid, r.strength == UTS ? YS : UTS, 0, 0)) << r.uid;
  }
  for (long uid : {C3400, C3425, C4202}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527, " + at5, run().phaseLabel(uid, EL, 0));
    EXPECT_EQ(atBreak, run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1));
  }
  EXPECT_EQ(at50, run().orientationLabel(C4016, YS, 0, 0));
  EXPECT_EQ("ISO 527, " + at50, run().phaseLabel(C4016, EL, 0));
  EXPECT_EQ(atBreak, run().orientationLabel(C4016, EL, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(C4016, EL, 0, 1));
  EXPECT_NEAR(38, run().value(C4016, EL, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(3.7, run().value(C4016, EL, 0, 1, 293.15), 1e-9);
  EXPECT_EQ(0u, str(run().at(C4016, EL, 0, 1).note).find(str(ConstantsForPlasticsData::AT_YIELD) + ", "));
  for (long uid : {C3400, C3425, C4016, C4202}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(1)), run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      EXPECT_EQ("ISO 178", run().phaseLabel(uid, p, 0));
      EXPECT_TRUE(run().at(uid, p, 0).isSinglePointData());
    }
  }
}

// The expansion over the ISO 10350 range: three directions of one mean
// coefficient each, the weighted average (parallel + 2 transverse) / 3,
// 4016's one coefficient in every direction; the density from it.  3425
// HRT has no expansion and a single density with no note.
TEST(PBTsP23_Celanex3400_2ToCelanex4202, ExpansionByFlowDirectionAndDensity) {
  expectIso10350Expansion(run(),
                          {{C3400, 1.5e-5, 1.01e-4, 1.61}, {C4016, 1e-4, 1e-4, 1.45}, {C4202, 3.6e-5, 1e-4, 1.38}});
  for (int o = 1; o < 3; ++o)
    for (int p : {P::DL_L, P::MTE, P::CTE})
      EXPECT_EQ(str(run().at(C4016, p, 0, 0).getEquation(0)), str(run().at(C4016, p, 0, o).getEquation(0))) << p;
  expectNoSetsOf(run(), C3425, {P::DL_L, P::MTE, P::CTE, SS});
  expectSingleDensity(run(), C3425, 1.58, "");
}

// 3400-2's curve at 5 mm/min, two segments to 2.77 % strain; 4016's at
// 50 mm/min, five to 32 %; both at 23 C, tested to fracture, continuous at
// their inner breakpoints; 4202 has none.
TEST(PBTsP23_Celanex3400_2ToCelanex4202, StressStrainCurvesAt23C) {
  const double at23[] = {23};
  expectStressStrainAtSpeed(run(), C3400, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, at23);
  expectStressStrainAtSpeed(run(), C4016, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            at23);
  struct Row {
    long uid;
    int speed, segments;
    double end;
  };
  for (const Row& r : {Row{C3400, 5, 2, 0.0277}, Row{C4016, 50, 5, 0.32}}) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& d = run().at(r.uid, SS, 0, 0);
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(r.end, d.getTemperature(r.segments));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(r.speed)) + ", ISO(527)ISO, " +
                  str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
              run().orientationLabel(r.uid, SS, 0, 0));
    for (int k = 1; k < r.segments; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(run().value(r.uid, SS, 0, 0, x - 1e-9), run().value(r.uid, SS, 0, 0, x + 1e-9), 0.01) << x;
    }
  }
  EXPECT_EQ(nullptr, run().find(C4202, SS, 0, 0));
}

// The dielectric lines at 23 C to IEC 60250: 3425 HRT, 4016 and 4202 share
// one dissipation line (0.001 at 100 Hz, 0.02 at 1 MHz), 3400-2's its own;
// the four dissipation notes are one, the permittivity's another; 4016's
// permittivity is one constant.
TEST(PBTsP23_Celanex3400_2ToCelanex4202, DielectricLines) {
  expectDielectricAt23C(run(), C3400, 3.50, 3.40, 0.001, 0.013);
  expectDielectricAt23C(run(), C3425, 4.20, 4.10, 0.001, 0.02);
  expectDielectricAt23C(run(), C4016, 3.1, 3.1, 0.001, 0.02);
  expectDielectricAt23C(run(), C4202, 3.40, 3.20, 0.001, 0.02);
  const std::string shared = str(run().at(C4016, DF, 0, 0).getEquation(0));
  for (long uid : {C3425, C4202}) EXPECT_EQ(shared, str(run().at(uid, DF, 0, 0).getEquation(0))) << uid;
  EXPECT_NE(shared, str(run().at(C3400, DF, 0, 0).getEquation(0)));
  const std::string dfNote = str(run().at(C3400, DF, 0, 0).note), dkNote = str(run().at(C3400, DK, 0, 0).note);
  EXPECT_NE(dfNote, dkNote);
  for (long uid : {C3400, C3425, C4016, C4202}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(7, run().at(uid, DK, 0, 0).getEquationType());
    EXPECT_EQ(3, run().at(uid, DF, 0, 0).getEquationType());
    EXPECT_EQ(dfNote, str(run().at(uid, DF, 0, 0).note));
    EXPECT_EQ(dkNote, str(run().at(uid, DK, 0, 0).note));
  }
  for (double f : {1e3, 1e5}) EXPECT_NEAR(3.1, run().value(C4016, DK, 0, 0, f), 1e-9) << f;
}

}  // namespace
