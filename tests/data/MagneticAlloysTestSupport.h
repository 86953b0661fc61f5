// The magnetic alloy family, zDefineMagneticAlloysP00 onwards, for its
// tests: a run of its classes loaded once at an index away from 0, and the
// checks of its magnetisation data: one B-H curve stored for the flux
// density and both permeabilities, the H-B curve beside it, and the test
// temperature and frequency each magnetic set carries.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace MagneticAlloysTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;

/// Names of the family's classes first to last ("zDefineMagneticAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineMagneticAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun; the
/// classes take no atomic weights and ignore the ones handed on).
class MagneticAlloys : public WeightedClassRun {
 public:
  MagneticAlloys(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Short names of the magnetic and flow properties the handbook tables
/// write their rows with, beside HandbookCheck::Shorthand.
namespace MagneticShorthand {
constexpr int BH = DefinePropNames::MAGNETIC_FLUX_DENSITY_B;
constexpr int HB = DefinePropNames::MAGNETIC_FIELD_INTENSITY_H;
constexpr int MU = DefinePropNames::ABSOLUTE_PERMEABILITY;
constexpr int MUR = DefinePropNames::RELATIVE_PERMEABILITY;
constexpr int LOSS = DefinePropNames::MAGNETIC_CORE_LOSS;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int FLOW = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
}  // namespace MagneticShorthand

/// The way the curves of an electrical steel run for the handbook audits'
/// sampling: magnetisation, H-B curve, core loss and exciting power rise;
/// the permeabilities, stored as their B-H curve, are sampled for their sign.
inline const std::map<int, int>& electricalSteelCurveWays() {
  using namespace MagneticShorthand;
  static const std::map<int, int> ways = {{BH, 1},  {HB, 1},   {MU, 0},
                                          {MUR, 0}, {LOSS, 1}, {DefinePropNames::MAGNETIC_EXCITING_POWER, 1}};
  return ways;
}

/// The records of one class of the family for its handbook audit.
inline const HandbookCheck::Family& handbookRun(int part) {
  return SoldersTest::handbookRunOf(classNames(part, part), 10);
}

/// A record of a class's append-order table: its identity, UNS designation
/// (empty for none), material note and numbers of curves and single values.
struct IdentityRow {
  long uid;
  const char *name, *otherNames, *family, *composition, *uns, *note;
  int curves, singles;
};

/// Expects the run's records, from its `first`, to be the rows in order,
/// none with a molecular weight.
inline void expectIdentityRows(const WeightedClassRun& run, const std::vector<IdentityRow>& rows, int first = 0) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const IdentityRow& r = rows[i];
    const Material& mat = run.record(first + (int)i);
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.uid, mat.getUniqueID());
    EXPECT_EQ(r.name, str(mat.getFullName()));
    EXPECT_EQ(r.otherNames, str(mat.getOtherNames()));
    EXPECT_EQ(r.family, str(mat.getElementFamily()));
    EXPECT_EQ(r.composition, str(mat.getComposition()));
    EXPECT_EQ(r.uns, str(mat.getMaterialStandard(MaterialStandardsEnums::UNS)));
    EXPECT_EQ(r.note, str(mat.getMaterialNote()));
    EXPECT_EQ(r.curves, countSets(mat).curves);
    EXPECT_EQ(r.singles, countSets(mat).singles);
    EXPECT_EQ(0, mat.getMolecularWeight());
  }
}

/// The Carpenter nickel-iron data sheet the nickel-iron alloys cite.
inline const std::string NI_FE_SHEET =
    "TT(Nickel Iron Alloys)TT, Data Sheet, 10-99 / 3M, Carpenter Specialty Alloys (1999)";

/// Expects every data set of record `uid` to cite `reference` with the
/// version `version`, and every curve to be of the fit `curveFit` (any fit
/// where it is -1).
inline void expectEverySetCites(const WeightedClassRun& run, long uid, const std::string& reference,
                                const std::string& version, int curveFit = -1) {
  DataTest::forEachDataSet(run.byId(uid), [&](int, int, int, const BlockOfData& d) {
    SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
    if (curveFit >= 0 && !d.isSinglePointData()) {
      EXPECT_EQ(curveFit, (int)d.getEquationType());
    }
  });
}

/// The Carpenter cobalt-iron data sheet the cobalt-iron alloys cite.
inline const std::string CO_FE_SHEET =
    "TT(Cobalt Iron Alloys)TT, Data Sheet, 10-99 / 1.5M, Carpenter Specialty Alloys (1999)";

/// Expects every data set of the cobalt-iron record `uid` to cite the
/// cobalt-iron sheet with release 950 but its thermal diffusivity, which
/// cites the nickel-iron sheet, and only its core-loss curves to carry an AC
/// frequency (the magnetisation curves are DC ones).
inline void expectCobaltIronSheetSets(const WeightedClassRun& run, long uid) {
  using P = DefinePropNames;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int, int o, const BlockOfData& d) {
    SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(p == P::THERMAL_DIFFUSIVITY ? NI_FE_SHEET : CO_FE_SHEET, str(d.getReference()));
    EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr()));
    if (o >= 0) {
      EXPECT_EQ(p == P::MAGNETIC_CORE_LOSS, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() != 1e10);
    }
  });
}

/// Expects record `uid`'s thermal expansion block at phase 0 (labelled
/// `phase`, "solid" by default): dL/L,
/// the mean coefficient, the coefficient and the density on one range from
/// `from` to `to` K, dL/L and the mean coefficient with the reference
/// temperature 293 K and the others 0, dL/L zero and the density `density`
/// at 293 K.
inline void expectExpansionBlock(const WeightedClassRun& run, long uid, double from, double to, double density,
                                 const std::string& phase = "solid") {
  using P = DefinePropNames;
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    SCOPED_TRACE(testing::Message() << uid << ", property " << p);
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_EQ(from, d.getTemperature(0));
    EXPECT_EQ(to, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ(phase, run.phaseLabel(uid, p, 0));
  }
  EXPECT_NEAR(density, DataTest::curveValue(run.at(uid, P::DENSITY, 0), 293), 1e-4) << uid;
  EXPECT_NEAR(0, DataTest::curveValue(run.at(uid, P::DL_L, 0), 293), 1e-8) << uid;
}

/// Expects record `uid`'s thermal diffusivity (orientation 0 of phase 0,
/// beside the conductivity there) to be that conductivity over 4.184 times
/// the phase-level density and specific heat, within `tolerance`, from `lo`
/// to `hi` K.
inline void expectDiffusivityFromOwnCurves(const WeightedClassRun& run, long uid, double lo, double hi,
                                           double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& k = run.at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
  const BlockOfData& td = run.at(uid, P::THERMAL_DIFFUSIVITY, 0, 0);
  EXPECT_EQ(run.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0),
            run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, 0));
  for (int i = 0; i <= 10; ++i) {
    const double T = lo + (hi - lo) * i / 10;
    const double expected = DataTest::curveValue(k, T) / (4.184 * DataTest::curveValue(run.at(uid, P::DENSITY, 0), T) *
                                                          DataTest::curveValue(run.at(uid, P::SPECIFIC_HEAT, 0), T));
    EXPECT_NEAR(expected, DataTest::curveValue(td, T), tolerance * expected) << T;
  }
}

/// The orientation label of an AC set measured at `hz` Hz: the test
/// temperature, then the frequency in Hz below 1 kHz and in kHz (one
/// decimal, a trailing ".0" cut) from there.
inline std::string acLabel(double hz) {
  char text[40];
  if (hz < 999.95) {
    std::snprintf(text, sizeof text, "%.0f Hz", hz);
  } else {
    std::snprintf(text, sizeof text, "%.1f", hz / 1000);
    std::string k = text;
    if (k.size() > 2 && k.compare(k.size() - 2, 2, ".0") == 0) k.erase(k.size() - 2);
    std::snprintf(text, sizeof text, "%s kHz", k.c_str());
  }
  return std::string("tested at $$20C$$, ") + text;
}

/// Expects the core loss and exciting power of record `uid`'s condition
/// `phase` at orientations 0, 1, ... to be measured at the frequencies `hz`
/// in order (their labels, ln-y fits, test temperature 20 C and note
/// `note`), the loss at `low` T to rise with the frequency, and the
/// exciting (apparent) power to exceed the loss at each of `inductions`.
inline void expectAcSeries(const WeightedClassRun& run, long uid, int phase, const std::vector<double>& hz,
                           const std::string& note, double low, const std::vector<double>& inductions) {
  using P = DefinePropNames;
  double lastLoss = 0;
  for (int o = 0; o < (int)hz.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << ", phase " << phase << ", " << hz[o] << " Hz");
    for (int p : {P::MAGNETIC_CORE_LOSS, P::MAGNETIC_EXCITING_POWER}) {
      const BlockOfData& d = run.at(uid, p, phase, o);
      EXPECT_EQ(hz[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(acLabel(hz[o]), run.orientationLabel(uid, p, phase, o));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    }
    const BlockOfData& loss = run.at(uid, P::MAGNETIC_CORE_LOSS, phase, o);
    const double atLow = DataTest::curveValue(loss, low);
    EXPECT_GT(atLow, lastLoss);
    lastLoss = atLow;
    for (double B : inductions)
      EXPECT_GT(DataTest::curveValue(run.at(uid, P::MAGNETIC_EXCITING_POWER, phase, o), B),
                DataTest::curveValue(loss, B))
          << B;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MAGNETIC_CORE_LOSS, phase, (int)hz.size()));
}

/// Expects record `uid` to hold the room temperature values the
/// grain-oriented grades share: strength and elongation along the rolling
/// direction, the modulus in three directions (each label also the note),
/// the resistivity pair of `rho` ohm-m and the density 7.65 g/cm3.
inline void expectGrainOrientedValues(const WeightedClassRun& run, long uid, double rho) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const struct {
    int property, orientation;
    const char* direction;
    double value;
  } rows[] = {{P::ULTIMATE_TENSILE_STRENGTH, 0, "parallel to rolling direction", 352},
              {P::YIELD_STRENGTH, 0, "parallel to rolling direction", 331},
              {P::PERCENT_ELONGATION, 0, "parallel to rolling direction", 9},
              {P::ELASTIC_MODULUS, 0, "parallel to rolling direction", 122},
              {P::ELASTIC_MODULUS, 1, "45 degrees to rolling direction", 236},
              {P::ELASTIC_MODULUS, 2, "transverse to rolling direction", 200}};
  for (const auto& r : rows) {
    const BlockOfData& d = run.at(uid, r.property, 0, r.orientation);
    EXPECT_EQ(r.direction, run.orientationLabel(uid, r.property, 0, r.orientation));
    EXPECT_EQ(r.direction, str(d.note));
    EXPECT_EQ(r.value, DataTest::curveValue(d, 293.15));
  }
  EXPECT_EQ(nullptr, run.find(uid, P::ELASTIC_MODULUS, 0));
  FeAlloysTest::expectTwin(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(rho, DataTest::curveValue(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
  EXPECT_EQ(7.65, DataTest::curveValue(run.at(uid, P::DENSITY, 0), 293.15));
  EXPECT_EQ("", str(run.at(uid, P::DENSITY, 0).note));
}

/// Expects curve `d` to pass through each (x, value) of `points` within
/// `tolerance` of the value (relative): the values a source states.
inline void expectThrough(const BlockOfData& d, const std::vector<std::pair<double, double>>& points,
                          double tolerance) {
  for (const auto& q : points)
    EXPECT_NEAR(q.second, DataTest::curveValue(d, q.first), tolerance * std::fabs(q.second)) << "at " << q.first;
}

/// The test methods of grain-oriented loss curves: sheet tester, Epstein
/// frame and their average, each at 50 and then 60 Hz.
inline const std::vector<std::string>& goTestMethods() {
  static const std::vector<std::string> methods = {"ASTM A804", "ASTM A804", "ASTM A343",
                                                   "ASTM A343", "average",   "average"};
  return methods;
}

/// Expects the core loss and exciting power of record `uid` on `phase` at
/// orientations 0, 1, ... to be measured at 50 and 60 Hz in turn with the
/// test `methods` (one per orientation, named in the label after the
/// frequency), and the exciting power to exceed the loss at 1.5 T.
inline void expectGoLossByMethod(const WeightedClassRun& run, long uid, int phase,
                                 const std::vector<std::string>& methods) {
  using P = DefinePropNames;
  for (int o = 0; o < (int)methods.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << ", orientation " << o);
    for (int p : {P::MAGNETIC_CORE_LOSS, P::MAGNETIC_EXCITING_POWER}) {
      const BlockOfData& d = run.at(uid, p, phase, o);
      EXPECT_EQ(o % 2 == 0 ? 50 : 60, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(std::string("tested at $$20C$$, ") + (o % 2 == 0 ? "50 Hz, " : "60 Hz, ") + methods[o],
                run.orientationLabel(uid, p, phase, o));
    }
    EXPECT_GT(DataTest::curveValue(run.at(uid, P::MAGNETIC_EXCITING_POWER, phase, o), 1.5),
              DataTest::curveValue(run.at(uid, P::MAGNETIC_CORE_LOSS, phase, o), 1.5));
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MAGNETIC_CORE_LOSS, phase, (int)methods.size()));
}

/// No optional number: a set measured with a DC field.
constexpr double DC = 1e10;

/// One slot of a B-H curve: record, phase, orientation, the AC frequency
/// in Hz (DC for none), the test temperature in deg C, the first field of
/// the permeability sets where it is not the B-H curve's (B over H has no
/// value at 0 A/m), -1 for none, and the H-B curve's version, phase label
/// and note where they are not the B-H curve's (its note its base text).
struct Slot {
  long uid;
  int phase, orientation;
  double hz;
  int celsius = 20;
  double permeabilityFrom = -1;
  const char* hbVersion = nullptr;
  const char* hbPhase = nullptr;
  const char* hbNote = nullptr;
};

/// Whether `mu` holds the B-H curve `b` from `from` on: the same texts, fit,
/// reference temperature and inner breakpoints, its first breakpoint `from`.
inline bool sameCurveFrom(const BlockOfData& b, const BlockOfData& mu, double from) {
  if (b.getNumOfEqu() != mu.getNumOfEqu() || b.getEquationType() != mu.getEquationType()) return false;
  if (mu.getTemperature(0) != from || b.getRefTemperatureK() != mu.getRefTemperatureK()) return false;
  for (int i = 1; i <= b.getNumOfEqu(); ++i)
    if (b.getTemperature(i) != mu.getTemperature(i)) return false;
  for (int i = 0; i < b.getNumOfEqu(); ++i)
    if (b.getEquation(i) != mu.getEquation(i)) return false;
  return true;
}

/// Expects the slot's flux density and both permeabilities to be one B-H
/// curve stored three times (texts, breakpoints, fit, labels, test
/// temperature, frequency, reference and version alike; the permeabilities'
/// first breakpoint the slot's where it names one), the flux density's
/// note the base text and the permeabilities' that text and how they are
/// found; and the H-B curve of the slot to carry the slot's labels, test
/// temperature, frequency, reference and version (or the slot's own H-B
/// version and phase label), with `hbNoteTail` after the base text as its note (and
/// `hbOrientation` as its orientation label where the source names it
/// otherwise), of the B-H curve's fit type unless `sameFit` is false.
/// Returns the base text.
inline std::string expectMagnetisationSlot(const WeightedClassRun& run, const Slot& s,
                                           const std::string& hbNoteTail = "", const std::string& hbOrientation = "",
                                           bool sameFit = true) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << s.uid << ", phase " << s.phase << ", orientation " << s.orientation);
  const BlockOfData& b = run.at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation);
  const std::string base = str(b.getNote());
  EXPECT_FALSE(base.empty());
  for (int p : {P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY}) {
    const BlockOfData& mu = run.at(s.uid, p, s.phase, s.orientation);
    EXPECT_TRUE(s.permeabilityFrom < 0 ? sameCurve(b, mu) : sameCurveFrom(b, mu, s.permeabilityFrom)) << p;
    EXPECT_EQ(b.getEquationType(), mu.getEquationType()) << p;
    EXPECT_EQ(base + ", calculated from the B v H curve", str(mu.getNote())) << p;
    EXPECT_EQ(run.phaseLabel(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase), run.phaseLabel(s.uid, p, s.phase));
    EXPECT_EQ(run.orientationLabel(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation),
              run.orientationLabel(s.uid, p, s.phase, s.orientation));
  }
  const BlockOfData& h = run.at(s.uid, P::MAGNETIC_FIELD_INTENSITY_H, s.phase, s.orientation);
  EXPECT_EQ(s.hbNote ? s.hbNote : base + hbNoteTail, str(h.getNote()));
  if (sameFit) {
    EXPECT_EQ(b.getEquationType(), h.getEquationType());
  }
  EXPECT_EQ(s.hbPhase ? s.hbPhase : run.phaseLabel(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase),
            run.phaseLabel(s.uid, P::MAGNETIC_FIELD_INTENSITY_H, s.phase));
  EXPECT_EQ(hbOrientation.empty() ? run.orientationLabel(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation)
                                  : hbOrientation,
            run.orientationLabel(s.uid, P::MAGNETIC_FIELD_INTENSITY_H, s.phase, s.orientation));
  for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY,
                P::MAGNETIC_FIELD_INTENSITY_H}) {
    const BlockOfData& d = run.at(s.uid, p, s.phase, s.orientation);
    EXPECT_DOUBLE_EQ(s.celsius + 273.15, d.getRefTemperatureK()) << p;
    EXPECT_EQ(s.hz, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ(str(b.getReference()), str(d.getReference())) << p;
    const bool ownVersion = p == P::MAGNETIC_FIELD_INTENSITY_H && s.hbVersion;
    EXPECT_EQ(ownVersion ? s.hbVersion : str(b.getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr()))
        << p;
  }
  EXPECT_EQ(0u, run.orientationLabel(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation)
                    .find("tested at $$" + std::to_string(s.celsius) + "C$$"));
  return base;
}

/// Expects the slot's H-B curve to read its B-H curve back: at `points`
/// fields inside both ranges (from `lowestField` up, where given), H(B(H))
/// within `tolerance` of H.
inline void expectHBReadsBHBack(const WeightedClassRun& run, const Slot& s, double tolerance, int points = 8,
                                double lowestField = 0) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << s.uid << ", phase " << s.phase << ", orientation " << s.orientation);
  const BlockOfData& b = run.at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation);
  const BlockOfData& h = run.at(s.uid, P::MAGNETIC_FIELD_INTENSITY_H, s.phase, s.orientation);
  const double lo = std::log(std::fmax(lowestField, b.getTemperature(0)));
  const double hi = std::log(b.getTemperature(b.getNumOfEqu()));
  int compared = 0;
  for (int k = 1; k < points; ++k) {
    const double H = std::exp(lo + (hi - lo) * k / points);
    const double B = DataTest::curveValue(b, H);
    if (B < h.getTemperature(0) || B > h.getTemperature(h.getNumOfEqu())) continue;
    EXPECT_NEAR(H, DataTest::curveValue(h, B), tolerance * H) << "at " << H << " A/m, " << B << " T";
    ++compared;
  }
  EXPECT_GE(compared, points / 2);
}

/// Expects a strip phase measured at `hz` to hold its total-field B-H group
/// at orientation 0 and its reactive and loss components at orientations 1
/// and 2: each component's B-H curve (with permeabilities where
/// `componentPermeabilities`, else none) and H-B curve of one note, each H-B
/// curve reading its B-H curve back within `tolerance` and running between
/// the B-H curve's flux densities at its ends (within `endTolerance`), and
/// each component reaching the top flux density at less field than the
/// total does.
inline void expectStripComponents(const WeightedClassRun& run, long uid, int phase, double hz, double tolerance,
                                  bool componentPermeabilities, double endTolerance = 0.005) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << ", strip phase " << phase);
  expectMagnetisationSlot(run, {uid, phase, 0, hz});
  double totalTop = 0;
  for (int o = 0; o < 3; ++o) {
    const Slot c = {uid, phase, o, hz};
    if (o > 0 && componentPermeabilities) expectMagnetisationSlot(run, c);
    expectHBReadsBHBack(run, c, tolerance);
    const BlockOfData& b = run.at(uid, P::MAGNETIC_FLUX_DENSITY_B, phase, o);
    const BlockOfData& h = run.at(uid, P::MAGNETIC_FIELD_INTENSITY_H, phase, o);
    EXPECT_EQ(str(b.getNote()), str(h.getNote())) << o;
    EXPECT_EQ(hz, b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_NEAR(h.getTemperature(0), DataTest::curveValue(b, b.getTemperature(0)), endTolerance * 0.1) << o;
    const double top = b.getTemperature(b.getNumOfEqu());
    EXPECT_NEAR(h.getTemperature(h.getNumOfEqu()), DataTest::curveValue(b, top), endTolerance) << o;
    if (o == 0) totalTop = top;
    if (o > 0) {
      EXPECT_LT(top, totalTop) << o;
      if (!componentPermeabilities) {
        EXPECT_EQ(nullptr, run.find(uid, P::ABSOLUTE_PERMEABILITY, phase, o)) << o;
        EXPECT_EQ(nullptr, run.find(uid, P::RELATIVE_PERMEABILITY, phase, o)) << o;
      }
    }
  }
}

/// The room temperature values of a steel maker's NO-series grade:
/// resistivity (ohm-m), thermal conductivity (W/cm-K), and along the rolling
/// direction tensile and yield strength (MPa), elongation (%) and modulus
/// (GPa).
struct TataValues {
  double rho, k, uts, ys, elongation, modulus;
};

/// Expects NO-series record `uid` on the sheet `sheet` (its phase label and
/// the notes' head) to hold `v`: the resistivity stored for the resistivity
/// and the conductivity, the rolling-direction values with their label and
/// notes, and the maker's expansion and density from 0 to 100 C.
inline void expectTataValues(const WeightedClassRun& run, long uid, const std::string& sheet, const TataValues& v) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  FeAlloysTest::expectTwin(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                           sheet);
  EXPECT_EQ(v.rho, DataTest::curveValue(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
  EXPECT_EQ(v.k, DataTest::curveValue(run.at(uid, P::THERMAL_CONDUCTIVITY, 0), 293.15));
  EXPECT_EQ(sheet, str(run.at(uid, P::THERMAL_CONDUCTIVITY, 0).note));
  const std::string along = sheet + ", in rolling direction";
  const std::string transverse = along + ", transverse direction is approximately 2% higher";
  const struct {
    int property;
    double value;
    const std::string& note;
  } rolling[] = {{P::ULTIMATE_TENSILE_STRENGTH, v.uts, transverse},
                 {P::YIELD_STRENGTH, v.ys, transverse},
                 {P::PERCENT_ELONGATION, v.elongation, along},
                 {P::ELASTIC_MODULUS, v.modulus, transverse}};
  for (const auto& r : rolling) {
    // Orientation-level values keep seven significant digits.
    EXPECT_NEAR(r.value, DataTest::curveValue(run.at(uid, r.property, 0, 0), 293.15), 1e-6 * r.value) << r.property;
    EXPECT_EQ("in rolling direction", run.orientationLabel(uid, r.property, 0, 0)) << r.property;
    EXPECT_EQ(r.note, str(run.at(uid, r.property, 0, 0).note)) << r.property;
  }
  expectExpansionBlock(run, uid, 273, 373.16, 7.65, sheet);
}

/// The test frequencies of the NO-series grades' magnetic curves, Hz.
inline const std::vector<double>& tataHz() {
  static const std::vector<double> hz = {50, 100, 200, 400, 700, 1000, 2500, 5000, 10000};
  return hz;
}

/// Expects NO-series record `uid` to hold its magnetic curves at the test
/// frequencies of tataHz, one per orientation: each B-H curve stored for the
/// flux density and both permeabilities with the note `bhNotes[o]`, the H-B
/// curve beside it with the note `hbNotes[o]` reading it back within
/// `tolerance`, and the core loss with the slot's label and frequency and
/// the sheet `sheet` as its note; no exciting power and no tenth slot.  The
/// faster the field alternates, the less the induction at 400 A/m (within
/// 2 %) and the more the loss at 0.3 T.
inline void expectTataSeries(const WeightedClassRun& run, long uid, const std::string& sheet,
                             const std::vector<std::string>& bhNotes, const std::vector<std::string>& hbNotes,
                             double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const std::vector<double>& hz = tataHz();
  double lastAt400 = 1e9, lastLoss = 0;
  for (int o = 0; o < (int)hz.size(); ++o) {
    Slot slot = {uid, 0, o, hz[o]};
    slot.hbNote = hbNotes[o].c_str();
    EXPECT_EQ(bhNotes[o], expectMagnetisationSlot(run, slot, "", "", false)) << o;
    expectHBReadsBHBack(run, slot, tolerance);
    const BlockOfData& loss = run.at(uid, P::MAGNETIC_CORE_LOSS, 0, o);
    EXPECT_EQ(acLabel(hz[o]), run.orientationLabel(uid, P::MAGNETIC_CORE_LOSS, 0, o));
    EXPECT_EQ(acLabel(hz[o]), run.orientationLabel(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, o));
    EXPECT_EQ(hz[o], loss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(sheet, str(loss.getNote()));
    const double at400 = DataTest::curveValue(run.at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, o), 400);
    EXPECT_LE(at400, lastAt400 * 1.02) << o;
    lastAt400 = at400;
    const double atLow = DataTest::curveValue(loss, 0.3);
    EXPECT_GT(atLow, lastLoss) << o;
    lastLoss = atLow;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MAGNETIC_EXCITING_POWER, 0, 0));
  for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::MAGNETIC_FIELD_INTENSITY_H, P::MAGNETIC_CORE_LOSS})
    EXPECT_EQ(nullptr, run.find(uid, p, 0, (int)hz.size())) << p;
}

/// Expects the segments of curve `d` (plain, ln-x or ln-y polynomials) to
/// meet at each inner breakpoint within `tolerance` of the value.
inline void expectSegmentsMeet(const BlockOfData& d, double tolerance) {
  const int type = d.getEquationType();
  auto segment = [&](int i, double x) {
    if (type == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X)
      return DataTest::polynomialValue(d.getEquation(i), std::log(x));
    if (type == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y)
      return std::exp(DataTest::polynomialValue(d.getEquation(i), x));
    return DataTest::polynomialValue(d.getEquation(i), x);
  };
  for (int i = 1; i < d.getNumOfEqu(); ++i) {
    const double x = d.getTemperature(i), right = segment(i, x);
    EXPECT_NEAR(right, segment(i - 1, x), tolerance * std::fabs(right)) << "at " << x;
  }
}

/// The name of the steel maker's data sheet the NO-series grades cite.
inline const std::string TATA_SHEET = "Tata Steel, product data sheet (electrical steel)";

/// Expects the run's records from its `first` to be the NO-series `grades`
/// in order (the other names of the series, element family Fe, 49 curves
/// and 7 single values each), every set citing the maker's sheet with
/// version 974 at phase 0, labelled `sheets[i]`.
inline void expectTataRecords(const WeightedClassRun& run, const std::vector<std::pair<long, const char*>>& grades,
                              const std::vector<std::string>& sheets, int first = 0) {
  std::vector<IdentityRow> rows;
  for (const auto& g : grades)
    rows.push_back({g.first, g.second, "magnetic EN 10303:2015 IEC 60404-8-8:2017", "Fe", "", "", "", 49, 7});
  expectIdentityRows(run, rows, first);
  for (size_t i = 0; i < grades.size(); ++i) {
    const long uid = grades[i].first;
    expectEverySetCites(run, uid, TATA_SHEET, "974");
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int, const BlockOfData&) {
      EXPECT_EQ(0, q);
      EXPECT_EQ(sheets[i], run.phaseLabel(uid, p, 0)) << uid << ", " << p;
    });
  }
}

/// Expects every B-H, H-B and core-loss curve of NO-series record `uid` to
/// meet at its inner breakpoints within `tolerance` of the value.
inline void expectTataCurvesJoin(const WeightedClassRun& run, long uid, double tolerance) {
  using P = DefinePropNames;
  for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::MAGNETIC_FIELD_INTENSITY_H, P::MAGNETIC_CORE_LOSS})
    for (int o = 0; o < (int)tataHz().size(); ++o) {
      SCOPED_TRACE(testing::Message() << uid << ", property " << p << ", orientation " << o);
      expectSegmentsMeet(run.at(uid, p, 0, o), tolerance);
    }
}

/// Samples every curve of the NO-series records of a handbook run for sign
/// and trend: the magnetic curves as electricalSteelCurveWays says, dL/L and
/// the expansion coefficients rising (the coefficients are constant) and the
/// density falling; returns how many curves were sampled.
inline int expectEveryTataCurveRuns(const HandbookCheck::Family& run) {
  using namespace HandbookCheck::Shorthand;
  std::map<int, int> ways = electricalSteelCurveWays();
  ways[DLL] = 1;
  ways[CTE] = 1;
  ways[MTE] = 1;
  ways[RHO] = -1;
  return SoldersTest::expectEveryCurveRuns(run.materials(), run.size(), ways);
}

/// The handbook cases of one NO-series grade `uid` (`name`): non-oriented
/// silicon steel of 7.65 g/cm3 at 20 C, 0.5 to 0.6 uohm-m, about 0.2
/// W/cm-K, 12e-6 1/K near 50 C, a modulus near 200 GPa in the rolling
/// direction and about 1.9 T at 20 kA/m and 50 Hz (the maker's own curve
/// where `quoted50`), and sheet of its gauge losing `loss400` W/kg at 1.0 T
/// and 400 Hz (within 15 %).
inline std::vector<HandbookCheck::Case> tataGradeCases(long uid, const char* name, double loss400, bool quoted50) {
  using namespace HandbookCheck::Shorthand;
  using namespace MagneticShorthand;
  const HandbookCheck::Source bh = quoted50 ? Q : HandbookCheck::Source::NONE;
  return {{uid, name, RHO, 0, -1, 293, 7.65, 0.01},   {uid, name, RES, 0, -1, 293.15, 5.5e-7, 0.1, S},
          {uid, name, K, 0, -1, 293.15, 0.2, 0.2, S}, {uid, name, CTE, 0, -1, 323, 12e-6, 0.05},
          {uid, name, E, 0, 0, 293.15, 200, 0.1, S},  {uid, name, BH, 0, 0, 20000, 1.9, 0.02, bh},
          {uid, name, LOSS, 0, 3, 1.0, loss400, 0.15}};
}

/// Expects the H-B curve of NO-series record `uid` at orientation `o` to
/// stay within `tolerance` in B of the inverse of the B-H curve there:
/// B(H(B)) against B at flux densities through the H-B range wherever H(B)
/// lies in the B-H range.
inline void expectHBWithinInB(const WeightedClassRun& run, long uid, int o, double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << ", orientation " << o);
  const BlockOfData& b = run.at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, o);
  const BlockOfData& h = run.at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, o);
  const double lo = h.getTemperature(0), hi = h.getTemperature(h.getNumOfEqu());
  int compared = 0;
  for (int k = 0; k <= 40; ++k) {
    const double B = lo + (hi - lo) * k / 40, H = DataTest::curveValue(h, B);
    if (H < b.getTemperature(0) || H > b.getTemperature(b.getNumOfEqu())) continue;
    EXPECT_NEAR(B, DataTest::curveValue(b, H), tolerance * B) << "at " << B << " T, " << H << " A/m";
    ++compared;
  }
  EXPECT_GE(compared, 10);
}

}  // namespace MagneticAlloysTest
