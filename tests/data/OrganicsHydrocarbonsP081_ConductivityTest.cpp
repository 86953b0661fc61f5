// HFC-134a's thermal conductivity (zDefineOrganicsHydrocarbonsP081): the
// liquid, gas, vapour and supercritical-fluid isobars and the solid,
// saturated-liquid and dilute-gas sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesChemours.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

// Property passed to each lookup and to valueAt in this file; it is the second field of the
// dataset identifiers, the 1 in "3008|1|3|0".
constexpr int K = P::THERMAL_CONDUCTIVITY;
// Phase slots, the third field of the identifiers: "3008|1|3|0" is the first gas isobar.
// reportRef() also uses VAPOUR for the density, so that number has to fit both properties.
constexpr int SOLID = 0, LIQUID = 1, SATURATED = 2, GAS = 3, VAPOUR = 4, DILUTE = 5, FLUID = 6;

// A negative o selects the set stored for the phase itself, whose identifier ends in -1, as in
// "3008|1|0|-1"; zero or more selects an isobar by its orientation.
const BlockOfData& k(int phase, int o = -1) { return o < 0 ? run().at(UID, K, phase) : run().at(UID, K, phase, o); }
std::string sep() { return str(NoteAndReference::getReferenceSeparator()); }
// The report's citation is read from the density's first vapour isobar instead of being spelled
// out, so the checks here require the conductivity sets to cite exactly the same text as the
// density.
std::string reportRef() { return str(run().at(UID, P::DENSITY, VAPOUR, 0).getReference()); }
// Takes the bare number as text: "0.2" becomes "0.2 MPa" and then "at SS(0.2 MPa)SS".
std::string label(const std::string& mpa) { return str(UserLabels::getPressureMeasuredAtLabel((mpa + " MPa").c_str())); }

// An isobar: its pressure in MPa, range and the citation and version it
// carries.
struct Isobar {
  // Kept as text because the label is built from it character by character; "1" and "1.0" would
  // give different labels.
  const char* mpa;
  // First and last breakpoint in kelvin. Each set listed here is expected to have a single
  // segment, so these two are its whole range.
  double lo, hi;
  // In the liquid table the flag also chooses the note: sets without the report name the hot-wire
  // technique after the pressure.
  bool report;  // the 2000 interlaboratory report is cited (after the article)
  // Compared as a whole string, and not derivable from the flag: the 0.6 MPa gas isobar has no
  // report citation but still carries "982 992".
  const char* version;
};

// The row number is the orientation, so rows must stay in stored order. The upper three stop at
// 293.15 K, which makes 213 K to 293.15 K the range all five share.
const Isobar LIQUID_K[] = {{"1", 213, 370, true, "982 992"},
                           {"5", 213, 370, true, "982 992"},
                           {"10", 213, 293.15, false, "982 992"},
                           {"15", 213, 293.15, false, "982 992"},
                           {"20", 213, 293.15, false, "982 992"}};

// Rows 0 to 9 reach 450 K and rows 10 to 19 end at 363.16 K, the highest temperature all twenty
// share and therefore the one at which the values are compared.
const Isobar GAS_K[] = {
    {"0.1", 273, 450, true, "982 992"},  {"0.2", 283, 450, true, "982 992"},  {"0.3", 283, 450, true, "982 992"},
    {"0.4", 283, 450, true, "982 992"},  {"0.5", 293, 450, true, "982 992"},  {"0.6", 293, 450, false, "982 992"},
    {"0.7", 293, 450, true, "982 992"},  {"0.8", 323, 450, true, "982 992"},  {"0.9", 323, 450, true, "982 992"},
    {"1", 323, 450, true, "982 992"},    {"1.1", 323, 363.16, false, "982"}, {"1.2", 323, 363.16, false, "982"},
    {"1.3", 344, 363.16, false, "982"},  {"1.4", 344, 363.16, false, "982"}, {"1.5", 344, 363.16, false, "982"},
    {"1.6", 344, 363.16, false, "982"},  {"1.7", 344, 363.16, false, "982"}, {"1.8", 344, 363.16, false, "982"},
    {"1.9", 344, 363.16, false, "982"},  {"2", 344, 363.16, false, "982"}};

// The 0.1 MPa row alone runs past 370 K and cites the data sheet before the report; 370 K is the
// common upper end used for comparing pressures.
const Isobar VAPOUR_K[] = {
    {"0.1", 255, 410.8, true, "974 992"}, {"0.25", 300, 370, true, "992"}, {"1", 310, 370, true, "992"},
    {"1.4", 320, 370, true, "992"},       {"1.6", 330, 370, true, "992"},  {"1.8", 340, 370, true, "992"},
    {"2", 350, 370, true, "992"},         {"2.1", 350, 370, true, "992"},  {"2.2", 350, 370, true, "992"},
    {"2.3", 350, 370, true, "992"},       {"2.4", 350, 370, true, "992"},  {"2.5", 350, 370, true, "992"},
    {"2.6", 350, 370, true, "992"},       {"2.7", 350, 370, true, "992"},  {"2.8", 350, 370, true, "992"},
    {"2.9", 350, 370, true, "992"},       {"3", 350, 370, true, "992"}};

// Only the pressures are listed, because the 33 isobars share one range, citation, version and
// degree, which the test states once.
const char* const FLUID_K[] = {"0.1", "0.5", "1",  "1.5", "2",  "2.5", "3",  "3.5", "4",  "4.5", "5",
                               "6",   "7",   "8",  "9",   "10", "12",  "14", "16",  "18", "20",  "22",
                               "24",  "26",  "28", "30",  "35", "40",  "45", "50",  "55", "60",  "65"};

// The array is taken by reference so that N is deduced from the table. With the five liquid rows,
// orientation 4 must exist and 5 must not, so a set added to the data without a table row fails
// here.
template <size_t N>
void expectIsobarCount(int phase, const Isobar (&)[N]) {
  EXPECT_NE(nullptr, run().find(UID, K, phase, int(N) - 1));
  EXPECT_EQ(nullptr, run().find(UID, K, phase, int(N))) << phase;
}

// The phases the property holds and their labels: three phase-level sets
// and four isobar families, 78 sets.
TEST(OrganicsHydrocarbonsP081_Conductivity, ThePhasesAndTheirLabels) {
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(UID, K, SOLID));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, K, LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(UID, K, SATURATED));
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(UID, K, GAS));
  EXPECT_EQ(str(PhaseOrientationNames::VAPOR_PHASE), run().phaseLabel(UID, K, VAPOUR));
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().phaseLabel(UID, K, DILUTE));
  EXPECT_EQ("supercritical fluid", run().phaseLabel(UID, K, FLUID));
  for (int phase : {SOLID, SATURATED, DILUTE}) EXPECT_EQ("3008|1|" + std::to_string(phase) + "|-1", str(k(phase).getDatasetUniqueIdentifierStr()));
  expectIsobarCount(LIQUID, LIQUID_K);
  expectIsobarCount(GAS, GAS_K);
  expectIsobarCount(VAPOUR, VAPOUR_K);
  // FLUID_K holds plain texts, not Isobar rows, so its bounds are written out: 32 is the last
  // orientation. The total is 3 + 5 + 20 + 17 + 33 = 78.
  EXPECT_EQ(nullptr, run().find(UID, K, FLUID, 33));
  EXPECT_NE(nullptr, run().find(UID, K, FLUID, 32));
}

// The liquid and gas isobars' labels, notes, citations, versions, ranges
// and degrees.
TEST(OrganicsHydrocarbonsP081_Conductivity, TheLiquidAndGasIsobars) {
  // Orientation 2, at 10 MPa, is the first liquid isobar that cites the article alone; orientation
  // 0 would bring the report's citation along.
  const std::string article1997 = str(k(LIQUID, 2).getReference());
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const Isobar& i = LIQUID_K[o];
    const BlockOfData& d = k(LIQUID, o);
    EXPECT_EQ(label(i.mpa), run().orientationLabel(UID, K, LIQUID, o));
    EXPECT_EQ(i.report ? label(i.mpa) : label(i.mpa) + ", polarized transient hot-wire technique", str(d.getNote()));
    EXPECT_EQ(i.report ? article1997 + sep() + reportRef() : article1997, str(d.getReference()));
    EXPECT_EQ(i.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {i.lo, i.hi});
    EXPECT_EQ(1, degreeOf(d));
  }
  // The loop compares the 10 MPa citation with itself, so this fragment is what ties it to a
  // particular article.
  EXPECT_NE(std::string::npos, article1997.find("v18, No. 5, p1077 (1997)"));
  const std::string article = str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993);
  const std::string method = str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993_TC_BASE_NOTE);
  for (int o = 0; o < 20; ++o) {
    SCOPED_TRACE(o);
    const Isobar& i = GAS_K[o];
    const BlockOfData& d = k(GAS, o);
    // The gas at 0.1 MPa takes the shared one-atmosphere label, whereas the vapour at the same
    // pressure uses the ordinary pressure text.
    const std::string l = o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) : label(i.mpa);
    EXPECT_EQ("3008|1|3|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(l, run().orientationLabel(UID, K, GAS, o));
    EXPECT_EQ(l + ", " + method, str(d.getNote()));
    EXPECT_EQ(i.report ? article + sep() + reportRef() : article, str(d.getReference()));
    EXPECT_EQ(i.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {i.lo, i.hi});
    // Quadratic from 0.1 to 1.2 MPa (orientations 0 to 11), linear from 1.3 MPa up.
    EXPECT_EQ(o <= 11 ? 2 : 1, degreeOf(d));
  }
  // A literal, since the expectations above are built with the label helpers and would follow a
  // change in them.
  EXPECT_EQ("at SS(0.2 MPa)SS, transient hot-wire method", str(k(GAS, 1).getNote()));
}

// The vapour and supercritical-fluid isobars, every label from its
// pressure text (0.1 MPa too), and the three phase-level sets.
TEST(OrganicsHydrocarbonsP081_Conductivity, TheVapourFluidAndPhaseLevelSets) {
  const std::string sheet = str(ReferencesChemours::FREON_123_134a_C_11317_PDF);
  for (int o = 0; o < 17; ++o) {
    SCOPED_TRACE(o);
    const Isobar& i = VAPOUR_K[o];
    const BlockOfData& d = k(VAPOUR, o);
    EXPECT_EQ(label(i.mpa), run().orientationLabel(UID, K, VAPOUR, o));
    EXPECT_EQ(label(i.mpa), str(d.getNote()));
    EXPECT_EQ(o == 0 ? sheet + sep() + reportRef() : reportRef(), str(d.getReference()));
    EXPECT_EQ(i.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {i.lo, i.hi});
    EXPECT_EQ(1, degreeOf(d));
  }
  EXPECT_EQ("at SS(0.1 MPa)SS", str(k(VAPOUR, 0).getNote()));
  const std::string limited = str(UserLabels::limitedData("$$390K$$, $$420K$$, and $$450K$$"));
  for (int o = 0; o < 33; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = k(FLUID, o);
    EXPECT_EQ(label(FLUID_K[o]), run().orientationLabel(UID, K, FLUID, o));
    EXPECT_EQ(label(FLUID_K[o]) + ", " + limited, str(d.getNote()));
    EXPECT_EQ(reportRef(), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {390, 450});
    EXPECT_EQ(1, degreeOf(d));
  }
  EXPECT_EQ("at SS(0.5 MPa)SS, " + limited, str(k(FLUID, 1).getNote()));

  const BlockOfData &solid = k(SOLID), &sat = k(SATURATED), &dilute = k(DILUTE);
  EXPECT_EQ("sample supplied by ICI Chemicals and Polymers, 5% uncertainty", str(solid.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P415_1998), str(solid.getReference()));
  EXPECT_EQ("948", str(solid.getAddEditHistoryVersionStr()));
  expectBreakpoints(solid, {130, 167});
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(sat.getNote()));
  // The citations' order matters, as the joined string is compared whole.
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P415_1998) + sep() + sheet + sep() +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_P203_1994),
            str(sat.getReference()));
  EXPECT_EQ("948 974 982", str(sat.getAddEditHistoryVersionStr()));
  expectBreakpoints(sat, {170, 373.16});
  for (const BlockOfData* d : {&solid, &sat}) {
    EXPECT_EQ("99.9+% pure", str(d->getComposition()));
    EXPECT_NE(str(run().byId(UID).getComposition()), str(d->getComposition()));
  }
  EXPECT_EQ("", str(dilute.getComposition()));
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), str(dilute.getNote()));
  EXPECT_NE(std::string::npos, str(dilute.getReference()).find("v14, No. 4, p951 (1993)"));
  EXPECT_EQ("982", str(dilute.getAddEditHistoryVersionStr()));
  expectBreakpoints(dilute, {240, 400.16});
}

// The values: the quoted liquid at 1 MPa about 8.42e-4 W/(cm-K) at
// 293.15 K, the quoted solid rising and every other set of sound trend:
// the liquids fall with temperature and rise with pressure; the gases to
// 2.2 MPa rise with temperature and with pressure, the vapour from
// 2.3 MPa falls with temperature, as it nears saturation, and from
// 0.25 MPa lies above the dilute gas; the fluid's isobars from 0.5 MPa rise
// with pressure at 450 K and lie above the dilute gas.
TEST(OrganicsHydrocarbonsP081_Conductivity, TheValues) {
  // The tolerance is half a unit in the last quoted digit, so the value must round to 8.42e-4.
  EXPECT_NEAR(8.42e-4, valueAt(k(LIQUID, 0), K, 293.15), 5e-7);
  EXPECT_GT(valueAt(k(SOLID), K, 167), valueAt(k(SOLID), K, 130));
  EXPECT_LT(valueAt(k(SATURATED), K, 370), valueAt(k(SATURATED), K, 200));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = k(LIQUID, o);
    EXPECT_LT(valueAt(d, K, d.getTemperature(1)), valueAt(d, K, 213));
    if (o > 0) {
      // Both temperatures lie within all five ranges, and the fits are linear, so order at these
      // two points holds between them as well.
      for (double T : {213.0, 293.15}) EXPECT_GT(valueAt(d, K, T), valueAt(k(LIQUID, o - 1), K, T)) << T;
    }
  }
  // The difference between the end values, not a rate per kelvin; only its sign is used. Index 1
  // is the upper end because these sets have one segment.
  auto slope = [](const BlockOfData& d) { return valueAt(d, K, d.getTemperature(1)) - valueAt(d, K, d.getTemperature(0)); };
  for (int o = 0; o < 20; ++o) {
    SCOPED_TRACE(o);
    EXPECT_GT(slope(k(GAS, o)), 0);
    if (o > 0) {
      EXPECT_GT(valueAt(k(GAS, o), K, 363.16), valueAt(k(GAS, o - 1), K, 363.16));
    }
  }
  for (int o = 0; o < 17; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = k(VAPOUR, o);
    // Orientation 8 is 2.2 MPa, the last that rises; 9 is 2.3 MPa, the first that falls.
    if (o < 9) {
      EXPECT_GT(slope(d), 0);
    } else {
      EXPECT_LT(slope(d), 0);
    }
    // The 0.1 MPa isobar has no lower neighbour, and it is left out of the dilute-gas comparison
    // too.
    if (o > 0) {
      EXPECT_GT(valueAt(d, K, 370), valueAt(k(VAPOUR, o - 1), K, 370));
      EXPECT_GT(valueAt(d, K, 370), valueAt(k(DILUTE), K, 370));
    }
  }
  // Starts at 2, so the first pair compared is 1 MPa against 0.5 MPa; 0.1 MPa takes no part.
  for (int o = 2; o < 33; ++o) EXPECT_GT(valueAt(k(FLUID, o), K, 450), valueAt(k(FLUID, o - 1), K, 450)) << o;
  // 450 K is above the dilute set's upper end of 400.16 K, so this comparison depends on valueAt
  // evaluating the fit beyond its range.
  for (int o = 1; o < 33; ++o) EXPECT_GT(valueAt(k(FLUID, o), K, 450), valueAt(k(DILUTE), K, 450)) << o;
}

}  // namespace
