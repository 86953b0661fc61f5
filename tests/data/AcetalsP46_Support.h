// The Hostaform C 27021, C 36021 and C 52021 grades of the acetal family,
// zDefineAcetalsP46 to zDefineAcetalsP48, for their tests: the handbook run
// of these classes alone, the sources and versions of their data sheets,
// the data sheets that grades share set for set, the continuity of every
// curve, and the tensile creep at 23 C in plastic strain with the creep
// strengths read off the isochronous curves.  Built on AcetalsTestSupport.h,
// AcetalsHostaformSupport.h, AcetalsP24_Support.h and AcetalsP30_Support.h.  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsP24_Support.h"
#include "data/AcetalsP30_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P46Line {

/// The first and the last class of this line.
constexpr int C27021_FIRST_PART = 46, C27021_LAST_PART = 48;

/// Names of this line's registered classes, from its first class up to its
/// last or the first that is not registered.
inline std::vector<std::string> c27021ClassNames() {
  std::vector<std::string> names = HostaformSheets::classNamesFrom(C27021_FIRST_PART);
  const std::size_t most = C27021_LAST_PART - C27021_FIRST_PART + 1;
  if (names.size() > most) names.resize(most);
  return names;
}

/// The handbook run of this line's classes alone, records by unique ID,
/// made once.
inline const HandbookCheck::Family& c27021Grades() {
  static std::unique_ptr<HandbookCheck::Family> family;
  if (!family) {
    family.reset(new HandbookCheck::Family(c27021ClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                           ElementTest::atomicWeights()));
  }
  return *family;
}

/// Expects every data set of the run to cite the data sheet under the
/// version "944", but the surface resistivities ("992").
inline void expectC27021Sources(const Run& run) { HostaformSheets::expectSources(run); }

/// Expects every data set of the run's records to carry its record's unique
/// ID in its identifier, "uid|property|phase|orientation" (-1 at phase
/// level), the ID being set before any data set.
inline void expectSetIdentifiers(const Run& run) {
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const long uid = run.record((int)i).getUniqueID();
    DataTest::forEachDataSet(run.record((int)i), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r),
                str(d.getDatasetUniqueIdentifierStr()));
    });
  }
}

/// Expects `copy` of the run `copies` to hold the data sets of `base` of the
/// run `bases` one for one, but those of the properties `skipped`: the same
/// labels, notes, references, versions, reference temperatures, extra
/// values, fit types, breakpoints and texts; returns the number compared.
inline int expectSheetShared(const Run& bases, long base, const Run& copies, long copy,
                             const std::vector<int>& skipped = {}) {
  SCOPED_TRACE(testing::Message() << copy << " as " << base);
  int sets = 0;
  DataTest::forEachDataSet(bases.byId(base), [&](int p, int q, int r, const BlockOfData& d) {
    for (int s : skipped)
      if (s == p) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData* c = copies.find(copy, p, q, r);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(bases.phaseLabel(base, p, q), copies.phaseLabel(copy, p, q));
    if (r >= 0) {
      EXPECT_EQ(bases.orientationLabel(base, p, q, r), copies.orientationLabel(copy, p, q, r));
    }
    EXPECT_EQ(str(d.note), str(c->note));
    EXPECT_EQ(str(d.getReference()), str(c->getReference()));
    EXPECT_EQ(str(d.getAddEditHistoryVersionStr()), str(c->getAddEditHistoryVersionStr()));
    EXPECT_EQ(d.isSinglePointData(), c->isSinglePointData());
    EXPECT_EQ(d.getRefTemperatureK(), c->getRefTemperatureK());
    EXPECT_EQ(d.getEquationType(), c->getEquationType());
    EXPECT_EQ(d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              c->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(d.getNumOfEqu(), c->getNumOfEqu());
    EXPECT_EQ(d.getTemperature(0), c->getTemperature(0));
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(d.getEquation(k)), str(c->getEquation(k))) << k;
      EXPECT_EQ(d.getTemperature(k + 1), c->getTemperature(k + 1)) << k;
    }
    ++sets;
  });
  return sets;
}

/// Expects `uid`'s yield strength (orientation 0) and elongations at break
/// (orientation 0) and at yield (1) to ISO 527 at 50 mm/min, labelled and
/// noted by the speed (the elongations led by their orientation), each a
/// curve over 233 to `top` K of reference temperature 0 (but a single value
/// where `singleAtBreak` says so for the elongation at break), the
/// elongation at break above the one at yield.
inline void expectTensileAt50(const Run& run, long uid, double top, bool singleAtBreak) {
  SCOPED_TRACE(uid);
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    note = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO";
  const BlockOfData& ys = run.at(uid, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ("ISO 527", run.phaseLabel(uid, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(speed, run.orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(note, str(ys.note));
  EXPECT_EQ("ISO 527, " + speed, run.phaseLabel(uid, P::PERCENT_ELONGATION, 0));
  const FXString at[] = {ConstantsForPlasticsData::AT_BREAK, ConstantsForPlasticsData::AT_YIELD};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& el = run.at(uid, P::PERCENT_ELONGATION, 0, o);
    EXPECT_EQ(str(at[o]), run.orientationLabel(uid, P::PERCENT_ELONGATION, 0, o));
    EXPECT_EQ(str(at[o]) + ", " + note, str(el.note));
    EXPECT_EQ(o == 0 && singleAtBreak, el.isSinglePointData()) << o;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::PERCENT_ELONGATION, 0, 2));
  for (const BlockOfData* d :
       {&ys, &run.at(uid, P::PERCENT_ELONGATION, 0, 0), &run.at(uid, P::PERCENT_ELONGATION, 0, 1)}) {
    if (d->isSinglePointData()) continue;
    EXPECT_EQ(0.0, d->getRefTemperatureK());
    EXPECT_EQ(233.0, d->getTemperature(0));
    EXPECT_EQ(top, d->getTemperature(d->getNumOfEqu()));
  }
  for (double t : {233.0, 296.15, top}) {
    EXPECT_GT(run.value(uid, P::PERCENT_ELONGATION, 0, 0, t), run.value(uid, P::PERCENT_ELONGATION, 0, 1, t)) << t;
  }
}

/// Expects `uid`'s flexural modulus `fm` GPa and flexural strength `fs` MPa
/// at 3.5 % strain to ISO 178, labelled and noted so.
inline void expectFlexuralTo178(const Run& run, long uid, double fm, double fs) {
  SCOPED_TRACE(uid);
  const FXString at = ConstantsForPlasticsData::FS_AT_3p5_STRAIN;
  EXPECT_EQ(fm, run.value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO(178)ISO", str(run.at(uid, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_EQ(fs, run.value(uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ("ISO 178", run.phaseLabel(uid, p, 0)) << p;
  }
  EXPECT_EQ(str(at), run.orientationLabel(uid, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(str(at) + ", ISO(178)ISO", str(run.at(uid, P::FLEXURAL_STRENGTH, 0, 0).note));
  EXPECT_EQ(nullptr, run.find(uid, P::FLEXURAL_STRENGTH, 0, 1));
}

/// Expects the run's record `uid` to hold no data set of the `properties`.
inline void expectNoSetsOf(const Run& run, long uid, const std::vector<int>& properties) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData&) {
    for (int s : properties) {
      EXPECT_NE(s, p) << uid << ": " << p << "|" << q << "|" << r;
    }
  });
}

/// Expects every curve of the run's records to give one value on both
/// sides of each inner breakpoint, within `tolerance` relative (and 1e-3
/// absolute); returns the number of inner breakpoints checked.
inline int expectCurvesMeet(const Run& run, double tolerance) {
  int joints = 0;
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const Material& m = run.record((int)i);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x),
                     right = DataTest::polynomialValue(d.getEquation(k), x);
        EXPECT_NEAR(left, right, 1e-3 + tolerance * std::abs(left))
            << m.getUniqueID() << ": " << p << "|" << q << "|" << r << " at " << x;
        ++joints;
      }
    });
  }
  return joints;
}

/// Expects `uid`'s isochronous curves at `celsius` in plastic strain
/// (phase 0) after the `durations`, two segments each (see
/// P24Line::expectIsochronousCurves), each interpolated up to its inner
/// breakpoint, the minimum strain, where it reaches `low` MPa, reaching
/// `high` MPa at its end, both within `tolerance` MPa.
inline void expectPlasticIsochrones(const Run& run, long uid, int celsius,
                                    const std::vector<Hostaform::PlasticDuration>& durations, double low, double high,
                                    double tolerance) {
  std::vector<IsochronousCurve> curves;
  for (const Hostaform::PlasticDuration& d : durations)
    curves.push_back({{d.shown, d.hours}, {0, d.minStrain, d.end}, d.minStrain});
  expectIsochronousCurves(run, uid, 0, celsius, true, curves);
  for (std::size_t o = 0; o < durations.size(); ++o) {
    EXPECT_NEAR(low, run.value(uid, P::ISOCHRONOUS_CREEP, 0, (int)o, durations[o].minStrain), tolerance)
        << durations[o].shown;
    EXPECT_NEAR(high, run.value(uid, P::ISOCHRONOUS_CREEP, 0, (int)o, durations[o].end), tolerance)
        << durations[o].shown;
  }
}

/// A creep strength at 23 C: its plastic strain (%) and its hours.
struct StrengthSpan {
  double pct, from, to;
};

/// Expects `uid`'s creep strengths at 23 C (phase q to the q-th plastic
/// strain of `strengths`, orientation 0), labelled by the strain with the
/// strain as extra value, in ln t over their hours, falling with time, each
/// the stress of the isochronous curves (in plastic strain, `durations`) at
/// its strain after every duration within its hours, within `tolerance`
/// MPa; and no more.
inline void expectCreepStrengthsOnIsochrones(const Run& run, long uid, const std::vector<StrengthSpan>& strengths,
                                             const std::vector<Hostaform::PlasticDuration>& durations,
                                             double tolerance) {
  SCOPED_TRACE(uid);
  const int CS = P::CREEP_STRENGTH;
  const std::string plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (std::size_t q = 0; q < strengths.size(); ++q) {
    const StrengthSpan& s = strengths[q];
    SCOPED_TRACE(s.pct);
    const BlockOfData& d = run.at(uid, CS, (int)q, 0);
    const std::string label = run.phaseLabel(uid, CS, (int)q);
    EXPECT_EQ(plastic, label.substr(label.size() - std::min(label.size(), plastic.size())));
    EXPECT_EQ(s.pct, std::stod(label)) << label;
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, CS, (int)q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(s.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(s.from, d.getTemperature(0));
    EXPECT_EQ(s.to, d.getTemperature(1));
    EXPECT_GT(run.value(uid, CS, (int)q, 0, s.from), run.value(uid, CS, (int)q, 0, s.to));
    int read = 0;
    for (std::size_t o = 0; o < durations.size(); ++o) {
      if (durations[o].hours < s.from || durations[o].hours > s.to) continue;
      EXPECT_NEAR(run.value(uid, P::ISOCHRONOUS_CREEP, 0, (int)o, s.pct / 100),
                  run.value(uid, CS, (int)q, 0, durations[o].hours), tolerance)
          << durations[o].shown;
      ++read;
    }
    EXPECT_GT(read, 0);
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)strengths.size(), 0));
}

}  // namespace P46Line
}  // namespace AcetalsTest
