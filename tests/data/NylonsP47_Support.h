// What the tests of the glass-fibre Ultramid polyamide 66 classes from
// zDefineNylonsPolyamidesP47 on share: a grade named a polyamide where its
// source says polyimide, its expansion block with the density made of it,
// and its specific heat and diffusivity.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace NylonsP47Test {

using namespace NylonsP28Test;

/// The generic polymer type of the polyimides.
constexpr int POLYIMIDE = 61;

/// Expects the grade's composition and other names to call it a polyamide,
/// nowhere a polyimide ("polyimide", "PI").
inline void expectNamedPolyamide(const Nylons& run, long uid) {
  const Material& m = run.byId(uid);
  for (const std::string& text : {str(m.getComposition()), str(m.getOtherNames())}) {
    EXPECT_EQ(std::string::npos, text.find("polyimide")) << uid << ": " << text;
    EXPECT_EQ(std::string::npos, text.find("PI")) << uid << ": " << text;
    EXPECT_NE(std::string::npos, text.find("polyamide")) << uid << ": " << text;
  }
}

/// An Ultramid grade's room-temperature density (g/cm3), conductivity
/// (W/cm-K), specific heat as its sheet gives it (J/g-K), the upper end of
/// its expansion sets (K), and that of its weighted average where the sheet
/// ends it lower (0: the same).
struct UltramidGrade {
  long uid;
  double density, k, cpJoules, top, averageTop = 0;
};

/// Expects the grade's expansion block: in each direction one coefficient,
/// dL/L from 293 K made of it; the weighted average `average` (1/K) within
/// `averageTolerance`; the density the room-temperature one over the cube
/// of 1 + the weighted dL/L, all on 293 K to the grade's top (the weighted
/// average and the density's agreement with it to its own top).
inline void expectUltramidExpansionAveraging(const Nylons& run, const UltramidGrade& g, double average,
                                             double averageTolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(g.uid);
  const double averageTop = g.averageTop > 0 ? g.averageTop : g.top;
  for (int o = 0; o < 3; ++o) {
    expectExpansionFollowsDlL(run, g.uid, {0, o, o, o}, 1e-5);
    EXPECT_EQ(o == 2 ? averageTop : g.top, run.at(g.uid, P::DL_L, 0, o).getTemperature(1));
  }
  EXPECT_NEAR(average, valueOf(run, g.uid, P::MTE, 0, 2, 300), averageTolerance);
  const BlockOfData& rho = run.at(g.uid, P::DENSITY, 0);
  EXPECT_EQ(g.top, rho.getTemperature(1));
  for (double t = 293; t <= averageTop; t += 5) {
    const double d = valueOf(run, g.uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR(g.density / ((1 + d) * (1 + d) * (1 + d)), valueAt(rho, P::DENSITY, t), 1e-5) << t;
  }
}

/// The same with the weighted average (parallel + 2 transverse) / 3 of the
/// grade's own coefficients.
inline void expectUltramidExpansion(const Nylons& run, const UltramidGrade& g, double averageTolerance) {
  using P = DefinePropNames;
  const double a0 = valueOf(run, g.uid, P::MTE, 0, 0, 300), a1 = valueOf(run, g.uid, P::MTE, 0, 1, 300);
  expectUltramidExpansionAveraging(run, g, (a0 + 2 * a1) / 3, averageTolerance);
}

/// Expects a molded polyimide's expansion: parallel to the molding pressure
/// (orientation 0), normal to it (1) and their weighted average (2 parallel
/// + normal) / 3 (2), each one coefficient with dL/L from 293 K made of it.
inline void expectPressureWeightedExpansion(const Nylons& run, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  double a[3];
  for (int o = 0; o < 3; ++o) {
    expectExpansionFollowsDlL(run, uid, {0, o, o, o}, 1e-6);
    a[o] = valueOf(run, uid, P::MTE, 0, o, 400);
  }
  EXPECT_NEAR((2 * a[0] + a[1]) / 3, a[2], 1e-13);
}

/// Expects the density set `rho` of a grade to be its own value at 293 K over
/// the cube of 1 + the grade's dL/L in phase 0 at `orientation` (-1: the
/// phase's), within `tolerance` of that value, every 10 K from 293 K to `top`.
inline void expectDensityFollowsDlL(const Nylons& run, long uid, const BlockOfData& rho, int orientation, double top,
                                    double tolerance) {
  using P = DefinePropNames;
  const double rho0 = valueAt(rho, P::DENSITY, 293);
  for (double t = 293; t <= top; t += 10)
    EXPECT_NEAR(rho0 / std::pow(1 + valueOf(run, uid, P::DL_L, 0, orientation, t), 3), valueAt(rho, P::DENSITY, t),
                tolerance * rho0)
        << uid << " at " << t;
}

/// Expects the grade's specific heat converted from J/(g K) at load and the
/// diffusivity k / (rho cp) to the five digits the sheets give.
inline void expectUltramidThermal(const Nylons& run, const UltramidGrade& g) {
  using P = DefinePropNames;
  SCOPED_TRACE(g.uid);
  const double cp = valueOf(run, g.uid, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(g.cpJoules / 4.184, cp, 1e-9);
  EXPECT_DOUBLE_EQ(g.k, valueOf(run, g.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  const double alpha = g.k / (g.density * cp * 4.184);
  EXPECT_NEAR(alpha, valueOf(run, g.uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 3e-4 * alpha);
}

/// Expects each grade's expansion block (weighted average to 1e-12 1/K) and
/// its thermal values, as the two checks above.
inline void expectUltramidExpansionAndThermal(const Nylons& run, const std::vector<UltramidGrade>& grades) {
  for (const UltramidGrade& g : grades) {
    expectUltramidExpansion(run, g, 1e-12);
    expectUltramidThermal(run, g);
  }
}

/// Expects an unfilled grade's density 1.13 g/cm3 as a single value and its
/// melt in "liquid" alone, one curve tested at `melt` K over `from` to `to`
/// 1/s: level within `tolerance` of its first value below `levelUpTo` 1/s
/// (where the sources' curves bulge) and thinning from there on.
inline void expectUnfilledDensityAndMelt(const Nylons& run, long uid, double melt, double from, double to,
                                         double levelUpTo, double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.13, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ(nullptr, run.find(uid, P::APPARENT_VISCOSITY, 0, 0));
  EXPECT_EQ("liquid", run.phaseLabel(uid, P::APPARENT_VISCOSITY, 1));
  const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_EQ(melt, d.getRefTemperatureK());
  EXPECT_EQ(from, d.getTemperature(0));
  EXPECT_EQ(to, d.getTemperature(1));
  const double plateau = valueAt(d, P::APPARENT_VISCOSITY, from);
  double last = 1e30;
  for (double rate = from; rate <= to; rate *= 1.2) {
    const double v = valueAt(d, P::APPARENT_VISCOSITY, rate);
    if (rate < levelUpTo) {
      EXPECT_NEAR(plateau, v, tolerance * plateau) << rate;
    } else {
      EXPECT_LE(v, last) << rate;
      last = v;
    }
  }
  EXPECT_LT(valueAt(d, P::APPARENT_VISCOSITY, to), 0.1 * plateau);
}

/// Expects the set of `uid` at (property, phase, orientation) to hold the same
/// curve as that of `other`, as grades whose sources give "same data" do:
/// breakpoints, texts, note and citation.
inline void expectSameCurve(const Nylons& run, long uid, long other, int property, int phase, int orientation) {
  SCOPED_TRACE(testing::Message() << uid << " and " << other << ", property " << property << " phase " << phase);
  const BlockOfData& a = run.at(uid, property, phase, orientation);
  const BlockOfData& b = run.at(other, property, phase, orientation);
  ASSERT_EQ(b.getNumOfEqu(), a.getNumOfEqu());
  for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(b.getEquation(k)), str(a.getEquation(k)));
  for (int k = 0; k <= a.getNumOfEqu(); ++k) EXPECT_EQ(b.getTemperature(k), a.getTemperature(k));
  EXPECT_EQ(str(b.note), str(a.note));
  EXPECT_EQ(str(b.getReference()), str(a.getReference()));
}

}  // namespace NylonsP47Test
