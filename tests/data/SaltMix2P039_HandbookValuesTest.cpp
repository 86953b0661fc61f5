// The aluminium fluoride, alumina, boron oxide and barium bromide melts of
// zDefine2SaltMixP039 on against well-established molten-salt values:
// cryolite (25 AlF3 - 75 NaF) near its melting point and 65 K above it,
// cryolite with a little alumina against it, the potassium bromide - barium
// bromide melts against their salts' molar volumes added and molten KBr's
// conductance, and the classes the other melts fall in (the glass-forming
// boron oxide melts, the molten fluorides' thermal conductivity).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P039_Support.h"

namespace {

using HandbookCheck::Case;
using namespace SaltMix2P039Test;

constexpr int FIRST_PART = 39, LAST_PART = 47;

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(classNames(FIRST_PART, LAST_PART), 400, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Mixtures& all() {
  static const Mixtures m(FIRST_PART, LAST_PART);
  return m;
}

// Molten cryolite, Na3AlF6 (3840), melting at 1285 K: 2.09 g/cm3, 2.8 S/cm,
// about 2.5 mPa s and 0.133 N/m there; 2.03 g/cm3 and 3.0 S/cm at 1350 K.
constexpr long CRYOLITE = 3840;

// Potassium bromide melt, rho = 2.9525 - 8.253e-4 T, and barium bromide
// melt, rho = 5.035 - 9.24e-4 T (g/cm3); molten KBr conducts 1.7 S/cm at
// 1120 K.
double kbrDensity(double T) { return 2.9525 - 8.253e-4 * T; }
double babr2Density(double T) { return 5.035 - 9.24e-4 * T; }
constexpr double KBR_CONDUCTIVITY_1120K = 170;  // S/m

/// The molar mass of one salt: the mean of a "mixture" of it alone.
double formulaWeight(const std::string& formula) { return meanMolecularWeight({{100, formula}}); }

/// The density of a BaBr2 - KBr melt with the two melts' molar volumes added.
double bromideMixDensity(double babr2MolPercent, double T) {
  const double x = babr2MolPercent / 100;
  const double ba = x * formulaWeight("BaBr2"), k = (1 - x) * formulaWeight("KBr");
  return (ba + k) / (ba / babr2Density(T) + k / kbrDensity(T));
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
  add(CRYOLITE, RHO, 1285, 2.09, 0.02);
  add(CRYOLITE, RHO, 1350, 2.03, 0.02);
  add(CRYOLITE, SIGMA, 1285, 280, 0.08);
  add(CRYOLITE, SIGMA, 1350, 300, 0.08);
  add(CRYOLITE, VIS, 1310, 2.5e-3, 0.25);
  add(CRYOLITE, ST, 1285, 0.133, 0.08);
  // Up to 10 mol % alumina lowers cryolite's density, conductance and
  // surface tension by a few per cent.
  for (long i = 0; i < all().count(); ++i) {
    const Material& m = all().record(i);
    if (isSeparator(m) || firstSalt(m) != "Al2O3" || secondSalt(m) != "Na3AlF6") continue;
    if (saltsOf(str(m.getFullName())).at(0).molPercent > 10) continue;
    const long uid = m.getUniqueID();
    if (DataTest::dataSet(m, RHO, LIQUID)) add(uid, RHO, 1285, 2.07, 0.03);
    if (DataTest::dataSet(m, SIGMA, LIQUID)) add(uid, SIGMA, 1285, 260, 0.12);
    if (DataTest::dataSet(m, ST, LIQUID)) add(uid, ST, 1285, 0.13, 0.08);
  }
  // Barium bromide with potassium bromide: both ends of each density's range.
  for (long i = 0; i < all().count(); ++i) {
    const Material& m = all().record(i);
    if (isSeparator(m) || firstSalt(m) != "BaBr2") continue;
    const BlockOfData& d = *DataTest::dataSet(m, RHO, LIQUID);
    const double x = saltsOf(str(m.getFullName())).at(0).molPercent;
    for (double T : {low(d), high(d)}) add(m.getUniqueID(), RHO, T, bromideMixDensity(x, T), 0.03);
  }
  add(3878, SIGMA, 1120, KBR_CONDUCTIVITY_1120K, 0.2);
  for (OwnedCase& o : out) o.c.name = o.name.c_str();
  return out;
}

const std::vector<OwnedCase>& allCases() {
  static const std::vector<OwnedCase> c = cases();
  return c;
}

}  // namespace

TEST(SaltMix2P039HandbookValues, CryoliteAndBromideMeltsAgreeWithTheHandbooks) {
  int checked = 0;
  for (const OwnedCase& o : allCases())
    if (melts().expectAgrees(o.c)) ++checked;
  EXPECT_EQ((int)allCases().size(), checked);
  EXPECT_GT(checked, 25);
}

// The audited sets are the compilation's own (quoted).
TEST(SaltMix2P039HandbookValues, EveryAuditedSetIsQuoted) {
  for (const OwnedCase& o : allCases()) {
    const long i = melts().indexOf(o.c);
    ASSERT_GE(i, 0);
    EXPECT_TRUE(melts().isQuoted(i, o.c.property, o.c.phase, o.c.orientation)) << HandbookCheck::describe(o.c);
  }
}

// Boron oxide melts are glass formers: with a few mol % of a salt, hundreds
// of Pa s near 870 K and ten or more near 1020 K, four to five orders above
// the salt melts; with sodium metaphosphate or borax down to about 1 Pa s
// near 1100 K.  The molten fluorides conduct heat at 0.2 to 1.2 W/(m K).
TEST(SaltMix2P039HandbookValues, TheOtherMeltsLieInTheirClasses) {
  int borates = 0, fluorides = 0;
  for (long i = 0; i < all().count(); ++i) {
    const Material& m = all().record(i);
    if (isSeparator(m)) continue;
    SCOPED_TRACE(str(m.getFullName()));
    const BlockOfData* vis = DataTest::dataSet(m, VIS, LIQUID);
    if (vis && firstSalt(m) == "B2O3") {
      for (double T : {low(*vis), high(*vis)}) {
        EXPECT_GT(valueAt(*vis, VIS, T), 1.0) << T << " K";
        EXPECT_LT(valueAt(*vis, VIS, T), 1e3) << T << " K";
      }
      ++borates;
    }
    if (const BlockOfData* tc = DataTest::dataSet(m, TC, LIQUID)) {
      for (double T : {low(*tc), high(*tc)}) {
        EXPECT_GT(valueAt(*tc, TC, T), 0.002) << T << " K";
        EXPECT_LT(valueAt(*tc, TC, T), 0.012) << T << " K";
      }
      ++fluorides;
    }
  }
  EXPECT_EQ(36, borates);
  EXPECT_EQ(17, fluorides);
}
