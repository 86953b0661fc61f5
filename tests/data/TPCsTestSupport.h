// The thermoplastic copolyester elastomer family, zDefineTPCsP00 onwards,
// for its tests: runs of its classes, the identity and set counts of its
// records, the handbook run of its grades and the check of its
// stress-strain curves at 500 mm/min.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace TPCsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type "TPC (Thermoplastic copolyester elastomer)".
constexpr int TPC_TYPE = 92;

/// Names of the family's classes first to last ("zDefineTPCsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineTPCsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefineTPCsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefineTPCsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C" and of no molecular weight, every material a TPC, a
/// separator nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, TPC_TYPE);
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefineTPCsP");
}

/// Expects the stress-strain curves of `uid` at 500 mm/min (phase 0) to be
/// one per test temperature `celsius`, orientation o tested at celsius[o]
/// converted at load, at the approximate ISO 37 strain rate, each from
/// zero, rising at first and positive throughout, its pieces meeting within `join` of the stress; the ones
/// whose index is in `toBreak` tested to fracture, the others stopped
/// before; no more.
inline void expectStressStrainAt500MmMin(const Run& run, long uid, const std::vector<double>& celsius,
                                         const std::vector<bool>& toBreak, double join) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(500)), run.phaseLabel(uid, SS, 0));
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_37_500_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.0, valueAt(d, SS, 0));
    for (int i = 1; i < d.getNumOfEqu(); ++i) {
      const double x = d.getTemperature(i), left = valueAt(d, SS, x - 1e-12);
      EXPECT_NEAR(left, run.value(uid, SS, 0, (int)o, x + 1e-12), join * left) << i;
    }
    // Rising over the first piece, positive to the end (a cold curve may
    // fall past its yield).
    const double first = d.getTemperature(1), end = d.getTemperature(d.getNumOfEqu());
    EXPECT_GT(run.value(uid, SS, 0, (int)o, first), run.value(uid, SS, 0, (int)o, first / 2));
    for (double x = first; x <= end; x += (end - first) / 20) EXPECT_GT(run.value(uid, SS, 0, (int)o, x), 0.0) << x;
    const std::string e =
        str(toBreak[o] ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    const std::string label = run.orientationLabel(uid, SS, 0, (int)o);
    EXPECT_EQ(e, label.substr(label.size() - std::min(label.size(), e.size())));
    EXPECT_NE(std::string::npos, str(d.note).find(", " + e + ", "));
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)celsius.size()));
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, -1));
}

/// Expects the Riteflex sets of the run's records: all at phase 0, citing
/// the technical manual where `manual(uid, property)` says so and the data
/// sheet elsewhere, the surface resistivities under "992" and the rest
/// under the default version code; `sets` in all, `curves` of them curves.
template <class Manual>
void expectRiteflexSourcesAndVersions(const Run& run, Manual manual, int sets, int curves) {
  int n = 0, c = 0;
  for (int i = 0; i < (int)(run.end() - run.start()); ++i) {
    const Material& m = run.record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << ": " << p << "|" << q << "|" << r);
      ++n;
      c += d.isSinglePointData() ? 0 : 1;
      EXPECT_EQ(str(manual(m.getUniqueID(), p) ? ReferencesCelanese::CELANESE_RITEFLEX_TPC_ET_TECHNICAL_MANUAL_PDF
                                               : ReferencesCelanese::CELANESE_DATASHEET),
                str(d.getReference()));
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? std::string("992") : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()));
      if (surface) {
        EXPECT_TRUE(d.isSinglePointData());
      }
      EXPECT_EQ(0, q);
    });
  }
  EXPECT_EQ(sets, n);
  EXPECT_EQ(curves, c);
}

/// Expects `uid`'s one stress-strain curve to ISO 527 (phase 0,
/// orientation 0) to be the Riteflex sheets' kind: at 23 C converted at
/// load, at the approximate strain rate of an unstated speed, tested to
/// fracture, `segments` pieces from zero, rising at first, positive
/// throughout and meeting within 2 % of the stress.
inline void expectStressStrainAt23CToIso527(const Run& run, long uid, int segments) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ("ISO 527", run.phaseLabel(uid, SS, 0));
  const BlockOfData& d = run.at(uid, SS, 0, 0);
  ASSERT_EQ(segments, d.getNumOfEqu());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.0, d.getTemperature(0));
  EXPECT_NEAR(0.0, run.value(uid, SS, 0, 0, 0.0), 1e-12);
  for (int i = 1; i < segments; ++i) {
    const double x = d.getTemperature(i), left = run.value(uid, SS, 0, 0, x - 1e-12);
    EXPECT_NEAR(left, run.value(uid, SS, 0, 0, x + 1e-12), 0.02 * left) << i;
  }
  const double first = d.getTemperature(1), end = d.getTemperature(segments);
  EXPECT_GT(run.value(uid, SS, 0, 0, first), run.value(uid, SS, 0, 0, first / 2));
  for (double x = first; x <= end; x += (end - first) / 20) {
    EXPECT_GT(run.value(uid, SS, 0, 0, x), 0.0) << x;
  }
  const std::string e = str(ConstantsForPlasticsData::TESTED_TO_BREAK), label = run.orientationLabel(uid, SS, 0, 0);
  EXPECT_EQ(e, label.substr(label.size() - std::min(label.size(), e.size())));
  EXPECT_NE(std::string::npos, str(d.note).find(", " + e + ", "));
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, 1));
}

/// Expects `uid`'s expansion block at orientation `o` (phase 0): dL/L, the
/// mean and the instantaneous coefficient on 293 to 328.16 K under one
/// label, dL/L zero at 293 K (its and the mean's reference) rising with
/// the coefficient, a constant equal to the mean; dL/L and the
/// coefficient sharing one note.  Returns the coefficient.
inline double expectExpansionBlock(const Run& run, long uid, int o) {
  SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, 0, o);
    EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MIN_T, d.getTemperature(0)) << p;
    EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(run.orientationLabel(uid, P::DL_L, 0, o), run.orientationLabel(uid, p, 0, o)) << p;
  }
  const double a = run.value(uid, P::CTE, 0, o, 310);
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-12);
  EXPECT_NEAR(a * 35, run.value(uid, P::DL_L, 0, o, 328), 1e-9);
  EXPECT_EQ(a, run.value(uid, P::MTE, 0, o, 320));
  EXPECT_EQ(a, run.value(uid, P::CTE, 0, o, 300));
  EXPECT_EQ(str(run.at(uid, P::DL_L, 0, o).note), str(run.at(uid, P::CTE, 0, o).note));
  return a;
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace TPCsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;
}  // namespace Handbook

}  // namespace TPCsTest
