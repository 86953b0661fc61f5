// The barium chloride melts of zDefine2SaltMixP048 on against
// well-established molten-salt values: near the melting end and at an
// elevated temperature, the densities against their salts' molar volumes
// added, the conductance against the molten salts at either end of each
// system, and every supplied curve sampled over its range.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P039_Support.h"
#include "support/DataTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace SaltMix2P039Test;

constexpr int FIRST_PART = 48, LAST_PART = 119;
// The landed parts between them: those still to come are loaded once they
// are registered.
std::vector<std::string> parts() { return DataTest::registeredOnly(classNames(FIRST_PART, LAST_PART)); }

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(parts(), 2400, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Mixtures& all() {
  static const Mixtures m(parts());
  return m;
}

// Melt densities (g/cm3): CdCl2 4.078 - 8.2e-4 T, CsCl 3.7692 - 1.065e-3 T,
// KCl 2.1359 - 5.831e-4 T, LiCl 1.8842 - 4.328e-4 T, MgCl2 1.976 -
// 3.02e-4 T, NaCl 2.1389 - 5.426e-4 T, PbCl2 6.112 - 1.5e-3 T, ZnCl2
// 2.7831 - 4.703e-4 T, Na3AlF6 3.115 - 8.0e-4 T (2.097 at 1273 K), KF
// 2.6464 - 6.515e-4 T, NaF 2.755 - 6.36e-4 T, BaF2 5.775 - 9.99e-4 T (4.14
// at its melting point,
// 1641 K, extended below it), RbF 3.998 - 1.096e-3 T, BeF2 about 1.97
// (its glass-forming melt expands little), CaCl2 2.5261 - 4.225e-4 T,
// LaCl3 4.0899 - 7.774e-4 T (below its melting point, 1131 K, extended),
// MnCl2 2.353 at its melting point, 923 K, falling 4.3e-4 per K (extended
// below it), NdCl3 3.38 at its melting point, 1032 K, falling 7.7e-4 per K
// as LaCl3's does (extended below it), RbCl 2.248 at its melting point,
// 995 K, falling 8.83e-4 per K, CaF2 3.179 - 3.91e-4 T (below its melting
// point, 1691 K, extended), CdBr2 4.975 - 1.08e-3 T, KBr 2.9583 -
// 8.253e-4 T (below its melting point, 1007 K, extended), BaCl2 4.015 -
// 6.81e-4 T (below its melting point, 1235 K, extrapolated), ZnBr2 4.064 -
// 8.9e-4 T (3.44 at 700 K, just above its melting point, 667 K; the line
// the compilation's 10 and 20 mol % CdBr2 melts give with the molar volumes
// added), CdI2 5.0405 - 1.045e-3 T (4.31 at 700 K, above its melting point,
// 660 K; the line the compilation's 30 and 40 mol % CdCl2 melts give so),
// TlCl 5.54 - 2.0e-3 (T - 720) (just above its melting point, 703 K; the
// line the compilation's 10 mol % CdCl2 melt gives).
double meltDensity(const std::string& salt, double T) {
  if (salt == "CdBr2") return 4.975 - 1.08e-3 * T;
  if (salt == "KBr") return 2.9583 - 8.253e-4 * T;
  if (salt == "CdCl2") return 4.078 - 8.2e-4 * T;
  if (salt == "CsCl") return 3.7692 - 1.065e-3 * T;
  if (salt == "KCl") return 2.1359 - 5.831e-4 * T;
  if (salt == "LiCl") return 1.8842 - 4.328e-4 * T;
  if (salt == "MgCl2") return 1.976 - 3.02e-4 * T;
  if (salt == "NaCl") return 2.1389 - 5.426e-4 * T;
  if (salt == "PbCl2") return 6.112 - 1.5e-3 * T;
  if (salt == "ZnCl2") return 2.7831 - 4.703e-4 * T;
  if (salt == "Na3AlF6") return 3.115 - 8.0e-4 * T;
  if (salt == "KF") return 2.6464 - 6.515e-4 * T;
  if (salt == "NaF") return 2.755 - 6.36e-4 * T;
  if (salt == "BaF2") return 5.775 - 9.99e-4 * T;
  if (salt == "RbF") return 3.998 - 1.096e-3 * T;
  if (salt == "BeF2") return 1.97;
  if (salt == "CaCl2") return 2.5261 - 4.225e-4 * T;
  if (salt == "LaCl3") return 4.0899 - 7.774e-4 * T;
  if (salt == "MnCl2") return 2.353 - 4.3e-4 * (T - 923);
  if (salt == "NdCl3") return 3.38 - 7.7e-4 * (T - 1032);
  if (salt == "RbCl") return 2.248 - 8.83e-4 * (T - 995);
  if (salt == "CaF2") return 3.179 - 3.91e-4 * T;
  if (salt == "ZnBr2") return 4.064 - 8.9e-4 * T;
  if (salt == "CdI2") return 5.0405 - 1.045e-3 * T;
  if (salt == "TlCl") return 5.54 - 2.0e-3 * (T - 720);
  return 4.015 - 6.81e-4 * T;
}

double formulaWeight(const std::string& formula) { return meanMolecularWeight({{100, formula}}); }

/// The density of a melt of the record's two salts with their molar volumes added.
double additiveDensity(const Material& m, double T) {
  double mass = 0, volume = 0;
  for (const Salt& s : saltsOf(str(m.getFullName()))) {
    const double w = s.molPercent / 100 * formulaWeight(s.formula);
    mass += w;
    volume += w / meltDensity(s.formula, T);
  }
  return mass / volume;
}

struct OwnedCase {
  std::string name;
  Case c;
};

std::vector<OwnedCase> cases() {
  std::vector<OwnedCase> out;
  auto add = [&](long uid, int property, double T, double value, double tolerance) {
    out.push_back({str(all().byId(uid).getFullName()), {uid, nullptr, property, LIQUID, -1, T, value, tolerance}});
  };
  // Each listed density within 2 % (or the tolerance given) of the molar
  // volumes added at both ends of its range.
  auto addAdditiveDensities = [&](std::initializer_list<long> uids, double tolerance = 0.02) {
    for (long uid : uids) {
      const BlockOfData& d = all().at(uid, RHO, LIQUID);
      for (double T : {low(d), high(d)}) add(uid, RHO, T, additiveDensity(all().byId(uid), T), tolerance);
    }
  };
  // Every density at both ends of its range, within 2 %.
  for (long i = 0; i < all().count(); ++i) {
    const Material& m = all().record(i);
    if (isSeparator(m)) continue;
    const std::string second = secondSalt(m);
    // The beryllium chloride melts have no molten BeCl2 line to add.
    if (firstSalt(m).rfind("Ba", 0) != 0) continue;
    const BlockOfData* d = DataTest::dataSet(m, RHO, LIQUID);
    if (!d || (second != "CdCl2" && second != "CsCl" && second != "KCl" && second != "LiCl" && second != "MgCl2" &&
               second != "NaCl" && second != "PbCl2" && second != "ZnCl2" && second != "Na3AlF6" &&
               second != "KF" && second != "NaF" && second != "AlCl3"))
      continue;
    // Barium chloride with a little aluminium chloride lies within 2 % of
    // molten barium chloride.  The lithium chloride melts are measured down
    // to 880 K, where molten BaCl2's line is extended 350 K below its
    // melting point: they lie up to 4.5 % above the molar volumes added.
    // The magnesium chloride melts contract on mixing: the compilation's
    // own lines lie 2.5 % (4.8 mol %) to 5 % (60 mol %) above them.  The
    // sodium chloride melts' lie up to 2.8 % below them (48 mol % at
    // 1120 K), and the cryolite melts expand on mixing: the compilation's
    // 25 and 40.2 mol % lines lie 2.6 % to 4.8 % below them.  The barium
    // fluoride - potassium fluoride melts contract: the compilation's
    // 10 mol % line lies 4.1 % (1473 K) and 1.9 % (1573 K) above them.
    for (double T : {low(*d), high(*d)})
      add(m.getUniqueID(), RHO, T, second == "AlCl3" ? meltDensity("BaCl2", T) : additiveDensity(m, T),
          second == "LiCl"                        ? 0.045
          : second == "MgCl2" || second == "KF"   ? 0.055
          : second == "NaCl"                      ? 0.03
          : second == "Na3AlF6"                   ? 0.05
                                                  : 0.02);
  }
  // Molten CaCl2 conducts about 2.02 S/cm at 1073 K and molten BaCl2 about
  // 1.9 S/cm at 1273 K: the melts richest in either salt lie within 15 %.
  add(6868, SIGMA, 1073, 202, 0.15);
  add(6875, SIGMA, 1273, 190, 0.15);
  add(6867, SIGMA, 1300, 190, 0.15);
  // Calcium chloride melts: about 0.152 N/m at 1000 K.
  add(6103, ST, 1000, 0.152, 0.06);
  add(6104, ST, 1000, 0.152, 0.06);
  // The caesium chloride end: molten CsCl conducts about 1.5 S/cm at
  // 1200 K, flows at about 1.1 mPa s at 1100 K and has a surface tension of
  // about 0.076 N/m there.
  add(6876, SIGMA, 1200, 150, 0.15);
  add(6105, SIGMA, 1200, 150, 0.15);
  add(6105, VIS, 1100, 1.1e-3, 0.25);
  add(6105, ST, 1100, 0.076, 0.08);
  // The barium chloride end: 80 BaCl2 - 20 CsCl near molten BaCl2's
  // conductance.
  add(6112, SIGMA, 1273, 190, 0.15);
  add(3897, SIGMA, 1273, 190, 0.15);
  add(6113, SIGMA, 1273, 190, 0.15);
  // Molten KCl: about 0.098 N/m near its melting point (1044 K), 0.097 at
  // 1100 K; the melts richest in it lie within 8 %.
  add(6114, ST, 1100, 0.097, 0.08);
  add(3898, ST, 1100, 0.097, 0.08);
  // Molten KF: about 0.136 N/m at 1173 K; molten LiCl flows at about
  // 1.1 mPa s at 1100 K.
  add(6121, ST, 1173, 0.136, 0.08);
  add(6122, ST, 1173, 0.136, 0.08);
  add(3914, VIS, 1100, 1.1e-3, 0.3);
  // The barium chloride end of the lithium chloride melts: a tenth of LiCl
  // raises molten BaCl2's conductance by up to a fifth.
  add(6885, SIGMA, 1273, 190, 0.2);
  // Molten NaCl: about 0.113 N/m at 1100 K; the melt richest in it within
  // 8 %.
  add(3925, ST, 1100, 0.113, 0.08);
  // Molten NaNO3 conducts about 1.1 S/cm at 620 K and molten cryolite
  // about 2.8 S/cm at 1300 K: the melts with the least BaCl2 within 15 %.
  add(6897, SIGMA, 620, 110, 0.15);
  add(6898, SIGMA, 620, 110, 0.15);
  add(6901, SIGMA, 1300, 280, 0.15);
  add(6902, SIGMA, 1300, 280, 0.15);
  add(3940, SIGMA, 1300, 280, 0.2);
  // Barium chloride fluoride with a tenth of it in molten KCl: about
  // 0.094 N/m at 1173 K, as molten KCl's 0.092.
  add(6156, ST, 1173, 0.094, 0.08);
  add(6169, ST, 1173, 0.094, 0.08);
  // FLiBe (34 BeF2 - 66 LiF): about 1.94 g/cm3 at 973 K, a viscosity of
  // about 5.6 mPa s there, a surface tension of about 0.195 N/m at 873 K
  // and a thermal conductivity of about 1.1 W/(m K) in the melt; the
  // compilation and the 2013 report within these bounds.
  add(3997, RHO, 973, 1.94, 0.02);
  add(3997, RHO, 1073, 1.89, 0.02);
  add(3997, VIS, 973, 5.6e-3, 0.15);
  add(3997, ST, 873, 0.195, 0.08);
  add(3997, TC, 800, 1.1e-2, 0.15);
  // The sodium coolant salt 43 BeF2 - 57 NaF: about 2.01 g/cm3 and 7 mPa s at
  // 973 K.
  add(8629, RHO, 973, 2.01, 0.04);
  add(8629, VIS, 973, 7.0e-3, 0.15);
  // Beryllium fluoride with 40 mol % sodium fluoride and with 50 mol %
  // rubidium fluoride, calcium chloride with 87.8 and 38.4 mol % caesium
  // chloride and with 92.8 mol % potassium chloride: within 2 % of the
  // molar volumes added at both ends of their ranges.
  addAdditiveDensities({4012L, 4013L, 4032L, 4033L, 4043L});
  // Molten BiCl3 conducts about 0.4 S/cm near its melting point: the
  // chloride melts with a tenth and a fifth of BiBr3 within 20 % at 523 K.
  add(7020, SIGMA, 523, 40, 0.2);
  add(7021, SIGMA, 523, 40, 0.2);
  // With a tenth of GaCl3, which hardly conducts, within 30 % at 521 K.
  add(7044, SIGMA, 521, 40, 0.3);
  // Molten CaCl2 with a little more than a hundredth of CaO, within 2 % of
  // molten CaCl2 at 1100 K; the caesium chloride melt with 12.2 mol % CaCl2
  // within 8 % of molten CsCl's surface tension at 1100 K, and with
  // 20 mol % within 15 % of its conductance at 1200 K.
  add(4031, RHO, 1100, meltDensity("CaCl2", 1100), 0.02);
  add(4032, ST, 1100, 0.076, 0.08);
  add(7054, SIGMA, 1200, 150, 0.15);
  // 7.2 mol % CaCl2 in molten KCl: within 8 % of molten KCl's surface
  // tension (0.097 N/m at 1100 K) and 15 % of its conductance (about
  // 2.2 S/cm at 1080 K).
  add(4043, ST, 1100, 0.097, 0.08);
  add(4043, SIGMA, 1080, 220, 0.15);
  // The calcium chloride - potassium chloride melts from 10 to 77.7 mol %:
  // within 2 % of the molar volumes added at both ends of their ranges.
  addAdditiveDensities(
      {18328L, 4044L, 7058L, 4045L, 18327L, 7059L, 6206L, 4046L, 18326L, 6207L, 18325L, 7060L, 4047L, 4048L});
  // Molten KCl has a vapour pressure of about 67 mm Hg at 1398 K (40 mm Hg
  // at 1351 K, 100 at 1437 K): with a tenth of CaCl2, which hardly
  // evaporates there, about nine tenths of it, within 10 %.  Its surface
  // tension within 8 % of molten KCl's.  At the other end 80 mol % CaCl2
  // conducts within 20 % of molten CaCl2 (2.02 S/cm at 1073 K).
  add(18328, VP, 1398, 0.9 * 67, 0.1);
  add(18328, ST, 1100, 0.097, 0.08);
  add(7061, SIGMA, 1073, 202, 0.2);
  // The lanthanum chloride and lithium chloride melts: within 2 % of the molar volumes added at both ends of their
  // ranges.  At 75 mol % CaCl2 (4060) the line falls as the compilation's
  // printed dL/L was computed, more than twice as fast as its neighbours':
  // 7.5 % below the molar volumes added at 1271 K.
  addAdditiveDensities(
      {4055L, 4056L, 4057L, 4058L, 4059L, 4060L, 4061L, 4083L, 4084L, 4085L, 4086L, 4087L, 4088L, 4089L, 4090L, 4091L});
  // 90.2 mol % CaCl2 with KCl: within 15 % of molten CaCl2's conductance
  // (2.02 S/cm at 1073 K) at 1080 K and 12 % of its surface tension
  // (0.147 N/m at 1100 K).
  add(6208, SIGMA, 1080, 202, 0.15);
  add(6208, ST, 1100, 0.147, 0.12);
  // The magnesium chloride melts contract a little on mixing: the
  // 10 mol % line lies 1.5 to 1.6 % above the molar volumes added, and the
  // others within 2 % of them at both ends of their ranges.  At 80 mol %
  // CaCl2 the melt conducts within 20 % of molten CaCl2 (2.02 S/cm at
  // 1073 K), at 86.7 mol % within 15 % (2.1 S/cm at 1090 K), and their
  // surface tensions lie within 15 % of molten CaCl2's (0.147 N/m at
  // 1100 K).
  addAdditiveDensities({18337L, 6209L, 6210L, 4092L, 18336L, 4097L, 6211L, 4093L, 6212L, 18335L, 4094L, 4095L, 18334L,
                        7062L, 6213L, 4096L});
  add(7062, SIGMA, 1073, 202, 0.2);
  add(7062, ST, 1100, 0.147, 0.15);
  add(4096, SIGMA, 1090, 210, 0.15);
  add(4096, ST, 1100, 0.147, 0.15);
  // The manganese chloride melts: within 2 % of the molar volumes added at
  // both ends of their ranges, the 60 mol % line, steeper as its printed
  // expansion says, too.
  addAdditiveDensities({4104L, 4105L, 4106L, 4107L, 4108L, 4109L, 4110L});
  // The sodium chloride melts: molten NaCl has a vapour pressure of about
  // 37 mm Hg at 1398 K (20 mm Hg at 1345 K, 40 at 1404 K); with 9 and
  // 15 mol % CaCl2, which hardly evaporates there, about 0.91 and 0.85 of
  // it, within 10 %.  With 9.1 mol % the melt lies within 15 % of molten
  // NaCl's conductance (3.6 S/cm at 1100 K) and 8 % of its surface tension
  // (0.113 N/m), and the 15 mol % density within 2 % of the molar volumes
  // added.  The 9.1 mol % viscosity (1.65 mPa s at 1100 K) lies 60 % above
  // molten NaCl's 1.03 mPa s, more than its tenth of CaCl2 (3 mPa s) can
  // account for: the source's own, kept as quoted.
  add(18243, VP, 1398, 0.91 * 37, 0.1);
  add(4111, VP, 1398, 0.85 * 37, 0.1);
  add(6214, SIGMA, 1100, 360, 0.15);
  add(6214, ST, 1100, 0.113, 0.08);
  add(6214, VIS, 1100, 1.03e-3, 0.3);
  addAdditiveDensities({4111L});
  // From 16 to 60 mol % CaCl2 the sodium chloride melts expand a little on
  // mixing: the compilation's 16 and 20 mol % lines lie 1 % below the
  // molar volumes added; all within 2 % of them at both ends of their
  // ranges.
  addAdditiveDensities(
      {18241L, 8664L, 18240L, 7064L, 8665L, 18239L, 4112L, 18244L, 8666L, 18238L, 7065L, 8667L, 4113L, 18237L, 8668L});
  // From 64.1 to 80.2 mol % CaCl2 the sodium chloride melts lie within 2 %
  // of the molar volumes added; towards molten CaCl2 the 80.2 mol % melt
  // conducts within 15 % of it (2.02 S/cm at 1073 K) and the 90 mol % one
  // has a surface tension within 8 % of its 0.147 N/m at 1100 K.  The
  // neodymium chloride melts: within 2 % of the molar volumes added.
  addAdditiveDensities({4114L, 6215L, 7066L, 18236L, 4115L, 4116L});
  add(4116, SIGMA, 1073, 202, 0.15);
  add(8669, ST, 1100, 0.147, 0.08);
  addAdditiveDensities({4117L, 4118L, 4119L, 4120L, 4121L, 4122L});
  // The rubidium chloride melts contract a little on mixing: the
  // compilation's lines lie up to 2.2 % below the molar volumes added
  // (20 mol % at 976 K), all within 2.5 % of them.
  addAdditiveDensities({4129L, 4130L, 4131L, 4132L, 4133L, 4134L}, 0.025);
  // The last rubidium chloride melts within 2.5 % of the molar volumes
  // added too; at 90 mol % CaCl2 the melt conducts within 15 % of molten
  // CaCl2 (2.02 S/cm at 1073 K).  Molten LiF conducts about 8.6 S/cm at
  // 1150 K: with 7 mol % CaF2 the melt within 15 % of it.
  addAdditiveDensities({4135L, 4136L, 4137L}, 0.025);
  add(4137, SIGMA, 1073, 202, 0.15);
  add(4142, SIGMA, 1150, 860, 0.15);
  // Calcium fluoride with sodium fluoride and with cryolite: within 2 % of
  // the molar volumes added.
  addAdditiveDensities({4147L, 4148L, 4149L, 4150L, 4151L, 4152L, 4153L, 4154L});
  // The cadmium bromide - potassium bromide melts expand on mixing, as the
  // CdBr4 complexes they form take more room: the compilation's 20 and
  // 25.5 mol % lines lie 1.3 % to 3.2 % below the molar volumes added, the
  // others 1.9 % to 2.7 %; all within 3.5 % of them.
  addAdditiveDensities({4208L, 4209L, 4210L, 7116L, 4211L, 7117L, 7118L, 4212L, 7119L, 4213L}, 0.035);
  // The cadmium bromide - potassium chloride melts expand on mixing as the
  // bromide melts do: within 3.5 % of the molar volumes added, the
  // 20 mol % line down to 722 K, where molten KCl's is extended 320 K
  // below its melting point.
  addAdditiveDensities({4214L, 4215L, 4216L, 6260L, 4217L, 4218L, 4219L}, 0.035);
  // The cadmium bromide - zinc bromide melts mix with no change of volume:
  // within 2 % of the molar volumes added, the compilation's 10 and
  // 20 mol % lines within 0.3 %.  The zinc chloride melts contract a little
  // on mixing, within 2 % of them too.  With 87 mol % CdBr2 the sodium
  // bromide melt conducts within 20 % of molten CdBr2 (about 1.2 S/cm at
  // 900 K), and with 88 mol % the potassium bromide melt, between the
  // compilation's 80.2 mol % melt (1.22 S/cm) and molten CdBr2 there,
  // within 5 %; the lead chloride melts flow within 15 % of the
  // compilation's 30 mol % melt (4.1 mPa s at 760 K).
  addAdditiveDensities({4220L, 4221L, 4222L, 4223L, 4224L, 4225L, 4226L, 4227L, 4228L, 4229L, 4230L});
  add(7128, SIGMA, 900, 120, 0.2);
  add(7120, SIGMA, 900, 120, 0.05);
  for (long uid : {8696L, 8697L, 8698L}) add(uid, VIS, 760, 4.1e-3, 0.15);
  // The last zinc chloride melts within 2 % of the molar volumes added, the
  // compilation's 40 mol % line 0.6 % to 0.8 % above them; the cadmium
  // chloride - cadmium iodide melts mix with no change of volume, within 2 %
  // of them too.  With 75 mol % CdCl2 the iodide melt conducts within 20 %
  // of molten CdCl2 (about 2.0 S/cm at 873 K).
  addAdditiveDensities({4231L, 4232L, 4233L, 4234L, 4235L, 4236L, 4237L, 8701L, 8702L, 4238L, 4239L});
  add(4239, SIGMA, 873, 200, 0.2);
  // Cadmium chloride with caesium chloride expands a little on mixing: the
  // compilation's 13.2 mol % line lies 0.8 % below the molar volumes added,
  // all within 2 % of them but the 50 mol % line, steeper as its printed
  // mean coefficient says (2.1 % below them at 1070 K).  With potassium
  // bromide it expands more, as the 43.9 mol % line shows (2.6 % to 3.5 %
  // below them): within 3.5 %.
  addAdditiveDensities({4240L, 4241L, 4242L, 4243L, 4244L, 4245L});
  addAdditiveDensities({7129L}, 0.025);
  addAdditiveDensities({4246L, 4247L, 4248L, 8703L, 8704L, 4249L, 4251L, 6262L, 4252L, 6263L, 4253L, 4254L}, 0.035);
  // From 43.9 to 53.5 mol % the lines fall as the compilation's printed
  // expansion says, more steeply: 2.6 % to 4 % below them.
  addAdditiveDensities({8705L, 6261L, 8706L, 4250L, 8707L}, 0.045);
  // Cadmium chloride with potassium chloride expands on mixing too: the
  // compilation's 24.8 mol % line lies 2.5 % to 2.8 % below the molar
  // volumes added, all within 3.5 % of them but the 46 mol % line, falling
  // as its printed dL/L says (4.5 % below them at 950 K).  At 16.1 mol %
  // CdCl2 the melt conducts within 35 % of molten KCl (about 2.2 S/cm at
  // 1080 K) at 980 K, below its melting point.
  addAdditiveDensities({4255L, 8709L, 6266L, 7131L, 8710L, 4256L}, 0.035);
  addAdditiveDensities({7132L}, 0.05);
  add(7130, SIGMA, 980, 220, 0.35);
  // From 50 to 76.5 mol % the lines lie 2.4 % to 3.3 % below the molar
  // volumes added, but the 50 and 51.1 mol % ones, falling as their printed
  // quartic dL/L says (4.7 % below them at 950 K).
  addAdditiveDensities({4257L, 6268L, 8712L, 7133L, 6269L, 7134L, 8713L}, 0.035);
  addAdditiveDensities({6267L, 8711L}, 0.05);
  // Richest in CdCl2 the potassium chloride melts lie 1.9 % to 2.7 % below
  // the molar volumes added; the lithium chloride melts within 2 % of them.
  // The sodium chloride melts expand on mixing much more: the compilation's
  // 54.5 mol % line lies 7.5 % to 8.1 % below them, the others from 5.2 %
  // (77.8 mol % at 860 K) to 8.2 %.  A quarter of CdCl2 in molten LiCl
  // (about 6.1 S/cm at 950 K) conducts within 30 % of it.
  addAdditiveDensities({7135L, 4258L}, 0.03);
  addAdditiveDensities({4259L, 4260L, 4261L});
  addAdditiveDensities({4262L, 6270L, 4263L, 6271L, 8718L, 4264L, 6272L, 4265L, 6273L, 8717L, 4266L}, 0.085);
  add(4259, SIGMA, 950, 610, 0.3);
  // The lead chloride melts contract a little on mixing: the compilation's
  // 20.6 mol % line lies 0.4 % to 0.6 % above the molar volumes added, its
  // 50 mol % line 0.6 % to 1 %, the others at most 1.1 % above them.  The
  // rubidium chloride melts expand on mixing: the compilation's 60.1 mol %
  // line lies 2.8 % to 3.7 % below them, the others up to 4 %.
  addAdditiveDensities(
      {4267L, 8723L, 7138L, 6277L, 4268L, 8724L, 7139L, 6278L, 8725L, 6279L, 4269L, 6280L, 7140L, 6281L, 8726L, 4270L});
  addAdditiveDensities({4271L, 4272L, 4273L, 4274L, 4275L, 4276L}, 0.045);
  // Molten CaCl2 - KCl melts conduct heat at about 0.5 to 1 W/(m K) near
  // 1000 K: the compilation's coaxial-cylinder line gives 0.68 there at
  // 27 mol %, within 35 % of 0.75.
  add(18330, TC, 1000, 7.5e-3, 0.35);
  // Molten NaNO2 conducts about 1.2 S/cm at 573 K: with 10 mol %
  // Ca(NO2)2 the melt within 20 % of it.  Molten CsNO3 is 2.86 g/cm3 at
  // 670 K and 2.82 at 700 K (3.620 - 1.14e-3 T), its surface tension about
  // 0.090 N/m at 700 K: with 5 mol % of the lighter Ca(NO3)2 the melt
  // within 3.5 % and 10 % of them.
  add(7100, SIGMA, 573, 120, 0.2);
  for (double T : {670.0, 700.0}) add(4160, RHO, T, 3.620 - 1.14e-3 * T, 0.035);
  add(4160, ST, 700, 0.090, 0.1);
  // With 10 mol % Ca(NO3)2 the caesium nitrate melt lies within 5 % of
  // molten CsNO3's density and within 10 % of its surface tension at
  // 700 K.  Molten KNO3 is 1.885 g/cm3 at 590 K and 1.827 at 670 K (2.315 -
  // 7.29e-4 T), its surface tension about 0.110 N/m at 623 K and its
  // conductance about 0.66 S/cm there: the potassium nitrate melts with
  // 8 to 15 mol % of the denser, more viscous Ca(NO3)2 within 4 %, 10 %
  // and 25 % of them.
  for (double T : {650.0, 690.0}) add(4161, RHO, T, 3.620 - 1.14e-3 * T, 0.05);
  add(4161, ST, 700, 0.090, 0.1);
  for (double T : {590.0, 670.0}) add(4170, RHO, T, 2.315 - 7.29e-4 * T, 0.04);
  add(6225, ST, 623, 0.110, 0.1);
  add(7110, SIGMA, 623, 66, 0.25);
  // With 17.65 mol % Ca(NO3)2 the melt is still within 5 % of molten
  // KNO3's density and within 10 % of its surface tension.
  for (double T : {600.0, 670.0}) add(6226, RHO, T, 2.315 - 7.29e-4 * T, 0.05);
  add(6226, ST, 623, 0.110, 0.1);
  // Molten NaNO3 is 1.898 g/cm3 at 590 K and 1.834 at 680 K (2.320 -
  // 7.15e-4 T), its surface tension about 0.115 N/m at 600 K and its
  // conductance about 1.2 S/cm at 650 K: with 3.5 mol % Ca(NO3)2 the melt
  // within 3 %, 5 % and 15 % of them.
  for (double T : {590.0, 680.0}) add(4186, RHO, T, 2.320 - 7.15e-4 * T, 0.03);
  add(4186, ST, 600, 0.115, 0.05);
  add(4186, SIGMA, 650, 120, 0.15);
  // The sodium nitrate melts from 23 to 44.6 mol % Ca(NO3)2 lie between
  // their neighbours, about 1.95 to 2.0 g/cm3 at 635 K: 29.79 mol %
  // (6236) would lie near 1.97 there; the compilation's line gives 1.15,
  // 41 % below, and is kept as printed.
  add(4190, RHO, 635, 1.97, 0.03);
  add(4193, RHO, 635, 1.97, 0.03);
  add(6236, RHO, 635, 1.97, 0.03);
  // Molten Na2SO4 is 2.029 g/cm3 at 1240 K and 1.918 at 1470 K (2.628 -
  // 4.83e-4 T): with 10 mol % of the denser CaSO4 the melt within 4 %.
  for (double T : {1240.0, 1470.0}) add(4198, RHO, T, 2.628 - 4.83e-4 * T, 0.04);
  // The first cadmium bromide - cadmium chloride melts within 2 % of the
  // molar volumes of molten CdBr2 and CdCl2 added.
  addAdditiveDensities({4205L, 6254L, 4206L, 6255L, 7115L, 4207L});
  // The last thallium chloride melts expand a little on mixing (the
  // 55 mol % line 0.6 % to 0.8 % below the molar volumes added, the
  // 80 mol % line up to 0.15 % above them); the zinc bromide melts too, most
  // at 50 mol % (1.1 % below them at 790 K): all within 2 %.
  addAdditiveDensities({7146L, 4282L, 7147L, 4283L, 4284L});
  addAdditiveDensities({4285L, 4286L, 4287L, 4288L, 4289L, 4290L, 4291L, 4292L, 4293L});
  // The cadmium chloride - zinc chloride melts mix with hardly a change of
  // volume: within 0.7 % of the molar volumes added.
  addAdditiveDensities({4294L, 4295L, 4296L, 4297L, 4298L, 4299L, 4300L, 4301L, 4302L}, 0.01);
  // With 11.2 mol % Cd(NO3)2 the potassium nitrate melt lies within 10 % of
  // molten KNO3's surface tension (0.110 N/m at 623 K), and at the top of
  // its range, 594 K, within 25 % of the conductance molten KNO3 has a
  // little above it (0.66 S/cm at 623 K).
  add(7167, ST, 623, 0.110, 0.1);
  add(7167, SIGMA, 594, 66, 0.25);
  // With 8.11 mol % Cd(NO3)2 the sodium nitrate melt lies within 5 % of
  // molten NaNO3's surface tension (0.115 N/m at 600 K).
  add(6295, ST, 600, 0.115, 0.05);
  // With 12 mol % CeF3 the lithium fluoride melt conducts within 25 % of
  // molten LiF (about 8.6 S/cm at 1150 K).
  add(4337, SIGMA, 1150, 860, 0.25);
  for (OwnedCase& o : out) {
    o.c.name = o.name.c_str();
    // 50 BaCl2 - 50 CsCl (6109): the compilation's estimated density lies
    // 2.6 % (980 K) to 3.9 % (1270 K) below the molar volumes added, and
    // below its measured neighbour at 53.37 mol %; kept as quoted.
    if (o.c.record == 6109 && o.c.property == RHO) o.c.source = HandbookCheck::Source::QUOTED;
    // 16.5 BaF2 - 83.5 NaF (3953): the compilation's line is molten NaF's
    // own (1.99 g/cm3 at 1230 K), 25 % below the molar volumes added; kept
    // as quoted.  The 20 mol % line (6150) estimated from it and the
    // 33.2 mol % line by the compilation's rule lies 19 % below them.
    // Barium fluoride with cryolite (3956 to 3958): the compilation's lines
    // lie 16 % to 25 % above the molar volumes added; kept as quoted.
    if (o.c.property == RHO && (o.c.record == 3953 || (o.c.record >= 3956 && o.c.record <= 3958)))
      o.c.source = HandbookCheck::Source::QUOTED;
    if (o.c.property == RHO && o.c.record == 4060 && o.c.T > 1073) {
      o.c.source = HandbookCheck::Source::FROM_QUOTED;
      o.c.sourceProperty = DLL;
    }
    if (o.c.property == VIS && o.c.record == 6214) o.c.source = HandbookCheck::Source::QUOTED;
    if (o.c.property == RHO && o.c.record == 6236) o.c.source = HandbookCheck::Source::QUOTED;
    if (o.c.property == RHO && o.c.record == 6150) {
      o.c.source = HandbookCheck::Source::NOTED;
      o.c.why = "estimated from neighboring compositions";
    }
  }
  return out;
}

const std::vector<OwnedCase>& allCases() {
  static const std::vector<OwnedCase> c = cases();
  return c;
}

}  // namespace

TEST(SaltMix2P048HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  int checked = 0, own = 0;
  for (const OwnedCase& o : allCases())
    if (o.c.source == HandbookCheck::Source::NONE && melts().expectAgrees(o.c)) ++checked;
  // The source's own deviations part from the handbook and are quoted.
  for (const OwnedCase& o : allCases())
    if (o.c.source != HandbookCheck::Source::NONE) {
      melts().expectSourcesOwn(o.c);
      ++own;
    }
  EXPECT_EQ((int)allCases().size(), checked + own);
  EXPECT_EQ(15, own);
  EXPECT_GT(checked, 15);
}

// The supplied curves (those fitted here) stay positive and fall with
// temperature as a melt's density, surface tension, resistivity and
// viscosity do; their dL/L rises from 0 (to its printed digits) at the
// reference temperature, and the vapour pressure and conductivity rise.
TEST(SaltMix2P048HandbookValues, EverySuppliedCurveRunsAsAMeltsDoes) {
  melts().expectNonNegative({RHO, MTE, CTE, ST, RES, SIGMA, VIS, VP, TC});
  for (int p : {RHO, ST, RES, VIS}) melts().expectTrend(p, -1, 0.0, 1e4);
  for (int p : {DLL, SIGMA, VP}) melts().expectTrend(p, 1, 0.0, 1e4);
}
