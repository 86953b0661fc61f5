// Casting alloy 359.0: its record, the source's expansion in its three
// forms with the density, the elastic constants of 72 GPa (356.0's), and
// the tensile and yield strength of T6 and T62 permanent mold castings
// after three holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;

/// The class's record, loaded on its own at index 1260.
const SingleAlloy& a359() {
  static const SingleAlloy a(66, 1260, 107);
  return a;
}

/// 356.0's record, whose elastic constants 359.0 shares.
const SingleAlloy& a356() {
  static const SingleAlloy a(65, 1270, 106);
  return a;
}

}  // namespace

// 359.0 with its two designations, composition, solidus and liquidus; as
// many sets of each property as the class writes, every one a curve of the
// default version history without a tested composition.
TEST(AlAlloysP66, TheRecord) {
  const Grades& g = a359().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {107,
                             "359.0",
                             {{0, "A03590"}, {8, "A-S9"}},
                             "",
                             "bal. Al, (8.5-9.5) Si, (0.5-0.7) Mg, 0.2 Cu, 0.2 Fe, 0.2 Ti, 0.1 Mn, 0.1 Zn (wt %)",
                             833.15,
                             883.15,
                             20});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {RHO, 1}, {MTE, 1}, {CTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 6}, {YS, 6}};
  // clang-format on
  EXPECT_EQ(20, expectSetsPerProperty(g.record(0), rows));
  DataTest::forEachDataSet(a359().record(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p << "|" << q << "|" << o;
    EXPECT_TRUE(str(d.getComposition()).empty()) << p << "|" << q << "|" << o;
  });
}

// The expansion from 293 K to 350 C, one curve in three forms: dL/L the
// integral of the coefficient from 293 K (zero there), the mean
// coefficient dL/L over (T - 293 K), equal to the coefficient at 293 K;
// the density 2.67 g/cm3 over (1 + dL/L)^3; the notes name the
// coefficient as the source, one reference for the four.
TEST(AlAlloysP66, Expansion) {
  const BlockOfData &dll = a359().set(DLL, 0), &mte = a359().set(MTE, 0), &cte = a359().set(CTE, 0),
                    &rho = a359().set(RHO, 0);
  for (const BlockOfData* d : {&dll, &mte, &cte, &rho}) {
    EXPECT_EQ(293.0, d->getTemperature(0));
    EXPECT_EQ(623.16, lastBreakpoint(*d));
    EXPECT_EQ(str(References::JMS_1996), str(d->getReference()));
  }
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-11);  // the source's text, to 5e-12
  EXPECT_NEAR(valueAt(cte, CTE, 293), valueAt(mte, MTE, 293), 1e-12);
  EXPECT_NEAR(2.67, valueAt(rho, RHO, 293), 5e-6);
  for (double t = 303; t <= 623; t += 10) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 1e-11) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.67 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-5) << t;
  }
  EXPECT_EQ("sand casting and permanent mold alloy", str(cte.getNote()));
  EXPECT_EQ(str(cte.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_CTE), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(mte.getNote()));
}

// The elastic constants are 356.0's: the same four texts and references.
TEST(AlAlloysP66, ElasticConstantsAre356s) {
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(str(a356().set(p, 0).getEquation(0)), str(a359().set(p, 0).getEquation(0))) << p;
    EXPECT_EQ(str(a356().set(p, 0).getReference()), str(a359().set(p, 0).getReference())) << p;
    EXPECT_EQ(str(a356().set(p, 0).getNote()), str(a359().set(p, 0).getNote())) << p;
  }
}

// T6 and T62 permanent mold castings (phases 0 and 1) after 10 h, 1,000 h
// and 10,000 h (orientations 0 to 2, the 1,000 h label without its comma):
// each yield strength's first piece to 193 K straight (T6) or constant
// (T62); T6 to 600 F after 10 h and to 500 F after the longer holds, T62 to
// room temperature after 10 h and to 150 C after the longer holds; joined,
// longer holds weaker from 100 C on, each yield below the tensile strength
// of its hold.
TEST(AlAlloysP66, StrengthAfterHolds) {
  const Material& m = a359().record();
  const char* labels[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"10 h", "1,000 h", "10,000 h"};
  const char* tempers[] = {"T6", "T62"};
  const double last[2][3] = {{588.71, 533.16, 533.16}, {298.16, 423.16, 423.16}};
  for (int p : {UTS, YS}) {
    for (int q = 0; q < 2; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = a359().set(p, q, o);
        EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(std::string(tempers[q]) + " temper, permanent mold castings, value after hold of " + noted[o] +
                      (p == YS ? ", 0.2% offset" : "") + ", sand casting and permanent mold alloy",
                  str(d.getNote()));
        EXPECT_EQ(77.0, d.getTemperature(0));
        EXPECT_EQ(last[q][o], lastBreakpoint(d));
        expectPiecesJoin(d, p, 1e-3);
        if (p == YS) {
          EXPECT_EQ(193.0, d.getTemperature(1));
          const std::string first = str(d.getEquation(0));
          EXPECT_EQ(q == 1, first.find('x') == std::string::npos) << first;
          EXPECT_EQ(std::string::npos, first.find("x2"));
        }
        for (double t = 77; t <= lastBreakpoint(d); t += 9) {
          EXPECT_LT(valueAt(a359().set(YS, q, o), YS, t), valueAt(a359().set(UTS, q, o), UTS, t)) << t;
          if (o > 0 && t >= 373 && t <= last[q][o - 1]) {
            EXPECT_GT(valueAt(a359().set(p, q, o - 1), p, t), valueAt(d, p, t)) << t;
          }
        }
      }
    }
  }
  EXPECT_EQ("3.250032449E+02", str(a359().set(YS, 1, 1).getEquation(0)));
}
