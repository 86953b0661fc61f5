// The commercial silicate, standard reference and soda-lime glasses from
// zDefineGlassesP245 on for their tests: the class loaded on its own, the
// relations its moduli keep (v and K from E and G, G and K from E and v) and a
// composition built from an oxide list.  Header only: the test folder builds
// its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP240_Support.h"

namespace GlassesTest {

/// The records of zDefineGlassesP245 that have landed so far.
constexpr int P245_RECORDS = 6;

/// zDefineGlassesP245, loaded on its own.
inline const Glasses& classP245() { return oharaClass(245, P245_RECORDS); }

/// A composition built from an oxide list in wt %: the list in wt % and mol %, the mean molar mass (between `mwLo`
/// and `mwHi` g/mol) its molecular weight.
inline void expectOxideComposition(const Material& m, double mwLo, double mwHi) {
  SCOPED_TRACE(str(m.getFullName()));
  const std::string compo = str(m.getComposition());
  EXPECT_NE(std::string::npos, compo.find("(wt %) or "));
  EXPECT_NE(std::string::npos, compo.find("(mol %), MW = "));
  const size_t mw = compo.find("MW = ");
  if (mw == std::string::npos) return;
  const double weight = std::stod(compo.substr(mw + 5));
  EXPECT_NEAR(weight, m.getMolecularWeight(), 1e-9);
  EXPECT_GT(weight, mwLo);
  EXPECT_LT(weight, mwHi);
}

/// The moduli of one orientation (-1 the phase level) from `from` to `to` K: v within `nuNear` (absolute) of
/// E / (2G) - 1 and K within `bulkNear` (relative) of EG / (3 (3G - E)).
inline void expectNuAndBulkOfEAndG(const Glasses& g, long uid, int orientation, double from, double to, double nuNear,
                                   double bulkNear) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  SCOPED_TRACE(orientation);
  const BlockOfData &e = g.at(uid, P::ELASTIC_MODULUS, 0, orientation),
                    &s = g.at(uid, P::SHEAR_MODULUS, 0, orientation),
                    &nu = g.at(uid, P::POISSONS_RATIO, 0, orientation), &k = g.at(uid, P::BULK_MODULUS, 0, orientation);
  for (double T = from; T <= to; T += 1) {
    const double E = valueAt(e, P::ELASTIC_MODULUS, T), G = valueAt(s, P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, valueAt(nu, P::POISSONS_RATIO, T), nuNear) << T;
    EXPECT_NEAR(1, valueAt(k, P::BULK_MODULUS, T) / (E * G / (3 * (3 * G - E))), bulkNear) << T;
  }
}

/// The single G and K of a glass: E / (2 (1 + v)) and E / (3 (1 - 2v)) of its single v and `E` within `near`
/// (relative).
inline void expectSingleGAndKOfEAndNu(const Glasses& g, long uid, double E, double near) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const double nu = valueAt(g.at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(1, valueAt(g.at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15) / (E / (2 * (1 + nu))), near);
  EXPECT_NEAR(1, valueAt(g.at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15) / (E / (3 * (1 - 2 * nu))), near);
}

}  // namespace GlassesTest
