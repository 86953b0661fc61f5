// The handbook's creep data of an as-cast zinc die casting, for the tests of
// the zinc alloy classes: a creep-strength grid (four plastic-strain levels
// by eleven test temperatures) and an isochronous grid (eleven test
// temperatures by times under load), and the check that both read one creep
// law.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ZnAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace ZnAlloysTest {

/// The test temperatures of the handbook's creep data, 25 C to 120 C: the
/// creep-strength orientations and the isochronous phases.
const double CREEP_TEMPERATURES[11] = {25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 120};
/// The strain levels (%) of the creep-strength phases 0 to 3.
const double CREEP_LEVELS[4] = {0.2, 0.5, 0.75, 1};

/// One alloy's as-cast creep grids.
struct CreepGrids {
  long uid;
  double firstHours[4][11];    // first time of each creep-strength curve by level and temperature
  std::vector<double> times;   // the isochronous orientations' times
  std::vector<int> firstTime;  // the first isochronous orientation of each phase
  int shortPhase, shortTime;   // the one isochronous curve that ends at 0.0075 strain
  std::string casting = ", pressure die cast, as-cast";                                   // the phase labels' ending
  std::string condition = "pressure die cast with LL(2 mm)LL wall thickness, as-cast, ";  // opens the isochronous notes
};

/// A point where the source's own curves part from each other by more than
/// the law allows: the isochronous over the creep-strength stress there.
struct OwnDeviation {
  int phase, time, level;
  double ratio;
};

/// Expects the creep-strength grid: each curve from its first time to
/// 1,000,000 h, in ln t of degree 4 up to 65 C, 5 at 75 C and 6 above, one
/// note for all; at one time a larger strain takes a higher stress and a
/// higher temperature a lower one.
template <class Run>
void expectCreepStrengthGrid(const Run& run, const CreepGrids& g) {
  const int CS = DefinePropNames::CREEP_STRENGTH;
  const Material& m = run.byId(g.uid);
  const std::string note = str(run.at(g.uid, CS, 0, 0).note);
  EXPECT_EQ(0u, note.find(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE)));
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(nullptr, run.find(g.uid, CS, q, 11)) << q;
    const std::string label = run.phaseLabel(g.uid, CS, q);
    EXPECT_EQ(g.casting, label.substr(label.find(','))) << q;
    for (int o = 0; o < 11; ++o) {
      expectCreepStrength(m, q, o, CREEP_LEVELS[q], CREEP_TEMPERATURES[o]);
      const BlockOfData& d = run.at(g.uid, CS, q, o);
      EXPECT_EQ(g.firstHours[q][o], d.getTemperature(0)) << q << " " << o;
      EXPECT_EQ(1000000, d.getTemperature(1));
      const std::string eq = str(d.getEquation(0));
      const char degree = o <= 4 ? '4' : o == 5 ? '5' : '6';
      EXPECT_EQ(degree, eq[eq.find('x') + 1]) << q << " " << o << " " << eq;
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      const double v = valueAt(d, CS, 100000);
      if (q > 0) {
        EXPECT_GT(v, valueAt(run.at(g.uid, CS, q - 1, o), CS, 100000)) << q << " " << o;
      }
      if (o > 0) {
        EXPECT_LT(v, valueAt(run.at(g.uid, CS, q, o - 1), CS, 100000)) << q << " " << o;
      }
    }
  }
}

/// Expects the isochronous grid: each phase from its first time to the last,
/// on 0 to 0.01 strain (the short curve to 0.0075), the segments meeting
/// within 1e-6 MPa; stress falls with time and with temperature.
template <class Run>
void expectIsochronousGrid(const Run& run, const CreepGrids& g) {
  const int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  const Material& m = run.byId(g.uid);
  const int last = (int)g.times.size() - 1;
  for (int p = 0; p < 11; ++p) {
    char tested[48];
    std::snprintf(tested, sizeof tested, "tested at $$%gC$$, ", CREEP_TEMPERATURES[p]);
    EXPECT_EQ(tested + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL) + g.casting,
              run.phaseLabel(g.uid, IC, p));
    if (g.firstTime[p] > 0) {
      EXPECT_EQ(nullptr, run.find(g.uid, IC, p, g.firstTime[p] - 1)) << p;
    }
    EXPECT_EQ(nullptr, run.find(g.uid, IC, p, last + 1)) << p;
    for (int k = g.firstTime[p]; k <= last; ++k) {
      expectIsochronous(m, p, k, g.times[k], CREEP_TEMPERATURES[p], 0.002);
      const BlockOfData& d = run.at(g.uid, IC, p, k);
      const bool isShort = p == g.shortPhase && k == g.shortTime;
      EXPECT_EQ(isShort ? 2 : 3, d.getNumOfEqu()) << p << " " << k;
      EXPECT_EQ(isShort ? 0.0075 : 0.01, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(0u, str(d.note).find(g.condition));
      for (int i = 1; i < d.getNumOfEqu(); ++i) {
        const double x = d.getTemperature(i);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(i - 1), x), DataTest::polynomialValue(d.getEquation(i), x),
                    1e-6)
            << p << " " << k << " at " << x;
      }
      for (double strain : {0.001, 0.002, 0.005, 0.0075}) {
        const double v = valueAt(d, IC, strain);
        if (k > g.firstTime[p]) {
          EXPECT_LT(v, valueAt(run.at(g.uid, IC, p, k - 1), IC, strain)) << p << " " << k;
        }
        if (p > 0 && k >= g.firstTime[p - 1]) {
          EXPECT_LT(v, valueAt(run.at(g.uid, IC, p - 1, k), IC, strain)) << p << " " << k;
        }
      }
    }
  }
}

/// Expects both grids to read one creep law: the creep strength at a strain
/// level, temperature and time is the stress of the isochronous curve of
/// that temperature and time at that strain, within 3 %, but at the
/// source's own deviations.
template <class Run>
void expectGridsAgree(const Run& run, const CreepGrids& g, const std::vector<OwnDeviation>& own = {}) {
  const int CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
  int compared = 0;
  for (int o = 0; o < 11; ++o)
    for (int q = 0; q < 4; ++q)
      for (int k = g.firstTime[o]; k < (int)g.times.size(); ++k) {
        const BlockOfData& cs = run.at(g.uid, CS, q, o);
        const BlockOfData& ic = run.at(g.uid, IC, o, k);
        const double strain = CREEP_LEVELS[q] / 100;
        if (g.times[k] < cs.getTemperature(0) || strain > ic.getTemperature(ic.getNumOfEqu())) continue;
        const double ratio = valueAt(ic, IC, strain) / valueAt(cs, CS, g.times[k]);
        double expected = 1.0, tolerance = 0.03;
        for (const OwnDeviation& d : own)
          if (d.phase == o && d.time == k && d.level == q) expected = d.ratio, tolerance = 0.01;
        EXPECT_NEAR(expected, ratio, tolerance)
            << CREEP_LEVELS[q] << " % at " << CREEP_TEMPERATURES[o] << " C, " << g.times[k] << " h";
        ++compared;
      }
  EXPECT_LT(100, compared);
}

}  // namespace ZnAlloysTest

namespace ZnAlloysTest {

/// An isochronous curve of the aged casting: its time, its minimum strain
/// (the inner breakpoint of a curve of more segments) and its segments.
struct AgedIsochronous {
  double hours, minStrain;
  int segments;
};
/// A creep-strength curve of the aged casting: its strain level (%) and its
/// first and last time.
struct AgedStrength {
  double level, from, to;
};

/// Expects the 2012 creep data of an aged casting at 25 C: the isochronous
/// curves of phase `icPhase` at orientations 0 on, and the creep-strength
/// curves of phases `firstLevel` on at orientation 0, their notes the
/// isochronous notes' process and the plastic-strain note, their source the
/// same; a larger strain takes a higher stress at the same time.
template <class Run>
void expectAgedCasting(const Run& run, long uid, int icPhase, const std::vector<AgedIsochronous>& ic, int firstLevel,
                       const std::vector<AgedStrength>& cs) {
  const int IC = DefinePropNames::ISOCHRONOUS_CREEP, CS = DefinePropNames::CREEP_STRENGTH;
  const Material& m = run.byId(uid);
  for (int o = 0; o < (int)ic.size(); ++o) {
    expectIsochronous(m, icPhase, o, ic[o].hours, 25, ic[o].minStrain);
    EXPECT_EQ(ic[o].segments, run.at(uid, IC, icPhase, o).getNumOfEqu()) << o;
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, icPhase, (int)ic.size()));
  EXPECT_EQ("tested at $$25C$$, " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL) +
                ", pressure die cast, aged",
            run.phaseLabel(uid, IC, icPhase));
  const std::string icNote = str(run.at(uid, IC, icPhase, 0).note);
  const std::string process = icNote.substr(0, icNote.find(", the data between"));
  for (int i = 0; i < (int)cs.size(); ++i) {
    const int q = firstLevel + i;
    expectCreepStrength(m, q, 0, cs[i].level, 25);
    const BlockOfData& d = run.at(uid, CS, q, 0);
    EXPECT_EQ(cs[i].from, d.getTemperature(0)) << q;
    EXPECT_EQ(cs[i].to, d.getTemperature(1)) << q;
    EXPECT_EQ(process + ", " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(str(run.at(uid, IC, icPhase, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(nullptr, run.find(uid, CS, q, 1));
    if (i > 0 && cs[i].from <= cs[i - 1].to) {
      EXPECT_GT(valueAt(d, CS, cs[i].from), valueAt(run.at(uid, CS, q - 1, 0), CS, cs[i].from)) << q;
    }
  }
}

}  // namespace ZnAlloysTest
