// NORYL CN5258, CN5260, CRX1005, EFN4230, EFN4230S, EM6100, EM6101, EN185
// and EN265: the records and their separator, the data sheet's tensile and
// flexural values (of the solid where it gives no speed), the dry surface
// resistivity, expansion by flow direction, of the solid or parallel to the
// flow with the density along it, and EN185's dissipation factor line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PPE_PSsTestSupport.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PSsTest;

constexpr long CN5258 = 12138, CN5260 = 12139, CRX1005 = 12140, EFN4230 = 12141, EFN4230S = 12142, EM6100 = 12143,
               EM6101 = 12144, EN185 = 12145, EN265 = 12146;

const PPE_PSs& run() { return classRun(2, 10); }

// clang-format off
const Record RECORDS[] = {
    {CN5258, "NORYL CN5258", 0, 0, 40, 10, 4},
    {CN5260, "NORYL CN5260", 0, 0, 50, 10, 4},
    {CRX1005, "NORYL CRX1005", 0, 0, 0, 4, 5},
    {-1, "-----", 0, 0, 0, 0, 0},
    {EFN4230, "NORYL EFN4230", 0, 0, 0, 4, 5},
    {EFN4230S, "NORYL EFN4230S", 0, 0, 0, 4, 5},
    {EM6100, "NORYL EM6100", 0, 0, 0, 4, 5},
    {EM6101, "NORYL EM6101", 0, 0, 0, 4, 4},
    {EN185, "NORYL EN185", 0, 0, 0, 5, 4},
    {EN265, "NORYL EN265", 0, 0, 0, 4, 4},
};
// clang-format on

// The filled grades name their filler in the composition, the others are
// non-reinforced blends; only EM6100, EN185 and EN265 carry a note, the
// last two a UL rating, breakdown strength and dielectric values joined in
// that order.
TEST(PPE_PSsP02, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {CN5258, CN5260}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% mineral and glass fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
  }
  for (long uid : {CRX1005, EFN4230, EFN4230S, EM6100, EM6101, EN185, EN265}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {CN5258, CN5260, CRX1005, EFN4230, EFN4230S, EM6101}) {
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(EM6100).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$"));
  const struct {
    long uid;
    std::string ul, dielectric;
  } noted[] = {
      {EN185, str(UserLabels::getULFlammability("V-1/V-0", "1.47/3", "1.5 mm", 50)),
       str(UserLabels::DC_single_value("50/60 Hz", "2.8"))},
      {EN265, str(UserLabels::getULFlammability("HB", "1.47", "1.5 mm", 105)),
       str(UserLabels::DC_DF_single_value("50/60 Hz", "2.69", "0.0007"))},
  };
  for (const auto& n : noted) {
    const std::string note = str(run().byId(n.uid).getMaterialNote());
    EXPECT_EQ(0u, note.find(n.ul + ", breakdown strength (in oil, LL(3.2 mm)LL) = DS(")) << note;
    EXPECT_EQ(note.size() - n.dielectric.size(), note.rfind(", " + n.dielectric) + 2) << note;
  }
}

// Every set cites the data sheet, with the default version but the dry
// surface resistivity's "992".
TEST(PPE_PSsP02, SetsCiteTheDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{CN5258, 14}, {CN5260, 14}, {CRX1005, 9}, {EFN4230, 9}, {EFN4230S, 9},
                {EM6100, 9},  {EM6101, 8},  {EN185, 9},   {EN265, 8}};
  int all = 0;
  for (const auto& g : grades) all += expectAllCite(run(), g.uid, sheet());
  EXPECT_EQ(89, all);
}

// CN5258 to EFN4230S give no test speed; EM6100 is to ASTM with the modulus
// at 5 mm/min, EM6101, EN185 and EN265 without a modulus and their
// flexural values at 2.6 mm/min.
TEST(PPE_PSsP02, TensileAndFlexuralValues) {
  const SolidSheet solid[] = {{CN5258, 119, 5, 158, 10},
                              {CN5260, 129, 5, 161, 12.35},
                              {CRX1005, 35, 150, 55, 1.74},
                              {EFN4230, 81, 80, 119, 2.8},
                              {EFN4230S, 81, 80, 119, 2.8}};
  for (const SolidSheet& s : solid) expectSolidSheet(run(), s, sheet());
  expectSheet(run(), {EM6100, 43, 65, 1.9, 67, 2.1}, astm(5), sheet());
  Standards fast = astm();
  fast.fspeed = 2.6;
  expectSheet(run(), {EM6101, 53, 50, 0, 81, 2.3}, fast, sheet());
  expectSheet(run(), {EN185, 42, 50, 0, 67, 2.27}, fast, sheet());
  expectSheet(run(), {EN265, 63, 25, 0, 99, 2.55}, fast, sheet());
}

// The dry surface resistivity of CRX1005 and the EFN grades, 1e16 ohm to
// ASTM D257, the only sets of a version of their own.
TEST(PPE_PSsP02, DrySurfaceResistivity) {
  for (long uid : {CRX1005, EFN4230, EFN4230S}) {
    const BlockOfData& d = run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    EXPECT_TRUE(d.isSinglePointData()) << uid;
    EXPECT_NEAR(1e16, valueAt(d, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15), 1e6) << uid;
    EXPECT_EQ("dry", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ("ASTM(D257)ASTM", str(d.note)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
}

// The filled grades by flow direction from -30 to 30 C with a straight
// density line, 1.42 and 1.53 g/cm3; the others' one value on the solid
// (CRX1005 and the EFN grades, from -30 to 30 C) or parallel to the flow
// (EM6100 and EM6101 from 0 to 100 C, EN185 and EN265 from -40 to 95 C).
TEST(PPE_PSsP02, ExpansionAndDensity) {
  for (const Expansion& e :
       {Expansion{CN5258, 243, 303.16, 2.1e-5, 3.3e-5, 1.42, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
        Expansion{CN5260, 243, 303.16, 2e-5, 3.1e-5, 1.53, false, Notes::BY_DIRECTION_PLAIN_AVERAGE}})
    expectExpansion(run(), e, "ISO(11359-2)ISO", sheet());
  const SingleExpansion single[] = {
      {CRX1005, -1, 243, 303.16, 7e-5, 1.06},  {EFN4230, -1, 243, 303.16, 6e-5, 1.08},
      {EFN4230S, -1, 243, 303.16, 6e-5, 1.08}, {EM6100, 0, 273, 373.16, 1.17e-4, 1.05},
      {EM6101, 0, 273, 373.16, 9.36e-5, 1.05}, {EN185, 0, 233, 368.16, 7.38e-5, 1.08},
      {EN265, 0, 233, 368.16, 5.94e-5, 1.08},
  };
  for (const SingleExpansion& e : single) expectSingleExpansion(run(), e, sheet());
}

// EN185's dissipation factor, 0.0040 at 50 Hz and 0.0035 at 1 MHz, is its
// only dielectric line.
TEST(PPE_PSsP02, EN185DissipationFactor) {
  const BlockOfData& d = run().at(EN185, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_EQ(7, (int)d.getEquationType());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ("IEC 60250", run().phaseLabel(EN185, P::DISSIPATION_FACTOR, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(EN185, P::DISSIPATION_FACTOR, 0, 0));
  EXPECT_EQ("IEC(60250)IEC, " + str(UserLabels::limitedData("50 Hz and 1 MHz")), str(d.note));
  EXPECT_NEAR(0.0040, run().value(EN185, P::DISSIPATION_FACTOR, 0, 0, 50), 1e-9);
  EXPECT_NEAR(0.0035, run().value(EN185, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  EXPECT_EQ(nullptr, run().find(EN185, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

// EFN4230S repeats every set of EFN4230.
TEST(PPE_PSsP02, EFN4230SRepeatsEFN4230) { EXPECT_EQ(setLines(run(), EFN4230), setLines(run(), EFN4230S)); }

}  // namespace
