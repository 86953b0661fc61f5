// The first organic mixtures, zDefineOrganicHydrocarbonMixesP00 onwards, for
// their tests: the line's classes loaded together for the handbook checks,
// the labels of their liquid isobars, and the checks every mixture with
// density, expansion and viscosity isobars takes (labels, notes, reference,
// ranges and version of each set, the expansion each density gives, the
// compression and the thickening under pressure).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "support/DataTestSupport.h"

namespace OrganicHydrocarbonMixesTest {
namespace Isobars {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using OrganicsHydrocarbonsTest::dLLFromDensity;
using OrganicsHydrocarbonsTest::expectBreakpoints;
using OrganicsHydrocarbonsTest::expectExpansionOfDensity;
using P = DefinePropNames;

/// The first and the last class of the line.
constexpr int FIRST = 0;
constexpr int LAST = 4;

/// The line's classes loaded together, up to the first one not registered
/// yet, in room for 30 records, looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 30);
  return *f;
}

/// The liquid phase of the isobars.
constexpr int LIQUID_PHASE = 1;

/// The pressure text of an isobar, "5 MPa".
inline std::string mpa(double p) {
  char s[32];
  std::snprintf(s, sizeof s, "%g MPa", p);
  return s;
}

/// The label of a liquid isobar: one atmosphere's own text at 0.1 MPa, the
/// pressure label of its text elsewhere.
inline std::string isobarLabel(double p) {
  return str(p == 0.1 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM()
                      : UserLabels::getPressureMeasuredAtLabel(mpa(p).c_str()));
}

/// The pressures (MPa) of one atmosphere, then `count` - 1 steps of 5 MPa.
inline std::vector<double> fiveMPaSteps(int count) {
  std::vector<double> p = {0.1};
  for (int k = 1; k < count; ++k) p.push_back(5.0 * k);
  return p;
}

/// What a set's note holds after its label, by property and orientation.
using NoteTail = std::function<std::string(int property, int orientation)>;

/// One mixture's isobars: the density (and expansion) isobars and the
/// viscosity isobars, one atmosphere at orientation 0 of each.
struct Mixture {
  long uid;
  std::vector<double> densityPressures;    // MPa, orientation by orientation
  std::vector<double> viscosityPressures;  // MPa
  double atmLow, atmHigh;                  // the one-atmosphere density and expansion
  double low, high;                        // the other density and expansion isobars
  double viscosityAtmLow, viscosityAtmHigh;
  double viscosityLow, viscosityHigh;
  FXString reference;  // of every set
  NoteTail tail;       // the note after the label
  const char* version;
  // The isobars from these orientations on start at a low end of their own.
  int densityLateFrom = 1000;
  double densityLateLow = 0;
  int viscosityLateFrom = 1000;
  double viscosityLateLow = 0;
  // The reference temperature of the dL/L and MTE, and the version of the
  // one-atmosphere expansion where it differs ("" where it does not).
  double expansionRefT = 293;
  const char* atmExpansionVersion = "";

  double lowOf(int property, int o) const {
    if (property == DefinePropNames::VISCOSITY)
      return o == 0 ? viscosityAtmLow : o >= viscosityLateFrom ? viscosityLateLow : viscosityLow;
    return o == 0 ? atmLow : o >= densityLateFrom ? densityLateLow : low;
  }
  double highOf(int property, int o) const {
    if (property == DefinePropNames::VISCOSITY) return o == 0 ? viscosityAtmHigh : viscosityHigh;
    return o == 0 ? atmHigh : high;
  }

  const std::vector<double>& pressures(int property) const {
    return property == DefinePropNames::VISCOSITY ? viscosityPressures : densityPressures;
  }
  int isobars(int property) const { return (int)pressures(property).size(); }
};

/// The notes of the 1991 isobars of the n-alkane mixtures: the density's
/// extrapolation from 30 C above one atmosphere, the expansion's derivation
/// after it, the viscosity's method.
inline NoteTail extrapolatedFrom30C(const FXString& viscosityNote) {
  const std::string method = str(viscosityNote);
  return [method](int p, int o) -> std::string {
    const std::string extrapolated = o == 0 ? "" : ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
    if (p == DefinePropNames::VISCOSITY) return ", " + method;
    if (p == DefinePropNames::DENSITY) return extrapolated;
    return extrapolated + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  };
}

/// The notes of the 1991 cyclohexane/n-alkane isobars: the density-based
/// sets extrapolated from 25 C up to the orientation `last25C` and from
/// 50 C above it, the viscosity from 25 C; the density closes with the
/// article's density method (the burette), the expansion with its
/// derivation, the viscosity with its own method (the viscometer).
/// The viscosity at orientation `extended` adds `extension` to its
/// extrapolation.
inline NoteTail cyclohexaneMixtureNotes(int last25C, int extended = -1, const std::string& extension = "") {
  return [last25C, extended, extension](int p, int o) -> std::string {
    const std::string from25C = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
    if (p == DefinePropNames::VISCOSITY)
      return from25C + (o == extended ? extension : "") + ", " +
             str(ReferencesInternationalJournalOfThermophysics::IJTP_P245_1991_VISCO_BASE_NOTE);
    const std::string extrapolated = o <= last25C ? from25C : ", " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
    if (p == DefinePropNames::DENSITY)
      return extrapolated + ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_P245_1991_DENSITY_BASE_NOTE);
    return extrapolated + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  };
}

/// A mixture of the 1991 n-alkane isobars: one atmosphere and `count` - 1
/// steps of 5 MPa, one atmosphere on `atmLow` to `atmHigh`, the others from
/// 293 K (the viscosity from 303 K) to `high`, noted as their source.
inline Mixture alkaneMixture(long uid, int count, double atmLow, double atmHigh, double high) {
  using IJTP = ReferencesInternationalJournalOfThermophysics;
  Mixture m{};
  m.uid = uid;
  m.densityPressures = m.viscosityPressures = fiveMPaSteps(count);
  m.atmLow = m.viscosityAtmLow = atmLow;
  m.atmHigh = m.viscosityAtmHigh = atmHigh;
  m.low = 293;
  m.viscosityLow = 303;
  m.high = m.viscosityHigh = high;
  m.reference = IJTP::IJTP_P937_1991;
  m.tail = extrapolatedFrom30C(IJTP::IJTP_P937_1991_BASE_NOTE);
  m.version = "982";
  return m;
}

/// The density isobars of the 1991 cyclohexane/n-alkane measurements.
inline std::vector<double> cyclohexaneDensityPressures() {
  return {0.1, 10, 20, 30, 40, 50, 60, 80, 100, 120, 140, 160};
}

/// Their viscosity isobars: one atmosphere, 5 MPa to 60 MPa by 5, then by
/// 10 up to `last`.
inline std::vector<double> cyclohexaneViscosityPressures(double last) {
  std::vector<double> p = fiveMPaSteps(13);
  for (double q = 70; q <= last; q += 10) p.push_back(q);
  return p;
}

/// A mixture of the 1991 cyclohexane/n-alkane isobars: every set on 293 K
/// to 348.16 K, the viscosity on its own pressures, noted by `tail`.
inline Mixture cyclohexaneMixture(long uid, const std::vector<double>& viscosityPressures, NoteTail tail) {
  Mixture m{};
  m.uid = uid;
  m.densityPressures = cyclohexaneDensityPressures();
  m.viscosityPressures = viscosityPressures;
  m.atmLow = m.low = m.viscosityAtmLow = m.viscosityLow = 293;
  m.atmHigh = m.high = m.viscosityAtmHigh = m.viscosityHigh = 348.16;
  m.reference = ReferencesInternationalJournalOfThermophysics::IJTP_P245_1991;
  m.tail = std::move(tail);
  m.version = "982";
  return m;
}

/// The five groups every set of such a mixture belongs to.
inline const std::vector<int>& groups() {
  static const std::vector<int> g = {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VISCOSITY};
  return g;
}

/// Expects the record's sets: the five groups on their isobars of the
/// liquid and nothing else, each set under its label, noted by it and the
/// mixture's tail, with its reference, version, reference temperature,
/// form, range, identifier and the metadata of the orientation-level form
/// (no extra value, Kt 1).
inline void expectIsobarSets(const WeightedClassRun& run, const Mixture& m) {
  const Material& rec = run.byId(m.uid);
  EXPECT_EQ(4 * m.isobars(P::DENSITY) + m.isobars(P::VISCOSITY), countSets(rec).curves);
  EXPECT_EQ(0, countSets(rec).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const bool inGroups = std::find(groups().begin(), groups().end(), p) != groups().end();
    EXPECT_EQ(inGroups ? m.isobars(p) : 0, countSets(rec, p).curves) << p;
  }
  for (int p : groups()) {
    EXPECT_EQ(nullptr, run.find(m.uid, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run.find(m.uid, p, LIQUID_PHASE, m.isobars(p))) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(m.uid, p, LIQUID_PHASE));
    for (int o = 0; o < m.isobars(p); ++o) {
      const double pressure = m.pressures(p)[o];
      SCOPED_TRACE(testing::Message() << m.uid << ", " << p << " at " << mpa(pressure));
      const BlockOfData& d = run.at(m.uid, p, LIQUID_PHASE, o);
      const std::string label = isobarLabel(pressure);
      EXPECT_EQ(label, run.orientationLabel(m.uid, p, LIQUID_PHASE, o));
      EXPECT_EQ(label + m.tail(p, o), str(d.getNote()));
      EXPECT_EQ(str(m.reference), str(d.getReference()));
      const bool expansion = p == P::DL_L || p == P::MTE || p == P::CTE;
      EXPECT_EQ(o == 0 && expansion && *m.atmExpansionVersion ? m.atmExpansionVersion : m.version,
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? m.expansionRefT : 0, d.getRefTemperatureK());
      EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
      expectBreakpoints(d, {m.lowOf(p, o), m.highOf(p, o)});
      EXPECT_DOUBLE_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(std::to_string(m.uid) + "|" + std::to_string(p) + "|1|" + std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
    }
  }
}

/// Expects each isobar's dL/L, MTE and CTE to be those its density gives
/// (within `tolerance`, relative), the liquid to grow denser with pressure
/// and expand less, and the viscosity to rise with pressure and fall as the
/// liquid warms.
inline void expectExpansionAndCompression(const WeightedClassRun& run, const Mixture& m, double tolerance) {
  auto set = [&](int p, int o) -> const BlockOfData& { return run.at(m.uid, p, LIQUID_PHASE, o); };
  for (int o = 0; o < m.isobars(P::DENSITY); ++o) {
    SCOPED_TRACE(testing::Message() << m.uid << " at " << mpa(m.densityPressures[o]));
    const double low = m.lowOf(P::DENSITY, o), high = m.highOf(P::DENSITY, o);
    std::vector<double> temperatures;
    for (double T : {low, 300.0, (low + high) / 2, high})
      if (T >= low && T <= high && std::fabs(T - m.expansionRefT) > 1) temperatures.push_back(T);
    expectExpansionOfDensity(set(P::DENSITY, o), set(P::DL_L, o), set(P::CTE, o), set(P::MTE, o), temperatures,
                             tolerance);
    if (o == 0) continue;
    for (double T : {m.high - 20, m.high}) {
      EXPECT_GT(valueAt(set(P::DENSITY, o), P::DENSITY, T), valueAt(set(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    }
    EXPECT_LT(valueAt(set(P::DL_L, o), P::DL_L, m.high), valueAt(set(P::DL_L, o - 1), P::DL_L, m.high));
  }
  const double T = m.viscosityHigh - 10;
  for (int o = 0; o < m.isobars(P::VISCOSITY); ++o) {
    SCOPED_TRACE(testing::Message() << m.uid << " at " << mpa(m.viscosityPressures[o]));
    const BlockOfData& vis = set(P::VISCOSITY, o);
    EXPECT_LT(valueAt(vis, P::VISCOSITY, m.highOf(P::VISCOSITY, o)),
              valueAt(vis, P::VISCOSITY, m.lowOf(P::VISCOSITY, o)));
    if (o > 0) {
      EXPECT_GT(valueAt(vis, P::VISCOSITY, T), valueAt(set(P::VISCOSITY, o - 1), P::VISCOSITY, T));
    }
  }
}

}  // namespace Isobars
}  // namespace OrganicHydrocarbonMixesTest
