// The ECTFE family, zDefineECTFEsP00 onwards, for its tests: runs of its
// classes, the identity and set counts of its records, its handbook run and
// the checks of the layouts its Halar grades share.  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace ECTFEsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type of ECTFE (ethylene chlorotrifluoroethylene).
constexpr int ECTFE_TYPE = 11;

/// The other names every Halar grade carries.
inline const std::string& otherNames() {
  static const std::string n = "ECTFE (polyethylene chlorotrifluoroethylene) fluorinated";
  return n;
}

/// The composition every Halar grade carries.
inline const std::string& composition() {
  static const std::string c = "semi-crystalline ECTFE (polyethylene chlorotrifluoroethylene)";
  return c;
}

/// Names of the family's classes first to last ("zDefineECTFEsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineECTFEsP", first, last, 2);
}

/// The family's class name of a part number.
inline std::string className(int part) { return classNames(part, part)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using ECTFEs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const ECTFEs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<ECTFEs>("zDefineECTFEsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order: every record
/// tagged "C" with no molecular weight, every material an ECTFE of the
/// Halar names and composition, with no material standard and no filler
/// content, every separator nothing but its name and tag.
template <std::size_t N>
void expectRecords(const ECTFEs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, ECTFE_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    const bool separator = rows[i].uid == -1;
    EXPECT_EQ(separator ? "" : otherNames(), str(m.getOtherNames()));
    EXPECT_EQ(separator ? "" : composition(), str(m.getComposition()));
    for (int k = 0; k < MaterialStandardsEnums::NUM_STANDARDS; ++k) {
      EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)k))) << k;
    }
    if (separator) {
      EXPECT_EQ("", str(m.getMaterialNote()));
      EXPECT_EQ(0, FeAlloysTest::countSets(m).all());
    }
  }
}

/// Expects every set of `uid` to cite `reference` and carry the default
/// version; the number of sets.
inline int expectAllCite(const ECTFEs& run, long uid, const std::string& reference) {
  SCOPED_TRACE(uid);
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(reference, str(d.getReference())) << p << "|" << q << "|" << r;
    EXPECT_EQ(def, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
    ++sets;
  });
  return sets;
}

/// A grade of the Halar data sheet: its tensile modulus (GPa), yield and
/// tensile strength (MPa, 0: not given), elongation at break (%), specific
/// heat (J/g-K, stored in cal/g-K; at phase level where `phaseCp`) and
/// diffusivity (cm2/s), with the flexural modulus 1.69 GPa and strength 47
/// MPa, the conductivity 0.0015 W/cm-K and the volume resistivity 5.5e14
/// ohm-m of every such grade.
struct SheetGrade {
  long uid;
  double e, ys, uts, el, joules;
  bool phaseCp;
  double diffusivity;
};

/// Expects `g`'s single values as the data sheet gives them, labelled by
/// their standards and speeds, and its expansion group from 273 to 323.16
/// K: the mean coefficient and coefficient 1e-4 1/K, the dL/L from it zero
/// at 293 K, the density 1.68 g/cm3 at 293 K along it; the diffusivity the
/// conductivity over the density and specific heat; the resistivity and
/// conductivity at 50 % RH one number with the notes of their builders.
inline void expectSheetGrade(const ECTFEs& run, const SheetGrade& g) {
  SCOPED_TRACE(g.uid);
  const std::string d638 = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ASTM(D638)ASTM",
                    d790 = str(UserLabels::getCrossHeadSpeedNote(2.5)) + ", ASTM(D790)ASTM";
  const struct {
    int property;
    double value;
    const char* phase;
    std::string orientation, note;
  } singles[] = {
      {P::ELASTIC_MODULUS, g.e, "ASTM D638", str(UserLabels::getCrossHeadSpeedLabel(50)), d638},
      {P::YIELD_STRENGTH, g.ys, "ASTM D638", str(UserLabels::getCrossHeadSpeedLabel(50)), d638},
      {P::ULTIMATE_TENSILE_STRENGTH, g.uts, "ASTM D638", str(UserLabels::getCrossHeadSpeedLabel(50)), d638},
      {P::PERCENT_ELONGATION, g.el, nullptr, str(ConstantsForPlasticsData::AT_BREAK),
       d638 + ", " + str(ConstantsForPlasticsData::AT_BREAK)},
      {P::FLEXURAL_MODULUS, 1.69, "ASTM D790", str(UserLabels::getCrossHeadSpeedLabel(2.5)), d790},
      {P::FLEXURAL_STRENGTH, 47, "ASTM D790", str(UserLabels::getCrossHeadSpeedLabel(2.5)), d790},
      {P::THERMAL_CONDUCTIVITY, 0.0015, "solid", "ASTM C177", "ASTM(C177)ASTM"},
  };
  for (const auto& v : singles) {
    SCOPED_TRACE(v.property);
    const BlockOfData* d = run.find(g.uid, v.property, 0, 0);
    EXPECT_EQ(v.value > 0, d != nullptr);
    if (!d) continue;
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(v.value, valueAt(*d, v.property, 293.15));
    const std::string phase = v.phase ? v.phase : "ASTM D638, " + str(UserLabels::getCrossHeadSpeedLabel(50));
    EXPECT_EQ(phase, run.phaseLabel(g.uid, v.property, 0));
    EXPECT_EQ(v.orientation, run.orientationLabel(g.uid, v.property, 0, 0));
    EXPECT_EQ(v.note, str(d->note));
  }
  const BlockOfData& cp = run.at(g.uid, P::SPECIFIC_HEAT, 0, g.phaseCp ? -1 : 0);
  EXPECT_NEAR(ConstantsForSinglePointData::JOULES_TO_CALS * g.joules, valueAt(cp, P::SPECIFIC_HEAT, 293.15), 1e-7);
  EXPECT_EQ("ASTM(D3418)ASTM", str(cp.note));
  if (!g.phaseCp) {
    EXPECT_EQ("ASTM D3418", run.orientationLabel(g.uid, P::SPECIFIC_HEAT, 0, 0));
  }
  const BlockOfData& dif = run.at(g.uid, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(g.diffusivity, valueAt(dif, P::THERMAL_DIFFUSIVITY, 293.15));
  EXPECT_NEAR(0.0015 / (valueAt(run.at(g.uid, P::DENSITY, 0), P::DENSITY, 293) * g.joules), g.diffusivity, 1e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.note));
  const BlockOfData &r = run.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0),
                    &c = run.at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(5.5e14, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15), 1e-6 * 5.5e14);
  EXPECT_NEAR(1 / 5.5e14, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-6 / 5.5e14);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, "at 50% relative humidity, " +
                         ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "ASTM(D257)ASTM"))),
              str(run.at(g.uid, p, 0, 0).note))
        << p;
    EXPECT_EQ("50% RH", run.orientationLabel(g.uid, p, 0, 0));
  }
  const std::string flow = str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(g.uid, p, 0, 0);
    EXPECT_EQ(273.0, d.getTemperature(0)) << p;
    EXPECT_EQ(323.16, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(flow, run.orientationLabel(g.uid, p, 0, 0)) << p;
    EXPECT_EQ("limited data, " + flow + ", ASTM(D696)ASTM" +
                  (p == P::DL_L ? ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()) : std::string()),
              str(d.note))
        << p;
  }
  for (double t = 273; t <= 323.16; t += 5) {
    const double dll = run.value(g.uid, P::DL_L, 0, 0, t);
    EXPECT_NEAR(1e-4 * (t - 293), dll, 1e-12) << t;
    EXPECT_NEAR(1e-4, run.value(g.uid, P::MTE, 0, 0, t), 1e-15) << t;
    EXPECT_NEAR(1e-4, run.value(g.uid, P::CTE, 0, 0, t), 1e-15) << t;
    EXPECT_NEAR(1.68 / std::pow(1 + dll, 3), run.value(g.uid, P::DENSITY, 0, -1, t), 1e-6) << t;
  }
  EXPECT_NEAR(0.003016, run.value(g.uid, P::DL_L, 0, 0, 323.16), 1e-12);
  EXPECT_NEAR(1.68, run.value(g.uid, P::DENSITY, 0, -1, 293), 1e-8);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(run.at(g.uid, P::DENSITY, 0).note));
}

/// Expects the expansion group of a design-guide grade (phase level, 293 to 469
/// K): dL/L zero at 293 K with the coefficient its slope and the mean
/// coefficient dL/L / (T - 293 K), within `tol` of their largest values,
/// and the density rho293 / (1 + dL/L)^3 within `rhoTol` g/cm3.
inline void expectGuideExpansion(const ECTFEs& run, long uid, double rho293, double tol, double rhoTol) {
  SCOPED_TRACE(uid);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(469.0, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_EQ("", str(run.at(uid, P::CTE, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_CTE), str(run.at(uid, P::DL_L, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_CTE), str(run.at(uid, P::MTE, 0).note));
  const auto v = [&run, uid](int p, double t) { return run.value(uid, p, 0, -1, t); };
  EXPECT_NEAR(0.0, v(P::DL_L, 293), 1e-9);
  EXPECT_NEAR(rho293, v(P::DENSITY, 293), 1e-5);
  const double cteMax = v(P::CTE, 469), dllMax = v(P::DL_L, 469);
  for (double t = 298; t <= 464; t += 6) {
    const double dll = v(P::DL_L, t), slope = (v(P::DL_L, t + 0.01) - v(P::DL_L, t - 0.01)) / 0.02;
    EXPECT_NEAR(slope, v(P::CTE, t), tol * cteMax) << t;
    EXPECT_NEAR(dll, v(P::MTE, t) * (t - 293), tol * dllMax) << t;
    EXPECT_NEAR(rho293 / std::pow(1 + dll, 3), v(P::DENSITY, t), rhoTol) << t;
  }
}

/// Expects the design guide's storage modulus of `uid` at 6.28 Hz (phase
/// 0, orientation 0, its logarithm a polynomial in T) to fall from 120 K to `end` K,
/// and its melt viscosity at 275 C (phase 1, the liquid, orientation 0),
/// measured with a parallel plate rheogoniometer, to fall from shear rate
/// `rate0` to `rate1` 1/s.
inline void expectGuideModulusAndMelt(const ECTFEs& run, long uid, double end, double rate0, double rate1) {
  SCOPED_TRACE(uid);
  const BlockOfData& e = run.at(uid, P::ELASTIC_MODULUS, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, e.getEquationType());
  EXPECT_EQ(0.0, e.getRefTemperatureK());
  EXPECT_EQ("measured at 6.28 Hz", run.phaseLabel(uid, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run.orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS) + ", measured at 6.28 Hz", str(e.note));
  EXPECT_EQ(120.0, e.getTemperature(0));
  EXPECT_EQ(end, e.getTemperature(e.getNumOfEqu()));
  for (double t = 120; t + 4 <= end; t += 4) {
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, t), valueAt(e, P::ELASTIC_MODULUS, t + 4)) << t;
  }
  const BlockOfData& v = run.at(uid, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, P::APPARENT_VISCOSITY, 1));
  EXPECT_EQ("tested at $$275C$$", run.orientationLabel(uid, P::APPARENT_VISCOSITY, 1, 0));
  EXPECT_EQ("measured with a parallel plate rheogoniometer", str(v.note));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, v.getEquationType());
  EXPECT_EQ(548.15, v.getRefTemperatureK());
  EXPECT_EQ(rate0, v.getTemperature(0));
  EXPECT_EQ(rate1, v.getTemperature(1));
  EXPECT_GT(valueAt(v, P::APPARENT_VISCOSITY, rate0), valueAt(v, P::APPARENT_VISCOSITY, rate1));
}

/// The material note of the data sheet grades: hardness, dielectric
/// strength and the dielectric constant at 1 MHz.
inline std::string sheetNote() {
  return "hardness Shore D 75, dielectric strength LL(3.2 mm)LL = DS(14 kV/mm)DS, " +
         str(UserLabels::DC_single_value("1 MHz", "2.57"));
}

/// The UL 94 rating of the Halar grades with its RTIe.
inline std::string flammability() { return str(UserLabels::getULFlammability("V-0", "0.18-3", "0.18 mm", 150)); }

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefineECTFEsP"); }

/// What the family's handbook tests are written in: the handbook case and
/// its shorthand property names, with those of the polymer properties the
/// family's tables use; a class's handbook test opens with `using
/// namespace ECTFEsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, SV = P::SPECIFIC_VOLUME,
              AV = P::APPARENT_VISCOSITY, SR = P::STRESS_RUPTURE;
}  // namespace Handbook

}  // namespace ECTFEsTest
