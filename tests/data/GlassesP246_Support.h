// The older literature glasses from zDefineGlassesP246 on for their tests:
// the class loaded on its own, the weight per cent of a compound in a stored
// composition, and the relations their records keep: a resistivity stored
// with its conductivity from one Arrhenius text, the moduli of a glass with
// Poisson's ratio and the bulk modulus worked out from E and G.  Header only:
// the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace GlassesTest {

/// The records of zDefineGlassesP246.
constexpr int P246_RECORDS = 52;

/// zDefineGlassesP246, loaded on its own.
inline const Glasses& classP246() { return oharaClass(246, P246_RECORDS); }

/// The records of zDefineGlassesP247.
constexpr int P247_RECORDS = 18;

/// zDefineGlassesP247, loaded on its own.
inline const Glasses& classP247() { return oharaClass(247, P247_RECORDS); }

/// The records of zDefineGlassesP248.
constexpr int P248_RECORDS = 14;

/// zDefineGlassesP248, loaded on its own.
inline const Glasses& classP248() { return oharaClass(248, P248_RECORDS); }

/// zDefineGlassesP249, loaded on its own.
inline const Glasses& classP249() { return oharaClass(249, 8); }

/// The number a text holds right after `mark` (-1 when it has no `mark`).
inline double numberAfter(const std::string& text, const std::string& mark) {
  const size_t at = text.find(mark);
  return at == std::string::npos ? -1 : std::stod(text.substr(at + mark.size()));
}

/// The atom-per-cent list of a composition built from atoms ("... (wt %) or 7.53 Pb, 24.73 Si, ... (at %)").
inline std::string atomListOf(const std::string& composition) {
  const size_t at = composition.rfind("(wt %) or ");
  return at == std::string::npos ? "" : composition.substr(at + 10);
}

/// The weight per cent of `compound` in the weight-per-cent list a composition text begins with ("45.6 CC(SiO2)CC,
/// 43.1 PbO, ... (wt %) or ..."), -1 when the list has none.
inline double wtPctOf(const std::string& composition, const std::string& compound) {
  const std::string list = composition.substr(0, composition.find("(wt %)"));
  size_t from = 0;
  while (from < list.size()) {
    size_t to = list.find(',', from);
    if (to == std::string::npos) to = list.size();
    std::string item = list.substr(from, to - from);
    while (!item.empty() && item[0] == ' ') item.erase(0, 1);
    const size_t blank = item.find(' ');
    std::string name = item.substr(blank + 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name == compound || name == "CC(" + compound + ")CC") return std::stod(item.substr(0, blank));
    from = to + 1;
  }
  return -1;
}

/// Expects a resistivity and conductivity stored from one Arrhenius text on one range, the conductivity noted
/// `ownNote` and the resistivity that note and the reciprocal remark, their product 1 throughout and their zones
/// meeting within `meet` (relative).
inline void expectResistivityFromConductivity(const Glasses& g, long uid, const std::string& ownNote,
                                              double meet = 1e-6) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& r = g.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_EQ(r.getNumOfEqu(), c.getNumOfEqu());
  for (int k = 0; k < r.getNumOfEqu(); ++k) EXPECT_EQ(str(r.getEquation(k)), str(c.getEquation(k)));
  for (int k = 0; k <= r.getNumOfEqu(); ++k) EXPECT_EQ(r.getTemperature(k), c.getTemperature(k));
  for (const BlockOfData* d : {&r, &c}) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d->getEquationType());
    EXPECT_EQ(str(r.getReference()), str(d->getReference()));
    EXPECT_EQ(0, d->getRefTemperatureK());
  }
  EXPECT_EQ(ownNote, str(c.getNote()));
  EXPECT_EQ(ownNote + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(r.getNote()));
  for (double T = r.getTemperature(0); T <= r.getTemperature(r.getNumOfEqu()); T += 5)
    EXPECT_NEAR(
        1.0, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, T) * DataChecker::value(c, P::ELECTRICAL_CONDUCTIVITY, T),
        1e-9)
        << T;
  for (int k = 1; k < r.getNumOfEqu(); ++k) {
    const double x = r.getTemperature(k), below = DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, x - 1e-9);
    EXPECT_NEAR(below, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, x + 1e-9), meet * below) << x;
  }
}

/// Expects a glass's moduli from 293 K: G ending at or below E's end, Poisson's ratio and the bulk modulus on G's
/// range noted as worked out from E and G, the ratio within `ratioNear` of E / (2 G) - 1 throughout and the bulk
/// modulus within `bulkNear` (relative) of E G / (3 (3 G - E)) at 293 K; E and G falling as the glass warms.
inline void expectModuliFromEAndG(const Glasses& g, long uid, double ratioNear = 0.003, double bulkNear = 0.01) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &e = g.at(uid, P::ELASTIC_MODULUS, 0), &s = g.at(uid, P::SHEAR_MODULUS, 0);
  const BlockOfData &v = g.at(uid, P::POISSONS_RATIO, 0), &k = g.at(uid, P::BULK_MODULUS, 0);
  const double top = s.getTemperature(1);
  EXPECT_EQ(293, e.getTemperature(0));
  EXPECT_LE(top, e.getTemperature(1));
  for (const BlockOfData* d : {&v, &k}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(d->getNote()));
    EXPECT_EQ(293, d->getTemperature(0));
    EXPECT_EQ(top, d->getTemperature(1));
  }
  auto at = [&](const BlockOfData& d, int p, double T) { return DataChecker::value(d, p, T); };
  for (double T = 293; T <= top; T += 5) {
    const double E = at(e, P::ELASTIC_MODULUS, T), G = at(s, P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, at(v, P::POISSONS_RATIO, T), ratioNear) << T;
    if (T > 293) {
      EXPECT_LT(E, at(e, P::ELASTIC_MODULUS, T - 5)) << T;
      EXPECT_LT(G, at(s, P::SHEAR_MODULUS, T - 5)) << T;
    }
  }
  const double E = at(e, P::ELASTIC_MODULUS, 293), G = at(s, P::SHEAR_MODULUS, 293), K = E * G / (3 * (3 * G - E));
  EXPECT_NEAR(K, at(k, P::BULK_MODULUS, 293), bulkNear * K);
}

}  // namespace GlassesTest
