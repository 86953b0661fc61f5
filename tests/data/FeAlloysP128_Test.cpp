// zDefineFeAlloysP128: 2507, 2515, the separator and Maraging 200
// (C-type).  The records and their sets, the sets 2507 shares with 2304
// and 2205, the tension and hot-compression conditions, 2515's tested heat,
// Maraging 200's values converted from ksi, its elastic constants against
// each other, and the fatigue curves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

// The records are reached by unique ID through `at` and `find`, but by position through `record`,
// so the order in which they are appended matters to the tests below.
const Steels& s() { return duplex2507ToMaraging200(); }

}  // namespace

TEST(FeAlloysP128, AppendsItsRecords) {
  // The separator takes a place in the list like a steel does: 2515 is `record(1)`, the separator
  // `record(2)` and Maraging 200 comes after it.
  expectRows(
      s(), 128,
      {{DUPLEX2507, "2507",
        {{0, "S32750"}, {1, "1.4410"}, {4, "A182 / A479"}, {2, "X2CrNiMoN25-7-4"}, {8, "Z3CND 25-06 Az"}},
        "SAF 2507 SS 2328 NAS 74N",
        "bal. Fe, (24-26) Cr, (6-8) Ni, (3-4.5) Mo, (0.24-0.35) N, 2 Mn max, 1 Si max, 0.03 C max, 0.035 P max, 0.015 S "
        "max (wt %)",
        33, 0, 0, 0},
       {NICKEL2515, "2515", {}, "", "bal. Fe, 4.91 Ni, 0.14 C, 0.5 Mn, 0.33 Si (wt %)", 5, 0, 0, 0},
       SEPARATOR,
       {MARAGING200, "Maraging 200 (C-type)", {{0, "K92810"}, {4, "A538 / A538M"}}, "",
        "bal. Fe, 18.5 Ni, 8.5 Co, 3.25 Mo, 0.03 C max, 0.1 Si max, 0.1 Mn max, 0.003 S max, 0.01 P max, 0.1 Al, 0.2 Ti, "
        "0.003 B, 0.01 Zr (wt %)",
        13, 5, 1698.15, 1728.15}});
  // The separator belongs to the Fe family but must carry no sets, so it adds nothing to the
  // totals that follow.
  const Material& sep = s().record(2);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ(0, countSets(sep).all());
  // 33 + 5 + 13 curves and 5 single values make 56 sets. The five sets of version "958" are
  // Maraging 200's single values.
  s().expectVersionCounts(56, {{"958", 5}});
  // The walk over all sets ties the version to the kind of data: a single value has "958" and
  // belongs to Maraging 200, a curve has "948". The count above alone would not notice two sets
  // with their versions swapped.
  s().forEachSet([](const Material& m, int, int, int, const BlockOfData& d) {
    if (d.isSinglePointData()) {
      EXPECT_EQ(MARAGING200, m.getUniqueID());
    }
    EXPECT_EQ(d.isSinglePointData() ? "958" : "948", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(56u, identifiers(s()).size());
}

// 2507 carries 2304's expansion and 2205's elastic constants (notes
// included) and the duplex resistivity, from one place each.
TEST(FeAlloysP128, DuplexSetsSharedWith2304And2205) {
  // These are dL/L, the mean coefficient, the expansion coefficient and the density. They have to
  // come from the same steel, since the last three follow from dL/L.
  for (int p : {0, 8, 16, 24}) {
    SCOPED_TRACE(p);
    expectSameCurve(s().at(DUPLEX2507, p, 0, -1), duplex2304AndNickelSteels().at(DUPLEX2304, p, 0, -1));
    EXPECT_EQ(str(duplex2304AndNickelSteels().at(DUPLEX2304, p, 0, -1).note), str(s().at(DUPLEX2507, p, 0, -1).note));
  }
  // The elastic notes are compared with 2205's, not 2304's, so the "same data as for 2304" that
  // 2205 appends is expected on 2507 as well.
  for (int p : {3, 11, 19, 27, 2}) {
    SCOPED_TRACE(p);
    expectSameCurve(s().at(DUPLEX2507, p, 0, -1), duplex2205().at(DUPLEX2205, p, 0, -1));
    EXPECT_EQ(str(duplex2205().at(DUPLEX2205, p, 0, -1).note), str(s().at(DUPLEX2507, p, 0, -1).note));
  }
  expectTwin(s().at(DUPLEX2507, 2, 0, -1), s().at(DUPLEX2507, 10, 0, -1), "");
  // the maker's own conductivity, specific heat and diffusivity
  expectDiffusivityRelation(s(), DUPLEX2507, {293, 400, 500, 573}, 2e-3);
}

TEST(FeAlloysP128, TensionHotCompressionAndFatigue) {
  // The 1e10 of the last phase stands for a strain rate that is not known, which its label has to
  // say in words.
  const double rates[] = {0.005, 0.005, 0.005, 1e10};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ((std::set<int>{0}), orientations(s(), DUPLEX2507, 4, q));
    s().expectReferenceTemperature({DUPLEX2507, 4, q, 0, celsius(20)});
    s().expectExtras({DUPLEX2507, 4, q, 0, rates[q], 1e10, 1});
  }
  // A position of 0 requires the note to begin with this text; finding it later in the note, or
  // not at all, fails.
  for (int q = 0; q < 3; ++q)
    EXPECT_EQ(0u, str(s().at(DUPLEX2507, 4, q, 0).note).find("1.2 mm/min cross-head speed and a LL(4 mm)LL gage diameter"))
        << q;
  const std::string label = s().orientationLabel(DUPLEX2507, 4, 3, 0);
  // "unknown strain rate" is 19 characters long.
  EXPECT_EQ("unknown strain rate", label.substr(label.size() - 19));
  const double hotRates[] = {0.1, 1.0, 10.0};
  const std::string batch = str(s().at(DUPLEX2507, 12, 0, 0).getComposition());
  // An empty composition would satisfy the equality checks below for all twelve curves, so the
  // batch must first be shown to exist.
  EXPECT_FALSE(batch.empty());
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), DUPLEX2507, 12, q)) << q;
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(testing::Message() << q << "/" << r);
      // The phase selects the strain rate and the orientation the temperature: r = 0 to 3 gives
      // 900, 1000, 1100 and 1200 C.
      s().expectReferenceTemperature({DUPLEX2507, 12, q, r, celsius(900 + 100 * r)});
      s().expectExtras({DUPLEX2507, 12, q, r, hotRates[q], 1e10, 1});
      EXPECT_EQ(batch, str(s().at(DUPLEX2507, 12, q, r).getComposition()));
    }
  }
  // fatigue: rotating beam, R = -1, flat to the last breakpoint
  for (long uid : {DUPLEX2507, MARAGING200}) {
    SCOPED_TRACE(uid);
    const BlockOfData& f = s().at(uid, 6, 0, 0);
    s().expectExtras({uid, 6, 0, 0, -1, 1e10, 1});
    s().expectReferenceTemperature({uid, 6, 0, 0, celsius(20)});
    // Segments count from 0, so the last one is `getNumOfEqu() - 1`, while n segments have n + 1
    // breakpoints and the last breakpoint is n. On a fatigue curve `getTemperature` returns
    // cycles, here 1e8.
    expectFlatSegment(f, 6, f.getNumOfEqu() - 1);
    EXPECT_EQ(1e8, f.getTemperature(f.getNumOfEqu()));
  }
}

TEST(FeAlloysP128, NickelSteelHeatAndMaragingValues) {
  // 2515: a tested heat other than the record's composition, constant
  // coefficients that are the slope of its expansion
  const BlockOfData& dl = s().at(NICKEL2515, 0, 0, -1);
  const std::string heat = str(dl.getComposition());
  // `record(1)` is 2515. The coefficients and the density must name the same heat as the expansion
  // they are derived from.
  EXPECT_NE(str(s().record(1).getComposition()), heat);
  for (int p : {8, 16, 24}) EXPECT_EQ(heat, str(s().at(NICKEL2515, p, 0, -1).getComposition())) << p;
  for (int p : {8, 16}) {
    // With a linear dL/L, the rise over one kelvin is the coefficient itself, about 12.85e-6.
    // Where it is read makes no difference, so 899 to 900 K can be compared with the constant at
    // 500 K.
    EXPECT_NEAR(valueAt(dl, 0, 900) - valueAt(dl, 0, 899), valueAt(s().at(NICKEL2515, p, 0, -1), p, 500), 1e-12) << p;
  }
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-8);
  // As with 2315, the conductivity is stored under orientation 0 and not -1.
  EXPECT_EQ((std::set<int>{0}), orientations(s(), NICKEL2515, 1, 0));

  // Maraging 200: strengths converted from ksi, singles by condition
  const struct {
    int property, phase;
    double ksi;
  } ksi[] = {{5, 1, 140}, {13, 1, 100}, {21, 0, 145}, {21, 1, 213}};
  for (const auto& k : ksi) {
    SCOPED_TRACE(k.property);
    const BlockOfData& d = s().at(MARAGING200, k.property, k.phase, -1);
    EXPECT_TRUE(d.isSinglePointData());
    // The factor is 6.895 MPa per ksi, so 140 ksi must load as 965.3 MPa and 213 ksi as 1468.635
    // MPa.
    EXPECT_NEAR(k.ksi * 6.895, valueAt(d, k.property, 293.15), 1e-3);
  }
  // Property 29 is no strength, so its 18 is stored without conversion.
  EXPECT_EQ(18.0, valueAt(s().at(MARAGING200, 29, 1, -1), 29, 293.15));
  EXPECT_EQ(0u, str(s().at(MARAGING200, 8, 0, -1).note).find("limited data, only 1 value was given at $$755.2K$$"));
  for (double t : {100.0, 293.0, 400.0}) {
    const double e = valueAt(s().at(MARAGING200, 3, 0, -1), 3, t), g = valueAt(s().at(MARAGING200, 11, 0, -1), 11, t);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(s().at(MARAGING200, 19, 0, -1), 19, t), 1e-4) << t;
    // For E = 180 and G = 70, Poisson's ratio is 180 / 140 - 1 = 0.286 and the bulk modulus 12600
    // / (3 * 30) = 140. The small difference 3G - E magnifies errors: 1 % more E raises the bulk
    // modulus by about 7 %, so the tolerance here is wider than for Poisson's ratio.
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(s().at(MARAGING200, 27, 0, -1), 27, t), 0.005 * e) << t;
  }
  // The highest temperature, 750 K, stays just below the 755.2 K of the one mean coefficient that
  // was given.
  expectExpansionRelations(s(), MARAGING200, valueAt(s().at(MARAGING200, 24, 0, -1), 24, 293), {373, 550, 750}, 2e-4);
}
