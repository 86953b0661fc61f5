// NORYL WM220A, WM230A and WM330G after a separator, ZM3242, ZM3242C and
// ZM3640 after another: the records of the family's last class, which
// closes the PPE/PS list box, the data sheets' tensile and flexural values
// (WM220A's and WM230A's without test speeds, ZM3640's flexural values
// without one), the surface resistivities and the expansion by flow
// direction with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP16_Support.h"
#include "loader/MaterialDatabase.h"

namespace {

using namespace PPE_PSsTest;

constexpr long WM220A = 12231, WM230A = 12232, WM330G = 12233, ZM3242 = 12234, ZM3242C = 12235, ZM3640 = 12236;

const PPE_PSs& run() { return classRun(21, 8); }

// clang-format off
const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {WM220A, "NORYL WM220A", 0, 0, 20, 10, 5},
    {WM230A, "NORYL WM230A", 0, 0, 30, 10, 5},
    {WM330G, "NORYL WM330G", 0, 0, 30, 10, 8},
    {-1, "-----", 0, 0, 0, 0, 0},
    {ZM3242, "NORYL ZM3242", 0, 0, 30, 10, 4},
    {ZM3242C, "NORYL ZM3242C", 0, 0, 30, 10, 4},
    {ZM3640, "NORYL ZM3640", 0, 0, 0, 10, 4},
};
// clang-format on

// A group of glass filled grades and one of mineral filled grades, ZM3640
// without a stated content; WM230A's note its permittivity at 50/60 Hz,
// WM330G's its Vicat temperature, the others none.
TEST(PPE_PSsP21, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  const struct {
    long uid;
    const char* composition;
  } grades[] = {
      {WM220A, "20% glass fiber reinforced PPE/PS blend"}, {WM230A, "30% glass fiber reinforced PPE/PS blend"},
      {WM330G, "30% glass fiber reinforced PPE/PS blend"}, {ZM3242, "30% mineral reinforced PPE/PS blend"},
      {ZM3242C, "30% mineral reinforced PPE/PS blend"},    {ZM3640, "mineral reinforced PPE/PS blend"}};
  for (const auto& g : grades) EXPECT_EQ(g.composition, str(run().byId(g.uid).getComposition())) << g.uid;
  EXPECT_EQ(str(UserLabels::DC_single_value("50/60 Hz", "2.93")), str(run().byId(WM230A).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(WM330G).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$"));
  for (long uid : {WM220A, ZM3242, ZM3242C, ZM3640}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// In the whole database the class's records end the PPE/PS list box, its
// first separator following the last record of the class before.
TEST(PPE_PSsP21, TheClassEndsThePPE_PSListBox) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  constexpr int PPE_PS_LIST_BOX = 57;
  const long last = db.listBoxes[PPE_PS_LIST_BOX].lastIndex;
  ASSERT_GE(last, 8);
  EXPECT_EQ(ZM3640, db.materials[(FXint)last].getUniqueID());
  EXPECT_EQ(-1, db.materials[(FXint)(last - 7)].getUniqueID());
  EXPECT_EQ(WM220A, db.materials[(FXint)(last - 6)].getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, db.materials[(FXint)(last - 3)].getFullName());
}

// Every set cites the NORYL sheet with the default version, but the
// surface resistivities, version 992.
TEST(PPE_PSsP21, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{WM220A, 15}, {WM230A, 15}, {WM330G, 18}, {ZM3242, 14}, {ZM3242C, 14}, {ZM3640, 14}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, sheet()));
}

// WM220A and WM230A without speeds, WM330G to both standards, the ZM grades
// to ASTM at 5 mm/min without a modulus, ZM3640's flexural values without a
// speed; ZM3242C ZM3242's sets but the flexural modulus.
TEST(PPE_PSsP21, TensileAndFlexuralValues) {
  expectSolidSheet(run(), {WM220A, 98, 9, 150.2, 5.64}, sheet());
  expectSolidSheet(run(), {WM230A, 117, 9, 175.8, 7.78}, sheet());
  const Standards astm5 = {"ASTM D638", "ASTM(D638)ASTM", "ASTM D790", "ASTM(D790)ASTM", 5, 5, 1.3};
  expectSheet(run(), {WM330G, -1, 3, 9.425, 188, 7.65}, astm5, sheet());
  expectSheet(run(), {ZM3242, -1, 6, 0, 104, 5.77}, astm5, sheet());
  expectSheet(run(), {ZM3242C, -1, 6, 0, 104, 5}, astm5, sheet());
  const auto tensileStrength = [](double uts) {
    return ValueRow{P::ULTIMATE_TENSILE_STRENGTH,     0, 0, uts, "ASTM D638", speedLabel(5),
                    speedNote(5) + ", ASTM(D638)ASTM"};
  };
  expectValues(run(), WM330G, isoPhaseRows(9.475, 200, 8.44, {tensileStrength(131)}), sheet());
  for (long uid : {ZM3242, ZM3242C}) expectValues(run(), uid, {tensileStrength(65)}, sheet());
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD), brk = str(ConstantsForPlasticsData::AT_BREAK);
  expectValues(
      run(), ZM3640,
      {tensileStrength(60),
       {P::PERCENT_ELONGATION, 0, 0, 4, "ASTM D638, " + speedLabel(5), brk, speedNote(5) + ", ASTM(D638)ASTM, " + brk},
       {P::FLEXURAL_STRENGTH, 0, 0, 102, "ASTM D790", tty, tty + ", ASTM(D790)ASTM"},
       {P::FLEXURAL_MODULUS, 0, -1, 4.62, "ASTM D790", "", "ASTM(D790)ASTM"}},
      sheet());
  const std::vector<std::string> a = setLines(run(), ZM3242), b = setLines(run(), ZM3242C);
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  EXPECT_EQ(1, differing);
  EXPECT_NE(str(run().at(ZM3242, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)),
            str(run().at(ZM3242C, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)));
}

// WM220A and WM230A 1e16 ohm to ASTM D257; no grade a volume resistivity.
TEST(PPE_PSsP21, SurfaceResistivities) {
  for (long uid : {WM220A, WM230A}) expectSurfaceResistivityOf(run(), uid, "ASTM(D257)ASTM", 1e16, sheet());
  for (long uid : {WM330G, ZM3242, ZM3242C, ZM3640}) {
    EXPECT_FALSE(run().byId(uid).getAvailableProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)) << uid;
  }
  for (long uid : {WM220A, WM230A, WM330G, ZM3242, ZM3242C, ZM3640}) {
    EXPECT_FALSE(run().byId(uid).getAvailableProperty(P::ELECTRICAL_RESISTIVITY)) << uid;
  }
}

// WM220A and WM230A from -30 to 30 C direction by direction, the weighted
// average not marked as limited, the densities straight lines; WM330G to
// ISO 11359-2 and the ZM grades to ASTM E831 from -40 to 40 C.
TEST(PPE_PSsP21, ExpansionAndDensity) {
  expectExpansion(run(), {WM220A, 243, 303.16, 2.8e-5, 4.5e-5, 1.23, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
                  "ISO(11359-2)ISO", sheet());
  expectExpansion(run(), {WM230A, 243, 303.16, 2e-5, 4.3e-5, 1.31, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
                  "ISO(11359-2)ISO", sheet());
  expectExpansion(run(), {WM330G, 233, 313.16, 1.8e-5, 5.5e-5, 1.30, false}, "ISO(11359-2)ISO", sheet());
  for (long uid : {ZM3242, ZM3242C}) {
    expectExpansion(run(), {uid, 233, 313.16, 4e-5, 5.1e-5, 1.35, false}, "ASTM(E831)ASTM", sheet());
  }
  expectExpansion(run(), {ZM3640, 233, 313.16, 4.2e-5, 4.8e-5, 1.22, false}, "ASTM(E831)ASTM", sheet());
  for (long uid : {WM220A, WM230A})
    EXPECT_EQ(std::string::npos, str(run().at(uid, P::DENSITY, 0).getEquation(0)).find("x2"));
}

}  // namespace
