// The potassium chloride melts of zDefine2SaltMixP189 on against
// well-established molten-salt values: each density at both ends of its
// range against the salts' molar volumes added, the melts' surface tension
// and conductance between those of their molten parents, the lines fitted
// here carried on to pure KCl against molten KCl, and every supplied curve
// sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P189_Support.h"
#include "support/DataTestSupport.h"

using namespace SaltMix2P189Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(189, 199));
  return names;
}

/// A molten salt's density line, rho = a + b T (g/cm3, T in K).
struct MeltLine {
  const char* formula;
  double a, b;
};
// KCl (1044 K) 1.51 g/cm3 at 1073 K, falling 5.8e-4 per K; PrCl3 (1059 K)
// about 3.23 at its melting point, falling about 8e-4 per K, as the
// lanthanide trichloride melts do; SrCl2 (1146 K) 2.73 at 1140 K, falling
// 5.8e-4 per K; RbCl (988 K) 2.248 at its melting point, falling 8.8e-4
// per K; YCl3 (994 K) about 2.48 at its melting point, falling about
// 4.2e-4 per K.
const MeltLine MELT_LINES[] = {{"KCl", 2.1359, -5.831e-4},
                               {"PrCl3", 4.0772, -8.0e-4},
                               {"SrCl2", 3.3896, -5.78e-4},
                               {"RbCl", 3.1210, -8.832e-4},
                               {"YCl3", 2.9029, -4.21e-4}};

/// The density of a molten salt of MELT_LINES at T.
double meltDensity(const std::string& formula, double T) {
  for (const MeltLine& l : MELT_LINES)
    if (formula == l.formula) return l.a + l.b * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 0;
}

// Molten KCl conducts about 2.2 S/cm at 1073 K and holds a surface tension
// of about 0.098 N/m there, falling about 7e-5 per K; molten RbBr (966 K)
// about 0.09 N/m near its melting point.
constexpr double KCL_CONDUCTANCE_1073 = 220;
constexpr double KCL_SURFACE_TENSION_1073 = 0.098;
// Molten KCl flows at about 1.0 mPa s at 1050 K (2800 K activation),
// molten RbCl at about 1.2 mPa s near its melting point.
constexpr double KCL_VISCOSITY_1050 = 1.0e-3;

/// An elastic constant of the KCl and RbCl crystals at 293 K, the Hill
/// average of their single-crystal constants (KCl: C11 40.5, C12 6.9, C44
/// 6.3 GPa; RbCl: 36.3, 6.2, 4.7 GPa), and its fall to 500 K (the moduli
/// some 12 % lower there).
struct SolidConstant {
  int property;
  double kcl, rbcl;  // at 293 K, GPa (Poisson's ratio a number)
  double at500;      // the fraction of its 293 K value left at 500 K
  double tolerance;
};
const SolidConstant SOLID_CONSTANTS[] = {{DefinePropNames::ELASTIC_MODULUS, 24.1, 19.9, 0.88, 0.06},
                                         {DefinePropNames::SHEAR_MODULUS, 9.45, 7.66, 0.88, 0.07},
                                         {DefinePropNames::BULK_MODULUS, 18.1, 16.2, 0.88, 0.06},
                                         {DefinePropNames::POISSONS_RATIO, 0.277, 0.296, 1.0, 0.05}};

/// The landed melts and the handbook cases of those landed, each with its
/// record's name kept alive here; a case of a record still to come is left
/// out until it lands.
struct Audit {
  Mixtures run{landedParts()};
  HandbookCheck::Family check{landedParts(), 400, HandbookCheck::Family::BY_UNIQUE_ID};
  std::deque<std::string> names;
  std::vector<HandbookCheck::Case> cases;

  Audit() {
    // Potassium chloride - praseodymium chloride: every density within 2.5 %
    // of the molar volumes added (the compilation's 56.9 mol % KCl line
    // 1.2 % below them); the conductance (1.1 to 2.1 S/cm at 1150 K) and
    // surface tension below molten KCl's.
    for (long uid : {6430, 7814, 4760, 7815, 4761, 7816, 4762}) {
      molarVolumesAtBothEnds(uid, 0.025);
      atBothEnds(uid, SIGMA, 0, KCL_CONDUCTANCE_1073 * 1.2);
      atBothEnds(uid, ST, 0.07, KCL_SURFACE_TENSION_1073 + 7e-5 * 60);
    }
    // Potassium chloride - rubidium bromide: surface tension between 0.07
    // N/m and molten KCl's, conductance (1.4 to 1.9 S/cm) below molten
    // KCl's at its range's top.
    for (long uid : {7817, 6431, 7818, 6432, 7819, 6433, 7820}) {
      atBothEnds(uid, ST, 0.07, KCL_SURFACE_TENSION_1073 + 7e-5 * 50);
      atBothEnds(uid, SIGMA, 100, KCL_CONDUCTANCE_1073 * 1.1);
    }
    // Potassium chloride - strontium chloride: every density within 2 % of
    // the molar volumes added (the compilation's 20 mol % KCl line 0.6 %
    // below them), the surface tension between molten KCl's and about 0.165
    // N/m (molten SrCl2's near its melting point), the conductance below
    // molten KCl's.
    for (long uid : {4766, 7840, 4767, 7841, 4768, 7842, 4769}) molarVolumesAtBothEnds(uid, 0.02);
    for (long uid : {7839, 4766, 7840, 4767, 7841, 4768, 7842, 4769, 7843}) {
      atBothEnds(uid, ST, 0.08, 0.165);
      atBothEnds(uid, SIGMA, 0, KCL_CONDUCTANCE_1073 * 1.2);
    }
    // Potassium chloride - tin(II) and thorium(IV) chloride: the conductance
    // well below molten KCl's (0.5 to 1.3 S/cm).
    for (long uid : {7837, 7838, 4770, 7844, 4771, 4772, 7845, 4773, 4774, 4775, 7846, 4776, 7847, 4777, 7848, 4778})
      atBothEnds(uid, SIGMA, 0, KCL_CONDUCTANCE_1073 * 0.6);
    // Potassium chloride - rubidium chloride: every density within 1 % of
    // the molar volumes added (the compilation's 25 mol % KCl line 0.1 %
    // below them), the conductance between molten RbCl's (about 1.6 S/cm)
    // and molten KCl's, the viscosity between 0.8 and 1.3 mPa s; the solid
    // solutions' elastic constants at 293 and 500 K within 6 or 7 % (the
    // ratio 5 %) of the crystals' interpolated in mol % KCl.
    for (long uid : {4763, 4764, 4765}) {
      molarVolumesAtBothEnds(uid, 0.01);
      atBothEnds(uid, SIGMA, 150, KCL_CONDUCTANCE_1073 * 1.1);
      atBothEnds(uid, VIS, 0.8e-3, 1.3e-3);
      solidConstants(uid);
    }
    // Potassium chloride - scandium chloride: the conductance between that
    // of molten ScCl3 (about 0.5 S/cm) and molten KCl's at the range's top
    // (2.6 S/cm at 1233 K); potassium chloride - tin(II) chloride: between
    // 0.4 and 1.2 S/cm, below molten SnCl2's (about 1.1 S/cm at 623 K).
    for (long uid : {7821, 7822, 7823, 7824, 7825, 7826, 7827}) atBothEnds(uid, SIGMA, 40, 270);
    for (long uid : {7828, 7829, 7830, 7831, 7832, 7833, 7834, 7835, 7836}) atBothEnds(uid, SIGMA, 40, 120);
    // The last potassium chloride - thorium chloride melts, from 79.4 mol %
    // KCl: the density between molten KCl's and 2.4 g/cm3, the conductance
    // between 1.0 S/cm and molten KCl's at the range's top.
    for (long uid : {7849, 4779, 7850, 4780, 4781}) {
      atBothEnds(uid, RHO, 1.45, 2.4);
      atBothEnds(uid, SIGMA, 100, KCL_CONDUCTANCE_1073 * 1.2);
    }
    // Potassium chloride - yttrium chloride: every density within 2 % of
    // the molar volumes added, the surface tension between 0.07 and 0.1
    // N/m (below molten KCl's: K3YCl6 lowers it), the conductance 0.25 to
    // 0.9 S/cm, well below molten KCl's.
    for (long uid : {8918, 4782, 8919, 4783, 8920, 7851, 4784}) {
      if (uid != 8918) molarVolumesAtBothEnds(uid, 0.02);
      atBothEnds(uid, ST, 0.07, 0.1);
      atBothEnds(uid, SIGMA, 25, 90);
    }
    // From 60 mol % KCl on: the surface tension between 0.07 N/m and
    // molten KCl's, the conductance 0.5 to 2.3 S/cm, rising towards molten
    // KCl's.
    for (long uid : {8921, 4785, 8922, 7852, 7853, 4786, 7854, 8923, 7855}) {
      const Material* m = landed(uid);
      if (m && DataTest::dataSet(*m, RHO, LIQUID)) molarVolumesAtBothEnds(uid, 0.02);
      atBothEnds(uid, ST, 0.07, KCL_SURFACE_TENSION_1073);
      atBothEnds(uid, SIGMA, 50, KCL_CONDUCTANCE_1073 * 1.05);
    }
    // The last potassium chloride - zinc chloride melt, 85.1 mol % KCl: its
    // density between molten KCl's and 1.8 g/cm3, its viscosity (the
    // compilation's, on 85.5 mol %) 0.7 to 1.3 mPa s as molten KCl's near
    // 1050 K.
    if (landed(4800)) {
      atBothEnds(4800, RHO, 1.45, 1.8);
      atBothEnds(4800, VIS, 0.7e-3, 1.3e-3);
    }
    // The zinc chloride melts rich in ZnCl2 (molten ZnCl2 about 2.5 g/cm3
    // at 593 K and very viscous): the density between 2.2 and 2.5 g/cm3,
    // the viscosity 10 to 150 mPa s near 550 to 670 K, falling with KCl,
    // the surface tension 0.05 to 0.09 N/m, between molten ZnCl2's (about
    // 0.055 near 600 K) and molten KCl's.
    for (long uid : {8801, 8802}) {
      atBothEnds(uid, RHO, 2.2, 2.5);
      atBothEnds(uid, VIS, 10e-3, 150e-3);
      if (uid == 8802) atBothEnds(uid, ST, 0.05, 0.09);
    }
    // From 27.6 to 46.1 mol % KCl: the density 1.95 to 2.45 g/cm3, falling
    // towards molten KCl's, the viscosity 10 to 150 mPa s near 520 to 630
    // K, the surface tension 0.05 to 0.1 N/m, the conductance 0.15 to 1.2
    // S/cm, well below molten KCl's.
    for (long uid : {4792, 8803, 7861, 4793, 6440, 4794, 8804, 4795}) {
      atBothEnds(uid, RHO, 1.95, 2.45);
      atBothEnds(uid, VIS, 10e-3, 150e-3);
      atBothEnds(uid, ST, 0.05, 0.1);
      const Material* m = landed(uid);
      if (m && DataTest::dataSet(*m, SIGMA, LIQUID)) {
        atBothEnds(uid, SIGMA, 15, 120);
      }
    }
    // From 47 to 80.7 mol % KCl: the density 1.6 to 2.35 g/cm3, falling
    // towards molten KCl's; the viscosity 1.5 to 20 mPa s below 790 K, 0.7
    // to 3.2 mPa s from 773 K on and 0.4 to 1.3 mPa s beyond 1000 K, near
    // molten KCl's 1.0 at 1050 K; the surface tension 0.06 to 0.11 N/m,
    // below molten KCl's; the conductance 0.15 to 1.5 S/cm.
    for (long uid : {7862, 8805, 4796, 7857, 6441, 4797, 7858, 8806, 4798, 8807, 4799}) {
      const Material* m = landed(uid);
      if (!m) continue;
      if (DataTest::dataSet(*m, RHO, LIQUID)) {
        atBothEnds(uid, RHO, 1.6, 2.35);
      }
      if (uid == 8807 || uid == 4799) {
        atBothEnds(uid, VIS, 0.4e-3, 1.3e-3);
      } else if (uid == 7862 || uid == 8805 || uid == 4796 || uid == 7857) {
        atBothEnds(uid, VIS, 1.5e-3, 20e-3);
      } else {
        atBothEnds(uid, VIS, 0.7e-3, 3.2e-3);
      }
      if (DataTest::dataSet(*m, ST, LIQUID)) {
        atBothEnds(uid, ST, 0.06, 0.11);
      }
      if (DataTest::dataSet(*m, SIGMA, LIQUID)) {
        atBothEnds(uid, SIGMA, 15, 150);
      }
    }
    // Potassium chloride - zinc sulfate near 780 K: the density between
    // 2.05 and 2.75 g/cm3, falling with KCl from the compilation's 2.67 at
    // 24.74 mol %; a glassy, poorly conducting melt, 0.08 to 0.5 S/cm (to
    // 0.6 S/cm beyond 56 mol % KCl).
    for (long uid : {4801, 4802, 4803, 4804, 4805, 4806, 4807, 4808, 4809, 4810, 4811, 4812, 4813}) {
      atBothEnds(uid, RHO, 2.05, 2.75);
      atBothEnds(uid, SIGMA, 8, uid > 4810 ? 60 : 50);
    }
    // Potassium perchlorate - potassium nitrate, 5 mol % KClO4: the density
    // within 2 % of molten KNO3's raised by the heavier perchlorate (1.87
    // g/cm3 at 623 K and falling 7.3e-4 per K, 1.3 % above molten KNO3's),
    // the conductance within 10 % of molten KNO3's (0.66 S/cm at 623 K,
    // 1800 K activation).
    if (const Material* m = landed(4814)) {
      const BlockOfData& rho = run.at(4814, RHO, LIQUID);
      for (double T : {low(rho), high(rho)}) add(*m, RHO, T, 1.013 * (2.3151 - 7.285e-4 * T), 0.02);
      const BlockOfData& sigma = run.at(4814, SIGMA, LIQUID);
      for (double T : {low(sigma), high(sigma)}) add(*m, SIGMA, T, 66 * std::exp(1800 * (1 / 623.0 - 1 / T)), 0.1);
    }
    // From 10 mol % KClO4 on: each density within 1 % of the salts' molar
    // volumes added (molten KNO3's line and KClO4's 60.5 cm3/mol in the melt
    // at 640 K, expanding 2.2e-4 per K), the conductance 0.8 to 1.0 times
    // molten KNO3's, the viscosity 1.0 to 1.4 times molten KNO3's (about 2.6
    // mPa s at 630 K, 2280 K activation).
    for (long uid : {7863, 4815, 7864, 4816, 7865, 7866}) {
      const Material* m = landed(uid);
      if (!m) continue;
      const double x = firstMolPercent(run, uid) / 100;
      if (const BlockOfData* rho = DataTest::dataSet(*m, RHO, LIQUID)) {
        for (double T : {low(*rho), high(*rho)}) {
          const double nitrate = 101.103, perchlorate = 138.549;
          const double cm3 = x * 60.5 * (1 + 2.2e-4 * (T - 640)) + (1 - x) * nitrate / (2.3151 - 7.285e-4 * T);
          add(*m, RHO, T, (x * perchlorate + (1 - x) * nitrate) / cm3, 0.01);
        }
      }
      const BlockOfData& sigma = run.at(uid, SIGMA, LIQUID);
      for (double T : {low(sigma), high(sigma)})
        add(*m, SIGMA, T, 0.9 * 66 * std::exp(1800 * (1 / 623.0 - 1 / T)), 0.11);
      if (const BlockOfData* vis = DataTest::dataSet(*m, VIS, LIQUID)) {
        for (double T : {low(*vis), high(*vis)})
          add(*m, VIS, T, 1.2 * 2.6e-3 * std::exp(2280 * (1 / T - 1 / 630.0)), 0.17);
      }
    }
    // Potassium perchlorate - lithium perchlorate, 5 and 14 mol % KClO4: a
    // little lighter, more fluid and better conducting than the
    // compilation's 15 mol % KClO4 melt (in zDefine2SaltMixP200), as the
    // lithium salt's share grows: the density 0 to 1.5 % below it, the
    // viscosity 0 to 12 % below it and the conductance 0 to 20 % above it
    // at both ends of each range.
    const Mixtures next(200, 200);
    for (long uid : {4817, 8808}) {
      againstNeighbour(next, uid, 4818, RHO, 0.985, 1.0);
      againstNeighbour(next, uid, 4818, VIS, 0.88, 1.0);
      againstNeighbour(next, uid, 4818, SIGMA, 1.0, 1.2);
    }
  }

  const Material* landed(long uid) const {
    for (long i = 0; i < run.count(); ++i)
      if (run.record(i).getUniqueID() == uid) return &run.record(i);
    return nullptr;
  }
  void add(const Material& m, int property, double T, double value, double tolerance, int phase = LIQUID) {
    names.push_back(str(m.getFullName()));
    cases.push_back({m.getUniqueID(), names.back().c_str(), property, phase, -1, T, value, tolerance});
  }
  /// The cases of a solid solution's elastic constants at 293 and 500 K.
  void solidConstants(long uid) {
    const Material* m = landed(uid);
    if (!m) return;
    const double f = firstMolPercent(run, uid) / 100;
    for (const SolidConstant& c : SOLID_CONSTANTS) {
      const double at293 = f * c.kcl + (1 - f) * c.rbcl;
      add(*m, c.property, 293, at293, c.tolerance, SOLID);
      add(*m, c.property, 500, at293 * c.at500, c.tolerance, SOLID);
    }
  }
  /// The density of the melt with its two salts' molar volumes added.
  static double molarVolumesAdded(const Material& m, double T) {
    double grams = 0, cm3 = 0;
    for (const Salt& s : saltsOf(str(m.getFullName()))) {
      const double g = s.molPercent / 100 * meanMolecularWeight({{100, s.formula}});
      grams += g;
      cm3 += g / meltDensity(s.formula, T);
    }
    return grams / cm3;
  }
  void molarVolumesAtBothEnds(long uid, double tolerance) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)}) add(*m, RHO, T, molarVolumesAdded(*m, T), tolerance);
  }
  /// A case at both ends of the set's range that holds when the value lies
  /// between `lo` and `hi` times the neighbouring melt's at that
  /// temperature.
  void againstNeighbour(const Mixtures& next, long uid, long neighbour, int property, double lo, double hi) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, property, LIQUID);
    const BlockOfData& other = next.at(neighbour, property, LIQUID);
    for (double T : {low(d), high(d)})
      add(*m, property, T, valueAt(other, property, T) * (lo + hi) / 2, (hi - lo) / (hi + lo));
  }
  /// A case at both ends of the set's range that holds when the value lies
  /// between `lo` and `hi`.
  void atBothEnds(long uid, int property, double lo, double hi) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, property, LIQUID);
    for (double T : {low(d), high(d)}) add(*m, property, T, (lo + hi) / 2, (hi - lo) / (hi + lo));
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P189HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 4u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// The praseodymium melts' surface tension and conductance lines, carried
// on from the compilation's 56.9 mol % KCl melt through the fitted 91.1
// mol % melt to pure KCl, give molten KCl's at 1073 K within 2 %.
TEST(SaltMix2P189HandbookValues, TheFittedLinesReachMoltenKCl) {
  const Mixtures& run = audit().run;
  if (!audit().landed(6430)) return;
  EXPECT_NEAR(KCL_CONDUCTANCE_1073, lineValue(lineAtMolPercent(run, 6430, 4762, SIGMA, 100), SIGMA, 1073),
              0.02 * KCL_CONDUCTANCE_1073);
  EXPECT_NEAR(KCL_SURFACE_TENSION_1073, lineValue(lineAtMolPercent(run, 6430, 4762, ST, 100), ST, 1073),
              0.02 * KCL_SURFACE_TENSION_1073);
}

// The rubidium chloride melts' lines of ln resistivity and ln viscosity,
// carried on from the compilation's 25 mol % KCl melt through the fitted
// 75 mol % melt to pure KCl, give molten KCl's within 2 %, as do the
// scandium melts' lines carried on to pure KCl; the tin melts' lines
// carried on to 50 mol % KCl give the compilation's 50 mol % melt's.
TEST(SaltMix2P189HandbookValues, TheRubidiumScandiumAndTinLinesReachTheirEnds) {
  const Mixtures& run = audit().run;
  if (audit().landed(4763) && audit().landed(4765)) {
    EXPECT_NEAR(KCL_CONDUCTANCE_1073, lineValue(lineAtMolPercent(run, 4763, 4765, SIGMA, 100), SIGMA, 1073),
                0.02 * KCL_CONDUCTANCE_1073);
    const std::map<int, double> viscosity = lineAtMolPercent(run, 4763, 4765, VIS, 100);
    EXPECT_NEAR(KCL_VISCOSITY_1050, std::exp(viscosity.at(1) / 1050 + viscosity.at(0)), 0.02 * KCL_VISCOSITY_1050);
  }
  if (audit().landed(7821) && audit().landed(7827)) {
    EXPECT_NEAR(KCL_CONDUCTANCE_1073, lineValue(lineAtMolPercent(run, 7821, 7827, SIGMA, 100), SIGMA, 1073),
                0.02 * KCL_CONDUCTANCE_1073);
  }
  if (audit().landed(7828) && audit().landed(7836) && audit().landed(7837)) {
    for (double T : {573.0, 623.16}) {
      const double own = valueAt(run.at(7837, SIGMA, LIQUID), SIGMA, T);
      EXPECT_NEAR(own, lineValue(lineAtMolPercent(run, 7828, 7836, SIGMA, 50), SIGMA, T), 1e-6 * own) << T;
    }
  }
}

// The last thorium melts' lines of ln resistivity, carried on from the
// compilation's 79.4 mol % KCl melt through the fitted 95.2 mol % melt to
// pure KCl, give molten KCl's at 1073 K within 2 %.
TEST(SaltMix2P189HandbookValues, TheThoriumLinesReachMoltenKCl) {
  if (!audit().landed(7849) || !audit().landed(4781)) return;
  EXPECT_NEAR(KCL_CONDUCTANCE_1073, lineValue(lineAtMolPercent(audit().run, 7849, 4781, SIGMA, 100), SIGMA, 1073),
              0.02 * KCL_CONDUCTANCE_1073);
}

// The yttrium melts' surface tensions, carried on from the compilation's
// 60 mol % KCl melt through the fitted 91 mol % melt, and their lines of
// ln resistivity, from the 75 mol % melt through the 91 mol % melt, give
// molten KCl's at 1073 K within 2 %.
TEST(SaltMix2P189HandbookValues, TheYttriumLinesReachMoltenKCl) {
  if (!audit().landed(8921) || !audit().landed(7855)) return;
  EXPECT_NEAR(KCL_SURFACE_TENSION_1073, lineValue(lineAtMolPercent(audit().run, 8921, 7855, ST, 100), ST, 1073),
              0.02 * KCL_SURFACE_TENSION_1073);
  EXPECT_NEAR(KCL_CONDUCTANCE_1073, lineValue(lineAtMolPercent(audit().run, 8922, 7855, SIGMA, 100), SIGMA, 1073),
              0.02 * KCL_CONDUCTANCE_1073);
}

// The solid solutions' moduli fall with temperature over their whole
// range, as the crystals' do; Poisson's ratio stays between 0.25 and 0.3.
TEST(SaltMix2P189HandbookValues, TheSolidSolutionsSoftenAsTheyHeat) {
  const Mixtures& run = audit().run;
  for (long uid : {4763, 4764, 4765}) {
    if (!audit().landed(uid)) continue;
    for (const SolidConstant& c : SOLID_CONSTANTS) {
      const BlockOfData& d = run.at(uid, c.property, SOLID);
      for (int k = 0; k <= 40; ++k) {
        const double T = low(d) + (high(d) - low(d)) * k / 40;
        const double v = valueAt(d, c.property, T);
        if (c.property == DefinePropNames::POISSONS_RATIO) {
          EXPECT_TRUE(v > 0.25 && v < 0.3) << uid << " at " << T << " K: " << v;
        } else if (k > 0) {
          EXPECT_LT(v, valueAt(d, c.property, T - (high(d) - low(d)) / 40)) << uid << ", " << c.property << " at " << T;
        }
      }
    }
  }
}

// Every supplied curve keeps its sign (dL/L, 0 at its first breakpoint, is
// left to its rise); the density, surface tension and
// resistivity fall and dL/L and the coefficients rise with temperature.
TEST(SaltMix2P189HandbookValues, EverySuppliedCurveRunsAsAMeltDoes) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_GT(supplied, 0);
  audit().check.expectNonNegative({RHO, MTE, CTE, ST, RES, SIGMA, VIS});
  for (int p : {RHO, ST, RES, VIS}) audit().check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE, SIGMA}) audit().check.expectTrend(p, 1, 0, 1e9);
}
