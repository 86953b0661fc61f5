// The aluminium-magnesium-silicon alloy 6063, its record and its data sets:
// expansion, density, conductivity, elastic constants, resistivity and
// conductivity, tensile and yield strength after a 10,000 h hold, and the
// yield and compressive yield strength of T5 bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH;

/// Alloy 6063 (unique ID 71), loaded on its own at index 860.
const SingleAlloy& p37() {
  static const SingleAlloy s(37, 860, 71);
  return s;
}
const Material& alloy() { return p37().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p37().set(property, phase, orientation); }
std::string phaseName(int property, int phase) { return str(DataTest::phaseLabel(alloy(), property, phase)); }
std::string orientationName(int property, int phase, int orientation) {
  return str(DataTest::orientationLabel(alloy(), property, phase, orientation));
}

}  // namespace

TEST(AlAlloysP37, TheRecordOf6063) {
  const Grades& g = p37().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ(&m, &g.record(0));
  expectRecord(m, {71,
                   "6063",
                   {{0, "A96063"}, {2, "AlMg0.7Si / AlMgSi0.5 / AlSiMgMn"}, {8, "AGS"}, {1, "3.3206"}, {3, "A6063"}},
                   "H9",
                   str(m.getComposition()).c_str(),
                   888.15,
                   928.15,
                   26});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.45-0.9) Mg"));
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 1},   {E, 1},  {G, 1},
                               {NU, 1},  {B, 1},   {RES, 1}, {SIG, 1}, {UTS, 5}, {YS, 6}, {CYS, 4}};
  // clang-format on
  EXPECT_EQ(26, expectSetsPerProperty(m, rows));
  EXPECT_EQ("71|0|0|-1", str(at(DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("71|5|1|0", str(at(UTS, 1, 0).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion to 573 K: dL/L zero at 293 K and the mean
// coefficient's, the coefficient its derivative and the density from
// 2.69 g/cm3.
TEST(AlAlloysP37, ExpansionAndDensity) {
  EXPECT_NEAR(0.0, valueAt(at(DLL, 0), DLL, 293), 1e-8);
  for (int p : {DLL, CTE, RHO, MTE}) {
    EXPECT_EQ(223.0, at(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(573.0, lastBreakpoint(at(p, 0))) << p;
  }
  for (int s = 0; s <= 35; ++s) {
    const double t = 223 + 10 * s, e = valueAt(at(DLL, 0), DLL, t), h = 0.5;
    EXPECT_NEAR(e, valueAt(at(MTE, 0), MTE, t) * (t - 293), 1.6e-5) << t;
    const double slope = (valueAt(at(DLL, 0), DLL, t + h) - valueAt(at(DLL, 0), DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(at(CTE, 0), CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.69 / std::pow(1 + e, 3), valueAt(at(RHO, 0), RHO, t), 2e-4) << t;
  }
}

// The elastic constants are the family's shared set that 5252 carries; the
// resistivity and conductivity one curve from 4 K, its reciprocal remark
// only on the conductivity; the conductivity of the as-fabricated alloy in
// three pieces that join.
TEST(AlAlloysP37, ElasticConstantsResistivityAndConductivity) {
  const SingleAlloy alloy5252(29, 880, 55);
  for (int p : {E, G, NU, B}) {
    expectSameCurve(alloy5252.set(p, 0), at(p, 0));
    EXPECT_EQ(str(alloy5252.set(p, 0).getNote()), str(at(p, 0).getNote()));
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0)));
  }
  expectTwin(at(RES, 0), at(SIG, 0), "");
  EXPECT_EQ(300.0, lastBreakpoint(at(RES, 0)));
  const BlockOfData& k = at(K, 0, 0);
  EXPECT_EQ("as-fabricated", orientationName(K, 0, 0));
  EXPECT_EQ("as-fabricated", str(k.getNote()));
  EXPECT_EQ(477.61, lastBreakpoint(k));
  expectPiecesJoin(k, K, 0.002);
  EXPECT_EQ(str(at(RES, 0).getReference()) + "|||",
            str(k.getReference()).substr(0, str(at(RES, 0).getReference()).size() + 3));
}

// Strength after a 10,000 h hold: five tempers or products at the same
// phases in both properties, their notes the temper without the label's
// comma; continuous, the yield below the tensile strength, the O temper's
// tensile strength flat from 298 K to 373 K.
TEST(AlAlloysP37, StrengthAfterAHold) {
  const char* labels[] = {"O temper", "T1 temper", "T5 temper", "T6 temper, extrusions",
                          "T6 temper, except extrusions"};
  const char* notes[] = {"O temper", "T1 temper", "T5 temper", "T6 temper extrusions", "T6 temper except extrusions"};
  for (int q = 0; q < 5; ++q)
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, q, 0);
      EXPECT_EQ(labels[q], phaseName(p, q));
      EXPECT_EQ("10,000 h hold", orientationName(p, q, 0));
      EXPECT_EQ(std::string(notes[q]) + ", value after hold of 10,000 h" + (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      expectPiecesJoin(d, p, 0.005);
    }
  for (int q = 0; q < 5; ++q) {
    const BlockOfData &u = at(UTS, q, 0), &y = at(YS, q, 0);
    const double lo = std::max(u.getTemperature(0), y.getTemperature(0)),
                 hi = std::min(lastBreakpoint(u), lastBreakpoint(y));
    for (int s = 0; s <= 100; ++s) {
      const double t = lo + (hi - lo) * s / 100;
      EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << q << " at " << t;
    }
  }
  const BlockOfData& o = at(UTS, 0, 0);
  EXPECT_NEAR(89.89954261, valueAt(o, UTS, 298.5), 1e-7);
  EXPECT_EQ(valueAt(o, UTS, 298.5), valueAt(o, UTS, 372.5));
  EXPECT_EQ(5, orientations(alloy(), UTS, 0) + orientations(alloy(), UTS, 1) + orientations(alloy(), UTS, 2) +
                   orientations(alloy(), UTS, 3) + orientations(alloy(), UTS, 4));
  EXPECT_EQ(nullptr, p37().find(UTS, 5, 0));
}

// The T5 bar of the strain-rate article: the yield strength at 0.035/s at
// phase 5 and the compressive yield at four rates at phase 0, each with the
// bar's composition, its version and its rate.
TEST(AlAlloysP37, T5BarAtStrainRates) {
  const BlockOfData& y = at(YS, 5, 0);
  EXPECT_EQ("T5 temper, bar", phaseName(YS, 5));
  EXPECT_EQ("0.035/s strain rate", orientationName(YS, 5, 0));
  EXPECT_EQ(0.035, extraOf(y));
  const double rates[] = {500, 2000, 4000, 6000};
  const char* labels[] = {"500/s strain rate", "2000/s strain rate", "4000/s strain rate", "6000/s strain rate"};
  EXPECT_EQ("T5 temper, bar", phaseName(CYS, 0));
  EXPECT_EQ(4, orientations(alloy(), CYS, 0));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& c = at(CYS, 0, o);
    EXPECT_EQ(labels[o], orientationName(CYS, 0, o));
    EXPECT_EQ(rates[o], extraOf(c));
    EXPECT_EQ(293.0, c.getTemperature(0));
    EXPECT_EQ(623.0, lastBreakpoint(c));
    for (const BlockOfData* d : {&c, &y}) {
      EXPECT_EQ(str(y.getReference()), str(d->getReference()));
      EXPECT_EQ(str(y.getNote()), str(d->getNote()));
    }
  }
  DataTest::forEachDataSet(alloy(), [&](int, int, int, const BlockOfData& d) {
    const bool article = str(d.getReference()) == str(y.getReference());
    EXPECT_EQ(article ? "984" : "948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(article, !str(d.getComposition()).empty());
  });
  EXPECT_EQ("T5 temper bar material", str(y.getNote()));
}
