// The branched and cyclic hydrocarbons from zDefineOrganicsHydrocarbonsP011
// on, for their tests: the classes loaded together for the handbook checks,
// the coefficients of a stored polynomial text, and the expansion families
// their liquid isobars calculate from the density.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP008_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace Branched {

/// The first of these classes.
constexpr int FIRST = 11;

/// The last class of the line: the methylpentanes, the C7 compounds,
/// cyclooctane and n-octane.
constexpr int LAST = 14;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The coefficients of a polynomial text ("-1.2E-07x2 + 3.4E-04x - 5.6E-01")
/// by power, as printed.
inline std::map<int, std::string> coefficients(const std::string& text) {
  std::map<int, std::string> out;
  std::string t;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, " - ") == 0) {
      t += " -";
      i += 2;
    } else if (text.compare(i, 3, " + ") == 0) {
      t += " ";
      i += 2;
    } else {
      t += text[i];
    }
  }
  size_t start = 0;
  while (start < t.size()) {
    size_t end = t.find(' ', start);
    if (end == std::string::npos) end = t.size();
    const std::string term = t.substr(start, end - start);
    const size_t x = term.find('x');
    const int power = x == std::string::npos ? 0 : (x + 1 == term.size() ? 1 : std::atoi(term.c_str() + x + 1));
    out[power] = term.substr(0, x);
    start = end + 1;
  }
  return out;
}

/// k times a printed coefficient, rounded to ten significant digits, a tie
/// away from zero, printed the way the data print their coefficients.
inline std::string timesPower(const std::string& coefficient, int k) {
  // The printed mantissa has ten digits: the product is exact in integers.
  const size_t e = coefficient.find('E');
  std::string digits;
  bool negative = false;
  for (size_t i = 0; i < e; ++i) {
    if (coefficient[i] == '-') negative = true;
    if (coefficient[i] >= '0' && coefficient[i] <= '9') digits += coefficient[i];
  }
  int exponent = std::atoi(coefficient.c_str() + e + 1) - 9;
  unsigned long long m = std::strtoull(digits.c_str(), nullptr, 10) * (unsigned long long)k;
  while (m >= 10000000000ULL) {
    const unsigned long long last = m % 10;
    m = m / 10 + (last >= 5 ? 1 : 0);
    ++exponent;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%llu.%09lluE%+03d", negative ? "-" : "", m / 1000000000ULL, m % 1000000000ULL,
                exponent + 9);
  return buf;
}

/// Expects the CTE text to be the term-by-term derivative of the dL/L text:
/// each coefficient of x^(k-1) k times the dL/L coefficient of x^k.
inline void expectCteIsDerivativeText(const BlockOfData& dll, const BlockOfData& cte) {
  const std::map<int, std::string> a = coefficients(str(dll.getEquation(0)));
  const std::map<int, std::string> b = coefficients(str(cte.getEquation(0)));
  ASSERT_EQ(a.size() - 1, b.size()) << str(cte.getEquation(0));
  for (const auto& term : a) {
    if (term.first == 0) continue;
    ASSERT_EQ(1u, b.count(term.first - 1)) << term.first;
    EXPECT_EQ(timesPower(term.second, term.first), b.at(term.first - 1)) << "x" << term.first;
  }
}

/// Expects an expansion family calculated from one density isobar, over the
/// isobar's range: dL/L zero at its reference temperature and within
/// `tolerance` of (rho(Tref) / rho(T))^(1/3) - 1, the MTE within `tolerance`
/// of that divided by (T - Tref), both relative to the set's largest value;
/// the CTE the derivative of the dL/L text; all three on the isobar's
/// breakpoints.
inline void expectIsobarExpansion(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                  const BlockOfData& mte, double tolerance, double mteTolerance = -1,
                                  double atRef = 0) {
  if (mteTolerance < 0) mteTolerance = tolerance;
  const double ref = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(ref, mte.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(atRef, valueAt(dll, P::DL_L, ref), 1e-9);
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
  for (const BlockOfData* d : {&dll, &cte, &mte}) expectBreakpoints(*d, {lo, hi});
  double largestDll = 0, largestMte = 0, worstDll = 0, worstMte = 0;
  for (int k = 0; k <= 40; ++k) {
    const double T = lo + (hi - lo) * k / 40;
    if (std::fabs(T - ref) < 1e-6) continue;
    const double e = dLLFromDensity(rho, ref, T);
    largestDll = std::fmax(largestDll, std::fabs(e));
    largestMte = std::fmax(largestMte, std::fabs(e / (T - ref)));
    worstDll = std::fmax(worstDll, std::fabs(valueAt(dll, P::DL_L, T) - e));
    worstMte = std::fmax(worstMte, std::fabs(valueAt(mte, P::MTE, T) - e / (T - ref)));
  }
  EXPECT_LE(worstDll, tolerance * largestDll);
  EXPECT_LE(worstMte, mteTolerance * largestMte);
  expectCteIsDerivativeText(dll, cte);
}

/// A liquid isobar of a record: pressure in bar and range in K.
struct Isobar {
  int bar;
  double low, high;
};

inline std::string pressureOf(const Isobar& i) { return std::to_string(i.bar) + " bar"; }

/// Expects the record's isobars of the density and of the dL/L, CTE and MTE
/// calculated from it at orientations 0 on, each under the label of its
/// pressure, noted by it (the expansion sets with the derivation after it),
/// citing the 2003 tables, version 992, on the isobar's range; the density
/// and CTE refer to no temperature, the dL/L and MTE to `refT` or, where
/// the isobar starts above it, to its lower breakpoint.  The liquid holds no
/// phase-level set of these properties and no isobar beyond the last.
inline void expectTablesIsobars(const Fluids& run, long uid, const std::vector<Isobar>& isobars, double refT) {
  const int phase = Liquids::LIQUID_PHASE;
  const std::string derivation = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(nullptr, run.find(uid, p, phase));
    EXPECT_EQ(nullptr, run.find(uid, p, phase, (int)isobars.size()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, phase));
    for (int o = 0; o < (int)isobars.size(); ++o) {
      SCOPED_TRACE(pressureOf(isobars[o]));
      const BlockOfData& d = run.at(uid, p, phase, o);
      const std::string label = str(UserLabels::getPressureMeasuredAtLabel(pressureOf(isobars[o]).c_str()));
      EXPECT_EQ(label, run.orientationLabel(uid, p, phase, o));
      EXPECT_EQ(label + (p == P::DENSITY ? "" : derivation), str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      const double ref = p == P::DENSITY || p == P::CTE ? 0 : std::fmax(refT, isobars[o].low);
      EXPECT_DOUBLE_EQ(ref, d.getRefTemperatureK());
      expectBreakpoints(d, {isobars[o].low, isobars[o].high});
    }
  }
}

/// Expects every density isobar to thin as it warms and, where two
/// neighbouring isobars share a temperature, the higher pressure to be the
/// denser; the expansion coefficients positive and the dL/L of the sign of
/// T - Tref.
inline void expectIsobarTrends(const Fluids& run, long uid, const std::vector<Isobar>& isobars) {
  const int phase = Liquids::LIQUID_PHASE;
  for (int o = 0; o < (int)isobars.size(); ++o) {
    SCOPED_TRACE(pressureOf(isobars[o]));
    const Isobar& i = isobars[o];
    const BlockOfData& d = run.at(uid, P::DENSITY, phase, o);
    const double ref = run.at(uid, P::DL_L, phase, o).getRefTemperatureK();
    for (int k = 0; k <= 20; ++k) {
      const double T = i.low + (i.high - i.low) * k / 20;
      if (k > 0) { EXPECT_LT(valueAt(d, P::DENSITY, T), valueAt(d, P::DENSITY, T - (i.high - i.low) / 20)) << T; }
      if (o > 0 && T >= isobars[o - 1].low && T <= isobars[o - 1].high) {
        EXPECT_GT(valueAt(d, P::DENSITY, T), valueAt(run.at(uid, P::DENSITY, phase, o - 1), P::DENSITY, T)) << T;
      }
      EXPECT_GT(valueAt(run.at(uid, P::CTE, phase, o), P::CTE, T), 0) << T;
      EXPECT_GT(valueAt(run.at(uid, P::MTE, phase, o), P::MTE, T), 0) << T;
      if (std::fabs(T - ref) > 1) { EXPECT_EQ(T > ref, valueAt(run.at(uid, P::DL_L, phase, o), P::DL_L, T) > 0) << T; }
    }
  }
}

/// Expects the saturated-liquid density of phase 2 and the dL/L, CTE and
/// MTE calculated from it, from the range's lower end, citing the 2003
/// tables, version 992; phase-level sets only.
inline void expectSaturatedLiquidFamily(const Fluids& run, long uid, double tolerance) {
  const auto set = [&](int p) -> const BlockOfData& { return run.at(uid, p, 2); };
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run.phaseLabel(uid, p, 2));
    EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(set(p).getReference()));
    EXPECT_EQ(p == P::DENSITY ? "" : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(set(p).getNote()));
    EXPECT_EQ("992", str(set(p).getAddEditHistoryVersionStr()));
    EXPECT_EQ(nullptr, run.find(uid, p, 2, 0));
  }
  expectIsobarExpansion(set(P::DENSITY), set(P::DL_L), set(P::CTE), set(P::MTE), tolerance);
  EXPECT_DOUBLE_EQ(set(P::DENSITY).getTemperature(0), set(P::DL_L).getRefTemperatureK());
}

/// Expects the liquid's conductivity of the 2021 handbook on its range,
/// version 990, and the 1945 vapour pressure under the saturated vapour of
/// phase 2 (phase 1 holds none), ln p a polynomial, version 992.
inline void expectConductivityAndVapourPressure(const Fluids& run, long uid, double low, double high) {
  const BlockOfData& k = run.at(uid, P::THERMAL_CONDUCTIVITY, Liquids::LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("990", str(k.getAddEditHistoryVersionStr()));
  expectBreakpoints(k, {low, high});
  EXPECT_EQ(nullptr, run.find(uid, P::VAPOR_PRESSURE, Liquids::LIQUID_PHASE));
  const BlockOfData& vp = run.at(uid, P::VAPOR_PRESSURE, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run.phaseLabel(uid, P::VAPOR_PRESSURE, 2));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_1945_HYDROCARBON_VAPOR_PRESSURES), str(vp.getReference()));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
}

/// Expects the refractive index of the 1946 measurements at the sodium D
/// line: phase 0 measured in air, orientation 0 named by the wavelength,
/// which the set carries, version 992; `at293` its value at 293 K.
inline void expectSodiumLineIndex(const Fluids& run, long uid, double at293) {
  const BlockOfData& n = run.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ("measured at 589.3 nm", run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(n.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946_HYDROCARBON_PURIFICATION), str(n.getReference()));
  EXPECT_DOUBLE_EQ(589.26, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("992", str(n.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(at293, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 293), 1e-5);
}

/// The seven lines of the 1950 refractive indices, red to blue, in nm.
constexpr double LINES_NM[7] = {667.81, 656.28, 589.26, 546.07, 501.57, 486.13, 435.83};

/// Expects a record's refractive index of the 1950 measurements: versus
/// wavelength at 20, 25 and 30 C (orientations 0 to 2, the 25 C curve
/// midway), each within 4.3e-6 of the given values at the seven lines;
/// versus temperature at the seven lines (orientations 0 to 6, named by the
/// line, which each carries), each through its 20 C and 30 C values.
inline void expectRefractiveIndexFamily(const Fluids& run, long uid, const double (&n20)[7], const double (&n30)[7]) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(uid, WL, 0, o);
    EXPECT_EQ(std::string("tested at $$") +
                  (o == 0   ? "20"
                   : o == 1 ? "25"
                            : "30") +
                  "C$$",
              run.orientationLabel(uid, WL, 0, o));
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950_HYDROCARBON_REFRACTIVE_INDEX), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {435.83, 667.81});
  }
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run.phaseLabel(uid, WL, 0));
  EXPECT_EQ(nullptr, run.find(uid, WL, 0, 3));
  EXPECT_EQ(nullptr, run.find(uid, RT, 0, 7));
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(LINES_NM[o]);
    const BlockOfData& t = run.at(uid, RT, 0, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(LINES_NM[o])),
              run.orientationLabel(uid, RT, 0, o));
    EXPECT_DOUBLE_EQ(LINES_NM[o], t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950_HYDROCARBON_REFRACTIVE_INDEX), str(t.getReference()));
    EXPECT_EQ("992", str(t.getAddEditHistoryVersionStr()));
    expectBreakpoints(t, {293.15, 303.15});
    EXPECT_NEAR(n20[o], valueAt(t, RT, 293.15), 2e-12);
    EXPECT_NEAR(n30[o], valueAt(t, RT, 303.15), 2e-12);
    EXPECT_NEAR(n20[o], valueAt(run.at(uid, WL, 0, 0), WL, LINES_NM[o]), 4.3e-6);
    EXPECT_NEAR(n30[o], valueAt(run.at(uid, WL, 0, 2), WL, LINES_NM[o]), 4.3e-6);
    EXPECT_NEAR(
        0.5 * (valueAt(run.at(uid, WL, 0, 0), WL, LINES_NM[o]) + valueAt(run.at(uid, WL, 0, 2), WL, LINES_NM[o])),
        valueAt(run.at(uid, WL, 0, 1), WL, LINES_NM[o]), 1e-9);
  }
}

}  // namespace Branched
}  // namespace OrganicsHydrocarbonsTest
