// The PET family, zDefinePETsP00 onwards, for its tests: runs of its
// classes, the identity and set counts of its records, the handbook run of
// its grades and the checks of the layouts the Impet grades share (the data
// sheet's expansion by flow direction over the ISO 10350 range, a
// resistivity stored alike as conductivity) and the Rynite grades share
// (the design guide's expansion and the density from it, the moduli from E
// and Poisson's ratio, the stress-strain curves at 5 mm/min).  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace PETsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer types of PET and of PET-G, and of the printed
/// copolyester filament filed as CPE.
constexpr int PET_TYPE = 58, PETG_TYPE = 59, CPE_TYPE = 8;

/// Whether `type` is one the family's grades carry.
inline bool isFamilyType(int type) { return type == PET_TYPE || type == PETG_TYPE || type == CPE_TYPE; }

/// Names of the family's classes first to last ("zDefinePETsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePETsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefinePETsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using PETs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const PETs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<PETs>("zDefinePETsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, every one
/// tagged "C" and every material a PET, PET-G or the printed CPE.
template <std::size_t N>
void expectRecords(const PETs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ("C", str(m.getElementFamily())) << i;
    if (rows[i].uid != -1) {
      const int type = (int)m.getGenericPolymerType();
      EXPECT_TRUE(isFamilyType(type)) << i << ": " << type;
    }
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePETsP");
}

/// What the family's handbook tests are written in: the handbook case, its
/// shorthand property names and those of the polymer properties, and the
/// family's handbook run; a class's handbook test opens with
/// `using namespace PETsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CM = P::CREEP_MODULUS_PLASTICS, HC = P::HEAT_CAPACITY,
              EN = P::FATIGUE_E_N_CURVE, CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

/// Expects the data sheet's expansion of `uid` over the ISO 10350 range:
/// parallel (0) and transverse (1) mean coefficients `par` and `tra`, their
/// weighted average (2) (par + 2 tra) / 3, each orientation's MTE and CTE
/// one text, dL/L zero at 293 K and MTE (T - 293) at the range's end, and
/// the density line falling at three times the average coefficient.
inline void expectFlowExpansion(const PETs& run, long uid, double par, double tra) {
  SCOPED_TRACE(uid);
  const double a[] = {par, tra, (par + 2 * tra) / 3};
  const double hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &mte = run.at(uid, P::MTE, 0, o), &cte = run.at(uid, P::CTE, 0, o);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    EXPECT_EQ(0.0, cte.getRefTemperatureK());
    EXPECT_EQ(293.0, run.at(uid, P::DL_L, 0, o).getRefTemperatureK());
    EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, 300), 1e-12);
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-10);
    EXPECT_NEAR(a[o] * (hi - 293), run.value(uid, P::DL_L, 0, o, hi), 1e-9);
  }
  const double rho293 = run.value(uid, P::DENSITY, 0, -1, 293), rhoHi = run.value(uid, P::DENSITY, 0, -1, hi);
  EXPECT_NEAR(3 * a[2], (rho293 - rhoHi) / (rho293 * (hi - 293)), 0.02 * 3 * a[2]);
}

/// Expects the design guide's expansion of a Rynite grade `uid`, phase 0
/// of its resin, from 233 K to `t1` (the weighted average to `t1Average`,
/// where it differs): parallel (0) and transverse (1) to the
/// flow, dL/L zero at 293 K and MTE (T - 293) throughout, its slope the CTE;
/// the weighted average (2), from limited data, its mean coefficient within
/// 3 % of dL/L / (T - 293) and of the CTE, between the two directions' at
/// room temperature; reference temperature 293 K for dL/L and MTE, 0 for
/// the CTE.
inline void expectRyniteExpansion(const PETs& run, long uid, double t1, double t1Average = 0) {
  SCOPED_TRACE(uid);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(293.0, run.at(uid, P::DL_L, 0, o).getRefTemperatureK());
    EXPECT_EQ(293.0, run.at(uid, P::MTE, 0, o).getRefTemperatureK());
    EXPECT_EQ(0.0, run.at(uid, P::CTE, 0, o).getRefTemperatureK());
    const double end = o == 2 && t1Average > 0 ? t1Average : t1;
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(233.0, run.at(uid, p, 0, o).getTemperature(0)) << p;
      EXPECT_EQ(end, run.at(uid, p, 0, o).getTemperature(1)) << p;
    }
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-9);
    const double tolerance = o < 2 ? 1e-3 : 0.03;
    for (double T : {233.0, 263.0, 330.0, 380.0, end}) {
      const double mte = run.value(uid, P::MTE, 0, o, T), h = 0.01;
      const double slope =
          (run.value(uid, P::DL_L, 0, o, T + (T < end ? h : 0)) - run.value(uid, P::DL_L, 0, o, T - h)) /
          (T < end ? 2 * h : h);
      EXPECT_NEAR(mte, run.value(uid, P::DL_L, 0, o, T) / (T - 293), tolerance * mte) << T;
      EXPECT_NEAR(run.value(uid, P::CTE, 0, o, T), slope, tolerance * mte) << T;
    }
  }
  const double par = run.value(uid, P::MTE, 0, 0, 293), tra = run.value(uid, P::MTE, 0, 1, 293),
               average = run.value(uid, P::MTE, 0, 2, 293);
  EXPECT_LT(par, average);
  EXPECT_LT(average, tra);
}

/// Expects a Rynite grade's density, at orientation 0 of the solid named by
/// its resin, to fall from the room-temperature density `rho293` at three
/// times the weighted average mean coefficient.
inline void expectRyniteDensity(const PETs& run, long uid, const std::string& resin, double rho293, double t1) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::DENSITY, 0));
  EXPECT_EQ(resin, run.orientationLabel(uid, P::DENSITY, 0, 0));
  EXPECT_EQ(t1, run.at(uid, P::DENSITY, 0, 0).getTemperature(1));
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, 0, 293), 1e-4);
  for (double T : {233.0, 380.0, t1}) {
    const double e = run.value(uid, P::DL_L, 0, 2, T);
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), run.value(uid, P::DENSITY, 0, 0, T), 2e-4) << T;
  }
}

/// Expects a grade's shear and bulk moduli, single values at phase 0, to
/// come from one room-temperature modulus and its Poisson's ratio v: G =
/// E / (2 (1 + v)) and K = E / (3 (1 - 2 v)), that E within 3 % of the
/// modulus curve at 23 C.
inline void expectModuliFromEAndV(const PETs& run, long uid) {
  SCOPED_TRACE(uid);
  const double v = run.value(uid, P::POISSONS_RATIO, 0, -1, 293.15),
               G = run.value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), K = run.value(uid, P::BULK_MODULUS, 0, -1, 293.15),
               E = 2 * (1 + v) * G;
  EXPECT_NEAR(E, 3 * (1 - 2 * v) * K, 1e-3 * E);
  const double curve = run.value(uid, P::ELASTIC_MODULUS, 0, -1, 296.15);
  EXPECT_NEAR(curve, E, 0.03 * curve);
}

/// Expects the stress-strain curves of `uid` at 5 mm/min, orientation i
/// tested at celsius[i] C to fracture: each at that test temperature, the
/// approximate strain rate of ASTM D638 at 5 mm/min, from the origin and
/// rising to its end.
template <std::size_t N>
void expectStressStrainAt5MmMin(const PETs& run, long uid, const double (&celsius)[N]) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run.phaseLabel(uid, SS, 0));
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)N));
  const std::string stop = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  for (std::size_t o = 0; o < N; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string label = run.orientationLabel(uid, SS, 0, (int)o);
    EXPECT_EQ(0u, label.find("tested at $$" + std::to_string((int)celsius[o]) + "C$$, "));
    EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, (int)o, 0), 1e-9);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_GT(run.value(uid, SS, 0, (int)o, end), run.value(uid, SS, 0, (int)o, end / 2));
  }
}

/// Expects the supplied stress-strain curve of `uid` at orientation `o`
/// (its test temperature its reference) to leave the origin with the
/// modulus curve's slope there and to end at the tensile strength curve's
/// value.
inline void expectStressStrainMeetsCurves(const PETs& run, long uid, int o) {
  SCOPED_TRACE(testing::Message() << uid << "|" << o);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run.at(uid, SS, 0, o);
  const double T = d.getRefTemperatureK(), E = 1000 * run.value(uid, P::ELASTIC_MODULUS, 0, -1, T), h = 1e-6;
  EXPECT_NEAR(E, run.value(uid, SS, 0, o, h) / h, 0.01 * E);
  EXPECT_NEAR(run.value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, T),
              run.value(uid, SS, 0, o, d.getTemperature(d.getNumOfEqu())), 0.5);
}

/// Expects every set of `uid` at the default version but its surface
/// resistivity, at "992".
inline void expectSurfaceResistivityVersionOnly(const PETs& run, long uid) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << uid << ", " << p << "|" << q << "|" << o;
  });
}

/// Expects the design guide's flexural fatigue curve of `uid`: fully
/// reversed (R = -1) at 23 C, from `n0` to `n1` cycles, falling over them.
inline void expectFlexuralFatigue(const PETs& run, long uid, double n0, double n1) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ("flexural fatigue", run.phaseLabel(uid, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ(n0, d.getTemperature(0));
  EXPECT_EQ(n1, d.getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_GT(run.value(uid, P::FATIGUE_S_N_CURVE, 0, 0, n0), run.value(uid, P::FATIGUE_S_N_CURVE, 0, 0, n1));
}

/// The load times, in hours, of the design guide's isochronous curves.
constexpr double LOAD_HOURS[] = {1, 3, 10, 30, 100, 300, 1000, 3000, 10000};

/// Expects the isochronous curves in flexure of `uid` at phase `q`, tested
/// at `celsius` C: nine load times at orientations 0 to 8, labelled by the
/// time, thousands separated from 1000 h on, the time their extra value,
/// their note ending in the total-strain note of the strain m[o] below
/// which they are interpolated; from the origin, of two segments from the
/// orientation `split` on, the first ending at m[o].
inline void expectIsochronousByLoadTime(const PETs& run, long uid, int q, double celsius, const double (&m)[9],
                                        int split) {
  const int IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ("tested at $$" + std::to_string((int)celsius) + "C$$, " +
                str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
            run.phaseLabel(uid, IC, q));
  EXPECT_EQ(nullptr, run.find(uid, IC, q, 9));
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(testing::Message() << uid << "|" << q << "|" << o);
    const BlockOfData& d = run.at(uid, IC, q, o);
    const double hours = LOAD_HOURS[o];
    const FXString shown = hours < 1000 ? FXString(std::to_string((int)hours).c_str())
                                        : FunctionsForDataInput::getValueAsStringWithCommas(hours);
    EXPECT_EQ(str(shown) + " h", run.orientationLabel(uid, IC, q, o));
    EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    const std::string note = str(d.note), tail = str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(m[o], shown));
    EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
    EXPECT_EQ(0u, note.find("flexure loading, molded in hot molds, T > $$93C$$, ASTM(D2990)ASTM, "));
    EXPECT_EQ(o < split ? 1 : 2, d.getNumOfEqu());
    if (o >= split) {
      EXPECT_EQ(m[o], d.getTemperature(1));
    }
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, IC, q, o, 0), 1e-9);
  }
}

}  // namespace PETsTest
