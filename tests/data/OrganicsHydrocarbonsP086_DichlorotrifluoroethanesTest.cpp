// HCFC-123 and HCFC-123a of zDefineOrganicsHydrocarbonsP086: the two
// records with their identity; HCFC-123's sets by property, slot and
// orientation with their identifiers; the liquid, saturated-liquid and gas
// densities with the expansion calculated from them; the vapour series of
// specific heats with the heat capacities 152.9 times them; the
// conductivities, viscosities, surface tension and vapour pressure with
// their labels, references and versions; HCFC-123a's saturated liquid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/OrganicsHydrocarbonsP085_Support.h"
#include "notes/References.h"
#include "notes/ReferencesChemours.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p085;

// Unique IDs of the two records. They are also the first field of every data set identifier, and
// the tests below spell them out there as text ("3419|..." and "17095|18|1|-1"), so a changed ID
// has to be changed in those strings too.
constexpr long HCFC_123 = 3419, HCFC_123A = 17095;
// Element indexes for Row::composition, counted from zero: each is the atomic number less one, as
// carbon is 6 and stands here as 5.
constexpr int C = 5, H = 0, F = 8, CL = 16;

// The class 86 run that all the tests here read. The overloads of expectRecord and
// expectExpansionOf without a Fluids argument read run(), which is class 85, so this one has to be
// passed explicitly.
const Fluids& fluids() { return runP086(); }

// Builds the reference text of a set that cites several sources, in the order given, so the order
// of the list is part of what is checked. The separator goes in only once the text has something
// in it: {a, b} gives a, separator, b, and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& refs) {
  std::string s;
  for (const std::string& r : refs) s += (s.empty() ? "" : str(NoteAndReference::getReferenceSeparator())) + r;
  return s;
}

// The two isomers share formula, composition and molecular weight, so the unique ID, CAS and EC
// numbers and other names are what tell their rows apart. HCFC-123a gives no critical values and
// leaves that member at its default.
TEST(OrganicsHydrocarbonsP086_Dichlorotrifluoroethanes, TheTwoRecords) {
  // The end index is exclusive: two records at positions 0 and 1 put it two past the start.
  EXPECT_EQ(fluids().start() + 2, fluids().end());
  EXPECT_EQ(0, fluids().separators());
  // clang-format off
  const Row ROWS[] = {
      {0, HCFC_123, "CC(C2HCl2F3)CC (HCFC-123)", "306-83-2", "206-190-3", "C H Cl F", "CF3CHCl2 2,2-dichloro 1,1,1-trifluoroethane Freon R-123 Refrigerant freon", {{C, 2}, {H, 1}, {CL, 2}, {F, 3}}, 166.0, 300.97, 152.93, 120, 0, {456.82, 3.668}},
      {1, HCFC_123A, "CC(C2HCl2F3)CC (HCFC-123a)", "354-23-4", "206-549-4", "C H Cl F", "1,2-dichloro 1,1,2-trifluoroethane Freon R-123 Refrigerant freon", {{C, 2}, {H, 1}, {CL, 2}, {F, 3}}, 195.2, 302.6, 152.93, 6, 0},
  };
  // clang-format on
  for (const Row& r : ROWS) expectRecord(fluids(), r);
  // expectRecord compares the note with what criticalNote builds from the same numbers. The
  // literal here pins the wording, markers and rounding themselves: 456.82 is written as 456.8 and
  // 3.668 as 3.67.
  EXPECT_EQ("critical point: $$456.8K$$ and SS(3.67 MPa)SS", str(fluids().record(0).getMaterialNote()));
}

// Every set of HCFC-123 by property, slot and orientation count (-1 at
// phase level), each identified by the unique ID and its place; no phase
// 0, and no phase both at phase level and in orientations.
TEST(OrganicsHydrocarbonsP086_Dichlorotrifluoroethanes, TheSetsOfHcfc123ByPropertyAndSlot) {
  using Place = std::tuple<int, int, bool>;  // property, phase, orientation level
  // A place not seen before starts at zero, so the map ends up holding just the places that carry
  // data.
  std::map<Place, int> counted;
  DataTest::forEachDataSet(fluids().record(0), [&](int p, int phase, int o, const BlockOfData& d) {
    // The orientation number is reduced to whether there is one, so the sixteen vapour series of a
    // property fall under a single key with the count 16, while a phase-level set (o = -1) gets a
    // key of its own.
    ++counted[Place(p, phase, o >= 0)];
    EXPECT_EQ("3419|" + std::to_string(p) + "|" + std::to_string(phase) + "|" + std::to_string(o),
              str(d.getDatasetUniqueIdentifierStr()));
  });
  // The phase number is a slot, not a fixed state of matter: slot 2 is the saturated liquid for
  // the conductivity, the vapour for the heat capacity and the gas for the viscosity. The sets
  // listed here add up to 52; the loop below adds the density and expansion sets, which is why the
  // map is not const.
  std::map<Place, int> EXPECTED = {{Place(P::THERMAL_CONDUCTIVITY, 1, true), 2},
                                   {Place(P::THERMAL_CONDUCTIVITY, 2, false), 1},
                                   {Place(P::THERMAL_CONDUCTIVITY, 3, true), 4},
                                   {Place(P::THERMAL_CONDUCTIVITY, 4, true), 1},
                                   {Place(P::SPECIFIC_HEAT, 1, false), 1},
                                   {Place(P::SPECIFIC_HEAT, 2, true), 16},
                                   {Place(P::HEAT_CAPACITY, 1, false), 1},
                                   {Place(P::HEAT_CAPACITY, 2, true), 16},
                                   {Place(P::THERMAL_DIFFUSIVITY, 1, false), 1},
                                   {Place(P::VISCOSITY, 1, true), 6},
                                   {Place(P::VISCOSITY, 2, true), 1},
                                   {Place(P::SURFACE_TENSION, 2, false), 1},
                                   {Place(P::VAPOR_PRESSURE, 1, false), 1}};
  // The expansion properties are laid out exactly like the density, since expectExpansionOf looks
  // for them at the same phase and orientation. Each of the four has 3 + 1 + 13 = 17 sets, 68
  // together, which with the 52 above makes the 120 curves of the record's row.
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), fluids().phaseLabel(HCFC_123, p, 1));
    EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), fluids().phaseLabel(HCFC_123, p, 3));
    EXPECTED[Place(p, 1, true)] = 3;
    EXPECTED[Place(p, 2, false)] = 1;
    EXPECTED[Place(p, 3, true)] = 13;
  }
  // Comparing whole maps fails on a set at an unexpected place as well as on a missing one or a
  // wrong count.
  EXPECT_EQ(EXPECTED, counted);
  EXPECT_EQ(str(PhaseOrientationNames::VAPOR_PHASE), fluids().phaseLabel(HCFC_123, P::HEAT_CAPACITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::VAPOR_PHASE), fluids().phaseLabel(HCFC_123, P::THERMAL_CONDUCTIVITY, 4));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), fluids().phaseLabel(HCFC_123, P::VAPOR_PRESSURE, 1));
  // The surface tension sits in slot 2 with nothing in slot 1, so a property's slots need not be
  // filled from 1 up.
  EXPECT_EQ(nullptr, fluids().find(HCFC_123, P::SURFACE_TENSION, 1));
}

// The liquid isobars at 2, 10 and 20 MPa of the 1992 viscosity article,
// the 2004 saturated liquid (version 948) and the 13 gas isobars of the
// 1993 article, each density with its dL/L, MTE and CTE: the liquid's
// noted as calculated from the density, the gas's by the bare label with
// 353 K as reference.
TEST(OrganicsHydrocarbonsP086_Dichlorotrifluoroethanes, TheDensitiesAndTheirExpansion) {
  const char* const LIQUID[] = {"2 MPa", "10 MPa", "20 MPa"};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(LIQUID[o]);
    const BlockOfData& d = fluids().at(HCFC_123, P::DENSITY, 1, o);
    EXPECT_EQ(at(LIQUID[o]), fluids().orientationLabel(HCFC_123, P::DENSITY, 1, o));
    EXPECT_EQ(at(LIQUID[o]), str(d.getNote()));
    EXPECT_NE(std::string::npos, str(d.getReference()).find("v13, No. 3, p401 (1992)"));
    // Only the 20 MPa isobar runs on to 418.16 K; the other two end at 373.16 K.
    expectBreakpoints(d, {233, o == 2 ? 418.16 : 373.16});
    // The article's own 2 MPa expansion: its CTE and MTE are lines, within
    // 1 % of the slope and the mean of its cubic dL/L.
    expectExpansionOf(fluids(), HCFC_123, 1, o, 3e-5, 293, true, o == 0 ? 1e-2 : 0);
    // Compression makes the liquid denser, so each isobar must lie above the one before it. This
    // relies on the pressures being listed in rising order and on 300 K lying inside all three
    // ranges.
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::DENSITY, 300), valueAt(fluids().at(HCFC_123, P::DENSITY, 1, o - 1), P::DENSITY, 300));
    }
  }
  // Without an orientation argument the set is looked up at phase level.
  const BlockOfData& sat = fluids().at(HCFC_123, P::DENSITY, 2);
  EXPECT_EQ("948", str(sat.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P1225_2004), str(sat.getReference()));
  expectExpansionOf(fluids(), HCFC_123, 2, -1, 3.5e-5);

  // In orientation order, rising by 0.025 MPa. The first text serves only as the trace, because
  // that set carries the one-atmosphere label instead.
  const char* const GAS[] = {"0.1 MPa",   "0.125 MPa", "0.15 MPa",  "0.175 MPa", "0.2 MPa",   "0.225 MPa", "0.25 MPa",
                             "0.275 MPa", "0.3 MPa",   "0.325 MPa", "0.35 MPa",  "0.375 MPa", "0.4 MPa"};
  for (int o = 0; o < 13; ++o) {
    SCOPED_TRACE(GAS[o]);
    const BlockOfData& d = fluids().at(HCFC_123, P::DENSITY, 3, o);
    const std::string label = o == 0 ? atm() : at(GAS[o]);
    EXPECT_EQ(label, fluids().orientationLabel(HCFC_123, P::DENSITY, 3, o));
    EXPECT_EQ(label, str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993), str(d.getReference()));
    // The isobars up to 0.2 MPa (indexes 0 to 4) start at 313 K, the denser ones at 353 K. The
    // decimal in 353.0 makes the whole conditional a double; as an int it would be a narrowing
    // conversion inside a braced list of doubles.
    expectBreakpoints(d, {o < 5 ? 313 : 353.0, 373.16});
    // The reference is 353 K because the default 293 K lies below every gas range, while 353 K is
    // inside or at the start of each. With the last argument false, the expansion sets must carry
    // the density's note and nothing after it.
    expectExpansionOf(fluids(), HCFC_123, 3, o, 2e-6, 353, false);
    if (o > 0) {
      // 360 K is inside all thirteen ranges, including those that begin at 353 K.
      EXPECT_GT(valueAt(d, P::DENSITY, 360), valueAt(fluids().at(HCFC_123, P::DENSITY, 3, o - 1), P::DENSITY, 360));
    }
  }
}

// The data sheet's specific heats and heat capacities: the saturated
// liquid in two segments and the sixteen vapour orientations (the dilute
// gas, 2 to 200 psi, at saturation) with their breakpoints and versions;
// every heat capacity 152.9 times its specific heat, segment by segment.
TEST(OrganicsHydrocarbonsP086_Dichlorotrifluoroethanes, TheHeatCapacitiesAre152p9TimesTheSpecificHeats) {
  // One vapour orientation. The breakpoints number one more than the segments, so {290, 320,
  // 373.16} describes two segments meeting at 320 K.
  struct Vapour {
    const char* label;
    std::vector<double> x;
    const char* version;
  };
  // The index in this table is the orientation number: 0 the dilute gas, 1 to 14 the isobars by
  // rising pressure, 15 the saturated vapour. The comparisons between neighbours below depend on
  // that order. The isobars start later as the pressure rises, from 255 K at 2 psi to 398 K at 200
  // psi.
  const Vapour SERIES[] = {{"dilute gas", {255, 449.83}, "980 982"}, {"2 psi", {255, 310}, "982"},
                           {"5 psi", {273, 333.16}, "982"},          {"10 psi", {290, 320, 373.16}, "982"},
                           {"14.7 psi", {301, 343, 408.16}, "982"},  {"20 psi", {309, 363.16}, "982"},
                           {"30 psi", {323, 418.16}, "982"},         {"40 psi", {332, 388.16}, "982"},
                           {"60 psi", {345, 448.16}, "982"},         {"80 psi", {357, 433.16}, "982"},
                           {"100 psi", {366, 449.83}, "982"},        {"125 psi", {376, 449.83}, "982"},
                           {"150 psi", {385, 449.83}, "982"},        {"175 psi", {392, 449.83}, "982"},
                           {"200 psi", {398, 449.83}, "982"},        {"at saturation", {255, 370, 401}, "982"}};
  const std::string sheet = str(ReferencesChemours::FREON_123_134a_C_11317_PDF);
  auto expectTwins = [&](const BlockOfData& cp, const BlockOfData& hc) {
    EXPECT_EQ(str(cp.getNote()), str(hc.getNote()));
    EXPECT_EQ(sheet, str(hc.getReference()));
    EXPECT_EQ(sheet, str(cp.getReference()));
    EXPECT_EQ(str(cp.getAddEditHistoryVersionStr()), str(hc.getAddEditHistoryVersionStr()));
    // An assertion rather than an expectation, since the next loop indexes both sets by the
    // segment count of the first. It leaves only this lambda, so the caller goes on with the next
    // orientation.
    ASSERT_EQ(cp.getNumOfEqu(), hc.getNumOfEqu());
    // The bound is inclusive because n segments have n + 1 breakpoints.
    for (int k = 0; k <= cp.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(cp.getTemperature(k), hc.getTemperature(k));
    // The factor is 152.9 and not the record's 152.93: the two differ by about 2e-4 of the value,
    // a hundred times the tolerance, so the heat capacities cannot be checked with the molecular
    // weight from the row.
    for (double T : Alcohols::overRange(cp))
      EXPECT_NEAR(152.9 * valueAt(cp, P::SPECIFIC_HEAT, T), valueAt(hc, P::HEAT_CAPACITY, T),
                  2e-6 * valueAt(hc, P::HEAT_CAPACITY, T))
          << T;
  };
  expectTwins(fluids().at(HCFC_123, P::SPECIFIC_HEAT, 1), fluids().at(HCFC_123, P::HEAT_CAPACITY, 1));
  expectBreakpoints(fluids().at(HCFC_123, P::SPECIFIC_HEAT, 1), {253, 369, 423.16});
  for (int o = 0; o < 16; ++o) {
    const Vapour& v = SERIES[o];
    SCOPED_TRACE(v.label);
    const BlockOfData& cp = fluids().at(HCFC_123, P::SPECIFIC_HEAT, 2, o);
    // Only the isobars pass through the pressure label; the dilute gas takes its name from the
    // shared constants and "at saturation" is used as it stands.
    std::string label = v.label;
    if (o == 0)
      label = str(PhaseOrientationNames::DILUTE_GAS);
    else if (o < 15)
      label = at(v.label);
    EXPECT_EQ(label, fluids().orientationLabel(HCFC_123, P::SPECIFIC_HEAT, 2, o));
    EXPECT_EQ(label, fluids().orientationLabel(HCFC_123, P::HEAT_CAPACITY, 2, o));
    EXPECT_EQ(label, str(cp.getNote()));
    EXPECT_EQ(v.version, str(cp.getAddEditHistoryVersionStr()));
    expectBreakpoints(cp, v.x);
    expectTwins(cp, fluids().at(HCFC_123, P::HEAT_CAPACITY, 2, o));
    // The vapour holds more heat, the higher its pressure.
    if (o > 1 && o < 15) {
      // Orientation 1 is left out because the one below it is the dilute gas, and 15 because
      // saturation is not an isobar.
      const BlockOfData& below = fluids().at(HCFC_123, P::SPECIFIC_HEAT, 2, o - 1);
      // One kelvin above the later of the two starts, so that both curves are inside their ranges.
      // For 20 psi against 14.7 psi that is max(309, 301) + 1 = 310 K.
      const double T = std::max(cp.getTemperature(0), below.getTemperature(0)) + 1;
      // Skips a pair whose ranges do not overlap, where the lower isobar would be read past its
      // last breakpoint.
      if (T < below.getTemperature(below.getNumOfEqu())) {
        EXPECT_GT(valueAt(cp, P::SPECIFIC_HEAT, T), valueAt(below, P::SPECIFIC_HEAT, T)) << T;
      }
    }
    // The dilute gas is the lower bound for every series, and its range of 255 to 449.83 K covers
    // each start. The small subtraction is for orientation 0, which is compared with itself and
    // would otherwise fail a strict comparison.
    EXPECT_GT(
        valueAt(cp, P::SPECIFIC_HEAT, cp.getTemperature(0) + 1),
        valueAt(fluids().at(HCFC_123, P::SPECIFIC_HEAT, 2, 0), P::SPECIFIC_HEAT, cp.getTemperature(0) + 1) - 1e-12);
  }
}

// The conductivities (liquid at one atmosphere and 5 MPa, the saturated
// liquid from 159 K, the gas at one atmosphere to 0.4 MPa, the vapour),
// the diffusivity, the viscosities (liquid from one atmosphere to 20 MPa,
// the gas), the surface tension and the vapour pressure with their notes,
// references and versions.
TEST(OrganicsHydrocarbonsP086_Dichlorotrifluoroethanes, TheTransportSetsAndTheVapourPressure) {
  const std::string hotWire92 = str(ReferencesInternationalJournalOfThermophysics::IJTP_P957_1992_TC_BASE_NOTE);
  const std::string hotWire93 = str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993_TC_BASE_NOTE);
  const std::string sheet = str(ReferencesChemours::FREON_123_134a_C_11317_PDF);
  // Label and note are kept apart because the note may go on after the label with the article's
  // base note.
  struct Conductivity {
    int phase, o;
    std::string label, note, ref;
    double low, high;
    const char* version;
  };
  // Slot 2 has no row since the saturated liquid is a phase-level set without an orientation
  // label; it is checked after the loop.
  const Conductivity K[] = {
      {1, 0, atm(), atm() + ", " + hotWire92, str(ReferencesInternationalJournalOfThermophysics::IJTP_P957_1992), 253,
       303.16, "982"},
      {1, 1, at("5 MPa"), at("5 MPa") + ", " + hotWire92,
       str(ReferencesInternationalJournalOfThermophysics::IJTP_P957_1992), 263, 353.16, "982"},
      {3, 0, atm(), atm(),
       joined({str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993), str(References::JCED_2001)}), 280,
       373.16, "982"},
      {3, 1, at("0.2 MPa"), at("0.2 MPa") + ", " + hotWire93,
       str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993), 333, 373.16, "982"},
      {3, 2, at("0.3 MPa"), at("0.3 MPa") + ", " + hotWire93,
       str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993), 353, 373.16, "982"},
      {3, 3, at("0.4 MPa"), at("0.4 MPa") + ", " + hotWire93,
       str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993), 353, 373.16, "982"},
      {4, 0, atm(), atm() + ", " + hotWire92, str(ReferencesInternationalJournalOfThermophysics::IJTP_P957_1992), 303,
       363.16, "974"}};
  for (const Conductivity& k : K) {
    SCOPED_TRACE(k.label);
    const BlockOfData& d = fluids().at(HCFC_123, P::THERMAL_CONDUCTIVITY, k.phase, k.o);
    EXPECT_EQ(k.label, fluids().orientationLabel(HCFC_123, P::THERMAL_CONDUCTIVITY, k.phase, k.o));
    EXPECT_EQ(k.note, str(d.getNote()));
    EXPECT_EQ(k.ref, str(d.getReference()));
    EXPECT_EQ(k.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {k.low, k.high});
    // The liquid conducts less as it warms, the gas and vapour more.
    EXPECT_EQ(k.phase == 1, valueAt(d, P::THERMAL_CONDUCTIVITY, k.low) > valueAt(d, P::THERMAL_CONDUCTIVITY, k.high));
  }
  // Pressure raises the liquid's conductivity. 300 K is inside both ranges, though the
  // one-atmosphere set ends soon after, at 303.16 K.
  EXPECT_GT(valueAt(fluids().at(HCFC_123, P::THERMAL_CONDUCTIVITY, 1, 1), P::THERMAL_CONDUCTIVITY, 300),
            valueAt(fluids().at(HCFC_123, P::THERMAL_CONDUCTIVITY, 1, 0), P::THERMAL_CONDUCTIVITY, 300));
  const BlockOfData& ksat = fluids().at(HCFC_123, P::THERMAL_CONDUCTIVITY, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + ", pressure varied up to SS(10 MPa)SS",
            str(ksat.getNote()));
  EXPECT_EQ(joined({sheet, str(ReferencesInternationalJournalOfThermophysics::IJTP_2015)}), str(ksat.getReference()));
  expectBreakpoints(ksat, {159, 394.12});
  const BlockOfData& diffusivity = fluids().at(HCFC_123, P::THERMAL_DIFFUSIVITY, 1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(diffusivity.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(diffusivity.getReference()));

  const char* const PRESSURES[] = {"0.1 MPa", "2 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
  // Upper limits matched to PRESSURES by index. They do not rise steadily: the 2 MPa set ends
  // first, at 323.16 K.
  const double HIGH[] = {355.23, 323.16, 373.16, 418.16, 418.16, 418.16};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = fluids().at(HCFC_123, P::VISCOSITY, 1, o);
    const std::string label = o == 0 ? atm() : at(PRESSURES[o]);
    EXPECT_EQ(label, fluids().orientationLabel(HCFC_123, P::VISCOSITY, 1, o));
    EXPECT_EQ(label, str(d.getNote()));
    EXPECT_EQ(o == 0 ? "974" : "982", str(d.getAddEditHistoryVersionStr()));
    // Checks both ways: the one-atmosphere set must cite the data sheet and the others must not.
    EXPECT_EQ(o == 0, str(d.getReference()) == sheet);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    expectBreakpoints(d, {o == 0 ? 234 : 233.0, HIGH[o]});
    // The one-atmosphere set stays out of these checks: it has no predecessor, cites another
    // source and starts at 234 K, so 233 K would be outside its range.
    if (o > 0) {
      // The viscosities under pressure come from the same article as the liquid density isobars.
      EXPECT_EQ(str(fluids().at(HCFC_123, P::DENSITY, 1, 0).getReference()), str(d.getReference()));
      EXPECT_GT(valueAt(d, P::VISCOSITY, 300),
                valueAt(fluids().at(HCFC_123, P::VISCOSITY, 1, o - 1), P::VISCOSITY, 300));
      EXPECT_GT(valueAt(d, P::VISCOSITY, 233), valueAt(d, P::VISCOSITY, HIGH[o]));
    }
  }
  const BlockOfData& gas = fluids().at(HCFC_123, P::VISCOSITY, 2, 0);
  EXPECT_EQ(atm(), str(gas.getNote()));
  EXPECT_EQ(joined({str(ReferencesInternationalJournalOfThermophysics::IJTP_P1225_2004), sheet}),
            str(gas.getReference()));
  EXPECT_EQ("948 974", str(gas.getAddEditHistoryVersionStr()));

  const BlockOfData& st = fluids().at(HCFC_123, P::SURFACE_TENSION, 2);
  EXPECT_EQ("in HFC-123 vapor", str(st.getNote()));
  EXPECT_EQ("948", str(st.getAddEditHistoryVersionStr()));
  const BlockOfData& vp = fluids().at(HCFC_123, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ("948 982 990", str(vp.getAddEditHistoryVersionStr()));
  const std::string ref = str(vp.getReference());
  // Searching backwards from position 0 can match only at the very start, so this requires the
  // text to begin with these two references in this order. Further references may follow, and the
  // next check looks for one of them.
  EXPECT_EQ(0u, ref.rfind(joined({str(ReferencesChemours::FREON_123_PDF),
                                  str(ReferencesInternationalJournalOfThermophysics::IJTP_1989)}),
                          0));
  EXPECT_NE(std::string::npos, ref.find("v23, No. 5, p731 (1994)"));
  expectBreakpoints(vp, {170, 458.16});
}

// HCFC-123a: six phase-level sets of the saturated liquid at phase 1, the
// 1991 density with its expansion and viscosity, the 1989 vapour pressure
// measured at constant volume.
TEST(OrganicsHydrocarbonsP086_Dichlorotrifluoroethanes, TheSaturatedLiquidOfHcfc123a) {
  // The six are the density, its three expansion sets, the viscosity and the vapour pressure, as
  // the record's row counts them.
  int sets = 0;
  DataTest::forEachDataSet(fluids().record(1), [&](int p, int phase, int o, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ(1, phase) << p;
    EXPECT_EQ(-1, o) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), fluids().phaseLabel(HCFC_123A, p, 1));
    EXPECT_EQ(p == P::VAPOR_PRESSURE ? "980" : "982", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(6, sets);
  // An orientation of -1 means the phase-level sets, for which the helper compares phase labels
  // but no orientation labels. The defaults apply: 293 K as reference, and a note that adds the
  // calculation to the density's own.
  expectExpansionOf(fluids(), HCFC_123A, 1, -1, 3e-5);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + ", " +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_1991_BASE_NOTE),
            str(fluids().at(HCFC_123A, P::VISCOSITY, 1).getNote()));
  const BlockOfData& vp = fluids().at(HCFC_123A, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ("measured at constant volume", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1989), str(vp.getReference()));
  // Unlike the identifiers built from loop variables for HCFC-123, this literal fixes the property
  // number itself: unique ID, property 18 for the vapour pressure, phase 1, and -1 for no
  // orientation.
  EXPECT_EQ("17095|18|1|-1", str(vp.getDatasetUniqueIdentifierStr()));
}

}  // namespace
