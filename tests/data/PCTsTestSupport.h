// The PCT family, zDefinePCTsP00 onwards, for its tests: runs of its
// classes, the identity and set counts of its records, the handbook run of
// its grades and the checks of the layouts the Thermx grades share (the
// data sheet's expansion by flow direction with the density from it, the
// stress-strain curves at 5 mm/min over the test temperatures).  Header
// only: the test folder builds its *Test.cpp files.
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
#include "data/PETsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace PCTsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer type "PCT (Polycyclohexylenedimethylene
/// terephthalate)".
constexpr int PCT_TYPE = 50;

/// Names of the family's classes first to last ("zDefinePCTsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePCTsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefinePCTsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePCTsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is a Thermx PCT tagged "C" and of no molecular weight, every set citing
/// the data sheet.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PCT_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(0u, str(m.getFullName()).find("Thermx "));
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference())) << p << "|" << q << "|" << r;
    });
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePCTsP");
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PCTsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

/// Expects the data sheet's expansion of `uid` (see
/// PETsTest::expectFlowExpansion: parallel `par`, transverse `tra`, their
/// weighted average, the density line from it), the measured directions
/// noted "limited data", and the density `rho` at 293 K.
inline void expectThermxExpansion(const Run& run, long uid, double par, double tra, double rho) {
  SCOPED_TRACE(uid);
  PETsTest::expectFlowExpansion(run, uid, par, tra);
  for (int o = 0; o < 2; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(0u, str(run.at(uid, p, 0, o).note).find("limited data, ")) << p;
    EXPECT_NE(str(run.at(uid, P::DL_L, 0, o).note), str(run.at(uid, P::MTE, 0, o).note));
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run.at(uid, P::MTE, 0, 2).note));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 1e-4);
}

/// Expects `uid`'s stress-strain curves at 5 mm/min to ISO 527 (phase 0)
/// to be one per test temperature, orientation o at `celsius[o]`
/// converted at load, at the approximate strain rate of 5 mm/min, tested to
/// fracture: each from zero, rising over its first piece, positive, its
/// pieces meeting, and ending within `within` of the strength curve's value
/// at the test temperature; no more.
inline void expectStressStrainToStrength(const Run& run, long uid, const std::vector<double>& celsius, double within) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run.phaseLabel(uid, SS, 0));
  const std::string broke = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    SCOPED_TRACE(testing::Message() << "at " << celsius[o] << " C");
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    const double T = TempConversion::convertCtoK(celsius[o]);
    EXPECT_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, (int)o, 0.0), 1e-12);
    for (int i = 1; i < d.getNumOfEqu(); ++i) {
      const double x = d.getTemperature(i), left = run.value(uid, SS, 0, (int)o, x - 1e-12);
      EXPECT_NEAR(left, run.value(uid, SS, 0, (int)o, x + 1e-12), 0.01 * left) << i;
    }
    const double first = d.getTemperature(1), end = d.getTemperature(d.getNumOfEqu());
    EXPECT_GT(run.value(uid, SS, 0, (int)o, first), run.value(uid, SS, 0, (int)o, first / 2));
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(run.value(uid, SS, 0, (int)o, end * k / 20), 0.0) << k;
    }
    const double strength = run.value(uid, UTS, 0, -1, T);
    EXPECT_NEAR(strength, run.value(uid, SS, 0, (int)o, end), within * strength);
    const std::string label = run.orientationLabel(uid, SS, 0, (int)o);
    EXPECT_EQ(broke, label.substr(label.size() - std::min(label.size(), broke.size())));
    EXPECT_EQ(0u, label.find("tested at $$"));
    EXPECT_NE(std::string::npos, str(d.note).find(", " + broke + ", "));
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)celsius.size()));
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, -1));
}

}  // namespace PCTsTest
