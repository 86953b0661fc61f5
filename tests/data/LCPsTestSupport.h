// The liquid crystal polymer family, zDefineLCPsP00 onwards, for its tests:
// runs of its classes, the identity and set counts of its records, and the
// checks of the layouts its Vectra grades share (the data sheet's expansion
// by flow direction with the density along it, a resistivity stored alike as
// conductivity, stress-strain curves by test temperature, values by wall
// thickness).  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesDupont.h"
#include "support/DataTestSupport.h"

namespace LCPsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type of the liquid crystal polyesters.
constexpr int LCP_TYPE = 18;

/// The generic polymer type of the high-performance polyesters.
constexpr int HPP_TYPE = 16;

/// The breakpoints of the Vectra grades' expansion and density lines (K).
constexpr double VECTRA_MIN_T = 253.0, VECTRA_MAX_T = 393.16;

/// Names of the family's classes first to last ("zDefineLCPsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineLCPsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefineLCPsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using LCPs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const LCPs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<LCPs>("zDefineLCPsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; a material
/// with a melting point is a liquid crystal polyester tagged "C".
template <std::size_t N>
void expectRecords(const LCPs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ("C", str(m.getElementFamily())) << i;
    if (rows[i].uid != -1 && rows[i].tm > 0) {
      EXPECT_EQ(LCP_TYPE, (int)m.getGenericPolymerType()) << i;
    }
  }
}

/// The first of the family's Zenite classes; the ones before it hold the
/// aramid fibres and the Vectra grades.
constexpr int FIRST_ZENITE_PART = 14;

/// The landed classes before the Zenite ones.
inline std::vector<std::string> vectraClassNames() {
  std::vector<std::string> names = landedClassNames();
  if (names.size() > (std::size_t)FIRST_ZENITE_PART) names.resize(FIRST_ZENITE_PART);
  return names;
}

/// The registered Zenite classes, from zDefineLCPsP14 on (a class of the
/// family landed apart is skipped).
inline std::vector<std::string> zeniteClassNames() {
  std::vector<std::string> names;
  for (int part = FIRST_ZENITE_PART; part < 100; ++part)
    if (DataTest::isRegistered(classNames(part, part)[0])) names.push_back(classNames(part, part)[0]);
  return names;
}

/// The family's handbook run of the aramid fibres and Vectra grades: every
/// landed class before the Zenite ones, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  static const HandbookCheck::Family f(vectraClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// The same of the Zenite grades.
inline const HandbookCheck::Family& zeniteFamily() {
  static const HandbookCheck::Family f(zeniteClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// A handbook density at an elevated temperature: the grade's
/// room-temperature density `rho293` carried to `T` along the record's own
/// mean coefficient of expansion, rho293 (1 - 3 alpha (T - 293 K)), alpha
/// the weighted average (orientation 2) of the density's phase at T.
struct ElevatedDensity {
  long uid;
  const char* name;
  int phase, orientation;
  double T, rho293, tolerance;
};

/// The handbook case of an elevated density, its expansion read from the
/// family's record; a failure, and a case no record matches, without one.
inline HandbookCheck::Case elevatedCase(const HandbookCheck::Family& family, const ElevatedDensity& e) {
  const FXArray<Material>& m = family.materials();
  for (long i = 0; i < family.size(); ++i) {
    if (m[(FXint)i].getUniqueID() != e.uid) continue;
    const BlockOfData* a = DataTest::dataSet(m[(FXint)i], P::MTE, e.phase, 2);
    if (!a) break;
    const double alpha = DataChecker::value(*a, P::MTE, e.T);
    return {e.uid,      e.name, P::DENSITY, e.phase, e.orientation, e.T, e.rho293 * (1 - 3 * alpha * (e.T - 293)),
            e.tolerance};
  }
  ADD_FAILURE() << e.name << ": no weighted mean coefficient of expansion in phase " << e.phase;
  return {-1, e.name, P::DENSITY, e.phase, e.orientation, e.T, e.rho293, e.tolerance};
}

/// The family whose handbook run holds class `part`: the aramid fibres and
/// Vectra grades before the Zenite classes, the Zenite grades from them on.
inline const HandbookCheck::Family& handbookFamilyOf(int part) {
  return part < FIRST_ZENITE_PART ? handbookFamily() : zeniteFamily();
}

/// Expects the handbook cases of the family's class `part` to agree at room
/// and elevated temperatures: the `cases` as they stand and the `elevated`
/// densities along each record's own expansion; the number compared.
template <std::size_t N, std::size_t M>
int expectHandbookValues(int part, const HandbookCheck::Case (&cases)[N], const ElevatedDensity (&elevated)[M]) {
  const HandbookCheck::Family& family = handbookFamilyOf(part);
  int compared = family.expectAgreeingUnsourced(cases);
  for (const ElevatedDensity& e : elevated)
    if (family.expectAgrees(elevatedCase(family, e))) ++compared;
  return compared;
}

/// What the family's handbook tests are written in: the handbook case, its
/// shorthand property names and those of the polymer properties the
/// family's tables use, and the elevated densities; a class's handbook test
/// opens with `using namespace LCPsTest::Handbook;` and checks its table
/// with expectHandbookValues.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
using LCPsTest::ElevatedDensity;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SN = P::FATIGUE_S_N_CURVE;
}  // namespace Handbook

/// Expects the resistivity and conductivity of `uid` (phase 0, orientation
/// 0 "IEC 62631-3-1") to store the one number `volume`, the conductivity
/// reading its reciprocal, with the notes the shared builder makes of one
/// text and one version.
inline void expectResistivityPair(const LCPs& run, long uid, double volume) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, 0);
  SCOPED_TRACE(uid);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0),
                    &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_RESISTIVITY, r.note)),
            str(r.note));
  EXPECT_EQ("IEC 62631-3-1", run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0),
            run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(str(r.getAddEditHistoryVersionStr()), str(c.getAddEditHistoryVersionStr()));
}

/// Expects the resistivity and conductivity of `uid` (phase 0, orientation
/// 0 "IEC 62631-3-1") to store the data sheet's one number `volume` as its
/// maximum value, the conductivity reading its reciprocal as the minimum:
/// each note the maximum-minimum builder's of its own property to IEC
/// 62631-3-1, headed by `head` ("dry, "), then the reciprocal note.
inline void expectMaxResistivityPair(const LCPs& run, long uid, double volume, const std::string& head = "") {
  SCOPED_TRACE(uid);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(volume, valueAt(d, P::ELECTRICAL_RESISTIVITY, 293)) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, head.c_str() + ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(d.note))
        << p;
    EXPECT_EQ("IEC 62631-3-1", run.orientationLabel(uid, p, 0, 0)) << p;
  }
  EXPECT_NEAR(1 / volume, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-3 / volume);
}

/// Expects the data sheet's expansion group of `uid`: in each direction
/// (parallel `a0`, transverse `a1` and their weighted average, one third of
/// the one and two thirds of the other) dL/L the line through zero at its
/// 293 K reference with slope a, the mean coefficient and the coefficient
/// the constant a (references 293 and 0 K), all from 253 to 393.16 K; and
/// the density `rho293` g/cm3 at 293 K (to the three digits the source
/// gives), carried along the weighted average dL/L as rho293 / (1 +
/// dL/L)^3.  The Zenite grades' sheets give the same group from `t0` to
/// `t1` K.
inline void expectVectraExpansion(const LCPs& run, long uid, double a0, double a1, double rho293,
                                  double t0 = VECTRA_MIN_T, double t1 = VECTRA_MAX_T) {
  SCOPED_TRACE(uid);
  const double a[] = {a0, a1, (a0 + 2 * a1) / 3};
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(t0, d.getTemperature(0)) << p << ", " << o;
      EXPECT_EQ(t1, d.getTemperature(1)) << p << ", " << o;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p << ", " << o;
    }
    for (double t = t0; t <= t1; t += 20) {
      EXPECT_NEAR(a[o] * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-9) << o << ", " << t;
      EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, t), 1e-12) << o << ", " << t;
      EXPECT_NEAR(a[o], run.value(uid, P::CTE, 0, o, t), 1e-12) << o << ", " << t;
    }
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run.orientationLabel(uid, P::DL_L, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION), run.orientationLabel(uid, P::DL_L, 0, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION), run.orientationLabel(uid, P::DL_L, 0, 2));
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(t0, rho.getTemperature(0));
  EXPECT_EQ(t1, rho.getTemperature(1));
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, -1, 293), 5e-3);
  const double r293 = run.value(uid, P::DENSITY, 0, -1, 293);
  for (double t = t0; t <= t1; t += 20) {
    EXPECT_NEAR(r293 / std::pow(1 + run.value(uid, P::DL_L, 0, 2, t), 3), run.value(uid, P::DENSITY, 0, -1, t),
                1e-4 * r293)
        << t;
  }
}

/// Expects the linear expansion group of `uid` from `from` to `to` K: in
/// each direction (parallel `a0`, transverse `a1` and their weighted
/// average) dL/L zero at 293 K and the mean coefficient and the coefficient
/// the constant a.
inline void expectLinearExpansion(const LCPs& run, long uid, double from, double to, double a0, double a1) {
  SCOPED_TRACE(uid);
  const double a[] = {a0, a1, (a0 + 2 * a1) / 3};
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(from, d.getTemperature(0)) << p << ", " << o;
      EXPECT_EQ(to, d.getTemperature(1)) << p << ", " << o;
    }
    EXPECT_NEAR(0, run.value(uid, P::DL_L, 0, o, 293), 1e-9) << o;
    for (double t = from; t <= to; t += 20) {
      EXPECT_NEAR(a[o] * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-9) << o << ", " << t;
      EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, t), 1e-12) << o << ", " << t;
      EXPECT_NEAR(a[o], run.value(uid, P::CTE, 0, o, t), 1e-12) << o << ", " << t;
    }
  }
}

/// Expects the stress-strain curves of `uid` (phase 0, 5 mm/min) to be one
/// per test temperature `celsius` in rising order, orientation o tested at
/// celsius[o] converted at load, each starting from zero at the strain rate
/// 0.001 1/s with one note, and no more.
inline void expectStressStrainByTemperature(const LCPs& run, long uid, const std::vector<double>& celsius) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string note = str(run.at(uid, SS, 0, 0).getNote());
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << o;
    EXPECT_EQ(0.0, d.getTemperature(0)) << o;
    EXPECT_EQ(0.0, valueAt(d, SS, 0)) << o;
    EXPECT_EQ(note, str(d.getNote())) << o;
    EXPECT_EQ(0u, run.orientationLabel(uid, SS, 0, (int)o).find("tested at $$")) << o;
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)celsius.size()));
}

/// Expects the stress-strain curves of `uid` tested at 50 mm/min (phase 0,
/// its cross-head speed label) to be one per test temperature `celsius`,
/// orientation o tested at celsius[o] converted at load, each from zero with
/// one note, two pieces meeting within `join` of the stress, and no more.
inline void expectStressStrainAt50MmMin(const LCPs& run, long uid, const std::vector<double>& celsius, double join) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, valueAt(d, SS, 0));
    EXPECT_EQ(str(run.at(uid, SS, 0, 0).note), str(d.note));
    if (d.getNumOfEqu() == 2) {
      const double x = d.getTemperature(1), left = valueAt(d, SS, x - 1e-12);
      EXPECT_NEAR(left, run.value(uid, SS, 0, (int)o, x + 1e-12), join * left);
    }
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, SS, 0));
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)celsius.size()));
}

/// Expects the stress-strain curves of `uid` in orientations 0 to n - 1 to
/// end on the record's tensile strength over temperature (phase level) at
/// their test temperature, to `strength` of it, at the strain of its
/// elongation at break there (orientation 0), to `elongation` per cent.
inline void expectCurvesEndOnStrength(const LCPs& run, long uid, int n, double strength, double elongation) {
  SCOPED_TRACE(uid);
  for (int o = 0; o < n; ++o) {
    const BlockOfData& d = run.at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()), t = d.getRefTemperatureK(),
                 stress = run.value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, end);
    EXPECT_NEAR(run.value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, t), stress, strength * stress) << o;
    if (elongation > 0) {
      EXPECT_NEAR(run.value(uid, P::PERCENT_ELONGATION, 0, 0, t), 100 * end, elongation) << o;
    }
  }
}

/// Expects every set of `uid` to carry the default version but its
/// surface resistivity, "992".
inline void expectDataSheetVersions(const LCPs& run, long uid) {
  SCOPED_TRACE(uid);
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    ++sets;
  });
  EXPECT_GT(sets, 0);
}

/// Expects the modulus in compression of `uid` (phase 1) to end its note in
/// the standard `standard` ("ISO(604)ISO").
inline void expectCompressionStandard(const LCPs& run, long uid, const std::string& standard) {
  const std::string note = str(run.at(uid, P::ELASTIC_MODULUS, 1).note);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION) + ", " + standard, note) << uid;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run.phaseLabel(uid, P::ELASTIC_MODULUS, 1)) << uid;
}

/// The wall thicknesses of the design guide's series, orientations 0 to 3.
inline const std::vector<std::string>& wallThicknesses() {
  static const std::vector<std::string> t = {"LL(1 mm)LL", "LL(1.6 mm)LL", "LL(3.2 mm)LL", "LL(4 mm)LL"};
  return t;
}

/// Expects `uid` to keep the design guide's values by wall thickness: the
/// tensile modulus in phase 2, tensile strength and flexural modulus and
/// strength in phase 1, each at 1, 1.6, 3.2 and 4 mm in orientations 0 to
/// 3 (`values`, one row per property in that order), the note saying the
/// thickness, the 1 mm tensile strength's alone ending in the standard; the
/// tensile modulus's series in phase `modulusPhase`, 2 behind moduli in
/// tension and compression, 1 behind a single modulus.
inline void expectWallThicknessSeries(const LCPs& run, long uid, const double (&values)[4][4], int modulusPhase = 2) {
  SCOPED_TRACE(uid);
  const int props[] = {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH};
  for (int k = 0; k < 4; ++k) {
    const int p = props[k], phase = p == P::ELASTIC_MODULUS ? modulusPhase : 1;
    EXPECT_EQ(0u, run.phaseLabel(uid, p, phase).find("effect of wall thickness")) << p;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run.at(uid, p, phase, o);
      EXPECT_EQ(values[k][o], valueAt(d, p, 293)) << p << ", " << o;
      EXPECT_EQ(wallThicknesses()[o], run.orientationLabel(uid, p, phase, o));
      const std::string note = str(d.note);
      const std::string tail = p == P::ULTIMATE_TENSILE_STRENGTH && o == 0 ? " thick, ISO(527)ISO" : " thick";
      EXPECT_EQ(wallThicknesses()[o] + tail,
                note.substr(note.size() - std::min(note.size(), wallThicknesses()[o].size() + tail.size())))
          << p << ", " << o;
    }
    EXPECT_EQ(nullptr, run.find(uid, p, phase, 4)) << p;
  }
}

/// The citation of the DuPont Zenite product and property guide.
inline const std::string& guideReference() {
  static const std::string g = str(ReferencesDupont::DUPONT_ZENITE_LCP_PRODUCT_PROPERTY_GUIDE_K15415_PDF);
  return g;
}

/// Expects the product and property guide's expansion group of `uid` in
/// phase `phase`: parallel to the flow from 233 to 433.16 K (to 533.16 K
/// when the average reaches it), transverse to it to 533.16 K, their
/// weighted average and the density to `averageEnd`;
/// each dL/L zero at its 293 K reference, each coefficient the slope of its
/// dL/L, the weighted dL/L and coefficient a third of the parallel and two
/// thirds of the transverse, each mean coefficient dL/L / (T - 293 K) but
/// in the orientations `ownMean` (fits of the source's own, checked by the
/// class's tests), and the density rho293 / (1 + weighted dL/L)^3 within
/// `rhoTol` g/cm3.  The weighted-average sets cite the design guide for
/// Hytrel (or, with `averageRef` given, that), the others `ref`.
inline void expectGuideExpansion(const LCPs& run, long uid, int phase, double rho293, double rhoTol,
                                 const std::string& ref, const std::vector<int>& ownMean = {},
                                 double averageEnd = 433.16, const std::string& averageRef = "") {
  SCOPED_TRACE(testing::Message() << uid << ", phase " << phase);
  const double ends[] = {averageEnd == 533.16 ? 533.16 : 433.16, 533.16, averageEnd};
  const std::string hytrel = averageRef.empty() ? str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF) : averageRef;
  const auto dll = [&](int o, double t) { return run.value(uid, P::DL_L, phase, o, t); };
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, phase, o);
      EXPECT_EQ(233.0, d.getTemperature(0)) << p << ", " << o;
      EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu())) << p << ", " << o;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p << ", " << o;
      EXPECT_EQ(o == 2 ? hytrel : ref, str(d.getReference())) << p << ", " << o;
    }
    EXPECT_NEAR(0.0, dll(o, 293), 1e-10) << o;
    const bool ownMte = std::find(ownMean.begin(), ownMean.end(), o) != ownMean.end();
    for (double t = 233; t <= ends[o]; t += 10) {
      const double slope = (dll(o, t + 0.01) - dll(o, t - 0.01)) / 0.02;
      EXPECT_NEAR(slope, run.value(uid, P::CTE, phase, o, t), 1e-9) << o << ", " << t;
      if (!ownMte && std::fabs(t - 293) > 1) {
        const double mean = dll(o, t) / (t - 293);
        EXPECT_NEAR(mean, run.value(uid, P::MTE, phase, o, t), 1e-5 * std::fabs(mean)) << o << ", " << t;
      }
    }
  }
  for (double t = 233; t <= averageEnd; t += 10) {
    for (int p : {P::DL_L, P::CTE}) {
      const double w = (run.value(uid, p, phase, 0, t) + 2 * run.value(uid, p, phase, 1, t)) / 3;
      EXPECT_NEAR(w, run.value(uid, p, phase, 2, t), 1e-6 * std::fabs(w) + 1e-10) << p << ", " << t;
    }
    EXPECT_NEAR(rho293 / std::pow(1 + dll(2, t), 3), run.value(uid, P::DENSITY, phase, -1, t), rhoTol) << t;
  }
  const BlockOfData& rho = run.at(uid, P::DENSITY, phase);
  EXPECT_EQ(233.0, rho.getTemperature(0));
  EXPECT_EQ(averageEnd, rho.getTemperature(1));
  EXPECT_EQ(ref, str(rho.getReference()));
}

/// How closely the product and property guide's expansion of a Zenite grade
/// keeps its relations (see expectGuideFlowExpansion): dL/L against the
/// mean coefficient times (T - 293 K) relative to the dL/L's largest
/// magnitude and absolutely (the two added), the weighted dL/L and mean
/// coefficient against a third of the parallel and two thirds of the
/// transverse one relative to the largest magnitude of the curve checked,
/// and the density against rho293 / (1 + weighted dL/L)^3 in g/cm3.
struct GuideFlowTolerances {
  double product, productAbs, average, averageMean, density;
};

/// The largest magnitude of `f` sampled every 10 K from 233 to 533.16 K.
template <class F>
double largestFrom233(F f) {
  double m = 0;
  for (double t = 233; t <= 533.16; t += 10) m = std::max(m, std::fabs(f(t)));
  return m;
}

/// Expects the density of `uid` in `phase` (at `orientation`, -1 at phase
/// level) to be rho293 / (1 + weighted dL/L)^3 of that phase's weighted
/// average from 233 to 533.16 K within `tol` g/cm3, rho293 at 293 K, citing
/// the guide.
inline void expectDensityAlongGuideExpansion(const LCPs& run, long uid, int phase, int orientation, double rho293,
                                             double tol) {
  SCOPED_TRACE(testing::Message() << uid << ", density " << phase << "|" << orientation);
  const BlockOfData& rho = run.at(uid, P::DENSITY, phase, orientation);
  EXPECT_EQ(233.0, rho.getTemperature(0));
  EXPECT_EQ(533.16, rho.getTemperature(rho.getNumOfEqu()));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(guideReference(), str(rho.getReference()));
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, phase, orientation, 293), tol);
  for (double t = 233; t <= 533.16; t += 10) {
    EXPECT_NEAR(rho293 / std::pow(1 + run.value(uid, P::DL_L, phase, 2, t), 3),
                run.value(uid, P::DENSITY, phase, orientation, t), tol)
        << t;
  }
}

/// Expects the product and property guide's expansion of `uid` in `phase`
/// by flow direction: every set citing the guide from 233 to 533.16 K but
/// the parallel coefficient, which ends at `parallelCteEnd`; the mean
/// coefficient the source and the dL/L and coefficient calculated from it
/// (their notes say so, its note does not); parallel and transverse dL/L
/// zero at 293 K and the mean coefficient times (T - 293 K); every
/// coefficient the slope of its dL/L; the weighted dL/L and mean
/// coefficient a third of the parallel and two thirds of the transverse
/// one; and the density (phase level, or at `densityOrientation`) rho293 /
/// (1 + weighted dL/L)^3.
inline void expectGuideFlowExpansion(const LCPs& run, long uid, int phase, double rho293, double parallelCteEnd,
                                     const GuideFlowTolerances& tol, int densityOrientation = -1) {
  SCOPED_TRACE(testing::Message() << uid << ", phase " << phase);
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  const auto at = [&](int p, int o) {
    return [&run, uid, p, phase, o](double t) { return run.value(uid, p, phase, o, t); };
  };
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(str(labels[o]), run.orientationLabel(uid, P::DL_L, phase, o));
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, phase, o);
      EXPECT_EQ(233.0, d.getTemperature(0)) << p;
      EXPECT_EQ(p == P::CTE && o == 0 ? parallelCteEnd : 533.16, d.getTemperature(d.getNumOfEqu())) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(guideReference(), str(d.getReference())) << p;
      const std::string note = str(d.note);
      const bool derived =
          note.size() >= fromMte.size() && note.compare(note.size() - fromMte.size(), fromMte.size(), fromMte) == 0;
      EXPECT_EQ(p != P::MTE, derived) << p << ": " << note;
    }
    const auto dll = at(P::DL_L, o), mte = at(P::MTE, o), cte = at(P::CTE, o);
    const double cteEnd = o == 0 ? parallelCteEnd : 533.16;
    for (double t = 233; t <= cteEnd; t += 10) {
      EXPECT_NEAR((dll(t + 0.01) - dll(t - 0.01)) / 0.02, cte(t), 1e-9) << t;
    }
    if (o == 2) continue;
    EXPECT_NEAR(0.0, dll(293), 1e-10);
    EXPECT_NEAR(mte(293), cte(293), 1e-9);
    const double largest = largestFrom233(dll);
    for (double t = 233; t <= 533.16; t += 10)
      EXPECT_NEAR(mte(t) * (t - 293), dll(t), tol.product * largest + tol.productAbs) << t;
  }
  for (int p : {P::DL_L, P::MTE}) {
    const auto w = at(p, 2), par = at(p, 0), tra = at(p, 1);
    const double largest = largestFrom233(w);
    for (double t = 233; t <= 533.16; t += 10) {
      EXPECT_NEAR((par(t) + 2 * tra(t)) / 3, w(t), (p == P::DL_L ? tol.average : tol.averageMean) * largest)
          << p << ", " << t;
    }
  }
  expectDensityAlongGuideExpansion(run, uid, phase, densityOrientation, rho293, tol.density);
}

/// The data sheet's five room-temperature values of a grade: the tensile
/// modulus (GPa), strength (MPa) and elongation at break (%), the flexural
/// modulus (GPa) and strength (MPa).
struct SheetValues {
  long uid;
  double e, uts, el, fm, fs;
};

/// Expects the five values of `v` as single values, value k at phase
/// `phase[k]` and orientation `orientation[k]` (-1: phase level).
inline void expectSheetValues(const LCPs& run, const SheetValues& v, const int (&phase)[5],
                              const int (&orientation)[5]) {
  const int props[] = {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS,
                       P::FLEXURAL_STRENGTH};
  const double want[] = {v.e, v.uts, v.el, v.fm, v.fs};
  for (int k = 0; k < 5; ++k) {
    const BlockOfData& d = run.at(v.uid, props[k], phase[k], orientation[k]);
    EXPECT_TRUE(d.isSinglePointData()) << v.uid << ", " << props[k];
    EXPECT_EQ(want[k], valueAt(d, props[k], 293)) << v.uid << ", " << props[k];
  }
}

/// Expects the melt of `uid` (phase 1, the liquid) to give its density,
/// specific heat, thermal conductivity and diffusivity over the 10 K from
/// the record's melting point; returns the reader of their values there.
inline std::function<double(int)> expectMeltOverTenKelvin(const LCPs& run, long uid) {
  const double tm = run.byId(uid).getTmp();
  EXPECT_GT(tm, 0.0) << uid;
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = run.at(uid, p, 1);
    EXPECT_EQ(tm, d.getTemperature(0)) << uid << ", " << p;
    EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1)) << uid << ", " << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, 1)) << uid << ", " << p;
  }
  return [&run, uid, tm](int p) { return run.value(uid, p, 1, -1, tm + 5); };
}

/// Expects the set of `uid` at (property, phase, orientation) to pass
/// through the points (x, value) within `tol`.
inline void expectThroughPoints(const LCPs& run, long uid, int property, int phase, int orientation,
                                const std::vector<std::pair<double, double>>& points, double tol = 1e-6) {
  for (const auto& xy : points) {
    EXPECT_NEAR(xy.second, run.value(uid, property, phase, orientation, xy.first), tol)
        << uid << ", " << property << "|" << phase << "|" << orientation << " at " << xy.first;
  }
}

}  // namespace LCPsTest
