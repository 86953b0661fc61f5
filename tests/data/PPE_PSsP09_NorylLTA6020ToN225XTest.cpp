// NORYL LTA6020, N110, N190, N190X and N225X: the records with their
// separator, the data sheets' tensile and flexural values, thermal
// conductivity, volume resistivity stored alike as conductivity, the
// expansion by flow direction with the density along it and the dielectric
// lines; N225X's surface resistivity, room-temperature density and bound
// resistivity.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP08_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long LTA6020 = 12177, N110 = 12178, N190 = 12179, N190X = 12180, N225X = 12181;

const PPE_PSs& run() { return classRun(9, 6); }

// clang-format off
const Record RECORDS[] = {
    {LTA6020, "NORYL LTA6020", 0, 0, 0, 10, 5},
    {-1, "-----", 0, 0, 0, 0, 0},
    {N110, "NORYL N110", 0, 0, 0, 12, 8},
    {N190, "NORYL N190", 0, 0, 0, 12, 8},
    {N190X, "NORYL N190X", 0, 0, 0, 12, 8},
    {N225X, "NORYL N225X", 0, 0, 0, 2, 8},
};
// clang-format on

// All five are non-reinforced blends: the first three notes open with the
// Vicat temperature (LTA6020's under 120 N), the flame-retardant N190X and
// N225X with their UL rating and RTI before it.
TEST(PPE_PSsP09, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {LTA6020, N110, N190, N190X, N225X})
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ(0u, str(run().byId(LTA6020).getMaterialNote()).find("Vicat softening temperature (B, 120 N) = $$"));
  for (long uid : {N110, N190})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  const struct {
    long uid;
    std::string ul;
  } flameRetardant[] = {{N190X, str(UserLabels::getULFlammability("HB/V-0", "1.02/1.47", "1.5 mm", 95))},
                        {N225X, str(UserLabels::getULFlammability("V-0", "1.5", "1.5 mm", 95))}};
  for (const auto& g : flameRetardant) {
    const std::string note = str(run().byId(g.uid).getMaterialNote());
    EXPECT_EQ(0u, note.find(g.ul + ", Vicat softening temperature (B, 50 N) = $$")) << g.uid;
    EXPECT_NE(std::string::npos, note.find(", breakdown strength (in oil, LL(3.2 mm)LL) = DS(")) << g.uid;
  }
}

// Every set cites the NORYL sheet with the default version, but N225X's
// surface resistivity, version 992.
TEST(PPE_PSsP09, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{LTA6020, 15}, {N110, 20}, {N190, 20}, {N190X, 20}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, norylSheet()));
  EXPECT_EQ(10, expectAllCiteWithSurface(run(), N225X, norylSheet()));
}

// LTA6020 to ISO 527 with its flexural values to ASTM D790 at 2.6 mm/min,
// N110 and N190 to ISO, N190X to ASTM; N225X's yield strength and
// elongation to ASTM D638 at 50 mm/min, no tensile modulus, and its
// flexural values at 2.6 mm/min.
TEST(PPE_PSsP09, TensileAndFlexuralValues) {
  const Standards isoWithD790 = {"ISO 527", "ISO(527)ISO", "ASTM D790", "ASTM(D790)ASTM", 50, 1, 2.6};
  expectSheet(run(), {LTA6020, 71, 8, 2.68, 105, 2.58}, isoWithD790, norylSheet());
  expectSheet(run(), {N110, 45, 30, 2.2, 60, 2}, iso(), norylSheet());
  expectSheet(run(), {N190, 50, 20, 2.3, 75, 2.2}, iso(), norylSheet());
  expectSheet(run(), {N190X, 60, 9, 2.58, 98, 2.5}, astm(), norylSheet());
  // N225X: the same layout as an ASTM sheet at 2.6 mm/min, less the modulus.
  const Standards at26 = {"ASTM D638", "ASTM(D638)ASTM", "ASTM D790", "ASTM(D790)ASTM", 50, 50, 2.6};
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const struct {
    int property;
    double value;
    std::string phase, orientation, note;
  } rows[] = {
      {P::YIELD_STRENGTH, 66, at26.tensile, speedLabel(50), speedNote(50) + ", " + at26.tensileMarkup},
      {P::PERCENT_ELONGATION, 17, std::string(at26.tensile) + ", " + speedLabel(50), brk,
       speedNote(50) + ", " + at26.tensileMarkup + ", " + brk},
      {P::FLEXURAL_STRENGTH, 99, std::string(at26.flexural) + ", " + speedLabel(2.6), tty,
       tty + ", " + speedNote(2.6) + ", " + at26.flexuralMarkup},
      {P::FLEXURAL_MODULUS, 2.49, at26.flexural, speedLabel(2.6), speedNote(2.6) + ", " + at26.flexuralMarkup},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run().at(N225X, r.property, 0, 0);
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9);
    EXPECT_EQ(r.phase, run().phaseLabel(N225X, r.property, 0));
    EXPECT_EQ(r.orientation, run().orientationLabel(N225X, r.property, 0, 0));
    EXPECT_EQ(r.note, str(d.note));
  }
  EXPECT_FALSE(run().byId(N225X).getAvailableProperty(P::ELASTIC_MODULUS));
}

// LTA6020 one value for both directions; N190X's coefficients measured to
// ASTM E831; all from -40 to 40 C.  N225X has no expansion, only its
// room-temperature density with an empty note; LTA6020 no conductivity,
// resistivity or dielectric line.
TEST(PPE_PSsP09, ExpansionAndDensity) {
  expectExpansion(run(), {LTA6020, 233, 313.16, 8e-5, 8e-5, 1.13, true}, "ISO(11359-2)ISO", norylSheet());
  expectExpansion(run(), {N110, 233, 313.16, 7e-5, 9e-5, 1.05, false}, "ISO(11359-2)ISO", norylSheet());
  expectExpansion(run(), {N190, 233, 313.16, 7e-5, 9e-5, 1.10, false}, "ISO(11359-2)ISO", norylSheet());
  expectExpansion(run(), {N190X, 233, 313.16, 7.7e-5, 8.1e-5, 1.13, false}, "ASTM(E831)ASTM", norylSheet());
  // N110 and N190 share their expansion coefficients, yet each has its own
  // density line.
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(N110, p, 0, o).getEquation(0)), str(run().at(N190, p, 0, o).getEquation(0)));
    }
  const BlockOfData& rho = run().at(N225X, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(1.11, valueAt(rho, P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ("", str(rho.note));
  for (int p : {P::DL_L, P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::MTE, P::CTE})
    EXPECT_FALSE(run().byId(N225X).getAvailableProperty(p)) << p;
  for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    EXPECT_FALSE(run().byId(LTA6020).getAvailableProperty(p)) << p;
}

// The thermal conductivities to ISO 8302; the volume resistivities, N110
// and N190 to IEC 60093, N190X to ASTM D257, N225X's as a bound noted per
// pass (minimum for the resistivity, maximum for the conductivity), its
// surface resistivity noted by the volume resistivity's bound.
TEST(PPE_PSsP09, ConductivityAndResistivity) {
  expectConductivity(run(), N110, 0.0022);
  expectConductivity(run(), N190, 0.0025);
  expectConductivity(run(), N190X, 0.0024);
  expectResistivityPair(run(), N110, 1e13);
  expectResistivityPair(run(), N190, 1e13);
  expectResistivityPairNoted(run(), N190X, "ASTM(D257)ASTM", 1.8e14);
  // The same value in both passes, the conductivity reading its reciprocal.
  EXPECT_NEAR(2.8e14, run().value(N225X, P::ELECTRICAL_RESISTIVITY, 0, -1, 293), 1e5);
  EXPECT_NEAR(1 / 2.8e14, run().value(N225X, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-22);
  EXPECT_EQ(str(run().at(N225X, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
            str(run().at(N225X, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "ASTM(D257)ASTM"))),
              str(run().at(N225X, p, 0).note))
        << p;
  }
  expectSurfaceResistivity(
      run(), N225X,
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "ASTM(D257)ASTM")), 1e14);
}

// N110 and N190 to IEC 60250, N190X and N225X to ASTM D150 (N190X's values
// at 100 Hz and 100 kHz); N110's dielectric constant one value at both
// frequencies.
TEST(PPE_PSsP09, DielectricLines) {
  expectIec60250Lines(run(), N110, {2.6, 2.6, 0.004, 0.001});
  expectIec60250Lines(run(), N190, {2.7, 2.6, 0.0004, 0.0009});
  expectDielectricLines(run(), N190X, "ASTM D150", "ASTM(D150)ASTM", {2.74, 2.6, 0.013, 0.0055},
                        {100, 1e5, "100 Hz and 100 kHz"});
  expectDielectricLines(run(), N225X, "ASTM D150", "ASTM(D150)ASTM", {2.69, 2.55, 0.01, 0.007});
}

}  // namespace
