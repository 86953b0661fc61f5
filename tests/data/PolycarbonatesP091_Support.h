// The Makrolon classes from zDefinePolycarbonatesP091 on, for their tests:
// their handbook run, the sheets of Makrolon 2807 and 3105 that most of their
// grades share, and the single values of a grade's sheet.  Builds on the
// family's test support; header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PolycarbonatesTestSupport.h"

namespace PolycarbonatesTest {
// This line's helpers keep names of their own at link time (other
// polycarbonate test supports may define helpers of the same names).
inline namespace P091Line {

using P = DefinePropNames;

/// The unique IDs of the grades whose sheets the line's others share:
/// Makrolon 2807 (P091), whose yield lines, tensile curves, melts and
/// isobars recur, and Makrolon 3105 (P094), whose melts recur.
constexpr long M2807 = 13670, M3105 = 13817;

/// The classes of this line that are registered, from P091 to `last`.
inline std::vector<std::string> lineClasses(int last = 118) {
  std::vector<std::string> classes;
  for (const std::string& name : classNames(91, last))
    if (DataTest::isRegistered(name)) classes.push_back(name);
  return classes;
}

/// The handbook run of this line's classes alone, records by unique ID.
inline const HandbookCheck::Family& lineGrades() {
  static const HandbookCheck::Family f(lineClasses(), 300, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// Expects every curve of the line (quoted ones included) of the properties
/// to stay positive over its whole range (401 samples).
inline void expectLineCurvesPositive(const std::vector<int>& properties) {
  const HandbookCheck::Family& f = lineGrades();
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData() || std::find(properties.begin(), properties.end(), p) == properties.end()) return;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int k = p == P::ENG_STRESS_ENG_STRAIN ? 1 : 0; k <= 400; ++k) {
        const double x = lo + (hi - lo) * k / 400, v = DataChecker::value(d, p, x);
        if (!(v > 0)) {
          ADD_FAILURE() << m.getUniqueID() << ": property " << p << ", phase " << q << ", orientation " << r << ": "
                        << v << " at " << x;
          break;
        }
      }
    });
  }
}

/// The material note of `model` with its Vicat softening temperature
/// ("$$...C$$") replaced by `vicat` C.
inline std::string noteWithVicat(const Material& model, int vicat) {
  std::string note = str(model.getMaterialNote());
  const size_t at = note.find("= $$") + 4, end = note.find("C$$", at);
  return note.replace(at, end - at, std::to_string(vicat));
}

/// The single values of a grade's sheet in the order of the sheet: tensile
/// modulus (GPa), yield strength (MPa, 0 for none), elongations at break and
/// at yield (%, 0 for none), flexural modulus (GPa) and strengths at break
/// and at 3.5 % strain (MPa), refractive index (0 for none); and whether the
/// elongation at break is a minimum.
struct SheetValues {
  long uid;
  double modulus, yield, atBreak, atYield, fm, fsBreak, fsStrain, index;
  bool minimum;
};

/// Expects each grade's single values, its surface resistivity of 1e16 ohm,
/// through-plane conductivity of 0.002 W/cm-K and its elongation note; a
/// grade without a yield value to hold its yield as curves instead.
inline void expectSheetValues(const Polycarbonates& run, const std::vector<SheetValues>& grades) {
  for (const SheetValues& g : grades) {
    SCOPED_TRACE(g.uid);
    expectSingleValues(run, {{g.uid, P::ELASTIC_MODULUS, 0, g.modulus},
                             {g.uid, P::PERCENT_ELONGATION, 0, g.atBreak},
                             {g.uid, P::FLEXURAL_MODULUS, 0, g.fm},
                             {g.uid, P::FLEXURAL_STRENGTH, 0, g.fsBreak},
                             {g.uid, P::FLEXURAL_STRENGTH, 1, g.fsStrain},
                             {g.uid, P::THERMAL_CONDUCTIVITY, 0, 0.002}});
    EXPECT_EQ(1e16, valueOf(run, g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    if (g.index == 0) {
      expectNoSets(run.byId(g.uid), {P::REFRACTIVE_INDEX_VS_T});
    } else {
      expectSingleValues(run, {{g.uid, P::REFRACTIVE_INDEX_VS_T, 0, g.index}});
      EXPECT_NEAR(
          589.26,
          run.at(g.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
          1e-12);
    }
    expectBreakElongationIsMinimum(run, g.uid, g.minimum);
    const bool yieldLines = g.yield == 0;
    EXPECT_EQ(yieldLines, g.atYield == 0);
    EXPECT_EQ(!yieldLines, run.at(g.uid, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
    EXPECT_EQ(!yieldLines, run.at(g.uid, P::PERCENT_ELONGATION, 0, 1).isSinglePointData());
    if (!yieldLines) {
      expectSingleValues(run, {{g.uid, P::YIELD_STRENGTH, 0, g.yield}, {g.uid, P::PERCENT_ELONGATION, 1, g.atYield}});
    }
  }
}

/// Expects the yield lines, tensile curves and isobars of `uid` to be those
/// of Makrolon 2807's sheet, and its melts those of the grade `melts`.
inline void expectCurvesOf2807(const Polycarbonates& run, long uid, long melts = M2807) {
  SCOPED_TRACE(uid);
  FeAlloysTest::expectSameCurve(run.at(M2807, P::YIELD_STRENGTH, 0, 0), run.at(uid, P::YIELD_STRENGTH, 0, 0));
  FeAlloysTest::expectSameCurve(run.at(M2807, P::PERCENT_ELONGATION, 0, 1), run.at(uid, P::PERCENT_ELONGATION, 0, 1));
  for (int o = 0; o < 8; ++o) {
    FeAlloysTest::expectSameCurve(run.at(M2807, P::ENG_STRESS_ENG_STRAIN, 0, o),
                                  run.at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o));
  }
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run.at(melts, P::APPARENT_VISCOSITY, 1, o), run.at(uid, P::APPARENT_VISCOSITY, 1, o));
  }
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run.at(M2807, P::SPECIFIC_VOLUME, k), run.at(uid, P::SPECIFIC_VOLUME, k));
  }
}

/// Expects the four melts of `uid` (phase 1, 260 to 320 C) to carry their
/// temperatures and an empty note, to thin with shear rate and temperature
/// (25 to 50000 1/s, 201 samples) and, from orientation `from` on, to stand
/// at `ratio` of the melts of `model` at every rate (to `tolerance`).
inline void expectMeltsAt(const Polycarbonates& run, long uid, long model, double ratio, int from, double tolerance) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(533.15 + 20 * o, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("", str(d.getNote()));
    double last = 1e30;
    for (int k = 0; k <= 200; ++k) {
      const double rate = 25 * std::pow(2000.0, k / 200.0), v = valueAt(d, P::APPARENT_VISCOSITY, rate);
      EXPECT_LT(v, last) << k;
      if (o >= from) {
        EXPECT_NEAR(ratio, v / valueOf(run, model, P::APPARENT_VISCOSITY, 1, o, rate), tolerance) << k;
      }
      if (o > 0) {
        EXPECT_LT(v, valueOf(run, uid, P::APPARENT_VISCOSITY, 1, o - 1, rate)) << k;
      }
      last = v;
    }
  }
}

/// `text` with its first `from` replaced by `to` (`from` must occur).
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from << " in " << text;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// Expects `m` to be named, designated and composed as `model`, of its
/// glass transition, tagged "C", of the polymer type PC and no filler.
inline void expectNamedAs(const Material& model, const Material& m) {
  SCOPED_TRACE(m.getUniqueID());
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(model.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  EXPECT_EQ(str(model.getComposition()), str(m.getComposition()));
  EXPECT_EQ(model.getTg(), m.getTg());
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
}

/// A grade of the sheets of the Makrolon ET grades: its single values and
/// its dissipation factors at 100 Hz and 1 MHz (0 for none).
struct EtSheet {
  SheetValues values;
  double df100, df1M;
};

/// Expects each grade's single values (expectSheetValues), 1e14 ohm-m, the
/// permittivity line through 3.1 at 100 Hz and 3.0 at 1 MHz with its
/// dissipation-factor line, and 6.5e-5 1/K in every direction with the
/// density line of 1.20 g/cm3 (1.200012 and 1.191765 at 293 and 328.16 K).
inline void expectEtSheets(const Polycarbonates& run, const std::vector<EtSheet>& grades) {
  for (const EtSheet& g : grades) {
    expectSheetValues(run, {g.values});
    if (g.df1M > 0) {
      expect6p5SheetLines(run, {g.values.uid, 1e14, 3.1, 3.0, g.df100, g.df1M}, 1.20, 5e-5, 1.200012, 1.191765);
    } else {
      expectResistivityPair(run, g.values.uid, 0, 1e14);
      expectExpansionTriple(run, g.values.uid, 1.20, 5e-5, 293, 328.16);
      const BlockOfData* df = run.find(g.values.uid, P::DISSIPATION_FACTOR, 0, 0);
      EXPECT_EQ(nullptr, df) << g.values.uid;
      EXPECT_NEAR(3.1, valueOf(run, g.values.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-8);
      EXPECT_NEAR(3.0, valueOf(run, g.values.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-8);
    }
  }
}

}  // namespace P091Line
}  // namespace PolycarbonatesTest
