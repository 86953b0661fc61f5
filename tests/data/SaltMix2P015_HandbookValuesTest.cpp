// The silver nitrate melts of zDefine2SaltMixP015 to P026 that are nearly
// all silver nitrate against molten silver nitrate itself: near the
// liquidus (the first breakpoint) and at the top of the range.  The other
// melts' densities, viscosities and surface tensions are held to their
// salts and their class by the family's handbook audit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P015_Support.h"

namespace {

using HandbookCheck::Case;
using namespace SaltMix2P015Test;

const HandbookCheck::Family& nitrates() {
  static const HandbookCheck::Family f(classNames(15, 26), 200, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// Molten silver nitrate, rho = 4.4560 - 1.0100e-3 T (g/cm3, T in K), from
/// its melting point (485 K, 3.97 g/cm3) up.
double silverNitrateMelt(double T) { return 4.4560 - 1.0100e-3 * T; }

struct OwnedCase {
  std::string name;
  Case c;
};

/// A melt of at least 95 mol % silver nitrate lies within 4.5 % of molten
/// silver nitrate: its second nitrate (calcium or magnesium), lighter for
/// its volume, lowers the density by about 0.8 % per mol %.
std::vector<OwnedCase> cases() {
  std::vector<OwnedCase> out;
  const Mixtures all(15, 26);
  for (long i = 0; i < all.count(); ++i) {
    const Material& m = all.record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, RHO, LIQUID);
    if (!d || silverNitrate(m) < 95) continue;
    for (double T : {low(*d), high(*d)})
      out.push_back({str(m.getFullName()), {m.getUniqueID(), nullptr, RHO, LIQUID, -1, T, silverNitrateMelt(T), 0.045}});
  }
  for (OwnedCase& o : out) o.c.name = o.name.c_str();
  return out;
}

const std::vector<OwnedCase>& allCases() {
  static const std::vector<OwnedCase> c = cases();
  return c;
}

}  // namespace

// Ten melts (95 to 99 mol % AgNO3 with calcium and with magnesium nitrate)
// at both ends of their range.
TEST(SaltMix2P015HandbookValues, NearlyPureSilverNitrateMeltsAgreeWithIt) {
  int checked = 0;
  for (const OwnedCase& o : allCases())
    if (nitrates().expectAgrees(o.c)) ++checked;
  EXPECT_EQ(20, checked);
}

// The densities are the compilation's own (quoted).
TEST(SaltMix2P015HandbookValues, EveryAuditedSetIsQuoted) {
  for (const OwnedCase& o : allCases()) {
    const long i = nitrates().indexOf(o.c);
    ASSERT_GE(i, 0);
    EXPECT_TRUE(nitrates().isQuoted(i, o.c.property, o.c.phase, o.c.orientation)) << HandbookCheck::describe(o.c);
  }
}
