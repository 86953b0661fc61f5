// The XtremeSpeed RO1200 laminate, the six Thermal Clad dielectrics and
// the Cem-3 and FR-4 boards of zDefineCircuitBoardsSubstratesP68: the
// records, the sources, the laminate's values and its permittivity by
// thickness (the 0.003 inch one mended), the dielectrics' resistivities,
// expansion breakpoints and dissipation factors, and the boards' labels
// by direction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP64_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace cb64;

// For this property and the next, the x of a curve is a frequency in hertz, not a temperature:
// getTemperature() then gives the frequency bounds of the zones, 1e9 to 5e10 for the laminate,
// while the temperature of the test sits in getRefTemperatureK().
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

// The 11 equals the number of rows in the record table below: nine materials and two separator
// rows.
const Run& run() { return classRun(68, 11); }

const std::string CEM3_REF = "finite element modelling of printed circuit boards for structural analysis, journal article (1998)";
const std::string FR4_REF_A =
    "transient thermal stress analysis of a plated through hole subjected to wave soldering, journal article (1991)";
// Expected only on the thermal conductivity and diffusivity of the FR-4 board; its other sets must
// cite FR4_REF_A.
const std::string FR4_REF_B =
    "thermal conductivity measurements of glass-fibre circuit-board laminates and their effect on simulation, "
    "journal article (1990)";
// One text in three roles: the composition of the Cem-3 record, the phase label of the FR-4 moduli
// and Poisson's ratio, and the end of the FR-4 base note. A change of wording here shifts all
// three expectations.
const char* PLIES = "2 to 3 plies of glass fiber, 50 wt% to 65 wt% resin";

// Takes both values as text, so they appear in the note exactly as written: "1.7" and "7" give
// "breakdown strength (AC) = DS(1.7 kV/mil)DS, " followed by the label for 7. The unit is kV/mil
// here, while the laminate's note uses V/mil.
std::string tcladNote(const char* kv, const char* dk) {
  return std::string("breakdown strength (AC) = DS(") + kv + " kV/mil)DS, " + str(UserLabels::DC_single_value_no_Hz(dk));
}

// The common start of the FR-4 notes checked in Fr4ByDirection, which append the origin of a
// derived curve and the Tg warning in that order. The diffusivity note is different and is checked
// by its own prefix.
std::string fr4Base() {
  return str(UserLabels::limitedData("$$30C$$, $$95C$$, $$125C$$, $$150C$$, and $$270C$$")) + ", " + PLIES;
}

// A Thermal Clad dielectric: its conductivity (W/(cm-K)), the source of
// that value, its Tg (K) and the breakpoints of its dL/L and MTE.
struct Tclad {
  long uid;
  double k;
  std::string ref;
  double tg;
  // Each list holds the start of the range, the inner breakpoints and the end, so n zones need n +
  // 1 entries: {293, 378, 438.16} means 293 to 378 K and 378 to 438.16 K. The two lists are
  // separate because the inner breakpoint can differ, as 358 against 368 K for 958. Both lists of
  // a row end at the same temperature, which the expansion test relies on when it reads the MTE at
  // the end of dL/L.
  std::vector<double> dll, mte;
};

// The source test picks these rows by index, 0 for 961 up to 5 for 11159, so a new or moved row
// must keep those indices in step. The record table repeats the Tg values by hand; 363.15 K is 90
// C.
const Tclad TCLADS[] = {
    {961, 0.011, str(ReferencesCircuitBoardsSubstrates::BERGQUIST_TCLAD_SELECTION_GUIDE_2009), 363.15, {293, 378, 438.16},
     {293, 378, 438.16}},
    {960, 0.015, str(ReferencesCircuitBoardsSubstrates::TCLAD_COMPREHENSIVE_SELECTION_GUIDE_2022), 363.15,
     {293, 346, 423.16}, {293, 346, 423.16}},
    {958, 0.022, str(ReferencesCircuitBoardsSubstrates::TCLAD_COMPREHENSIVE_SELECTION_GUIDE_2022), 423.15,
     {293, 358, 446.16}, {293, 368, 446.16}},
    {11160, 0.03, "Bergquist Company, Product Data Sheet, PDS_HPL_0414", 458.15, {293, 333, 423.16}, {293, 344, 423.16}},
    {959, 0.022, str(ReferencesCircuitBoardsSubstrates::BERGQUIST_TCLAD_SELECTION_GUIDE_2002), 363.15,
     {293, 358, 448.16}, {293, 358, 448.16}},
    {11159, 0.013, str(ReferencesCircuitBoardsSubstrates::TCLAD_COMPREHENSIVE_SELECTION_GUIDE_2022), 363.15,
     {293, 336, 393.16}, {293, 336, 393.16}},
};

// The ASSERT guards the loop, which would otherwise ask for breakpoints beyond the last zone. It
// leaves only this helper, so the calling test carries on with its other checks. The size is cast
// before 1 is subtracted, to keep the comparison signed. Exact equality is wanted, since
// breakpoints are given constants and not results of arithmetic.
void expectBreaks(const BlockOfData& d, const std::vector<double>& x) {
  ASSERT_EQ((int)x.size() - 1, d.getNumOfEqu());
  for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i], d.getTemperature((int)i)) << i;
}

}  // namespace

TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, AppendsNineMaterialsBetweenTwoSeparators) {
  // The notes are built as named strings because the rows take their c_str() pointers; a temporary
  // would be gone before expectRecords reads the table.
  const std::string ro = str(UserLabels::getULFlammability("V-0")) + ", breakdown strength = DS(630 V/mil)DS";
  const std::string cml = tcladNote("1.7", "7"), hr = tcladNote("2.5", "7"), ht = tcladNote("2", "7"),
                    hpl = tcladNote("3.3", "6.6"), mp = tcladNote("2.8", "6");
  const char* filled = "ceramic filled polymer";
  // Passed for all six dielectrics: they are described as ceramic filled, yet no filler percentage
  // is recorded.
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  // The order of the rows is the order expected in the catalogue, with uid -1 and empty fields for
  // a separator. The two counts of a row add up to the number of data sets that the source test
  // expects: 18 + 4 = 22 for the laminate, 4 + 4 = 8 for HPL, 3 + 3 = 6 for HT. A set added to a
  // material therefore changes both tests.
  const Record rows[] = {
      {10534, "XtremeSpeed RO1200 laminate", "ceramic-filled, non-reinforced PTFE bondply", 0, ro.c_str(), 18, 4},
      {-1, "", "", 0, "", 0, 0},
      {961, "TCLAD dielectric CML", filled, 363.15, cml.c_str(), 3, 1, "Bergquist dielectric CML", none},
      {960, "TCLAD dielectric HR", filled, 363.15, hr.c_str(), 3, 1, "Bergquist dielectric HR", none},
      {958, "TCLAD dielectric HT", filled, 423.15, ht.c_str(), 3, 3, "Bergquist dielectric HT", none},
      {11160, "TCLAD dielectric HPL", filled, 458.15, hpl.c_str(), 4, 4, "Bergquist dielectric HPL", none},
      {959, "TCLAD dielectric LTI", filled, 363.15, "", 3, 1, "Bergquist dielectric LTI", none},
      {11159, "TCLAD dielectric MP", filled, 363.15, mp.c_str(), 4, 3, "Bergquist dielectric MP", none},
      {-1, "", "", 0, "", 0, 0},
      {2254, "Cem-3 (PWB)", PLIES, 0, "", 13, 0},
      {2255, "FR-4 (PWB)", "", 383.15, "", 18, 0},
  };
  expectRecords(run(), rows);
  // Only the laminate and two dielectrics give dielectric curves; the
  // others state the permittivity in their notes.
  for (long uid : {961L, 960L, 958L, 959L, 11159L, 2254L, 2255L}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

// The helpers return how many sets they visited, and each total is compared, so a set that is lost
// or added shows up even when the remaining ones cite the right source.
TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, EverySetCitesItsSource) {
  EXPECT_EQ(22, expectRogersSources(run(), 10534));
  EXPECT_EQ(4, expectEverySetCites(run(), 961, TCLADS[0].ref));
  EXPECT_EQ(4, expectEverySetCites(run(), 960, TCLADS[1].ref));
  // Only HPL and MP pass a property and an equation type as well, because they are the dielectrics
  // with a dissipation factor fitted in ln f.
  EXPECT_EQ(8, expectEverySetCites(run(), 11160, TCLADS[3].ref, DF, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X));
  EXPECT_EQ(4, expectEverySetCites(run(), 959, TCLADS[4].ref));
  EXPECT_EQ(7, expectEverySetCites(run(), 11159, TCLADS[5].ref, DF, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X));
  // Thirteen is six properties in two directions, 12 sets, plus the density.
  EXPECT_EQ(13, expectEverySetCites(run(), 2254, CEM3_REF));
  // The HT dielectric's resistivity comes from the older guide.
  int ht = 0;
  DataTest::forEachDataSet(run().byId(958), [&](int p, int, int, const BlockOfData& d) {
    // The electrical conductivity belongs with the resistivity because it is its reciprocal and so
    // rests on the same source.
    const bool older = p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY;
    EXPECT_EQ(older ? str(ReferencesCircuitBoardsSubstrates::BERGQUIST_TCLAD_SELECTION_GUIDE_2009) : TCLADS[2].ref,
              str(d.getReference()))
        << p;
    ++ht;
  });
  // The six are thermal conductivity, dL/L, MTE, storage modulus, resistivity and electrical
  // conductivity. The count also keeps the checks in the callback from passing by never having
  // run.
  EXPECT_EQ(6, ht);
  // FR-4: conductivity and diffusivity of the second article.
  int fr4 = 0;
  DataTest::forEachDataSet(run().byId(2255), [&](int p, int, int, const BlockOfData& d) {
    const bool second = p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY;
    EXPECT_EQ(second ? FR4_REF_B : FR4_REF_A, str(d.getReference())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    ++fr4;
  });
  EXPECT_EQ(18, fr4);
}

// 0.0042 W/(cm-K) / (2.1 g/cm3 x 0.93 J/(g-K)) = 0.0021505 cm2/s.
TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, LaminateValuesExpansionAndDensity) {
  // Orientation -1 is passed for sets without a direction; the laminate's thermal conductivity,
  // given along Z, is read with orientation 0 instead.
  EXPECT_DOUBLE_EQ(2.5e12, run().value(10534, SR, 0, -1, 293.15));
  EXPECT_EQ("C-96/35/90", run().phaseLabel(10534, SR, 0));
  EXPECT_EQ("C-96/35/90", str(run().at(10534, SR, 0).note));
  EXPECT_DOUBLE_EQ(0.0042, run().value(10534, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
  EXPECT_EQ("Z-direction, ASTM(D5470)ASTM", str(run().at(10534, P::THERMAL_CONDUCTIVITY, 0, 0).note));
  // Specific heat is stored in calories, so the sheet's 0.93 J/(g-K) is converted first, to about
  // 0.222 cal/(g-K).
  const double cp = 0.93 * ConstantsForSinglePointData::JOULES_TO_CALS;
  EXPECT_NEAR(cp, run().value(10534, P::SPECIFIC_HEAT, 0, -1, 293.15), 5e-9 * cp);
  EXPECT_EQ("ASTM(E2716)ASTM", str(run().at(10534, P::SPECIFIC_HEAT, 0).note));
  const double dif = run().value(10534, P::THERMAL_DIFFUSIVITY, 0, 0, 293.15);
  // This uses 0.93 in joules and not cp, because the conductivity is in watts; with cp in calories
  // the quotient would come out more than four times too large.
  EXPECT_NEAR(0.0042 / (2.1 * 0.93), dif, 1e-4 * dif);
  EXPECT_EQ("Z-direction, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(10534, P::THERMAL_DIFFUSIVITY, 0, 0).note));
  const char* rh = ", 50% relative humidity, IPC650(2.4.41)IPC650";
  expectConstantExpansion(run(), 10534, 218, 561, {8e-6, 8e-6, 3e-5},
                          {std::string("limited data, X-direction") + rh, std::string("limited data, Y-direction") + rh,
                           std::string("limited data, Z-direction") + rh});
  // With the coefficients above, 550 K is 257 K over the reference: 2.1 / (1.002056 x 1.002056 x
  // 1.00771) = 2.075 g/cm3, the value the handbook test also expects there.
  expectDensityFromExpansion(run(), 10534, 2.1);
}

// Seven thicknesses of the laminate, one phase each; the 0.005 and 0.006
// inch ones share a text.  The 0.003 inch laminate keeps the sheet's text,
// odd as it is: 2.15 from 1 to 50 GHz, nearly flat, where the others give
// a design value of 2.95 to 3.15 falling with frequency.
TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, LaminatePermittivityByThickness) {
  // The index is the phase number, so the order matters. The texts go into the label unchanged,
  // which is why the last is "0.01" and not "0.010".
  const char* thick[] = {"0.003", "0.004", "0.005", "0.006", "0.007", "0.008", "0.01"};
  const std::string method =
      str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(thick[q]);
    const std::string label = std::string("LL(") + thick[q] + " inch)LL thick, design value";
    EXPECT_EQ(label, run().phaseLabel(10534, DK, q));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(10534, DK, q, 0));
    const BlockOfData& d = run().at(10534, DK, q, 0);
    EXPECT_EQ(label + ", " + method, str(d.note));
    // 23 C + 273.15, the same temperature as in the orientation label.
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(5e10, d.getTemperature(1));
    EXPECT_EQ(nullptr, run().orientation(10534, DK, q, 1));
    // Starts above any value the loop accepts, so the first frequency passes the falling check;
    // the frequencies must stay in ascending order for that check to mean anything.
    double last = 10;
    for (double f : {1e9, 3e9, 1e10, 3e10, 5e10}) {
      const double v = run().value(10534, DK, q, 0, f);
      // Phase 0 leaves the loop body early: 2.15 lies 0.9 under the 3.05 wanted of the others, and
      // a nearly flat curve need not fall strictly from step to step.
      if (q == 0) {
        EXPECT_NEAR(2.150, v, 0.001) << f;
        continue;
      }
      EXPECT_NEAR(3.05, v, 0.1) << f;
      EXPECT_LT(v, last) << f;
      last = v;
    }
  }
  // Compares the equation texts and not the values, so rewriting one of them in an equivalent form
  // would fail too.
  EXPECT_EQ(str(run().at(10534, DK, 2, 0).getEquation(0)), str(run().at(10534, DK, 3, 0).getEquation(0)));
  EXPECT_EQ(nullptr, run().find(10534, DK, 7, 0));
  // The thinnest laminate's text lies a third below the next two.
  for (double f : {1e9, 3e9, 1e10, 3e10, 5e10}) {
    // The factor leaves room on both sides: 0.75 x 2.95 = 2.21, still above the 2.15 of phase 0,
    // whereas a value near 3 would fail.
    const double v = run().value(10534, DK, 0, 0, f);
    EXPECT_LT(v, 0.75 * run().value(10534, DK, 1, 0, f)) << f;
    EXPECT_LT(v, 0.75 * run().value(10534, DK, 2, 0, f)) << f;
  }
  // Unlike the permittivity, the dissipation factor is not split by thickness, so its phase label
  // is "design value" alone. It is checked against a band and not against single values.
  const BlockOfData& df = run().at(10534, DF, 0, 0);
  EXPECT_EQ("design value", run().phaseLabel(10534, DF, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(10534, DF, 0, 0));
  EXPECT_EQ("design value, " + method, str(df.note));
  EXPECT_DOUBLE_EQ(296.15, df.getRefTemperatureK());
  for (double f : {1e9, 1e10, 5e10}) {
    const double v = run().value(10534, DF, 0, 0, f);
    EXPECT_GT(v, 0.0005) << f;
    EXPECT_LT(v, 0.003) << f;
  }
}

TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, TcladConductivityExpansionAndModulus) {
  const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
  const std::string fromDll = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L) + ", " + warning;
  const std::string modulus = str(ConstantsForPlasticsData::STORAGE_MODULUS);
  for (const Tclad& t : TCLADS) {
    SCOPED_TRACE(t.uid);
    EXPECT_DOUBLE_EQ(t.k, run().value(t.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
    EXPECT_EQ("ASTM(extended 5470)ASTM", str(run().at(t.uid, P::THERMAL_CONDUCTIVITY, 0).note));
    const BlockOfData& dll = run().at(t.uid, P::DL_L, 0);
    const BlockOfData& mte = run().at(t.uid, P::MTE, 0);
    expectBreaks(dll, t.dll);
    expectBreaks(mte, t.mte);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    // The dielectrics give their expansion as dL/L and MTE only, and no density, so find() must
    // return null for both.
    EXPECT_EQ(nullptr, run().find(t.uid, P::CTE, 0));
    EXPECT_EQ(nullptr, run().find(t.uid, P::DENSITY, 0));
    // The CML and LTI dielectrics note nothing; the others mark the MTE as
    // calculated from dL/L and both as approximate near Tg.
    const bool plain = t.uid == 961 || t.uid == 959;
    EXPECT_EQ(plain ? "" : warning, str(dll.note));
    EXPECT_EQ(plain ? "" : fromDll, str(mte.note));
    // Expanding faster above the breakpoint than below it.
    const double lo = t.dll[1] - 20, hi = t.dll[2];
    // dL/L divided by the distance from 293 K is the mean coefficient up to that temperature, the
    // same quantity the MTE curve stores, so the two can be compared directly at hi.
    const double below = DataTest::curveValue(dll, lo) / (lo - 293), above = DataTest::curveValue(dll, hi) / (hi - 293);
    EXPECT_GT(above, below);
    EXPECT_NEAR(above, DataTest::curveValue(mte, hi), 0.03 * above);
    // The storage modulus falls through Tg, by half at least.
    const BlockOfData& e = run().at(t.uid, P::ELASTIC_MODULUS, 0, 0);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(t.uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(modulus, run().orientationLabel(t.uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ(modulus + ", measured by dynamic mechanical analysis (DMA)", str(e.note));
    // A modulus is not counted from a reference state, so this stays 0, unlike the 293 K of dL/L
    // and MTE.
    EXPECT_EQ(0.0, e.getRefTemperatureK());
    EXPECT_EQ(293.0, e.getTemperature(0));
    // With n zones the breakpoints run from 0 to n, so this is the end of the last zone, whatever
    // the number of zones.
    const double top = e.getTemperature(e.getNumOfEqu());
    // A loose bound: the curve may end up to 50 K short of the listed Tg, 313.15 K for a Tg of
    // 363.15 K, as long as the modulus has halved by then.
    EXPECT_GT(top, t.tg - 50);
    EXPECT_LT(DataTest::curveValue(e, top), 0.5 * DataTest::curveValue(e, 293));
  }
  EXPECT_EQ(2, run().at(11159, P::ELASTIC_MODULUS, 0, 0).getNumOfEqu());
  // The dL/L and MTE of the HPL's first zone: one coefficient.
  const BlockOfData &hplDll = run().at(11160, P::DL_L, 0), &hplMte = run().at(11160, P::MTE, 0);
  // The points begin above 293 K, where the quotient would be 0 / 0. The last, 333 K, ends the
  // first dL/L zone and still lies inside the first MTE zone, which runs to 344 K.
  for (double x : {303.0, 313.0, 333.0})
    EXPECT_NEAR(DataTest::curveValue(hplDll, x) / (x - 293), DataTest::curveValue(hplMte, x), 1e-12) << x;
}

// ASTM D257 volume resistivities stored twice; the HPL's of no base note.
// The dissipation factor from 1 kHz to 1 MHz in ln f: the HPL 0.003 and
// 0.005, the MP 0.003 and 0.017.
TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, TcladResistivityAndDissipation) {
  PolymerGradesTest::expectResistivityPairOf(run(), 958, 1.0e14, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), 11160, 1.0e14, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), 11159, 1.0e15, -1);
  EXPECT_EQ("ASTM(D257)ASTM", str(run().at(958, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("ASTM(D257)ASTM", str(run().at(11159, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("", str(run().at(11160, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(run().at(11160, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  // The reciprocal of 1.0e15, with a tolerance of one part in a million.
  EXPECT_NEAR(1e-15, run().value(11159, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
  EXPECT_DOUBLE_EQ(1.0e13, run().value(11160, SR, 0, -1, 293.15));
  EXPECT_EQ("ASTM(D257)ASTM", str(run().at(11160, SR, 0).note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(11160, SR, 0));
  // Both arrays follow the order of uids, HPL and then MP; lo holds the values at 1 kHz and hi
  // those at 1 MHz.
  const double lo[] = {0.003, 0.003}, hi[] = {0.005, 0.017};
  const long uids[] = {11160, 11159};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(uids[i]);
    const BlockOfData& d = run().at(uids[i], DF, 0, 0);
    EXPECT_EQ("ASTM D150", run().phaseLabel(uids[i], DF, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uids[i], DF, 0, 0));
    EXPECT_EQ("ASTM(D150)ASTM, " + str(UserLabels::limitedData("1 kHz and 1 MHz")), str(d.note));
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    // The frequency is passed in plain hertz although the fit is in ln f.
    EXPECT_NEAR(lo[i], run().value(uids[i], DF, 0, 0, 1000), 2e-5);
    EXPECT_NEAR(hi[i], run().value(uids[i], DF, 0, 0, 1e6), 2e-5);
  }
}

// Cem-3: out-of-plane (1) given before in-plane (0) in every property;
// the density from 1.8 g/cm3 and the expansion of all three directions.
TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, Cem3ByDirection) {
  const std::string base = str(UserLabels::limitedData("$$25C$$, $$100C$$, and $$300C$$"));
  const std::string fromCte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_CTE);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("in-plane", run().orientationLabel(2254, p, 0, 0));
    EXPECT_EQ("out-of-plane", run().orientationLabel(2254, p, 0, 1));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(2254, p, 0));
    for (int o : {0, 1}) {
      const BlockOfData& d = run().at(2254, p, 0, o);
      EXPECT_EQ(293.0, d.getTemperature(0));
      // The curves stop at 473.16 K, about 200 C, although the note lists data up to 300 C.
      EXPECT_EQ(473.16, d.getTemperature(1));
      // Only dL/L and MTE are counted from 293 K; the CTE is a local slope and, like the elastic
      // properties, carries 0.
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK());
      const bool derived = p == P::DL_L || p == P::MTE;
      // The in-plane MTE note is the one whose temperature list has no "and" before the last
      // entry, so it cannot share base.
      const std::string want = (p == P::MTE && o == 0 ? str(UserLabels::limitedData("$$25C$$, $$100C$$, $$300C$$")) : base) +
                               (derived ? fromCte : "");
      EXPECT_EQ(want, str(d.note)) << o;
    }
  }
  const BlockOfData& rho = run().at(2254, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.note));
  for (double t : {293.0, 350.0, 400.0, 473.16}) {
    const double in = DataTest::curveValue(run().at(2254, P::DL_L, 0, 0), t),
                 out = DataTest::curveValue(run().at(2254, P::DL_L, 0, 1), t);
    // The volume grows by two in-plane lengths and one through the thickness, hence the in-plane
    // factor squared. At 293 K the expansions vanish and 1.8 is left; by 473.16 K the density is
    // near 1.764, a volume growth of about 2 %.
    EXPECT_NEAR(1.8 / ((1 + in) * (1 + in) * (1 + out)), DataTest::curveValue(rho, t), 1e-4) << t;
  }
  // Through the thickness it expands far more than in the plane, most of
  // all above Tg.
  EXPECT_GT(DataTest::curveValue(run().at(2254, P::CTE, 0, 1), 473.16),
            10 * DataTest::curveValue(run().at(2254, P::CTE, 0, 0), 473.16));
}

// FR-4: the plies text labels phase 0 of the moduli and Poisson's ratio;
// the out-of-plane coefficient stops at Tg while dL/L and MTE go on.
TEST(CircuitBoardsSubstratesP64_RO1200LaminateTcladAndPwb, Fr4ByDirection) {
  const std::string base = fr4Base();
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO}) {
    EXPECT_EQ(PLIES, run().phaseLabel(2255, p, 0)) << p;
    EXPECT_EQ("out-of-plane", run().orientationLabel(2255, p, 0, 1));
  }
  for (int p : {P::DL_L, P::CTE, P::MTE, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT, P::DENSITY})
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(2255, p, 0)) << p;
  const BlockOfData& cte = run().at(2255, P::CTE, 0, 1);
  // The breakpoint is 383.0 K, while the record gives the Tg as 383.15 K; the two are separate
  // constants.
  EXPECT_EQ(383.0, cte.getTemperature(1));
  // The same end temperature is breakpoint 2 of dL/L but breakpoint 3 of the MTE, so the zones of
  // the two curves do not correspond by index.
  EXPECT_EQ(543.16, run().at(2255, P::DL_L, 0, 1).getTemperature(2));
  EXPECT_EQ(543.16, run().at(2255, P::MTE, 0, 1).getTemperature(3));
  // Both zones of the out-of-plane dL/L give 7.785E-03 at 383 K.
  const BlockOfData& dll = run().at(2255, P::DL_L, 0, 1);
  EXPECT_NEAR(7.785e-3, DataTest::curveValue(dll, 383.0), 1e-9);
  // The tiny step past the breakpoint selects the upper zone, so a jump between the zones would
  // show. The step itself changes dL/L by far less than the tolerance. Over the 90 K from 293 K,
  // 7.785e-3 amounts to 86.5 ppm/K.
  EXPECT_NEAR(7.785e-3, DataTest::curveValue(dll, 383.0 + 1e-9), 1e-9);
  const std::string warning = ", " + str(ConstantsForPlasticsData::TG_WARNING);
  const std::string fromCte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_CTE);
  EXPECT_EQ(base + fromCte + warning, str(dll.note));
  EXPECT_EQ(base + fromCte, str(cte.note));
  // The density inherits the Tg warning because it is computed from dL/L, which carries it too.
  EXPECT_EQ(base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) + warning,
            str(run().at(2255, P::DENSITY, 0).note));
  EXPECT_EQ(base, str(run().at(2255, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ(base + ", the in-plane data was off by a factor of 10 in the reference",
            str(run().at(2255, P::POISSONS_RATIO, 0, 0).note));
  // Consistent with the article's other figures: 0.0106 / (1.22 g/cm3 x 0.84 J/(g-K)) = 0.0103
  // cm2/s, the in-plane diffusivity.
  EXPECT_NEAR(0.0106, run().value(2255, P::THERMAL_CONDUCTIVITY, 0, 0, 300), 1e-12);
  EXPECT_NEAR(0.00343, run().value(2255, P::THERMAL_CONDUCTIVITY, 0, 1, 300), 1e-12);
  // A starts-with test: searching backwards from position 0 can match only there, and a note
  // without this prefix gives npos instead of 0.
  EXPECT_EQ(0u, str(run().at(2255, P::THERMAL_DIFFUSIVITY, 0, 1).note).rfind("LL(0.0625 inch)LL thick FR-4 board, ", 0));
  // The moduli below 423 K meet the article's values above it.
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS})
    for (int o : {0, 1}) {
      const BlockOfData& d = run().at(2255, p, 0, o);
      // Each zone gets its own equation object so that both can be evaluated at exactly 423 K;
      // reading the whole curve there would give the value of one zone only.
      FormattedEquation z0, z1;
      z0.setEquation(1.0, p, 0, d.getEquationType(), d.getEquation(0), false, 1.0);
      z1.setEquation(1.0, p, 0, d.getEquationType(), d.getEquation(1), false, 1.0);
      // The tolerance scales with the value, so one test serves stiff and soft moduli alike.
      EXPECT_NEAR(z1.value(423.0), z0.value(423.0), 1e-6 * z1.value(423.0)) << p << " " << o;
      // Resin-dominated moduli fall by more than half through Tg; the
      // in-plane modulus, held by the glass, less.
      const bool glass = p == P::ELASTIC_MODULUS && o == 0;
      // The bound is a ratio across Tg: the in-plane elastic modulus at 293 K must exceed its 423
      // K value by 10 %, the other three must be more than double theirs.
      EXPECT_GT(z0.value(293.0), (glass ? 1.1 : 2.0) * z1.value(423.0)) << p << " " << o;
    }
}
