// The unfilled Hostaform C 9021 XAP 2 and C 13021 grades of the acetal
// (POM) family, zDefineAcetalsP39 to zDefineAcetalsP41, for their tests:
// the handbook run of these classes alone, their values to ISO, the sets
// that one grade's data sheet repeats from another's, the joins of their
// curves and their stress-strain curves at 23 C.  The rest comes from the
// family's and the Hostaform lines' support.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsP30_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P39Line {

/// The classes of this line, zDefineAcetalsP39 to zDefineAcetalsP41.
constexpr int P39_FIRST_PART = 39, P39_LAST_PART = 41;

/// Names of this line's registered classes (the later lines are not
/// among them).
inline std::vector<std::string> p39ClassNames() {
  std::vector<std::string> names;
  for (int part = P39_FIRST_PART; part <= P39_LAST_PART; ++part)
    if (DataTest::isRegistered(className(part))) names.push_back(className(part));
  return names;
}

/// The handbook run of this line's classes, records by unique ID, made
/// once.
inline const HandbookCheck::Family& p39Grades() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    f.reset(new HandbookCheck::Family(p39ClassNames(), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

/// Expects every curve of this line's classes to stay above zero over its
/// whole range (401 samples); returns the number of curves sampled.
inline int expectP39CurvesPositive() {
  const HandbookCheck::Family& f = p39Grades();
  int curves = 0;
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      ++curves;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int k = 0; k <= 400; ++k) {
        const double x = lo + (hi - lo) * k / 400;
        if (p == P::DL_L && x <= 293) continue;
        if (p == P::ENG_STRESS_ENG_STRAIN && k == 0) continue;
        const double v = DataChecker::value(d, p, x);
        if (v <= 0) {
          ADD_FAILURE() << m.getUniqueID() << ": " << p << "|" << q << "|" << r << ": " << v << " at " << x;
          break;
        }
      }
    });
  }
  return curves;
}

/// The values to ISO of a data sheet: the tensile modulus, yield strength
/// and elongations at break and at yield at 50 mm/min, the flexural
/// modulus and strength at 3.5 % strain (none when not positive); a value
/// that is a curve over temperature is not positive here either.
struct IsoValues {
  double e, ys, atBreak, atYield, fm, fs;
};

/// Expects `uid`'s values to ISO to be single values as stored, labelled
/// and noted by their standard (ISO 527 at 50 mm/min, ISO 178).
inline void expectIsoValues(const Run& run, long uid, const IsoValues& v) {
  SCOPED_TRACE(uid);
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    speedNote = str(UserLabels::getCrossHeadSpeedNote(50));
  const struct {
    int p, o;
    double value;
    const char* phase;
    std::string label, note;
  } rows[] = {
      {P::ELASTIC_MODULUS, -1, v.e, "ISO 527", "", "ISO(527)ISO"},
      {P::YIELD_STRENGTH, 0, v.ys, "ISO 527", speed, speedNote + ", ISO(527)ISO"},
      {P::PERCENT_ELONGATION, 0, v.atBreak, nullptr, str(ConstantsForPlasticsData::AT_BREAK),
       str(ConstantsForPlasticsData::AT_BREAK) + ", " + speedNote + ", ISO(527)ISO"},
      {P::PERCENT_ELONGATION, 1, v.atYield, nullptr, str(ConstantsForPlasticsData::AT_YIELD),
       str(ConstantsForPlasticsData::AT_YIELD) + ", " + speedNote + ", ISO(527)ISO"},
      {P::FLEXURAL_MODULUS, -1, v.fm, "ISO 178", "", "ISO(178)ISO"},
      {P::FLEXURAL_STRENGTH, 0, v.fs, "ISO 178", str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
       str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN) + ", ISO(178)ISO"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.p << "|" << r.o);
    if (r.value <= 0 && r.p == P::FLEXURAL_STRENGTH) {
      EXPECT_EQ(nullptr, run.find(uid, r.p, 0, r.o));
      continue;
    }
    const BlockOfData& d = run.at(uid, r.p, 0, r.o);
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(r.phase ? std::string(r.phase) : "ISO 527, " + speed, run.phaseLabel(uid, r.p, 0));
    if (r.o >= 0) {
      EXPECT_EQ(r.label, run.orientationLabel(uid, r.p, 0, r.o));
    }
    EXPECT_EQ(r.value > 0, d.isSinglePointData());
    if (r.value > 0) {
      EXPECT_EQ(r.value, run.value(uid, r.p, 0, r.o, 293.15));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::PERCENT_ELONGATION, 0, 2));
}

/// A data set's place: property, phase and orientation (-1: phase level).
struct SetKey {
  int property, phase, orientation;
};

/// Expects every set of `uid` in `a` but those at the `skipped` places to
/// be repeated by `other` in `b` at the same place: the same labels,
/// equation texts, note, reference temperature, extra value and version
/// (the breakpoints are the other's own where they follow its melting
/// point); and `other` to hold no set that `uid` has not.
inline void expectRepeatedSets(const Run& a, long uid, const Run& b, long other, const std::vector<SetKey>& skipped) {
  SCOPED_TRACE(testing::Message() << other << " repeating " << uid);
  auto skip = [&](int p, int q, int r) {
    for (const SetKey& k : skipped)
      if (k.property == p && k.phase == q && k.orientation == r) return true;
    return false;
  };
  int repeated = 0, sets = 0;
  DataTest::forEachDataSet(a.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    if (skip(p, q, r)) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData* o = b.find(other, p, q, r);
    ASSERT_NE(nullptr, o);
    ++repeated;
    EXPECT_EQ(a.phaseLabel(uid, p, q), b.phaseLabel(other, p, q));
    EXPECT_EQ(a.orientationLabel(uid, p, q, r), b.orientationLabel(other, p, q, r));
    ASSERT_EQ(d.getNumOfEqu(), o->getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(d.getEquation(k)), str(o->getEquation(k))) << k;
    }
    EXPECT_EQ(d.getEquationType(), o->getEquationType());
    EXPECT_EQ(d.isSinglePointData(), o->isSinglePointData());
    EXPECT_EQ(str(d.note), str(o->note));
    EXPECT_EQ(d.getRefTemperatureK(), o->getRefTemperatureK());
    EXPECT_EQ(d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(d.getAddEditHistoryVersionStr()), str(o->getAddEditHistoryVersionStr()));
  });
  DataTest::forEachDataSet(b.byId(other), [&](int p, int q, int r, const BlockOfData&) {
    if (!skip(p, q, r)) ++sets;
  });
  EXPECT_EQ(repeated, sets);
}

/// A join of a curve: the record, the set's place, the inner breakpoint
/// and the value both segments give there.
struct Join {
  long uid;
  SetKey key;
  double x, value;
};

/// Expects each join's segments to give its value at its breakpoint
/// (within `tolerance`).
inline void expectJoins(const Run& run, const std::vector<Join>& joins, double tolerance) {
  for (const Join& j : joins) {
    SCOPED_TRACE(testing::Message() << j.uid << ": " << j.key.property << "|" << j.key.orientation << " at " << j.x);
    const BlockOfData& d = run.at(j.uid, j.key.property, j.key.phase, j.key.orientation);
    int k = 1;
    while (k < d.getNumOfEqu() && d.getTemperature(k) != j.x) ++k;
    ASSERT_LT(k, d.getNumOfEqu());
    EXPECT_NEAR(j.value, DataTest::polynomialValue(d.getEquation(k - 1), j.x), tolerance);
    EXPECT_NEAR(j.value, DataTest::polynomialValue(d.getEquation(k), j.x), tolerance);
  }
}

/// Expects `uid`'s one stress-strain curve, at 23 C at 50 mm/min
/// (orientation 0), to run over the breakpoints `x` from zero stress at
/// zero strain, the test ending as `end` says in its label and note,
/// rising to its end unless tested to fracture; and no second curve.
inline void expectStressStrainAt23(const Run& run, long uid, const FXString& end, const std::vector<double>& x) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run.at(uid, SS, 0, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, SS, 0));
  EXPECT_EQ("tested at $$23C$$, " + str(end), run.orientationLabel(uid, SS, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + str(end) + ", " +
                str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
            str(d.note));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0, d.getEquationType());
  ASSERT_EQ((int)x.size() - 1, d.getNumOfEqu());
  for (std::size_t k = 0; k < x.size(); ++k) {
    EXPECT_EQ(x[k], d.getTemperature((int)k)) << k;
  }
  EXPECT_EQ(0.0, DataTest::polynomialValue(d.getEquation(0), 0.0));
  for (int k = 1; k < d.getNumOfEqu(); ++k) {
    const double left = DataTest::polynomialValue(d.getEquation(k - 1), x[k]);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x[k]), 1e-6 * left) << k;
  }
  if (str(end) != str(ConstantsForPlasticsData::TESTED_TO_BREAK)) {
    for (int k = 1; k <= 40; ++k) {
      EXPECT_GT(run.value(uid, SS, 0, 0, x.back() * k / 40), run.value(uid, SS, 0, 0, x.back() * (k - 1) / 40)) << k;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, 1));
}

}  // namespace P39Line
}  // namespace AcetalsTest
