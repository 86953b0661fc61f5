// The thermally conductive polymer classes zDefineThermalCondPolymersP00
// and zDefineThermalCondPolymersP01 (the CoolPoly D and E grades), for
// their tests: the family's class runs, the record check, and the relations
// the grades' sets keep (diffusivity from conductivity, the moduli from E
// and v, the expansion by flow direction with its weighted average and the
// density from it, the stress-strain curves against the tensile data).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>

#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerCompositesP00_Support.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "support/DataTestSupport.h"

namespace tcp00 {

using ElementTest::str;
using P = DefinePropNames;

/// The family's class names: "zDefineThermalCondPolymersP" and two digits.
constexpr const char* PREFIX = "zDefineThermalCondPolymersP";

/// A run of a class of the family (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// The class `part` alone as a handbook run, its records by unique ID,
/// made once.
inline const HandbookCheck::Family& classFamily(int part) { return PolymerGradesTest::classFamilyOf(PREFIX, part); }

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// The grades' record check: the rows in append order; a material of the
/// family "C" with other names, a composition, no molecular weight and the
/// generic polymer type of `types` (one per row, 0 for a separator); a
/// separator named as a break, of the family "C" and nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N], const int (&types)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(types[i], (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ("", str(m.getMaterialNote()));
      continue;
    }
    EXPECT_FALSE(str(m.getOtherNames()).empty());
    EXPECT_FALSE(str(m.getComposition()).empty());
  }
}

/// The single value of `uid` at (property, phase 0, orientation `o`).
inline double singleValue(const Run& run, long uid, int property, int o = -1) {
  const BlockOfData& d = run.at(uid, property, 0, o);
  EXPECT_TRUE(d.isSinglePointData()) << uid << ": " << property << "|0|" << o;
  return run.value(uid, property, 0, o, 293.15);
}

/// The number of orientations of phase 0 of `property` of `m`, counted
/// from 0 to the first missing one.
inline int orientationCount(const Material& m, int property) {
  int n = 0;
  while (DataTest::orientation(m, property, 0, n)) ++n;
  return n;
}

/// The conductivity's orientations of `uid` are `directions` (0 "flow",
/// 1 "crossflow" or "thruplane", ...), each diffusivity there the
/// conductivity over the density `rho` g/cm3 times the specific heat
/// `cpJ` J/(g-K) (none when `cpJ` is 0), to the stored digits (3e-5).
inline void expectConductivityAndDiffusivity(const Run& run, long uid, int directions, double rho, double cpJ) {
  SCOPED_TRACE(uid);
  const Material& m = run.byId(uid);
  EXPECT_EQ(directions, orientationCount(m, P::THERMAL_CONDUCTIVITY));
  EXPECT_EQ(cpJ > 0 ? directions : 0, orientationCount(m, P::THERMAL_DIFFUSIVITY));
  if (cpJ > 0) {
    EXPECT_NEAR(cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, singleValue(run, uid, P::SPECIFIC_HEAT), 1e-8);
  }
  for (int o = 0; o < directions; ++o) {
    const std::string label = run.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 0));
    if (cpJ <= 0) continue;
    const double k = singleValue(run, uid, P::THERMAL_CONDUCTIVITY, o);
    EXPECT_NEAR(k / (rho * cpJ), singleValue(run, uid, P::THERMAL_DIFFUSIVITY, o), 3e-5 * k / (rho * cpJ)) << label;
    EXPECT_EQ(label, run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, o));
  }
}

/// The conductivity of orientation 3 of `uid` (the average) is the mean of
/// orientations 0 to 2, and so is the diffusivity's when `diffusivity`, to
/// the stored digits (E3609's 0.15333 has five).
inline void expectAverageOfThreeDirections(const Run& run, long uid, bool diffusivity) {
  SCOPED_TRACE(uid);
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::THERMAL_DIFFUSIVITY}) {
    if (p == P::THERMAL_DIFFUSIVITY && !diffusivity) continue;
    const double mean =
        (singleValue(run, uid, p, 0) + singleValue(run, uid, p, 1) + singleValue(run, uid, p, 2)) / 3;
    EXPECT_NEAR(mean, singleValue(run, uid, p, 3), 3e-5 * mean) << p;
    EXPECT_EQ(run.orientationLabel(uid, p, 0, 3), str(run.at(uid, p, 0, 3).note)) << p;
  }
}

/// The shear and bulk moduli of `uid` at orientation `o` (-1: phase level)
/// are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of its modulus and Poisson's
/// ratio, to the stored digits.
inline void expectModuliFromEAndV(const Run& run, long uid, int o) {
  SCOPED_TRACE(uid);
  const double e = singleValue(run, uid, P::ELASTIC_MODULUS, o), v = singleValue(run, uid, P::POISSONS_RATIO, o);
  EXPECT_NEAR(e / (2 * (1 + v)), singleValue(run, uid, P::SHEAR_MODULUS, o), 1e-6 * e / (2 * (1 + v)));
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), singleValue(run, uid, P::BULK_MODULUS, o), 1e-6 * e / (3 * (1 - 2 * v)));
}

/// The nine expansion curves of `uid`: along (a) and across (b) the flow
/// and their weighted average (a + 2 b) / 3, each direction's dL/L, mean
/// coefficient and coefficient holding together on the ISO 10350 range,
/// the mean coefficient and coefficient the direction's constant.
inline void expectExpansionGroup(const Run& run, long uid, double a, double b) {
  SCOPED_TRACE(uid);
  const double w = (a + 2 * b) / 3;
  const double coefficient[] = {a, b, w};
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  for (int o = 0; o < 3; ++o) {
    pc00::expectExpansionRelations(run, uid, o, 1e-10);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      SCOPED_TRACE(testing::Message() << p << "|0|" << o);
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MIN_T, d.getTemperature(0));
      EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, d.getTemperature(1));
      EXPECT_EQ(str(labels[o]), run.orientationLabel(uid, p, 0, o));
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
    }
    for (double x : {293.0, 310.0, 328.16}) {
      EXPECT_NEAR(coefficient[o], run.value(uid, P::MTE, 0, o, x), 5e-9 * coefficient[o]) << o;
      EXPECT_NEAR(coefficient[o], run.value(uid, P::CTE, 0, o, x), 5e-9 * coefficient[o]) << o;
    }
    // dL/L and the coefficient share the note; the weighted average's three
    // curves all name how they were averaged.
    EXPECT_EQ(str(run.at(uid, P::DL_L, 0, o).note), str(run.at(uid, P::CTE, 0, o).note));
    if (o == 2) {
      for (int p : {(int)P::DL_L, (int)P::MTE})
        EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run.at(uid, p, 0, o).note));
    } else {
      EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).note).substr(0, 14), str(run.at(uid, P::DL_L, 0, o).note).substr(0, 14));
    }
  }
}

/// The phase-level density curve of `uid` on the expansion range is
/// `rho` g/cm3 at 293 K and the room-temperature density over the volume
/// growth of the weighted average dL/L, rho / (1 + dL/L)^3, within the
/// relative `slack`.
inline void expectDensityFromWeightedExpansion(const Run& run, long uid, double rho, double slack) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  ASSERT_FALSE(d.isSinglePointData());
  EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MIN_T, d.getTemperature(0));
  EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, d.getTemperature(d.getNumOfEqu()));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293.0), slack * rho);
  for (double x = 293.0; x <= 328.16; x += 35.16 / 8) {
    const double dll = run.value(uid, P::DL_L, 0, 2, x);
    EXPECT_NEAR(rho / std::pow(1 + dll, 3), run.value(uid, P::DENSITY, 0, -1, x), slack * rho) << x;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.note));
}

/// A stress-strain curve: its record, phase and orientation, the test
/// temperature (degrees C), the strain rate (1/s) and its segments.
struct StressStrain {
  long uid;
  int phase, orientation;
  double testC, rate;
  int segments;
};

/// Expects the stress-strain curve to be tested to fracture at its test
/// temperature (labelled so, its reference temperature the Celsius value
/// converted), at its strain rate, from zero strain through the origin
/// (the first zone holds no constant term), rising over its whole range
/// and meeting at its inner breakpoints; returns it.
inline const BlockOfData& expectStressStrain(const Run& run, const StressStrain& s) {
  SCOPED_TRACE(testing::Message() << s.uid << " " << s.phase << "|" << s.orientation);
  const BlockOfData& d = run.at(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation);
  std::ostringstream t;
  t << "tested at $$" << s.testC << "C$$, " << str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  EXPECT_EQ(t.str(), run.orientationLabel(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation));
  EXPECT_EQ(s.testC + 273.15, d.getRefTemperatureK());
  EXPECT_EQ(s.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(s.segments, d.getNumOfEqu());
  EXPECT_EQ(0.0, d.getTemperature(0));
  EXPECT_EQ(0.0, run.value(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation, 0.0));
  const double hi = d.getTemperature(d.getNumOfEqu());
  double last = 0;
  for (int k = 1; k <= 100; ++k) {
    const double v = run.value(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation, hi * k / 100);
    EXPECT_GT(v, last) << hi * k / 100;
    last = v;
  }
  for (int k = 1; k < d.getNumOfEqu(); ++k) {
    const double x = d.getTemperature(k), h = 1e-9 * hi;
    EXPECT_NEAR(run.value(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation, x - h),
                run.value(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation, x + h), 1e-3)
        << x;
  }
  return d;
}

/// The stress at the curve's breaking strain (its last breakpoint).
inline double breakingStress(const Run& run, const StressStrain& s) {
  const BlockOfData& d = run.at(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation);
  return run.value(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation, d.getTemperature(d.getNumOfEqu()));
}

/// The curve's breaking strain in per cent.
inline double breakingStrainPct(const Run& run, const StressStrain& s) {
  const BlockOfData& d = run.at(s.uid, P::ENG_STRESS_ENG_STRAIN, s.phase, s.orientation);
  return 100 * d.getTemperature(d.getNumOfEqu());
}

/// Expects each stress-strain curve of `curves` to break where the tensile
/// strength and elongation curves of `uid` (phase 0, orientation 0) give
/// at its test temperature: the stress within the relative `stressSlack`,
/// the strain within `strainSlack` per cent.
template <std::size_t N>
void expectBreaksOnTheTensileCurves(const Run& run, const StressStrain (&curves)[N], double stressSlack,
                                    double strainSlack) {
  for (const StressStrain& s : curves) {
    SCOPED_TRACE(testing::Message() << s.uid << " at " << s.testC << " C");
    const double t = s.testC + 273.15;
    const double uts = run.value(s.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t);
    EXPECT_NEAR(uts, breakingStress(run, s), stressSlack * uts);
    EXPECT_NEAR(run.value(s.uid, P::PERCENT_ELONGATION, 0, 0, t), breakingStrainPct(run, s), strainSlack);
  }
}

/// The text after the first ", " of a note ("maximum value, IEC..." gives
/// "IEC...").
inline std::string afterBound(const std::string& note) {
  const std::size_t at = note.find(", ");
  return at == std::string::npos ? std::string() : note.substr(at + 2);
}

namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
}  // namespace Handbook

}  // namespace tcp00
