// The first polypropylene classes, zDefinePolypropylenesP00 and P01, for
// their tests, on top of the line of P04 (pp04): the record check of the
// literature polypropylene, the Appryl copolymers and filled grades and
// the Celstran grades, the sources of a record, the sampling of a curve
// for its sign and course, and the tensile creep at 23 C of the Celstran
// sheets.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolypropylenesP04_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "support/DataTestSupport.h"

namespace pp00 {

using namespace pp04;

/// The generic polymer type of the Appryl PP/PE copolymers, named "PP
/// (Polypropylene)" as 69 is.
constexpr int PP_COPOLYMER_TYPE = 70;

/// The remark a single value's note reads back with.
inline std::string rt() { return str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING); }

/// The family's record check for these classes: the rows in append order
/// (see PolymerGradesTest::expectRecordRows); every record tagged "C"; a
/// separator named as a break, of no unique ID, other names, composition,
/// generic type or data; a material of a composition and one of the two
/// polypropylene generic types, of no molecular weight unless its
/// composition gives one ("MW =").
template <std::size_t N>
void expectLineRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i << " " << rows[i].name);
    EXPECT_EQ("C", str(m.getElementFamily()));
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ(-1, m.getUniqueID());
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0, (int)m.getGenericPolymerType());
      EXPECT_EQ(0, DataTest::countDataSets(m));
      continue;
    }
    const std::string composition = str(m.getComposition());
    EXPECT_NE("", composition);
    const int type = (int)m.getGenericPolymerType();
    EXPECT_TRUE(type == PP_TYPE || type == PP_COPOLYMER_TYPE) << type;
    if (composition.find("MW =") == std::string::npos) {
      EXPECT_EQ(0.0, m.getMolecularWeight());
    }
  }
}

/// Expects `uid`'s sets (property, phase, orientation) to be the curves
/// `sets`, each sampled at 40 points over its range: above zero, and
/// falling (or rising) throughout by at most 0.1 % of its first value
/// against the trend.
struct Course {
  int p, q, o;
  bool falling;
};
inline void expectCourses(const Run& run, long uid, const std::vector<Course>& sets) {
  for (const Course& c : sets) {
    SCOPED_TRACE(testing::Message() << uid << ": " << c.p << "|" << c.q << "|" << c.o);
    const BlockOfData& d = run.at(uid, c.p, c.q, c.o);
    ASSERT_FALSE(d.isSinglePointData());
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double before = run.value(uid, c.p, c.q, c.o, lo);
    const double slack = 1e-3 * std::fabs(before);
    for (int k = 1; k <= 40; ++k) {
      const double x = lo + (hi - lo) * k / 40, y = run.value(uid, c.p, c.q, c.o, x);
      EXPECT_GT(y, 0.0) << x;
      if (c.falling) {
        EXPECT_LE(y, before + slack) << x;
      } else {
        EXPECT_GE(y, before - slack) << x;
      }
      before = y;
    }
  }
}

/// Expects the segments of `uid`'s set to meet at every inner breakpoint
/// within `tolerance` of the value there (ln x curves evaluated just
/// either side).
inline void expectContinuous(const Run& run, long uid, int p, int q, int o, double tolerance = 1e-3) {
  SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
  const BlockOfData& d = run.at(uid, p, q, o);
  for (int j = 1; j < d.getNumOfEqu(); ++j) {
    const double x = d.getTemperature(j), left = run.value(uid, p, q, o, x * (1 - 1e-9)),
                 right = run.value(uid, p, q, o, x * (1 + 1e-9));
    EXPECT_NEAR(left, right, tolerance * std::fabs(left)) << x;
  }
}

/// A creep strength: its plastic strain as its label shows it ("0.5"),
/// in %, and its first hour.
struct Strength {
  std::string shown;
  double pct, from;
};

/// Expects `uid`'s tensile creep at 23 C to the Celanese sheet: creep
/// moduli at the `stresses` (MPa, orientation by stress) in ln t to ISO
/// 899-1 in tension, from 0.1 to 1000 h, falling with time and stress, only the first noted
/// beyond the test in tension; isochronous curves of
/// total strain after the `durations`, the hours as extra value, falling
/// with time at every strain; and creep strengths (phase by plastic strain
/// `shown, orientation 0) in ln t from their first hour `from` to
/// 1000 h, falling with time and rising with strain; all at 296.15 K.
inline void expectCreepAt23C(const Run& run, long uid, const std::vector<double>& stresses,
                             const std::vector<AcetalsTest::Duration>& durations,
                             const std::vector<Strength>& strengths) {
  SCOPED_TRACE(uid);
  const int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const double refT = TempConversion::convertCtoK(23);
  const std::string tension = str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION);
  EXPECT_EQ("tested at $$23C$$", run.phaseLabel(uid, CM, 0));
  for (std::size_t o = 0; o < stresses.size(); ++o) {
    const BlockOfData& d = PolymerGradesTest::expectCreepModulusSet(run, uid, (int)o, stresses[o], refT);
    const std::string note = str(d.note), tail = "tested" + tension;
    EXPECT_EQ(0u, note.find("ISO(899-1)ISO, ")) << note;
    EXPECT_EQ(tail, note.substr(note.size() - std::min(note.size(), tail.size()))) << note;
    EXPECT_EQ(o > 0, note == "ISO(899-1)ISO, " + tail) << note;
    EXPECT_EQ(0.1, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(d.getNumOfEqu()));
    expectContinuous(run, uid, CM, 0, (int)o);
    for (double t : {0.1, 1.0, 10.0, 100.0, 1000.0}) {
      EXPECT_GT(run.value(uid, CM, 0, (int)o, t), 0.0) << t;
      if (t > 0.1) { EXPECT_LT(run.value(uid, CM, 0, (int)o, t), run.value(uid, CM, 0, (int)o, t / 10)) << t; }
      if (o > 0) { EXPECT_LT(run.value(uid, CM, 0, (int)o, t), run.value(uid, CM, 0, (int)o - 1, t)) << t; }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, 0, (int)stresses.size()));
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
            run.phaseLabel(uid, IC, 0));
  for (std::size_t o = 0; o < durations.size(); ++o) {
    SCOPED_TRACE(durations[o].shown);
    const BlockOfData& d = run.at(uid, IC, 0, (int)o);
    EXPECT_EQ(durations[o].shown + " h", run.orientationLabel(uid, IC, 0, (int)o));
    EXPECT_EQ("ISO(899-1)ISO, " + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(durations[o].shown.c_str())),
              str(d.note));
    EXPECT_EQ(durations[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, IC, 0, (int)o, 0.0), 1e-12);
    expectContinuous(run, uid, IC, 0, (int)o);
    expectCourses(run, uid, {{IC, 0, (int)o, false}});
    if (o > 0) {
      const BlockOfData& before = run.at(uid, IC, 0, (int)o - 1);
      const double end = before.getTemperature(before.getNumOfEqu());
      EXPECT_GT(d.getTemperature(d.getNumOfEqu()), end);
      for (int j = 1; j <= 10; ++j) {
        EXPECT_LT(run.value(uid, IC, 0, (int)o, end * j / 10), run.value(uid, IC, 0, (int)o - 1, end * j / 10)) << j;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, 0, (int)durations.size()));
  const std::string plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (std::size_t q = 0; q < strengths.size(); ++q) {
    SCOPED_TRACE(strengths[q].pct);
    const BlockOfData& d = run.at(uid, CS, (int)q, 0);
    EXPECT_EQ(strengths[q].shown + "% " + plastic, run.phaseLabel(uid, CS, (int)q));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, CS, (int)q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(strengths[q].pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(strengths[q].from, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(d.getNumOfEqu()));
    expectContinuous(run, uid, CS, (int)q, 0);
    expectCourses(run, uid, {{CS, (int)q, 0, true}});
    if (q > 0) {
      for (double t : {strengths[q].from, 1000.0}) {
        EXPECT_GT(run.value(uid, CS, (int)q, 0, t), run.value(uid, CS, (int)q - 1, 0, t)) << t;
      }
    }
    EXPECT_EQ(nullptr, run.find(uid, CS, (int)q, 1));
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)strengths.size(), 0));
}

}  // namespace pp00
