// The C8 and C9 hydrocarbons from zDefineOrganicsHydrocarbonsP027
// (cyclooctatetraene, ethylbenzene, the bicyclic C8H14 compounds, the
// methylstyrenes and the propylbenzenes) on, for their tests: the class
// loaded alone, the line's classes loaded together for the handbook checks,
// the heat capacity and specific heat pairs, the liquid isobars of the 2001
// tables and the two refractive-index families of the 1950 measurements;
// 1,2,4-trimethylbenzene (zDefineOrganicsHydrocarbonsP028) and
// 1,3,5-trimethylbenzene (zDefineOrganicsHydrocarbonsP029) loaded alone with
// their isobar tables.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP011_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace OrganicsHydrocarbonsTest {
namespace C8 {

/// The first of these classes.
constexpr int FIRST = 27;

/// The last class of the line.
constexpr int LAST = 29;

/// The records of zDefineOrganicsHydrocarbonsP027.
constexpr int RECORDS = 16;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// zDefineOrganicsHydrocarbonsP027 loaded alone at index 40.
inline const Fluids& run() { return classRun(27, 40, RECORDS); }

/// Expects the specific heat at (phase) to share the heat capacity's note,
/// reference, breakpoints, fit and version, and to be the heat capacity over
/// `molarMass` all along.
inline void expectCaloricPair(const Fluids& run, long uid, int phase, double molarMass) {
  SCOPED_TRACE(phase);
  const BlockOfData& hc = run.at(uid, P::HEAT_CAPACITY, phase);
  const BlockOfData& cp = run.at(uid, P::SPECIFIC_HEAT, phase);
  EXPECT_EQ(run.phaseLabel(uid, P::HEAT_CAPACITY, phase), run.phaseLabel(uid, P::SPECIFIC_HEAT, phase));
  EXPECT_EQ(str(hc.getNote()), str(cp.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(cp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(hc.getEquationType(), cp.getEquationType());
  ASSERT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), cp.getTemperature(k)) << k;
  for (int k = 0; k < hc.getNumOfEqu(); ++k)
    for (int j = 0; j <= 20; ++j) {
      const double lo = hc.getTemperature(k), hi = hc.getTemperature(k + 1);
      const double T = lo + (hi - lo) * j / 20 + (j == 0 ? 1e-9 : j == 20 ? -1e-9 : 0);
      const double c = valueAt(cp, P::SPECIFIC_HEAT, T);
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / molarMass, c, 2e-8 * std::fabs(c) + 1e-12) << T;
    }
}

/// The jump of a curve at its inner breakpoint x: the value just above
/// less the value just below.
inline double jumpAt(const BlockOfData& d, int property, double x) {
  return valueAt(d, property, x + 1e-9) - valueAt(d, property, x - 1e-9);
}

/// Expects a record's refractive index of the 1950 measurements: versus
/// wavelength at 20, 25 and 30 C (orientations 0 to 2), quartics; versus
/// temperature at the seven lines (orientations 0 to 6, named by the line,
/// which each carries), of the degree given per line, a quadratic through
/// five-decimal values at 20, 25 and 30 C;
/// at the 21 crossings the two families agree within `agreement`.
inline void expectRefractiveIndexFamilies(const Fluids& run, long uid, const std::vector<int>& degrees,
                                          double agreement = 2e-5) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  EXPECT_EQ(air, run.phaseLabel(uid, WL, 0));
  EXPECT_EQ(air, run.phaseLabel(uid, RT, 0));
  EXPECT_EQ(nullptr, run.find(uid, WL, 0, 3));
  EXPECT_EQ(nullptr, run.find(uid, RT, 0, 7));
  const char* celsius[3] = {"20", "25", "30"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(uid, WL, 0, o);
    EXPECT_EQ(std::string("tested at $$") + celsius[o] + "C$$", run.orientationLabel(uid, WL, 0, o));
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    EXPECT_EQ(5u, Branched::coefficients(str(d.getEquation(0))).size()) << o;
    expectBreakpoints(d, {435.83, 667.81});
  }
  ASSERT_EQ(7u, degrees.size());
  for (int o = 0; o < 7; ++o) {
    const double w = Branched::LINES_NM[o];
    SCOPED_TRACE(w);
    const BlockOfData& t = run.at(uid, RT, 0, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(w)), run.orientationLabel(uid, RT, 0, o));
    EXPECT_DOUBLE_EQ(w, t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(0, t.getRefTemperatureK());
    EXPECT_EQ((size_t)degrees[o] + 1, Branched::coefficients(str(t.getEquation(0))).size());
    expectBreakpoints(t, {293.15, 303.15});
    for (int j = 0; j < 3; ++j) {
      const double T = 293.15 + 5 * j, n = valueAt(t, RT, T);
      if (degrees[o] == 2) {
        EXPECT_NEAR(std::round(n * 1e5) / 1e5, n, 2e-12) << T;
      }
      EXPECT_NEAR(valueAt(run.at(uid, WL, 0, j), WL, w), n, agreement) << T;
    }
  }
  for (int p : {WL, RT})
    for (int o = 0; o < (p == WL ? 3 : 7); ++o) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(air, str(d.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|0|" + std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
    }
}

/// The pressure label of `bar` bar.
inline std::string barLabel(int bar) {
  return str(UserLabels::getPressureMeasuredAtLabel((std::to_string(bar) + " bar").c_str()));
}

/// An isobar of a record's table: pressure in bar and range in K.
struct Entry {
  int bar;
  double low, high;
};

/// The table of `bars` all on one range.
inline std::vector<Entry> onRange(const std::vector<int>& bars, double low, double high) {
  std::vector<Entry> out;
  for (int bar : bars) out.push_back({bar, low, high});
  return out;
}

/// Expects a record's liquid isobars of the 2001 tables at orientations 0
/// on, one per entry: the density, dL/L, CTE and MTE (polynomials of
/// `terms` terms, in this order) under the pressure label, noted by it, the
/// extrapolation from 25 C where `extrapolated` says so per family, and
/// (the expansion sets) their derivation; version 992, on the entry's
/// range; the dL/L and MTE from 293 K.  The liquid holds no phase-level set
/// of them and no isobar beyond the last.
inline void expectTablesIsobars(const Fluids& run, long uid, const std::vector<Entry>& entries,
                                const std::vector<size_t>& terms, const std::vector<bool>& extrapolated) {
  const std::string extrapolation = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string derivation = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::vector<int> families = {P::DENSITY, P::DL_L, P::CTE, P::MTE};
  const int phase = Liquids::LIQUID_PHASE;
  for (size_t f = 0; f < families.size(); ++f) {
    const int p = families[f];
    SCOPED_TRACE(p);
    EXPECT_EQ(nullptr, run.find(uid, p, phase));
    EXPECT_EQ(nullptr, run.find(uid, p, phase, (int)entries.size()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, phase));
    for (int o = 0; o < (int)entries.size(); ++o) {
      const std::string label = barLabel(entries[o].bar);
      SCOPED_TRACE(label);
      const BlockOfData& d = run.at(uid, p, phase, o);
      EXPECT_EQ(label, run.orientationLabel(uid, p, phase, o));
      EXPECT_EQ(label + (extrapolated[f] ? extrapolation : "") + (p == P::DENSITY ? "" : derivation), str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_122_2001), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {entries[o].low, entries[o].high});
      EXPECT_EQ(terms[f], Branched::coefficients(str(d.getEquation(0))).size());
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|1|" + std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
    }
  }
}

}  // namespace C8
}  // namespace OrganicsHydrocarbonsTest

namespace OrganicsHydrocarbonsTest {
namespace Pseudocumene {

constexpr long UID = 17781;

/// zDefineOrganicsHydrocarbonsP028 loaded alone at index 40.
inline const Fluids& run() { return classRun(28, 40, 1); }

/// The 25 pressures of the isobar table in bar.
const std::vector<int> BARS = {1,   2,   5,   7,   10,  20,  30,  40,  60,  80,  100, 120, 140,
                               160, 180, 200, 220, 240, 260, 280, 300, 325, 350, 375, 400};

/// A liquid isobar of the record.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, Liquids::LIQUID_PHASE, o); }

}  // namespace Pseudocumene
}  // namespace OrganicsHydrocarbonsTest

namespace OrganicsHydrocarbonsTest {
namespace Mesitylene {

constexpr long UID = 17248;
constexpr long ETHYLTOLUENE = 17995;

/// zDefineOrganicsHydrocarbonsP029 loaded alone at index 40.
inline const Fluids& run() { return classRun(29, 40, 2); }

/// The 26 entries of the isobar table: the first breakpoint rises with the
/// pressure in four steps, the 2 bar isobar ends at 340 K.
const std::vector<C8::Entry> ENTRIES = {
    {1, 240, 350},    {2, 240, 340},   {5, 240, 350},    {10, 240, 350},   {25, 240, 350},   {50, 240, 350},
    {75, 240, 350},   {100, 240, 350}, {125, 240, 350},  {150, 240, 350},  {175, 240, 350},  {200, 240, 350},
    {250, 240, 350},  {300, 240, 350}, {400, 240, 350},  {500, 260, 350},  {600, 260, 350},  {700, 260, 350},
    {800, 260, 350},  {900, 260, 350}, {1000, 260, 350}, {1200, 270, 350}, {1400, 270, 350}, {1600, 270, 350},
    {1800, 283, 350}, {2000, 283, 350}};

/// A liquid isobar of the record.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, Liquids::LIQUID_PHASE, o); }

}  // namespace Mesitylene
}  // namespace OrganicsHydrocarbonsTest
