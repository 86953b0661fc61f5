// zDefineFeAlloysP117: Nitronic 32 and Nitronic 33.  The records and their
// sets, the single values' two written forms, the B-H trio and the
// resistivity pair stored from one text, the melt's emissivity shared with
// 15-15LC, the joined references, the fatigue metadata, and the supplied
// expansion and cryogenic tensile curves of Nitronic 33.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return nitronic32And33(); }

}  // namespace

TEST(FeAlloysP117, AppendsItsRecords) {
  expectRows(s(), 117,
             {{NITRONIC32, "Nitronic 32", {{0, "S24100"}, {4, "XM-28"}}, "",
               "bal. Fe, (16.5-19) Cr, (11-14) Mn, (0.5-2.5) Ni, 0.15 C max, (0.2-0.45) N, 1 Si max (wt %)", 16, 25, 0, 0},
              {NITRONIC33, "Nitronic 33", {{0, "S24000"}, {4, "XM-29"}}, "",
               "bal. Fe, (17-19) Cr, (11.5-14.5) Mn, (2.25-3.75) Ni, 0.08 C max, (0.2-0.4) N, 0.75 Si max, 0.06 P max, "
               "0.03 S max (wt %)",
               20, 0, 0, 0}});
  s().expectVersionCounts(61, {{"948 976", 7}, {"976", 11}});
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(61u, ids.size());
  for (const char* id : {"12299|0|0|-1", "12299|5|1|3", "12299|7|1|0", "10318|10|0|-1", "10318|6|0|5", "12299|28|1|-1",
                         "12299|31|1|0", "10318|5|1|-1"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  // each property names its own phase 1
  EXPECT_EQ("60% cold-rolled sheet", s().phaseLabel(NITRONIC33, 5, 1));
  EXPECT_EQ("60% cold rolled sheet", s().phaseLabel(NITRONIC33, 13, 1));
  EXPECT_EQ("60% cold rolled sheet", s().phaseLabel(NITRONIC33, 29, 1));
  EXPECT_EQ("tested at $$20C$$, R = 0.5, axial, Kt = 3, maximum stress", s().orientationLabel(NITRONIC33, 6, 0, 5));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6}), orientations(s(), NITRONIC32, 29, 1));
}

// A phase-level single value is written with 8 decimals, an orientation-level
// one with 6; the derived moduli follow E and v.
TEST(FeAlloysP117, SingleValues) {
  EXPECT_EQ("1.99200000E+02", str(s().at(NITRONIC32, 3, 0, -1).getEquation(0)));
  EXPECT_EQ("8.270000E+02", str(s().at(NITRONIC32, 5, 1, 0).getEquation(0)));
  const BlockOfData& e = s().at(NITRONIC32, 3, 0, -1);
  EXPECT_EQ(293.15, e.getTemperature(0));
  EXPECT_EQ(293.15, e.getTemperature(1));
  const double E = 199.2, v = 0.29;
  EXPECT_NEAR(E / (2 * (1 + v)), valueAt(s().at(NITRONIC32, 11, 0, -1), 11, 293.15), 1e-7);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(s().at(NITRONIC32, 27, 0, -1), 27, 293.15), 1e-7);
  EXPECT_EQ("calculated from E and v, errors may be large", str(s().at(NITRONIC32, 11, 0, -1).note));
  EXPECT_EQ(1310, valueAt(s().at(NITRONIC32, 5, 1, 3), 5, 293.15));
  EXPECT_EQ(9.5, valueAt(s().at(NITRONIC32, 29, 1, 6), 29, 293.15));
  EXPECT_EQ("0% cold worked LL(0.25 inch)LL diameter wire, in 4D", str(s().at(NITRONIC32, 29, 1, 0).note));
  EXPECT_EQ("40% cold worked LL(0.25 inch)LL diameter wire, hardness HRC 37, 0.2% offset",
            str(s().at(NITRONIC32, 13, 1, 4).note));
}

// One B-H text under the flux density and both permeabilities, one
// resistivity text under the resistivity and the conductivity.
TEST(FeAlloysP117, SetsStoredFromOneText) {
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    const BlockOfData& b = s().at(NITRONIC32, 23, q, 0);
    const std::string condition = s().phaseLabel(NITRONIC32, 23, q);
    EXPECT_EQ(condition, str(b.note));
    for (int p : {15, 7}) {
      expectSameCurve(b, s().at(NITRONIC32, p, q, 0));
      EXPECT_EQ(condition + ", calculated from the B v H curve", str(s().at(NITRONIC32, p, q, 0).note));
      EXPECT_EQ(condition, s().phaseLabel(NITRONIC32, p, q));
    }
    EXPECT_EQ(3980, b.getTemperature(0));
    EXPECT_EQ(15900, b.getTemperature(1));
    EXPECT_EQ(0.005, s().at(NITRONIC32, 31, q, 0).getTemperature(0));
    EXPECT_EQ(condition, str(s().at(NITRONIC32, 31, q, 0).note));
    s().expectReferenceTemperature({NITRONIC32, 23, q, 0, 293.15});
    // the H-B curve is the inverse of the B-H curve
    const double h = 10000;
    EXPECT_NEAR(h, valueAt(s().at(NITRONIC32, 31, q, 0), 31, valueAt(b, 23, h)), 0.01 * h);
  }
  EXPECT_NEAR(1.0076, valueAt(s().at(NITRONIC32, 7, 0, 0), 7, 10000) / (4e-7 * M_PI), 0.002);
  expectTwin(s().at(NITRONIC33, 2, 0, -1), s().at(NITRONIC33, 10, 0, -1), "interpolated between $$20C$$ and $$100C$$");
  EXPECT_EQ(1073.16, s().at(NITRONIC33, 10, 0, -1).getTemperature(1));
  EXPECT_EQ(1073, s().at(NITRONIC33, 1, 0, -1).getTemperature(1));
}

// The melt's emissivity: one set for 15-15LC, Nitronic 32 and Nitronic 33.
TEST(FeAlloysP117, SharedMeltEmissivity) {
  static const Steels both(116, 117, 6900, 8);
  const BlockOfData& lc = both.at(LC15_15, 28, 1, -1);
  for (long uid : {NITRONIC32, NITRONIC33}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = both.at(uid, 28, 1, -1);
    expectSameCurve(lc, d);
    EXPECT_EQ(str(lc.note), str(d.note));
    EXPECT_EQ(str(lc.getComposition()), str(d.getComposition()));
    EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(nullptr, both.find(uid, 28, 0, -1));
  }
}

TEST(FeAlloysP117, ReferencesAndMetadata) {
  const std::string ak = str(s().at(NITRONIC33, 13, 1, -1).reference);
  const std::string armco = str(s().at(NITRONIC33, 5, 1, -1).reference);
  EXPECT_NE(ak, armco);
  for (int p : {0, 8, 16, 24, 5, 13, 29})
    EXPECT_EQ(ak + "|||" + armco, str(s().at(NITRONIC33, p, 0, -1).reference)) << p;
  EXPECT_EQ(armco, str(s().at(NITRONIC32, 0, 0, -1).reference));
  const double unknown = 1e10;
  const double r[] = {-1, -1, 0.1, 0.1, 0.5, 0.5};
  for (int o = 0; o < 6; ++o) {
    s().expectExtras({NITRONIC33, 6, 0, o, r[o], unknown, o % 2 ? 3.0 : 1.0});
    s().expectReferenceTemperature({NITRONIC33, 6, 0, o, 293.15});
  }
  for (int p : {0, 8}) {
    s().expectReferenceTemperature({NITRONIC32, p, 0, -1, 293});
    s().expectReferenceTemperature({NITRONIC33, p, 0, -1, 293});
  }
  s().expectReferenceTemperature({NITRONIC33, 24, 0, -1, 0});
}

TEST(FeAlloysP117, CurvesAtTheirBreakPoints) {
  // each side of an inner break point read from its own segment (the S-N
  // curves in the logarithm of the cycles)
  const auto segment = [](const BlockOfData& d, int k, double x) { return DataTest::polynomialValue(d.getEquation(k), x); };
  const BlockOfData& sn = s().at(NITRONIC33, 6, 0, 0);
  EXPECT_NEAR(290, segment(sn, 0, std::log(9277360.79)), 0.01);
  EXPECT_NEAR(290, valueAt(sn, 6, 9277360.79), 0.01);
  EXPECT_EQ(290, valueAt(sn, 6, 9.6e6));
  const BlockOfData& ys = s().at(NITRONIC32, 13, 0, 0);
  EXPECT_NEAR(258, segment(ys, 0, 699), 1);
  EXPECT_NEAR(segment(ys, 0, 699), segment(ys, 1, 699), 0.05);
  const BlockOfData& el = s().at(NITRONIC32, 29, 0, 0);
  EXPECT_NEAR(50, segment(el, 1, 699), 1);
  EXPECT_NEAR(segment(el, 0, 699), segment(el, 1, 699), 0.05);
}

// Nitronic 33's expansion from 88 K and its tensile curves to room
// temperature, fitted to handbook values.
TEST(FeAlloysP117, SuppliedCurves) {
  expectExpansionRelations(s(), NITRONIC33, 7.83, {100.0, 200.0, 600.0, 1200.0}, 5e-4);
  const BlockOfData& dl = s().at(NITRONIC33, 0, 0, -1);
  EXPECT_EQ(88, dl.getTemperature(0));
  EXPECT_LT(valueAt(dl, 0, 88), 0);
  const struct {
    int property, phase;
    double atRoom;
  } tensile[] = {{5, 0, 827}, {13, 0, 448}, {29, 0, 55}, {5, 1, 1585}, {13, 1, 1380}, {29, 1, 5}};
  for (const auto& t : tensile) {
    SCOPED_TRACE(testing::Message() << t.property << " " << t.phase);
    const BlockOfData& d = s().at(NITRONIC33, t.property, t.phase, -1);
    EXPECT_EQ(77, d.getTemperature(0));
    EXPECT_EQ(298.16, d.getTemperature(1));
    EXPECT_NEAR(t.atRoom, valueAt(d, t.property, 298.16), 0.01 * t.atRoom);
  }
  // cold work raises the strength and takes the ductility at every temperature
  for (double t : {77.0, 150.0, 298.0}) {
    EXPECT_GT(valueAt(s().at(NITRONIC33, 13, 1, -1), 13, t), valueAt(s().at(NITRONIC33, 13, 0, -1), 13, t)) << t;
    EXPECT_LT(valueAt(s().at(NITRONIC33, 29, 1, -1), 29, t), valueAt(s().at(NITRONIC33, 29, 0, -1), 29, t)) << t;
  }
}
