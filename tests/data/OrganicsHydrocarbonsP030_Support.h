// The alkylbenzenes and alkyl cycloalkanes from zDefineOrganicsHydrocarbonsP030
// (the ethyltoluenes) on, for their tests: the classes loaded together for
// the handbook checks, and the sets their records share: the refractive
// index of the 1950 measurements at seven lines and three temperatures,
// the vapour pressure of the 1983 review and the heat capacity and
// specific heat pairs, and the liquid isobars of the 2003 tables.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace Alkylbenzenes {

/// The first of these classes.
constexpr int FIRST = 30;

/// The last class of the line.
constexpr int LAST = 35;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The seven lines of the index versus temperature, in orientation order
/// (nm).
constexpr double LINES[] = {667.81, 656.28, 589.26, 546.07, 501.57, 486.13, 435.83};

/// Expects the record's last ten sets to be the index of the 1950
/// measurements: versus wavelength at 20, 25 and 30 C (orientations 0 to
/// 2, 435.83 to 667.81 nm), versus temperature at the seven lines
/// (orientations 0 to 6, 293.15 to 303.15 K, the line as the set's
/// wavelength), all measured in air, version 992; the two families meet
/// at every line and temperature within `agree`.
template <class Run>
void expectOpticalBlock(const Run& run, long uid, double agree) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  const auto expectCommon = [&](const BlockOfData& d) {
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
  };
  const char* const TESTED[] = {"tested at $$20C$$", "tested at $$25C$$", "tested at $$30C$$"};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(TESTED[o]);
    const BlockOfData& d = run.at(uid, WL, 0, o);
    expectCommon(d);
    EXPECT_EQ(TESTED[o], run.orientationLabel(uid, WL, 0, o));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run.phaseLabel(uid, WL, 0));
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    expectBreakpoints(d, {435.83, 667.81});
  }
  EXPECT_EQ(nullptr, run.find(uid, WL, 0, 3));
  EXPECT_EQ(nullptr, run.find(uid, RT, 0, 7));
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(testing::Message() << LINES[o] << " nm");
    const BlockOfData& t = run.at(uid, RT, 0, o);
    expectCommon(t);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(LINES[o])),
              run.orientationLabel(uid, RT, 0, o));
    EXPECT_DOUBLE_EQ(LINES[o], t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(0, t.getRefTemperatureK());
    expectBreakpoints(t, {293.15, 303.15});
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(valueAt(t, RT, 293.15 + 5 * k), valueAt(run.at(uid, WL, 0, k), WL, LINES[o]), agree) << k;
  }
}

/// Expects the record's vapour pressure to be the saturated liquid's of
/// the 1983 review at phase 1 (ln of mm Hg in T, version 990) over the
/// breakpoints, noted `note`, its segments meeting within 4e-9 in ln p.
template <class Run>
void expectReviewVaporPressure(const Run& run, long uid, const std::vector<double>& x, const std::string& note = "") {
  const BlockOfData& d = run.at(uid, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run.phaseLabel(uid, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(note, str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(d.getReference()));
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
  EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
  expectBreakpoints(d, x);
  for (size_t k = 1; k + 1 < x.size(); ++k)
    EXPECT_NEAR(std::log(valueAt(d, P::VAPOR_PRESSURE, x[k] - 1e-9)),
                std::log(valueAt(d, P::VAPOR_PRESSURE, x[k] + 1e-9)), 4e-9)
        << x[k];
}

/// Expects a specific-heat set to be its heat-capacity set divided by the
/// molar mass `mw` over the heat capacity's whole range (to `digits`
/// relative), with the same breakpoints, note, reference and version.
inline void expectSpecificHeatOf(const BlockOfData& hc, const BlockOfData& cp, double mw, double digits) {
  ASSERT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), cp.getTemperature(k)) << k;
  EXPECT_EQ(str(hc.getNote()), str(cp.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(cp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(hc.getEquationType(), cp.getEquationType());
  const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  for (int j = 0; j <= 40; ++j) {
    const double T = lo + (hi - lo) * j / 40;
    const double c = valueAt(cp, P::SPECIFIC_HEAT, T);
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, c, digits * std::fabs(c)) << T;
  }
}

/// The 26 pressures of the 2003 tables' liquid isobars, in orientation
/// order.
constexpr const char* TABLES_PRESSURES[] = {
    "1 bar",   "3 bar",   "5 bar",   "10 bar",  "20 bar",  "30 bar",  "40 bar",  "50 bar",  "60 bar",
    "70 bar",  "80 bar",  "90 bar",  "100 bar", "120 bar", "140 bar", "160 bar", "180 bar", "200 bar",
    "225 bar", "250 bar", "275 bar", "300 bar", "325 bar", "350 bar", "375 bar", "400 bar"};
constexpr int TABLES_ISOBARS = sizeof(TABLES_PRESSURES) / sizeof(TABLES_PRESSURES[0]);

/// The label of the isobar at orientation o.
inline std::string tablesLabel(int o) { return str(UserLabels::getPressureMeasuredAtLabel(TABLES_PRESSURES[o])); }

/// Expects the record's 104 isobars of phase 1 under their pressure's
/// label, the same orientation in all four properties: the density noted
/// by the label, the expansion by the label and the derivation; the 2003
/// tables, 293 K to 350 K, version 992.
template <class Run>
void expectTablesIsobarFields(const Run& run, long uid) {
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
    for (int o = 0; o < TABLES_ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << TABLES_PRESSURES[o]);
      const BlockOfData& d = run.at(uid, p, 1, o);
      EXPECT_EQ(tablesLabel(o), run.orientationLabel(uid, p, 1, o));
      EXPECT_EQ(p == P::DENSITY ? tablesLabel(o)
                                : tablesLabel(o) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {293, 350});
    }
  EXPECT_EQ(nullptr, run.find(uid, P::DENSITY, 1, TABLES_ISOBARS));
  EXPECT_EQ(nullptr, run.find(uid, P::DENSITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, P::DENSITY, 1));
}

/// Expects each isobar's expansion to be that of its density: dL/L zero at
/// 293 K within `zero` and (rho(293 K) / rho(T))^(1/3) - 1 within
/// `fromDensity`, the CTE its slope and the MTE its mean from 293 K (equal
/// to the CTE at 293 K within `atRef` of it); the density at 293 K rising
/// with pressure and the dL/L at 350 K falling.
template <class Run>
void expectTablesIsobarExpansion(const Run& run, long uid, double zero, double fromDensity, double atRef) {
  double lastRho = 0, lastDll = 1;
  for (int o = 0; o < TABLES_ISOBARS; ++o) {
    SCOPED_TRACE(TABLES_PRESSURES[o]);
    const BlockOfData& rho = run.at(uid, P::DENSITY, 1, o);
    const BlockOfData& dll = run.at(uid, P::DL_L, 1, o);
    const BlockOfData& cte = run.at(uid, P::CTE, 1, o);
    const BlockOfData& mte = run.at(uid, P::MTE, 1, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), zero);
    for (int k = 1; k <= 19; ++k) {
      const double T = 293 + 3 * k;
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), fromDensity) << T;
    }
    expectExpansionOfDensity(rho, dll, cte, mte, {300, 320, 340, 350}, 1e-4);
    EXPECT_NEAR(valueAt(cte, P::CTE, 293), valueAt(mte, P::MTE, 293), atRef * valueAt(cte, P::CTE, 293));
    EXPECT_GT(valueAt(rho, P::DENSITY, 293), lastRho);
    EXPECT_LT(valueAt(dll, P::DL_L, 350), lastDll);
    lastRho = valueAt(rho, P::DENSITY, 293);
    lastDll = valueAt(dll, P::DL_L, 350);
  }
}

/// A record of a class in load order: identity (a separator's uid -1),
/// then the number of curves and single values.
struct RecordRow : HydrocarbonIdentity {
  double mw, Tmp, Tbp;
  int curves, singles;
};

/// Expects the class's records in load order as the rows give them, each
/// of the C H family with the composition of its formula (a separator with
/// none), and their curves and single values to total `curves` and
/// `singles`; where `noNote`, no record with a note of its own.  A fatal
/// failure where the class holds another number of records.
template <size_t N>
inline void expectRecordsInLoadOrder(const Fluids& run, const RecordRow (&rows)[N], int curves, int singles,
                                     bool noNote = false) {
  ASSERT_EQ(run.start() + (long)N, run.end());
  FeAlloysTest::SetCounts all;
  for (size_t k = 0; k < N; ++k) {
    const RecordRow& r = rows[k];
    SCOPED_TRACE(r.name);
    const Material& m = run.record(k);
    expectHydrocarbonIdentity(m, r);
    if (r.uid != -1) { EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight()); }
    if (noNote) { EXPECT_EQ("", str(m.getMaterialNote())); }
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    FeAlloysTest::expectSetCounts(m, r.curves, r.singles, all);
  }
  EXPECT_EQ(curves, all.curves);
  EXPECT_EQ(singles, all.singles);
}

}  // namespace Alkylbenzenes
}  // namespace OrganicsHydrocarbonsTest

// The liquid isobars of the 1989 synthetic-fuel measurements at five
// pressures (ethylcyclohexane of zDefineOrganicsHydrocarbonsP034,
// 1,cis-2-dimethylcyclohexane of P035): density and its expansion, then
// conductivity, specific heat, heat capacity and diffusivity.
namespace OrganicsHydrocarbonsTest {
namespace Synfuel1989 {

/// The pressures (MPa) in orientation order.
const char* const MPA[] = {"0.1", "0.4", "3.5", "7", "9.7"};

/// The label of the isobar at orientation `o`.
inline std::string label(int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel((std::string(MPA[o]) + " MPa").c_str()));
}

/// How the notes of the isobar at orientation `o` begin.
inline std::string head(int o) { return o == 0 ? label(0) : std::string("measured at SS(") + MPA[o] + " MPa)SS, "; }

/// A set of an isobar: its property, note, range and reference temperature.
struct Set {
  int property;
  std::string note;
  double low, high, refT;
};

/// The eight sets of the isobar at orientation `o`: the density and its
/// expansion from 293 K to `high`, the conductivity, specific heat and heat
/// capacity from `transportLow` and the diffusivity from `tdLow`, those to
/// `transportHigh`; their notes built from the pressure, the basis and the
/// derivation.
inline std::vector<Set> sets(int o, double high, double transportLow, double tdLow, double transportHigh) {
  const std::string base = str(ReferencesInternationalJournalOfThermophysics::IJTP_1989_SYNFUEL_DENSITY_BASE_NOTE);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string density = o == 0 ? label(0) + ", estimated from the high pressure data, " + base : head(o) + base;
  const std::string hotWire = o == 0 ? label(0) + ", calculated from the high pressure data"
                                     : head(o) + "single-wire transient hot-wire method";
  const std::string diffusivity =
      (o == 0 ? label(0) + ", " : head(o)) + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  return {
      {P::DENSITY, density, 293, high, 0},
      {P::DL_L, density + derived, 293, high, 293},
      {P::MTE, density + derived, 293, high, 293},
      {P::CTE, density + derived, 293, high, 0},
      {P::THERMAL_CONDUCTIVITY, hotWire, transportLow, transportHigh, 0},
      {P::SPECIFIC_HEAT, hotWire, transportLow, transportHigh, 0},
      {P::HEAT_CAPACITY, hotWire, transportLow, transportHigh, 0},
      {P::THERMAL_DIFFUSIVITY, diffusivity, tdLow, transportHigh, 0},
  };
}

/// Expects a set of the record's isobar at orientation `o`: its label and
/// note, the 1989 reference, version 980 (the 0.1 MPa diffusivity the
/// default history), the reference temperature and the breakpoints.
inline void expectSet(const Fluids& run, long uid, int o, const Set& s) {
  SCOPED_TRACE(s.property);
  const BlockOfData& d = run.at(uid, s.property, 1, o);
  EXPECT_EQ(label(o), run.orientationLabel(uid, s.property, 1, o));
  EXPECT_EQ(s.note, str(d.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1989_SYNFUEL), str(d.getReference()));
  const bool defaultHistory = o == 0 && s.property == P::THERMAL_DIFFUSIVITY;
  EXPECT_EQ(defaultHistory ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : std::string("980"),
            str(d.getAddEditHistoryVersionStr()));
  EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
  expectBreakpoints(d, {s.low, s.high});
}

/// Expects the record's isobar at orientation `o`, at 31 points from `lo`
/// to `hi`, to hold a heat capacity 112.2 times its specific heat and the
/// diffusivity k / (4.184 cp rho) within `tdTolerance` (relative).
inline void expectTransportRelations(const Fluids& run, long uid, int o, double lo, double hi, double tdTolerance) {
  const auto at = [&](int p, double T) { return valueAt(run.at(uid, p, 1, o), p, T); };
  for (int k = 0; k <= 30; ++k) {
    const double T = lo + (hi - lo) * k / 30;
    const double cp = at(P::SPECIFIC_HEAT, T);
    EXPECT_NEAR(112.2 * cp, at(P::HEAT_CAPACITY, T), 1e-8 * 112.2 * cp) << T;
    const double td = at(P::THERMAL_CONDUCTIVITY, T) / (4.184 * cp * at(P::DENSITY, T));
    EXPECT_NEAR(td, at(P::THERMAL_DIFFUSIVITY, T), tdTolerance * td) << T;
  }
}

}  // namespace Synfuel1989
}  // namespace OrganicsHydrocarbonsTest
