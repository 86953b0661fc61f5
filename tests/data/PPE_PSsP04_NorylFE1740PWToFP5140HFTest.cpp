// NORYL FE1740PW, FM3020V, FP3060, FP5140 and FP5140HF: the records (no
// separator), the data sheet's tensile and flexural values, FP5140's
// volume resistivity stored alike as conductivity, and the expansion by
// flow direction with the density along it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PPE_PSsTestSupport.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PSsTest;

constexpr long FE1740 = 12152, FM3020V = 12153, FP3060 = 12154, FP5140 = 12155, FP5140HF = 12156;

const PPE_PSs& run() { return classRun(4, 5); }

// clang-format off
const Record RECORDS[] = {
    {FE1740, "NORYL FE1740PW", 0, 0, 40, 10, 5},
    {FM3020V, "NORYL FM3020V", 0, 0, 30, 10, 4},
    {FP3060, "NORYL FP3060", 0, 0, 0, 10, 6},
    {FP5140, "NORYL FP5140", 0, 0, 0, 10, 7},
    {FP5140HF, "NORYL FP5140HF", 0, 0, 0, 10, 6},
};
// clang-format on

// The glass filled grades name their glass in the composition; FM3020V
// alone carries no note; FP5140's note gives its dielectric values at 1
// MHz to ASTM D150 and IEC 60250 after its Vicat temperature.
TEST(PPE_PSsP04, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {FE1740, FM3020V}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
  }
  for (long uid : {FP3060, FP5140, FP5140HF}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  EXPECT_EQ("", str(run().byId(FM3020V).getMaterialNote()));
  const std::string note = str(run().byId(FP5140).getMaterialNote()),
                    tail = ", ASTM D150: " + str(UserLabels::DC_DF_single_value("1 MHz", "3", "0.002")) +
                           ", IEC 60250: " + str(UserLabels::DC_DF_single_value("1 MHz", "2.8", "0.002"));
  EXPECT_EQ(note.size() - tail.size(), note.find(tail)) << note;
}

// Every set cites the data sheet with the default version.
TEST(PPE_PSsP04, SetsCiteTheDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{FE1740, 15}, {FM3020V, 14}, {FP3060, 16}, {FP5140, 17}, {FP5140HF, 16}};
  int all = 0;
  for (const auto& g : grades) all += expectAllCite(run(), g.uid, sheet());
  EXPECT_EQ(78, all);
}

// FE1740PW's tensile strength, elongation and modulus at 5 mm/min with the
// flexural values tested to yield; FM3020V without speeds; FP3060 to ASTM
// with a yield and a tensile strength; FP5140 to ISO; FP5140HF to ISO with
// its tensile modulus to ASTM D638 at phase 0 and to ISO 527 at phase 1.
TEST(PPE_PSsP04, TensileAndFlexuralValues) {
  const std::string d638 = ", ASTM(D638)ASTM", brk = str(ConstantsForPlasticsData::AT_BREAK);
  expectValues(
      run(), FE1740,
      {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 165, "ASTM D638", speedLabel(5), speedNote(5) + d638},
       {P::PERCENT_ELONGATION, 0, 0, 1.8, "ASTM D638, " + speedLabel(5), brk, speedNote(5) + d638 + ", " + brk},
       {P::ELASTIC_MODULUS, 0, 0, 13.8, "ASTM D638", speedLabel(5), speedNote(5) + d638}},
      sheet());
  expectSheet(run(), {FE1740, 0, -1, -1, 225, 11.7}, astm(), sheet());
  expectSolidSheet(run(), {FM3020V, 75, 6, 113, 6.37}, sheet());
  expectSheet(run(), {FP3060, 54, 3, 2.2, 84, 2.4}, astm(), sheet());
  expectValues(run(), FP3060,
               {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 55, "ASTM D638", speedLabel(50), speedNote(50) + d638}}, sheet());
  expectSheet(run(), {FP5140, 58, 7, 2.45, 87, 2.3}, iso(), sheet());
  expectSheet(run(), {FP5140HF, 48, 21.4, -1, 80, 2.45}, iso(), sheet());
  expectValues(run(), FP5140HF,
               {{P::ELASTIC_MODULUS, 0, 0, 2.94, "ASTM D638", speedLabel(50), speedNote(50) + d638},
                {P::ELASTIC_MODULUS, 1, 0, 2.53, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"}},
               sheet());
}

// FP5140's volume resistivity, 3.25e14 ohm-m to ASTM D257, stored alike as
// the conductivity; no other grade of the class has electrical sets.
TEST(PPE_PSsP04, FP5140ResistivityPair) {
  PolymerGradesTest::expectResistivityPairOf(run(), FP5140, 3.25e14, -1);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, "ASTM(D257)ASTM")),
              str(run().at(FP5140, p, 0).note))
        << p;
    for (long uid : {FE1740, FM3020V, FP3060, FP5140HF}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid;
    }
  }
}

// From -40 to 40 C but FM3020V's -30 to 30 C with its straight density
// line (1.09 g/cm3 for the 30 % glass grade); FP5140 and FP5140HF share
// every curve.
TEST(PPE_PSsP04, ExpansionAndDensity) {
  const Expansion grades[] = {
      {FE1740, 233, 313.16, 2e-5, 7e-5, 1.40, false},
      {FM3020V, 243, 303.16, 2.4e-5, 3.5e-5, 1.09, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
      {FP3060, 233, 313.16, 8.3e-5, 8e-5, 1.10, false},
      {FP5140, 233, 313.16, 8.3e-5, 7.7e-5, 1.11, false},
      {FP5140HF, 233, 313.16, 8.3e-5, 7.7e-5, 1.11, false},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", sheet());
  EXPECT_EQ(std::string::npos, str(run().at(FM3020V, P::DENSITY, 0).getEquation(0)).find("x2"));
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    for (int o : {-1, 0, 1, 2}) {
      const BlockOfData *a = run().find(FP5140, p, 0, o), *b = run().find(FP5140HF, p, 0, o);
      EXPECT_EQ(a == nullptr, b == nullptr) << p << ", " << o;
      if (a && b) {
        EXPECT_EQ(str(a->getEquation(0)), str(b->getEquation(0))) << p << ", " << o;
      }
    }
}

}  // namespace
