// The cobalt sulfide and caesium halide melts of zDefine2SaltMixP120 on
// against well-established molten-salt values: at both ends of each density
// range against the salts' molar volumes added, and near the melting end
// and at an elevated temperature against the molten salt a melt is richest
// in.  Every density, surface tension, conductance and viscosity of these
// classes is the compilation's own; the only curves supplied here are
// expansion curves derived from a melt's density line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P039_Support.h"
#include "support/DataTestSupport.h"

using namespace SaltMix2P039Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(120, 142));
  return names;
}

/// A molten salt's density line, rho = a + b T (g/cm3, T in K).
struct MeltLine {
  const char* formula;
  double a, b;
};
// CsCl (918 K) 2.79 g/cm3 at its melting point, CsBr (909 K) 3.13,
// KCl (1044 K) 1.53, LaCl3 (1131 K) 3.21, LiCl (883 K) 1.50, MgCl2 (987 K)
// 1.68, MnCl2 2.353 at its melting point, 923 K, falling 4.3e-4 per K,
// NaCl (1074 K) 1.56, PbCl2 (774 K) 4.95, RbCl 2.248 at its melting point,
// 995 K, falling 8.83e-4 per K, ZnCl2 (591 K) 2.51, CsF (976 K) 3.65,
// CsI (899 K) 3.18, LiI (742 K) 3.11, CsNO3 2.86 at 670 K, KNO3 1.885 at
// 590 K, LiNO3 (527 K) 1.78, NaNO3 1.898 at 590 K, RbNO3 (583 K) 2.52.
const MeltLine MELT_LINES[] = {{"CsCl", 3.7692, -1.065e-3},
                               {"CsBr", 4.2434, -1.2209e-3},
                               {"KCl", 2.1359, -5.831e-4},
                               {"LaCl3", 4.0899, -7.774e-4},
                               {"LiCl", 1.8842, -4.328e-4},
                               {"MgCl2", 1.976, -3.02e-4},
                               {"MnCl2", 2.353 + 4.3e-4 * 923, -4.3e-4},
                               {"NaCl", 2.1389, -5.426e-4},
                               {"PbCl2", 6.112, -1.5e-3},
                               {"RbCl", 2.248 + 8.83e-4 * 995, -8.83e-4},
                               {"ZnCl2", 2.7831, -4.703e-4},
                               {"CsF", 4.8985, -1.2806e-3},
                               {"CsI", 4.241, -1.1834e-3},
                               {"LiI", 3.7902, -9.176e-4},
                               {"CsNO3", 3.620, -1.14e-3},
                               {"KNO3", 2.315, -7.29e-4},
                               {"LiNO3", 2.068, -5.46e-4},
                               {"NaNO3", 2.320, -7.15e-4},
                               {"RbNO3", 3.1228, -1.0418e-3}};

/// The audit of the landed records: the handbook cases, each with the name
/// of its record kept alive here.
class Audit {
 public:
  Audit() : run_(landedParts()), check_(landedParts(), 500, HandbookCheck::Family::BY_UNIQUE_ID) { collect(); }
  const HandbookCheck::Family& check() const { return check_; }
  std::vector<HandbookCheck::Case> cases() const {
    std::vector<HandbookCheck::Case> all;
    for (const Row& r : rows_) {
      all.push_back({r.uid, r.name.c_str(), r.property, LIQUID, -1, r.T, r.value, r.tolerance,
                     r.quoted ? HandbookCheck::Source::QUOTED : HandbookCheck::Source::NONE});
    }
    return all;
  }

 private:
  struct Row {
    long uid;
    std::string name;
    int property;
    double T, value, tolerance;
    bool quoted;
  };

  const Material* landed(long uid) const {
    for (long i = 0; i < run_.count(); ++i)
      if (run_.record(i).getUniqueID() == uid) return &run_.record(i);
    return nullptr;
  }
  // A case of a record still to come is left out until it lands.
  void add(long uid, int property, double T, double value, double tolerance, bool quoted = false) {
    if (const Material* m = landed(uid))
      rows_.push_back({uid, str(m->getFullName()), property, T, value, tolerance, quoted});
  }
  // A deviation that is the source's own, kept as quoted.
  void addQuoted(long uid, int property, double T, double value, double tolerance) {
    add(uid, property, T, value, tolerance, true);
  }
  /// The density of the melt with its two salts' molar volumes added.
  static double molarVolumesAdded(const Material& m, double T) {
    double grams = 0, cm3 = 0;
    for (const Salt& s : saltsOf(str(m.getFullName()))) {
      double rho = 0;
      for (const MeltLine& l : MELT_LINES)
        if (s.formula == l.formula) rho = l.a + l.b * T;
      EXPECT_GT(rho, 0) << "no molten " << s.formula << " line";
      const double g = s.molPercent / 100 * meanMolecularWeight({{100, s.formula}});
      grams += g;
      cm3 += g / rho;
    }
    return grams / cm3;
  }
  void addDensitiesAtBothEnds(const std::vector<long>& uids, double tolerance) {
    for (long uid : uids)
      if (const Material* m = landed(uid)) {
        const BlockOfData& d = run_.at(uid, RHO, LIQUID);
        for (double T : {low(d), high(d)}) add(uid, RHO, T, molarVolumesAdded(*m, T), tolerance);
      }
  }
  void collect() {
    // Caesium bromide with caesium chloride mixes with hardly any change of
    // volume: the compilation's lines lie within 1 % of the molar volumes
    // added; all within 2 %.
    addDensitiesAtBothEnds({6314, 4346, 6315, 4347, 6316, 4348, 6317}, 0.02);
    // Molten CsCl conducts about 1.4 S/cm at 1100 K and has a surface
    // tension of about 0.078 N/m at 1070 K: with 12 mol % CsBr the melt
    // within 15 % and 8 % of them.
    add(6314, SIGMA, 1100, 140, 0.15);
    add(6314, ST, 1070, 0.078, 0.08);
    // Molten KCl conducts about 2.2 S/cm at 1080 K: with 10 mol % CsBr the
    // melt within 15 % of it at 1073 K.
    add(7271, SIGMA, 1073, 220, 0.15);
    // Molten NaCl conducts about 3.6 S/cm at 1100 K: with 10 mol % CsBr
    // the melt within 20 % of it.
    add(7280, SIGMA, 1100, 360, 0.2);
    // Caesium chloride with potassium chloride: within 2 % of the molar
    // volumes added.  Molten KCl conducts about 2.3 S/cm at 1100 K and flows
    // at about 1.05 mPa s at 1080 K: with 25 mol % CsCl the melt within 15 %
    // and 25 % of them.
    addDensitiesAtBothEnds({4359, 4360, 4361}, 0.02);
    add(4359, SIGMA, 1100, 230, 0.15);
    add(4359, VIS, 1080, 1.05e-3, 0.25);
    // Caesium chloride with lanthanum chloride expands on mixing: the
    // compilation's lines lie from 2.9 % (5.1 mol % CsCl) to 5.9 %
    // (35 mol %) below the molar volumes added (LaCl3's line extended below
    // its melting point); all within 6.5 %.
    addDensitiesAtBothEnds({4362, 4363, 7313, 4364, 7314, 4365, 7315, 4366, 7316}, 0.065);
    // Molten CsCl flows at about 1.1 mPa s at 1100 K: with 12.7 mol % LaCl3
    // the compilation's line gives 0.39 mPa s there, a third of it, where
    // its 79.52 mol % melt gives 1.2; kept as quoted.
    addQuoted(4369, VIS, 1100, 1.1e-3, 0.3);
    // Caesium chloride with lithium chloride expands a little on mixing:
    // the compilation's 17.33 mol % line lies 2.4 % to 2.9 % below the
    // molar volumes added; all within 3.5 %.  Molten LiCl conducts about 6.1 S/cm at 950 K and flows
    // at about 1.1 mPa s at 1100 K: with 1.73 mol % CsCl the melt within
    // 15 % and 30 % of them.
    addDensitiesAtBothEnds({4370, 4371, 7319, 8754, 4372, 8521, 4373, 8755, 4374, 7320, 4375, 7321, 4376, 7323, 4377},
                           0.035);
    add(4370, SIGMA, 950, 610, 0.15);
    add(4370, VIS, 1084, 1.1e-3, 0.3);
    // With 80 mol % CsCl the melt's surface tension within 8 % of molten
    // CsCl's (about 0.078 N/m at 1070 K).
    add(7323, ST, 1070, 0.078, 0.08);
    // With 90 mol % CsCl: within 8 % of molten CsCl's surface tension there
    // and 25 % of its viscosity at 1070 K (about 1.2 mPa s).
    add(4377, ST, 1070, 0.078, 0.08);
    add(4377, VIS, 1070, 1.2e-3, 0.25);
    // Caesium chloride with magnesium chloride expands on mixing: the
    // compilation's lines lie 4.5 % to 6 % below the molar volumes added;
    // all within 6.5 %.  With manganese chloride it mixes with little
    // change of volume up to 30 mol % CsCl (within 2 %) and expands beyond:
    // the 40 to 60 mol % lines lie 2.9 % to 5.3 % below the molar volumes
    // added; from 40 to 90 mol % within 6 %.
    addDensitiesAtBothEnds({4378, 4379, 4380}, 0.065);
    addDensitiesAtBothEnds({4381, 4382, 4383}, 0.02);
    addDensitiesAtBothEnds({4384, 4385, 4386, 4387, 4388, 4389}, 0.06);
    // Caesium chloride with sodium chloride: within 2 % of the molar volumes
    // added.  Molten NaCl has a surface tension of about 0.113 N/m at
    // 1100 K: with 25 mol % CsCl, which lowers it, the melt within 20 %.
    addDensitiesAtBothEnds({4390, 4391, 4392}, 0.02);
    add(4390, ST, 1100, 0.113, 0.2);
    // Caesium chloride with lead chloride expands on mixing: the
    // compilation's lines lie from 2.2 % (74.1 mol % CsCl) to 4.2 %
    // (45.2 mol %) below the molar volumes added; all within 4.5 %.
    addDensitiesAtBothEnds({4393, 6340, 7335, 4394, 7336, 6341, 4395, 7337, 4396, 4397}, 0.045);
    // Caesium chloride with rubidium chloride and, at 0.62 mol %, with zinc
    // chloride: within 2 % of the molar volumes added.  With 75 mol % CsCl
    // the rubidium chloride melt flows within 25 % of molten CsCl (about
    // 1.2 mPa s at 1070 K).
    addDensitiesAtBothEnds({4398, 4399, 4400, 4401}, 0.02);
    add(4400, VIS, 1070, 1.2e-3, 0.25);
    // Caesium chloride with zinc chloride from 1.38 to 28.6 mol % CsCl: the
    // compilation's lines lie up to 1.5 % above the molar volumes added at
    // the cool end and, from 14.8 mol % on, up to 2 % below them at the hot
    // end; all within 2.5 %.
    addDensitiesAtBothEnds({4402, 7354, 4403, 7355, 4404, 8756, 4405, 8757, 7356, 8758, 4406}, 0.025);
    // From 32.06 to 82.7 mol % CsCl the melts expand on mixing: the lines lie
    // up to 2.9 % (38.8 mol % at 860 K) below the molar volumes added; all
    // within 3 %.  With 84.1 mol % CsCl the melt flows within 25 % of molten
    // CsCl (about 1.4 mPa s at 1000 K).
    addDensitiesAtBothEnds({7357, 8759, 4407, 4408, 4409, 8760, 4410, 4411, 4412, 8761, 4413, 4414}, 0.03);
    add(8762, VIS, 1000, 1.4e-3, 0.25);
    // Caesium fluoride with caesium iodide mixes with hardly any change of
    // volume: the compilation's lines lie within 1 % of the molar volumes
    // added (CsF's line extended below its melting point); all within 2 %.
    // Molten LiClO4 is about 2.07 g/cm3 just above its melting point
    // (509 K): with 5 mol % CsClO4 the melt within 5 % of it at 520 K.
    addDensitiesAtBothEnds({4418, 4419, 4420, 4421, 4422, 4423, 4424}, 0.02);
    add(4415, RHO, 520, 2.07, 0.05);
    // Caesium iodide with lithium iodide: within 1.5 % of the molar volumes
    // added; all within 2 %.  The rare-earth iodide melts are not held to
    // handbook values: molten DyI3, GdI3, LaI3 and NdI3 have none as well
    // established.
    addDensitiesAtBothEnds({4437, 4438, 7379, 4439, 7380, 7381, 4440}, 0.02);
    // Caesium nitrate with potassium nitrate: within 1 % of the molar
    // volumes added; all within 2 %.  Molten KNO3 has a surface tension of
    // about 0.110 N/m and conducts about 0.66 S/cm at 623 K: with 25 mol %
    // CsNO3 the melt within 10 % and 25 % of them.  Molten CsNO3's surface
    // tension is about 0.090 N/m at 700 K: with 75 mol % CsNO3 the melt
    // within 10 % of it at the top of its range, 673.16 K.
    addDensitiesAtBothEnds({4447, 4448, 4449}, 0.02);
    add(4447, ST, 623, 0.110, 0.1);
    add(4447, SIGMA, 623, 66, 0.25);
    add(4449, ST, 673.16, 0.090, 0.1);
    // Caesium nitrate with lithium nitrate expands a little on mixing: the
    // compilation's lines lie about 1 % below the molar volumes added
    // (CsNO3's line extended below its melting point); all within 2 %.
    addDensitiesAtBothEnds({4450, 4451, 6342, 4452, 4453, 4454, 4455, 4456, 4457, 6343, 4458, 4459}, 0.02);
    // Caesium nitrate with sodium nitrate: within 1.5 % of the molar
    // volumes added; all within 2 %.  Molten NaNO3 has a surface tension of
    // about 0.115 N/m at 600 K: with 25 mol % CsNO3 the melt within 10 %.
    addDensitiesAtBothEnds({4460, 4461, 4462, 4463}, 0.02);
    // Caesium nitrate with rubidium nitrate: within 1 % of the molar volumes
    // added; all within 2 %.
    addDensitiesAtBothEnds({4464, 4465, 4466, 8763, 4467, 4468, 4469, 4470, 4471, 8764, 4472, 4473}, 0.02);
    add(4460, ST, 600, 0.115, 0.1);
  }

  Mixtures run_;
  HandbookCheck::Family check_;
  std::vector<Row> rows_;
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

// Every case agrees but the deviations recorded as the source's own, which
// part from the handbook and are quoted.
TEST(SaltMix2P120HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  const std::vector<HandbookCheck::Case> cases = audit().cases();
  EXPECT_GE(cases.size(), 10u);
  for (const HandbookCheck::Case& c : cases) {
    if (c.source == HandbookCheck::Source::NONE) {
      EXPECT_TRUE(audit().check().expectAgrees(c)) << c.name;
    } else {
      audit().check().expectSourcesOwn(c);
    }
  }
}

// Nothing but expansion is supplied: every density, surface tension, pair
// and viscosity is quoted from the compilation, and every curve that is not
// is a dL/L, mean coefficient or coefficient derived from its melt's quoted
// density line, noted as calculated from it and holding to it.
TEST(SaltMix2P120HandbookValues, NothingButTheDerivedExpansionIsSupplied) {
  int supplied = 0;
  std::map<long, const Material*> derived;
  audit().check().forEachSuppliedCurve(
      {RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
        ++supplied;
        if (p != DLL && p != MTE && p != CTE) {
          ADD_FAILURE() << str(m.getFullName()) << ", property " << p << " is not quoted";
          return;
        }
        EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.getNote()))
            << str(m.getFullName()) << ", property " << p;
        derived[m.getUniqueID()] = &m;
      });
  EXPECT_GT(supplied, 0);
  for (const auto& uidAndMelt : derived) expectExpansionFromDensity(*uidAndMelt.second);
}
