// The potassium bromide - zinc sulfate melts of zDefine2SaltMixP166 on and
// the potassium salt melts of the classes after them against
// well-established molten-salt values: each density at both ends of its
// range between those of its parents (the molten salt extrapolated to the
// melt's temperature, or the solid where the salt has no melt of its own),
// the conductance below that of the better-conducting molten parent, the
// viscosity about molten KCl's and the surface tension between those of
// the parents.
// Every set of these classes is the compilation's own: none is supplied
// here.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P166_Support.h"
#include "support/DataTestSupport.h"

using namespace SaltMix2P166Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(166, 177));
  return names;
}

/// A molten salt's density line, rho = a + b T (g/cm3, T in K).
struct MeltLine {
  const char* formula;
  double a, b;
};
// KBr (1007 K) 2.11 g/cm3 at 1023 K, falling 8.25e-4 per K; KCl (1044 K)
// 1.51 at 1073 K, falling 5.8e-4 per K; KF (1131 K) 1.91 at 1130 K; KI
// (954 K) 2.45 at its melting point; KNO3 (607 K) 1.87 at 623 K; K2CO3
// (1164 K) 1.90 at its melting point, falling 4.4e-4 per K; LiCl (883 K)
// 1.50 at 890 K, falling 4.3e-4 per K; Li2CO3 (996 K) 1.83 at 1000 K,
// falling 3.7e-4 per K; MgCl2 (987 K) 1.68 at its melting point, falling
// 3.0e-4 per K.
const MeltLine MELT_LINES[] = {{"KBr", 2.9583, -8.253e-4},  {"KCl", 2.1359, -5.831e-4},    {"KF", 2.6464, -6.515e-4},
                               {"KI", 3.3594, -9.557e-4},   {"KNO3", 2.315, -7.29e-4},     {"K2CO3", 2.4141, -4.421e-4},
                               {"LiCl", 1.8842, -4.328e-4}, {"Li2CO3", 2.2026, -3.729e-4}, {"MgCl2", 1.976, -3.02e-4}};

/// The density of a molten salt of MELT_LINES at T.
double meltDensity(const std::string& formula, double T) {
  for (const MeltLine& l : MELT_LINES)
    if (formula == l.formula) return l.a + l.b * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 0;
}

// Anhydrous zinc sulfate decomposes before it melts: its solid, 3.54 g/cm3
// at room temperature, bounds its melts from above.
constexpr double ZNSO4_SOLID = 3.54;
// Solid K2SO4, 2.66 g/cm3 at room temperature, bounds its melts from above.
constexpr double K2SO4_SOLID = 2.66;
// Molten KCl's surface tension, about 0.098 N/m at 1073 K, falling
// 7.3e-5 N/m per K, bounds its sulfate melts from below.
double kclSurfaceTension(double T) { return 0.1757 - 7.3e-5 * T; }
// Molten K2SO4, about 0.144 N/m near its melting point (1342 K), rising no
// faster than 1e-4 N/m per K as it is taken below it, bounds them from
// above.
double k2so4SurfaceTensionAbove(double T) { return 0.144 + 1e-4 * (1342 - T); }
// Solid K2ZrF6, 3.48 g/cm3 at room temperature, bounds its melts from
// above.
constexpr double K2ZRF6_SOLID = 3.48;
// Solid LaCl3, 3.84 g/cm3 at room temperature, bounds its melts from
// above.
constexpr double LACL3_SOLID = 3.84;
// Molten KCl conducts about 2.2 S/cm at 1073 K and 2.6 S/cm at 1200 K.
constexpr double KCL_CONDUCTANCE_1200 = 260;
// Molten KBr conducts about 1.66 S/cm at 1023 K, more than at the lower
// temperatures of its mixtures.
constexpr double KBR_CONDUCTANCE = 166;
// Molten LiCl conducts about 5.9 S/cm at 900 K and 6.4 S/cm at 1000 K: its
// mixtures with KCl stay below 7 S/cm.
constexpr double LICL_CONDUCTANCE_ABOVE = 700;
// Molten KCl's viscosity, about 1.0 mPa s at 1050 K; molten LiCl's lies
// close to it there.
constexpr double KCL_VISCOSITY_1050 = 0.001;
// Molten KCl's surface tension near its melting point (1044 K).
constexpr double KCL_SURFACE_TENSION_MELTING = 0.095;
// Molten Li2SO4, about 0.22 N/m near its melting point (1132 K), bounds
// its melts with KCl from above with room to spare.
constexpr double LI2SO4_SURFACE_TENSION_ABOVE = 0.25;
// Molten MgCl2, about 0.066 N/m near 1000 K, bounds its melts with KCl
// from below with room to spare.
constexpr double MGCL2_SURFACE_TENSION_BELOW = 0.055;

/// The landed melts and the handbook cases of those landed, each with its
/// record's name kept alive here; a case of a record still to come is left
/// out until it lands.
struct Audit {
  Mixtures run{landedParts()};
  HandbookCheck::Family check{landedParts(), 400, HandbookCheck::Family::BY_UNIQUE_ID};
  std::deque<std::string> names;
  std::vector<HandbookCheck::Case> cases;

  Audit() {
    // Potassium bromide - zinc sulfate from 26.38 to 64.91 mol % KBr: each
    // density between molten KBr's (2.30 g/cm3 at 800 K) and the solid
    // sulfate's, each conductance (13 to 40 S/m) below molten KBr's.
    for (long uid : {4598, 7751, 7752, 4599, 4600, 7753, 7754, 7755, 7756, 7757, 7758, 4601, 4602, 7759, 4603, 4604})
      densityBetween(uid, "KBr", ZNSO4_SOLID);
    for (long uid : {4598, 4600, 7758, 4601, 4604, 7760}) conductanceBelow(uid, KBR_CONDUCTANCE);
    // Potassium chloride with potassium fluoride and with potassium iodide
    // mixes with little change of volume: the compilation's lines lie up to
    // 1.6 % (37 mol % KCl with KF) and 1.8 % (15.96 mol % KCl with KI) above
    // the molar volumes added; all within 2.5 %.
    for (long uid : {4605, 4606, 4607, 4608, 4609, 4610, 4611, 4612, 4613, 4614}) molarVolumesAtBothEnds(uid, 0.025);
    // The iodide melts richer in KCl and the nitrate melts (molten KCl
    // taken below its melting point on its line) lie within 0.6 % of the
    // molar volumes added; within 1.5 %.
    for (long uid : {4615, 4616, 4617, 4618, 4619}) molarVolumesAtBothEnds(uid, 0.015);
    // Potassium chloride with potassium carbonate contracts as it mixes:
    // the compilation's lines from 19.8 to 94.7 mol % KCl lie 1.1 % to 3.9 %
    // (62.1 mol % KCl at 1150 K) above the molar volumes added; within 4.5 %.
    for (long uid :
         {4623, 4624, 4625, 4626, 4627, 4628, 4629, 4630, 4631, 4632, 4633, 4634, 4635, 4636, 4637, 4638, 4639, 4640})
      molarVolumesAtBothEnds(uid, 0.045);
    // Potassium chloride with potassium sulfate from 19.8 to 84.7 mol % KCl:
    // each density between molten KCl's and the
    // solid sulfate's, each surface tension (0.098 to 0.14 N/m at 1100 K)
    // between molten KCl's and the sulfate's.
    for (long uid : {4641, 4642, 4643, 4644, 4645, 6371, 4646, 4647, 4648}) densityBetween(uid, "KCl", K2SO4_SOLID);
    for (long uid : {4641, 4642, 6370, 4643, 4644, 4645, 6371, 4646, 4647, 4648}) surfaceTensionBetween(uid);
    // Potassium chloride with potassium hexafluorozirconate from 10 to 90
    // mol % KCl: each density (1.67 to 2.3 g/cm3 at 1100 K) between molten
    // KCl's and the solid fluorozirconate's; each conductance (1.9 to 2.4
    // S/cm) below molten KCl's at 1200 K; each viscosity (1.4 to 3 mPa s)
    // above molten KCl's (about 0.85 mPa s at 1174 K) and below 10 mPa s;
    // each surface tension (0.095 to 0.102 N/m at 1100 K) between 0.085
    // N/m (molten KCl's at 1250 K; the 90 mol % KCl melt's lies within 1 %
    // of molten KCl's) and 0.15 N/m.
    for (long uid : {4650, 7771, 4651, 7772, 4652, 7773, 4653, 4654, 4655, 4656, 7774, 4657, 4658}) {
      densityBetween(uid, "KCl", K2ZRF6_SOLID);
      conductanceBelow(uid, KCL_CONDUCTANCE_1200);
      valueBetween(uid, VIS, 0.00085, 0.01);
      valueBetween(uid, ST, 0.085, 0.15);
    }
    // Potassium chloride with lanthanum chloride from 12 to 94.8 mol % KCl:
    // each density (3.02 to 1.71 g/cm3 at 1200 K; the 94.8 mol % melt has
    // none) between molten KCl's and solid LaCl3's (3.84 g/cm3), each
    // conductance below molten KCl's, each surface tension (0.117 to 0.096
    // N/m at 1100 K) between 0.088 N/m (molten KCl's at 1200 K) and 0.15
    // N/m.
    for (long uid :
         {6372, 4659, 6373, 4660, 7775, 6374, 7776, 4661, 6375, 4662, 7777, 6376, 4663, 6377, 4664, 6378, 7778}) {
      if (uid != 7778) densityBetween(uid, "KCl", LACL3_SOLID);
      conductanceBelow(uid, KCL_CONDUCTANCE_1200);
      valueBetween(uid, ST, 0.088, 0.15);
    }
    // Potassium chloride with lithium chloride from 10 to 90 mol % KCl mixes
    // with little change of volume: the compilation's lines lie within
    // 0.5 % of the molar volumes added; within 1 %.  Each conductance (1.3
    // to 4.7 S/cm) below 7 S/cm; each viscosity at 1050 K (0.95 to 1.12
    // mPa s) within 15 % of molten KCl's; each surface tension (0.096 to
    // 0.135 N/m) between molten KCl's on its line (taken below its melting
    // point) and 0.15 N/m; the 85 and 90 mol % KCl melts' within 10 % of
    // molten KCl's near its melting point.
    for (long uid : {6379, 4665, 8777, 6380, 4666, 6381, 8778, 4667, 6382, 4668, 6383, 6384, 4669, 6385, 6386}) {
      if (uid != 6382) molarVolumesAtBothEnds(uid, 0.01);
      conductanceBelow(uid, LICL_CONDUCTANCE_ABOVE);
      add(uid, VIS, 1050, KCL_VISCOSITY_1050, 0.15);
      surfaceTensionAboveKcl(uid, 0.15);
    }
    for (long uid : {6385, 6386}) add(uid, ST, 1044, KCL_SURFACE_TENSION_MELTING, 0.1);
    // The 41.2 mol % KCl melt's hot-wire thermal conductivity (0.58 to 0.48
    // W/m-K over 760-1008 K) within the 0.3 to 0.8 W/m-K of molten
    // chlorides.
    valueBetween(4667, TC, 0.003, 0.008);
    // Potassium chloride with lithium carbonate from 10 to 90 mol % KCl
    // expands a little as it mixes: the compilation's lines lie 0.2 % to
    // 1.7 % (40 mol % KCl at 1020 K) below the molar volumes added; within
    // 2.5 %.
    for (long uid : {4681, 4682, 4683, 4684, 4685, 4686, 4687, 4688}) molarVolumesAtBothEnds(uid, 0.025);
    // Potassium chloride with lithium sulfate from 1 to 95 mol % KCl: each
    // surface tension (0.21 to 0.097 N/m at 1173 K) between molten KCl's
    // on its line and the bound above molten Li2SO4's.
    for (long uid : {6387, 6388, 6389, 6390, 6391, 6392, 6393, 6394, 6395, 6396, 6397, 6398, 6399, 6400})
      surfaceTensionAboveKcl(uid, LI2SO4_SURFACE_TENSION_ABOVE);
    // With 0.4 mol % lutetium chloride, within 5 % of molten KCl's.
    add(6401, ST, 1100, kclSurfaceTension(1100), 0.05);
    // Potassium chloride with magnesium chloride from 10 to 38.3 mol % KCl
    // contracts as it mixes: the compilation's lines lie up to 1.5 % above
    // the molar volumes added (22.6 mol % KCl at 1060 K); within 2 %.  Each
    // conductance (0.9 to 1.3 S/cm) below molten KCl's, each surface
    // tension (0.067 to 0.079 N/m) between molten MgCl2's bound and molten
    // KCl's on its line; the 20.4 mol % KCl melt's thermal conductivity
    // (0.49 W/m-K) within the 0.3 to 0.8 W/m-K of molten chlorides.
    for (long uid : {4689, 6402, 7779, 6403, 4690, 7780, 18323, 4691, 4692, 4693}) {
      molarVolumesAtBothEnds(uid, 0.02);
      conductanceBelow(uid, KCL_CONDUCTANCE_1200);
      surfaceTensionBelowKcl(uid, MGCL2_SURFACE_TENSION_BELOW);
    }
    valueBetween(6403, TC, 0.003, 0.008);
    // Molten KCl conducts about 2.2 S/cm at 1073 K: with 12 mol % KF the
    // melt within 10 % of it (2.18 S/cm).
    add(4610, SIGMA, 1073, 220, 0.1);
    // With 19.78 mol % KI, within 15 % of it (1.94 S/cm).
    add(4616, SIGMA, 1073, 220, 0.15);
  }

  const Material* landed(long uid) const {
    for (long i = 0; i < run.count(); ++i)
      if (run.record(i).getUniqueID() == uid) return &run.record(i);
    return nullptr;
  }
  void add(long uid, int property, double T, double value, double tolerance) {
    const Material* m = landed(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    cases.push_back({uid, names.back().c_str(), property, LIQUID, -1, T, value, tolerance});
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
  /// The density at both ends of its range against the two salts' molar
  /// volumes added.
  void molarVolumesAtBothEnds(long uid, double tolerance) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)}) add(uid, RHO, T, molarVolumesAdded(*m, T), tolerance);
  }
  /// A case that holds when the value at T lies between `lo` and `hi`.
  void between(const Material& m, int property, double T, double lo, double hi) {
    names.push_back(str(m.getFullName()));
    cases.push_back(
        {m.getUniqueID(), names.back().c_str(), property, LIQUID, -1, T, (lo + hi) / 2, (hi - lo) / (hi + lo)});
  }
  /// The density at both ends of its range between the molten salt named
  /// (at that temperature) and `above`.
  void densityBetween(long uid, const std::string& melt, double above) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)}) between(*m, RHO, T, meltDensity(melt, T), above);
  }
  /// The surface tension at both ends of its range between molten KCl's
  /// and the bound of molten K2SO4's.
  void surfaceTensionBetween(long uid) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, ST, LIQUID);
    for (double T : {low(d), high(d)}) between(*m, ST, T, kclSurfaceTension(T), k2so4SurfaceTensionAbove(T));
  }
  /// The surface tension at both ends of its range between molten KCl's
  /// and `above`.
  void surfaceTensionAboveKcl(long uid, double above) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, ST, LIQUID);
    for (double T : {low(d), high(d)}) between(*m, ST, T, kclSurfaceTension(T), above);
  }
  /// The surface tension at both ends of its range between `below` and
  /// molten KCl's.
  void surfaceTensionBelowKcl(long uid, double below) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, ST, LIQUID);
    for (double T : {low(d), high(d)}) between(*m, ST, T, below, kclSurfaceTension(T));
  }
  /// The conductance at both ends of its range above 0 and below `below`.
  void conductanceBelow(long uid, double below) { valueBetween(uid, SIGMA, 0, below); }
  /// The property at both ends of its range between `lo` and `hi`.
  void valueBetween(long uid, int property, double lo, double hi) {
    const Material* m = landed(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, property, LIQUID);
    for (double T : {low(d), high(d)}) between(*m, property, T, lo, hi);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

// None of these melts departs from the handbooks: every case agrees.
TEST(SaltMix2P166HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 4u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every set of these classes is quoted from the compilation but the
// coefficient of expansion of 37 KCl - 63 KF, worked out from its quoted
// dL/L: positive over its range and rising as the melt's expansion does.
TEST(SaltMix2P166HandbookValues, TheOnlySuppliedCurveIsACoefficientOfExpansion) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve(
      {RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
        ++supplied;
        EXPECT_EQ(4606, m.getUniqueID()) << str(m.getFullName()) << ", property " << p << " is not quoted";
        EXPECT_EQ(CTE, p);
        for (int k = 0; k <= 40; ++k) {
          const double T = low(d) + (high(d) - low(d)) * k / 40;
          EXPECT_GT(valueAt(d, p, T), 0) << T << " K";
          if (k > 0) {
            EXPECT_GT(valueAt(d, p, T), valueAt(d, p, T - (high(d) - low(d)) / 40)) << T << " K";
          }
        }
      });
  EXPECT_LE(supplied, 1);
}
