// The polylactic acid family, zDefinePolylacticAcidP00 onwards, for its
// tests: runs of its classes, the identity and set counts of its records,
// the handbook run of its grades and the checks of the thermal group its
// printed filaments share.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace PolylacticAcidTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type "PLA (polylactic acid)".
constexpr int PLA_TYPE = 63;

/// Names of the family's classes first to last ("zDefinePolylacticAcidP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolylacticAcidP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() {
  return PolymerGradesTest::landedClassNames("zDefinePolylacticAcidP");
}

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePolylacticAcidP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C" and of no molecular weight, every material is a PLA named
/// "Polylactic acid PLA", a separator nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PLA_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].uid != -1) {
      EXPECT_EQ("Polylactic acid PLA", str(run.record((int)i).getOtherNames())) << i;
    }
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePolylacticAcidP");
}

/// The print directions of the printed filaments' thermal group,
/// orientations 0 to 3.
inline const std::vector<std::string>& printDirections() {
  static const std::vector<std::string> d = {"X : print direction", "Y : in-plane normal to print direction",
                                             "Z : build direction", "average of all directions"};
  return d;
}

/// Expects the thermal group of the printed filament `uid` (phase 0 of
/// each property) up to `top` K: the four print directions with the mean
/// coefficient, dL/L and coefficient from 293 K, dL/L near zero at 293 K
/// and the coefficient its slope, one reference for every set, and the
/// density near `rho293` at 293 K falling as the average dL/L rises;
/// with `singles`, the specific heat, conductivity and diffusivity in
/// every direction, the diffusivity k / (rho cp) within `diffusivity` of
/// its own value in the three print directions.
inline void expectThermalGroup(const Run& run, long uid, double top, double rho293, bool singles,
                               double diffusivity = 0.05) {
  SCOPED_TRACE(uid);
  const std::string ref = str(run.at(uid, P::DENSITY, 0, 0).getReference());
  for (int o = 0; o < 4; ++o) {
    for (int p : {P::MTE, P::DL_L, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(293.0, d.getTemperature(0)) << p << ", " << o;
      EXPECT_EQ(top, d.getTemperature(1)) << p << ", " << o;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p << ", " << o;
      EXPECT_EQ(ref, str(d.getReference())) << p << ", " << o;
      EXPECT_EQ(printDirections()[o], run.orientationLabel(uid, p, 0, o)) << p;
    }
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 2e-4) << o;
    for (double t = 300; t < top; t += 10) {
      const double slope = (run.value(uid, P::DL_L, 0, o, t + 0.5) - run.value(uid, P::DL_L, 0, o, t - 0.5));
      EXPECT_NEAR(slope, run.value(uid, P::CTE, 0, o, t), 1e-7) << o << ", " << t;
      EXPECT_GT(run.value(uid, P::CTE, 0, o, t), 0.0) << o << ", " << t;
    }
    EXPECT_EQ(nullptr, run.find(uid, P::DL_L, 0, 4));
  }
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, 0, 293), 0.03);
  EXPECT_GT(run.value(uid, P::DENSITY, 0, 0, 293), run.value(uid, P::DENSITY, 0, 0, top));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::DENSITY, 0));
  if (!singles) {
    for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ(nullptr, run.find(uid, p, 0, 0)) << p;
    }
    return;
  }
  const double cp = run.value(uid, P::SPECIFIC_HEAT, 0, 0, 293), rho = run.value(uid, P::DENSITY, 0, 0, 293);
  EXPECT_EQ(ref, str(run.at(uid, P::SPECIFIC_HEAT, 0, 0).getReference()));
  for (int o = 0; o < 4; ++o) {
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_TRUE(run.at(uid, p, 0, o).isSinglePointData()) << p << ", " << o;
      EXPECT_EQ(printDirections()[o], run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(ref, str(run.at(uid, p, 0, o).getReference())) << p << ", " << o;
    }
    const double k = run.value(uid, P::THERMAL_CONDUCTIVITY, 0, o, 293);
    // cal/(g K) to J/(g K): k [W/(cm K)] / (rho [g/cm3] cp [J/(g K)]) in cm2/s.
    if (o < 3) {
      EXPECT_NEAR(k / (rho * cp * 4.184), run.value(uid, P::THERMAL_DIFFUSIVITY, 0, o, 293),
                  diffusivity * run.value(uid, P::THERMAL_DIFFUSIVITY, 0, o, 293))
          << o;
    }
  }
  // The average of all directions is the mean of the three.
  double k3 = 0;
  for (int o = 0; o < 3; ++o) k3 += run.value(uid, P::THERMAL_CONDUCTIVITY, 0, o, 293) / 3;
  EXPECT_NEAR(k3, run.value(uid, P::THERMAL_CONDUCTIVITY, 0, 3, 293), 1e-6);
}

/// What the family's handbook tests are written in: the handbook case and
/// its shorthand property names; a class's handbook test opens with
/// `using namespace PolylacticAcidTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION;
}  // namespace Handbook

}  // namespace PolylacticAcidTest
