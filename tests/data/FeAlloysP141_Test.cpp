// zDefineFeAlloysP141: the separator and UNS S29108.  The records, the
// room-temperature values of cold-worked wire and forged bar in their
// phases, the elastic constants and the fatigue curve.
#include <gtest/gtest.h>

#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return separatorAndS29108(); }

const Material& steel() { return s().record(1); }

const BlockOfData& set(int p, int q, int o = -1) { return s().at(S29108, p, q, o); }

double single(int p, int q, int o = -1) { return valueAt(set(p, q, o), p, 293.15); }

int orientations(int p, int q) {
  int n = 0;
  while (DataTest::orientation(steel(), p, q, n)) ++n;
  return n;
}

}  // namespace

TEST(FeAlloysP141, AppendsItsRecords) {
  expectRows(s(), 141,
             {SEPARATOR,
              {S29108,
               "UNS S29108",
               {{0, "S29108"}, {4, "F2229"}, {7, "2630"}},
               "Cartech BioDur 108 alloy",
               "bal. Fe, (21-24) Mn, (19-23) Cr, (0.5-1.5) Mo, 0.9 N min, 0.75 Si max, 0.25 Cu max, 0.1 Ni max, 0.08 C "
               "max, 0.03 P max, 0.01 S max (wt %)",
               1,
               62,
               0,
               0}});
  EXPECT_EQ("Fe", str(s().record(0).getElementFamily()));
  s().expectVersionCounts(63, {{"956", 57}});
}

// Cold work raises both strengths and lowers the elongation, step by step;
// the yield stays under the tensile strength in every orientation of the
// three phases, whose yield notes carry the offset only for the wire.
TEST(FeAlloysP141, RoomTemperatureValues) {
  const int counts[] = {9, 5, 5};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    for (int p : {5, 13, 29}) EXPECT_EQ(counts[q], orientations(p, q)) << p;
    for (int o = 0; o < counts[q]; ++o) {
      EXPECT_LT(single(13, q, o), single(5, q, o)) << o;
      const std::string ys = str(set(13, q, o).note), uts = str(set(5, q, o).note);
      EXPECT_EQ(uts, str(set(29, q, o).note));
      if (q == 2) {
        EXPECT_EQ(uts, ys) << o;
      } else {
        EXPECT_EQ("0.2% offset", ys.substr(ys.size() - 11)) << o;
      }
      if (q < 2 && o > 0) {
        EXPECT_GT(single(5, q, o), single(5, q, o - 1)) << o;
        EXPECT_GT(single(13, q, o), single(13, q, o - 1)) << o;
        EXPECT_LT(single(29, q, o), single(29, q, o - 1)) << o;
      }
    }
  }
  EXPECT_EQ("70% cold worked, LL(0.1 inch)LL diameter wire 0.2% offset", str(set(13, 0, 7).note));
  EXPECT_EQ(single(5, 0, 0), single(5, 1, 0));
  EXPECT_EQ("effect of cold work on room temperature value, LL(1 inch)LL diameter wire",
            str(DataTest::phaseLabel(steel(), 5, 1)));
  EXPECT_EQ("effect of forging temperature on room temperature value", str(DataTest::phaseLabel(steel(), 29, 2)));
}

// The elastic constants agree with one another; the density is an estimate
// without reference; the fatigue curve's segments meet at 379 MPa.
TEST(FeAlloysP141, ElasticConstantsDensityAndFatigue) {
  const double e = single(3, 0), g = single(11, 0), nu = single(19, 0);
  EXPECT_NEAR(e / (2 * g) - 1, nu, 0.002);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), single(27, 0), 0.1);
  EXPECT_EQ("estimated value", str(set(24, 0).note));
  EXPECT_EQ("", str(set(24, 0).getReference()));
  const BlockOfData& sn = set(6, 0, 0);
  EXPECT_NEAR(379, valueAt(sn, 6, 887700 * (1 - 1e-9)), 0.05);
  EXPECT_NEAR(379, valueAt(sn, 6, 887700 * (1 + 1e-9)), 1e-9);
  EXPECT_NEAR(481.5, valueAt(sn, 6, 37000), 0.1);
  s().expectReferenceTemperature({S29108, 6, 0, 0, 296.15});
  s().expectExtras({S29108, 6, 0, 0, -1, 1e10, 1});
  EXPECT_EQ("tested at $$23C$$, R = -1, maximum stress", str(DataTest::orientationLabel(steel(), 6, 0, 0)));
}
