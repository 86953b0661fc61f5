// NORYL NH4050, NH5020, NH5110E, NH5120 and NH6010B: the records (no
// separator), the data sheets' tensile and flexural values (NH5110E to
// ISO, the others to ASTM, three with their ISO moduli at phase 1), the
// expansion by flow direction with the density along it, and NH6010B's
// resistivities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PPE_PSsP08_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long NH4050 = 12192, NH5020 = 12193, NH5110E = 12194, NH5120 = 12195, NH6010B = 12196;

const PPE_PSs& run() { return classRun(12, 5); }

// clang-format off
const Record RECORDS[] = {
    {NH4050, "NORYL NH4050", 0, 0, 0, 10, 7},
    {NH5020, "NORYL NH5020", 0, 0, 0, 10, 7},
    {NH5110E, "NORYL NH5110E", 0, 0, 0, 10, 5},
    {NH5120, "NORYL NH5120", 0, 0, 0, 10, 5},
    {NH6010B, "NORYL NH6010B", 0, 0, 0, 10, 10},
};
// clang-format on

// All non-reinforced, every note opening with the Vicat temperature;
// NH5110E's and NH6010B's ending in their dielectric values at 1 MHz.
TEST(PPE_PSsP12, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {NH4050, NH5020, NH5110E, NH5120, NH6010B}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  const struct {
    long uid;
    std::string tail;
  } dielectric[] = {{NH5110E, str(UserLabels::DC_DF_single_value("1 MHz", "2.6", "0.0017"))},
                    {NH6010B, str(UserLabels::DC_DF_single_value("1 MHz", "2.74", "0.0029"))}};
  for (const auto& g : dielectric) {
    const std::string note = str(run().byId(g.uid).getMaterialNote());
    ASSERT_GE(note.size(), g.tail.size() + 2) << g.uid;
    EXPECT_EQ(", " + g.tail, note.substr(note.size() - g.tail.size() - 2)) << g.uid;
  }
}

// Every set cites the NORYL sheet with the default version, but NH6010B's
// surface resistivity, version 992.
TEST(PPE_PSsP12, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{NH4050, 17}, {NH5020, 17}, {NH5110E, 15}, {NH5120, 15}, {NH6010B, 20}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCiteWithSurface(run(), g.uid, norylSheet()));
}

// NH5110E to ISO; the others to ASTM (NH4050's and NH6010B's modulus at 5
// mm/min), NH5120 with nothing at phase 1.
TEST(PPE_PSsP12, TensileAndFlexuralValues) {
  expectSheet(run(), {NH4050, 67, 19, 2.67, 108, 2.82}, astm(5), norylSheet());
  expectSheet(run(), {NH5020, 79, 15, 2.72, 122, 3}, astm(), norylSheet());
  expectSheet(run(), {NH5110E, 64, 18, 2.5, 98, 2.4}, iso(), norylSheet());
  expectSheet(run(), {NH5120, 66, 29, 2.61, 105, 2.68}, astm(), norylSheet());
  expectSheet(run(), {NH6010B, 64, 20, 2.22, 100, 2.39}, astm(5), norylSheet());
  expectIsoModuli(run(), NH4050, 2.64, 2.56);
  expectIsoModuli(run(), NH5020, 3.05, 2.98);
  expectIsoModuli(run(), NH6010B, 2.44, 2.36);
  for (long uid : {NH5110E, NH5120}) {
    int atPhase1 = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int, int q, int, const BlockOfData&) { atPhase1 += q == 1; });
    EXPECT_EQ(0, atPhase1) << uid;
  }
}

// All from -40 to 40 C; NH6010B one value for both directions, its
// expansion and density texts those of NORYL LS6010's sheet; NH5120 the
// one grade expanding less across the flow than along it.
TEST(PPE_PSsP12, ExpansionAndDensity) {
  const Expansion grades[] = {
      {NH4050, 233, 313.16, 8e-5, 8.2e-5, 1.11, false},    {NH5020, 233, 313.16, 6.12e-5, 6.84e-5, 1.11, false},
      {NH5110E, 233, 313.16, 8.2e-5, 9.4e-5, 1.09, false}, {NH5120, 233, 313.16, 8.1e-5, 7.7e-5, 1.08, false},
      {NH6010B, 233, 313.16, 6.7e-5, 6.7e-5, 1.11, true},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", norylSheet());
  const PPE_PSs& p08 = classRun(8, 6);
  constexpr long LS6010 = 12176;
  EXPECT_EQ(str(p08.at(LS6010, P::DENSITY, 0).getEquation(0)), str(run().at(NH6010B, P::DENSITY, 0).getEquation(0)));
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(p08.at(LS6010, p, 0, o).getEquation(0)), str(run().at(NH6010B, p, 0, o).getEquation(0)));
    }
}

// NH6010B alone has electrical data: 7.62E+15 ohm-m to IEC 60093 stored
// alike as the conductivity, and a surface resistivity of 1.25E+18 ohm.
TEST(PPE_PSsP12, NH6010BResistivities) {
  expectResistivityPair(run(), NH6010B, 7.62e15);
  expectSurfaceResistivity(run(), NH6010B, "IEC(60093)IEC", 1.25e18);
  for (long uid : {NH4050, NH5020, NH5110E, NH5120})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
}

}  // namespace
