// The aluminium halide melts of zDefine2SaltMixP027 to P038 against
// well-established molten-salt values (the silver and thallium nitrate
// melts' densities are held to their salts by the family's audit): sodium
// tetrachloroaluminate's conductance and viscosity, the potassium-chloride
// rich chloroaluminates against molten KCl near 1170 K, and the
// bromoaluminates' viscosity near their low liquidus.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P027_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace SaltMix2P027Test;

const HandbookCheck::Family& aluminates() {
  static const HandbookCheck::Family f(classNames(27, 38), 400, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Molten NaAlCl4 (50 AlCl3 - 50 NaCl, 6814) at 473 K: about 0.50 S/cm and
// 2.5 mPa s.
constexpr long SODIUM_TETRACHLOROALUMINATE = 6814;
constexpr double NA_ALCL4_CONDUCTIVITY_473K = 50.0;  // S/m
constexpr double NA_ALCL4_VISCOSITY_473K = 2.5e-3;   // Pa-s

// Molten KCl near 1170 K, about 0.85 mPa s; a tenth of aluminium chloride
// or less changes it little.
constexpr double KCL_VISCOSITY_1173K = 0.85e-3;

// Aluminium bromide melts between 370 and 460 K.  With an alkali or
// ammonium bromide or potassium chloride they are ionic
// tetrabromoaluminates: 4.5 to 25 mPa s.  With mercury(II) or antimony
// bromide they stay molecular liquids: from about 2 mPa s near either pure
// liquid to 25 mPa s at the 2:1 complexes.
struct ViscosityBand {
  double value, tolerance;
};
constexpr ViscosityBand IONIC_BROMOALUMINATE = {1.5e-2, 0.7};
constexpr ViscosityBand MOLECULAR_BROMIDE_MIXTURE = {1.35e-2, 0.87};

ViscosityBand bromideBand(const std::string& secondSalt) {
  return secondSalt == "SbBr3" || secondSalt == "HgBr2" ? MOLECULAR_BROMIDE_MIXTURE : IONIC_BROMOALUMINATE;
}

struct OwnedCase {
  std::string name;
  Case c;
};

std::vector<OwnedCase> cases() {
  std::vector<OwnedCase> out;
  const Mixtures all(27, 38);
  for (long i = 0; i < all.count(); ++i) {
    const Material& m = all.record(i);
    if (isSeparator(m)) continue;
    const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
    const long uid = m.getUniqueID();
    auto add = [&](int property, double T, double value, double tolerance) {
      out.push_back({str(m.getFullName()), {uid, nullptr, property, LIQUID, -1, T, value, tolerance}});
    };
    const BlockOfData* vis = DataTest::dataSet(m, VIS, LIQUID);
    if (uid == SODIUM_TETRACHLOROALUMINATE) {
      add(SIGMA, 473, NA_ALCL4_CONDUCTIVITY_473K, 0.15);
      add(VIS, 480, NA_ALCL4_VISCOSITY_473K, 0.25);
    }
    if (vis && salts[0].formula == "AlCl3" && salts[1].formula == "KCl" && salts[0].molPercent <= 12)
      add(VIS, high(*vis), KCL_VISCOSITY_1173K, 0.25);
    if (vis && salts[0].formula == "AlBr3") {
      const ViscosityBand band = bromideBand(salts[1].formula);
      for (double T : {low(*vis), high(*vis)}) add(VIS, T, band.value, band.tolerance);
    }
  }
  for (OwnedCase& o : out) o.c.name = o.name.c_str();
  // 66.8 AlBr3 - 33.2 ZnBr2 (3786): 50 mPa s at 413 K, the zinc bromide's
  // glass-forming network; at 453 K (16 mPa s) within the class.
  for (OwnedCase& o : out)
    if (o.c.record == 3786 && o.c.T == 413) o.c.source = Source::QUOTED;
  return out;
}

const std::vector<OwnedCase>& allCases() {
  static const std::vector<OwnedCase> c = cases();
  return c;
}

}  // namespace

TEST(SaltMix2P027HandbookValues, AluminateMeltsAgreeWithTheirClass) {
  int checked = 0, own = 0;
  for (const OwnedCase& o : allCases()) {
    if (o.c.source == Source::NONE) {
      if (aluminates().expectAgrees(o.c)) ++checked;
    } else {
      aluminates().expectSourcesOwn(o.c);
      ++own;
    }
  }
  EXPECT_EQ((int)allCases().size(), checked + own);
  EXPECT_EQ(1, own);
  EXPECT_GT(checked, 60);
}

// The audited sets are the compilation's own (quoted).
TEST(SaltMix2P027HandbookValues, EveryAuditedSetIsQuoted) {
  for (const OwnedCase& o : allCases()) {
    const long i = aluminates().indexOf(o.c);
    ASSERT_GE(i, 0);
    EXPECT_TRUE(aluminates().isQuoted(i, o.c.property, o.c.phase, o.c.orientation)) << HandbookCheck::describe(o.c);
  }
}

// Every supplied curve of these classes is positive and runs the way a
// melt's does over its whole range (the family's trend rules).
TEST(SaltMix2P027HandbookValues, EverySetIsPositiveAndRunsAsAMeltDoes) {
  const Mixtures all(27, 38);
  for (long i = 0; i < all.count(); ++i)
    if (!isSeparator(all.record(i))) expectMeltTrends(all.record(i));
}
