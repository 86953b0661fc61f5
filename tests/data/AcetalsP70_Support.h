// The Iupital and KEPITAL grades of the acetal family, zDefineAcetalsP70 to
// P75, for their tests: the handbook run of these classes, the sources and
// versions of the maker's publications, the values to ISO 527 and ISO 178,
// the expansion by flow direction over 293 to 363.16 K with the density
// along it, the dielectric lines, the flexural fatigue and the tensile
// stress-strain curves to ASTM D638.  Builds on the family's support;
// header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesMitsubishi.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P70Line {

/// The first and last part of this line's classes.
constexpr int FIRST_PART = 70, LAST_PART = 75;

/// The registered classes of this line, parts 70 to 75.
inline std::vector<std::string> iupitalClassNames() {
  std::vector<std::string> names;
  for (int part = FIRST_PART; part <= LAST_PART; ++part) {
    if (DataTest::isRegistered(className(part))) names.push_back(className(part));
  }
  return names;
}

/// The handbook run of this line's classes, records by unique ID, made
/// once.
inline const HandbookCheck::Family& iupitalFamily() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    f.reset(new HandbookCheck::Family(iupitalClassNames(), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

/// The maker's publications as the data sets cite them.
inline std::string dataSheet() { return str(ReferencesMitsubishi::MITSUBISHI_IUPITAL_DATASHEET); }
inline std::string catalogue() { return str(ReferencesMitsubishi::MITSUBISHI_IUPITAL_SLIDE_DECK); }
inline std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}
/// The data sheet as the stress-strain and fatigue curves cite it.
inline std::string curveSheet() { return "Iupital datasheet, Mitsubishi Engineering-Plastics"; }

/// The default version history with the later one, "948 994".
inline std::string bothVersions() { return str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 994"; }

/// Expects every data set of the run's records to lie in phase 0, cite one
/// of the `refs` and carry one of the versions "948", "992", "994" or
/// "948 994", every surface resistivity "992" or "994"; returns the number
/// of data sets.
inline int expectMakerSources(const Run& run, const std::set<std::string>& refs) {
  const std::set<std::string> versions = {"948", "992", "994", bothVersions()};
  int sets = 0;
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const Material& m = run.record((int)i);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << "|" << p << "|" << q << "|" << r);
      EXPECT_EQ(0, q);
      EXPECT_EQ(1u, refs.count(str(d.getReference()))) << str(d.getReference());
      const std::string v = str(d.getAddEditHistoryVersionStr());
      EXPECT_EQ(1u, versions.count(v)) << v;
      if (p == DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY) {
        EXPECT_TRUE(v == "992" || v == "994") << v;
      }
      ++sets;
    });
  }
  return sets;
}

/// Expects `uid`'s single value of property `p` at (0, `o`) to be `v`,
/// citing `ref` under `version`, labelled and noted by its standard
/// ("ISO 527" or "ISO 178"), an orientation-level value by its test
/// condition too.
inline void expectIsoValue(const Run& run, long uid, int p, int o, double v, const std::string& ref,
                           const std::string& version) {
  SCOPED_TRACE(testing::Message() << uid << " property " << p << " orientation " << o);
  const bool flexural = p == DefinePropNames::FLEXURAL_MODULUS || p == DefinePropNames::FLEXURAL_STRENGTH;
  const std::string standard = flexural ? "178" : "527";
  const BlockOfData& d = run.at(uid, p, 0, o);
  ASSERT_TRUE(d.isSinglePointData());
  EXPECT_EQ("ISO " + standard, run.phaseLabel(uid, p, 0));
  const std::string head = "ISO(" + standard + ")ISO";
  if (o < 0) {
    EXPECT_EQ(head, str(d.note));
  } else {
    EXPECT_EQ(head + ", " + run.orientationLabel(uid, p, 0, o), str(d.note));
  }
  EXPECT_NEAR(v, run.value(uid, p, 0, o, 293.15), 1e-9 * v);
  EXPECT_EQ(ref, str(d.getReference()));
  EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
}

/// The same, `uid`'s elongation at orientation `o` at yield or at break.
inline void expectElongation(const Run& run, long uid, int o, bool atBreak, double v, const std::string& ref,
                             const std::string& version) {
  EXPECT_EQ(str(atBreak ? ConstantsForPlasticsData::AT_BREAK : ConstantsForPlasticsData::AT_YIELD),
            run.orientationLabel(uid, DefinePropNames::PERCENT_ELONGATION, 0, o))
      << uid;
  expectIsoValue(run, uid, DefinePropNames::PERCENT_ELONGATION, o, v, ref, version);
}

/// Expects `uid`'s surface resistivity `surface` ohm (when above 0) and
/// volume resistivity `volume` ohm-m (when above 0) to IEC 60093, the
/// volume resistivity stored as the resistivity and as the conductivity,
/// the conductivity noted as the reciprocal of the resistivity (or, when
/// not `reciprocalNoted`, as the resistivity).
inline void expectIec60093(const Run& run, long uid, double surface, double volume, bool reciprocalNoted = true) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  if (surface > 0) {
    const BlockOfData& d = run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("IEC(60093)IEC", str(d.note));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_NEAR(surface, run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e-9 * surface);
  } else {
    EXPECT_EQ(nullptr, run.find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
  }
  if (volume > 0 && reciprocalNoted) {
    PolymerGradesTest::expectResistivityPairOf(run, uid, volume, -1);
    EXPECT_EQ("IEC(60093)IEC", str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
  } else if (volume > 0) {
    const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ("IEC(60093)IEC", str(r.note));
    EXPECT_EQ("IEC(60093)IEC", str(c.note));
    EXPECT_NEAR(volume, run.value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e-9 * volume);
    EXPECT_NEAR(1 / volume, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-9 / volume);
  } else {
    EXPECT_EQ(nullptr, run.find(uid, P::ELECTRICAL_RESISTIVITY, 0, -1));
    EXPECT_EQ(nullptr, run.find(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1));
  }
}

/// Expects `uid`'s expansion over 293 to 363.16 K to follow from the mean
/// coefficients `a0` along the flow and `a1` across it: orientation o of
/// dL/L (reference 293 K, zero there to the texts' digits), the mean coefficient (293 K) and
/// the coefficient (0 K) labelled by its direction, orientation 2 by the
/// weighted average (a0 + 2 a1) / 3, the coefficient one text with the
/// mean coefficient; the density from `rho` g/cm3 at 293 K as rho / (1 +
/// dL/L)^3 along the average; every set citing `ref` under `version`.
inline void expectIupitalExpansion(const Run& run, long uid, double a0, double a1, double rho, const std::string& ref,
                                   const std::string& version) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const double t0 = ReferencesMitsubishi::IUPITAL_MIN_T, t1 = ReferencesMitsubishi::IUPITAL_MAX_T;
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  const double a[] = {a0, a1, (a0 + 2 * a1) / 3};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(str(labels[o]), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      ASSERT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(t0, d.getTemperature(0)) << p;
      EXPECT_EQ(t1, d.getTemperature(1)) << p;
      EXPECT_EQ(ref, str(d.getReference())) << p;
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p;
    }
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293.0), 1e-10);
    for (double t : {t0, 330.0, t1}) {
      EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, t), 1e-8 * a[o]) << t;
      EXPECT_NEAR(a[o] * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-10) << t;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 3));
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.note));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  EXPECT_EQ(t0, d.getTemperature(0));
  EXPECT_EQ(t1, d.getTemperature(1));
  EXPECT_EQ(ref, str(d.getReference()));
  EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, t0), 3e-7);
  for (int k = 0; k <= 10; ++k) {
    const double t = t0 + (t1 - t0) * k / 10, grown = 1 + run.value(uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 5e-6) << t;
  }
}

/// Expects `uid`'s dielectric constant (a constant `dk` in ln f) and
/// dissipation factor (a line in ln-ln through `df100` at 100 Hz and
/// `df1M` at 1 MHz, or of the fit type `dfFit`) to IEC 60250 at 23 C,
/// given at 100 Hz and 1 MHz, citing `ref`.
inline void expectDielectricPair(const Run& run, long uid, double dk, double df100, double df1M, const std::string& ref,
                                 int dfFit = 3) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const std::string note =
      "probably dry as molded (DAM), " + str(UserLabels::limitedData("100 Hz and 1 MHz")) + ", IEC(60250)IEC";
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(note, str(d.note)) << p;
    EXPECT_EQ(ref, str(d.getReference())) << p;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << p;
    ASSERT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(100.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1e6, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::DISSIPATION_FACTOR ? dfFit : 7, (int)d.getEquationType()) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 1)) << p;
  }
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(dk, run.value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-9) << f;
  }
  EXPECT_NEAR(df100, run.value(uid, P::DISSIPATION_FACTOR, 0, 0, 100.0), 1e-6 * df100);
  EXPECT_NEAR(df1M, run.value(uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-6 * df1M);
}

/// Expects `uid`'s flexural fatigue at 23 C, R = -1, to ASTM D671: the
/// maximum stress over the cycles from `n0` to `n1`, one segment in ln N,
/// falling from about `s0` to about `s1` MPa (within 0.1 MPa), its note
/// headed by `head`, its metadata the R ratio with the rest unknown.
inline void expectFlexuralFatigue(const Run& run, long uid, double n0, double n1, double s0, double s1,
                                  const std::string& head = "") {
  SCOPED_TRACE(uid);
  const int F = DefinePropNames::FATIGUE_S_N_CURVE;
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const BlockOfData& d = run.at(uid, F, 0, 0);
  EXPECT_EQ("flexural fatigue", run.phaseLabel(uid, F, 0));
  EXPECT_EQ("tested at $$23C$$, R = -1, " + kind, run.orientationLabel(uid, F, 0, 0));
  EXPECT_EQ(head + "flexural fatigue in air ASTM(D671)ASTM, " + kind, str(d.note));
  EXPECT_EQ(curveSheet(), str(d.getReference()));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT, d.getKtForFatigue());
  EXPECT_EQ(7, (int)d.getEquationType());
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(n0, d.getTemperature(0));
  EXPECT_EQ(n1, d.getTemperature(1));
  EXPECT_NEAR(s0, run.value(uid, F, 0, 0, n0), 0.1);
  EXPECT_NEAR(s1, run.value(uid, F, 0, 0, n1), 0.1);
  EXPECT_EQ(nullptr, run.find(uid, F, 0, 1));
}

/// Expects `uid`'s tensile stress-strain curve at 23 C to ASTM D638,
/// tested to fracture at the strain rate 0.008 1/s: one segment from zero
/// stress at zero strain to `end`, positive over its range and reaching
/// about `stress` MPa there (within 1 %).
inline void expectAstmStressStrain(const Run& run, long uid, double end, double stress) {
  SCOPED_TRACE(uid);
  const int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;
  const std::string brk = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  const BlockOfData& d = run.at(uid, SS, 0, 0);
  EXPECT_EQ("ASTM D638", run.phaseLabel(uid, SS, 0));
  EXPECT_EQ("tested at $$23C$$, " + brk, run.orientationLabel(uid, SS, 0, 0));
  EXPECT_EQ("ASTM(D638)ASTM, " + brk + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
  EXPECT_EQ(curveSheet(), str(d.getReference()));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(0.0, d.getTemperature(0));
  EXPECT_EQ(end, d.getTemperature(1));
  EXPECT_NEAR(0.0, run.value(uid, SS, 0, 0, 0.0), 1e-12);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_GT(run.value(uid, SS, 0, 0, end * k / 20), 0.0) << k;
  }
  EXPECT_NEAR(stress, run.value(uid, SS, 0, 0, end), 0.01 * stress);
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, 1));
}

/// A data set's place in a record: property, phase and orientation (-1:
/// phase level).
using SetKey = std::tuple<int, int, int>;

/// Expects the sets `keys` of `copy` of the run `copies` to equal those of
/// `base` of the run `bases` in every field: labels, note, reference,
/// version, reference temperature, fit, breakpoints and texts.
inline void expectSameSetsAt(const Run& bases, long base, const Run& copies, long copy,
                             const std::vector<SetKey>& keys) {
  SCOPED_TRACE(testing::Message() << copy << " as " << base);
  for (const SetKey& k : keys) {
    const int p = std::get<0>(k), q = std::get<1>(k), r = std::get<2>(k);
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData &b = bases.at(base, p, q, r), &c = copies.at(copy, p, q, r);
    EXPECT_EQ(bases.phaseLabel(base, p, q), copies.phaseLabel(copy, p, q));
    if (r >= 0) {
      EXPECT_EQ(bases.orientationLabel(base, p, q, r), copies.orientationLabel(copy, p, q, r));
    }
    EXPECT_EQ(str(b.note), str(c.note));
    EXPECT_EQ(str(b.getReference()), str(c.getReference()));
    EXPECT_EQ(str(b.getAddEditHistoryVersionStr()), str(c.getAddEditHistoryVersionStr()));
    EXPECT_EQ(b.getRefTemperatureK(), c.getRefTemperatureK());
    EXPECT_EQ((int)b.getEquationType(), (int)c.getEquationType());
    ASSERT_EQ(b.getNumOfEqu(), c.getNumOfEqu());
    for (int j = 0; j <= b.getNumOfEqu(); ++j) {
      EXPECT_EQ(b.getTemperature(j), c.getTemperature(j)) << j;
    }
    for (int j = 0; j < b.getNumOfEqu(); ++j) {
      EXPECT_EQ(str(b.getEquation(j)), str(c.getEquation(j))) << j;
    }
  }
}

/// The same within one run.
inline void expectSameSetsAt(const Run& run, long base, long copy, const std::vector<SetKey>& keys) {
  expectSameSetsAt(run, base, run, copy, keys);
}

/// The places of an expansion group with its density: dL/L, the mean
/// coefficient and the coefficient in orientations 0 to 2, then the
/// density.
inline std::vector<SetKey> expansionKeys() {
  using P = DefinePropNames;
  std::vector<SetKey> keys;
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) keys.emplace_back(p, 0, o);
  }
  keys.emplace_back(P::DENSITY, 0, -1);
  return keys;
}

}  // namespace P70Line
}  // namespace AcetalsTest
