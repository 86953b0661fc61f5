// NORYL N300X, N802, N850, N1050, N1150 and N1250: the records (no
// separator), the data sheets' tensile and flexural values (N300X and
// N1150 with a second flexural modulus, N1150 its modulus to ASTM and ISO,
// N802 and N1050 without test conditions), the expansion by flow direction
// with the density along it or one value of the solid, and N300X's and
// N1050's resistivities.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP08_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long N300X = 12182, N802 = 12239, N850 = 12183, N1050 = 12184, N1150 = 12185, N1250 = 12186;

const PPE_PSs& run() { return classRun(10, 6); }

// clang-format off
const Record RECORDS[] = {
    {N300X, "NORYL N300X", 0, 0, 0, 12, 9},
    {N802, "NORYL N802", 0, 0, 0, 4, 4},
    {N850, "NORYL N850", 0, 0, 0, 10, 5},
    {N1050, "NORYL N1050", 0, 0, 0, 4, 5},
    {N1150, "NORYL N1150", 0, 0, 0, 10, 7},
    {N1250, "NORYL N1250", 0, 0, 0, 10, 5},
};
// clang-format on

// All non-reinforced; N1050 gives its dielectric values at 50/60 Hz in its
// composition.  N802 and N1050 carry no note, N300X its UL rating and RTI
// before the Vicat temperature, the others the Vicat temperature alone.
TEST(PPE_PSsP10, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  const std::string plain = "non-reinforced PPE/PS blend", vicat = "Vicat softening temperature (B, 50 N) = $$";
  for (long uid : {N300X, N802, N850, N1150, N1250}) EXPECT_EQ(plain, str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ(plain + ", " + str(UserLabels::DC_DF_single_value("50/60 Hz", "2.78", "0.003")),
            str(run().byId(N1050).getComposition()));
  for (long uid : {N802, N1050}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  for (long uid : {N850, N1150, N1250}) {
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(0u, note.find(vicat)) << uid;
    EXPECT_EQ(note.size() - 3, note.find("C$$")) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(N300X).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("V-0", "1.55", "1.5 mm", 105)) + ", " + vicat));
}

// Every set cites the NORYL sheet, the surface resistivities of N300X and
// N1050 with version 992, all others the default version.
TEST(PPE_PSsP10, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{N300X, 21}, {N802, 8}, {N850, 15}, {N1050, 9}, {N1150, 17}, {N1250, 15}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCiteWithSurface(run(), g.uid, norylSheet()));
}

// N300X, N850, N1150 and N1250 to ASTM (N300X's and N1150's modulus at 5
// mm/min); N1150's ISO 527 modulus at phase 1; the second flexural moduli
// at orientation 1 of the ASTM phase, N300X's at 2.6 mm/min, N1150's at 2
// mm/min noted to ISO 178; N802 and N1050 without test conditions.
TEST(PPE_PSsP10, TensileAndFlexuralValues) {
  expectSheet(run(), {N300X, 74, 7.6, 2.38, 110, 2.65}, astm(5), norylSheet());
  expectSheet(run(), {N850, 62, 18, 2.62, 96, 2.41}, astm(), norylSheet());
  expectSheet(run(), {N1150, 75, 8, 2.7, 117, 3.05}, astm(5), norylSheet());
  expectSheet(run(), {N1250, 77, 15, 2.7, 120, 2.8}, astm(), norylSheet());
  const BlockOfData& eIso = run().at(N1150, P::ELASTIC_MODULUS, 1, 0);
  EXPECT_NEAR(2.65, valueAt(eIso, P::ELASTIC_MODULUS, 293.15), 1e-9);
  EXPECT_EQ("ISO 527", run().phaseLabel(N1150, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(speedLabel(1), run().orientationLabel(N1150, P::ELASTIC_MODULUS, 1, 0));
  EXPECT_EQ(speedNote(1) + ", ISO(527)ISO", str(eIso.note));
  const struct {
    long uid;
    double speed, value;
    std::string markup;
  } second[] = {{N300X, 2.6, 2.5, "ASTM(D790)ASTM"}, {N1150, 2, 2.6, "ISO(178)ISO"}};
  for (const auto& g : second) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& d = run().at(g.uid, P::FLEXURAL_MODULUS, 0, 1);
    EXPECT_NEAR(g.value, valueAt(d, P::FLEXURAL_MODULUS, 293.15), 1e-9);
    EXPECT_EQ(speedLabel(g.speed), run().orientationLabel(g.uid, P::FLEXURAL_MODULUS, 0, 1));
    EXPECT_EQ(speedNote(g.speed) + ", " + g.markup, str(d.note));
  }
  expectSolidSheet(run(), {N802, 35, 50, 53, 2.15}, norylSheet());
  expectSolidSheet(run(), {N1050, 63, 40, 98, 2.53}, norylSheet());
}

// The four sheets by flow direction from -40 to 40 C (N300X one value for
// both to ASTM E831); N802 and N1050 one value of the solid from -30 to 30
// C; the densities at 293 K as the sheets give them.
TEST(PPE_PSsP10, ExpansionAndDensity) {
  expectExpansion(run(), {N300X, 233, 313.16, 8e-5, 8e-5, 1.10, true}, "ASTM(E831)ASTM", norylSheet());
  const Expansion grades[] = {
      {N850, 233, 313.16, 7.74e-5, 8.1e-5, 1.13, false},
      {N1150, 233, 313.16, 5.45e-5, 5.75e-5, 1.11, false},
      {N1250, 233, 313.16, 6.12e-5, 6.84e-5, 1.10, false},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", norylSheet());
  expectSingleExpansion(run(), N802, 243, 303.16, 7e-5, 1.08);
  expectSingleExpansion(run(), N1050, 243, 303.16, 7e-5, 1.10);
  // One value, no orientation: N802 and N1050 share their expansion texts.
  for (int p : {P::MTE, P::CTE, P::DL_L}) {
    EXPECT_EQ(str(run().at(N802, p, 0).getEquation(0)), str(run().at(N1050, p, 0).getEquation(0))) << p;
  }
}

// N300X alone has a volume resistivity, to ASTM D257, and dielectric lines
// to ASTM D150; N300X and N1050 alone a surface resistivity.
TEST(PPE_PSsP10, ResistivityAndDielectricLines) {
  expectResistivityPairNoted(run(), N300X, "ASTM(D257)ASTM", 1e15);
  expectSurfaceResistivity(run(), N300X, "ASTM(D257)ASTM", 1e17);
  expectSurfaceResistivity(run(), N1050, "ASTM(D257)ASTM", 1e16);
  expectDielectricLines(run(), N300X, "ASTM D150", "ASTM(D150)ASTM", {2.68, 2.63, 0.0031, 0.009});
  for (long uid : {N802, N850, N1050, N1150, N1250})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                  P::DISSIPATION_FACTOR}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
  for (long uid : {N802, N850, N1150, N1250})
    EXPECT_FALSE(run().byId(uid).getAvailableProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)) << uid;
}

}  // namespace
