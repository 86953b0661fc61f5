// The refrigerant mixtures from zDefineOrganicHydrocarbonMixesP60 on, for
// their tests: the class loaded alone, the compounds and their molar
// masses, the isobar labels and notes, and the checks the saturated-liquid
// mixtures and the low-GWP blends share (an expansion family calculated
// from its density, isobars that rise with the pressure).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/EquationGrammar.h"
#include "catalog/UserLabels.h"
#include "data/OrganicHydrocarbonMixesP31_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace OrganicHydrocarbonMixesTest {
namespace LowGwpBlends {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using OrganicsHydrocarbonsTest::expectBreakpoints;
using OrganicsHydrocarbonsTest::expectExpansionOfDensity;
using P = DefinePropNames;

/// The class of the, R-134a and propane mixtures and the first
/// HFC-1234yf/HFC-134a blend, loaded alone at index 40.
constexpr int PART = 60;
constexpr int RECORDS = 22;
inline const Mixtures& run() { return classRun(PART, 40, RECORDS); }

/// The refrigerants by formula (element index: H 0, C 5, F 8).
inline Compound r32() { return {"CH2F2", {{5, 1}, {0, 2}, {8, 2}}}; }
inline Compound r125() { return {"C2HF5", {{5, 2}, {0, 1}, {8, 5}}}; }
inline Compound r134a() { return {"C2H2F4", {{5, 2}, {0, 2}, {8, 4}}}; }
inline Compound propane() { return {"C3H8", {{5, 3}, {0, 8}}}; }
inline Compound r1234() { return {"C3H2F4", {{5, 3}, {0, 2}, {8, 4}}}; }

/// The mean molar mass of a mixture given in mol % (or, `byWeight`, in
/// wt %) of its compounds.
inline double meanMolarMass(const std::vector<std::pair<Compound, double>>& parts, bool byWeight = false) {
  double moles = 0, mass = 0;
  for (const auto& c : parts) {
    const double n = byWeight ? c.second / c.first.molarMass() : c.second;
    moles += n;
    mass += n * c.first.molarMass();
  }
  return mass / moles;
}

/// Expects a composition text of the given mixture: its compounds in
/// weight per cent then as given in mol % (`molLabel`, the mixture's own
/// list up to its unit), and the mean molecular weight.
inline void expectComposition(const std::string& text, const std::string& molLabel,
                              const std::vector<std::pair<Compound, double>>& parts) {
  const std::string moles = " or " + molLabel + " (mol %), MW = ";
  const size_t at = text.find(moles);
  ASSERT_NE(std::string::npos, at) << text;
  EXPECT_NEAR(meanMolarMass(parts), std::stod(text.substr(at + moles.size())), 0.006) << text;
  EXPECT_NE(std::string::npos, text.find(" (wt %) or ")) << text;
}

/// The label of an isobar at the pressure text, and its note: the label,
/// then `tail`.
inline std::string isobarLabel(const std::string& mpa) {
  return str(UserLabels::getPressureMeasuredAtLabel((mpa + " MPa").c_str()));
}

/// The note of the expansion sets calculated from a density.
inline std::string fromDensity() { return ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY); }

/// Whether a property is one of the expansion quantities calculated from the
/// density.
inline bool isExpansion(int p) { return p == P::DL_L || p == P::CTE || p == P::MTE; }

/// The coefficients of a polynomial text ("-1.2E-07x2 + 3.4E-04x - 5.6E-01")
/// by power, the constant first; powers left out are 0.
inline std::vector<double> coefficients(const std::string& text) {
  std::vector<double> out;
  EquationGrammar::Term terms[EquationGrammar::MAX_TERMS];
  int n = 0;
  if (EquationGrammar::parsePolynomial(text.c_str(), (int)text.size(), terms, &n) != EquationGrammar::PARSED)
    return out;
  for (int k = 0; k < n; ++k) {
    const int power = terms[k].power < 0 ? 0 : terms[k].power;
    if ((int)out.size() <= power) out.resize(power + 1, 0.0);
    out[power] += terms[k].coefficient;
  }
  return out;
}

/// Expects an expansion family calculated from one density curve on its
/// range [lo, hi]: dL/L zero at 293 K (within `zero`), each CTE coefficient
/// the dL/L one times its power rounded to ten digits (a CTE of lower
/// degree within 3 % of the slope), the dL/L within
/// `dll` of the density's cube-root ratio, the MTE within `mte` (relative)
/// of dL/L / (T - 293 K).
inline void expectExpansionFamily(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                  const BlockOfData& mte, double lo, double hi, double zero, double dll_, double mte_) {
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), zero);
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  const std::vector<double> d = coefficients(str(dll.getEquation(0)));
  const std::vector<double> c = coefficients(str(cte.getEquation(0)));
  // A CTE one degree below the dL/L is its slope term by term; one of
  // lower degree is fitted to that slope (within 3 %).
  const bool termByTerm = d.size() == c.size() + 1;
  if (termByTerm) {
    for (size_t k = 0; k < c.size(); ++k) EXPECT_NEAR((k + 1) * d[k + 1], c[k], 6e-10 * std::fabs(c[k])) << k;
  } else {
    EXPECT_LT(c.size() + 1, d.size());
  }
  for (int i = 0; i <= 20; ++i) {
    const double T = lo + (hi - lo) * i / 20;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double v = valueAt(dll, P::DL_L, T);
    if (!termByTerm) {
      const double h = 0.01;
      const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 0.03 * slope);
    }
    EXPECT_NEAR(OrganicsHydrocarbonsTest::dLLFromDensity(rho, 293, T), v, dll_);
    if (std::fabs(T - 293) > 2) {
      EXPECT_NEAR(v / (T - 293), valueAt(mte, P::MTE, T), mte_ * std::fabs(v / (T - 293)));
    }
  }
}

/// The HFC-1234yf/HFO-1234ze(E) blends (zDefineOrganicHydrocarbonMixesP64):
/// a separator and the two blends, loaded at index 40.
inline const Mixtures& yfZeBlends() { return classRun(64, 40, 3); }

/// An isobar of a blend of the 2023 report: its pressure text (MPa), range
/// and the degree of its polynomial; a curve of two segments has its inner
/// breakpoint and the degree of its upper segment too.
struct Isobar {
  const char* mpa;
  double lo, hi;
  int degree;
  double mid = 0;
  int upperDegree = 0;
};

/// A tested lot: the mol % of HFC-1234yf and the mol % list of its
/// composition text; the rest HFC-134a, or HFO-1234ze(E) (C3H2F4 too) where
/// `isomers`.
struct Lot {
  double yf;
  const char* label;
  bool isomers = false;
};

/// Expects the isobars of a blend's property in one phase, orientation by
/// orientation: label and note (the density suffix on the expansion sets),
/// the report, reference temperature (293 K for dL/L and MTE), range,
/// degree (`degreeAbove` more than the table's), version 990 and the tested
/// lot (none where `lot` is null); nothing past the last, nothing at phase
/// level.
inline void expectBlendIsobars(const Mixtures& run, long uid, int p, int phase, const std::vector<Isobar>& isobars,
                               int degreeAbove, const Lot* lot) {
  const std::string phaseLabel =
      str(phase == 1 ? PhaseOrientationNames::LIQUID_PHASE : PhaseOrientationNames::VAPOR_PHASE);
  EXPECT_EQ(phaseLabel, run.phaseLabel(uid, p, phase));
  EXPECT_EQ(nullptr, run.find(uid, p, phase, (int)isobars.size()));
  EXPECT_EQ(nullptr, run.find(uid, p, phase));
  for (int o = 0; o < (int)isobars.size(); ++o) {
    const Isobar& i = isobars[o];
    SCOPED_TRACE(testing::Message() << uid << " " << p << " phase " << phase << " at " << i.mpa << " MPa");
    const BlockOfData& d = run.at(uid, p, phase, o);
    EXPECT_EQ(isobarLabel(i.mpa), run.orientationLabel(uid, p, phase, o));
    EXPECT_EQ(isobarLabel(i.mpa) + (isExpansion(p) ? fromDensity() : ""), str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_IR_8455_2023), str(d.getReference()));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ(0, (int)d.getEquationType());
    if (i.mid > 0) {
      expectBreakpoints(d, {i.lo, i.mid, i.hi});
      EXPECT_EQ(i.upperDegree + degreeAbove + 1, (int)coefficients(str(d.getEquation(1))).size());
    } else {
      expectBreakpoints(d, {i.lo, i.hi});
    }
    EXPECT_EQ(i.degree + degreeAbove + 1, (int)coefficients(str(d.getEquation(0))).size());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    if (lot) {
      expectComposition(str(d.composition.getComposition()), lot->label,
                        {{r1234(), lot->yf}, {lot->isomers ? r1234() : r134a(), 100 - lot->yf}});
    } else {
      EXPECT_EQ("", str(d.composition.getComposition()));
    }
  }
}

/// Expects the isobars of a blend of the 2023 report, family by family:
/// the liquid density and the dL/L, CTE and MTE calculated from it, the
/// vapour density (no lot named on these), then the liquid viscosity and
/// conductivity of their tested lots.
inline void expectBlendFamilies(const Mixtures& run, long uid, const std::vector<Isobar>& liquid,
                                const std::vector<Isobar>& dll, const std::vector<Isobar>& cte,
                                const std::vector<Isobar>& mte, const std::vector<Isobar>& vapour,
                                const std::vector<Isobar>& viscosity, const Lot& viscosityLot,
                                const std::vector<Isobar>& conductivity, const Lot& conductivityLot) {
  const int liquidPhase = 1, vapourPhase = 2;
  expectBlendIsobars(run, uid, P::DENSITY, liquidPhase, liquid, 0, nullptr);
  expectBlendIsobars(run, uid, P::DL_L, liquidPhase, dll, 0, nullptr);
  expectBlendIsobars(run, uid, P::CTE, liquidPhase, cte, 0, nullptr);
  expectBlendIsobars(run, uid, P::MTE, liquidPhase, mte, 0, nullptr);
  expectBlendIsobars(run, uid, P::DENSITY, vapourPhase, vapour, 0, nullptr);
  expectBlendIsobars(run, uid, P::VISCOSITY, liquidPhase, viscosity, 0, &viscosityLot);
  expectBlendIsobars(run, uid, P::THERMAL_CONDUCTIVITY, liquidPhase, conductivity, 0, &conductivityLot);
}

/// Expects each isobar of a blend's property in one phase to lie above the
/// one of the next lower pressure wherever the two share a range: the
/// denser vapour and liquid, the more viscous and better conducting liquid.
inline void expectRisingWithPressure(const Mixtures& run, long uid, int p, int phase,
                                     const std::vector<Isobar>& isobars) {
  for (int o = 1; o < (int)isobars.size(); ++o) {
    const double lo = std::max(isobars[o].lo, isobars[o - 1].lo);
    const double hi = std::min(isobars[o].hi, isobars[o - 1].hi);
    for (int k = 0; k <= 10; ++k) {
      const double T = lo + (hi - lo) * k / 10;
      EXPECT_GT(valueAt(run.at(uid, p, phase, o), p, T), valueAt(run.at(uid, p, phase, o - 1), p, T))
          << uid << " " << p << " phase " << phase << " at " << isobars[o].mpa << " MPa, " << T << " K";
    }
  }
}

/// Expects every supplied curve of a class (density, expansion, viscosity,
/// conductivity, specific heat) to stay positive (dL/L apart) and run the
/// handbook way over its whole range: the liquids thin, expand more and
/// flow more easily as they warm, the saturated vapour grows denser, the
/// vapour of an isobar thinner, and the vapour conducts better; the number
/// of supplied curves.  The sets of `followQuoted` (unique ID, property,
/// orientation) are left out of the trend: they follow a quoted set of the
/// same record that runs otherwise (a source's own deviation, recorded
/// where the call names them).
inline int expectSuppliedCurvesRunTheHandbookWay(const HandbookCheck::Family& f,
                                                 const std::vector<std::vector<long>>& followQuoted = {}) {
  using namespace HandbookCheck::Shorthand;
  const std::string saturatedVapour = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  const std::string vapour = str(PhaseOrientationNames::VAPOR_PHASE);
  int supplied = 0;
  f.forEachSuppliedCurve(
      {RHO, DLL, CTE, MTE, P::VISCOSITY, K, CP}, [&](const Material& m, int p, int q, int o, const BlockOfData& d) {
        SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << " " << q << " " << o);
        ++supplied;
        const std::string phase = str(DataTest::phaseLabel(m, p, q));
        double direction = 1;
        if (p == RHO) direction = phase == saturatedVapour ? 1 : -1;
        if (p == P::VISCOSITY) direction = -1;
        if (p == K) direction = phase == vapour ? 1 : -1;
        bool trend = true;
        for (const std::vector<long>& x : followQuoted)
          if (x[0] == m.getUniqueID() && x[1] == p && x[2] == o) trend = false;
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        double last = valueAt(d, p, lo);
        for (int k = 1; k <= 100; ++k) {
          const double v = valueAt(d, p, lo + (hi - lo) * k / 100);
          if (p != DLL) { EXPECT_GT(v, 0) << k; }
          if (trend) { EXPECT_GT(direction * (v - last), 0) << k; }
          last = v;
        }
      });
  return supplied;
}

}  // namespace LowGwpBlends
}  // namespace OrganicHydrocarbonMixesTest

// The HFC-134a/HFO-1234ze(E) blends (zDefineOrganicHydrocarbonMixesP62 and
// P63), one blend a class: what their tests check alike, each blend's own
// isobars and counts given by its tables.
namespace OrganicHydrocarbonMixesTest {
namespace LowGwpBlends {
namespace Hfc134aHfo1234ze {

constexpr int LIQUID = 1, VAPOR = 2;

/// A blend's isobars: liquid density and its dL/L, CTE and MTE, vapour
/// density, liquid viscosity and liquid conductivity.
struct Isobars {
  std::vector<Isobar> liquid, dll, cte, mte, vapour, viscosity, conductivity;
};

/// The liquid isobars with the expansion's own degrees, one an isobar.
inline std::vector<Isobar> withDegrees(const std::vector<Isobar>& liquid, const std::vector<int>& degrees) {
  std::vector<Isobar> out = liquid;
  for (size_t o = 0; o < out.size(); ++o) out[o].degree = degrees[o];
  return out;
}

/// Expects the blend's identity: unique ID, full name, the two compounds'
/// CAS and EC numbers, the family, no other names or note, the composition
/// text of `molLabel` with `x134a` mol % HFC-134a and `x1234` mol %
/// HFO-1234ze(E), and the molecular weight they give.
inline void expectIdentity(const Material& m, long uid, const char* fullName, const char* molLabel, double x134a,
                           double x1234) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(fullName, str(m.getFullName()));
  EXPECT_EQ("811-97-2 / 29118-24-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("212-377-0 / 471-480-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectComposition(str(m.getComposition()), molLabel, {{r134a(), x134a}, {r1234(), x1234}});
  EXPECT_NEAR(meanMolarMass({{r134a(), x134a}, {r1234(), x1234}}), m.getMolecularWeight(), 0.006);
}

/// Expects the blend `m` to hold `curves` curves (`densities` of them
/// densities) and no single value, its isobars under their labels, one
/// segment each, the vapour holding densities alone.
inline void expectIsobarsUnderTheirLabels(const Mixtures& run, long uid, const Material& m, int curves,
                                          int densities, const Isobars& i) {
  EXPECT_EQ(curves, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(densities, countSets(m, P::DENSITY).curves);
  expectBlendIsobars(run, uid, P::DENSITY, LIQUID, i.liquid, 0, nullptr);
  expectBlendIsobars(run, uid, P::DL_L, LIQUID, i.dll, 0, nullptr);
  expectBlendIsobars(run, uid, P::CTE, LIQUID, i.cte, 0, nullptr);
  expectBlendIsobars(run, uid, P::MTE, LIQUID, i.mte, 0, nullptr);
  expectBlendIsobars(run, uid, P::DENSITY, VAPOR, i.vapour, 0, nullptr);
  expectBlendIsobars(run, uid, P::VISCOSITY, LIQUID, i.viscosity, 0, nullptr);
  expectBlendIsobars(run, uid, P::THERMAL_CONDUCTIVITY, LIQUID, i.conductivity, 0, nullptr);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_LE(0, o) << p;
    EXPECT_TRUE(q == LIQUID || (q == VAPOR && p == P::DENSITY)) << p << " " << q;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
  });
}

/// Expects the identifiers of the first liquid and vapour densities, of the
/// last vapour density (orientation `lastVapour`) and of the 50 MPa
/// conductivity.
inline void expectIdentifiers(const Mixtures& run, long uid, int lastVapour) {
  const auto id = [&](int p, int q, int o) { return str(run.at(uid, p, q, o).getDatasetUniqueIdentifierStr()); };
  const std::string u = std::to_string(uid);
  EXPECT_EQ(u + "|24|1|0", id(P::DENSITY, LIQUID, 0));
  EXPECT_EQ(u + "|24|2|0", id(P::DENSITY, VAPOR, 0));
  EXPECT_EQ(u + "|24|2|" + std::to_string(lastVapour), id(P::DENSITY, VAPOR, lastVapour));
  EXPECT_EQ(u + "|1|1|10", id(P::THERMAL_CONDUCTIVITY, LIQUID, 10));
}

/// How near an expansion family must follow its density: dL/L at 293 K to
/// zero, dL/L to the cube-root ratio, MTE (relative) to the secant.
struct Tolerances {
  double zero, dll, mte;
};

/// Expects each liquid isobar's expansion to be the one its density gives
/// where both are given, within `first` at the first isobar and `rest` on
/// the others.
inline void expectExpansionOfEachLiquidDensity(const Mixtures& run, long uid, const Isobars& i,
                                               const Tolerances& first, const Tolerances& rest) {
  for (int o = 0; o < (int)i.liquid.size(); ++o) {
    SCOPED_TRACE(i.liquid[o].mpa);
    const Tolerances& t = o == 0 ? first : rest;
    expectExpansionFamily(run.at(uid, P::DENSITY, LIQUID, o), run.at(uid, P::DL_L, LIQUID, o),
                          run.at(uid, P::CTE, LIQUID, o), run.at(uid, P::MTE, LIQUID, o),
                          std::max(i.liquid[o].lo, i.dll[o].lo), std::min(i.liquid[o].hi, i.dll[o].hi), t.zero,
                          t.dll, t.mte);
  }
}

/// Expects the liquid and vapour densities, the viscosity and the
/// conductivity to rise with the pressure.
inline void expectEveryPropertyRisingWithThePressure(const Mixtures& run, long uid, const Isobars& i) {
  expectRisingWithPressure(run, uid, P::DENSITY, LIQUID, i.liquid);
  expectRisingWithPressure(run, uid, P::DENSITY, VAPOR, i.vapour);
  expectRisingWithPressure(run, uid, P::VISCOSITY, LIQUID, i.viscosity);
  expectRisingWithPressure(run, uid, P::THERMAL_CONDUCTIVITY, LIQUID, i.conductivity);
}

}  // namespace Hfc134aHfo1234ze
}  // namespace LowGwpBlends
}  // namespace OrganicHydrocarbonMixesTest
