// The Sumita optical glasses from zDefineGlassesP225 on, each class loaded on its own: a glass's layout as a row (its
// set counts, the range of its index at 20 C, its two transmission thicknesses, whether it gives the thermal values
// and the index against temperature), checked together with the rules of zDefineGlassesP221's glasses.  Header only:
// the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/GlassesP220_Support.h"

namespace GlassesTest {
// This line's helpers keep names of their own at link time (other glass
// test supports define helpers of the same names).
inline namespace P225Line {

/// The Sumita class zDefineGlassesP<part> from zDefineGlassesP225 to the last one registered, with its records.
inline const Glasses& sumitaClass(int part) {
  static const int RECORDS[] = {8, 8, 8, 8, 8, 7, 7, 9, 8};
  const int k = part - 225;
  if (k < 0 || k >= (int)(sizeof(RECORDS) / sizeof(RECORDS[0]))) {
    ADD_FAILURE() << "no Sumita class P" << part << " from P225 on";
    return oharaClass(225, RECORDS[0]);
  }
  return oharaClass(part, RECORDS[k]);
}

/// One Sumita glass's layout: its counts, its index at 20 C from `indexFrom` to `indexTo` nm, its transmission of
/// `thick` (phase 0) and `thin` (phase 1) mm; `heat` where it gives the conductivity, specific heat and
/// diffusivity; `linesVsT` the curves against temperature it gives (0, the 587.6 and 1548.1 nm ones alone, or all
/// three); `expansion` where it gives the expansion group (else the density at 20 C alone).
struct SumitaRow {
  CountRow count;
  double indexFrom, indexTo;
  int thick, thin;
  bool heat;
  int linesVsT;
  bool expansion;
};

/// How near a glass's own curves meet: the index at 20 C and its 587.6 nm and 435.8 nm curves against temperature
/// at 293.15 K (the file's 587.6 nm curves lie up to 7E-05 below the 20 C ones), the density and the expansion; how
/// near the thicker transmission follows the thinner one by Beer-Lambert, out of and in the ultraviolet edge.
struct SumitaNear {
  double line = 7e-5, blue = 4e-4, density = 2e-5, transmission = 0.01, edge = 0.03, diffusivity = 5e-7;
};

/// A Sumita glass's expansion group from 243 to `hi` K: dL/L nought at 293 K, the CTE its derivative and the mean
/// CTE its mean from 293 K (within 2E-12 per K), the density within `densityNear` of its 20 C value (two decimals)
/// carried by dL/L.
inline void expectSumitaExpansionTo(const Glasses& g, long uid, double hi, double densityNear) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto at = [&](int p, double T) { return DataChecker::value(g.at(uid, p, 0), p, T); };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-10);
  const double rho = std::round(100 * at(P::DENSITY, 293)) / 100;
  for (double T = 243; T <= hi; T += 10) {
    EXPECT_NEAR((at(P::DL_L, T + 1e-3) - at(P::DL_L, T - 1e-3)) / 2e-3, at(P::CTE, T), 1e-11) << T;
    if (T != 293) {
      EXPECT_NEAR(at(P::DL_L, T) / (T - 293), at(P::MTE, T), 2e-12) << T;
    }
    EXPECT_NEAR(rho / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), densityNear) << T;
  }
}

/// Expects the class to hold exactly the rows, in order, each of the data file's layout and relations (Tg 19 to
/// `tgUpTo` K under the yielding point, the index of its code), the glasses' codes all different but for `sharedCodes`
/// glasses sharing one; `near` as a glass's own curves meet, by unique ID where not the default.
template <size_t N>
SetCounts expectSumitaRows(const Glasses& g, const SumitaRow (&rows)[N], int sharedCodes = 0,
                           const std::map<long, SumitaNear>& near = {}, double tgUpTo = 53) {
  using P = DefinePropNames;
  CountRow counts[N];
  for (size_t i = 0; i < N; ++i) counts[i] = rows[i].count;
  const SetCounts total = expectCounts(g, counts);
  std::set<std::string> codes;
  for (const SumitaRow& r : rows) {
    const long uid = r.count.uid;
    SCOPED_TRACE(r.count.name);
    const auto own = near.find(uid);
    const SumitaNear n = own == near.end() ? SumitaNear() : own->second;
    codes.insert(str(g.byId(uid).getOtherNames()));
    expectSumitaIdentity(g, uid, 19, tgUpTo);
    expectSumitaIndexOfCode(g, uid, r.indexFrom, r.indexTo);
    if (r.expansion && (r.indexFrom == 365 || r.indexFrom == 404)) {
      expectSumitaRecord(g, uid, r.heat, n.line, n.density, 2e-14, n.blue);
    } else if (r.expansion) {
      expectSumitaExpansionTo(g, uid, 573, n.density);
    } else {
      EXPECT_TRUE(g.at(uid, P::DENSITY, 0).isSinglePointData());
      for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, g.find(uid, p, 0)) << p;
    }
    if (r.heat) {
      expectSumitaDiffusivity(g, uid, 0, n.diffusivity);
    } else {
      for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
        EXPECT_EQ(nullptr, g.find(uid, p, 0)) << p;
    }
    for (int o = 0; o < 3; ++o) {
      if (o < r.linesVsT) {
        EXPECT_NE(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, o)) << o;
      } else {
        EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, o)) << o;
      }
    }
    EXPECT_EQ(r.thick, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0)));
    EXPECT_EQ(r.thin, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1)));
    expectSumitaThicknesses(g, uid, n.transmission, n.edge);
  }
  EXPECT_EQ(N - (sharedCodes > 0 ? sharedCodes - 1 : 0), codes.size());
  return total;
}

/// Expects a glass's transmission at both thicknesses from `lo` to `hi` (to the printed digits) over its ranges.
inline void expectSumitaTransmissionWithin(const Glasses& g, long uid, double lo, double hi) {
  using P = DefinePropNames;
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, q, 0);
    for (double x = t.getTemperature(0); x <= t.getTemperature(t.getNumOfEqu()); x += 1) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), lo - 1e-9) << uid << " " << q << " " << x;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), hi + 1e-9) << uid << " " << q << " " << x;
    }
  }
}

/// The signed coefficients of a polynomial text, highest power first ("-4.79183610E-07" of "... - 4.79183610E-07x").
inline std::vector<std::string> sumitaCoefficients(const std::string& text) {
  std::vector<std::string> terms;
  std::string sign;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (word == "+" || word == "-") {
      sign = word == "-" ? "-" : "";
    } else {
      terms.push_back(sign + word.substr(0, word.find('x')));
      sign.clear();
    }
    at = end + 1;
  }
  return terms;
}

/// Expects a glass's mean CTE and CTE texts made from its dL/L text digit for digit: dL/L's squared coefficient the
/// mean CTE's slope, its linear coefficient the CTE's constant.
inline void expectSumitaExpansionTexts(const Glasses& g, long uid) {
  using P = DefinePropNames;
  const auto text = [&](int p) { return sumitaCoefficients(str(g.at(uid, p, 0).getEquation(0))); };
  const std::vector<std::string> dll = text(P::DL_L), mte = text(P::MTE), cte = text(P::CTE);
  ASSERT_EQ(3u, dll.size()) << uid;
  ASSERT_EQ(2u, mte.size()) << uid;
  ASSERT_EQ(2u, cte.size()) << uid;
  EXPECT_EQ(dll[0], mte[0]) << uid;
  EXPECT_EQ(dll[1], cte[1]) << uid;
}

/// The rules of the maker's sheet from zDefineGlassesP230 on: the curves against temperature at 435.8 and 587.6 nm
/// 8E-06 (to the printed digits) to 1.6E-04 below the index at 20 C at 293.15 K; the transmission from 0.003 to 0.9999,
/// its zones meeting within 1E-06 and taking three-decimal values at the breakpoints (within 5E-04); every set of
/// version "984" where the glass gives its density at 20 C alone.
inline void expectSumitaSheetRules(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData* t = g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
    if (t == nullptr) continue;
    const double wl = t->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    if (wl > 1000) continue;
    const double below =
        DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl) - DataChecker::value(*t, P::REFRACTIVE_INDEX_VS_T, 293.15);
    EXPECT_GE(below, 7.9e-6) << wl;
    EXPECT_LE(below, 1.6e-4) << wl;
  }
  expectSumitaTransmissionWithin(g, uid, 0.003, 0.9999);
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, q, 0);
    expectZonesMeet(t, P::TRANSMISSION_VS_WL, 1e-6);
    for (int k = 0; k <= t.getNumOfEqu(); ++k) {
      const double v = DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k));
      EXPECT_NEAR(std::round(1000 * v) / 1000, v, 5e-4) << t.getTemperature(k);
    }
  }
  if (g.find(uid, P::DL_L, 0) != nullptr) expectSumitaExpansionTexts(g, uid);
  const BlockOfData* rho = g.find(uid, P::DENSITY, 0);
  if (rho != nullptr && rho->isSinglePointData()) {
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
      EXPECT_EQ("984", str(d.getAddEditHistoryVersionStr())) << property;
    });
  }
}

/// The breakpoints of a glass's transmission in phase `phase`.
inline std::vector<double> sumitaTransmissionBreaks(const Glasses& g, long uid, int phase) {
  const BlockOfData& t = g.at(uid, DefinePropNames::TRANSMISSION_VS_WL, phase, 0);
  std::vector<double> x;
  for (int k = 0; k <= t.getNumOfEqu(); ++k) x.push_back(t.getTemperature(k));
  return x;
}

/// Expects two glasses' transmission in phase `phase` on the same breakpoints and yet of texts of their own.
inline void expectSumitaSameBreaksOwnTexts(const Glasses& g, long a, long b, int phase) {
  SCOPED_TRACE(phase);
  EXPECT_EQ(sumitaTransmissionBreaks(g, a, phase), sumitaTransmissionBreaks(g, b, phase));
  const BlockOfData &ta = g.at(a, DefinePropNames::TRANSMISSION_VS_WL, phase, 0),
                    &tb = g.at(b, DefinePropNames::TRANSMISSION_VS_WL, phase, 0);
  int same = 0;
  for (int k = 0; k < ta.getNumOfEqu(); ++k) same += str(ta.getEquation(k)) == str(tb.getEquation(k));
  EXPECT_LT(same, ta.getNumOfEqu());
}

/// Expects a glass's thinner sample clearer than its thicker one from `from` nm to 2000 nm (or as clear, where
/// `orAsClear`: both at the plateau, within 1.5E-03), where both are given.
inline void expectSumitaThinnerClearer(const Glasses& g, long uid, double from = 400, bool orAsClear = false) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &thick = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &thin = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
  from = std::fmax(from, std::fmax(thick.getTemperature(0), thin.getTemperature(0)));
  for (double x = from; x <= 2000; x += 10) {
    const double a = DataChecker::value(thin, P::TRANSMISSION_VS_WL, x),
                 b = DataChecker::value(thick, P::TRANSMISSION_VS_WL, x);
    if (orAsClear) {
      EXPECT_GE(a + 1.5e-3, b) << x;
    } else {
      EXPECT_GT(a, b) << x;
    }
  }
}

/// The lowest and the highest first breakpoint of a class's transmission curves.
struct SumitaStarts {
  double lowest, highest;
};

/// Expects every row's thinner sample clearer than its thicker one from `from` nm on (as in
/// expectSumitaThinnerClearer) but in `own`, the glass of the file's own curves; returns the lowest and the highest
/// first breakpoint of the rows' transmission curves.
template <size_t N>
SumitaStarts expectSumitaTransmissionRows(const Glasses& g, const SumitaRow (&rows)[N], long own, double from = 400,
                                          bool orAsClear = false) {
  SumitaStarts s{1e9, 0};
  for (const SumitaRow& r : rows) {
    for (int q = 0; q < 2; ++q) {
      const double first = g.at(r.count.uid, DefinePropNames::TRANSMISSION_VS_WL, q, 0).getTemperature(0);
      s.lowest = std::fmin(s.lowest, first);
      s.highest = std::fmax(s.highest, first);
    }
    if (r.count.uid != own) expectSumitaThinnerClearer(g, r.count.uid, from, orAsClear);
  }
  return s;
}

/// Expects a glass's transmission in phase `phase` to be `value` within `near` from `from` to `to` nm.
inline void expectSumitaFlat(const Glasses& g, long uid, int phase, double from, double to, double value,
                             double near = 1e-7) {
  const BlockOfData& t = g.at(uid, DefinePropNames::TRANSMISSION_VS_WL, phase, 0);
  for (double x = from; x <= to; x += (to - from) / 20)
    EXPECT_NEAR(value, DataChecker::value(t, DefinePropNames::TRANSMISSION_VS_WL, x), near) << uid << " " << x;
}

}  // namespace P225Line
}  // namespace GlassesTest
