// The Hostaform C 13031 grades of the acetal family, zDefineAcetalsP42 to
// zDefineAcetalsP45, for their tests: the handbook run of these classes
// alone, the versions of their data sheets, the stress-strain curves
// against the tensile values over temperature and the tensile creep at one
// test temperature per phase (creep moduli, isochronous curves in plastic
// strain and creep strengths with their own breakpoints).  Builds on the
// family's support; header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsP24_Support.h"
#include "data/AcetalsP30_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).  The creep moduli are
// checked by P24Line::expectCreepModuli.
inline namespace P42Line {

/// The registered classes of the C 13031 grades, zDefineAcetalsP42 to
/// zDefineAcetalsP45, and no later one.
inline std::vector<std::string> c13031ClassNames() {
  return DataTest::registeredOnly(DataTest::range("zDefineAcetalsP", 42, 45, 2));
}

/// The handbook run of those classes alone, records by unique ID, made
/// once.
inline const HandbookCheck::Family& c13031Grades() {
  static const HandbookCheck::Family family(c13031ClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                            ElementTest::atomicWeights());
  return family;
}

/// The trends of these classes' curves: those of the Hostaform line
/// (P24Line::hostaformTrends), the elongations, the isochronous stresses
/// (from zero), the dissipation factors and the melt conductivity rising
/// or constant, and, with `toYield` (no curve tested to fracture), the
/// stress-strain curves rising.
inline std::vector<PolymerGradesTest::Trend> c13031Trends(bool toYield) {
  std::vector<PolymerGradesTest::Trend> trends = hostaformTrends();
  trends.insert(trends.end(), {{P::PERCENT_ELONGATION, false, true},
                               {P::ISOCHRONOUS_CREEP, false, false},
                               {P::DISSIPATION_FACTOR, false, true},
                               {P::THERMAL_CONDUCTIVITY, false, true}});
  if (toYield) trends.push_back({P::ENG_STRESS_ENG_STRAIN, false, false});
  return trends;
}

/// The number of curves of the class `part` that are not quoted from its
/// data sheet (0: every curve is the sheet's own).
inline int suppliedCurvesOf(int part) {
  std::vector<int> properties;
  for (int p = 0; p < P::NUM_PROPERTIES; ++p) properties.push_back(p);
  int supplied = 0;
  classFamily(part).forEachSuppliedCurve(properties,
                                         [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  return supplied;
}

/// A data set that carries a version history of its own: its record,
/// property, phase and orientation, and the version.
struct OwnVersion {
  long uid;
  int property, phase, orientation;
  std::string version;
};

/// Expects every data set of the run to cite the data sheet under the
/// version "944", but the surface resistivities ("992") and the `own`
/// ones, whose last version is read back as the number after the last
/// blank.
inline void expectSheetVersions(const Run& run, const std::vector<OwnVersion>& own) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  std::size_t found = 0;
  for (int i = 0; i < run.end() - run.start(); ++i) {
    const long uid = run.record(i).getUniqueID();
    DataTest::forEachDataSet(run.record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      std::string want = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944";
      for (const OwnVersion& v : own) {
        if (v.uid == uid && v.property == p && v.phase == q && v.orientation == r) {
          want = v.version;
          ++found;
        }
      }
      EXPECT_EQ(sheet, str(d.getReference()));
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(std::stoi(want.substr(want.rfind(' ') + 1)), d.getLastAddEditHistoryVersion());
    });
  }
  EXPECT_EQ(own.size(), found);
}

/// Expects every data set of the run to carry the identifier its record's
/// unique ID, property, phase and orientation (-1 at phase level) make,
/// "13511|29|0|1".
inline void expectSetIdentifiers(const Run& run) {
  for (int i = 0; i < run.end() - run.start(); ++i) {
    const long uid = run.record(i).getUniqueID();
    DataTest::forEachDataSet(run.record(i), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r),
                str(d.getDatasetUniqueIdentifierStr()));
    });
  }
}

/// The peak of `uid`'s stress-strain curve at orientation `o` (phase 0),
/// sampled at 2,000 strains: the stress and its strain.
inline std::pair<double, double> stressStrainPeak(const Run& run, long uid, int o) {
  const BlockOfData& d = run.at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
  const double end = d.getTemperature(d.getNumOfEqu());
  std::pair<double, double> peak(0.0, 0.0);
  for (int k = 0; k <= 2000; ++k) {
    const double e = end * k / 2000, s = run.value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, e);
    if (s > peak.first) peak = {s, e};
  }
  return peak;
}

/// Expects the peak of each of `uid`'s stress-strain curves tested at the
/// `celsius` temperatures (orientation by orientation) to be the yield
/// strength over temperature within `stressTolerance` (relative), at the
/// strain of the elongation at yield over temperature within
/// `strainTolerance` %-points; a curve tested to yield ends at its peak
/// (within 0.1 %), one tested to fracture falls after it (by 1 % or more).
inline void expectPeaksAtYield(const Run& run, long uid, const std::vector<int>& celsius, bool toYield,
                               double stressTolerance, double strainTolerance) {
  SCOPED_TRACE(uid);
  for (std::size_t i = 0; i < celsius.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "at " << celsius[i] << " C");
    const int o = (int)i;
    const double t = TempConversion::convertCtoK(celsius[i]);
    const std::pair<double, double> peak = stressStrainPeak(run, uid, o);
    EXPECT_NEAR(run.value(uid, P::YIELD_STRENGTH, 0, 0, t), peak.first, stressTolerance * peak.first);
    EXPECT_NEAR(run.value(uid, P::PERCENT_ELONGATION, 0, 1, t), 100 * peak.second, strainTolerance);
    const BlockOfData& d = run.at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double last = run.value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, d.getTemperature(d.getNumOfEqu()));
    if (toYield) {
      EXPECT_NEAR(peak.first, last, 1e-3 * peak.first);
    } else {
      EXPECT_LT(last, 0.99 * peak.first);
    }
  }
}

/// Expects `uid`'s stress-strain curves at 50 mm/min tested to yield
/// (phase 0) to be the `curves`: labelled and noted by the test
/// temperature and the yield, at it converted at load and the strain rate
/// of 50 mm/min, on their breakpoints; from zero stress at zero strain,
/// the segments meeting within 0.1 %, rising (0.1 % slack); and no more.
inline void expectCurvesToYield(const Run& run, long uid, const std::vector<SheetCurve>& curves) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD),
                    speed = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, SS, 0));
  for (int o = 0; o < (int)curves.size(); ++o) {
    const SheetCurve& c = curves[o];
    SCOPED_TRACE(testing::Message() << "at " << c.celsius << " C");
    const BlockOfData& d = run.at(uid, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$, " + yield, run.orientationLabel(uid, SS, 0, o));
    EXPECT_EQ("ISO(527)ISO, " + speed + ", " + yield + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature(k)) << k;
    }
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0.0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double left = DataTest::polynomialValue(d.getEquation(k - 1), c.x[k]);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), c.x[k]), 1e-3 * left) << k;
    }
    for (int k = 1; k <= 50; ++k) {
      const double e = c.x.back() * k / 50, before = run.value(uid, SS, 0, o, c.x.back() * (k - 1) / 50);
      EXPECT_GT(run.value(uid, SS, 0, o, e), before * (1 - 1e-3)) << k;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)curves.size()));
}

/// Expects `uid`'s creep moduli in phase `q` (see P24Line::expectCreepModuli)
/// all noted to ISO 899-1 at 50 % RH in tension.
inline void expectCreepModulusNotes(const Run& run, long uid, int q) {
  SCOPED_TRACE(uid);
  const std::string note =
      "ISO(899-1)ISO at 50% RH, tested" + str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION);
  int o = 0;
  for (; run.find(uid, P::CREEP_MODULUS_PLASTICS, q, o); ++o) {
    EXPECT_EQ(note, str(run.at(uid, P::CREEP_MODULUS_PLASTICS, q, o).note)) << o;
  }
  EXPECT_GT(o, 0);
}

/// An isochronous curve in plastic strain of a data sheet: the duration as
/// shown and in hours, its breakpoints (strain, from 0) and the strain up
/// to which its note calls it interpolated (0: its note names none).
struct PlasticCurve {
  std::string shown;
  double hours;
  std::vector<double> x;
  double minStrain;
};

/// Expects `uid`'s isochronous curves in plastic strain in phase `q`,
/// tested at `celsius`, to be the `curves`, orientation by orientation:
/// labelled by the duration shown, noted to ISO 899-1 by the duration and
/// the strain interpolated up to (the one-argument note when none), the
/// hours as extra value, on their breakpoints; through the origin, the
/// first segment without a constant term, the segments meeting within
/// 0.1 %, rising; a longer duration giving less stress at a strain both
/// reach, from a tenth of the curve's end strain on (below it the sheets'
/// fits of neighbouring durations may cross); and no more.
inline void expectPlasticIsochronous(const Run& run, long uid, int q, int celsius,
                                     const std::vector<PlasticCurve>& curves) {
  SCOPED_TRACE(testing::Message() << uid << " at " << celsius << " C");
  const int IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$, " +
                str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
            run.phaseLabel(uid, IC, q));
  for (int o = 0; o < (int)curves.size(); ++o) {
    const PlasticCurve& c = curves[o];
    SCOPED_TRACE(c.shown);
    const BlockOfData& d = run.at(uid, IC, q, o);
    const FXString note = c.minStrain > 0
                              ? FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(c.minStrain, c.shown.c_str())
                              : FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(c.shown.c_str());
    EXPECT_EQ(c.shown + " h", run.orientationLabel(uid, IC, q, o));
    EXPECT_EQ("ISO(899-1)ISO, " + str(note), str(d.note));
    EXPECT_EQ(c.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    EXPECT_EQ(0, d.getEquationType());
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature(k)) << k;
    }
    EXPECT_EQ(0.0, DataTest::polynomialValue(d.getEquation(0), 0.0));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double left = DataTest::polynomialValue(d.getEquation(k - 1), c.x[k]);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), c.x[k]), 1e-3 * left) << k;
    }
    for (int k = 1; k <= 40; ++k) {
      const double e = c.x.back() * k / 40, before = run.value(uid, IC, q, o, c.x.back() * (k - 1) / 40);
      EXPECT_GT(run.value(uid, IC, q, o, e), before * (1 - 1e-3)) << e;
      if (o > 0 && k >= 4 && e <= curves[o - 1].x.back()) {
        EXPECT_LT(run.value(uid, IC, q, o, e), run.value(uid, IC, q, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, q, (int)curves.size()));
}

/// A creep strength of a data sheet: the opening of its phase label
/// ("2% "), the plastic strain (%), and its first and last hour.
struct StrengthCurve {
  std::string label;
  double pct, from, to;
};

/// Expects `uid`'s creep strengths at orientation `k`, tested at
/// `celsius`, to be the `curves`, phase by phase: labelled by the strain
/// and noted as plastic, the strain as extra value, in ln t from their
/// first to their last hour, positive and falling with time, each above
/// the strength to the smaller strain where both are given; and none in a
/// further phase.
inline void expectCreepStrengths(const Run& run, long uid, int k, int celsius,
                                 const std::vector<StrengthCurve>& curves) {
  SCOPED_TRACE(testing::Message() << uid << " at " << celsius << " C");
  const int CS = P::CREEP_STRENGTH;
  for (int q = 0; q < (int)curves.size(); ++q) {
    const StrengthCurve& c = curves[q];
    SCOPED_TRACE(c.pct);
    const BlockOfData& d = run.at(uid, CS, q, k);
    EXPECT_EQ(c.label + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL), run.phaseLabel(uid, CS, q));
    EXPECT_EQ(c.pct, std::stod(c.label));
    EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$", run.orientationLabel(uid, CS, q, k));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(c.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(c.from, d.getTemperature(0));
    EXPECT_EQ(c.to, d.getTemperature(1));
    for (int j = 0; j <= 20; ++j) {
      const double t = c.from * std::pow(c.to / c.from, j / 20.0);
      EXPECT_GT(run.value(uid, CS, q, k, t), 0.0) << t;
      if (j > 0) {
        EXPECT_LT(run.value(uid, CS, q, k, t),
                  run.value(uid, CS, q, k, c.from * std::pow(c.to / c.from, (j - 1) / 20.0)))
            << t;
      }
      if (q > 0 && t >= curves[q - 1].from && t <= curves[q - 1].to) {
        EXPECT_GT(run.value(uid, CS, q, k, t), run.value(uid, CS, q - 1, k, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)curves.size(), k));
}

/// Expects each of `uid`'s creep strengths at orientation `k` to be the
/// stress its isochronous curves of phase `q` give at that plastic strain,
/// within `tolerance` MPa, after every duration in the strength's range
/// whose curve reaches the strain; returns the number compared.
inline int expectStrengthsOnIsochronous(const Run& run, long uid, int k, int q, double tolerance) {
  SCOPED_TRACE(uid);
  int compared = 0;
  for (int s = 0; run.find(uid, P::CREEP_STRENGTH, s, k); ++s) {
    const BlockOfData& cs = run.at(uid, P::CREEP_STRENGTH, s, k);
    const double strain = cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100;
    for (int o = 0; run.find(uid, P::ISOCHRONOUS_CREEP, q, o); ++o) {
      const BlockOfData& ic = run.at(uid, P::ISOCHRONOUS_CREEP, q, o);
      const double hours = ic.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      if (hours < cs.getTemperature(0) || hours > cs.getTemperature(1) || strain > ic.getTemperature(ic.getNumOfEqu()))
        continue;
      EXPECT_NEAR(run.value(uid, P::ISOCHRONOUS_CREEP, q, o, strain), run.value(uid, P::CREEP_STRENGTH, s, k, hours),
                  tolerance)
          << 100 * strain << " % after " << hours << " h";
      ++compared;
    }
  }
  return compared;
}

/// Expects the record `copy` of the run `copies` to be the record `base`
/// of the run `bases` in its other names, composition, note, melting point
/// and filler, and to hold each of its data sets in every argument
/// (Delrin::expectSameSet), with the `added` ones besides and no more.
inline void expectTwinOf(const Run& bases, long base, const Run& copies, long copy,
                         const std::vector<Delrin::Key>& added) {
  SCOPED_TRACE(testing::Message() << copy << " as " << base);
  const Material &a = bases.byId(base), &b = copies.byId(copy);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(a.getTmp(), b.getTmp());
  EXPECT_EQ(a.getFillerContentWtPct(), b.getFillerContentWtPct());
  int sets = 0;
  DataTest::forEachDataSet(a, [&](int p, int q, int r, const BlockOfData&) {
    Delrin::expectSameSet(bases, base, copies, copy, {p, q, r});
    ++sets;
  });
  for (const Delrin::Key& k : added) {
    EXPECT_EQ(nullptr, bases.find(base, k.property, k.phase, k.orientation)) << k.property;
    EXPECT_NE(nullptr, copies.find(copy, k.property, k.phase, k.orientation)) << k.property;
  }
  EXPECT_EQ(sets + (int)added.size(), DataTest::countDataSets(b));
}

}  // namespace P42Line
}  // namespace AcetalsTest
