// The acetal (POM) family, zDefineAcetalsP00 onwards, for its tests: runs of
// its classes, the identity and set counts of its records, the handbook run
// of its grades and the layouts of the Celanese data sheets that its Celcon
// grades share (sources and versions, expansion by flow direction with the
// density along it, the resistivity pair, tensile stress-strain curves by
// test temperature).  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer types named "POM (Polyoxymethylene / acetal)": the
/// one of most grades and the one some silicone-modified grades carry.
constexpr int POM_TYPE = 67, POM_TYPE_SILICONE = 68;

// Laid out as in the Fortron data sheets of Celanese: every data set of a
// run citing the data sheet under the default version history but the
// surface resistivities ("992"), and the melt values over the 10 K above
// the melting point.
using PolyphenyleneSulfideTest::expectDataSheetSources;
using PolyphenyleneSulfideTest::expectMeltConstant;

/// The family's class name of a part ("zDefineAcetalsP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefineAcetalsP", part, part, 2)[0]; }

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefineAcetalsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefineAcetalsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C", every material a POM of no molecular weight named "POM"
/// among its other names, a separator nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(i);
    const bool separator = rows[i].uid == -1;
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    if (separator) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0, (int)m.getGenericPolymerType());
    } else {
      EXPECT_NE(std::string::npos, str(m.getOtherNames()).find("POM")) << str(m.getOtherNames());
      const int type = (int)m.getGenericPolymerType();
      EXPECT_TRUE(type == POM_TYPE || type == POM_TYPE_SILICONE) << type;
    }
  }
}

/// Expects `uid`'s expansion group over the ISO 10350 range (293 to
/// 328.16 K) to follow from the coefficients `a0` along the flow and `a1`
/// across it: orientation o of dL/L (reference 293 K), the mean
/// coefficient (293 K) and the coefficient (0 K) labelled by its direction,
/// orientation 2 by the weighted average (a0 + 2 a1) / 3; each coefficient
/// constant and both coefficients one text, dL/L the coefficient times
/// (T - 293); the density along the average `rho` g/cm3 at 293 K and
/// rho / (1 + dL/L)^3 above it; and no fourth orientation.
inline void expectFlowExpansion(const Run& run, long uid, double a0, double a1, double rho) {
  SCOPED_TRACE(uid);
  const double t0 = ConstantsForPlasticsData::ISO_10350_MIN_T, t1 = ConstantsForPlasticsData::ISO_10350_MAX_T;
  const struct {
    FXString label;
    double a;
  } directions[] = {{ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION, a0},
                    {ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION, a1},
                    {ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION, (a0 + 2 * a1) / 3}};
  const std::pair<int, double> refs[] = {{P::DL_L, 293.0}, {P::MTE, 293.0}, {P::CTE, 0.0}};
  for (int o = 0; o < 3; ++o) {
    const double a = directions[o].a;
    SCOPED_TRACE(o);
    for (const auto& r : refs) {
      const BlockOfData& d = run.at(uid, r.first, 0, o);
      EXPECT_EQ(str(directions[o].label), run.orientationLabel(uid, r.first, 0, o)) << r.first;
      EXPECT_EQ(r.second, d.getRefTemperatureK()) << r.first;
      EXPECT_EQ(t0, d.getTemperature(0)) << r.first;
      EXPECT_EQ(t1, d.getTemperature(1)) << r.first;
    }
    EXPECT_EQ(str(run.at(uid, P::CTE, 0, o).getEquation(0)), str(run.at(uid, P::MTE, 0, o).getEquation(0)));
    for (double t : {t0, 310.0, t1}) {
      EXPECT_NEAR(a, run.value(uid, P::MTE, 0, o, t), 1e-6 * a) << t;
      EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-9 + 1e-6 * a * (t - 293)) << t;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 3));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
            str(run.at(uid, P::DENSITY, 0).note));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, t0), 1e-4);
  for (double t : {310.0, t1}) {
    const double grown = 1 + run.value(uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 3e-4) << t;
  }
}

/// Expects `uid`'s volume resistivity `volume` ohm-m to IEC 62631-3-1
/// (phase 0, orientation 0) stored twice, as resistivity and conductivity.
inline void expectVolumeResistivity(const Run& run, long uid, double volume) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, 0);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("IEC 62631-3-1", run.orientationLabel(uid, p, 0, 0)) << uid << " " << p;
  }
}

/// A tensile stress-strain curve of a data sheet: its test temperature
/// (C), its breakpoints (strain, from 0) and whether it was tested to
/// fracture (else stopped before it).
struct SheetCurve {
  int celsius;
  std::vector<double> x;
  bool toBreak = true;
};

/// Expects `uid`'s stress-strain curves (phase 0, labelled by the cross-head
/// speed `speed` mm/min at the strain rate `rate` 1/s) to be the `curves`,
/// orientation o tested at its temperature converted at load, labelled and
/// noted by the test temperature and the break, the note to ISO 527 at the
/// speed; from zero stress at zero strain, the segments meeting at the
/// inner breakpoints within 0.1 %, positive over the whole range; and no
/// more.
inline void expectSheetStressStrain(const Run& run, long uid, int speed, double rate,
                                    const std::vector<SheetCurve>& curves) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(speed)), run.phaseLabel(uid, SS, 0));
  const std::string head = "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(speed)) + ", ";
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    const SheetCurve& c = curves[i];
    SCOPED_TRACE(testing::Message() << "at " << c.celsius << " C");
    const BlockOfData& d = run.at(uid, SS, 0, o);
    const std::string brk =
        str(c.toBreak ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$, " + brk, run.orientationLabel(uid, SS, 0, o));
    EXPECT_EQ(0u, str(d.note).find(head + brk + ", ")) << str(d.note);
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (std::size_t k = 0; k < c.x.size(); ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature((int)k)) << k;
    }
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0.0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << k;
    }
    const double end = c.x.back();
    for (int k = 1; k <= 50; ++k) {
      EXPECT_GT(run.value(uid, SS, 0, o, end * k / 50), 0.0) << k;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)curves.size()));
}

/// A load duration of the isochronous curves: its text as shown and hours.
struct Duration {
  std::string shown;
  double hours;
};

/// A creep strength: its plastic strain (%) and its first hour.
struct CreepStrength {
  double pct, from;
};

/// Expects `uid`'s tensile creep at `celsius`: creep moduli (phase `q0`)
/// at the `stresses` (MPa), labelled by stress with the stress as extra
/// value, in ln t from 1 to 10,000 h, continuous, positive and falling with
/// time and stress; isochronous curves (phase `q0`) after the `durations`,
/// labelled and noted by the duration shown, the hours as extra value,
/// from zero stress, continuous, falling with time at every strain; creep
/// strengths (orientation `k` of phase q to the q-th plastic strain of
/// `strengths`, the strain as extra value) from their first hour to
/// 10,000 h, falling with time and rising with strain; and no more.
inline void expectTensileCreepAt(const Run& run, long uid, int q0, int celsius, const std::vector<double>& stresses,
                                 const std::vector<Duration>& durations, const std::vector<CreepStrength>& strengths,
                                 int k) {
  SCOPED_TRACE(testing::Message() << uid << " at " << celsius << " C");
  const int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const double refT = TempConversion::convertCtoK(celsius);
  const std::string test = "tested at $$" + std::to_string(celsius) + "C$$";
  EXPECT_EQ(test, run.phaseLabel(uid, CM, q0));
  EXPECT_EQ(test + ", " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL), run.phaseLabel(uid, IC, q0));
  for (std::size_t o = 0; o < stresses.size(); ++o) {
    SCOPED_TRACE(stresses[o]);
    const BlockOfData& d = run.at(uid, CM, q0, (int)o);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stresses[o],
                                                   ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
              run.orientationLabel(uid, CM, q0, (int)o));
    EXPECT_EQ(stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(1.0, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(d.getNumOfEqu()));
    for (int j = 1; j < d.getNumOfEqu(); ++j) {
      const double x = d.getTemperature(j), left = run.value(uid, CM, q0, (int)o, x * (1 - 1e-9));
      EXPECT_NEAR(left, run.value(uid, CM, q0, (int)o, x * (1 + 1e-9)), 1e-3 * left) << j;
    }
    for (double t : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
      EXPECT_GT(run.value(uid, CM, q0, (int)o, t), 0.0) << t;
      if (t > 1) {
        EXPECT_LT(run.value(uid, CM, q0, (int)o, t), run.value(uid, CM, q0, (int)o, t / 10)) << t;
      }
      if (o > 0) {
        EXPECT_LT(run.value(uid, CM, q0, (int)o, t), run.value(uid, CM, q0, (int)o - 1, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, q0, (int)stresses.size()));
  for (std::size_t o = 0; o < durations.size(); ++o) {
    SCOPED_TRACE(durations[o].shown);
    const BlockOfData& d = run.at(uid, IC, q0, (int)o);
    EXPECT_EQ(durations[o].shown + " h", run.orientationLabel(uid, IC, q0, (int)o));
    EXPECT_NE(std::string::npos, str(d.note).find("data for " + durations[o].shown + " h, "));
    EXPECT_EQ(durations[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, IC, q0, (int)o, 0.0), 1e-12);
    for (int j = 1; j < d.getNumOfEqu(); ++j) {
      const double x = d.getTemperature(j), left = DataTest::polynomialValue(d.getEquation(j - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(j), x), 1e-3 * left) << j;
    }
    if (o > 0) {
      const BlockOfData& before = run.at(uid, IC, q0, (int)o - 1);
      const double end = std::min(d.getTemperature(d.getNumOfEqu()), before.getTemperature(before.getNumOfEqu()));
      EXPECT_GT(d.getTemperature(d.getNumOfEqu()), before.getTemperature(before.getNumOfEqu()));
      for (int j = 1; j <= 10; ++j) {
        EXPECT_LT(run.value(uid, IC, q0, (int)o, end * j / 10), run.value(uid, IC, q0, (int)o - 1, end * j / 10)) << j;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, q0, (int)durations.size()));
  const std::string plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (std::size_t q = 0; q < strengths.size(); ++q) {
    SCOPED_TRACE(strengths[q].pct);
    const BlockOfData& d = run.at(uid, CS, (int)q, k);
    const std::string label = run.phaseLabel(uid, CS, (int)q);
    EXPECT_EQ(plastic, label.substr(label.size() - std::min(label.size(), plastic.size())));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(strengths[q].pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(test, run.orientationLabel(uid, CS, (int)q, k));
    EXPECT_EQ(strengths[q].from, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_GT(run.value(uid, CS, (int)q, k, strengths[q].from), run.value(uid, CS, (int)q, k, 10000));
    if (q > 0) {
      EXPECT_GT(run.value(uid, CS, (int)q, k, 10000), run.value(uid, CS, (int)q - 1, k, 10000));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)strengths.size(), k));
}

/// The same for a grade tested at one temperature, everything in phase 0
/// (the creep strengths at orientation 0 of theirs).
inline void expectTensileCreep(const Run& run, long uid, int celsius, const std::vector<double>& stresses,
                               const std::vector<Duration>& durations, const std::vector<CreepStrength>& strengths) {
  expectTensileCreepAt(run, uid, 0, celsius, stresses, durations, strengths, 0);
  for (std::size_t q = 0; q < strengths.size(); ++q) {
    EXPECT_EQ(nullptr, run.find(uid, P::CREEP_STRENGTH, (int)q, 1)) << uid;
  }
}

/// The durations of the isochronous curves of the data sheets, 1 to
/// 10,000 h.
inline std::vector<Duration> decades() {
  return {{"1", 1}, {"10", 10}, {"100", 100}, {"1,000", 1000}, {"10,000", 10000}};
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefineAcetalsP");
}

/// The family's class `part` alone as a handbook run, made once.
inline const HandbookCheck::Family& classFamily(int part) {
  return PolymerGradesTest::classFamilyOf("zDefineAcetalsP", part);
}

/// Expects every curve of the class `part` whose property has a trend to
/// run that way (see PolymerGradesTest::expectCurveTrends), but for the
/// exempted ones; returns the number of curves sampled.
inline int expectClassCurveTrends(int part, const std::vector<PolymerGradesTest::Trend>& trends,
                                  const std::vector<PolymerGradesTest::TrendExemption>& exempted = {}) {
  return PolymerGradesTest::expectCurveTrends(classFamily(part), trends, exempted);
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace AcetalsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace AcetalsTest
