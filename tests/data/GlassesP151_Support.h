// What the Ohara lanthanum crowns from zDefineGlassesP151 on keep beyond the
// rules of the lanthanum glasses of zDefineGlassesP143 to P150: an index at
// 20 C that is another glass's 20 C curve carried over to the record's codes
// by a change of scale and level.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include "data/GlassesP143_Support.h"

namespace GlassesTest {

/// The record's 20 C curve is a + b times `ref`'s (in `refClass`) from 365 to
/// 2326 nm within 2E-08, b between 0.9 and 1.1 (or `least` to `most`, for a
/// glass of a spread no catalogue glass comes near): the same dispersion's
/// shape at another level and spread.
inline void expectIndexScaledFrom(const Glasses& g, long uid, const Glasses& refClass, long ref, double most = 1.1,
                                  double least = 0.9) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3),
                    &r = refClass.at(ref, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  auto at = [](const BlockOfData& d, double wl) { return DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, wl); };
  const double b = (at(n, 486.13) - at(n, 656.27)) / (at(r, 486.13) - at(r, 656.27));
  const double a = at(n, 587.56) - b * at(r, 587.56);
  EXPECT_GT(b, least);
  EXPECT_LT(b, most);
  for (double wl = 365; wl <= 2326; wl += 7) EXPECT_NEAR(a + b * at(r, wl), at(n, wl), 2e-8) << wl << " nm";
}

}  // namespace GlassesTest
