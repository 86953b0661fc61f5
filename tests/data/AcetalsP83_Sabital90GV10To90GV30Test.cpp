// SABITAL 90GV10, 90GV20 and 90GV30 behind a separator
// (zDefineAcetalsP83): records and counts, sources and versions, the
// values to ISO 527 and ISO 178 and the expansion in three directions
// with the density along their average.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace AcetalsTest;

constexpr long GV10 = 12599, GV20 = 12600, GV30 = 12601;

const Run& run() { return classRun(83, 4); }

// Four single values and ten curves each, 10 to 30 wt % glass fibre.
// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",          0, 0,      0,  0,  0},
    {GV10, "SABITAL 90GV10", 0, 439.15, 10, 10, 4},
    {GV20, "SABITAL 90GV20", 0, 439.15, 20, 10, 4},
    {GV30, "SABITAL 90GV30", 0, 439.15, 30, 10, 4},
};
// clang-format on

// The separator first, then the three grades of one wording, their
// composition naming the glass content they carry; no material note.
TEST(AcetalsP83_Sabital90GV10To90GV30, AppendsASeparatorAndThreeGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {GV10, GV20, GV30}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ("POM", str(m.getOtherNames())) << uid;
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced POM", str(m.getComposition()))
        << uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
  }
}

// Every data set cites SABIC's SABITAL data sheet at the default version.
TEST(AcetalsP83_Sabital90GV10To90GV30, SourcesAndVersions) {
  for (long uid : {GV10, GV20, GV30}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      EXPECT_EQ(str(ReferencesSabic::SABIC_POM_SABITAL_DATA_SHEET), str(d.getReference()));
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    });
  }
}

// The modulus at 1 mm/min and the strength at 5 mm/min in the phase
// "ISO 527", the elongation at break in a phase of its own at 5 mm/min,
// the standard first in every note; the flexural modulus to ISO 178.
TEST(AcetalsP83_Sabital90GV10To90GV30, TensileAndFlexuralValues) {
  const struct {
    long uid;
    double e, uts, eb, fm;
  } sheets[] = {{GV10, 4, 90, 3.5, 4}, {GV20, 7, 110, 2.5, 6.5}, {GV30, 9, 130, 2.5, 7.9}};
  const std::string at1 = str(UserLabels::getCrossHeadSpeedNote(1)), at5 = str(UserLabels::getCrossHeadSpeedNote(5)),
                    brk = str(ConstantsForPlasticsData::AT_BREAK);
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.uid);
    const struct {
      int p, o;
      double value;
      std::string phase, orientation, note;
    } values[] = {
        {P::ELASTIC_MODULUS, 0, s.e, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(1)), "ISO(527)ISO, " + at1},
        {P::ULTIMATE_TENSILE_STRENGTH, 0, s.uts, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(5)),
         "ISO(527)ISO, " + at5},
        {P::PERCENT_ELONGATION, 0, s.eb, "ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), brk,
         "ISO(527)ISO, " + at5 + ", " + brk},
        {P::FLEXURAL_MODULUS, -1, s.fm, "ISO 178", "", "ISO(178)ISO"},
    };
    for (const auto& v : values) {
      SCOPED_TRACE(v.p);
      const BlockOfData& d = run().at(s.uid, v.p, 0, v.o);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(v.value, run().value(s.uid, v.p, 0, v.o, 293.15));
      EXPECT_EQ(v.phase, run().phaseLabel(s.uid, v.p, 0));
      if (v.o >= 0) {
        EXPECT_EQ(v.orientation, run().orientationLabel(s.uid, v.p, 0, v.o));
      }
      EXPECT_EQ(v.note, str(d.note));
    }
    EXPECT_EQ(nullptr, run().find(s.uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_EQ(nullptr, run().find(s.uid, P::FLEXURAL_STRENGTH, 0, -1));
  }
}

// The glass holds the expansion along the flow at 4 to 6e-5 1/K, across it
// 9 to 12e-5; the weighted average's text is (parallel + 2 transverse) / 3
// to nine digits; the density along it from 1.48, 1.57 and 1.60 g/cm3.
TEST(AcetalsP83_Sabital90GV10To90GV30, ExpansionInThreeDirections) {
  expectThreeWayExpansion(run(), GV10, 6e-5, 1.2e-4, 1.48, 243, 373.16);
  expectThreeWayExpansion(run(), GV20, 5e-5, 1.2e-4, 1.57, 243, 373.16);
  expectThreeWayExpansion(run(), GV30, 4e-5, 9e-5, 1.60, 243, 373.16);
  EXPECT_EQ("7.33333333E-05", str(run().at(GV30, P::MTE, 0, 2).getEquation(0)));
}

}  // namespace
