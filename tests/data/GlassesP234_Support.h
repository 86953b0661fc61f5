// The Sumita optical glasses from zDefineGlassesP234 on (K-SFLD8 to K-ZnSF8), beyond the rules of the Sumita
// records from zDefineGlassesP221 on: the classes loaded one at a time, the expansion group's shared coefficient texts,
// the labels of the index and transmission sets, the curves against temperature and a glass's table row.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlassesP220_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace GlassesTest {
// This line's helpers keep names of their own at link time (other glass
// test supports define helpers of the same names).
inline namespace P234Line {

/// The records of zDefineGlassesP234 to zDefineGlassesP239, class by class.
inline int sumitaP234Records(int part) {
  static const int RECORDS[] = {7, 8, 8, 7, 7, 3};
  EXPECT_TRUE(part >= 234 && part <= 239) << part;
  return part >= 234 && part <= 239 ? RECORDS[part - 234] : 0;
}

/// The class zDefineGlassesP<part> (234 to 239), loaded on its own when first asked for.
inline const Glasses& sumitaP234Class(int part) { return oharaClass(part, sumitaP234Records(part)); }

/// zDefineGlassesP234 on to the last of zDefineGlassesP234 to zDefineGlassesP239 registered in a row, loaded in one
/// run when first asked for; `last` is that class.
inline const Glasses& sumitaP234Run(int& last) {
  static int found = 0;
  static const Glasses* run = nullptr;
  if (run == nullptr) {
    found = 233;
    int records = 0;
    while (found < 239 && DataTest::isRegistered(classNames(found + 1, found + 1)[0]))
      records += sumitaP234Records(++found);
    run = new Glasses(234, found, 40, records);
  }
  last = found;
  return *run;
}

/// A glass's row: its unique ID, the ends of its index at 20 C (nm), whether it has the curves against temperature,
/// and the thicknesses (mm) of its two transmission sets, the thicker first.
struct SumitaGlass {
  long uid;
  double indexFrom, indexTo;
  bool lines;
  double thick, thin;
};

/// The coefficients of a polynomial text, highest power first, each with its sign, as they are printed.
inline std::vector<std::string> coefficientTextsOf(const std::string& eq) {
  std::vector<std::string> terms;
  std::string sign, rest = eq;
  for (;;) {
    const size_t plus = rest.find(" + "), minus = rest.find(" - "), cut = plus < minus ? plus : minus;
    const std::string term = sign + rest.substr(0, cut);
    terms.push_back(term.substr(0, term.find('x')));
    if (cut == std::string::npos) break;
    sign = rest[cut + 1] == '-' ? "-" : "";
    rest = rest.substr(cut + 3);
  }
  return terms;
}

/// The expansion group as the file prints it: dL/L's x2 coefficient the very text of the mean CTE's slope, its x
/// coefficient the very text of the CTE's constant, the CTE's slope twice the mean CTE's within two units of its last
/// digit; the notes of dL/L and the CTE the one from the mean CTE.
inline void expectSumitaExpansionTexts(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto texts = [&](int p) { return coefficientTextsOf(str(g.at(uid, p, 0).getEquation(0))); };
  const std::vector<std::string> dll = texts(P::DL_L), mte = texts(P::MTE), cte = texts(P::CTE);
  ASSERT_EQ(3u, dll.size());
  ASSERT_EQ(2u, mte.size());
  ASSERT_EQ(2u, cte.size());
  EXPECT_EQ(mte[0], dll[0]);
  EXPECT_EQ(cte[1], dll[1]);
  EXPECT_NEAR(2 * std::stod(mte[0]), std::stod(cte[0]), 2e-16);
  for (int p : {P::DL_L, P::CTE})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(g.at(uid, p, 0).getNote())) << p;
}

/// The labels of a glass's optical sets: the index at 20 C in the air's phase, its test label the transmission's
/// without the trailing ", "; the transmission's test label and its notes, each the phase's thickness label and
/// "internal transmission", at 20 C.
inline void expectSumitaOpticalLabels(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
                    tested = str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION),
                    internal = str(ConstantsForRefractiveIndexData::INTERNAL_TRANSMISSION);
  EXPECT_EQ(air, g.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ(tested, g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0) + ", ");
  EXPECT_EQ(air, str(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNote()));
  for (int q : {0, 1}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, q, 0);
    EXPECT_EQ(tested + internal, g.orientationLabel(uid, P::TRANSMISSION_VS_WL, q, 0)) << q;
    EXPECT_EQ(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, q) + ", " + internal, str(t.getNote())) << q;
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK()) << q;
  }
}

/// A glass's curves against temperature at 435.8, 587.6 and 1548.1 nm, each from 243 to 323.16 K with its
/// wavelength as label and extra value, changing by at most 0.0011 over it; or none at all.  The file's 1548.1 nm
/// curve gives at 293.15 K the index at 20 C of 706.6 to 707.4 nm (within 2E-06), 0.013 to 0.031 above that of 1548.1
/// nm where the index at 20 C reaches so far, as the file gives it.
inline void expectSumitaLinesAgainstT(const Glasses& g, long uid, bool present) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const double lines[] = {435.8, ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM, 1548.1};
  for (int o = 0; o < 3; ++o) {
    if (!present) {
      EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, o)) << o;
      continue;
    }
    const BlockOfData& t = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_DOUBLE_EQ(lines[o], t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(lines[o])),
              g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, o));
    EXPECT_EQ(0, t.getRefTemperatureK());
    EXPECT_EQ(243, t.getTemperature(0));
    EXPECT_EQ(323.16, t.getTemperature(1));
    EXPECT_LT(std::fabs(DataChecker::value(t, P::REFRACTIVE_INDEX_VS_T, 323.16) -
                        DataChecker::value(t, P::REFRACTIVE_INDEX_VS_T, 243)),
              0.0011)
        << o;
  }
  if (!present) return;
  const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  auto index = [&](double wl) { return DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl); };
  const double far = DataChecker::value(g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15);
  EXPECT_LE(far, index(706.6) + 2e-6);
  EXPECT_GE(far, index(707.4) - 2e-6);
  if (n.getTemperature(n.getNumOfEqu()) == 1548.1) {
    EXPECT_GE(far - index(1548.1), 0.0125);
    EXPECT_LE(far - index(1548.1), 0.0315);
  }
}

/// A glass of its row: the index of its code over its range, its curves against temperature or none, its
/// transmission's thicknesses and labels, and the expansion group's shared texts (when `expansion`).
inline void expectSumitaGlassRow(const Glasses& g, const SumitaGlass& r, bool expansion = true) {
  using P = DefinePropNames;
  expectSumitaIndexOfCode(g, r.uid, r.indexFrom, r.indexTo);
  expectSumitaLinesAgainstT(g, r.uid, r.lines);
  expectSumitaOpticalLabels(g, r.uid);
  EXPECT_EQ(r.thick, thicknessOf(g.phaseLabel(r.uid, P::TRANSMISSION_VS_WL, 0))) << r.uid;
  EXPECT_EQ(r.thin, thicknessOf(g.phaseLabel(r.uid, P::TRANSMISSION_VS_WL, 1))) << r.uid;
  if (expansion) expectSumitaExpansionTexts(g, r.uid);
}

/// A record of the file's reduced layout: every set of version "984" and citing the file; the density one
/// room-temperature value, no expansion group or heat values; the bulk modulus E G / (3 (3 G - E)) to its 0.01 GPa,
/// off E / (3 (1 - 2 v)); the index at 20 C meeting the 587.6 nm curve against temperature within `lineNear` at
/// 293.15 K.
inline void expectSumitaReducedRecord(const Glasses& g, long uid, double lineNear = 1.1e-4) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesGlasses::SUMITA_GLASS_EXCEL_FILE), str(d.getReference())) << property;
    EXPECT_EQ("984", str(d.getAddEditHistoryVersionStr())) << property;
  });
  auto single = [&](int p) { return DataChecker::value(g.at(uid, p, 0), p, 293.15); };
  const double E = single(P::ELASTIC_MODULUS), G = single(P::SHEAR_MODULUS), v = single(P::POISSONS_RATIO);
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), single(P::BULK_MODULUS), 0.005);
  EXPECT_GT(std::fabs(E / (3 * (1 - 2 * v)) - single(P::BULK_MODULUS)), 0.03);
  EXPECT_TRUE(g.at(uid, P::DENSITY, 0).isSinglePointData());
  for (int p : {P::DL_L, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(nullptr, g.find(uid, p, 0)) << p;
  const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  const double nd = ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM;
  EXPECT_NEAR(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, nd),
              DataChecker::value(g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 1), P::REFRACTIVE_INDEX_VS_T, 293.15),
              lineNear);
  expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_WL, 1e-7);
}

}  // namespace P234Line
}  // namespace GlassesTest
