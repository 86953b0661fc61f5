// Vectra E135i, E150i, E440i and E463i (zDefineLCPsP05): records and counts
// with no separator, the versions, the resistivity pairs and surface
// resistivities, the moduli, the expansion groups, the tensile strength and
// elongation of E440i and E463i over temperature (E463i's strength at phase
// level) and the stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long E135 = 12928, E150 = 12929, E440 = 12930, E463 = 12931;

const LCPs& run() { return classRun(5, 4); }

// clang-format off
const Record RECORDS[] = {
    {E135, "Vectra E135i", 0, 606.15, 35, 10,  9},
    {E150, "Vectra E150i", 0, 608.15, 50, 11,  9},
    {E440, "Vectra E440i", 0, 608.15, 42, 16,  6},
    {E463, "Vectra E463i", 0, 608.15, 40, 15,  7},
};
// clang-format on

TEST(LCPsP05_VectraE135iToE463i, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {E135, E150, E440, E463}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
  EXPECT_EQ("", str(run().byId(E440).getMaterialNote()));
  // The other notes end in the permittivity and dissipation factor at 1 MHz.
  const char* dk[] = {"4.1", "4.7", "3.9"};
  const char* df[] = {"0.032", "0.028", "0.0035"};
  const long uids[] = {E135, E150, E463};
  for (int i = 0; i < 3; ++i) {
    const std::string note = str(run().byId(uids[i]).getMaterialNote()),
                      tail = ", " + str(UserLabels::DC_DF_single_value("1 MHz", dk[i], df[i]));
    EXPECT_EQ(tail, note.substr(note.size() - std::min(note.size(), tail.size()))) << uids[i];
  }
}

// Volume resistivities 1e14 (1e13 for E150i); surface resistivities 1e15,
// 1e14, 1e15 and 1e16, E440i's with the minimum-value note.
TEST(LCPsP05_VectraE135iToE463i, ResistivityPairsAndSurfaceResistivity) {
  for (long uid : {E135, E440, E463}) expectResistivityPair(run(), uid, 1e14);
  expectResistivityPair(run(), E150, 1e13);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const long uids[] = {E135, E150, E440, E463};
  const double surface[] = {1e15, 1e14, 1e15, 1e16};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(surface[i], run().value(uids[i], SR, 0, -1, 293)) << uids[i];
    const std::string want = uids[i] == E440
                                 ? str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY))
                                 : "IEC(62631-3-2)IEC";
    EXPECT_EQ(want, str(run().at(uids[i], SR, 0).note)) << uids[i];
  }
}

// Tension and compression moduli but for E440i, whose one modulus is
// labelled by its standard.
TEST(LCPsP05_VectraE135iToE463i, Moduli) {
  for (long uid : {E135, E150, E463}) expectCompressionStandard(run(), uid, "ISO(604)ISO");
  EXPECT_EQ("ISO 527", run().phaseLabel(E440, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(E440, P::ELASTIC_MODULUS, 1));
}

TEST(LCPsP05_VectraE135iToE463i, ExpansionGroups) {
  expectVectraExpansion(run(), E135, 5e-6, 5.9e-5, 1.67);
  expectVectraExpansion(run(), E150, 6e-6, 1.7e-5, 1.81);
  expectVectraExpansion(run(), E440, 1.1e-5, 2e-5, 1.77);
  expectVectraExpansion(run(), E463, 1e-5, 4.3e-5, 1.72);
}

// E440i's strength in two pieces meeting at 353 K (59.93 MPa) and its
// elongation in three, under the standard's labels, their notes headed
// "limited data"; E463i's strength a phase-level curve to 353.16 K.
TEST(LCPsP05_VectraE135iToE463i, StrengthAndElongationOverTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const BlockOfData &s = run().at(E440, UTS, 0, 0), &el = run().at(E440, EL, 0, 0);
  EXPECT_EQ(2, s.getNumOfEqu());
  EXPECT_EQ(3, el.getNumOfEqu());
  EXPECT_NEAR(59.9331, run().value(E440, UTS, 0, 0, 353), 1e-3);
  EXPECT_EQ("ISO 527", run().phaseLabel(E440, UTS, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(E440, UTS, 0, 0));
  for (long uid : {E440, E463}) {
    EXPECT_EQ(0u, str(run().at(uid, EL, 0, 0).note).find("limited data, ")) << uid;
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, EL, 0, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(E463, UTS, 0, 0));
  EXPECT_EQ(353.16, run().at(E463, UTS, 0).getTemperature(1));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(E463, UTS, 0));
  EXPECT_EQ("limited data, " + str(UserLabels::getCrossHeadSpeedNote(5)), str(run().at(E463, UTS, 0).note));
  for (long uid : {E135, E150}) EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
}

// No curve for E135i; E150i's at 23 C; E440i's from -40 to 200 C and
// E463i's from -40 to 80 C converted from true stress and strain, E463i's
// 23 C pieces meeting at 56.49 MPa.
TEST(LCPsP05_VectraE135iToE463i, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(nullptr, run().find(E135, SS, 0, 0));
  expectStressStrainByTemperature(run(), E150, {23});
  expectStressStrainByTemperature(run(), E440, {-40, 23, 80, 200});
  expectStressStrainByTemperature(run(), E463, {-40, 23, 80});
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (long uid : {E440, E463}) {
    EXPECT_EQ(str(run().at(E150, SS, 0, 0).getNote()) + converted, str(run().at(uid, SS, 0, 0).getNote())) << uid;
  }
  EXPECT_NEAR(56.4947, run().value(E463, SS, 0, 1, 0.0074), 1e-3);
}

}  // namespace
