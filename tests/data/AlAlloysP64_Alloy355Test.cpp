// Casting alloy 355.0 as far as it has landed: its record, the handbook's
// expansion with a quadratic mean coefficient, the conductivity and
// specific heat of the solid and the melt with the solid's diffusivity, the
// melt's viscosity and surface tension, the elastic constants of 70 GPa and
// the tensile and yield strength of three tempers after two holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesBooksSocieties.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              VIS = DefinePropNames::VISCOSITY, ST = DefinePropNames::SURFACE_TENSION;

/// The class's record, loaded on its own at index 1240.
const SingleAlloy& a355() {
  static const SingleAlloy a(64, 1240, 105);
  return a;
}

}  // namespace

// 355.0 with its four designations (the GB text as the standard spells
// it), other names, composition, solidus and liquidus; as many sets of
// each property as the class writes so far, every one a curve of the
// default version history, only the melt's with a composition.
TEST(AlAlloysP64, TheRecord) {
  const Grades& g = a355().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {105,
                             "355.0",
                             {{0, "A03550"}, {2, "AlSi5Cu1Mg"}, {3, "AC4D / C4DS"}, {9, "ZAlSi5CulMg"}},
                             "LM16 G-AlSi5 (Cu) ZL105",
                             "bal. Al, (4.5-5.5) Si, (1-1.5) Cu, (0.4-0.6) Mg, 0.5 Mn max, 0.6 Fe max, 0.25 Cr max, "
                             "0.35 Zn max, 0.25 Ti max, 0.15 others (wt %)",
                             818.15,
                             893.15,
                             27});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 2}, {CP, 2}, {DIF, 1}, {VIS, 1}, {ST, 1},
                               {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 6}, {YS, 6}};
  // clang-format on
  EXPECT_EQ(27, expectSetsPerProperty(g.record(0), rows));
  DataTest::forEachDataSet(a355().record(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == VIS || p == ST, !str(d.getComposition()).empty()) << p << "|" << q << "|" << o;
  });
}

// The handbook's expansion from 293 K to 300 C (2.71 g/cm3 at room
// temperature) with the sand casting and permanent mold alloy's note: the
// mean coefficient quadratic, dL/L quadratic and zero at 293 K, within
// 4e-5 of the mean coefficient times (T - 293 K), the coefficient its slope.
TEST(AlAlloysP64, Expansion) {
  const BlockOfData &dll = a355().set(DLL, 0), &mte = a355().set(MTE, 0), &cte = a355().set(CTE, 0),
                    &rho = a355().set(RHO, 0);
  EXPECT_NEAR(2.71, valueAt(rho, RHO, 293), 5e-6);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NE(std::string::npos, str(mte.getEquation(0)).find("x2"));
  EXPECT_NE(std::string::npos, str(dll.getEquation(0)).find("x2"));
  for (double t = 293; t <= 573.16; t += 10) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(valueAt(mte, MTE, t) * (t - 293), e, 4e-5) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.71 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-5) << t;
  }
  EXPECT_EQ("sand casting and permanent mold alloy", str(mte.getNote()));
  EXPECT_EQ(str(mte.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
}

// Conductivity and specific heat of the solid (phase 0, to 811 K) and the
// melt (phase 1), the melt's specific heat one constant; the solid's
// diffusivity alone (no liquid one), on 293 K to 573.16 K where the density
// is given, the conductivity over the specific heat and density; one source
// for the five.
TEST(AlAlloysP64, ThermalData) {
  const Material& m = a355().record();
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, K, 1)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, DIF, 1));
  const struct {
    int property, phase;
    double first, last;
  } rows[] = {{K, 0, 293, 811}, {K, 1, 847, 1088.71}, {CP, 0, 293, 811}, {CP, 1, 885, 1060}, {DIF, 0, 293, 573.16}};
  for (const auto& r : rows) {
    const BlockOfData& d = a355().set(r.property, r.phase);
    EXPECT_EQ(r.first, d.getTemperature(0)) << r.property;
    EXPECT_EQ(r.last, lastBreakpoint(d)) << r.property;
    EXPECT_EQ(1, d.getNumOfEqu()) << r.property;
    EXPECT_EQ(str(a355().set(K, 0).getReference()), str(d.getReference())) << r.property;
  }
  EXPECT_EQ("2.762055E-01", str(a355().set(CP, 1).getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a355().set(DIF, 0).getNote()));
  for (double t = 293; t <= 573.16; t += 14) {
    const double a = valueAt(a355().set(K, 0), K, t) /
                     (valueAt(a355().set(RHO, 0), RHO, t) * valueAt(a355().set(CP, 0), CP, t) * 4.184);
    EXPECT_NEAR(a, valueAt(a355().set(DIF, 0), DIF, t), 1e-5 * a) << t;
  }
  EXPECT_GT(valueAt(a355().set(K, 0), K, 811), valueAt(a355().set(K, 1), K, 847));
  EXPECT_NEAR(valueAt(a355().set(CP, 0), CP, 811), valueAt(a355().set(CP, 1), CP, 885), 0.01);
}

// The melt's viscosity (Arrhenius form) and surface tension at phase 1 from
// near the liquidus to 900 C, with the modelled melt's composition and the
// models' notes, the viscosity falling and the surface tension falling.
TEST(AlAlloysP64, TheMelt) {
  const Material& m = a355().record();
  for (int p : {VIS, ST}) {
    const BlockOfData& d = a355().set(p, 1);
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 0)) << p;
    EXPECT_EQ("bal. Al, 6 Si, 1 Cu (wt %)", str(d.getComposition())) << p;
    EXPECT_EQ(str(ReferencesBooksSocieties::INTECHOPEN_2019), str(d.getReference())) << p;
    EXPECT_EQ(935.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1173.16, lastBreakpoint(d)) << p;
    EXPECT_EQ(0u, str(d.getNote()).find("average of Arrhenius-type equation and Kaptay's")) << p;
    EXPECT_GT(valueAt(d, p, 935), valueAt(d, p, 1173.16)) << p;
  }
  EXPECT_EQ(9, (int)a355().set(VIS, 1).getEquationType());
  EXPECT_TRUE(endsWith(str(a355().set(VIS, 1).getNote()), "models, inert atmosphere"));
  EXPECT_TRUE(endsWith(str(a355().set(ST, 1).getNote()), str(ConstantsForData::FOR_AN_INERT_ATMOSPHERE)));
}

// The elastic constants: the modulus in two pieces meeting at 375 K, the
// upper aluminium's times 70/69, aluminium's bulk modulus times 70/69 and
// Poisson's ratio, and the shear modulus of its own, near E / (2 (1 + v)).
TEST(AlAlloysP64, ElasticConstants) {
  const Material& al = elementalAluminium();
  const BlockOfData& e = a355().set(E, 0);
  EXPECT_EQ(375.0, e.getTemperature(1));
  expectPiecesJoin(e, E, 1e-4);
  for (double t = 0; t <= 773.16; t += 77.316) {
    const double b = valueAt(a355().set(B, 0), B, t);
    EXPECT_NEAR(70.0 / 69 * valueAt(*DataTest::dataSet(al, B, 0), B, t), b, 2e-6 * b) << t;
    const double y = valueAt(e, E, t), v = valueAt(a355().set(NU, 0), NU, t);
    EXPECT_NEAR(y / (2 * (1 + v)), valueAt(a355().set(G, 0), G, t), 0.015 * y) << t;
    if (t >= 375) {
      EXPECT_NEAR(70.0 / 69 * valueAt(*DataTest::dataSet(al, E, 0), E, t), y, 2e-6 * y) << t;
    }
  }
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, a355().set(NU, 0).getEquation(0));
  EXPECT_EQ(0u, str(e.getReference()).find("room temperature value from "));
}

// T51, T6 and T771 sand castings (phases 0 to 2) after 10 h and 10,000 h
// (orientations 0 and 1), one note form without the offset remark, T51
// from 77 K and the others from room temperature, all to 370 C, joined;
// the longer hold weaker above 400 K, each yield below the tensile strength
// of its hold.
TEST(AlAlloysP64, StrengthAfterHolds) {
  const Material& m = a355().record();
  const char* tempers[] = {"T51", "T6", "T771"};
  const char* noted[] = {"10 h", "10,000 h"};
  const int pieces[2][3][2] = {{{4, 4}, {4, 3}, {3, 3}}, {{5, 5}, {4, 3}, {3, 3}}};
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = a355().set(p, q, o);
        EXPECT_EQ(o == 0 ? "10 h hold" : "10,000 h hold", str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(std::string(tempers[q]) + " temper, sand castings, value after hold of " + noted[o] +
                      ", sand casting and permanent mold alloy",
                  str(d.getNote()));
        EXPECT_EQ(q == 0 ? 77.0 : 293.0, d.getTemperature(0));
        EXPECT_EQ(643.16, lastBreakpoint(d));
        EXPECT_EQ(pieces[k][q][o], d.getNumOfEqu());
        expectPiecesJoin(d, p, 1e-3);
        for (double t = d.getTemperature(0); t <= 643.16; t += 13) {
          EXPECT_LT(valueAt(a355().set(YS, q, o), YS, t), valueAt(a355().set(UTS, q, o), UTS, t)) << t;
          if (o == 1 && t > 400) {
            EXPECT_GT(valueAt(a355().set(p, q, 0), p, t), valueAt(d, p, t)) << t;
          }
        }
      }
    }
  }
  EXPECT_EQ("2.392637580E+02", str(a355().set(UTS, 1, 0).getEquation(0)));
}
