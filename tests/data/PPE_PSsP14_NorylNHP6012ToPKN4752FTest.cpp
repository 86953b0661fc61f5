// NORYL NHP6012, NHP9023, PCN2910, PKN4752 and PKN4752F: the records with
// their separator, the data sheets' tensile and flexural values (NHP6012's
// to ISO, the others' to ASTM with ISO values at phase 1), the expansion by
// flow direction with the density along it, NHP6012's resistivities,
// conductivity and dielectric lines; PKN4752F's sheet that of PKN4752.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PPE_PSsP08_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long NHP6012 = 12201, NHP9023 = 12240, PCN2910 = 12202, PKN4752 = 12203, PKN4752F = 12204;

const PPE_PSs& run() { return classRun(14, 6); }

// clang-format off
const Record RECORDS[] = {
    {NHP6012, "NORYL NHP6012", 0, 0, 10, 12, 9},
    {NHP9023, "NORYL NHP9023", 0, 0, 15, 10, 8},
    {-1, "-----", 0, 0, 0, 0, 0},
    {PCN2910, "NORYL PCN2910", 0, 0, 35, 10, 7},
    {PKN4752, "NORYL PKN4752", 0, 0, 0, 10, 7},
    {PKN4752F, "NORYL PKN4752F", 0, 0, 0, 10, 7},
};
// clang-format on

// The glass fibre grades naming their filler content in the composition
// (PCN2910's glass fibre and mineral); every note opening with the Vicat
// temperature, NHP6012's holding four breakdown strengths, PKN4752F's that
// of PKN4752.
TEST(PPE_PSsP14, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {NHP6012, NHP9023}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
  }
  EXPECT_EQ("35% glass fiber and mineral reinforced PPE/PS blend", str(run().byId(PCN2910).getComposition()));
  for (long uid : {PKN4752, PKN4752F})
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  for (long uid : {NHP6012, NHP9023, PCN2910, PKN4752, PKN4752F})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  EXPECT_EQ(str(run().byId(PKN4752).getMaterialNote()), str(run().byId(PKN4752F).getMaterialNote()));
  EXPECT_EQ(4, breakdownStrengths(run(), NHP6012));
  for (long uid : {NHP9023, PCN2910, PKN4752, PKN4752F}) EXPECT_EQ(0, breakdownStrengths(run(), uid)) << uid;
}

// Every set cites the NORYL sheet with the default version, but NHP6012's
// surface resistivity, version 992.
TEST(PPE_PSsP14, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{NHP6012, 21}, {NHP9023, 18}, {PCN2910, 17}, {PKN4752, 17}, {PKN4752F, 17}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCiteWithSurface(run(), g.uid, norylSheet()));
}

// The tensile strength, elongation at break and modulus to ASTM D638 at 5
// mm/min of a glass fibre grade, the notes of the first two at `noteSpeed`.
std::vector<ValueRow> astmTensileStrength(double uts, double el, double e, double noteSpeed) {
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  return {
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 0, uts, "ASTM D638", speedLabel(5), speedNote(noteSpeed) + ", ASTM(D638)ASTM"},
      {P::PERCENT_ELONGATION, 0, 0, el, "ASTM D638, " + speedLabel(5), brk,
       speedNote(noteSpeed) + ", ASTM(D638)ASTM, " + brk},
      {P::ELASTIC_MODULUS, 0, 0, e, "ASTM D638", speedLabel(5), speedNote(5) + ", ASTM(D638)ASTM"}};
}

// NHP6012 to ISO; NHP9023 and PCN2910 with a tensile strength to ASTM at 5
// mm/min (PCN2910's notes saying 50 mm/min, as its sheet does) and ISO
// moduli at phase 1, NHP9023 with its ISO flexural strength, PCN2910's
// flexural values at 2.6 mm/min; PKN4752's tensile values at 50 mm/min and
// its second flexural strength (phase 1) and modulus (orientation 1) at 2.6
// mm/min.
TEST(PPE_PSsP14, TensileAndFlexuralValues) {
  expectIsoTensileStrengthSheet(run(), NHP6012, 82, 2.5, 4.4, 132, 4);
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  std::vector<ValueRow> nhp9023 = astmTensileStrength(112, 2.9, 5.4, 5);
  nhp9023.push_back({P::FLEXURAL_STRENGTH, 0, 0, 163, "ASTM D790, " + speedLabel(1.3), tty,
                     tty + ", " + speedNote(1.3) + ", ASTM(D790)ASTM"});
  nhp9023.push_back(
      {P::FLEXURAL_STRENGTH, 1, 0, 140, "ISO 178, " + speedLabel(2), tty, tty + ", " + speedNote(2) + ", ISO(178)ISO"});
  nhp9023.push_back(
      {P::FLEXURAL_MODULUS, 0, 0, 5.2, "ASTM D790", speedLabel(1.3), speedNote(1.3) + ", ASTM(D790)ASTM"});
  expectValues(run(), NHP9023, nhp9023, norylSheet());
  expectIsoModuli(run(), NHP9023, 5.5, 4.9);
  std::vector<ValueRow> pcn2910 = astmTensileStrength(123, 1.5, 11.37, 50);
  pcn2910.push_back({P::FLEXURAL_STRENGTH, 0, 0, 159, "ASTM D790, " + speedLabel(2.6), tty,
                     tty + ", " + speedNote(2.6) + ", ASTM(D790)ASTM"});
  pcn2910.push_back(
      {P::FLEXURAL_MODULUS, 0, 0, 8.94, "ASTM D790", speedLabel(2.6), speedNote(2.6) + ", ASTM(D790)ASTM"});
  expectValues(run(), PCN2910, pcn2910, norylSheet());
  expectIsoModuli(run(), PCN2910, 10.6, 9.13);
  expectSheet(run(), {PKN4752, 86, 15, 3, 144, 3.15}, astm(), norylSheet());
  expectValues(run(), PKN4752,
               {{P::FLEXURAL_STRENGTH, 1, 0, 136, "ASTM D790, " + speedLabel(2.6), tty,
                 tty + ", " + speedNote(2.6) + ", ASTM(D790)ASTM"},
                {P::FLEXURAL_MODULUS, 0, 1, 2.94, "ASTM D790", speedLabel(2.6), speedNote(2.6) + ", ASTM(D790)ASTM"}},
               norylSheet());
  for (long uid : {NHP9023, PCN2910})
    for (int p : {P::YIELD_STRENGTH, P::SURFACE_ELECTRICAL_RESISTIVITY}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
}

// NHP6012 and PKN4752 from -40 to 40 C (PKN4752 to ASTM E831, expanding
// less across the flow than along it), NHP9023 from 20 to 80 C, PCN2910
// direction by direction from -30 to 30 C with a straight density line.
TEST(PPE_PSsP14, ExpansionAndDensity) {
  const Expansion grades[] = {
      {NHP6012, 233, 313.16, 3.36e-5, 5.83e-5, 1.19, false},
      {NHP9023, 293, 353.16, 3.5e-5, 6.4e-5, 1.21, false},
      {PCN2910, 243, 303.16, 2.1e-5, 3.3e-5, 1.38, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", norylSheet());
  expectExpansion(run(), {PKN4752, 233, 313.16, 6.3e-5, 5.58e-5, 1.08, false}, "ASTM(E831)ASTM", norylSheet());
  const std::string rho = str(run().at(PCN2910, P::DENSITY, 0).getEquation(0));
  EXPECT_EQ(std::string::npos, rho.find("x2")) << rho;
}

// PKN4752F's sheet is PKN4752's, set by set.
TEST(PPE_PSsP14, PKN4752FHoldsTheDataOfPKN4752) {
  const std::vector<std::string> plain = setLines(run(), PKN4752), f = setLines(run(), PKN4752F);
  EXPECT_EQ(17u, f.size());
  EXPECT_EQ(plain, f);
}

// NHP6012: 2.01E+14 ohm-m to ASTM D257, a surface resistivity of 5.32E+15
// ohm, 0.0021 W/(cm K) and its dielectric lines to IEC 60250, both falling
// with frequency; the other grades no electrical data.
TEST(PPE_PSsP14, NHP6012ElectricalAndThermalValues) {
  expectResistivityPairNoted(run(), NHP6012, "ASTM(D257)ASTM", 2.01e14);
  expectSurfaceResistivity(run(), NHP6012, "IEC(60093)IEC", 5.32e15);
  expectConductivity(run(), NHP6012, 0.0021);
  expectDielectricLines(run(), NHP6012, "IEC 60250", "IEC(60250)IEC", {3.37, 2.83, 0.1089, 0.0029}, from50HzTo1MHz(),
                        1e-5);
  for (long uid : {NHP9023, PCN2910, PKN4752, PKN4752F})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::THERMAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
}

}  // namespace
