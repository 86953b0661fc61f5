// The tool-steel family, zDefineToolSteelsP00 onwards, for its tests: a run
// of its classes loaded once, and the checks of the form it shares with the
// cast irons (records in a row, sets counted by property, segments that
// meet, densities and expansion coefficients that follow the linear
// expansion), plus the checks of a steel's whole thermal-expansion group, of
// the trends of its supplied thermal curves, of elastic constants made of E
// and v, and of the makers' strengths by temper.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace ToolSteelsTest {

using CastIronsTest::expectCoefficientsFollowLinearExpansion;
using CastIronsTest::expectFollowsLinearExpansion;
using CastIronsTest::expectSegmentsMeet;
using CastIronsTest::expectSetsByProperty;
using CastIronsTest::PropertySets;
using CastIronsTest::SetSlot;
using ElementTest::str;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineToolSteelsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineToolSteelsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class ToolSteels : public WeightedClassRun {
 public:
  ToolSteels(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects the run to hold exactly the records of `ids`, in that order.
inline void expectRecordsInARow(const ToolSteels& run, const std::vector<long>& ids) {
  EXPECT_EQ(run.start() + (long)ids.size(), run.end());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], run.record((int)i).getUniqueID()) << i;
}

/// Expects a record's thermal-expansion group (phase 0) to hold together:
/// the linear expansion zero at its reference temperature 293 K, the
/// density rho(293) / (1 + dL/L)^3, the coefficient the slope and the mean
/// coefficient the secant of the linear expansion (from `meanFrom` K), each
/// within `relative`; all four on 293 K to `top` under one reference, the
/// linear and mean expansion referred to 293 K and the others to 0.
inline void expectExpansionGroup(const ToolSteels& run, long uid, double top, double meanFrom, double relative) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " expansion group");
  auto set = [&](int property) -> const BlockOfData& { return run.at(uid, property, 0); };
  const BlockOfData& dll = set(P::DL_L);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
  expectFollowsLinearExpansion(dll, set(P::DENSITY), &set(P::CTE), relative);
  expectCoefficientsFollowLinearExpansion(dll, set(P::CTE), set(P::MTE), meanFrom, relative);
  const std::string citation = str(dll.getReference());
  for (int p : {P::DL_L, P::DENSITY, P::CTE, P::MTE}) {
    const BlockOfData& d = set(p);
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(top, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(citation, str(d.getReference())) << p;
    EXPECT_EQ("solid", run.phaseLabel(uid, p, 0)) << p;
  }
}

/// Expects a hot-working flow curve to rise from its estimated value at zero
/// strain to a peak (above 1.2 times it) and soften again by the end of its
/// range (the peak above 1.05 times the last value).
inline void expectFlowCurveWithAPeak(const BlockOfData& d, int property) {
  const double last = d.getTemperature(d.getNumOfEqu());
  double peak = 0;
  for (double e = 0; e <= last; e += 0.01) peak = std::fmax(peak, valueAt(d, property, e));
  EXPECT_GT(peak, 1.2 * valueAt(d, property, 0));
  EXPECT_GT(peak, 1.05 * valueAt(d, property, last));
}

/// Expects a record's pair of compressive stress-strain curves at 20 C, phase
/// 0 by split Hopkinson bar at 2000/s and phase 1 at 0.001/s (each its rate
/// as extra number, converted from 20 C), to rise with strain (unless
/// `bothRise` is false: a quoted split-bar curve may soften at its end as
/// the sample heats), the fast one above the slow one up to `common` strain.
inline void expectSplitBarAboveQuasiStatic(const WeightedClassRun& r, long uid, double common, bool bothRise = true) {
  const int CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
  const BlockOfData &fast = r.at(uid, CSS, 0, 0), &slow = r.at(uid, CSS, 1, 0);
  EXPECT_EQ(2000.0, fast.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.001, slow.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (const BlockOfData* d : {&fast, &slow}) {
    EXPECT_DOUBLE_EQ(293.15, d->getRefTemperatureK());
    for (double e = 0.01; bothRise && e <= d->getTemperature(d->getNumOfEqu()); e += 0.01)
      EXPECT_GT(valueAt(*d, CSS, e), valueAt(*d, CSS, e - 0.01)) << e;
  }
  for (double e = 0; e <= common; e += 0.02) EXPECT_GT(valueAt(fast, CSS, e), valueAt(slow, CSS, e)) << e;
}

/// Expects a diffusivity to be k / (rho cp) of a conductivity, density and
/// specific heat (cal/(g K)), within `relative`, from 293 K to `top`.
inline void expectDiffusivityFollows(const BlockOfData& dif, const BlockOfData& k, const BlockOfData& rho,
                                     const BlockOfData& cp, double top, double relative) {
  using P = DefinePropNames;
  constexpr double CAL_TO_J = 4.184;
  for (double T = 293; T <= top; T += (top - 293) / 20) {
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (valueAt(rho, P::DENSITY, T) * valueAt(cp, P::SPECIFIC_HEAT, T) * CAL_TO_J);
    EXPECT_NEAR(expected, valueAt(dif, P::THERMAL_DIFFUSIVITY, T), relative * expected) << T;
  }
}

/// Expects a run's supplied thermal and elastic curves to stay positive and,
/// up to `upTo` K (below the ferrite-austenite change), its density and
/// modulus to fall and its expansion coefficients, specific heat and (with
/// `conductivityRises`; an annealed steel's falls) conductivity to rise,
/// within the fit ripple.  The expansion coefficients of the records in
/// `followQuoted` follow a quoted linear expansion that bends the other way.
inline void expectThermalTrends(const HandbookCheck::Family& f, double upTo, bool conductivityRises = true,
                                const std::vector<long>& followQuoted = {}) {
  using namespace HandbookCheck::Shorthand;
  f.expectNonNegative({RHO, CTE, MTE, K, CP, DIF, E});
  f.expectTrend(RHO, -1, 0.0005, upTo);
  f.expectTrend(E, -1, 0.001, upTo);
  for (int p : {CTE, MTE}) f.expectTrend(p, 1, 0.002, upTo, followQuoted);
  f.expectTrend(CP, 1, 0.002, upTo);
  if (conductivityRises) f.expectTrend(K, 1, 0.002, upTo);
}

/// Expects a record's shear and bulk moduli to be E / (2 (1 + v)) and
/// E / (3 (1 - 2 v)) of its modulus and Poisson's ratio (phase 0), within
/// 1e-6, from 293 K to `top`.
inline void expectModuliFollowEAndPoisson(const ToolSteels& run, long uid, double top) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " elastic constants");
  for (double T = 293; T <= top; T += (top - 293) / 20) {
    const double e = valueAt(run.at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
    const double v = valueAt(run.at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T);
    EXPECT_NEAR(e / (2 * (1 + v)), valueAt(run.at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T), 1e-6 * e) << T;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueAt(run.at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 1e-6 * e) << T;
  }
}

/// Expects a Finkl bar's strengths by temper: phases 0 to `tempers` - 1 of
/// the tensile strength, yield strength and elongation labelled "temper
/// ..." with one orientation 0 labelled "hardness ..." and no phase-level
/// set; the yield strength under the tensile strength's note, the
/// elongation's adding the gauge length.
inline void expectStrengthsByTemper(const ToolSteels& run, long uid, int tempers) {
  using P = DefinePropNames;
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (int q = 0; q < tempers; ++q) {
    SCOPED_TRACE(testing::Message() << uid << " temper phase " << q);
    const std::string temper = run.phaseLabel(uid, UTS, q), hardness = run.orientationLabel(uid, UTS, q, 0);
    EXPECT_EQ(0u, temper.find("temper "));
    EXPECT_EQ(0u, hardness.find("hardness "));
    const std::string note = str(run.at(uid, UTS, q, 0).note);
    EXPECT_NE(std::string::npos, note.find(temper + ", " + hardness + ", water quenched"));
    EXPECT_EQ(note, str(run.at(uid, YS, q, 0).note));
    EXPECT_EQ(note + ", in LL(2 inch)LL", str(run.at(uid, EL, q, 0).note));
    for (int p : {UTS, YS, EL}) {
      EXPECT_EQ(nullptr, run.find(uid, p, q)) << p;
      EXPECT_EQ(temper, run.phaseLabel(uid, p, q)) << p;
      EXPECT_EQ(hardness, run.orientationLabel(uid, p, q, 0)) << p;
      EXPECT_EQ(nullptr, run.find(uid, p, q, 1)) << p;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, UTS, tempers, 0));
}

/// Expects a mean coefficient to be the secant dL/L / (T - T0) of the
/// linear expansion from its reference temperature T0, from `from` K to the
/// top of both, within `relative` (for groups without an instantaneous
/// coefficient).
inline void expectMeanFollowsLinearExpansion(const BlockOfData& dll, const BlockOfData& mte, double from,
                                             double relative) {
  using P = DefinePropNames;
  const double T0 = dll.getRefTemperatureK();
  const double hi = std::fmin(dll.getTemperature(dll.getNumOfEqu()), mte.getTemperature(mte.getNumOfEqu()));
  for (int i = 0; i <= 10; ++i) {
    const double T = from + (hi - from) * i / 10;
    const double secant = valueAt(dll, P::DL_L, T) / (T - T0);
    EXPECT_NEAR(secant, valueAt(mte, P::MTE, T), relative * secant) << "secant at " << T;
  }
}

/// A record's expansion group: its top and the spread its source leaves
/// between the mean coefficient and the secant of the linear expansion.
struct ExpansionGroup {
  long uid;
  double top, meanSpread;
};

/// Expects each group to hold together (expectExpansionGroup, the secant
/// from 323 K within its spread) and its density and coefficient to follow
/// the linear expansion within `follows`.
inline void expectExpansionGroups(const ToolSteels& run, const std::vector<ExpansionGroup>& groups,
                                  double follows = 1e-4) {
  using P = DefinePropNames;
  for (const ExpansionGroup& g : groups) {
    expectExpansionGroup(run, g.uid, g.top, 323, g.meanSpread);
    const BlockOfData& dll = run.at(g.uid, P::DL_L, 0);
    expectFollowsLinearExpansion(dll, run.at(g.uid, P::DENSITY, 0), &run.at(g.uid, P::CTE, 0), follows);
  }
}

/// Expects each group without an instantaneous coefficient to hold
/// together: the linear expansion zero at 293 K, the density following it
/// within 0.02 % and the mean coefficient its secant from 323 K within the
/// group's spread (`top` unused).
inline void expectGroupsWithoutCoefficient(const ToolSteels& run, const std::vector<ExpansionGroup>& groups) {
  using P = DefinePropNames;
  for (const ExpansionGroup& g : groups) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& dll = run.at(g.uid, P::DL_L, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-10);
    expectFollowsLinearExpansion(dll, run.at(g.uid, P::DENSITY, 0), nullptr, 2e-4);
    expectMeanFollowsLinearExpansion(dll, run.at(g.uid, P::MTE, 0), 323, g.meanSpread);
  }
}

/// A record's sets counted by property, and its number of sets in all.
struct RecordSets {
  long uid;
  std::vector<PropertySets> sets;
  int total;
};

/// Expects each record of `counts` to hold its sets as counted there.
inline void expectRecordSets(const ToolSteels& run, const std::vector<RecordSets>& counts) {
  for (const RecordSets& c : counts) {
    SCOPED_TRACE(c.uid);
    for (const PropertySets& s : c.sets) {
      const FeAlloysTest::SetCounts n = FeAlloysTest::countSets(run.byId(c.uid), s.property);
      EXPECT_EQ(s.curves, n.curves) << s.property;
      EXPECT_EQ(s.singles, n.singles) << s.property;
    }
    EXPECT_EQ(c.total, DataTest::countDataSets(run.byId(c.uid)));
  }
}

/// Expects every set of the run's records `first` to `first + n - 1` to
/// carry the version `versionOf` gives it and its phase's label (phase 0
/// "solid", phase 1 "liquid"), and calls `also` on each.
inline void expectVersionsAndPhases(
    const ToolSteels& run, int first, int n, const std::function<std::string(long, int, int, int)>& versionOf,
    const std::function<void(long uid, int property, const BlockOfData&)>& also = nullptr) {
  for (int i = first; i < first + n; ++i) {
    const long uid = run.record(i).getUniqueID();
    DataTest::forEachDataSet(run.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
      EXPECT_EQ(versionOf(uid, p, q, o), str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(q == 0 ? "solid" : "liquid", run.phaseLabel(uid, p, q));
      if (also) also(uid, p, d);
    });
  }
}

/// How a record's curve of one property and phase should run with
/// temperature: rising (+1), falling (-1) or only staying positive (0), up
/// to `upTo` K (NaN: its whole range), no sample back past the one before
/// by more than `slack` of it.
struct CurveRun {
  int direction;
  double upTo = NAN;
  double slack = 0.0005;
};

/// Expects every curve of the family's records, the sources' own (quoted)
/// ones too, to run as `runOf` says and to stay positive (a linear
/// expansion, 0 at its reference temperature, from there on).
inline void expectEveryCurveRuns(const HandbookCheck::Family& f,
                                 const std::function<CurveRun(long uid, int property, int phase)>& runOf) {
  const FXArray<Material>& m = f.materials();
  for (long i = 0; i < f.size(); ++i) {
    const Material& r = m[(FXint)i];
    DataTest::forEachDataSet(r, [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      const CurveRun run = runOf(r.getUniqueID(), p, q);
      const double slack = run.direction == 0 ? INFINITY : run.slack;
      const bool linear = p == DefinePropNames::DL_L;
      const double hi = std::fmin(run.upTo, d.getTemperature(d.getNumOfEqu()));  // NaN: the whole range
      HandbookCheck::Family::expectMonotone(r, p, q, o, d, run.direction < 0, slack, hi, !linear);
      if (linear) {
        EXPECT_GE(valueAt(d, p, d.getTemperature(d.getNumOfEqu())), 0) << r.getUniqueID();
      }
    });
  }
}

/// The value of a set at the start of its range (a single value's 293.15 K).
inline double firstValue(const BlockOfData& d, int property) { return valueAt(d, property, d.getTemperature(0)); }

/// Expects a record's stated room-temperature diffusivity (phase 0) to be
/// k / (rho cp) of its conductivity, the density `rho` and its specific
/// heat in cal/(g K), each at the start of its range, within `relative`.
inline void expectRoomTemperatureDiffusivity(const ToolSteels& run, long uid, const BlockOfData& rho, double relative) {
  using P = DefinePropNames;
  constexpr double CAL_TO_J = 4.184;
  const double k = firstValue(run.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY);
  const double cp = firstValue(run.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT) * CAL_TO_J;
  const double expected = k / (firstValue(rho, P::DENSITY) * cp);
  EXPECT_NEAR(expected, firstValue(run.at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY), relative * expected)
      << uid;
}

/// Expects the conductivity set of a resistivity pair to hold the
/// resistivity's range and reference, its note with the reciprocal's
/// words, and to evaluate to the reciprocal over the whole range.
inline void expectReciprocalPair(const BlockOfData& res, const BlockOfData& con) {
  using P = DefinePropNames;
  const int n = res.getNumOfEqu();
  ASSERT_EQ(n, con.getNumOfEqu());
  EXPECT_EQ(str(res.getReference()), str(con.getReference()));
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  EXPECT_EQ(res.note.empty() ? reciprocal : str(res.note) + ", " + reciprocal, str(con.note));
  const double lo = res.getTemperature(0), hi = res.getTemperature(n);
  EXPECT_EQ(lo, con.getTemperature(0));
  EXPECT_EQ(hi, con.getTemperature(n));
  for (int k = 0; k <= 10; ++k) {
    const double T = lo + (hi - lo) * k / 10;
    EXPECT_DOUBLE_EQ(1 / valueAt(res, P::ELECTRICAL_RESISTIVITY, T), valueAt(con, P::ELECTRICAL_CONDUCTIVITY, T)) << T;
  }
}

/// Expects a coefficient to be the slope of the linear expansion, sampled
/// every 6 K from `from` to `to` K but between `skipFrom` and `skipTo`,
/// where a sheet's coefficient already follows the next piece of the
/// expansion, within `relative`.
inline void expectCoefficientIsSlope(const BlockOfData& dll, const BlockOfData& cte, double from, double to,
                                     double skipFrom, double skipTo, double relative) {
  using P = DefinePropNames;
  for (double T = from; T <= to; T += 6) {
    if (T > skipFrom && T < skipTo) continue;
    const double slope = valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), relative * slope) << T;
  }
}

/// A record's expansion group whose coefficient changes segment at
/// `cteSplit`, below the `split` of its linear expansion and mean
/// coefficient (in between the coefficient already follows the expansion's
/// upper piece), all four on 293 K to `top`; the spreads its source leaves
/// between the density and the linear expansion, between the mean
/// coefficient and the secant and between the coefficient and the slope.
struct SplitGroup {
  long uid;
  double cteSplit, split, top, densitySpread, meanSpread, slopeSpread = 2e-4;
};

/// Expects each split group to hold together: the linear expansion zero at
/// 293 K, the density following it and the mean coefficient its secant from
/// 323 K within the group's spreads, the coefficient its slope outside the
/// split within the group's spreads, the density in one segment and every set's
/// segments meeting.
inline void expectSplitGroups(const ToolSteels& run, const std::vector<SplitGroup>& groups) {
  using P = DefinePropNames;
  for (const SplitGroup& g : groups) {
    SCOPED_TRACE(testing::Message() << g.uid << " split expansion group");
    const BlockOfData &dll = run.at(g.uid, P::DL_L, 0), &cte = run.at(g.uid, P::CTE, 0);
    const BlockOfData &rho = run.at(g.uid, P::DENSITY, 0), &mte = run.at(g.uid, P::MTE, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-10);
    EXPECT_EQ(g.cteSplit, cte.getTemperature(1));
    EXPECT_EQ(g.split, dll.getTemperature(1));
    EXPECT_EQ(g.split, mte.getTemperature(1));
    EXPECT_EQ(1, rho.getNumOfEqu());
    for (const BlockOfData* d : {&dll, &cte, &rho, &mte}) EXPECT_EQ(g.top, d->getTemperature(d->getNumOfEqu()));
    expectFollowsLinearExpansion(dll, rho, nullptr, g.densitySpread);
    expectMeanFollowsLinearExpansion(dll, mte, 323, g.meanSpread);
    expectCoefficientIsSlope(dll, cte, 294, g.top - 1, g.cteSplit - 1, g.split + 1, g.slopeSpread);
    expectSegmentsMeet(run.byId(g.uid), 1e-6);
  }
}

/// A label's words as a note writes them: each ampersand written out as
/// "and".
inline std::string writtenOut(std::string label) {
  for (size_t at = label.find('&'); at != std::string::npos; at = label.find('&', at + 3)) label.replace(at, 1, "and");
  return label;
}

/// The stresses a heat-treatment label names, in order: the numbers of its
/// "SS(... MPa)SS" marks.
inline std::vector<double> stressesNamed(const std::string& label) {
  std::vector<double> stresses;
  for (size_t at = label.find("SS("); at != std::string::npos; at = label.find("SS(", at + 3))
    stresses.push_back(std::stod(label.substr(at + 3)));
  return stresses;
}

/// Expects the tensile strength of a heat-treatment state to start within
/// `relative` of the middle of the stresses its `label` names, and to stay
/// above the state's yield strength wherever both are given.
inline void expectStrengthOfState(const BlockOfData& uts, const BlockOfData& ys, const std::string& label,
                                  double relative) {
  using P = DefinePropNames;
  const std::vector<double> named = stressesNamed(label);
  ASSERT_FALSE(named.empty()) << label;
  const double middle = (named.front() + named.back()) / 2;
  EXPECT_NEAR(middle, firstValue(uts, P::ULTIMATE_TENSILE_STRENGTH), relative * middle) << label;
  const double lo = std::fmax(uts.getTemperature(0), ys.getTemperature(0));
  const double hi = std::fmin(uts.getTemperature(uts.getNumOfEqu()), ys.getTemperature(ys.getNumOfEqu()));
  for (int k = 0; k <= 20; ++k) {
    const double T = lo + (hi - lo) * k / 20;
    EXPECT_GT(valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, T), valueAt(ys, P::YIELD_STRENGTH, T)) << label << " at " << T;
  }
}

}  // namespace ToolSteelsTest
