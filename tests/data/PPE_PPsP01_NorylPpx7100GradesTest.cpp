// The non-reinforced NORYL PPX grades (zDefinePPE_PPsP01): records and
// counts, the data sheet's values by standard and speed (PPX7110's yield
// strength with its slipped decimal point, as it stands), the expansion blocks with
// the density along them, PPX7110's resistivities and dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PPsTestSupport.h"

namespace {

using namespace PPE_PPsTest;

constexpr long PPX7110 = 12462, PPX7112 = 12463, PPX7115 = 12464, PPX7115F = 12465, PPX7200U = 12466;

const Run& run() { return classRun(1, 5); }

// clang-format off
const Record RECORDS[] = {
    {PPX7110,  "NORYL PPX7110",  0, 0, 0, 12, 8},
    {PPX7112,  "NORYL PPX7112",  0, 0, 0, 10, 5},
    {PPX7115,  "NORYL PPX7115",  0, 0, 0, 10, 8},
    {PPX7115F, "NORYL PPX7115F", 0, 0, 0, 10, 8},
    {PPX7200U, "NORYL PPX7200U", 0, 0, 0, 10, 10},
};
// clang-format on

// Five PPE blends of no filler, one composition but PPX7200U's, which adds
// its UV stabilizer.
TEST(PPE_PPsP01_NorylPpx7100Grades, AppendsFiveGrades) {
  expectRecords(run(), RECORDS);
  const std::string plain = str(run().record(0).getComposition());
  for (int i = 0; i < 5; ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ(PPE_TYPE, (int)m.getGenericPolymerType()) << i;
    EXPECT_EQ(str(run().record(0).getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(0u, str(m.getComposition()).find(plain)) << i;
    EXPECT_EQ(i == 4, str(m.getComposition()) != plain) << i;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << i;
  }
  EXPECT_EQ(str(run().byId(PPX7115).getMaterialNote()), str(run().byId(PPX7115F).getMaterialNote()));
}

// PPX7110 gives ISO values alone, at phase 0 and 5 mm/min; the others ASTM
// at phase 0, PPX7115, PPX7115F and PPX7200U ISO beside at phase 1, every
// tensile strength and elongation at 50 mm/min; the moduli at 1 mm/min to
// ISO 527, flexural values at 1.3 mm/min to ASTM D790 and 2 to ISO 178.
// PPX7110's yield strength is the data sheet's 3.4 MPa, a slipped decimal
// point (the unfilled grades' run from 33 to 35) that stays as printed.
const SheetValue SHEET[] = {
    {PPX7110, P::YIELD_STRENGTH, 0, "ISO 527", speedLabel(5), "ISO(527)ISO", speedNote(5), true, "", 3.4},
    {PPX7110, P::PERCENT_ELONGATION, 0, "ISO 527, " + speedLabel(5), atBreak(), "ISO(527)ISO", speedNote(5), true,
     ", " + atBreak(), 195},
    {PPX7110, P::ELASTIC_MODULUS, 0, "ISO 527", speedLabel(1), "ISO(527)ISO", speedNote(1), true, "", 1.5},
    {PPX7110, P::FLEXURAL_STRENGTH, 0, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), true, "", 50},
    {PPX7110, P::FLEXURAL_MODULUS, 0, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), true, "", 1.7},
    {PPX7112, P::YIELD_STRENGTH, 0, "ASTM D638", speedLabel(50), "ASTM(D638)ASTM", speedNote(50), true, "", 34},
    {PPX7112, P::PERCENT_ELONGATION, 0, "ASTM D638, " + speedLabel(50), atBreak(), "ASTM(D638)ASTM", speedNote(50),
     true, ", " + atBreak(), 120},
    {PPX7112, P::ELASTIC_MODULUS, 0, "ASTM D638", speedLabel(50), "ASTM(D638)ASTM", speedNote(50), true, "", 1.17},
    {PPX7112, P::FLEXURAL_STRENGTH, 0, "ASTM D790", speedLabel(1.3) + ", " + toYield(), "ASTM(D790)ASTM",
     speedNote(1.3), true, ", " + toYield(), 49},
    {PPX7112, P::FLEXURAL_MODULUS, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 1.34},
    {PPX7115, P::YIELD_STRENGTH, 0, "ASTM D638", speedLabel(50), "ASTM(D638)ASTM", speedNote(50), true, "", 35},
    {PPX7115, P::YIELD_STRENGTH, 1, "ISO 527", speedLabel(50), "ISO(527)ISO", speedNote(50), true, "", 35},
    {PPX7115, P::PERCENT_ELONGATION, 0, "ASTM D638, " + speedLabel(50), atBreak(), "ASTM(D638)ASTM", speedNote(50),
     true, ", " + atBreak(), 125},
    {PPX7115, P::PERCENT_ELONGATION, 1, "ISO 527, " + speedLabel(50), atBreak(), "ISO(527)ISO", speedNote(50), true,
     ", " + atBreak(), 75},
    {PPX7115, P::ELASTIC_MODULUS, 0, "ASTM D638", speedLabel(50), "ASTM(D638)ASTM", speedNote(50), true, "", 1.24},
    {PPX7115, P::ELASTIC_MODULUS, 1, "ISO 527", speedLabel(1), "ISO(527)ISO", speedNote(1), true, "", 1.37},
    {PPX7115, P::FLEXURAL_STRENGTH, 0, "ASTM D790", speedLabel(1.3) + ", " + toYield(), "ASTM(D790)ASTM",
     speedNote(1.3), true, ", " + toYield(), 51},
    {PPX7115, P::FLEXURAL_MODULUS, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 1.24},
    {PPX7115F, P::FLEXURAL_STRENGTH, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 51},
    {PPX7115F, P::FLEXURAL_MODULUS, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 1.37},
    {PPX7200U, P::YIELD_STRENGTH, 0, "ASTM D638", speedLabel(50), "ASTM(D638)ASTM", speedNote(50), true, "", 33},
    {PPX7200U, P::YIELD_STRENGTH, 1, "ISO 527", speedLabel(50), "ISO(527)ISO", speedNote(50), true, "", 34},
    {PPX7200U, P::PERCENT_ELONGATION, 0, "ASTM D638, " + speedLabel(50), atBreak(), "ASTM(D638)ASTM", speedNote(50),
     true, ", " + atBreak(), 130},
    {PPX7200U, P::PERCENT_ELONGATION, 1, "ISO 527, " + speedLabel(50), atBreak(), "ISO(527)ISO", speedNote(50), true,
     ", " + atBreak(), 115},
    {PPX7200U, P::ELASTIC_MODULUS, 0, "ASTM D638", speedLabel(50), "ASTM(D638)ASTM", speedNote(50), true, "", 1.24},
    {PPX7200U, P::ELASTIC_MODULUS, 1, "ISO 527", speedLabel(1), "ISO(527)ISO", speedNote(1), true, "", 1.67},
    {PPX7200U, P::FLEXURAL_STRENGTH, 0, "ASTM D790", speedLabel(1.3) + ", " + toYield(), "ASTM(D790)ASTM",
     speedNote(1.3), true, ", " + toYield(), 48},
    {PPX7200U, P::FLEXURAL_STRENGTH, 1, "ISO 178", speedLabel(2) + ", " + toYield(), "ISO(178)ISO", speedNote(2), true,
     ", " + toYield(), 48},
    {PPX7200U, P::FLEXURAL_MODULUS, 0, "ASTM D790", speedLabel(1.3), "ASTM(D790)ASTM", speedNote(1.3), true, "", 1.44},
    {PPX7200U, P::FLEXURAL_MODULUS, 1, "ISO 178", speedLabel(2), "ISO(178)ISO", speedNote(2), true, "", 1.6},
};

TEST(PPE_PPsP01_NorylPpx7100Grades, DataSheetValuesByStandardAndSpeed) { expectSheetValues(run(), SHEET); }

// PPX7110's yield strength is its data sheet's, a tenth of the unfilled
// grades' (a slipped decimal point): ten times it lies among theirs, and
// below its flexural strength, as a ductile blend's does.
TEST(PPE_PPsP01_NorylPpx7100Grades, Ppx7110YieldStrengthIsATenthOfTheUnfilledGrades) {
  const double ys = 10 * run().value(PPX7110, P::YIELD_STRENGTH, 0, 0, 293.15);
  for (long uid : {PPX7112, PPX7115, PPX7200U}) {
    EXPECT_NEAR(run().value(uid, P::YIELD_STRENGTH, 0, 0, 293.15), ys, 0.05 * ys) << uid;
  }
  EXPECT_LT(ys, run().value(PPX7110, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
}

// PPX7115F repeats PPX7115 but its flexural values: every other set the
// same text, labels and note.
TEST(PPE_PPsP01_NorylPpx7100Grades, Ppx7115FRepeatsPpx7115ButItsFlexuralValues) {
  int same = 0;
  DataTest::forEachDataSet(run().byId(PPX7115), [&](int p, int q, int r, const BlockOfData& d) {
    if (p == P::FLEXURAL_STRENGTH || p == P::FLEXURAL_MODULUS) return;
    const BlockOfData& f = run().at(PPX7115F, p, q, r);
    EXPECT_EQ(str(d.getEquation(0)), str(f.getEquation(0))) << p << "|" << q << "|" << r;
    EXPECT_EQ(str(d.note), str(f.note)) << p << "|" << q << "|" << r;
    EXPECT_EQ(run().orientationLabel(PPX7115, p, q, r), run().orientationLabel(PPX7115F, p, q, r));
    ++same;
  });
  EXPECT_EQ(16, same);
}

// PPX7110 from 20 to 60 C to ISO 11359-2 at 0.97 g/cm3, the others from
// -40 to 40 C to ASTM E831 at 0.99 g/cm3.
TEST(PPE_PPsP01_NorylPpx7100Grades, ExpansionAndDensityAlongTheWeightedAverage) {
  const Expansion grades[] = {
      {PPX7110, 293, 333.16, ", ISO(11359-2)ISO", 90e-6, 120e-6, 0.97},
      {PPX7112, 233, 313.16, ", ASTM(E831)ASTM", 155e-6, 72e-6, 0.99},
      {PPX7115, 233, 313.16, ", ASTM(E831)ASTM", 162e-6, 97.2e-6, 0.99},
      {PPX7115F, 233, 313.16, ", ASTM(E831)ASTM", 162e-6, 97.2e-6, 0.99},
      {PPX7200U, 233, 313.16, ", ASTM(E831)ASTM", 99e-6, 108e-6, 0.99},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e);
}

// PPX7110 alone: the surface resistivity at 6e15 ohm, the volume
// resistivity's lower bound at 1e13 ohm-m and constant dielectric lines.
TEST(PPE_PPsP01_NorylPpx7100Grades, Ppx7110ResistivitiesAndDielectricLines) {
  expectResistivities(run(), PPX7110, 6e15, 1e13);
  expectDielectric(run(), PPX7110, 2.2, 2.2, 0.0006, 0.0006);
  for (long uid : {PPX7110, PPX7112, PPX7115, PPX7115F, PPX7200U}) expectVersionsAndReference(run(), uid, ppxSheet());
  for (long uid : {PPX7112, PPX7115, PPX7115F, PPX7200U}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DISSIPATION_FACTOR, 0, 0)) << uid;
  }
}

}  // namespace
