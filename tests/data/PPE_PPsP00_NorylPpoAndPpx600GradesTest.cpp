// NORYL PPO and the glass fibre NORYL PPX grades (zDefinePPE_PPsP00):
// records and counts, PPO's emissivity study sets, the data sheet's values
// by standard and speed, the expansion blocks with the density along them,
// the resistivities and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PPE_PPsTestSupport.h"
#include "notes/References.h"

namespace {

using namespace PPE_PPsTest;

constexpr long PPO = 1796, PPX830 = 12641, PPX630 = 12458, PPX630F = 12459, PPX640 = 12460, PPX640F = 12461;

const Run& run() { return classRun(0, 6); }

// clang-format off
const Record RECORDS[] = {
    {PPO,     "NORYL PPO",     0, 0, 0,  1,  1},
    {PPX830,  "NORYL PPX830",  0, 0, 30, 10, 10},
    {PPX630,  "NORYL PPX630",  0, 0, 30, 12, 8},
    {PPX630F, "NORYL PPX630F", 0, 0, 30, 10, 5},
    {PPX640,  "NORYL PPX640",  0, 0, 40, 12, 8},
    {PPX640F, "NORYL PPX640F", 0, 0, 40, 10, 5},
};
// clang-format on

TEST(PPE_PPsP00_NorylPpoAndPpx600Grades, AppendsSixGrades) {
  expectRecords(run(), RECORDS);
  const int types[] = {PPO_PS_TYPE, PPO_TYPE, PPE_TYPE, PPE_TYPE, PPE_TYPE, PPE_TYPE};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(types[i], (int)run().record(i).getGenericPolymerType()) << i;
  EXPECT_EQ("", str(run().byId(PPO).getMaterialNote()));
  // The 30 and 40 % grades of one series share their names and differ in
  // the glass content their composition states.
  for (long uid : {PPX630F, PPX640, PPX640F}) {
    EXPECT_EQ(str(run().byId(PPX630).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ(str(run().byId(PPX630).getComposition()), str(run().byId(PPX630F).getComposition()));
  EXPECT_EQ(str(run().byId(PPX640).getComposition()), str(run().byId(PPX640F).getComposition()));
  for (long uid : {PPX830, PPX630, PPX630F, PPX640, PPX640F}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(0u, str(m.getComposition()).find(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber"));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (B, ")) << uid;
  }
}

// NORYL PPO: one density and one emissivity line from 175 to 300 K, both at
// phase level with the study's note and citation.
TEST(PPE_PPsP00_NorylPpoAndPpx600Grades, NorylPpoFromTheEmissivityStudy) {
  const BlockOfData &rho = run().at(PPO, P::DENSITY, 0), &em = run().at(PPO, P::HEMI_TOTAL_EMISSIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(1.08, run().value(PPO, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(175.0, em.getTemperature(0));
  EXPECT_EQ(300.0, em.getTemperature(1));
  EXPECT_EQ(0.0, em.getRefTemperatureK());
  EXPECT_EQ(str(rho.note), str(em.note));
  EXPECT_EQ(std::string::npos, str(rho.note).find("$$"));
  expectVersionsAndReference(run(), PPO, str(References::PLASTICS_EMISSIVITY_SAMPE_1995));
  EXPECT_EQ(nullptr, run().find(PPO, P::DENSITY, 0, 0));
}

// PPX830 gives ASTM at phase 0 and ISO at phase 1, the standard first; the
// others give one standard, the speed first.  The modulus uses 5 mm/min to
// ASTM D638 and 1 mm/min to ISO 527, flexural values 1.3 mm/min to ASTM
// D790 and 2 mm/min to ISO 178.
const SheetValue SHEET[] = {
    {PPX830, P::YIELD_STRENGTH, 0, "ASTM D638", speedLabel(5), "ASTM(D638)ASTM", speedNote(5), false, "", 101},
    {PPX830, P::YIELD_STRENGTH, 1, "ISO 527", speedLabel(5), "ISO(527)ISO", speedNote(5), false, "", 98},
    {PPX830, P::PERCENT_ELONGATION, 0, "ASTM D638, " + speedLabel(5), atBreak(), "ASTM(D638)ASTM", speedNote(5), false,
     ", " + atBreak(), 2.9},
    {PPX830, P::PERCENT_ELONGATION, 1, "ISO 527", speedLabel(5) + ", " + atBreak(), "ISO(527)ISO", speedNote(5), false,
     ", " + atBreak(), 3.2},
    {PPX830, P::ELASTIC_MODULUS, 0, "ASTM D638", speedLabel(5), "ASTM(D638)ASTM", speedNote(5), false, "", 7.6},
    {PPX830, P::ELASTIC_MODULUS, 1, "ISO 527", speedLabel(1), "ISO(527)ISO", speedNote(1), false, "", 7.7},
    {PPX830, P::FLEXURAL_STRENGTH, 0, "ASTM D790", speedLabel(1.3) + ", " + toYield(), "ASTM(D790)ASTM", speedNote(1.3),
     false, ", " + toYield(), 144},
    {PPX830, P::FLEXURAL_STRENGTH, 1, "ISO 178", speedLabel(2) + ", " + toYield(), "ISO(178)ISO", speedNote(2), false,
     ", " + toYield(), 141},
    {PPX830, P::FLEXURAL_MODULUS, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), false, "", 6.6},
    {PPX830, P::FLEXURAL_MODULUS, 1, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), false, "", 7.1},
    {PPX630, P::ULTIMATE_TENSILE_STRENGTH, 0, "ISO 527", speedLabel(5), "ISO(527)ISO", speedNote(5), true, "", 80},
    {PPX630, P::PERCENT_ELONGATION, 0, "ISO 527, " + speedLabel(5), atBreak(), "ISO(527)ISO", speedNote(5), true,
     ", " + atBreak(), 4.1},
    {PPX630, P::ELASTIC_MODULUS, 0, "ISO 527", speedLabel(1), "ISO(527)ISO", speedNote(1), true, "", 6.6},
    {PPX630, P::FLEXURAL_STRENGTH, 0, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), true, "", 120},
    {PPX630, P::FLEXURAL_MODULUS, 0, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), true, "", 5.5},
    {PPX640, P::ULTIMATE_TENSILE_STRENGTH, 0, "ISO 527", speedLabel(5), "ISO(527)ISO", speedNote(5), true, "", 100},
    {PPX640, P::PERCENT_ELONGATION, 0, "ISO 527, " + speedLabel(5), atBreak(), "ISO(527)ISO", speedNote(5), true,
     ", " + atBreak(), 2.2},
    {PPX640, P::ELASTIC_MODULUS, 0, "ISO 527", speedLabel(1), "ISO(527)ISO", speedNote(1), true, "", 9.7},
    {PPX640, P::FLEXURAL_STRENGTH, 0, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), true, "", 150},
    {PPX640, P::FLEXURAL_MODULUS, 0, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), true, "", 8.5},
    {PPX630F, P::ULTIMATE_TENSILE_STRENGTH, 0, "ASTM D638", speedLabel(5), "ASTM(D638)ASTM", speedNote(5), true, "",
     79},
    {PPX630F, P::YIELD_STRENGTH, 0, "ASTM D638", speedLabel(5), "ASTM(D638)ASTM", speedNote(5), true, "", 79},
    {PPX630F, P::PERCENT_ELONGATION, 0, "ASTM D638, " + speedLabel(5), atBreak(), "ASTM(D638)ASTM", speedNote(5), true,
     ", " + atBreak(), 7.7},
    {PPX630F, P::FLEXURAL_STRENGTH, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 129},
    {PPX630F, P::FLEXURAL_MODULUS, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 5.55},
    {PPX640F, P::ULTIMATE_TENSILE_STRENGTH, 0, "ASTM D638", speedLabel(5), "ASTM(D638)ASTM", speedNote(5), true, "",
     95},
    {PPX640F, P::YIELD_STRENGTH, 0, "ASTM D638", speedLabel(5), "ASTM(D638)ASTM", speedNote(5), true, "", 95},
    {PPX640F, P::PERCENT_ELONGATION, 0, "ASTM D638, " + speedLabel(5), atBreak(), "ASTM(D638)ASTM", speedNote(5), true,
     ", " + atBreak(), 6.4},
    {PPX640F, P::FLEXURAL_STRENGTH, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 150},
    {PPX640F, P::FLEXURAL_MODULUS, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 8.31},
};

TEST(PPE_PPsP00_NorylPpoAndPpx600Grades, DataSheetValuesByStandardAndSpeed) {
  expectSheetValues(run(), SHEET);
  // Only PPX830 holds a second standard.
  for (long uid : {PPX630, PPX630F, PPX640, PPX640F})
    for (int p : {P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 1, 0)) << uid << ", " << p;
    }
}

// The expansion ranges: PPX830 from -40 to 95 C, PPX630 and PPX640 from 20
// to 60 C to ISO 11359-2, the F grades from -40 to 40 C to ASTM E831; the
// densities 1.19 (30 %) and 1.3 g/cm3 (40 %) at 293 K.
TEST(PPE_PPsP00_NorylPpoAndPpx600Grades, ExpansionAndDensityAlongTheWeightedAverage) {
  const Expansion grades[] = {
      {PPX830, 233, 368.16, ", ASTM(E831)ASTM and ISO(11359-2)ISO", 25e-6, 125e-6, 1.19},
      {PPX630, 293, 333.16, ", ISO(11359-2)ISO", 20e-6, 115e-6, 1.19},
      {PPX630F, 233, 313.16, ", ASTM(E831)ASTM", 14.4e-6, 77e-6, 1.19},
      {PPX640, 293, 333.16, ", ISO(11359-2)ISO", 16e-6, 95e-6, 1.3},
      {PPX640F, 233, 313.16, ", ASTM(E831)ASTM", 10.8e-6, 63e-6, 1.3},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e);
}

// PPX630 and PPX640: the surface resistivity at 6e15 ohm and the volume
// resistivity's lower bound at 1e13 ohm-m, the dielectric lines to
// IEC 60250 (PPX630's permittivity one constant).
TEST(PPE_PPsP00_NorylPpoAndPpx600Grades, ResistivitiesAndDielectricLines) {
  for (long uid : {PPX630, PPX640}) expectResistivities(run(), uid, 6e15, 1e13);
  expectDielectric(run(), PPX630, 2.4, 2.4, 0.0003, 0.001);
  expectDielectric(run(), PPX640, 2.8, 2.9, 0.0003, 0.0004);
  EXPECT_EQ(std::string::npos,
            str(run().at(PPX630, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquation(0)).find('x'));
  EXPECT_EQ(str(run().at(PPX630, P::DISSIPATION_FACTOR, 0, 0).note),
            str(run().at(PPX640, P::DISSIPATION_FACTOR, 0, 0).note));
  for (long uid : {PPX830, PPX630, PPX630F, PPX640, PPX640F}) expectVersionsAndReference(run(), uid, ppxSheet());
}

}  // namespace
