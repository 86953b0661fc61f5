// The unfilled Celanex grades 2001, 2001 FC, 2002 and 2002 FC
// (zDefinePBTsP03): records and counts without a separator, identities,
// references and versions, the electrical values and their notes, the
// elongations by grade, 2002 FC's elongation at break named at one speed,
// the expansion and density and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C2001 = 9862, C2001FC = 12975, C2002 = 12980, C2002FC = 12981;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, EL = P::PERCENT_ELONGATION,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(3, 4); }

// clang-format off
const Record RECORDS[] = {
    {C2001,   "Celanex 2001",    333.15, 498.15, 0, 12, 8},
    {C2001FC, "Celanex 2001 FC", 333.15, 498.15, 0, 11, 9},
    {C2002,   "Celanex 2002",    333.15, 498.15, 0, 12, 8},
    {C2002FC, "Celanex 2002 FC", 333.15, 498.15, 0, 12, 8},
};
// clang-format on

TEST(PBTsP03_Celanex2001ToCelanex2002FC, AppendsFourUnfilledGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {C2001, C2001FC, C2002, C2002FC}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType());
    EXPECT_EQ("unfilled, " + str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition()));
    EXPECT_EQ(str(run().byId(C2001).getOtherNames()), str(run().byId(uid).getOtherNames()));
  }
  // 2001 FC's note has no UL text and ends with its dissipation factor at
  // 1 MHz; the 2002 grades share one note.
  const std::string n = str(run().byId(C2001FC).getMaterialNote()),
                    df = ", " + str(UserLabels::DF_single_value("1 MHz", "0.02"));
  EXPECT_EQ(std::string::npos, n.find("UL 94"));
  EXPECT_EQ(n.size() - df.size(), n.rfind(df));
  EXPECT_EQ(str(run().byId(C2002).getMaterialNote()), str(run().byId(C2002FC).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(C2002).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.71"))));
  EXPECT_EQ(0u, str(run().byId(C2001).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.8"))));
}

// 2001's resistivity pair and dielectric lines cite the polyester manual,
// every other set the data sheet; the three surface resistivities carry
// "992", the other 77 sets the default.
TEST(PBTsP03_Celanex2001ToCelanex2002FC, ReferencesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int defaults = 0;
  for (long uid : {C2001, C2001FC, C2002, C2002FC})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool fromManual = uid == C2001 && (p == RES || p == COND || p == DK || p == DF);
      EXPECT_EQ(fromManual ? manual : sheet, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
      EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << o;
      if (p != SR) ++defaults;
    });
  EXPECT_EQ(77, defaults);
  EXPECT_EQ(nullptr, run().find(C2001, SR, 0));
}

// The electrical values: 2001's resistivity pair a phase-level minimum of
// 1e15 ohm-m to IEC 60093; 2001 FC's the usual maximum of 1e13 ohm-m at
// orientation 0, the 2002 grades' 1e13 ohm-m there noted by the standard
// alone; the surface resistivities 1e15 ohm, 2002 FC's noted by IEC
// 62631-3-2.
TEST(PBTsP03_Celanex2001ToCelanex2002FC, ElectricalValuesAndTheirNotes) {
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)),
                    maximum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND));
  expectResistivityValuePair(run(), C2001, 1e15, -1);
  EXPECT_EQ(minimum + ", IEC(60093)IEC", str(run().at(C2001, RES, 0).note));
  expectResistivityValuePair(run(), C2001FC, 1e13, 0);
  EXPECT_EQ(maximum + ", IEC(62631-3-1)IEC", str(run().at(C2001FC, RES, 0, 0).note));
  for (long uid : {C2002, C2002FC}) {
    SCOPED_TRACE(uid);
    expectResistivityValuePair(run(), uid, 1e13, 0);
    EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(uid, RES, 0, 0).note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(COND, "IEC(62631-3-1)IEC")),
              str(run().at(uid, COND, 0, 0).note));
  }
  for (long uid : {C2001FC, C2002, C2002FC}) {
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(uid, RES, 0, 0)) << uid;
    EXPECT_NEAR(1e15, run().value(uid, SR, 0, -1, 293.15), 1e6) << uid;
  }
  EXPECT_EQ(minimum, str(run().at(C2001FC, SR, 0).note));
  EXPECT_EQ(minimum, str(run().at(C2002, SR, 0).note));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(C2002FC, SR, 0).note));
}

// The tensile values: 2001's yield note opens with the standard, the
// others' close with it; the 2001 grades' elongations at yield, 6 %, and at
// break, 200 %, the 2002 grades' at break alone, 220 % and a minimum of
// 50 %, their notes closing with the at-break text.  2002 FC's phase label
// and note name one speed, 50 mm/min as for every unfilled grade's
// elongation (its data sheet's phase label says 5 mm/min).
TEST(PBTsP03_Celanex2001ToCelanex2002FC, Elongations) {
  const std::string note50 = str(UserLabels::getCrossHeadSpeedNote(50)),
                    at50 = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ("ISO(527)ISO, " + note50, str(run().at(C2001, P::YIELD_STRENGTH, 0, 0).note));
  for (long uid : {C2001FC, C2002, C2002FC})
    EXPECT_EQ(note50 + ", ISO(527)ISO", str(run().at(uid, P::YIELD_STRENGTH, 0, 0).note)) << uid;
  for (long uid : {C2001, C2001FC}) {
    EXPECT_NEAR(6, run().value(uid, EL, 0, 1, 293.15), 1e-9) << uid;
    EXPECT_NEAR(200, run().value(uid, EL, 0, 0, 293.15), 1e-9) << uid;
    EXPECT_EQ(0u, str(run().at(uid, EL, 0, 0).note).find(atBreak + ", ")) << uid;
  }
  EXPECT_NEAR(220, run().value(C2002, EL, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(50, run().value(C2002FC, EL, 0, 0, 293.15), 1e-9);
  for (long uid : {C2002, C2002FC}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1));
    EXPECT_EQ("ISO 527, " + at50, run().phaseLabel(uid, EL, 0));
    const std::string note = str(run().at(uid, EL, 0, 0).note);
    EXPECT_EQ(note.size() - atBreak.size(), note.rfind(atBreak));
    EXPECT_NE(std::string::npos, note.find(note50));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " + str(run().at(C2002, EL, 0, 0).note),
            str(run().at(C2002FC, EL, 0, 0).note));
}

// The expansion and the density from it, 1.31 g/cm3 at 293 K: the 2001
// grades' 1.3e-4 1/K in the flow and 8.8e-5 across it, the 2002 grades'
// 1.1e-4 and 1.4e-4; the dielectric lines, 2001's permittivity 3.0 at
// 100 Hz and 3.2 at 1 MHz, dissipation 0.001 and 0.02, the 2002 grades'
// 4.0 and 3.5, 0.0014 and 0.022; 2001 FC's permittivity 2001's, its
// dissipation factor only in its note.
TEST(PBTsP03_Celanex2001ToCelanex2002FC, ExpansionDensityAndDielectricLines) {
  for (long uid : {C2001, C2001FC, C2002, C2002FC}) {
    const bool y2001 = uid == C2001 || uid == C2001FC;
    const double par = y2001 ? 1.3e-4 : 1.1e-4, tra = y2001 ? 8.8e-5 : 1.4e-4;
    expectDataSheetExpansion(run(), uid, par, tra, 1.31);
  }
  expectDielectricAt23C(run(), C2001, 3.0, 3.2, 0.001, 0.02);
  for (long uid : {C2002, C2002FC}) expectDielectricAt23C(run(), uid, 4.0, 3.5, 0.0014, 0.022);
  EXPECT_EQ(nullptr, run().find(C2001FC, DF, 0, 0));
  EXPECT_EQ(str(run().at(C2001, DK, 0, 0).getEquation(0)), str(run().at(C2001FC, DK, 0, 0).getEquation(0)));
  EXPECT_EQ(str(run().at(C2002, DK, 0, 0).note), str(run().at(C2001FC, DK, 0, 0).note));
  EXPECT_NE(str(run().at(C2001, DF, 0, 0).note), str(run().at(C2002, DF, 0, 0).note));
}

}  // namespace
