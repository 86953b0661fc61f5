// The cast-iron and cast-steel family, zDefineCastIronsP00 onwards, for its
// tests: a run of its classes loaded once, and the checks its curves share:
// segments that meet at their breakpoints, Larson-Miller master curves that
// follow the isothermal rupture lines they were drawn through, and densities
// and expansion coefficients that follow the linear expansion, records in a
// row, lots of rupture lines closed by their master curves, magnetization
// curves stored beside their inverses, diffusivities that are
// k / (rho cp), the relations of the flake-graphite series, and the 2018
// thesis's creep grids with their isochronous curves.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace CastIronsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineCastIronsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineCastIronsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class CastIrons : public WeightedClassRun {
 public:
  CastIrons(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Value at x of segment k of a set in the set's polynomial form: in x or
/// ln x, the value or its logarithm (equation types 0, 3, 6, 7 and 8).
inline double segmentValue(const BlockOfData& d, int k, double x) {
  const int type = d.getEquationType();
  const bool lnX = type == 3 || type == 7, lnY = type == 3 || type == 6 || type == 8;
  const double v = DataTest::polynomialValue(d.getEquation(k), lnX ? std::log(x) : x);
  return lnY ? std::exp(v) : v;
}

/// A set by property, phase and orientation (-1 at phase level).
struct SetSlot {
  int property, phase, orientation;
};

/// Expects every piecewise set of the record to meet at its inner
/// breakpoints: the two segments' values there within `relative` of each
/// other; `steps` are the sets whose source steps at a breakpoint.
inline void expectSegmentsMeet(const Material& m, double relative, const std::vector<SetSlot>& steps = {}) {
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    for (const SetSlot& s : steps)
      if (s.property == p && s.phase == q && s.orientation == r) return;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      const double below = segmentValue(d, k - 1, x);
      const double above = segmentValue(d, k, x);
      EXPECT_NEAR(below, above, relative * std::fabs(below))
          << m.getUniqueID() << "|" << p << "|" << q << "|" << r << " at " << x;
    }
  });
}

/// The sets an AAR cast steel takes over from the carbon steels (phase 0):
/// 1025 steel's expansion, 1045 steel's thermal data, the oxidized and the
/// polished emissivity and the plain-carbon elastic constants.
inline std::vector<SetSlot> carbonSteelPhysicalSlots() {
  using P = DefinePropNames;
  return {{P::DL_L, 0, -1},
          {P::CTE, 0, -1},
          {P::MTE, 0, -1},
          {P::DENSITY, 0, -1},
          {P::THERMAL_CONDUCTIVITY, 0, -1},
          {P::THERMAL_DIFFUSIVITY, 0, -1},
          {P::SPECIFIC_HEAT, 0, -1},
          {P::HEMI_TOTAL_EMISSIVITY, 0, 0},
          {P::HEMI_TOTAL_EMISSIVITY, 0, 1},
          {P::ELASTIC_MODULUS, 0, -1},
          {P::SHEAR_MODULUS, 0, -1},
          {P::POISSONS_RATIO, 0, -1},
          {P::BULK_MODULUS, 0, -1}};
}

/// Expects the sets of `slots` of record `uid` to be those of record
/// `refUid` of `reference`: the same curve, note and reference.
inline void expectSameSets(const WeightedClassRun& reference, long refUid, const WeightedClassRun& run, long uid,
                           const std::vector<SetSlot>& slots) {
  for (const SetSlot& s : slots) {
    SCOPED_TRACE(testing::Message() << uid << "|" << s.property << "|" << s.phase << "|" << s.orientation);
    const BlockOfData& want = reference.at(refUid, s.property, s.phase, s.orientation);
    const BlockOfData& got = run.at(uid, s.property, s.phase, s.orientation);
    EXPECT_TRUE(FeAlloysTest::sameCurve(want, got));
    EXPECT_EQ(str(want.getNote()), str(got.getNote()));
    EXPECT_EQ(str(want.getReference()), str(got.getReference()));
  }
}

/// Expects the master curve of a set of isothermal stress-rupture lines to
/// give, at each line's temperature and at hours 10 to 100000 inside the
/// line's range and the master curve's, the line's stress within
/// `relative`, at least once for every line; the Larson-Miller parameter is
/// T (C + log10 t) / 1000 with C of the master curve.  The lines are
/// stress-rupture lines unless `property` names another time curve (creep
/// strength).
inline void expectMasterCurveFollowsLines(const BlockOfData& master, const std::vector<const BlockOfData*>& lines,
                                          double relative, int property = DefinePropNames::STRESS_RUPTURE) {
  const int P = property;
  const double c = master.getLMP_Constant();
  for (const BlockOfData* line : lines) {
    ASSERT_NE(nullptr, line);
    const double T = line->getRefTemperatureK();
    std::vector<double> decades;
    for (double hours = 10; hours <= 100000; hours *= 10)
      if (hours >= line->getTemperature(0) && hours <= line->getTemperature(line->getNumOfEqu()))
        decades.push_back(hours);
    EXPECT_GT(LarsonMillerCheck::expectOnMaster(*line, P, master, T, c, decades, relative,
                                                LarsonMillerCheck::RelativeTo::CURVE, 0.01),
              0)
        << T << " K";
  }
}

/// Expects a record's B-H curve (phase `phase`) to be stored once for the
/// flux density and both permeabilities, whose notes add that they come
/// from it; its H-B curve to share the note and the test temperature;
/// the two curves to pair their end values within `ends`; and, at fields
/// spread over the B-H curve's range in ln H, B to rise and the H-B curve to
/// give the field back within `inverse`.
inline void expectMagnetizationPair(const WeightedClassRun& run, long uid, double ends = 0.02, double inverse = 0.03,
                                    int phase = 0) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " magnetization");
  const BlockOfData& b = run.at(uid, P::MAGNETIC_FLUX_DENSITY_B, phase);
  const BlockOfData& h = run.at(uid, P::MAGNETIC_FIELD_INTENSITY_H, phase);
  for (int p : {P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY}) {
    const BlockOfData& mu = run.at(uid, p, phase);
    EXPECT_TRUE(FeAlloysTest::sameCurve(b, mu)) << p;
    EXPECT_EQ(str(b.getNote()) + ", calculated from the B v H curve", str(mu.getNote())) << p;
  }
  EXPECT_EQ(str(b.getNote()), str(h.getNote()));
  EXPECT_EQ(b.getRefTemperatureK(), h.getRefTemperatureK());
  const double lowH = b.getTemperature(0), highH = b.getTemperature(b.getNumOfEqu());
  const double lowB = h.getTemperature(0), highB = h.getTemperature(h.getNumOfEqu());
  EXPECT_NEAR(lowB, valueAt(b, P::MAGNETIC_FLUX_DENSITY_B, lowH), ends * lowB);
  EXPECT_NEAR(highB, valueAt(b, P::MAGNETIC_FLUX_DENSITY_B, highH), ends * highB);
  for (int k = 1; k < 10; ++k) {
    const double H = lowH * std::pow(highH / lowH, k / 10.0);
    const double B = valueAt(b, P::MAGNETIC_FLUX_DENSITY_B, H);
    EXPECT_GT(B, valueAt(b, P::MAGNETIC_FLUX_DENSITY_B, H / 1.2)) << H;
    EXPECT_NEAR(H, valueAt(h, P::MAGNETIC_FIELD_INTENSITY_H, B), inverse * H) << H << " A/m";
  }
}

/// Expects a record's solid diffusivity to be k / (rho cp) of its solid
/// conductivity, density and specific heat within `relative`, from 293 K to
/// `upTo`.
inline void expectDiffusivityFollows(const WeightedClassRun& run, long uid, double upTo, double relative) {
  using P = DefinePropNames;
  constexpr double CAL_TO_J = 4.184;
  SCOPED_TRACE(testing::Message() << uid << " diffusivity");
  for (double T = 293; T <= upTo; T += 35) {
    const double k = valueAt(run.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    const double rhoCp = valueAt(run.at(uid, P::DENSITY, 0), P::DENSITY, T) *
                         valueAt(run.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * CAL_TO_J;
    EXPECT_NEAR(k / rhoCp, valueAt(run.at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T),
                relative * k / rhoCp)
        << T;
  }
}

/// Expects a flake-graphite iron of the 1987 thermal-fatigue series to keep
/// the series' relations: its mean expansion coefficient linear in T, the
/// expansion MTE (T - 293 K) (0 at 293 K), the coefficient its slope, the
/// density 7.15 g/cm3 at 293.0 K and 7.15 / (1 + dL/L)^3 within 0.0003, the
/// two tensile-strength segments meeting at `inner` within 0.002 MPa, and
/// the strength's phase "pearlitic" beside "solid" for every other property.
inline void expectFlakeGraphiteSeries(const WeightedClassRun& run, long uid, double inner = 573.0) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " flake-graphite series");
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  const BlockOfData& cte = run.at(uid, P::CTE, 0);
  const BlockOfData& mte = run.at(uid, P::MTE, 0);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 1e-10);
  EXPECT_NEAR(7.15, valueAt(rho, P::DENSITY, 293.0), 1e-6);
  const double m0 = valueAt(mte, P::MTE, 293.0), slope = (valueAt(mte, P::MTE, 973.16) - m0) / 680.16;
  for (double T = 293.0; T <= 973.16; T += 40) {
    EXPECT_NEAR(m0 + slope * (T - 293.0), valueAt(mte, P::MTE, T), 1e-12) << T;
    EXPECT_NEAR(valueAt(mte, P::MTE, T) * (T - 293.0), valueAt(dll, P::DL_L, T), 1e-8) << T;
    EXPECT_NEAR(m0 + 2 * slope * (T - 293.0), valueAt(cte, P::CTE, T), 1e-9) << T;
    EXPECT_NEAR(7.15 / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T), 0.0003) << T;
  }
  const BlockOfData& uts = run.at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_EQ(inner, uts.getTemperature(1));
  EXPECT_NEAR(segmentValue(uts, 0, inner), segmentValue(uts, 1, inner), 0.002);
  EXPECT_EQ("pearlitic", run.phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS})
    EXPECT_EQ("solid", run.phaseLabel(uid, p, 0)) << p;
}

/// Expects the run to hold exactly the records of `ids`, in that order.
inline void expectRecordsInARow(const CastIrons& run, const std::vector<long>& ids) {
  EXPECT_EQ(run.start() + (long)ids.size(), run.end());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], run.record((int)i).getUniqueID()) << i;
}

/// Expects a lot's `lines` isothermal rupture lines, orientations 0 on in
/// rising test temperature, to be closed by the master curve at the next
/// orientation with its Larson-Miller information, the master curve giving
/// the lines' stresses within its spread and another 5 %.
inline void expectLotClosedByMasterCurve(const CastIrons& run, long uid, int phase, int lines,
                                         const ElementTest::Lmp& lmp) {
  const int P = DefinePropNames::STRESS_RUPTURE;
  SCOPED_TRACE(testing::Message() << uid << "|22|" << phase);
  const BlockOfData* master = run.find(uid, P, phase, lines);
  ElementTest::expectLmp(master, run.orientation(uid, P, phase, lines), lmp);
  if (!master) return;
  std::vector<const BlockOfData*> isothermals;
  for (int o = 0; o < lines; ++o) {
    isothermals.push_back(run.find(uid, P, phase, o));
    if (o > 0 && isothermals[o] && isothermals[o - 1]) {
      EXPECT_GT(isothermals[o]->getRefTemperatureK(), isothermals[o - 1]->getRefTemperatureK());
    }
  }
  expectMasterCurveFollowsLines(*master, isothermals, lmp.spread / 100.0 + 0.05);
}

/// Expects a density curve to follow the room-temperature density and the
/// linear expansion, rho(T) = rho(293) / (1 + dL/L)^3, and, when `cte` is
/// given, the expansion coefficient to be the slope of the linear expansion,
/// each within `relative`, over the expansion's range.
inline void expectFollowsLinearExpansion(const BlockOfData& dll, const BlockOfData& rho, const BlockOfData* cte,
                                         double relative) {
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  const double rho0 = valueAt(rho, DefinePropNames::DENSITY, 293);
  for (int i = 0; i <= 10; ++i) {
    const double T = lo + (hi - lo) * i / 10;
    const double strain = valueAt(dll, DefinePropNames::DL_L, T);
    const double expected = rho0 / std::pow(1 + strain, 3);
    EXPECT_NEAR(expected, valueAt(rho, DefinePropNames::DENSITY, T), relative * expected) << T;
    if (!cte) continue;
    const double h = 0.5;
    const double slope =
        (valueAt(dll, DefinePropNames::DL_L, T + h) - valueAt(dll, DefinePropNames::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(*cte, DefinePropNames::CTE, T), relative * slope) << T;
  }
}

/// Expects an expansion coefficient to be the slope of the linear expansion
/// over the coefficient's own range, and the mean coefficient to be the
/// secant dL/L / (T - T0) from the expansion's reference temperature T0, from
/// `meanFrom` K up (close to T0 the two fits part by more), each within
/// `relative` and inside the expansion's range.
inline void expectCoefficientsFollowLinearExpansion(const BlockOfData& dll, const BlockOfData& cte,
                                                    const BlockOfData& mte, double meanFrom, double relative) {
  const double T0 = dll.getRefTemperatureK(), top = dll.getTemperature(dll.getNumOfEqu());
  const double h = 0.5;
  const double cteLo = cte.getTemperature(0) + h, cteHi = std::fmin(top, cte.getTemperature(cte.getNumOfEqu())) - h;
  for (int i = 0; i <= 10; ++i) {
    const double T = cteLo + (cteHi - cteLo) * i / 10;
    const double slope =
        (valueAt(dll, DefinePropNames::DL_L, T + h) - valueAt(dll, DefinePropNames::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, DefinePropNames::CTE, T), relative * slope) << "slope at " << T;
  }
  const double mteHi = std::fmin(top, mte.getTemperature(mte.getNumOfEqu()));
  for (int i = 0; i <= 10; ++i) {
    const double T = meanFrom + (mteHi - meanFrom) * i / 10;
    const double secant = valueAt(dll, DefinePropNames::DL_L, T) / (T - T0);
    EXPECT_NEAR(secant, valueAt(mte, DefinePropNames::MTE, T), relative * secant) << "secant at " << T;
  }
}

/// A property's number of curve and single-value sets on a record.
struct PropertySets {
  int property, curves, singles;
};

/// Expects a record to hold the sets counted by property, `total` in all,
/// those of `laterProperties` with the version history `laterVersion` and
/// every other set "948".
inline void expectSetsByProperty(const Material& m, const std::vector<PropertySets>& counts, int total,
                                 const std::vector<int>& laterProperties, const std::string& laterVersion) {
  for (const PropertySets& c : counts) {
    const FeAlloysTest::SetCounts n = FeAlloysTest::countSets(m, c.property);
    EXPECT_EQ(c.curves, n.curves) << c.property;
    EXPECT_EQ(c.singles, n.singles) << c.property;
  }
  EXPECT_EQ(total, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    bool later = false;
    for (int l : laterProperties) later = later || l == p;
    EXPECT_EQ(later ? laterVersion : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

/// The 2018 thesis's creep grid of a silicon-molybdenum iron: creep
/// strains 0.5 % to 5 % (the phases of the creep strength, their extra
/// numbers), test temperatures 600 C to 800 C (its orientations, the phases
/// of the isochronous curves) and the isochronous times 0.1 h to 100 h.
namespace ThesisCreepGrid {
constexpr double STRAINS_PCT[] = {0.5, 1, 1.5, 2, 3, 4, 5};
constexpr double CELSIUS[] = {600, 650, 700, 750, 800};
constexpr double HOURS[] = {0.1, 0.3, 1, 3, 10, 30, 100};
constexpr int MASTER_ORIENTATION = 5;
}  // namespace ThesisCreepGrid

/// Expects a record's creep-strength grid to carry each creep strain's
/// extra number and each temperature converted from Celsius, every curve
/// from 0.1 h, the strength at 10 h falling with temperature, and each
/// strain's master curve (after its temperatures, with `masters[q]`) to
/// follow its five curves within its spread and another 5 %.
inline void expectCreepGridClosedByMasterCurves(const CastIrons& run, long uid, const ElementTest::Lmp (&masters)[7]) {
  using namespace ThesisCreepGrid;
  const int CS = DefinePropNames::CREEP_STRENGTH;
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(testing::Message() << uid << "|30|" << q);
    std::vector<const BlockOfData*> lines;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = run.at(uid, CS, q, o);
      EXPECT_DOUBLE_EQ(CELSIUS[o] + 273.15, d.getRefTemperatureK()) << o;
      EXPECT_EQ(STRAINS_PCT[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(0.1, d.getTemperature(0)) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, CS, 10), valueAt(*lines.back(), CS, 10)) << o;
      }
      lines.push_back(&d);
    }
    const BlockOfData* master = run.find(uid, CS, q, MASTER_ORIENTATION);
    ElementTest::expectLmp(master, run.orientation(uid, CS, q, MASTER_ORIENTATION), masters[q]);
    if (!master) continue;
    EXPECT_EQ(0.0, master->getRefTemperatureK());
    EXPECT_EQ(STRAINS_PCT[q], master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectMasterCurveFollowsLines(*master, lines, masters[q].spread / 100.0 + 0.05, CS);
  }
}

/// Expects each isochronous curve of a record's grid (a temperature and a
/// time) to pass through the creep strengths of the 0.5 % to 5 % strains at
/// its time, as far as their curves reach, within `relative`; to start at
/// the origin and rise with strain; to carry its time as extra number and
/// its temperature converted; and, at 100 h, where the 0.5 % and 1 % curves
/// have ended, to start its data at 1.5 % in three segments, as its note
/// says (five from 0.5 % at the other times).
inline void expectIsochronousFollowCreep(const CastIrons& run, long uid, double relative) {
  using namespace ThesisCreepGrid;
  const int IC = DefinePropNames::ISOCHRONOUS_CREEP, CS = DefinePropNames::CREEP_STRENGTH;
  for (int q = 0; q < 5; ++q) {
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << uid << ", " << CELSIUS[q] << " C, " << HOURS[o] << " h");
      const bool late = o == 6;
      const BlockOfData& iso = run.at(uid, IC, q, o);
      EXPECT_DOUBLE_EQ(CELSIUS[q] + 273.15, iso.getRefTemperatureK());
      EXPECT_EQ(HOURS[o], iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(late ? 3 : 5, iso.getNumOfEqu());
      EXPECT_EQ(late ? 0.015 : 0.005, iso.getTemperature(1));
      EXPECT_NE(std::string::npos, str(iso.getNote()).find(late ? "EE(1.5^-2)EE" : "EE(5^-3)EE"));
      EXPECT_NEAR(0.0, valueAt(iso, IC, 0.0), 1e-9);
      int compared = 0;
      for (int level = 0; level < 7; ++level) {
        const BlockOfData& creep = run.at(uid, CS, level, q);
        if (HOURS[o] > creep.getTemperature(1)) continue;
        const double stress = valueAt(creep, CS, HOURS[o]);
        EXPECT_NEAR(stress, valueAt(iso, IC, STRAINS_PCT[level] / 100), relative * stress)
            << STRAINS_PCT[level] << " %";
        ++compared;
      }
      EXPECT_EQ(late ? 5 : 7, compared);
      for (double e = 0.001; e <= 0.05; e += 0.001) EXPECT_GT(valueAt(iso, IC, e), valueAt(iso, IC, e - 0.001)) << e;
    }
  }
}

}  // namespace CastIronsTest
