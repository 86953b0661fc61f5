// zDefineFeAlloysP114: Custom 465, JETHETE M-152, Stainless W and 182-FM.
// The records and their sets, the identifiers, the resistivity loop, the
// per-property orientation indices, the metadata of the serviced rotor's
// sets, the quoted values the sources state, and the relations the
// supplied expansion, density and elastic sets keep.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP110_Support.h"

using namespace FeAlloysP110Test;

namespace {

const Steels& s() { return custom465To182FM(); }

}  // namespace

TEST(FeAlloysP114, AppendsItsRecords) {
  expectRows(s(), 114,
             {{CUSTOM465, "Custom 465", {{0, "S46500"}, {7, "5936"}, {4, "A564 / A693 / F899"}}, "MMPDS-01",
               "bal. Fe, (11-12.5) Cr, (10.75-11.25) Ni, (1.5-1.8) Ti, (0.75-1.25) Mo, 0.02 C max, 0.25 Mn max, 0.015 P "
               "max, 0.01 S max, 0.25 Si (wt %)",
               24, 10, 0, 0},
              {JETHETE, "JETHETE M-152 (Moly Ascoloy or FV566)",
               {{0, "S64152"}, {2, "X12CrNiMoV12-3"}, {1, "1.4938 / 1.4939 / 1.4933"}, {8, "Z12CNDV12"}},
               "S151 S538 S159 FE-PM37 X13VD FV566 martensitic",
               "bal. Fe, (0.08-0.15) C, (11-12.5) Cr, (2-3) Ni, (1.5-2) Mo, (0.5-0.9) Mn, 0.35 Si max, (0.25-0.4) V, "
               "(0.01-0.05) N, 0.025 max, 0.025 S max (wt %)",
               26, 0, 0, 0},
              {STAINLESS_W, "Stainless W", {{0, "S17600"}, {5, "635"}, {4, "A564 / A693 / A705"}}, "",
               "bal. Fe, (15-17.5) Cr, (6-7.5) Ni, (0.4-1.2) Ti, 0.08 C max, 0.4 Al max, 1 Si max, 0.04 P max, 0.03 S max "
               "(wt %)",
               21, 0, 0, 0},
              {FM182, "182-FM", {{0, "S18200"}}, "",
               "bal. Fe, (17.5-19.5) Cr, (1.5-2.5) Mo, (0.15-0.4) S, 0.08 C max, (1.25-2.5) Mn, 1 Si max, 0.04 P max (wt %)",
               4, 0, 0, 0}});
  // The total is the sum of the counts in the rows above: 24 + 10 for Custom 465, 26 for JETHETE
  // M-152, 21 for Stainless W and 4 for 182-FM.
  s().expectVersionCounts(85, {});
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(85u, ids.size());
  for (const char* id : {"1033|2|0|0", "1033|10|0|3", "1033|6|3|0", "1034|3|1|-1", "1034|22|0|3", "1035|19|0|2",
                         "1036|24|0|-1"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  // per-property indices of Custom 465's tempers
  EXPECT_EQ((std::set<int>{0, 1, 3, 5}), orientations(s(), CUSTOM465, 0, 0));
  // The indices have gaps and differ between properties: property 0 uses 5 where property 1 uses
  // 4.
  EXPECT_EQ((std::set<int>{0, 1, 3, 4}), orientations(s(), CUSTOM465, 1, 0));
  // An orientation number has a meaning only within its property. H1100 is 5 under property 0 but
  // 1 under property 3, so code that pairs sets of two properties has to go by the label, not the
  // number.
  EXPECT_EQ("H1100", s().orientationLabel(CUSTOM465, 0, 0, 5));
  EXPECT_EQ("H1100", s().orientationLabel(CUSTOM465, 3, 0, 1));
  EXPECT_EQ("H1050", s().orientationLabel(CUSTOM465, 1, 0, 4));
}

TEST(FeAlloysP114, ResistivityLoop) {
  const double values[] = {9.46e-7, 8.24e-7, 8.22e-7, 7.72e-7};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& rho = s().at(CUSTOM465, 2, 0, o);
    EXPECT_TRUE(rho.isSinglePointData());
    expectTwin(rho, s().at(CUSTOM465, 10, 0, o), str(rho.note));
    // The comparison is exact because a single stored value is read back at its own temperature,
    // with no curve evaluated in between.
    EXPECT_EQ(values[o], valueAt(rho, 2, 293.15));
  }
  // Read as property 10, the same stored 9.46e-7 comes back as its reciprocal, 1 / 9.46e-7 =
  // 1.0571e6.
  EXPECT_NEAR(1.0571e6, valueAt(s().at(CUSTOM465, 10, 0, 0), 10, 293.15), 100);
}

// The values the tables state for the sources' own curves.
TEST(FeAlloysP114, QuotedValues) {
  const BlockOfData& el = s().at(CUSTOM465, 29, 0, 0);
  EXPECT_NEAR(13.94125242, valueAt(el, 29, 400), 1e-9);
  EXPECT_NEAR(17.986, valueAt(el, 29, 700), 1e-3);
  const BlockOfData& e = s().at(JETHETE, 3, 1, -1);
  EXPECT_NEAR(214.01, valueAt(e, 3, 293), 0.01);
  EXPECT_NEAR(140.00, valueAt(e, 3, 873.15), 0.01);
  // The last argument is the curve's own independent variable, not always a temperature. Here 0 is
  // the start of a curve whose test temperature, 20 C, is held apart as the reference temperature.
  EXPECT_NEAR(889.31, valueAt(s().at(JETHETE, 4, 0, 0), 4, 0), 0.01);
  EXPECT_NEAR(483.0, valueAt(s().at(JETHETE, 22, 0, 0), 22, 10), 0.1);
  EXPECT_NEAR(345.0, valueAt(s().at(JETHETE, 22, 0, 0), 22, 1000), 0.1);
  EXPECT_NEAR(497.0, valueAt(s().at(JETHETE, 22, 0, 3), 22, 11.34), 0.1);
  EXPECT_NEAR(109.6, valueAt(s().at(JETHETE, 22, 0, 3), 22, 14.76), 0.1);
  // Property 6 is read at numbers of cycles: the value falls from 564.08 at 1e5 to 517.94 at 1e7.
  EXPECT_NEAR(564.08, valueAt(s().at(CUSTOM465, 6, 0, 0), 6, 1e5), 0.01);
  EXPECT_NEAR(517.94, valueAt(s().at(CUSTOM465, 6, 0, 0), 6, 1e7), 0.01);
  EXPECT_NEAR(747.12, valueAt(s().at(JETHETE, 6, 0, 0), 6, 2), 0.01);
  EXPECT_NEAR(690.64, valueAt(s().at(JETHETE, 6, 0, 0), 6, 100), 0.01);
  // the slope of the annealed expansion as stored, not clamped
  EXPECT_NEAR(9.1226e-6, valueAt(s().at(CUSTOM465, 16, 0, 0), 16, 293), 1e-9);
  // 873.16 K is the upper end of this curve. A slope held at zero or above would miss the expected
  // value by about 9.3e-7, far beyond the tolerance of 1e-9.
  EXPECT_NEAR(-9.334e-7, valueAt(s().at(CUSTOM465, 16, 0, 0), 16, 873.16), 1e-9);
}

TEST(FeAlloysP114, TemperaturesAndMetadata) {
  const double unknown = 1e10;
  const double celsius[] = {20, 350, 500, 600};
  // Collects the composition text of eleven sets, four in each of the first two loops and three in
  // the last. One entry at the end means that all of them name the same batch, letter for letter.
  std::set<std::string> batches;
  for (int o = 0; o < 4; ++o) {
    // The orientation index also selects the test temperature, so the order of the sets matters: 0
    // is 20 C or 293.15 K, 3 is 600 C or 873.15 K.
    s().expectReferenceTemperature({JETHETE, 4, 0, o, celsius[o] + 273.15});
    s().expectExtras({JETHETE, 4, 0, o, 0.01, unknown, 1});
    batches.insert(str(s().at(JETHETE, 4, 0, o).getComposition()));
  }
  for (int p : {3, 5, 13, 29}) {
    s().expectExtras({JETHETE, p, 1, -1, 0.001, unknown, unknown});
    batches.insert(str(s().at(JETHETE, p, 1, -1).getComposition()));
  }
  const double rates[] = {0.01, 0.01, 0.0001};
  for (int o = 0; o < 3; ++o) {
    s().expectExtras({JETHETE, 6, 0, o, -1, rates[o], 1});
    batches.insert(str(s().at(JETHETE, 6, 0, o).getComposition()));
  }
  EXPECT_EQ(1u, batches.size());
  // A find() result of 0 means that the text begins with this string. Dereferencing begin() needs
  // a non-empty set, which the insertions above ensure even if the size check fails.
  EXPECT_EQ(0u, batches.begin()->find("bal. Fe, 11.9 Cr"));
  for (int q = 0; q < 4; ++q) s().expectExtras({CUSTOM465, 6, q, 0, -1, unknown, 1});
  s().expectReferenceTemperature({JETHETE, 22, 0, 0, fahrenheit(1000)});
  EXPECT_NEAR(810.9278, s().at(JETHETE, 22, 0, 0).getRefTemperatureK(), 1e-4);
  // The master curve joins results from a range of temperatures, so it has no single test
  // temperature and 0 is expected.
  s().expectReferenceTemperature({JETHETE, 22, 0, 3, 0});
  // The last two numbers, 11.34 and 14.76, are the points at which QuotedValues reads this curve
  // as 497.0 and 109.6.
  expectMasterCurve(s().find(JETHETE, 22, 0, 3), s().orientation(JETHETE, 22, 0, 3), {13, 810, 923, 10}, 11.34, 14.76);
  // The fatigue set's reference has to begin with the whole reference of the property 4 set. The
  // order matters, since the longer text is the one searched.
  EXPECT_EQ(str(s().at(JETHETE, 6, 0, 0).reference).find(str(s().at(JETHETE, 4, 0, 0).reference)), 0u);
}

// Every expansion with its mean coefficient: dL/L = MTE (T - 293 K), the
// instantaneous coefficient its slope, the density the room value over
// the cube of the annealed expansion.
TEST(FeAlloysP114, ExpansionRelations) {
  const struct {
    long uid;
    int orientation;
    double lo, hi;
  } rows[] = {{CUSTOM465, 1, 293, 873.16}, {CUSTOM465, 5, 293, 873.16}, {CUSTOM465, 0, 293, 873.16},
              {CUSTOM465, 3, 293, 873.16}, {STAINLESS_W, 0, 273, 773.16},  {FM182, -1, 293, 1255.41}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.orientation);
    const BlockOfData& dl = s().at(r.uid, 0, 0, r.orientation);
    // The samples stay clear of 293 K, where the division below would be 0 / 0. For Stainless W,
    // which starts at 273 K, lo + 50 gives 323 K, while lo + 20 would hit 293 K exactly.
    for (double t : {r.lo + 50, 0.5 * (r.lo + r.hi), r.hi - 5}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(r.uid, 8, 0, r.orientation), 8, t), 3e-9) << t;
      // The two readings lie 1 K apart, so their difference is already the slope per kelvin.
      // Ending at hi - 5 keeps t + 0.5 inside the curve.
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(r.uid, 16, 0, r.orientation), 16, t),
                  1e-10)
          << t;
    }
  }
  // Below the 293 K reference the length change is negative: -2.0616e-4 over -20 K is a mean
  // coefficient of 1.03e-5 per kelvin.
  EXPECT_NEAR(-2.0616e-4, valueAt(s().at(STAINLESS_W, 0, 0, 0), 0, 273), 1e-8);
  const struct {
    long uid;
    int dlOrientation;
    double rho293, lo, hi;
  } densities[] = {{CUSTOM465, 0, 7.8102, 293, 873.16}, {JETHETE, -1, 7.7599, 293, 811},
                   {STAINLESS_W, 0, 7.7800, 273, 773.16}, {FM182, -1, 7.7003, 293, 1255.41}};
  for (const auto& d : densities) {
    SCOPED_TRACE(d.uid);
    const BlockOfData& rho = s().at(d.uid, 24, 0, -1);
    EXPECT_NEAR(d.rho293, valueAt(rho, 24, 293), 1e-4);
    // Density has one set per material while expansion can have one per temper, so the table names
    // the temper whose expansion the density follows. There is no division by t - 293 here, so the
    // samples may lie below 293 K: 283 K for Stainless W, where the density exceeds its room
    // value.
    const BlockOfData& dl = s().at(d.uid, 0, 0, d.dlOrientation);
    for (double t : {d.lo + 10, 0.5 * (d.lo + d.hi), d.hi - 5})
      EXPECT_NEAR(d.rho293 / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(rho, 24, t), 5e-4 * d.rho293) << t;
  }
}

// Stainless W: v = E / (2 G) - 1 and B on E / (3 (1 - 2 v)) in every temper.
TEST(FeAlloysP114, ElasticRelationsOfStainlessW) {
  for (int o = 0; o < 3; ++o)
    for (double t : {293.0, 450.0, 644.3}) {
      SCOPED_TRACE(testing::Message() << o << " " << t);
      const double e = valueAt(s().at(STAINLESS_W, 3, 0, o), 3, t), g = valueAt(s().at(STAINLESS_W, 11, 0, o), 11, t);
      const double nu = valueAt(s().at(STAINLESS_W, 19, 0, o), 19, t);
      EXPECT_NEAR(e / (2 * g) - 1, nu, 0.001);
      // The factor 1 - 2 v magnifies small differences in v. Near v = 0.3 a shift of 0.001 moves
      // the result by about 0.5 %, so this tolerance is much wider than the one on v.
      EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(s().at(STAINLESS_W, 27, 0, o), 27, t), 7.5);
    }
}
