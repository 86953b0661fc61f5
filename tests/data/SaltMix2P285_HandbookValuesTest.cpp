// The manganese chloride - sodium chloride, manganese chloride - rubidium
// chloride, molybdenum trioxide - sodium molybdate and sodium
// tetrafluoroborate - sodium fluoride, sodium bromide - sodium chloride
// and - sodium iodide melts of zDefine2SaltMixP285 on against
// well-established molten-salt values: every supplied density at both
// ends of its range against the molar volumes of the molten salts added,
// the conductances, viscosities and surface tensions at the ends of each
// group against molten NaCl's, RbCl's, MnCl2's, Na2MoO4's, NaF's,
// NaBF4's, NaBr's, NaI's, PbBr2's, RbBr's, TlBr's, NaNO3's, Na2CO3's,
// Na2SO4's and cryolite's;
// every curve supplied here sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

/// Molten MnCl2 conducts about 1.5 S/cm at 1100 K and 1.1 near its
/// melting point (923 K), activation about 2200 K.
double manganeseChlorideConductivity(double T) { return 150 * std::exp(-2200 * (1 / T - 1 / 1100.0)); }

struct Audit : MeltAudit {
  Audit() : MeltAudit(p285::landedParts()) {
    // The manganese chloride - rubidium chloride melts: the molar volumes
    // of molten MnCl2 (3.0257 - 7.537e-4 T g/cm3) and RbCl (3.1210 -
    // 8.832e-4 T) added; within 1 % (the line through both ends).
    for (long uid : {5447, 5448, 5449, 5450, 5451, 5452, 5453, 5454, 5456, 5457}) densityAgainstMolarVolumes(uid, 0.01);
    // The molybdenum trioxide - sodium molybdate melts: the molar volumes of
    // molten Na2MoO4 (3.4036 - 6.0e-4 T g/cm3) and MoO3 (4.466 - 1.157e-3
    // T) added, the estimates of 40 and 50 mol % MoO3 among them; within
    // 1 %.
    for (long uid : {5458, 6607, 8215, 5459, 5460, 5461, 5462, 5463}) densityAgainstMolarVolumes(uid, 0.01);
    // Molten NaCl conducts about 3.6 S/cm (360 S/m) at 1100 K: with 9.94
    // mol % MnCl2 3.16 S/cm (the correlations' own), with 19.98 mol % 2.91;
    // within 20 %.
    for (long uid : {8203, 8204}) valueOf(uid, SIGMA, 1100, 360, 0.20);
    // Molten RbCl conducts about 1.6 S/cm at 1000 K: with 10 and 20 mol %
    // MnCl2 1.55 and 1.49 S/cm; within 10 %.
    for (long uid : {5447, 5448}) valueOf(uid, SIGMA, 1000, 160, 0.10);
    // With 90.56 mol % MnCl2 the sodium chloride melt conducts as molten
    // MnCl2 does, at 1100 K and near the liquidus (916 K); within 15 %.
    for (double T : {916.0, 1100.0}) valueOf(8211, SIGMA, T, manganeseChlorideConductivity(T), 0.15);
    // With 60 mol % MnCl2 the rubidium chloride melt conducts 1.29 S/cm at
    // 1000 K, between molten RbCl (1.6) and MnCl2 (1.23); within 15 % of
    // their mole-fraction mean.
    valueOf(5454, SIGMA, 1000, 0.4 * 160 + 0.6 * manganeseChlorideConductivity(1000), 0.15);
    // With 90 mol % MnCl2 the rubidium chloride melt conducts 1.23 S/cm at
    // 1000 K, as molten MnCl2 does; within 10 %.
    valueOf(5457, SIGMA, 1000, manganeseChlorideConductivity(1000), 0.10);
    // Molten Na2MoO4 conducts about 1.75 S/cm at 1000 K and 2.2 at 1100 K
    // (activation about 2300 K): with 10 mol % MoO3 1.97 S/cm at 1100 K;
    // within 15 %.
    valueOf(8213, SIGMA, 1100, 175 * std::exp(2300 * (1 / 1000.0 - 1 / 1100.0)), 0.15);
    // Molten Na2MoO4 holds about 0.20 N/m at 1100 K (0.2690 - 6.0e-5 T):
    // with 10 and 20 mol % MoO3 0.190 and 0.177 N/m; within 15 %.
    for (long uid : {8213, 6606}) valueOf(uid, ST, 1100, 0.2690 - 6.0e-5 * 1100, 0.15);
    // Molten NaF conducts about 5.0 S/cm at 1300 K (activation about
    // 1600 K), 3.9 S/cm carried down to 1073.16 K: with 20.3 mol % NaBF4
    // 3.95 S/cm there; molten NaBF4 about 1.6 S/cm at 700 K (activation
    // about 2000 K), 1.75 at 723 K: with 22.5 mol % NaF 1.78 S/cm there;
    // within 15 %.
    valueOf(8217, SIGMA, 1073.16, 500 * std::exp(-1600 * (1 / 1073.16 - 1 / 1300.0)), 0.15);
    valueOf(8222, SIGMA, 723, 160 * std::exp(-2000 * (1 / 723.0 - 1 / 700.0)), 0.15);
    // The 92 NaBF4 - 8 NaF coolant melt: 2.252 - 7.11e-4 t g/cm3 (t in C),
    // 1.963 at 680 K, within 0.5 %; 2.15 mPa s at 700 K (0.0877 exp(2240 /
    // T) mPa s), within 15 %; about 0.13 N/m near 700 K as the molten
    // alkali fluoroborates hold, within 20 %.
    for (double T : {680.0, 860.0}) valueOf(5464, RHO, T, 2.252 - 7.11e-4 * (T - 273.15), 0.005);
    valueOf(5464, VIS, 700, 2.15e-3, 0.15);
    valueOf(5464, ST, 700, 0.13, 0.20);
    // No handbook viscosity of the 20 NaBO2 - 80 NaPO3 melt is known: it
    // flows as the pair's one printed melt (73.8 mol % NaBO2) does, 0.98
    // Pa s at 1120 K and 0.54 at 1220 K; within 5 %.
    valueOf(8868, VIS, 1120, 0.98, 0.05);
    valueOf(8868, VIS, 1220, 0.54, 0.05);
    // Nor a density of the other melts of the pair: at 1170 K each lies on
    // the line in mol % from molten NaPO3 (about 2.20 g/cm3) to the 73.8
    // mol % melt's 2.2306, within 0.5 %; their viscosities as the 20 mol %
    // melt's, within 5 %.
    for (long uid : {5465, 8869, 6010, 8870, 6011, 8871, 6013, 6014, 6015}) {
      if (const Material* m = find(uid)) {
        const double x = saltsOf(str(m->getFullName())).at(0).molPercent;
        valueOf(uid, RHO, 1170, 2.20 + (2.2306 - 2.20) * x / 73.8, 0.005);
        if (find(uid) && run.find(uid, VIS, LIQUID)) valueOf(uid, VIS, 1220, 0.54, 0.05);
      }
    }
    // The sodium bromide - sodium chloride and - sodium iodide melts mix
    // almost ideally: every density within 0.5 % of the molar volumes of
    // molten NaBr (3.1748 - 8.169e-4 T g/cm3), NaCl (2.1389 - 5.426e-4 T)
    // and NaI (3.6274 - 9.49e-4 T) added, those of 40 to 80 mol % NaBr
    // the lines the correlations' quartic dL/L follows.
    for (long uid : {5466, 5467, 5468, 5469, 5470, 5471}) densityAgainstMolarVolumes(uid, 0.005);
    // Molten NaCl conducts about 3.5 S/cm at 1100 K, NaBr about 2.9:
    // with 20 and 80 mol % NaBr 3.37 and 3.01 S/cm, within 10 % of their
    // mole-fraction mean; molten NaI about 2.4 S/cm at 1000 K: with 20
    // mol % NaBr 2.42 there, within 10 %.
    for (long uid : {5466, 5470}) {
      if (const Material* m = find(uid)) {
        const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
        valueOf(uid, SIGMA, 1100, x * 290 + (1 - x) * 350, 0.10);
      }
    }
    valueOf(5471, SIGMA, 1000, 240, 0.10);
    // Molten NaCl flows at 1.03 mPa s at 1100 K: with 20 mol % NaBr 1.06
    // mPa s, within 10 %; with 80 mol % 1.16, within 15 % of molten
    // NaBr's, about 1.2 mPa s there.
    valueOf(5466, VIS, 1100, 1.03e-3, 0.10);
    valueOf(5470, VIS, 1100, 1.2e-3, 0.15);
    // Molten NaBr holds 0.097 N/m at 1100 K (0.1684 - 6.5e-5 T), NaCl
    // 0.112 (0.1910 - 7.18e-5 T): 50 mol % NaBr 0.1045 N/m, within 5 % of
    // their mean.
    valueOf(5468, ST, 1100, 0.5 * (0.1684 - 6.5e-5 * 1100) + 0.5 * (0.1910 - 7.18e-5 * 1100), 0.05);
    // The sodium bromide - sodium iodide melts of 60 and 80 mol % NaBr,
    // within 0.5 % of the molar volumes added; the sodium chromate melts
    // within 0.5 % of the molar volumes of molten NaBr and Na2CrO4 (the
    // line that gives the correlations' estimate for 30 mol % NaBr).
    for (long uid : {5473, 5474, 5476, 5477, 5478}) densityAgainstMolarVolumes(uid, 0.005);
    // Molten NaBr conducts about 2.6 S/cm at 1000 K and 2.8 at 1073 K: with
    // 20 mol % NaI 2.55 S/cm at 1000 K, with 10 mol % Na2CrO4 2.73 at 1073
    // K; within 10 %.  Molten Na2CrO4 taken as conducting about 2.0 S/cm at
    // 1073 K: with 10 mol % NaBr 2.07; within 10 %.
    valueOf(5474, SIGMA, 1000, 290 * std::exp(-1200 * (1 / 1000.0 - 1 / 1100.0)), 0.10);
    valueOf(5478, SIGMA, 1073, 290 * std::exp(-1200 * (1 / 1073.0 - 1 / 1100.0)), 0.10);
    valueOf(5476, SIGMA, 1073, 200, 0.10);
    // Molten PbBr2 conducts about 1.0 S/cm at 773 K (activation about
    // 1500 K), as the correlations' 10 mol % KBr - PbBr2 melt does: with 8
    // mol % NaBr 1.1 S/cm there, within 15 %; with 55 mol % NaBr 1.66 S/cm
    // at 900 K, within 15 % of the mole-fraction mean of molten PbBr2's
    // 1.3 S/cm and NaBr's 1.9 there (the lead bromide melts conducting a
    // little below that mean, as the correlations' 65 mol % melt does).
    valueOf(8225, SIGMA, 773, 100, 0.15);
    // With 20 mol % PbBr2 the sodium bromide melt conducts 2.22 S/cm at
    // 1000 K, within 15 % of molten NaBr's 2.6 there.
    valueOf(8235, SIGMA, 1000, 290 * std::exp(-1200 * (1 / 1000.0 - 1 / 1100.0)), 0.15);
    // The rubidium bromide melts: 50 mol % within 0.5 % of the molar
    // volumes of molten NaBr and RbBr (3.7390 - 1.0718e-3 T g/cm3) added;
    // the surface tensions at both ends of their ranges within 5 % of the
    // mole-fraction mean of molten NaBr's (0.1684 - 6.5e-5 T N/m) and
    // RbBr's (0.148 - 6.0e-5 T, 0.090 near its melting point); the
    // conductance of 75 mol % NaBr 2.14 S/cm at 1000 K, within 20 % of
    // molten NaBr's 2.6 there.
    densityAgainstMolarVolumes(5479, 0.005);
    for (long uid : {6609, 5479, 6610}) surfaceTensionOfTheMoleFractions(uid, {0.1684, -6.5e-5}, {0.148, -6.0e-5}, 0.05);
    valueOf(6610, SIGMA, 1000, 290 * std::exp(-1200 * (1 / 1000.0 - 1 / 1100.0)), 0.20);
    // The scandium bromide melts conduct well below molten NaBr (3.3 S/cm
    // at 1233 K): from 0.75 S/cm with 70 mol % ScBr3 to 2.64 with 10 mol %
    // there, the latter within 25 % of NaBr's.
    valueOf(8242, SIGMA, 1233, 290 * std::exp(-1200 * (1 / 1233.0 - 1 / 1100.0)), 0.25);
    // The thallium bromide melts within 0.5 % of the molar volumes of
    // molten NaBr and TlBr (7.4335 - 1.922e-3 T g/cm3) added.
    for (long uid : {5480, 5481, 5482, 5483, 5484, 5485, 5486, 5488}) densityAgainstMolarVolumes(uid, 0.005);
    // The sodium chloride melts with NaF (2.755 - 6.36e-4 T g/cm3), NaI and
    // NaNO3 (2.3197 - 7.151e-4 T) within 0.5 % of the molar volumes added.
    for (long uid : {5489, 5490, 5492, 5493, 5494, 5495, 5496, 5497, 5498}) densityAgainstMolarVolumes(uid, 0.005);
    // With 20 mol % NaI the sodium chloride melt conducts 3.28 S/cm at 1100
    // K, within 10 % of molten NaCl's 3.5 there; the nitrate melts, measured
    // on 1.07 to 3.1 mol % NaCl, 1.28 S/cm at 650 K, within 10 % of molten
    // NaNO3's 1.24 there; 2 mol % NaCl flows at 2.6 mPa s at 620 K as
    // molten NaNO3 does, within 5 %.
    valueOf(5495, SIGMA, 1100, 350, 0.10);
    for (long uid : {5496, 5497, 5498}) valueOf(uid, SIGMA, 650, 124, 0.10);
    valueOf(5497, VIS, 620, 2.6e-3, 0.05);
    // The carbonate melts are denser than the molar volumes of molten NaCl
    // and Na2CO3 (2.4797 - 4.487e-4 T g/cm3) added, as the correlations'
    // 71 mol % NaCl melt is (2.1 %): all within 3 %; the 66.7 mol % NaCl
    // melt conducts 3.21 S/cm at 1100 K, within 10 % of the mole-fraction
    // mean of molten NaCl's 3.5 and Na2CO3's 2.6 there.
    for (long uid : {5512, 5513, 5514, 5515, 5516, 5517, 5518, 5519, 8262, 5520, 5521})
      densityAgainstMolarVolumes(uid, 0.03);
    valueOf(5517, SIGMA, 1100, 0.667 * 350 + 0.333 * 290 * std::exp(-1800 * (1 / 1100.0 - 1 / 1150.0)), 0.10);
    // The carbonate melts' pairs on the line from the 71 mol % melt to
    // molten NaCl: 80 mol % NaCl 2.97 S/cm at 1100 K, within 20 % of molten
    // NaCl's 3.5.
    valueOf(8262, SIGMA, 1100, 350, 0.20);
    // The sodium oxide traces leave molten NaCl's surface tension (0.1910
    // - 7.18e-5 T N/m) as it is, within 2 %; the sulfate melts hold the
    // mole-fraction mean of molten NaCl's and Na2SO4's (0.277 - 7.0e-5 T,
    // 0.195 at 1173 K) within 5 % at both ends of their ranges.
    for (long uid : {6611, 6615}) valueOf(uid, ST, 1230, 0.1910 - 7.18e-5 * 1230, 0.02);
    for (long uid : {6616, 6617, 6618}) surfaceTensionOfTheMoleFractions(uid, {0.1910, -7.18e-5}, {0.277, -7.0e-5}, 0.05);
    // The hexafluorotitanate melts within 1 % of the molar volumes of molten
    // NaCl and Na2TiF6 (3.039 - 8.637e-4 T g/cm3, the line that gives the
    // correlations' 25 mol % NaCl melt with NaCl's); 20 mol % NaCl conducts
    // 1.62 S/cm at 1100 K, within 10 % of that 25 mol % melt's 1.70.
    for (long uid : {5523, 5524, 5525, 5526}) densityAgainstMolarVolumes(uid, 0.01);
    valueOf(5526, SIGMA, 1100, 1 / std::exp(1291.74984 / 1100 - 6.31283041), 0.10);
    // From 25 to 70 mol % NaCl as well, the estimates among them; 70 mol %
    // falls slower than those volumes, as the correlations' cubic dL/L has
    // it, 0.6 % above them at 1110 K, within the 1 %.  The 70.33 mol % NaCl
    // melt conducts 3.00 S/cm at 1100 K, within 20 % of molten NaCl's 3.5.
    for (long uid : {5527, 8263, 5528, 5529, 8264, 5530, 8265, 5531, 8266, 5532, 8267, 5533})
      densityAgainstMolarVolumes(uid, 0.01);
    valueOf(5533, SIGMA, 1100, 350, 0.20);
    // The correlations' 78.05 mol % NaCl melt conducts 3.30 S/cm at 1100 K
    // and 2.93 at 1020 K, within 10 % of molten NaCl's 3.5 and 3.2 there;
    // 96.97 mol % 3.47 S/cm at 1100 K, within 5 %.
    for (double T : {1020.0, 1100.0}) valueOf(8268, SIGMA, T, 350 * std::exp(-1200 * (1 / T - 1 / 1100.0)), 0.10);
    valueOf(8271, SIGMA, 1100, 350, 0.05);
    // Molten cryolite conducts about 2.8 S/cm at 1300 K, molten NaCl about
    // 4.1 there (3.5 at 1100 K, activation 1200 K): with 84.2 mol % Na3AlF6
    // 2.98 S/cm, within 10 % of cryolite's; with 2.9 mol % 4.09, within 5 %
    // of NaCl's.
    valueOf(8272, SIGMA, 1300, 280, 0.10);
    valueOf(8282, SIGMA, 1300, 350 * std::exp(-1200 * (1 / 1300.0 - 1 / 1100.0)), 0.05);
    // Molten NaCl flows at 1.03 mPa s at 1100 K (A = 4200 K in ln eta = A /
    // T + B), 0.75 at 1200 K: the data of 97 mol % NaCl 0.79 mPa s there,
    // within 10 %; molten cryolite at about 2.8 mPa s at 1300 K: 28.5 mol %
    // NaCl 1.80 mPa s there, within 20 % of the mole-fraction mean of the
    // two (2.19).
    valueOf(8282, VIS, 1200, 1.03e-3 * std::exp(4200 * (1 / 1200.0 - 1 / 1100.0)), 0.10);
    valueOf(8273, VIS, 1300,
            0.285 * 1.03e-3 * std::exp(4200 * (1 / 1300.0 - 1 / 1100.0)) +
                0.715 * 2.7e-3 * std::exp(4200 * (1 / 1300.0 - 1 / 1320.0)),
            0.20);
    // The pyrophosphate melts within 0.5 % of the molar volumes of molten
    // NaCl and Na4P2O7 (2.5615 - 2.563e-4 T g/cm3) added, the estimate of
    // 39.8 mol % NaCl among them.
    for (long uid : {5535, 5536, 8283}) densityAgainstMolarVolumes(uid, 0.005);
    // The tetraborate melts conduct far below molten NaCl, from 0.36 S/cm
    // with 7.5 mol % NaCl to 1.0 with 49.3 mol % at 1100 K: between 0.2
    // and 1.5 S/cm at both ends of their ranges.
    for (long uid : {8258, 8259, 8260, 8261}) {
      if (!find(uid)) continue;
      const BlockOfData& d = run.at(uid, SIGMA, LIQUID);
      for (double T : {low(d), high(d)}) valueOf(uid, SIGMA, T, 85, 0.77);
    }
    valueOf(8233, SIGMA, 900, 0.45 * 100 * std::exp(1500 * (1 / 773.0 - 1 / 900.0)) +
                                  0.55 * 290 * std::exp(-1200 * (1 / 900.0 - 1 / 1100.0)),
            0.15);
  }
  /// The surface tension at both ends of its range against the mean of its
  /// molten salts' lines (a + b T, N/m) by mole fraction, within
  /// `tolerance`.
  void surfaceTensionOfTheMoleFractions(long uid, std::pair<double, double> first, std::pair<double, double> second,
                                        double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
    const BlockOfData& d = run.at(uid, ST, LIQUID);
    for (double T : {low(d), high(d)})
      valueOf(uid, ST, T, x * (first.first + first.second * T) + (1 - x) * (second.first + second.second * T),
              tolerance);
  }
  /// The density at both ends of its range against the molar volumes of
  /// its molten salts added, within `tolerance`.
  void densityAgainstMolarVolumes(long uid, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)}) valueOf(uid, RHO, T, p285::molarVolumesAdded(*m, T), tolerance);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P285HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p285::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 20u);
  for (const HandbookCheck::Case& c : audit().cases) {
    if (c.source == HandbookCheck::Source::NONE) {
      EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
    } else {
      audit().check.expectSourcesOwn(c);
    }
  }
}

// Every curve supplied here (densities, conductances, surface tensions,
// the viscosity, the expansion) stays positive over its range; the
// density, surface tension, resistivity and viscosity fall, dL/L, both
// coefficients and the conductance rise with temperature.  The
// metaborate - metaphosphate melts reported growing denser as they heat
// keep that rise: their density group runs the other way.
TEST(SaltMix2P285HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  expectSuppliedCurvesRunAsTheseMeltsDo(audit());
}
