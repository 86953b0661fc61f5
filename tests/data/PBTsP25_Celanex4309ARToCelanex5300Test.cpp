// The Celanex grades 4309 AR, 5202, 5202 HF, 5214 HF and 5300
// (zDefinePBTsP25): records and counts with two separators, references
// and versions, the electrical values and their notes, the tensile speeds
// and notes, 4309 AR's strength and elongation against temperature and its
// stress-strain curves, the expansion by flow direction and the density
// from it, and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C4309 = 13033, C5202 = 9868, C5202HF = 9869, C5214 = 9870, C5300 = 9871;
using namespace PBTsTest::Ids;

const PBTs& run() { return classRun(25, 7); }

// clang-format off
const Record RECORDS[] = {
    {C4309,   "Celanex 4309 AR", 0,      0,      30, 15, 3},
    {-1,      "-----",           0,      0,      0,  0,  0},
    {C5202,   "Celanex 5202",    323.15, 523.15, 15, 12, 8},
    {C5202HF, "Celanex 5202 HF", 0,      498.15, 15, 2,  9},
    {C5214,   "Celanex 5214 HF", 0,      498.15, 15, 2,  9},
    {-1,      "-----",           0,      0,      0,  0,  0},
    {C5300,   "Celanex 5300",    333.15, 498.15, 30, 12, 8},
};
// clang-format on

TEST(PBTsP25_Celanex4309ARToCelanex5300, AppendsFiveGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  // 4309 AR's other names lack the comma after "reinforced" that its
  // composition has; the other grades' composition is their other names.
  std::string other = str(run().byId(C4309).getOtherNames());
  EXPECT_EQ(std::string::npos, other.find("reinforced,"));
  other.insert(other.find("reinforced") + 10, ",");
  EXPECT_EQ(other, str(run().byId(C4309).getComposition()));
  for (long uid : {C5202, C5202HF, C5214, C5300})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ(0u, str(run().byId(C4309).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.8")) + ", "));
  EXPECT_EQ(0u, str(run().byId(C5300).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.71")) + ", "));
}

// 4309 AR cites the manual for its strength and elongation curves; 5202
// for its modulus and dielectric lines; 5202 HF and 5214 HF everywhere;
// 5300 the data sheet for its resistivity and expansion, both for its
// permittivity.  The surface resistivities alone carry "992".
TEST(PBTsP25_Celanex4309ARToCelanex5300, ReferencesAndVersions) {
  expectReferences(run(), C4309, sheet(), manual(), {UTS, EL});
  expectReferences(run(), C5202, sheet(), manual(), {P::ELASTIC_MODULUS, DK, DF});
  for (long uid : {C5202HF, C5214}) expectReferences(run(), uid, manual(), manual(), {});
  const std::string both = sheet() + str(NoteAndReference::getReferenceSeparator()) + manual();
  EXPECT_EQ(both, str(run().at(C5300, DK, 0, 0).getReference()));
  DataTest::forEachDataSet(run().byId(C5300), [&](int p, int q, int o, const BlockOfData& d) {
    const bool fromSheet = p == RES || p == COND || p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY;
    if (p != DK) {
      EXPECT_EQ(fromSheet ? sheet() : manual(), str(d.getReference())) << p << "|" << q << "|" << o;
    }
  });
  for (long uid : {C4309, C5202, C5202HF, C5214, C5300}) expectVersions(run(), uid);
}

// The surface resistivity a minimum value, 5214 HF's and 5300's naming no
// standard; the volume resistivity stored alike as conductivity, 5202's
// notes the standard alone, the others' a minimum resistivity and a
// maximum conductivity; 4309 AR has no electrical values.
TEST(PBTsP25_Celanex4309ARToCelanex5300, ElectricalValues) {
  expectSurfaceMinimum(run(), C5202, 4e15, "IEC(62631-3-2)IEC");
  expectSurfaceMinimum(run(), C5202HF, 1e17, "IEC(60093)IEC");
  expectSurfaceMinimum(run(), C5214, 1e15, "");
  expectSurfaceMinimum(run(), C5300, 1e15, "");
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)), str(run().at(C5300, SR, 0).note));
  struct Row {
    long uid;
    double volume;
    const char* standard;
  };
  const Row rows[] = {{C5202, 7e14, "IEC(62631-3-1)IEC"},
                      {C5202HF, 1e15, "IEC(60093)IEC"},
                      {C5214, 1e14, "IEC(60093)IEC"},
                      {C5300, 1e13, "IEC(62631-3-1)IEC"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    expectResistivityValuePair(run(), r.uid, r.volume, -1);
    if (r.uid == C5202) {
      EXPECT_EQ(r.standard, str(run().at(r.uid, RES, 0).note));
    } else {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, r.standard)),
                str(run().at(r.uid, RES, 0).note));
      EXPECT_EQ(0u, str(run().at(r.uid, COND, 0).note)
                        .find(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND, r.standard)) + ", "));
    }
  }
  expectNoSetsOf(run(), C4309, {SR, RES, COND, DK, DF});
}

// The tensile values: 5202 HF and 5214 HF at 50 mm/min, the others at 5;
// the notes of 5202, 5202 HF, 5214 HF and 5300 open with the standard.
TEST(PBTsP25_Celanex4309ARToCelanex5300, TensileSpeedsAndNotes) {
  struct Row {
    long uid;
    int speed;
  };
  for (const Row& r : {Row{C5202, 5}, Row{C5202HF, 50}, Row{C5214, 50}, Row{C5300, 5}}) {
    SCOPED_TRACE(r.uid);
    const std::string note = str(UserLabels::getCrossHeadSpeedNote(r.speed));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(r.speed)), run().orientationLabel(r.uid, UTS, 0, 0));
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(r.speed)), run().phaseLabel(r.uid, EL, 0));
    EXPECT_EQ("ISO(527)ISO, " + note, str(run().at(r.uid, UTS, 0, 0).note));
    EXPECT_EQ("ISO(527)ISO, " + note + ", " + str(ConstantsForPlasticsData::AT_BREAK),
              str(run().at(r.uid, EL, 0, 0).note));
    EXPECT_TRUE(run().at(r.uid, UTS, 0, 0).isSinglePointData());
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO", str(run().at(C4309, UTS, 0, 0).note));
}

// 4309 AR's strength and elongation at 5 mm/min against temperature from
// 233 to 353.16 K: the strength falling, the elongation rising, its two
// segments meeting at 296 K; its stress-strain curves at -40, 23 and 80 C,
// converted from true stress and strain, end near the strength curve's
// values at their test temperatures.
TEST(PBTsP25_Celanex4309ARToCelanex5300, Celanex4309ARAgainstTemperature) {
  const BlockOfData &uts = run().at(C4309, UTS, 0, 0), &el = run().at(C4309, EL, 0, 0);
  EXPECT_FALSE(uts.isSinglePointData());
  EXPECT_EQ(1, uts.getNumOfEqu());
  EXPECT_EQ(233.0, uts.getTemperature(0));
  EXPECT_EQ(353.16, uts.getTemperature(1));
  EXPECT_EQ(0.0, uts.getRefTemperatureK());
  EXPECT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(run().value(C4309, EL, 0, 0, 296 - 1e-6), run().value(C4309, EL, 0, 0, 296 + 1e-6), 1e-3);
  EXPECT_GT(run().value(C4309, UTS, 0, 0, 233), run().value(C4309, UTS, 0, 0, 296));
  EXPECT_GT(run().value(C4309, UTS, 0, 0, 296), run().value(C4309, UTS, 0, 0, 353.16));
  EXPECT_LT(run().value(C4309, EL, 0, 0, 296), run().value(C4309, EL, 0, 0, 353.16));
  const double celsius[] = {-40, 23, 80};
  expectStressStrainAtSpeed(run(), C4309, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  const std::string tail = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  const double ends[] = {0.027, 0.028, 0.071};
  const int segments[] = {1, 3, 2};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C4309, SS, 0, o);
    EXPECT_EQ(segments[o], d.getNumOfEqu());
    EXPECT_EQ(ends[o], d.getTemperature(segments[o]));
    const std::string note = str(d.note);
    EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
    EXPECT_EQ(0u, note.find(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " +
                            str(ConstantsForPlasticsData::TESTED_TO_BREAK)));
    const double T = TempConversion::convertCtoK(celsius[o]);
    EXPECT_NEAR(run().value(C4309, UTS, 0, 0, T), run().value(C4309, SS, 0, o, ends[o]), 2.0);
  }
  for (long uid : {C5202, C5202HF, C5214, C5300}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

// The expansion over the ISO 10350 range and the density from it; 5202 HF
// and 5214 HF have single densities of 1.45, one with no note, one noted
// "e".
TEST(PBTsP25_Celanex4309ARToCelanex5300, ExpansionByFlowDirectionAndDensity) {
  expectIso10350Expansion(
      run(), {{C4309, 2.3e-5, 9.5e-5, 1.44}, {C5202, 4.2e-5, 7.3e-5, 1.44}, {C5300, 2.4e-5, 7.5e-5, 1.54}});
  for (long uid : {C5202HF, C5214}) expectNoSetsOf(run(), uid, {P::DL_L, P::MTE, P::CTE});
  expectSingleDensity(run(), C5202HF, 1.45, "");
  expectSingleDensity(run(), C5214, 1.45, "e");
}

// The dielectric lines at 23 C to IEC 60250 from 100 Hz to 1 MHz; 5202's
// permittivity one constant; 5214 HF's dissipation line the one 4016 and
// its neighbours share.
TEST(PBTsP25_Celanex4309ARToCelanex5300, DielectricLines) {
  expectDielectricAt23C(run(), C5202, 2.7, 2.7, 0.001, 0.014);
  expectDielectricAt23C(run(), C5202HF, 3.50, 3.60, 0.001, 0.019);
  expectDielectricAt23C(run(), C5214, 3.30, 3.60, 0.001, 0.02);
  expectDielectricAt23C(run(), C5300, 4.60, 4.20, 0.001, 0.012);
  for (double f : {1e3, 1e5}) EXPECT_NEAR(2.7, run().value(C5202, DK, 0, 0, f), 1e-9) << f;
  for (long uid : {C5202, C5202HF, C5214, C5300}) {
    EXPECT_EQ(7, run().at(uid, DK, 0, 0).getEquationType()) << uid;
    EXPECT_EQ(3, run().at(uid, DF, 0, 0).getEquationType()) << uid;
    EXPECT_EQ(str(run().at(C5202, DF, 0, 0).note), str(run().at(uid, DF, 0, 0).note)) << uid;
  }
}

}  // namespace
