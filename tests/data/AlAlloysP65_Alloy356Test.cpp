// Casting alloy 356.0 as far as it has landed: its record, the expansion
// from 0 K with its mean coefficient and density, the thermal data of a T6
// casting and of the melt, the measured melt's viscosity, the elastic
// constants of 72 GPa and the tensile and yield strength of three tempers
// after 10,000 h.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesThesis.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              VIS = DefinePropNames::VISCOSITY;

/// The class's record, loaded on its own at index 1250.
const SingleAlloy& a356() {
  static const SingleAlloy a(65, 1250, 106);
  return a;
}

}  // namespace

// 356.0 with its eight designations in the record's order, other names,
// composition, solidus and liquidus; as many sets of each property as the
// class writes so far, every one a curve of the default version history
// but the viscosity (948 988), which alone has a tested composition.
TEST(AlAlloysP65, TheRecord) {
  const Grades& g = a356().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {106,
                             "356.0",
                             {{0, "A03560"},
                              {1, "3.2371"},
                              {7, "4217 / 4260 / 4261 / 4284 / 4285 / 4286"},
                              {6, "J452 323"},
                              {2, "AlSi7Mg"},
                              {8, "A-S7G"},
                              {3, "C4CS / AC4C / AC4CH"},
                              {9, "ZAlSi7Mg / ZAlSi7MgA"}},
                             "LM25 ZL101 G-AlSi7Mg",
                             "bal. Al, (6.5-7.5) Si, 0.6 Fe, (0.2-0.45) Mg, 0.35 Mn, 0.35 Zn, 0.25 Cu, 0.25 Ti (wt %)",
                             833.15,
                             888.15,
                             22});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {MTE, 1}, {RHO, 1}, {CP, 1}, {DIF, 2}, {K, 1}, {VIS, 1},
                               {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 5}, {YS, 5}};
  // clang-format on
  EXPECT_EQ(22, expectSetsPerProperty(g.record(0), rows));
  EXPECT_EQ(nullptr, DataTest::dataSet(a356().record(), CTE, 0));
  DataTest::forEachDataSet(a356().record(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(p == VIS ? "948 988" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == VIS, !str(d.getComposition()).empty()) << p << "|" << q << "|" << o;
  });
}

// The expansion from 0 K to 300 C in two pieces meeting at 20 K, the first
// straight: dL/L zero at 293 K, the mean coefficient dL/L over (T - 293 K)
// (within 0.13% below 20 K) and the density 2.685 g/cm3 over
// (1 + dL/L)^3; one reference of two citations for the three.
TEST(AlAlloysP65, Expansion) {
  const BlockOfData &dll = a356().set(DLL, 0), &mte = a356().set(MTE, 0), &rho = a356().set(RHO, 0);
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NEAR(2.685, valueAt(rho, RHO, 293), 5e-6);
  for (const BlockOfData* d : {&dll, &mte, &rho}) {
    EXPECT_EQ(0.0, d->getTemperature(0));
    EXPECT_EQ(20.0, d->getTemperature(1));
    EXPECT_EQ(573.16, lastBreakpoint(*d));
    EXPECT_EQ(std::string::npos, str(d->getEquation(0)).find("x2"));
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  expectPiecesJoin(dll, DLL, 1e-12);
  expectPiecesJoin(mte, MTE, 1e-12);
  expectPiecesJoin(rho, RHO, 1e-9);
  for (double t = 0; t <= 573.16; t += 7) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(2.685 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 2e-6) << t;
    if (std::fabs(t - 293) > 5) {
      // below 20 K the mean coefficient runs straight, within 0.13% of the ratio
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), t < 20 ? 0.0013 * e / (t - 293) : 1e-12) << t;
    }
  }
  EXPECT_NEAR(21.4e-6, valueAt(mte, MTE, 373), 0.05e-6);
  EXPECT_EQ(str(mte.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_NE(std::string::npos, str(dll.getReference()).find(str(NoteAndReference::getReferenceSeparator())));
}

// The T6 casting's specific heat, diffusivity and conductivity at
// orientation 0 of phase 0 with one note and source, the diffusivity the
// conductivity over the specific heat and density within 0.2% where the
// density is given; the melt's diffusivity at phase 1 from above the
// liquidus.
TEST(AlAlloysP65, ThermalData) {
  const Material& m = a356().record();
  for (int p : {CP, DIF, K}) {
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, p, 0))) << p;
    EXPECT_EQ("casting", str(DataTest::orientationLabel(m, p, 0, 0))) << p;
    EXPECT_EQ(str(a356().set(CP, 0, 0).getNote()), str(a356().set(p, 0, 0).getNote())) << p;
    EXPECT_EQ(str(ReferencesAlAlloys::MMT_p2543_2017), str(a356().set(p, 0, 0).getReference())) << p;
    EXPECT_EQ(723.16, lastBreakpoint(a356().set(p, 0, 0))) << p;
  }
  EXPECT_EQ(548.0, a356().set(DIF, 0, 0).getTemperature(1));
  EXPECT_EQ(4, a356().set(K, 0, 0).getNumOfEqu());
  expectPiecesJoin(a356().set(DIF, 0, 0), DIF, 1e-6);
  for (double t = 293; t <= 573.16; t += 20) {
    const double a = valueAt(a356().set(K, 0, 0), K, t) /
                     (valueAt(a356().set(RHO, 0), RHO, t) * valueAt(a356().set(CP, 0, 0), CP, t) * 4.184);
    EXPECT_NEAR(a, valueAt(a356().set(DIF, 0, 0), DIF, t), 0.002 * a) << t;
  }
  const BlockOfData& liquid = a356().set(DIF, 1);
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, DIF, 1)));
  EXPECT_EQ(str(ReferencesThesis::PHD_THESIS_1999), str(liquid.getReference()));
  EXPECT_GT(liquid.getTemperature(0), m.getTliq());
  EXPECT_EQ(1273.15, lastBreakpoint(liquid));
  const BlockOfData& v = a356().set(VIS, 1);
  EXPECT_EQ(9, (int)v.getEquationType());
  EXPECT_EQ("bal. Al, 6.9 Si, 0.34 Mg, 0.08 Fe, 0.013 Ti (wt %)", str(v.getComposition()));
  EXPECT_GT(valueAt(v, VIS, 929), valueAt(v, VIS, 1163));
}

// The elastic constants aluminium's times 72/69 (Poisson's ratio
// aluminium's), the modulus at room temperature from the nonferrous
// handbook.
TEST(AlAlloysP65, ElasticConstants) {
  const Material& al = elementalAluminium();
  for (int p : {E, G, B}) {
    for (double t = 0; t <= 773.16; t += 77.316) {
      const double v = valueAt(a356().set(p, 0), p, t);
      EXPECT_NEAR(72.0 / 69 * valueAt(*DataTest::dataSet(al, p, 0), p, t), v, 2e-6 * v) << p << " at " << t;
    }
  }
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, a356().set(NU, 0).getEquation(0));
  EXPECT_EQ(0u, str(a356().set(E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS), str(a356().set(p, 0).getReference()));
  }
}

// T51 sand castings and T6 and T7 sand and permanent mold castings after
// 10,000 h (phase the temper, orientation the casting; no T51 permanent
// mold castings), T6 permanent mold castings from 20 K and the others from
// 77 K, all to 370 C, joined; permanent mold T6 stronger than sand-cast T6
// at room temperature, each yield below the tensile strength of its temper
// and casting.
TEST(AlAlloysP65, StrengthAfterTheLongHold) {
  const Material& m = a356().record();
  const char* tempers[] = {"T51", "T6", "T7"};
  const char* casts[] = {"sand cast", "permanent mold"};
  const char* noted[] = {"sand castings", "permanent mold castings"};
  const int pieces[2][3][2] = {{{4, 0}, {4, 4}, {4, 3}}, {{4, 0}, {5, 4}, {3, 3}}};
  EXPECT_EQ(nullptr, DataTest::dataSet(m, UTS, 0, 1));
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < (q == 0 ? 1 : 2); ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = a356().set(p, q, o);
        EXPECT_EQ(casts[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(std::string(tempers[q]) + " temper, " + noted[o] + ", value after hold of 10,000 h" +
                      (p == YS ? ", 0.2% offset" : ""),
                  str(d.getNote()));
        EXPECT_EQ(q == 1 && o == 1 ? 20.0 : 77.0, d.getTemperature(0));
        EXPECT_EQ(643.16, lastBreakpoint(d));
        EXPECT_EQ(pieces[k][q][o], d.getNumOfEqu());
        expectPiecesJoin(d, p, 1e-3);
        for (double t = 77; t <= 643; t += 13) {
          EXPECT_LT(valueAt(a356().set(YS, q, o), YS, t), valueAt(a356().set(UTS, q, o), UTS, t)) << t;
        }
      }
    }
    EXPECT_GT(valueAt(a356().set(p, 1, 1), p, 293), valueAt(a356().set(p, 1, 0), p, 293));
  }
}
