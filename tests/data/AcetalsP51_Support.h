// The Hostaform grades of the acetal family, zDefineAcetalsP51 onwards, for
// their tests: the handbook run of these classes, the tensile values to ISO
// 527 at 50 mm/min (single values and curves over temperature, noted
// alike), the expansion parallel to the flow alone or with the directions
// exchanged, and the stress-strain curves tested to break, to yield or
// stopped before break.  Builds on the family's support; header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P51Line {

/// The Hostaform classes registered from part 51 on, up to the first part
/// that is not registered.
inline std::vector<std::string> hostaformClassNames() { return HostaformSheets::classNamesFrom(51); }

/// The handbook run of the Hostaform classes, records by unique ID, made
/// once.
inline const HandbookCheck::Family& hostaformFamily() { return HostaformSheets::familyFrom(51); }

/// Expects every data set of the run to cite the Celanese data sheet under
/// the version "944" of the Hostaform data, but the surface resistivities
/// ("992").
inline void expectHostaformSources(const Run& run) { HostaformSheets::expectSources(run); }

/// Expects `uid`'s tensile value of property `p` (yield strength 13 or
/// elongation 29) at orientation `o`, a single value or a curve over
/// temperature, labelled and noted as the data sheet's values to ISO 527 at
/// 50 mm/min; the note headed by `head` ("limited data, " or nothing); an
/// elongation at orientation `o` is at break when `atBreak`, else at yield.
inline void expectIso527At50(const Run& run, long uid, int p, int o, bool atBreak, const std::string& head = "") {
  SCOPED_TRACE(testing::Message() << uid << " property " << p << " orientation " << o);
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    note = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO";
  const BlockOfData& d = run.at(uid, p, 0, o);
  if (p == P::PERCENT_ELONGATION) {
    const std::string at = str(atBreak ? ConstantsForPlasticsData::AT_BREAK : ConstantsForPlasticsData::AT_YIELD);
    EXPECT_EQ("ISO 527, " + speed, run.phaseLabel(uid, p, 0));
    EXPECT_EQ(at, run.orientationLabel(uid, p, 0, o));
    EXPECT_EQ(head + at + ", " + note, str(d.note));
  } else {
    EXPECT_EQ("ISO 527", run.phaseLabel(uid, p, 0));
    EXPECT_EQ(speed, run.orientationLabel(uid, p, 0, o));
    EXPECT_EQ(head + note, str(d.note));
  }
  if (!d.isSinglePointData()) {
    EXPECT_EQ(0.0, d.getRefTemperatureK());
  }
}

/// Expects `uid`'s expansion parallel to the flow alone, the coefficient
/// `a` over the ISO 10350 range, and the density along it from `rho` g/cm3
/// at 293 K, noted as calculated from the linear expansion.
inline void expectParallelExpansion(const Run& run, long uid, double a, double rho) {
  SCOPED_TRACE(uid);
  const double t0 = ConstantsForPlasticsData::ISO_10350_MIN_T, t1 = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, run.at(uid, p, 0, 0).getRefTemperatureK()) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 1)) << p;
  }
  for (double t : {t0, 310.0, t1}) {
    EXPECT_NEAR(a, run.value(uid, P::CTE, 0, 0, t), 1e-6 * a) << t;
    EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, 0, t), 1e-9 + 1e-6 * a * (t - 293)) << t;
    const double grown = 1 + a * (t - 293);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 5e-4) << t;
  }
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, t0), 1e-4);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run.at(uid, P::DENSITY, 0).note));
}

/// Expects the notes of `uid`'s expansion along and across the flow to end
/// with the remark that the data sheet's directions were exchanged where
/// told (those of dL/L and the coefficient when `onCoefficients`, those of
/// the mean coefficient when `onMeans`), and its weighted average's never.
inline void expectExchangedRemark(const Run& run, long uid, bool onCoefficients, bool onMeans) {
  SCOPED_TRACE(uid);
  const std::string remark = ", " + str(ConstantsForPlasticsData::DATA_FLOW_X_FLOW_REVERSED);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      const std::string note = str(run.at(uid, p, 0, o).note);
      const bool ends =
          note.size() > remark.size() && note.compare(note.size() - remark.size(), remark.size(), remark) == 0;
      EXPECT_EQ(o < 2 && (p == P::MTE ? onMeans : onCoefficients), ends) << p << " " << o << ": " << note;
    }
  }
}

/// Expects `copy` of the run `copies` to hold the data sets of `base` of
/// the run `bases` one for one: the same labels, notes, breakpoints, texts
/// and values, and (when `only`) no more.
inline void expectSameSets(const Run& bases, long base, const Run& copies, long copy, bool only = true) {
  SCOPED_TRACE(testing::Message() << copy << " as " << base);
  int sets = 0;
  DataTest::forEachDataSet(bases.byId(base), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& c = copies.at(copy, p, q, r);
    EXPECT_EQ(bases.phaseLabel(base, p, q), copies.phaseLabel(copy, p, q));
    if (r >= 0) {
      EXPECT_EQ(bases.orientationLabel(base, p, q, r), copies.orientationLabel(copy, p, q, r));
    }
    EXPECT_EQ(str(d.note), str(c.note));
    EXPECT_EQ(d.isSinglePointData(), c.isSinglePointData());
    EXPECT_EQ(d.getRefTemperatureK(), c.getRefTemperatureK());
    ASSERT_EQ(d.getNumOfEqu(), c.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(d.getEquation(k)), str(c.getEquation(k))) << k;
      EXPECT_EQ(d.getTemperature(k + 1), c.getTemperature(k + 1)) << k;
    }
    ++sets;
  });
  int copied = 0;
  DataTest::forEachDataSet(copies.byId(copy), [&](int, int, int, const BlockOfData&) { ++copied; });
  if (only) {
    EXPECT_EQ(sets, copied);
  }
}

/// The same within one run.
inline void expectSameSets(const Run& run, long base, long copy) { expectSameSets(run, base, run, copy); }

/// How a tensile stress-strain test ended.
enum class End { BREAK, YIELD, STOPPED };

/// A tensile stress-strain curve at 50 mm/min: its test temperature (C),
/// breakpoints (strain, from 0), how the test ended and the stress (MPa) at
/// the last breakpoint (NAN where the data sheet's curve gives none to
/// compare).
struct TensileCurve {
  int celsius;
  std::vector<double> x;
  End end;
  double endStress;
};

/// Expects `uid`'s stress-strain curves to be the `curves` at 50 mm/min,
/// orientation o tested at its temperature converted at load, labelled and
/// noted by the test temperature and its end, the note to ISO 527 at the
/// strain rate approximated (and converted from true stress and strain when
/// `converted`, its notes headed by `head`); from zero stress at zero
/// strain, the segments meeting at the inner breakpoints within 1e-6
/// relative, positive over the whole range, ending at the stress given; and
/// no more.
inline void expectTensileCurves(const Run& run, long uid, const std::vector<TensileCurve>& curves,
                                bool converted = false, const std::string& head = "") {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, SS, 0));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    const TensileCurve& c = curves[i];
    SCOPED_TRACE(testing::Message() << "at " << c.celsius << " C");
    const BlockOfData& d = run.at(uid, SS, 0, o);
    const std::string end = str(c.end == End::BREAK   ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                : c.end == End::YIELD ? ConstantsForPlasticsData::TESTED_TO_YIELD
                                                      : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$, " + end, run.orientationLabel(uid, SS, 0, o));
    EXPECT_EQ(head + "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + end + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE) +
                  (converted ? ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN) : ""),
              str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    std::vector<double> stored;
    for (int k = 0; k <= d.getNumOfEqu(); ++k) stored.push_back(d.getTemperature(k));
    EXPECT_EQ(c.x, stored);
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0.0), 1e-12);
    // Both segments at each inner breakpoint give one stress.
    for (std::size_t k = 1; k + 1 < stored.size(); ++k) {
      const double before = DataTest::polynomialValue(d.getEquation((int)k - 1), stored[k]),
                   after = DataTest::polynomialValue(d.getEquation((int)k), stored[k]);
      EXPECT_NEAR(before, after, 1e-6 * before) << "at strain " << stored[k];
    }
    const double last = stored.back();
    if (!std::isnan(c.endStress)) {
      EXPECT_NEAR(c.endStress, run.value(uid, SS, 0, o, last), 1e-3);
    }
    for (int k = 1; k <= 50; ++k) {
      EXPECT_GT(run.value(uid, SS, 0, o, last * k / 50), 0.0) << k;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)curves.size()));
}

}  // namespace P51Line
}  // namespace AcetalsTest
