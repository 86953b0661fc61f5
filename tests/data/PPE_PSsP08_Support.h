// The PPE/PS blend classes zDefinePPE_PSsP08 onwards, for their tests: the
// layouts their NORYL sheets add to the family's (a volume resistivity
// noted by its own standard, dielectric lines to ASTM D150) and the
// handbook run of these classes alone.  Builds on the family's support.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/PPE_PSsTestSupport.h"

namespace PPE_PSsTest {
inline namespace P08Line {

/// The citation of the NORYL data sheets these grades mostly cite.
inline const std::string& norylSheet() {
  static const std::string s = str(ReferencesSabic::SABIC_NORYL_DATA_SHEET);
  return s;
}

/// Expects the volume resistivity `volume` ohm-m of `uid` on the solid
/// (phase level) stored alike as the conductivity, which reads its
/// reciprocal, each noted by the shared builder for its own property from
/// the standard's markup `standard`.
inline void expectResistivityPairNoted(const PPE_PSs& run, long uid, const std::string& standard, double volume) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, -1);
  SCOPED_TRACE(uid);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, standard.c_str())), str(d.note))
        << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  }
}

/// Expects the thermal conductivity `value` W/(cm K) of `uid` on the solid
/// (phase level) to ISO 8302.
inline void expectConductivity(const PPE_PSs& run, long uid, double value) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(value, valueAt(d, P::THERMAL_CONDUCTIVITY, 293.15), 1e-9);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("ISO(8302)ISO", str(d.note));
}

/// Expects the single expansion value `a` (1/K) of `uid` on the solid
/// (phase level) over `lo` to `hi` K: mean coefficient and coefficient the
/// constant a (references 293 and 0 K), dL/L a (T - 293 K) (293 K), all as
/// limited data, the coefficient and dL/L noted as derived from the mean
/// coefficient; and the density `rho293` / (1 + dL/L)^3 along it.
inline void expectSingleExpansion(const PPE_PSs& run, long uid, double lo, double hi, double a, double rho293) {
  SCOPED_TRACE(uid);
  const std::string fromMte = "limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const struct {
    int property;
    double refT;
    std::string note;
  } rows[] = {{P::MTE, 293, "limited data"},
              {P::CTE, 0, fromMte},
              {P::DL_L, 293, fromMte},
              {P::DENSITY, 0, str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)}};
  for (const auto& r : rows) {
    const BlockOfData& d = run.at(uid, r.property, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << r.property;
    EXPECT_EQ(lo, d.getTemperature(0)) << r.property;
    EXPECT_EQ(hi, d.getTemperature(1)) << r.property;
    EXPECT_EQ(r.refT, d.getRefTemperatureK()) << r.property;
    EXPECT_EQ(r.note, str(d.note)) << r.property;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, r.property, 0)) << r.property;
  }
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, -1, 293), 1e-6);
  for (double t = lo; t <= hi; t += 5) {
    EXPECT_NEAR(a, run.value(uid, P::MTE, 0, -1, t), 1e-12) << t;
    EXPECT_NEAR(a, run.value(uid, P::CTE, 0, -1, t), 1e-12) << t;
    EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, -1, t), 1e-9) << t;
    EXPECT_NEAR(rho293 / std::pow(1 + run.value(uid, P::DL_L, 0, -1, t), 3), run.value(uid, P::DENSITY, 0, -1, t), 3e-5)
        << t;
  }
}

/// Expects the surface resistivity `value` ohm of `uid` on the solid (phase
/// level), noted `note`, with the version 992.
inline void expectSurfaceResistivity(const PPE_PSs& run, long uid, const std::string& note, double value) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(value, valueAt(d, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15), 1e-9 * value);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(note, str(d.note));
  EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
}

/// Expects every set of `uid` to cite `reference`, the surface resistivity
/// with the version 992, every other set the default version; the number
/// of sets.
inline int expectAllCiteWithSurface(const PPE_PSs& run, long uid, const std::string& reference) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(reference, str(d.getReference())) << p << "|" << q << "|" << r;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
                                                     : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
    ++sets;
  });
  return sets;
}

/// Expects the ISO moduli an ASTM sheet adds at phase 1, orientation 0:
/// the tensile modulus `e` GPa to ISO 527 at 1 mm/min and the flexural
/// modulus `fm` GPa to ISO 178 at 2 mm/min (NAN: none given).
inline void expectIsoModuli(const PPE_PSs& run, long uid, double e, double fm) {
  SCOPED_TRACE(uid);
  const struct {
    int property;
    double value, speed;
    std::string label, markup;
  } rows[] = {{P::ELASTIC_MODULUS, e, 1, "ISO 527", "ISO(527)ISO"},
              {P::FLEXURAL_MODULUS, fm, 2, "ISO 178", "ISO(178)ISO"}};
  for (const auto& r : rows) {
    if (std::isnan(r.value)) continue;
    const BlockOfData& d = run.at(uid, r.property, 1, 0);
    EXPECT_TRUE(d.isSinglePointData()) << r.property;
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9) << r.property;
    EXPECT_EQ(r.label, run.phaseLabel(uid, r.property, 1)) << r.property;
    EXPECT_EQ(speedLabel(r.speed), run.orientationLabel(uid, r.property, 1, 0)) << r.property;
    EXPECT_EQ(speedNote(r.speed) + ", " + r.markup, str(d.note)) << r.property;
  }
}

/// Expects the glass fibre NHP sheets' values of `uid` to ISO at phase 0,
/// orientation 0, citing the NORYL sheet: the tensile strength `uts` MPa and
/// elongation at break `el` % at 5 mm/min and the modulus `e` GPa at 1
/// mm/min to ISO 527, the flexural strength `fs` MPa, tested to yield, and
/// modulus `fm` GPa at 2 mm/min to ISO 178; no yield strength.
inline void expectIsoTensileStrengthSheet(const PPE_PSs& run, long uid, double uts, double el, double e, double fs,
                                          double fm) {
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  expectValues(
      run, uid,
      {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, uts, "ISO 527", speedLabel(5), speedNote(5) + ", ISO(527)ISO"},
       {P::PERCENT_ELONGATION, 0, 0, el, "ISO 527, " + speedLabel(5), brk, speedNote(5) + ", ISO(527)ISO, " + brk},
       {P::ELASTIC_MODULUS, 0, 0, e, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"},
       {P::FLEXURAL_STRENGTH, 0, 0, fs, "ISO 178, " + speedLabel(2), tty, tty + ", " + speedNote(2) + ", ISO(178)ISO"},
       {P::FLEXURAL_MODULUS, 0, 0, fm, "ISO 178", speedLabel(2), speedNote(2) + ", ISO(178)ISO"}},
      norylSheet());
  EXPECT_FALSE(run.byId(uid).getAvailableProperty(P::YIELD_STRENGTH)) << uid;
}

/// The number of breakdown strengths the material note of `uid` gives.
inline int breakdownStrengths(const PPE_PSs& run, long uid) {
  const std::string note = str(run.byId(uid).getMaterialNote());
  int n = 0;
  for (std::size_t k = note.find("breakdown strength ("); k != std::string::npos;
       k = note.find("breakdown strength (", k + 1))
    ++n;
  return n;
}

/// The handbook run of the classes from P08 on, up to the first one not
/// registered (at most P15), records by unique ID.
inline const HandbookCheck::Family& p08Family() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    std::vector<std::string> names;
    for (int part = 8; part <= 15 && DataTest::isRegistered(className(part)); ++part) names.push_back(className(part));
    f.reset(new HandbookCheck::Family(names, 100, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()));
  }
  return *f;
}

}  // namespace P08Line
}  // namespace PPE_PSsTest
