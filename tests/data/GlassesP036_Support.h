// The rows the Hoya lanthanum flint classes (zDefineGlassesP036 on) list
// their glasses by, and the checks every row of them passes: identity and the
// files cited, the melt's ends, the index at the d line and the transmission
// curves; and how two glasses of one code compare.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"

namespace GlassesTest {

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif;
  bool full, of2024;
  double expansionHi, visHi, topDecade, trEnd, nd;
  int transmissionSegments[3];
  bool of2021 = false;  // the 2021 file with "952" (of2024 unset)
  double thinEnd = 0;   // where the thinner curves end when not at trEnd
  int thinFrom = 1;     // the first of them: 1 (5 mm) or 2 (2 mm)
  int thicknesses = 0;  // transmission curves, when not 3 (full) or 2 (short)
};

/// The density the row's conductivity, specific heat and diffusivity give,
/// to four decimals (or as many as the file rounded it to before dividing).
inline double rhoOf(const HoyaRow& r, int decimals = 4) {
  const double scale = std::pow(10.0, decimals);
  return std::round(r.k / (r.cpJ * r.dif) * scale) / scale;
}

/// The version of the row's data file: "984" (2024), "952" (2021) or "944"
/// (2017).
inline const char* hoyaVersion(const HoyaRow& r) { return r.of2024 ? "984" : r.of2021 ? "952" : "944"; }

/// Expects each row's identity and room-temperature values, the catalogue it
/// cites (the 2024 file or the 2017 and 2021 ones), and its melt citing the
/// same file; rhoDecimals as for rhoOf, the density curve at 293 K within
/// half a unit of its last decimal.
template <size_t N>
void expectHoyaRows(const Glasses& g, const HoyaRow (&rows)[N], int rhoDecimals = 4) {
  using P = DefinePropNames;
  const FXString f2017(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
  const FXString f2021(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
  const FXString f2024(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  for (const HoyaRow& r : rows) {
    const FXString& file = r.of2024 ? f2024 : r.of2021 ? f2021 : f2017;
    expectHoyaRecordOf(g, r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif,
                       rhoOf(r, rhoDecimals), file, hoyaVersion(r), r.of2024 ? f2024 : f2021, false, true,
                       0.5 * std::pow(10.0, -rhoDecimals));
    const BlockOfData& v = g.at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(str(file), str(v.getReference())) << r.uid;
  }
}

/// Expects each row's melt to run from the strain point (10^13.5 Pa-s) to
/// visHi, where it reaches 10^topDecade Pa-s.
template <size_t N>
void expectHoyaMelts(const Glasses& g, const HoyaRow (&rows)[N]) {
  using P = DefinePropNames;
  for (const HoyaRow& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& v = g.at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(r.strain + 273, v.getTemperature(0));
    EXPECT_EQ(r.visHi, v.getTemperature(1));
    EXPECT_NEAR(13.5, std::log10(DataChecker::value(v, P::VISCOSITY, r.strain + 273)), 0.005);
    EXPECT_NEAR(r.topDecade, std::log10(DataChecker::value(v, P::VISCOSITY, r.visHi)), 0.005);
  }
}

/// Expects each row of the file's short form to carry the straight mean
/// expansion from 243 K (limited data) with the density the file divides by
/// (rounded to two decimals) carried along dL/L, and its melt through the
/// three fixed points to visHi, with its version.
template <size_t N>
void expectHoyaShortExpansionsAndMelts(const Glasses& g, const HoyaRow (&rows)[N]) {
  using P = DefinePropNames;
  for (const HoyaRow& r : rows) {
    const double rho = rhoOf(r, 2);
    expectHoyaExpansion(g, r.uid, 243, rho, 1.5e-5 * rho, 1e-11, false, 1.5e-5 * rho);
    EXPECT_EQ("limited data", str(g.at(r.uid, P::MTE, 0).getNote())) << r.uid;
    expectMeltOn(g, r.uid, r.strain, r.annealing, r.softening, r.visHi, hoyaVersion(r));
  }
  expectHoyaMelts(g, rows);
}

/// Expects each row's file expansion group on 233 K to its expansionHi
/// (dL/L the mean coefficient times (T - 293 K) within mteSlack, the density
/// carried along within rhoSlack, relative; rhoDecimals as for rhoOf) and
/// its melt through the three fixed points to visHi, with its version.
template <size_t N>
void expectHoyaFileExpansionsAndMelts(const Glasses& g, const HoyaRow (&rows)[N], int rhoDecimals, double rhoSlack,
                                      double mteSlack = 1e-8) {
  for (const HoyaRow& r : rows) {
    expectFullExpansion(g, r.uid, rhoOf(r, rhoDecimals), r.expansionHi, mteSlack, rhoSlack);
    expectMeltOn(g, r.uid, r.strain, r.annealing, r.softening, r.visHi, hoyaVersion(r));
  }
  expectHoyaMelts(g, rows);
}

/// Expects the row's 20 C index curve to give nd at 587.6 nm.
inline void expectHoyaNd(const Glasses& g, const HoyaRow& r) {
  using P = DefinePropNames;
  const BlockOfData& n20 = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, r.full ? 3 : 0);
  EXPECT_NEAR(r.nd, DataChecker::value(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-5) << r.uid;
}

/// Expects each row's full index set as the file gives it: the 20 C zones
/// meeting within zoneSlack, the curves against temperature at 20 C within
/// tSlack of the 20 C curve (but those worked from the file's one curve at
/// the ownWavelength-th wavelength, when it is not 6, within 1e-5); and nd.
template <size_t N>
void expectHoyaFileIndex(const Glasses& g, const HoyaRow (&rows)[N], double zoneSlack, double tSlack,
                         int ownWavelength = 6) {
  for (const HoyaRow& r : rows) {
    expectFullIndex(g, r.uid, r.code, zoneSlack, 404, 0, 0.7, tSlack, ownWavelength,
                    ownWavelength == 6 ? tSlack : 1e-5);
    expectHoyaNd(g, r);
  }
}

/// Expects each row's index, the full set (its 20 C zones meeting within
/// zoneSlack) or the basic one, and nd.
template <size_t N>
void expectHoyaIndex(const Glasses& g, const HoyaRow (&rows)[N], double zoneSlack = 1e-6) {
  for (const HoyaRow& r : rows) {
    if (r.full) {
      expectFullIndex(g, r.uid, r.code, zoneSlack);
    } else {
      expectBasicIndex(g, r.uid, r.code);
    }
    expectHoyaNd(g, r);
  }
}

/// Expects the short-form grade's 20 C index (from lo nm) and its 632.8 nm
/// curve against temperature to lie one constant off the base glass's, and
/// returns that constant, taken at the d line.
inline double expectShortIndexGap(const Glasses& g, long base, long grade, double lo) {
  SCOPED_TRACE(testing::Message() << base << " " << grade);
  using P = DefinePropNames;
  const int N = P::REFRACTIVE_INDEX_VS_WL, NT = P::REFRACTIVE_INDEX_VS_T;
  const auto off = [&](int property, double x) {
    return DataChecker::value(g.at(grade, property, 0, 0), property, x) -
           DataChecker::value(g.at(base, property, 0, 0), property, x);
  };
  const double gap = off(N, 587.56);
  for (double wl = lo; wl <= 1530; wl += 25) EXPECT_NEAR(gap, off(N, wl), 1e-8) << wl;
  for (double t = 243; t <= 343; t += 20) EXPECT_NEAR(gap, off(NT, t), 1e-8) << t;
  return gap;
}

/// Expects each row's transmission curves (the third thickness only on full
/// records unless the row says otherwise) ending at trEnd (the thinner ones from thinFrom on at thinEnd
/// where set) with their number of segments, and the leading zone zero;
/// where residue(uid, thickness) holds, the file leaves it at a round-off
/// residue below residueBelow (1e-15 unless the file's is coarser; 1 for a
/// curve that is above zero from its first breakpoint) instead; no curve
/// below floor.
template <size_t N>
void expectHoyaTransmissions(const Glasses& g, const HoyaRow (&rows)[N], double slack,
                             const std::function<bool(long, int)>& residue = {}, double residueBelow = 1e-15,
                             double floor = -1e-9) {
  using P = DefinePropNames;
  for (const HoyaRow& r : rows)
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (q >= (r.thicknesses ? r.thicknesses : r.full ? 3 : 2)) {
        EXPECT_EQ(nullptr, g.find(r.uid, P::TRANSMISSION_VS_WL, 2, 0));
        continue;
      }
      const BlockOfData& t = g.at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g, r.uid, q, q >= r.thinFrom && r.thinEnd > 0 ? r.thinEnd : r.trEnd, slack, 0.99, floor);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      const double first =
          DataChecker::value(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2);
      if (residue && residue(r.uid, q)) {
        EXPECT_GT(first, 0.0);
        EXPECT_LT(first, residueBelow);
      } else {
        EXPECT_EQ(0.0, first);
      }
    }
}

/// One data set's equation texts and breakpoints, the whole of what two
/// glasses could share.
inline std::string setTexts(const BlockOfData& d) {
  std::string s;
  for (int k = 0; k < d.getNumOfEqu(); ++k)
    s += str(d.getEquation(k)) + "|" + std::to_string(d.getTemperature(k)) + "|";
  return s + std::to_string(d.getTemperature(d.getNumOfEqu()));
}

/// Expects the records a and b to hold data sets at the same places, each
/// pair the same (texts and breakpoints) exactly where same(property, phase,
/// orientation) holds; returns how many pairs were compared.
inline int expectSetsSameWhere(const Glasses& g, long a, long b, const std::function<bool(int, int, int)>& same) {
  int compared = 0;
  DataTest::forEachDataSet(g.byId(a), [&](int property, int phase, int orientation, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << a << " " << b << ": " << property << " " << phase << " " << orientation);
    EXPECT_EQ(same(property, phase, orientation), setTexts(d) == setTexts(g.at(b, property, phase, orientation)));
    ++compared;
  });
  EXPECT_EQ(DataTest::countDataSets(g.byId(b)), compared);
  return compared;
}

/// Expects the data set at (property, phase, orientation) of each two of the
/// glasses `uids` to be one text exactly where both stand in one of `groups`
/// (glasses their source gives one set), and each glass's own otherwise.
inline void expectSetsSharedOnlyInGroups(const Glasses& g, const std::vector<long>& uids, int property, int phase,
                                         int orientation, const std::vector<std::vector<long>>& groups) {
  const auto inOneGroup = [&](long a, long b) {
    for (const std::vector<long>& group : groups)
      if (std::count(group.begin(), group.end(), a) && std::count(group.begin(), group.end(), b)) return true;
    return false;
  };
  for (size_t i = 0; i < uids.size(); ++i)
    for (size_t j = i + 1; j < uids.size(); ++j)
      EXPECT_EQ(inOneGroup(uids[i], uids[j]), setTexts(g.at(uids[i], property, phase, orientation)) ==
                                                  setTexts(g.at(uids[j], property, phase, orientation)))
          << property << ": " << uids[i] << " " << uids[j];
}

/// Expects a separator record of the glass list: its full name and the
/// glasses' element family, and nothing else.
inline void expectGlassSeparator(const Material& sep) {
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("-----", str(sep.getFullName()));
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, sep.getTg());
  EXPECT_EQ(0, DataTest::countDataSets(sep));
}

/// Expects a class that opens with a separator record to have appended the
/// rows (the separator first) with curves and singles data sets in all.
template <size_t N>
void expectGroupCounts(const Glasses& g, const CountRow (&rows)[N], int curves, int singles) {
  const SetCounts total = expectCounts(g, rows);
  EXPECT_EQ(curves, total.curves);
  EXPECT_EQ(singles, total.singles);
  expectGlassSeparator(g.record(0));
}

/// True for the seven room-temperature values of a Hoya record (moduli,
/// Poisson's ratio, conductivity, specific heat and diffusivity).
inline bool isHoyaRoomValue(int property) {
  using P = DefinePropNames;
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS, P::THERMAL_CONDUCTIVITY,
                P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    if (p == property) return true;
  return false;
}

/// Expects the expansion groups of records a and b to give the same values
/// from 233 K to hi, where both ranges reach.
inline void expectSameExpansionTo(const Glasses& g, long a, long b, double hi) {
  using P = DefinePropNames;
  for (int property : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    for (double T = 233; T <= hi; T += 20)
      EXPECT_EQ(DataChecker::value(g.at(a, property, 0), property, T),
                DataChecker::value(g.at(b, property, 0), property, T))
          << property << " " << T;
}

/// Expects the grade's index to lie gap (within slack; negative: below) off
/// the base glass's at every other test temperature from 404 to 707 nm and
/// against temperature at 243 K, the latter by one constant over the whole
/// range but at the temperature curves numbered in ownCurves.
inline void expectIndexGap(const Glasses& g, long base, long grade, double gap, double slack,
                           std::initializer_list<int> ownCurves) {
  using P = DefinePropNames;
  const int N = P::REFRACTIVE_INDEX_VS_WL, NT = P::REFRACTIVE_INDEX_VS_T;
  const auto off = [&](int property, int o, double x) {
    return DataChecker::value(g.at(grade, property, 0, o), property, x) -
           DataChecker::value(g.at(base, property, 0, o), property, x);
  };
  for (int o = 0; o < 11; ++o) {
    if (o == 3) continue;  // the 20 C curve, the grade's own
    for (double wl = 404; wl <= 707; wl += 30) EXPECT_NEAR(gap, off(N, o, wl), slack) << o << " " << wl;
  }
  for (int o = 0; o < 10; ++o) {
    EXPECT_NEAR(gap, off(NT, o, 243), slack) << o;
    if (std::find(ownCurves.begin(), ownCurves.end(), o) != ownCurves.end()) continue;
    EXPECT_NEAR(off(NT, o, 243), off(NT, o, 418), 1e-9) << o;
  }
}

/// Expects the glasses of one melt to share their room-temperature values,
/// expansion and melt (sets at phase level), and its two moulded grades to
/// share everything but the transmission; sets: how many each glass holds.
inline void expectOneMelt(const Glasses& g, long glass, long grade, long otherGrade, int sets) {
  using P = DefinePropNames;
  EXPECT_EQ(sets, expectSetsSameWhere(g, glass, grade, [](int, int, int orientation) { return orientation == -1; }));
  EXPECT_EQ(sets, expectSetsSameWhere(g, grade, otherGrade,
                                      [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
}

/// How much the record's index at 587.6 nm rises from 10 to 30 C.
inline double indexRiseAt20C(const Glasses& g, long uid) {
  using P = DefinePropNames;
  const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 5);
  return DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 303.15) -
         DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 283.15);
}

}  // namespace GlassesTest
