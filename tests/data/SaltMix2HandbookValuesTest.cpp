// The binary salt mixture melts against well-established molten-salt
// handbook values: each mixture's density near its liquidus (the first
// breakpoint) and at the top of its range against the molar volumes of its
// two salts added, the conductance, viscosity and surface tension of the
// silver halide melts against their class, and the deviations that are the
// sources' own recorded.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2TestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace SaltMix2Test;

const HandbookCheck::Family& mixtures() {
  static const HandbookCheck::Family f(registeredClasses(), MIXTURES_CAPACITY, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// A pure melt's density, rho = a + b T (g/cm3, T in K): the molten-salt
/// density correlations of the handbooks, valid from the melting point
/// (in brackets) up; a few tens of kelvin below it (a supercooled melt
/// within a mixture's range) the line is extended.
struct MeltDensity {
  const char* formula;
  double a, b;
};
const MeltDensity MELT_DENSITIES[] = {
    {"AgCl", 5.505, -9.20e-4},     // (728 K) 4.83 g/cm3 at the melting point
    {"AgBr", 6.307, -1.035e-3},    // (705 K) 5.58
    {"KBr", 2.9525, -8.253e-4},    // (1007 K) 2.12
    {"CsBr", 4.2434, -1.2209e-3},  // (909 K) 3.13
    {"CsCl", 3.7692, -1.065e-3},   // (918 K) 2.79
    {"KCl", 2.1359, -5.831e-4},    // (1044 K) 1.53
    {"LiBr", 3.0658, -6.520e-4},   // (823 K) 2.53
    {"LiCl", 1.8842, -4.328e-4},   // (883 K) 1.50
    {"NaBr", 3.1748, -8.169e-4},   // (1020 K) 2.34
    {"NaCl", 2.1389, -5.426e-4},   // (1074 K) 1.56
    {"RbBr", 3.7390, -1.0718e-3},  // (965 K) 2.70
    {"RbCl", 3.1210, -8.832e-4},   // (988 K) 2.25
    {"AgNO3", 4.4560, -1.0100e-3}, // (485 K) 3.97
    {"PbCl2", 6.112, -1.500e-3},   // (771 K) 4.96
    // Silver nitrate mixes with these nitrates within about 1 % of the
    // molar volumes added.
    {"KNO3", 2.3151, -7.285e-4},   // (607 K) 1.87
    {"NaNO3", 2.3197, -7.151e-4},  // (580 K) 1.90
    {"LiNO3", 2.0680, -5.46e-4},   // (527 K) 1.78
    {"CsNO3", 3.6210, -1.164e-3},  // (687 K) 2.82
    {"TlNO3", 5.8040, -1.874e-3},  // (479 K) 5.00
};

const MeltDensity* meltDensity(const std::string& formula) {
  for (const MeltDensity& d : MELT_DENSITIES)
    if (formula == d.formula) return &d;
  return nullptr;
}

double formulaWeight(const std::string& formula) {
  double w = 0;
  for (const auto& a : atomsOf(formula)) w += a.second * atomicWeights()[a.first];
  return w;
}

/// The density of an ideal mixture of the two melts (molar volumes added);
/// 0 when a salt has no handbook correlation.
double idealDensity(const std::vector<Salt>& salts, double T) {
  double mass = 0, volume = 0;
  for (const Salt& s : salts) {
    const MeltDensity* d = meltDensity(s.formula);
    if (!d) return 0;
    const double x = s.molPercent / 100, w = formulaWeight(s.formula);
    mass += x * w;
    volume += x * w / (d->a + d->b * T);
  }
  return mass / volume;
}

/// Melts of silver halides alone mix nearly ideally (within 2 %); with an
/// alkali halide the excess volume reaches a few per cent.
double densityTolerance(const std::vector<Salt>& salts) {
  for (const Salt& s : salts)
    if (s.formula.rfind("Ag", 0) != 0) return 0.04;
  return 0.02;
}

/// The silver halide melts' class: conductance 2.4 (AgI) to 4.0 S/cm (AgCl)
/// near 850 K, AgBr 3.0, linear in the mole fractions within 15 %;
/// viscosity 1 to 3.5 mPa s; surface tension 0.11 to 0.18 N/m.
const std::map<std::string, double> SILVER_HALIDE_CONDUCTANCE = {{"AgCl", 400}, {"AgBr", 300}, {"AgI", 240}};

bool silverHalides(const std::vector<Salt>& salts) {
  for (const Salt& s : salts)
    if (!SILVER_HALIDE_CONDUCTANCE.count(s.formula)) return false;
  return true;
}

/// The surface tension of a silver salt with an alkali halide: about
/// 0.095 N/m for the alkali halide near its melting point, rising towards
/// the silver halide's 0.145 with the silver salt's mole fraction; lead(II)
/// chloride starts from its own 0.135.
double surfaceTensionClass(const std::vector<Salt>& salts) {
  const double second = salts[1].formula == "PbCl2" ? 0.135 : 0.095;
  const double x = salts[0].molPercent / 100;
  return second + (0.145 - second) * x;
}

/// The viscosity class of a melt over its range, a value and the relative
/// tolerance around it: a few mPa s for the alkali halide mixtures (1 to 5);
/// with lead(II) chloride from about 5.5 mPa s near the eutectic to the
/// silver chloride's 1.4 at 960 K (0.8 to 5.8); the nitrate melts 4.5 mPa s
/// at 500 K, rising as exp(2000 K / T) into the supercooled silver iodide -
/// silver nitrate melts at 400 K (12 mPa s) and with the silver iodide's
/// mole fraction x as 1 + 1.5 x, within 75 %.
struct ViscosityClass {
  double value, tolerance;
};
ViscosityClass viscosityClass(const std::vector<Salt>& salts, double T) {
  for (const Salt& s : salts) {
    if (s.formula == "PbCl2") return {3.3e-3, 0.75};
    if (s.formula.find("NO3") != std::string::npos) {
      double iodide = 0;
      for (const Salt& t : salts)
        if (t.formula == "AgI") iodide += t.molPercent / 100;
      return {4.5e-3 * (1 + 1.5 * iodide) * std::exp(2000 * (1 / T - 1 / 500.0)), 0.75};
    }
  }
  return {3.0e-3, 0.67};
}

/// The aluminium fluoride, alumina and boron oxide melts hold to classes of
/// their own (SaltMix2P039_HandbookValuesTest.cpp): the fluorides and
/// cryolite near 1300 K, the glass-forming borates at hundreds of Pa s.
bool fluorideOrOxideMelt(const std::vector<Salt>& salts) {
  return salts[0].formula == "AlF3" || salts[0].formula == "Al2O3" || salts[0].formula == "B2O3";
}

/// Melts whose viscosity the class above does not cover: the chloro- and
/// bromoaluminates (several times more viscous near their low liquidus,
/// below 1 mPa s as potassium chloride melts near 1170 K) and the
/// tetraalkylammonium thiocyanates (tens to hundreds of mPa s), and the
/// melts of potassium chloride or fluoride first, which near 1000 to 1200 K
/// flow at 0.7 to 1.3 mPa s (molten KCl 1.0 at 1073 K), at or below the
/// class's lower end; their lines' own audits hold them.
bool ownViscosityClass(const std::vector<Salt>& salts) {
  if (salts[0].formula == "KCl" || salts[0].formula == "KF") return true;
  // The potassium metaphosphate - nickel oxide melts, chains of PO3 units
  // the oxide only shortens, flow at tenths of a Pa s near 1150 K
  // (SaltMix2P229_HandbookValuesTest.cpp).
  if (salts[0].formula == "KPO3" && salts[1].formula == "NiO") return true;
  for (const Salt& s : salts)
    if (s.formula == "AlBr3" || s.formula == "AlCl3" || s.formula.find("SCN") != std::string::npos) return true;
  // The potassium metavanadate - vanadium pentoxide melts flow at tens of
  // mPa s (about 40 near 1000 K), as the melts of the oxide do; their
  // line's own audit holds them (SaltMix2P232_HandbookValuesTest.cpp).
  if (salts[0].formula == "KVO3") return true;
  // The potassium hydroxide - potassium carbonate melts (KOH first) flow at
  // about 2 mPa s near 680 K and at 0.85 to 0.87 mPa s at 860 K, below the
  // class's lower end; their line's own audit holds them to the molten
  // hydroxides' class (SaltMix2P226_HandbookValuesTest.cpp).
  if (salts[0].formula == "KOH") return true;
  // The lithium chloride - zinc chloride melts flow as the zinc chloride
  // network lets them, from tenths of a Pa s near their liquidus where
  // ZnCl2 is rich to 1.5 mPa s where LiCl is; the lithium chlorate and
  // perchlorate melts, near 400 to 550 K, at 8 to 60 mPa s, two to five
  // times the nitrate class; their line's own audit holds them
  // (SaltMix2P258_HandbookValuesTest.cpp).
  if (salts[0].formula == "LiCl" && salts[1].formula == "ZnCl2") return true;
  // So do the sodium chloride - zinc chloride melts, from about 0.1 Pa s
  // near 580 K where ZnCl2 is rich to 0.9 mPa s at 1014 K with 68.2 mol %
  // NaCl; the sodium chlorate - sodium nitrate melts near 510 K flow at 5
  // to 9 mPa s, up to twice the nitrate class, as the chlorate's share
  // grows; the sodium fluoride - cryolite melts near 1250 K at 5.6 to
  // 6.3 mPa s, as molten cryolite does, above the class's upper end.  Their
  // line's audit holds the zinc chloride and nitrate melts to molten NaCl
  // and NaNO3 (SaltMix2P297_HandbookValuesTest.cpp).
  if (salts[0].formula == "NaCl" && salts[1].formula == "ZnCl2") return true;
  if (salts[0].formula == "NaClO3" && salts[1].formula == "NaNO3") return true;
  if (salts[0].formula == "NaF" && salts[1].formula == "Na3AlF6") return true;
  if (salts[0].formula == "LiClO3" || salts[0].formula == "LiClO4") return true;
  // The lithium fluoride - cryolite melts flow at 1.75 to 2.1 mPa s near
  // 1180 K, as molten LiF does, and fall to 0.84 to 1.0 mPa s by 1320 K,
  // below the class's lower end and half their salts' mean there; their
  // line's own audit holds them (SaltMix2P264_HandbookValuesTest.cpp).
  if (salts[0].formula == "LiF" && salts[1].formula == "Na3AlF6") return true;
  // The sodium metaborate - sodium metaphosphate melts, borate and
  // phosphate chains, flow at about 1 Pa s near 1120 K and 0.5 at 1220 K;
  // their line's own audit holds them (SaltMix2P285_HandbookValuesTest.cpp).
  if (salts[0].formula == "NaBO2" && salts[1].formula == "NaPO3") return true;
  // The lithium carbonate - potassium carbonate and - sodium carbonate
  // melts (Li2CO3 first) flow at 5 to 7 mPa s near their liquidus (970 to
  // 1040 K), as molten Li2CO3 does near its melting point, above the
  // class's upper end; their line's own audit holds them to the molten
  // carbonates' (SaltMix2P274_HandbookValuesTest.cpp).
  if (salts[0].formula == "Li2CO3" && (salts[1].formula == "K2CO3" || salts[1].formula == "Na2CO3")) return true;
  return fluorideOrOxideMelt(salts);
}

/// The barium salt melts (a barium halide, nitrite, nitrate, oxide,
/// metaphosphate or sulfate first) hold to classes of their own, near
/// molten BaCl2's surface tension (about 0.17 N/m; the metaphosphates'
/// 0.14 to 0.21) and, with caesium chloride, below 1 mPa s at their top
/// temperatures; the nitrite melts rich in barium nitrite flow at several
/// mPa s near their liquidus (SaltMix2P048_HandbookValuesTest.cpp).
bool bariumHalideMelt(const std::vector<Salt>& salts) { return salts[0].formula.rfind("Ba", 0) == 0; }

/// The beryllium fluoride melts are far more viscous and hold a higher
/// surface tension than the alkali halide class; with the beryllium
/// chloride melts (conductance alone) they are checked against FLiBe's own
/// values (SaltMix2P048_HandbookValuesTest.cpp).
bool berylliumMelt(const std::vector<Salt>& salts) { return salts[0].formula.rfind("Be", 0) == 0; }

/// The bismuth salt melts (a bismuth halide, molybdate or sulfide first):
/// the molybdates' surface tension lies above the alkali halide class;
/// they are checked against molten BiCl3's
/// conductance and their supplied curves' trends
/// (SaltMix2P048_HandbookValuesTest.cpp).
bool bismuthMelt(const std::vector<Salt>& salts) { return salts[0].formula.rfind("Bi", 0) == 0; }

/// The calcium salt melts (a calcium chloride, chromate or fluoride
/// first): with caesium chloride near molten CsCl's surface tension (about
/// 0.08 N/m), below the alkali halide class, and the fluoride and oxide
/// melts far above it (0.26 to 0.28 N/m near 1600 K), as viscous as
/// slags; they are checked against their molten salts' densities and
/// conductances (SaltMix2P048_HandbookValuesTest.cpp).
bool calciumMelt(const std::vector<Salt>& salts) { return salts[0].formula.rfind("Ca", 0) == 0; }

/// The cadmium halide melts: their surface tension (about 0.07 N/m near
/// 900 K) lies well below the class of the silver salts; they are checked
/// against the molar volumes of their salts added and their supplied
/// curves' trends (SaltMix2P048_HandbookValuesTest.cpp).
bool cadmiumHalideMelt(const std::vector<Salt>& salts) { return salts[0].formula.rfind("Cd", 0) == 0; }

/// The caesium halide melts (caesium bromide or chloride first): their
/// surface tension, near molten CsCl's (about 0.08 N/m near 1000 K), lies
/// below the class of the silver salts; they are checked against the molar
/// volumes of their salts added and the molten salts they are richest in
/// (SaltMix2P120_HandbookValuesTest.cpp).
bool caesiumHalideMelt(const std::vector<Salt>& salts) { return salts[0].formula.rfind("Cs", 0) == 0; }

/// A melt whose first salt is a potassium salt: its surface tension starts
/// from the potassium salt's own (molten KCl 0.098 N/m at 1073 K, KNO3 0.11
/// at 600 K) and follows its partner, not the silver salts' class; each
/// line's own audit holds it to the salts' values.
bool potassiumMelt(const std::vector<Salt>& salts) { return salts[0].formula.rfind("K", 0) == 0; }

/// The sources' own deviations: the case of a quoted set that parts from
/// its class by more than the case's tolerance.
struct SourcesOwn {
  long uid;
  int property;
  double T;
};
const SourcesOwn SOURCES_OWN[] = {
    // 56 KNO3 - 44 NaNO3 (18862): the review's density as it prints it,
    // 7.13 g/cm3 at 511 K and 3.59 at 873 K, four and two times the molar
    // volumes added, and its viscosity, 0.454 Pa s at 530 K and 0.099 at
    // 833 K, a hundred times a nitrate melt's; kept as quoted (the class's
    // test, SaltMix2P221_P222Test.cpp, holds them to the review's relations).
    {18862, RHO, 511},
    {18862, RHO, 873.15},
    {18862, VIS, 530},
    {18862, VIS, 833.15},
    // 72.7 NaClO3 - 27.3 NaNO3: the compilation's surface tension, 0.0976
    // N/m at 520 K and 0.0956 at 550 K, about 26 % below the class that
    // rises with the first salt's share, as the sodium salts' own tensions
    // (molten NaNO3 about 0.117 N/m at 580 K) have it; kept as quoted.
    {5601, ST, 520},
    {5601, ST, 550},
    // 10 AgNO3 - 90 CsNO3: the compilation's estimated viscosity runs down
    // to 550 K, 137 K below cesium nitrate's melting point, with the
    // cesium-rich melts' steeper rise (2500 K / T); there it is 5.7 mPa s,
    // 82 % above the nitrate class, at 670 K within it.
    {3664, VIS, 550},
    // 80.03 LaCl3 - 19.97 LiCl: the compilation's viscosity, estimated from
    // the neighbouring melts, runs down to 1086 K, 45 K below lanthanum
    // chloride's melting point; there it is 6.0 mPa s, 100 % above the
    // class, at 1193.16 K (3.7 mPa s) within it.  Kept as quoted (its line's
    // own audit, SaltMix2P242_HandbookValuesTest.cpp, holds it).
    {8041, VIS, 1086},
    // 1.3 K2ZrF6 - 98.7 Na2B4O7: the compilation's viscosity of the
    // glass-forming sodium tetraborate melt, 3.1 Pa s at 1050 K and 0.20 at
    // 1220 K, a thousand and 64 times the fluoride class; kept as quoted
    // (its line's own audit, SaltMix2P242_HandbookValuesTest.cpp, holds it
    // to molten borax's).
    {8828, VIS, 1050},
    {8828, VIS, 1220},
    // 12 LiBr - 88 LiCl: the compilation's surface tension runs down to
    // 900 K, 17 K above lithium chloride's melting point, with molten
    // LiCl's high tension: 0.138 N/m there, 36 % above the class; kept as
    // quoted (its line's own audit, SaltMix2P242_HandbookValuesTest.cpp,
    // holds it to molten LiCl's).
    {5208, ST, 900},
    // 88.6 LaCl3 - 11.4 LiCl: the compilation's viscosity, estimated from
    // the neighbouring melts, 6.3 mPa s at 1114 K, 112 % above the class,
    // as the lanthanum-rich melt flows near lanthanum chloride's melting
    // point; at 1213.16 K (3.9 mPa s) within it.  Kept as quoted (its line's
    // own audit, SaltMix2P242_HandbookValuesTest.cpp, holds it).
    {5188, VIS, 1114},
    // 45.2 CsCl - 54.8 PbCl2: the caesium chloride - lead chloride melts
    // expand on mixing; the compilation's line lies 4.2 % below the molar
    // volumes added at 1070 K (SaltMix2P120_HandbookValuesTest.cpp).
    {4394, RHO, 1070},
    // 15 KClO4 - 85 LiClO4: the compilation's viscosity, estimated from the
    // neighbouring melts, runs down to 524 K, 15 K above lithium
    // perchlorate's melting point; there it is 6.4 mPa s, 112 % above the
    // class, at 682 K (2.3 mPa s) within it.
    {4818, VIS, 524},
    // 96 K2B4O7 - 4 NiO: the correlations' viscosity of the potassium
    // tetraborate melt, a glass-forming borate, 7.7 mPa s at 1123 K and
    // 6.1 at 1173.16 K, 157 % and 103 % above the alkali halide class;
    // kept as quoted (its line's own audit, SaltMix2P233_HandbookValuesTest.cpp,
    // holds the borate melts).
    {8821, VIS, 1123},
    {8821, VIS, 1173.16},
    // 5 K2CO3 - 95 Li2CO3: the correlations' viscosity of the lithium
    // carbonate melt, 6.3 mPa s at 1023 K, 109 % above the alkali halide
    // class, as molten Li2CO3 near its melting point flows; at 1174 K
    // (4.0 mPa s) within it.  Kept as quoted (its line's own audit,
    // SaltMix2P233_HandbookValuesTest.cpp, holds the carbonate melts).
    {8825, VIS, 1023},
    // 25 K2CO3 - 75 Na2CO3: the correlations' viscosity estimated from the
    // neighbouring melts, 5.3 mPa s at 1022 K, 76 % above the alkali
    // halide class; at 1177 K (3.4 mPa s) within it.  Kept as quoted (its line's own audit holds
    // the carbonate melts).
    {6489, VIS, 1022},
    // 42 K2CO3 - 58 Na2CO3: the same, 5.2 mPa s at 1020 K, 72 % above the
    // class; at 1180 K (3.3 mPa s) within it.  Kept as quoted.
    {6490, VIS, 1020},
    // 16 and 30 mol % KNO3 - LiClO4: the correlations' viscosities of the
    // melts rich in lithium perchlorate, 10.5 mPa s at 500 K and 4.7 at
    // 580 K, 133 % and 83 % above the nitrate class, and 2.6 mPa s at 700
    // K (82 %), as the 15 KClO4 - 85 LiClO4 melt's.
    {4996, VIS, 500},
    {4996, VIS, 700},
    {4997, VIS, 580},
    // 20 KNO3 - 80 LiNO3: the correlations' density lies 4.3 % above the
    // molar volumes added at 555 K (its estimated neighbour at 25 mol %
    // the mean of it and 30 mol %'s line).
    {5002, RHO, 555},
    // 68.7 K2TiF6 - 31.3 NaCl: the correlations' viscosity, measured on
    // 69 mol %, runs to 6.7 mPa s at 940 K, 124 % above the class, as the
    // fluorotitanate grows viscous towards its liquidus; at 1170 K
    // (2.9 mPa s) within it.  Kept as quoted.
    {8020, VIS, 940},
    // The lanthanum chloride and lithium halide melts of zDefine2SaltMixP246
    // on (their line's own audit, SaltMix2P242_HandbookValuesTest.cpp, holds
    // them to their salts'): 84.86 LaCl3 - 15.14 NaCl, measured on 85 mol %,
    // holds 0.104 N/m at 1248.16 K, as molten NaCl does there, 25 % below
    // the class.
    {5196, ST, 1248.16},
    // 12 LiBr - 88 LiF: the correlations' surface tension of the melt rich
    // in lithium fluoride, 0.211 N/m at 1110 K and 0.195 at 1280 K, as
    // molten LiF's (0.24) less the bromide's pull, about twice the class.
    {5215, ST, 1110},
    {5215, ST, 1280},
    // 63 LiBr - 37 LiI: the correlations' estimated surface tension falls to
    // 0.095 N/m at 1106 K, 3 % below the mean of molten LiBr's and LiI's
    // there and 25 % below the class.
    {8055, ST, 1106},
    // 50 LiCl - 50 LiF: the correlations' surface tension of the melt half
    // lithium fluoride, 0.171 N/m at 1020 K and 0.159 at 1160 K, 43 % and
    // 32 % above the class.
    {5230, ST, 1020},
    {5230, ST, 1160},
    // The correlations' surface tensions of the lithium halide - lithium
    // iodide melts rich in the other halide fall to 0.095 to 0.103 N/m at
    // the top of their ranges (1106 to 1116 K), 25 % to 26 % below the
    // class: 75 LiBr - 25 LiI measured and 88 LiBr - 12 LiI estimated,
    // within 3 % of the mean of the molten salts' there, and 61.2 and
    // 88 mol % LiCl with LiI, given the bromide melts' estimates, 10 % and
    // 11 % below it.
    {5224, ST, 1110},
    {8056, ST, 1116},
    {8066, ST, 1106},
    {8067, ST, 1116},
    // The lithium chloride melts of zDefine2SaltMixP252 on, the
    // correlations' own, kept as quoted:
    // with lithium carbonate (30 to 60 mol % LiCl) 0.150 to 0.171 N/m, 27 %
    // to 43 % above the class, toward molten Li2CO3's (about 0.24 N/m near
    // its melting point, 996 K); the equimolar melt's viscosity 5.1 mPa s
    // at the bottom of its range (892 K), 68 % above the class, as the
    // carbonate-rich melts flow near their liquidus;
    {8835, ST, 970},
    {8835, ST, 1050},
    {5241, VIS, 892},
    {5241, ST, 930},
    {5241, ST, 1030},
    {5242, ST, 890},
    {5242, ST, 970},
    // with magnesium chloride (22.6 to 84 mol % LiCl) 0.070 to 0.102 N/m,
    // 25 % to 34 % below the class, toward molten MgCl2's (about 0.07 N/m
    // near 1000 K), rising with LiCl (SaltMix2P252_P253Test.cpp);
    {5247, ST, 962},
    {5247, ST, 1080},
    {6535, ST, 950},
    {6535, ST, 1060},
    {8837, ST, 952},
    {8837, ST, 1063.16},
    {5248, ST, 970},
    {5248, ST, 1080},
    {6536, ST, 940},
    {6536, ST, 1040},
    {8838, ST, 951},
    {8838, ST, 1052},
    {5249, ST, 980},
    {5249, ST, 1080},
    {8068, ST, 945},
    {8068, ST, 1045},
    {6537, ST, 920},
    {6537, ST, 1020},
    {5250, ST, 943},
    {5250, ST, 1027},
    {8839, ST, 971},
    {8839, ST, 1035},
    {8069, ST, 982},
    {8069, ST, 1038.16},
    {8840, ST, 985},
    {8840, ST, 1039},
    {5251, ST, 990},
    {5251, ST, 1040},
    {6538, ST, 1040},
    {8070, ST, 1042},
    // with rubidium chloride (50 and 75 mol % LiCl) 0.90 and 0.88 mPa s at
    // the top of their ranges (near 1085 K), below the class's lower end
    // as the molten alkali chlorides flow there (molten KCl 1.0 mPa s at
    // 1073 K), within it at the bottom;
    {5266, VIS, 1088.71},
    {8844, VIS, 1083.16},
    // with zinc chloride (10.9 and 18.6 mol % LiCl) 0.39 and 0.25 Pa s near
    // 575 K, 15 and 17 mPa s near 740 K: the network melts of molten ZnCl2,
    // a glass former, far more viscous than the alkali halide class.
    {8845, VIS, 577},
    {8845, VIS, 755.41},
    {5272, VIS, 570},
    {5272, VIS, 716},
    // The lithium chlorate - lithium nitrate melts of zDefine2SaltMixP259
    // on: the correlations' surface tensions, 0.088 to 0.093 N/m between
    // 400 and 440 K (measured, or estimated from the neighbouring melts),
    // 30 % to 39 % below the class, which the chlorate melts do not follow.
    {5284, ST, 400}, {5284, ST, 440}, {8092, ST, 402}, {8092, ST, 439}, {8093, ST, 408},
    {8093, ST, 433.16}, {5285, ST, 410}, {5285, ST, 430}, {8094, ST, 410}, {8094, ST, 430},
    {8853, ST, 410}, {8853, ST, 430}, {5286, ST, 410}, {5286, ST, 430}, {8854, ST, 410},
    {8854, ST, 430}, {6545, ST, 410}, {6545, ST, 430}, {6546, ST, 410}, {6546, ST, 430},
    // The lithium fluoride - lithium iodide melts rich in the fluoride hold
    // 0.153 to 0.168 N/m at the foot of their ranges (690, 893 and 1080 K
    // for 50, 63 and 75 mol % LiF), 27 % to 28 % above the class, on the way
    // to molten LiF's 0.24; 60 LiF - 40 NaF 0.225 N/m at 973 K and 0.200 at
    // 1226 K, as the molten alkali fluorides (LiF 0.24, NaF 0.19 near their
    // melting points) hold, 60 % to 80 % above it.
    {5297, ST, 690}, {8119, ST, 893}, {5298, ST, 1080}, {5304, ST, 973}, {5304, ST, 1226},
    // The lithium fluoride - thorium fluoride melts of zDefine2SaltMixP266
    // and zDefine2SaltMixP267 hold 0.208 to 0.270 N/m between 959 and
    // 1465 K (50 to 96.8 mol % LiF), as molten LiF (about 0.24 near its
    // melting point) does, 45 % to 100 % above the class.
    {6547, ST, 1152}, {6547, ST, 1232}, {8130, ST, 1092}, {8130, ST, 1183.16}, {8131, ST, 1053},
    {8131, ST, 1139}, {8132, ST, 982}, {8132, ST, 1112}, {5323, ST, 959}, {5323, ST, 1102},
    {5324, ST, 969}, {5324, ST, 1132}, {8133, ST, 1077}, {8133, ST, 1465},

    // The lithium nitrate - rubidium nitrate melt of 80 mol % LiNO3
    // (zDefine2SaltMixP273): the correlations' surface tension, estimated
    // from the neighbouring melts, 0.1016 N/m at 692 K, 24.7 % below the
    // class there, as the lithium-rich nitrate melts' tension falls with
    // temperature; at 512 K within it.
    {5367, ST, 692},

    // The lithium carbonate, molybdate, sulfate and tungstate melts of
    // zDefine2SaltMixP274 on, their sources' own, kept as quoted (their
    // line's own audit, SaltMix2P274_HandbookValuesTest.cpp, holds the
    // carbonate and sulfate melts to their salts'):
    // the lithium carbonate - potassium carbonate melts of the 1979 survey
    // and the lithium carbonate - sodium carbonate melts of the
    // correlations, 0.18 to 0.25 N/m, 51 % to 117 % above the class, as the
    // molten alkali carbonates hold (Li2CO3 about 0.24 N/m near 1100 K,
    // Na2CO3 0.21 near 1150 K);
    {18287, ST, 840}, {18287, ST, 1080}, {18288, ST, 800}, {18288, ST, 1173.15}, {18291, ST, 842},
    {18291, ST, 1173.15}, {18292, ST, 965}, {18292, ST, 1173.15}, {18293, ST, 965}, {18293, ST, 1173.15},
    {18294, ST, 965}, {18294, ST, 1173.15}, {18295, ST, 965}, {18295, ST, 1173.15}, {18296, ST, 990},
    {18296, ST, 1173.15}, {5379, ST, 1090}, {5379, ST, 1170}, {5380, ST, 1030}, {5380, ST, 1170}, {5381, ST, 970},
    {5381, ST, 1170}, {5382, ST, 900}, {5382, ST, 1180}, {5383, ST, 830}, {5383, ST, 1190}, {5384, ST, 830},
    {5384, ST, 1010}, {5385, ST, 862}, {5385, ST, 1076}, {5386, ST, 910}, {5386, ST, 1170}, {5387, ST, 950},
    {5387, ST, 1180}, {5388, ST, 990}, {5388, ST, 1190},

    // the lithium molybdate melts with molybdenum trioxide from 40 mol %
    // Li2MoO4 and with sodium molybdate, 0.14 to 0.24 N/m, 25 % to 109 %
    // above the class, rising with the alkali molybdate toward the molten
    // alkali molybdates' (about 0.2 N/m and more near their liquidus);
    {6562, ST, 920}, {5392, ST, 926}, {5393, ST, 957}, {6563, ST, 980}, {5394, ST, 995}, {5395, ST, 1034},
    {6564, ST, 1040}, {5396, ST, 1096}, {5396, ST, 1282}, {5397, ST, 870}, {5397, ST, 1070}, {5398, ST, 770},
    {5398, ST, 950}, {5399, ST, 830}, {5399, ST, 990}, {5400, ST, 810}, {5400, ST, 990}, {5401, ST, 890},
    {5401, ST, 1070},

    // the lithium sulfate melts with sodium chloride, rubidium chloride and
    // sodium metaphosphate, 0.15 to 0.21 N/m, 24 % to 97 % above the class,
    // toward molten Li2SO4's (about 0.22 N/m at 1173 K);
    {6566, ST, 1173}, {6567, ST, 1173}, {6568, ST, 1173}, {6568, ST, 1373.16}, {6569, ST, 1173},
    {6569, ST, 1373.16}, {6570, ST, 1173}, {6570, ST, 1373.16}, {6571, ST, 1173}, {6571, ST, 1373.16},
    {6572, ST, 1173}, {6572, ST, 1373.16}, {5402, ST, 780}, {5402, ST, 980}, {6577, ST, 1173}, {6578, ST, 1173},
    {6578, ST, 1373.16}, {6579, ST, 1173}, {6579, ST, 1373.16}, {6580, ST, 1173}, {6580, ST, 1373.16},
    {6581, ST, 1173}, {6581, ST, 1373.16}, {6582, ST, 1173}, {6582, ST, 1373.16}, {6583, ST, 1173},
    {6583, ST, 1373.16}, {6584, ST, 1173}, {6584, ST, 1373.16},

    // the lithium tungstate melts with sodium tungstate and tungsten
    // trioxide, 0.18 to 0.22 N/m, 44 % to 88 % above the class, as the
    // molten alkali tungstates hold.
    {5408, ST, 1173}, {5408, ST, 1373.16}, {5409, ST, 1173}, {5409, ST, 1373.16}, {5410, ST, 1173},
    {5410, ST, 1373.16}, {5411, ST, 1173}, {5411, ST, 1373.16}, {5412, ST, 1173}, {5412, ST, 1373.16},
    {5413, ST, 1173}, {5413, ST, 1373.16}, {5415, ST, 1120}, {5415, ST, 1200}, {5416, ST, 1060}, {5416, ST, 1220},
    {5417, ST, 1000}, {5417, ST, 1240}, {5418, ST, 1026}, {5418, ST, 1250}, {5419, ST, 1050}, {5419, ST, 1259},

    // The magnesium chloride melts with sodium chloride and rubidium
    // chloride of zDefine2SaltMixP282 on, the correlations' own, kept as
    // quoted (their line's own audit, SaltMix2P280_HandbookValuesTest.cpp,
    // holds the melts richest in one salt to molten NaCl's and MgCl2's):
    // 40 and 41.8 mol % MgCl2 - NaCl flow at 0.95 mPa s at 1073 K, 68 %
    // below the class, as molten NaCl does (about 1 mPa s near 1100 K);
    {6588, VIS, 1073.16}, {5442, VIS, 1073.16},
    // the sodium chloride melts from 40 mol % MgCl2 hold 0.068 to 0.089 N/m,
    // 24 % to 52 % below the class, falling with MgCl2 toward molten
    // MgCl2's (about 0.067 N/m near 1000 K);
    {6588, ST, 1170}, {5442, ST, 1170}, {18319, ST, 980}, {18319, ST, 1170}, {6589, ST, 980}, {6589, ST, 1170},
    {5443, ST, 980}, {5443, ST, 1170}, {6590, ST, 980}, {6590, ST, 1170}, {5444, ST, 980}, {5444, ST, 1170},
    {6591, ST, 980}, {6591, ST, 1170}, {5445, ST, 980}, {5445, ST, 1170}, {6592, ST, 980}, {6592, ST, 1170},
    {5446, ST, 980}, {5446, ST, 1170}, {6593, ST, 980}, {6593, ST, 1170},
    // so do the rubidium chloride melts from 24.5 mol % MgCl2, 0.066 to
    // 0.080 N/m, 25 % to 54 % below the class.
    {6596, ST, 1030}, {6596, ST, 1120}, {6597, ST, 1030}, {6597, ST, 1110}, {6598, ST, 970}, {6598, ST, 1080},
    {6599, ST, 1030}, {6599, ST, 1110}, {6600, ST, 1010}, {6600, ST, 1090}, {6601, ST, 1010}, {6601, ST, 1070},
    {6602, ST, 1030}, {6602, ST, 1110}, {6603, ST, 1030}, {6603, ST, 1100},

    // 80 MoO3 - 20 Na2MoO4 (6608): the correlations' surface tension falls
    // to 0.090 N/m at 1260 K, 34 % below the class, as molybdenum trioxide
    // lowers that of molten Na2MoO4 (about 0.2 N/m).
    {6608, ST, 1260},

    // The lithium carbonate - potassium carbonate melts of 10 to 30 mol %
    // Li2CO3 of zDefine2SaltMixP273, the 1979 survey's own: 0.17 to 0.19
    // N/m, 58 % to 74 % above the class, as the molten alkali carbonates
    // hold (K2CO3 about 0.17 N/m near 1200 K).
    {18283, ST, 1114}, {18283, ST, 1173.15}, {18284, ST, 1114}, {18284, ST, 1173.15}, {18285, ST, 931},
    {18285, ST, 1173.15},

    // The sodium chloride melts of zDefine2SaltMixP297 on, the
    // correlations' own, kept as quoted (their line's own audit,
    // SaltMix2P297_HandbookValuesTest.cpp, holds them to molten NaCl's,
    // PbCl2's and RbCl's): the lead chloride melts' lines run from about
    // 1000 K to 1470 K, above lead chloride's boiling point (1223 K),
    // falling 1e-4 N/(m K) from molten PbCl2's 0.138 N/m near 773 K to
    // 0.058-0.103 N/m, 25 % to 59 % below the class;
    {8290, ST, 1102}, {8290, ST, 1464}, {8291, ST, 1034}, {8291, ST, 1468.16}, {5546, ST, 1470}, {8292, ST, 1470},
    {5547, ST, 1470}, {8293, ST, 1470}, {5548, ST, 1470}, {8294, ST, 1471},
    // the praseodymium chloride melts from 63 mol % NaCl hold 0.096 to
    // 0.100 N/m near 1210 K, 24 % to 28 % below the class, as molten NaCl
    // does there (about 0.104 N/m);
    {8296, ST, 1203.16}, {6623, ST, 1202}, {5552, ST, 1205}, {8297, ST, 1214}, {5553, ST, 1214.3},
    // the rubidium chloride melts, 0.059 to 0.097 N/m, 25 % to 45 % below
    // the class, falling toward molten RbCl's (about 0.08 N/m at 1170 K).
    {5554, ST, 900}, {5554, ST, 1170}, {5555, ST, 1170}, {5556, ST, 1170},
    // The sodium fluoride - zirconium fluoride melts of
    // zDefine2SaltMixP308, the correlations' own, kept as quoted (their
    // line's own audit, SaltMix2P308_HandbookValuesTest.cpp, holds them to
    // molten NaF's): 53 NaF - 47 ZrF4 flows at 7.5 mPa s at 873 K, 149 %
    // above the class, as the zirconium fluoride melts do near their
    // liquidus, at 1073.16 K (3.2 mPa s) within it; 90 NaF - 10 ZrF4 holds
    // 0.175 N/m at 1222 K, 25 % above the class, near molten NaF's (about
    // 0.19 N/m there).
    {8883, VIS, 873}, {6626, ST, 1222},

    // The sodium hydroxide - sodium arsenate and - sodium antimonate melts of zDefine2SaltMixP321, the correlations'
    // own, kept as quoted: 5.9 to 39 mPa s between 650 and 750 K, 2 to 13 times the class, the arsenate and antimonate
    // anions thickening the hydroxide melt (molten NaOH a few mPa s near its melting point).
    {8887, VIS, 730}, {8888, VIS, 650}, {8889, VIS, 650}, {8889, VIS, 750}, {8890, VIS, 650}, {8890, VIS, 750},
    {8891, VIS, 650}, {8891, VIS, 750}, {8892, VIS, 650}, {8892, VIS, 750}, {8893, VIS, 650}, {8893, VIS, 750},

    // The phosphate melts of zDefine2SaltMixP321 on, the correlations' own, kept as quoted: sodium metaphosphate with
    // sodium and rubidium sulfate, sodium pyrophosphate, zinc oxide and zinc metaphosphate, and zinc metaphosphate
    // with sodium oxide and zinc oxide hold 0.16 to 0.32 N/m, 25 % to 182 % above the class, as phosphate melts do
    // (molten NaPO3 about 0.19 N/m near 1000 K); the zinc oxide - zinc metaphosphate melts' tension rises with
    // temperature, as their source notes.
    {5747, ST, 940}, {5747, ST, 1120}, {5748, ST, 910}, {5748, ST, 1030}, {5749, ST, 898}, {5749, ST, 1030},
    {5750, ST, 887}, {5750, ST, 1030}, {5751, ST, 882}, {5751, ST, 1030}, {5752, ST, 880}, {5752, ST, 1030},
    {6630, ST, 1000}, {6630, ST, 1140}, {6631, ST, 910}, {6631, ST, 1090}, {8894, ST, 891}, {8894, ST, 1081},
    {6632, ST, 850}, {6632, ST, 1060}, {6633, ST, 910}, {6633, ST, 970}, {5766, ST, 810}, {5767, ST, 870},
    {5780, ST, 1270}, {5780, ST, 1360}, {5781, ST, 1090}, {5781, ST, 1360}, {5782, ST, 970}, {5782, ST, 1360},
    {6634, ST, 1222}, {6634, ST, 1347}, {5783, ST, 1216}, {5783, ST, 1348.16}, {6635, ST, 1170}, {6635, ST, 1350},
    {5784, ST, 1163}, {5784, ST, 1350}, {5785, ST, 1160}, {5785, ST, 1350}, {5786, ST, 1150}, {5786, ST, 1350},
    {6636, ST, 1130}, {6636, ST, 1350}, {6637, ST, 1110}, {6637, ST, 1310}, {6638, ST, 1090}, {6638, ST, 1310},
    {5787, ST, 1090}, {6640, ST, 1074}, {6639, ST, 1070}, {5807, ST, 1225}, {5807, ST, 1430}, {6641, ST, 1200},
    {6641, ST, 1440}, {5808, ST, 1200}, {5808, ST, 1427}, {6642, ST, 1200}, {6642, ST, 1380}, {5809, ST, 1176},
    {5809, ST, 1357}, {6643, ST, 1170}, {6643, ST, 1350}, {5810, ST, 1290}, {5810, ST, 1380}, {6666, ST, 1370},
    {6666, ST, 1450}, {6667, ST, 1350}, {6667, ST, 1450}, {6668, ST, 1350}, {6668, ST, 1450}, {6669, ST, 1350},
    {6669, ST, 1450}, {6670, ST, 1290}, {6670, ST, 1450}, {6671, ST, 1270}, {6671, ST, 1370},

    // The glass-forming melts, the correlations' own, kept as quoted: sodium metaphosphate - pyrophosphate (22 mPa s
    // to 0.49 Pa s), sodium metavanadate - vanadium pentoxide (9.6 to 95 mPa s), borax - tungsten trioxide (58 mPa s
    // to 1.5 Pa s), sodium pyrophosphate - tungsten trioxide (18 to 69 mPa s) and 48 PbF2 - 52 PbO (0.25 to 0.56 Pa
    // s): the chains and networks of the phosphate, vanadate, borate and lead oxide make them flow at 2 to 500 times
    // the salt class, as such melts do.
    {8894, VIS, 1240}, {8894, VIS, 1370}, {6632, VIS, 1234}, {6632, VIS, 1336}, {6633, VIS, 1233},
    {6633, VIS, 1328.16}, {8895, VIS, 1230}, {8895, VIS, 1310}, {8896, VIS, 1030}, {8896, VIS, 1370},
    {5760, VIS, 1089}, {5760, VIS, 1297}, {8897, VIS, 1110}, {8897, VIS, 1270}, {5761, VIS, 1010}, {5761, VIS, 1290},
    {8902, VIS, 930}, {8902, VIS, 1320}, {8898, VIS, 870}, {8898, VIS, 1110}, {5762, VIS, 875}, {5762, VIS, 1110},
    {5763, VIS, 939}, {5763, VIS, 1110}, {8899, VIS, 950}, {8899, VIS, 1110}, {5764, VIS, 961}, {5764, VIS, 1195},
    {8900, VIS, 970}, {8900, VIS, 1270}, {5765, VIS, 982}, {5765, VIS, 1176}, {8901, VIS, 990}, {8901, VIS, 1110},
    {8382, VIS, 944}, {8382, VIS, 1152}, {8383, VIS, 966}, {8383, VIS, 1157}, {8384, VIS, 979}, {8384, VIS, 1160},
    {8385, VIS, 980}, {8385, VIS, 1160}, {8386, VIS, 1013}, {8386, VIS, 1160}, {8387, VIS, 1026}, {8387, VIS, 1160},
    {5788, VIS, 1040}, {5788, VIS, 1160}, {8388, VIS, 1035}, {8388, VIS, 1160}, {8389, VIS, 1021}, {8389, VIS, 1160},
    {8390, VIS, 998}, {8390, VIS, 1160}, {8903, VIS, 980}, {8903, VIS, 1160}, {8391, VIS, 978}, {8391, VIS, 1160},
    {5789, VIS, 961}, {5789, VIS, 1160}, {8392, VIS, 937}, {8392, VIS, 1160}, {8393, VIS, 920}, {8393, VIS, 1160},
    {5790, VIS, 920}, {5790, VIS, 1160}, {8394, VIS, 920}, {8394, VIS, 1160}, {5791, VIS, 920}, {5791, VIS, 1160},
    {5794, VIS, 1123}, {5794, VIS, 1373.16}, {5795, VIS, 1123}, {5795, VIS, 1373.16}, {5796, VIS, 1123},
    {5796, VIS, 1373.16}, {5797, VIS, 1123}, {5797, VIS, 1373.16}, {5798, VIS, 1123}, {5798, VIS, 1373.16},
    {5799, VIS, 1123}, {5799, VIS, 1373.16}, {5800, VIS, 1123}, {5800, VIS, 1373.16}, {5801, VIS, 1123},
    {5801, VIS, 1373.16}, {5802, VIS, 1123}, {5802, VIS, 1373.16}, {5803, VIS, 1123}, {5803, VIS, 1373.16},
    {5804, VIS, 1123}, {5804, VIS, 1373.16}, {5805, VIS, 1123}, {5805, VIS, 1373.16}, {5806, VIS, 1123},
    {5806, VIS, 1373.16}, {5833, VIS, 1230}, {5833, VIS, 1370}, {5834, VIS, 1230}, {5834, VIS, 1370},
    {5835, VIS, 1230}, {5835, VIS, 1370}, {5836, VIS, 1230}, {5836, VIS, 1370}, {5837, VIS, 1230}, {5837, VIS, 1370},
    {5838, VIS, 1230}, {5838, VIS, 1370}, {5839, VIS, 1230}, {5839, VIS, 1370}, {5840, VIS, 1230}, {5840, VIS, 1370},
    {5841, VIS, 1230}, {5841, VIS, 1370}, {5842, VIS, 1256}, {5842, VIS, 1370}, {5843, VIS, 1280}, {5843, VIS, 1370},
    {5844, VIS, 1280}, {5844, VIS, 1370}, {5845, VIS, 1280}, {5845, VIS, 1370}, {5846, VIS, 1280}, {5846, VIS, 1370},
    {8907, VIS, 880}, {8907, VIS, 1200},

    // The sulfate, tungstate, borate and molybdate melts, the correlations' own, kept as quoted: sodium sulfate with
    // rubidium sulfate, sodium tungstate, borax and sodium pyrophosphate with tungsten trioxide, lead molybdate with
    // lead oxide hold 0.13 to 0.24 N/m, 24 % to 73 % above the class, as molten sulfates and tungstates (about 0.19 to
    // 0.2 N/m near their melting points) and lead oxide (about 0.13 N/m) do.
    {6644, ST, 1080}, {6645, ST, 980}, {5818, ST, 1130}, {5818, ST, 1280}, {5819, ST, 1120}, {5819, ST, 1270},
    {5820, ST, 1110}, {5820, ST, 1260}, {6653, ST, 1100}, {6653, ST, 1250}, {6654, ST, 1100}, {6654, ST, 1220},
    {5821, ST, 1070}, {5821, ST, 1250}, {5822, ST, 1040}, {5822, ST, 1250}, {5793, ST, 1070}, {5793, ST, 1370},
    {5794, ST, 1070}, {5794, ST, 1370}, {5795, ST, 1070}, {5795, ST, 1370}, {5796, ST, 1071}, {5796, ST, 1372},
    {5797, ST, 1073}, {5797, ST, 1373.16}, {5798, ST, 1071}, {5798, ST, 1372}, {5799, ST, 1070}, {5799, ST, 1370},
    {5800, ST, 1070}, {5800, ST, 1370}, {5801, ST, 1070}, {5801, ST, 1370}, {5802, ST, 1070}, {5802, ST, 1370},
    {5803, ST, 1070}, {5803, ST, 1370}, {5804, ST, 1070}, {5804, ST, 1370}, {5805, ST, 1070}, {5805, ST, 1370},
    {5806, ST, 1070}, {5806, ST, 1370}, {5832, ST, 1120}, {5832, ST, 1360}, {5833, ST, 1120}, {5833, ST, 1360},
    {5834, ST, 1120}, {5834, ST, 1360}, {5835, ST, 1120}, {5835, ST, 1360}, {5836, ST, 1120}, {5836, ST, 1360},
    {5837, ST, 1120}, {5837, ST, 1360}, {5838, ST, 1200}, {5838, ST, 1366.51}, {5839, ST, 1270}, {5839, ST, 1370},
    {5840, ST, 1270}, {5840, ST, 1370}, {5841, ST, 1270}, {5841, ST, 1370}, {5842, ST, 1270}, {5842, ST, 1370},
    {5843, ST, 1270}, {5843, ST, 1370}, {5844, ST, 1270}, {5844, ST, 1370}, {5845, ST, 1270}, {5845, ST, 1370},
    {5846, ST, 1275}, {5846, ST, 1370}, {5894, ST, 1300}, {5894, ST, 1400}, {5895, ST, 1140}, {5895, ST, 1220},
    {5896, ST, 1280}, {5896, ST, 1360},

    // The ammonium dihydrogen phosphate - ammonium nitrate melts at 440 and 450 K, the correlations' own, kept as
    // quoted: 13 to 27 mPa s, 80 % to 242 % above the nitrate class, the hydrogen-bonded phosphate thickening the melt
    // as its share grows.
    {5866, VIS, 440}, {5866, VIS, 450}, {5867, VIS, 440}, {5867, VIS, 450}, {5868, VIS, 440}, {5868, VIS, 450},

    // The lead bromide - lead chloride melts near 700 K, the correlations' own, kept as quoted: 5.9 to 6.6 mPa s, 79 %
    // to 100 % above the lead chloride class, as the lead halides flow a little above their melting points (PbBr2 644
    // K, PbCl2 771 K).
    {5871, VIS, 709}, {8905, VIS, 700}, {8436, VIS, 700}, {8906, VIS, 700}, {8437, VIS, 700}, {5872, VIS, 700},

    // 50 and 75 mol % RbBr - RbCl, the correlations' own, kept as quoted: 0.078 to 0.090 N/m, 25 % to 41 % below the
    // class, as the molten rubidium halides hold (RbCl about 0.08 N/m at 1170 K).
    {5900, ST, 1000}, {5900, ST, 1170}, {5901, ST, 1000}, {5901, ST, 1140},

    // The tin tetrachloride - titanium tetrachloride liquids at 293 to 333 K, molecular liquids, the correlations'
    // own, kept as quoted: 0.59 to 0.91 mPa s, 70 % to 80 % below the class, as the tetrachlorides flow (TiCl4 about
    // 0.8 mPa s at 293 K).
    {5963, VIS, 293}, {5963, VIS, 333.16}, {5964, VIS, 293}, {5964, VIS, 333.16}, {5965, VIS, 293},
    {5965, VIS, 333.16}, {5966, VIS, 293}, {5966, VIS, 333.16},

    // The thallium halide melts at the top of their ranges (1073 to 1174 K), the correlations' own, kept as quoted:
    // 0.86 to 0.99 mPa s, 67 % to 71 % below the class, as the molten thallium halides flow some 400 K above their
    // melting points (about 700 K).
    {8909, VIS, 1073.16}, {5969, VIS, 1088.71}, {8910, VIS, 1173.16}, {5970, VIS, 1174}, {8911, VIS, 1173.16},
    {5971, VIS, 1174}, {8912, VIS, 1173.16}, {5972, VIS, 1174}, {8913, VIS, 1173.16}, {5973, VIS, 1174},
    {8914, VIS, 1173.16}, {5974, VIS, 1174}, {8915, VIS, 1173.16}, {5975, VIS, 1174}, {8916, VIS, 1173.16},
    {5976, VIS, 1174}, {8917, VIS, 1173.16}, {5977, VIS, 1174}, {5978, VIS, 1173.16}, {5979, VIS, 1173.16},
    {5980, VIS, 1173.16}, {5981, VIS, 1173.16}, {5982, VIS, 1173.16}, {5983, VIS, 1173.16}, {5984, VIS, 1173.16},
    {5985, VIS, 1173.16}, {5986, VIS, 1173.16}, {5987, VIS, 1173.16},
};

/// A case whose record name is kept alive here.
struct OwnedCase {
  std::string name;
  Case c;
};

/// The cases of every mixture of the landed classes: density at both ends
/// of its range (silver telluride has no established melt density: its
/// mixtures are left to the checks of the family); for silver halide melts
/// the conductance at 850 K (or the top of a lower range) and the viscosity
/// and surface tension at both ends, for the other melts viscosity and
/// surface tension against their class (the conductance of silver bromide
/// with alkali halides, far from ideal, has no class value to hold to).
std::vector<OwnedCase> cases() {
  std::vector<OwnedCase> out;
  const Mixtures all(registeredClasses());
  for (long i = 0; i < all.count(); ++i) {
    const Material& m = all.record(i);
    if (isSeparator(m)) continue;
    const std::string name = str(m.getFullName());
    const std::vector<Salt> salts = saltsOf(name, true);
    const long uid = m.getUniqueID();
    auto add = [&](int property, double T, double value, double tolerance) {
      out.push_back({name, {uid, nullptr, property, LIQUID, -1, T, value, tolerance}});
    };
    if (const BlockOfData* d = all.find(uid, RHO, LIQUID)) {
      for (double T : {low(*d), high(*d)})
        if (idealDensity(salts, T) > 0) add(RHO, T, idealDensity(salts, T), densityTolerance(salts));
    }
    if (bariumHalideMelt(salts) || berylliumMelt(salts) || bismuthMelt(salts) || calciumMelt(salts) ||
        cadmiumHalideMelt(salts) || caesiumHalideMelt(salts))
      continue;
    if (!silverHalides(salts)) {
      // Silver bromide with an alkali or mercury(II) bromide: a few mPa s
      // (1 to 5); the surface tension within 24 % of its class.
      // The aluminium halide and thiocyanate melts hold to viscosity
      // classes of their own (SaltMix2P027_HandbookValuesTest.cpp).
      if (const BlockOfData* d = ownViscosityClass(salts) ? nullptr : all.find(uid, VIS, LIQUID))
        for (double T : {low(*d), high(*d)}) add(VIS, T, viscosityClass(salts, T).value, viscosityClass(salts, T).tolerance);
      const bool ownSurfaceTension = fluorideOrOxideMelt(salts) || potassiumMelt(salts);
      if (const BlockOfData* d = ownSurfaceTension ? nullptr : all.find(uid, ST, LIQUID))
        for (double T : {low(*d), high(*d)}) add(ST, T, surfaceTensionClass(salts), 0.24);
      continue;
    }
    if (const BlockOfData* d = all.find(uid, SIGMA, LIQUID)) {
      double sigma = 0;
      for (const Salt& s : salts) sigma += s.molPercent / 100 * SILVER_HALIDE_CONDUCTANCE.at(s.formula);
      add(SIGMA, std::fmin(850, high(*d)), sigma, 0.15);
    }
    if (const BlockOfData* d = all.find(uid, VIS, LIQUID))
      for (double T : {low(*d), high(*d)}) add(VIS, T, 2.25e-3, 0.56);
    if (const BlockOfData* d = all.find(uid, ST, LIQUID))
      for (double T : {low(*d), high(*d)}) add(ST, T, 0.145, 0.25);
  }
  for (OwnedCase& o : out) o.c.name = o.name.c_str();
  // Only the correlations' own (quoted) sets are held to their class here:
  // a set whose text the sources leave open (supplied) is held by its
  // line's own audit, against the values it was fitted to.
  std::vector<OwnedCase> quoted;
  for (OwnedCase& o : out)
    if (mixtures().isQuoted(mixtures().indexOf(o.c), o.c.property, o.c.phase, o.c.orientation))
      quoted.push_back(std::move(o));
  out.swap(quoted);
  for (OwnedCase& o : out) o.c.name = o.name.c_str();
  for (OwnedCase& o : out)
    for (const SourcesOwn& own : SOURCES_OWN)
      if (o.c.record == own.uid && o.c.property == own.property && std::fabs(o.c.T - own.T) < 1e-6)
        o.c.source = Source::QUOTED;
  return out;
}

const std::vector<OwnedCase>& allCases() {
  static const std::vector<OwnedCase> c = cases();
  return c;
}

}  // namespace

TEST(SaltMix2HandbookValues, NearTheLiquidusAndAtTheTopOfTheRangeValuesAgree) {
  int checked = 0;
  for (const OwnedCase& o : allCases())
    if (o.c.source == Source::NONE && mixtures().expectAgrees(o.c)) ++checked;
  // The sources' own deviations part from their class and are quoted.
  for (const OwnedCase& o : allCases())
    if (o.c.source != Source::NONE) {
      mixtures().expectSourcesOwn(o.c);
      ++checked;
    }
  EXPECT_EQ((int)allCases().size(), checked);
  EXPECT_GT(checked, 0);
}
