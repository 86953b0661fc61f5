// The tin-bismuth-silver melts (zDefineSoldersEtcP13): three groups of one
// bismuth-to-tin ratio each, the class opening with a material, the five
// sets of every melt with the expansion that goes with its density.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  static const Solders run(13, 13, 440, 15);
  return run;
}

constexpr int AG = 46, BI = 82;

struct Melt {
  long uid;
  const char* name;
  double bi, ag;
};
// Record order, with the separators after the third and the eighth melt.
const Melt MELTS[] = {{9506, "Sn - 49 Bi - 38 Ag (wt %)", 48.59, 37.62}, {9507, "Sn - 32 Bi - 58 Ag (wt %)", 32.36, 58.45},
                      {9508, "Sn - 12 Bi - 84 Ag (wt %)", 12.12, 84.44}, {9509, "Sn - 59 Bi - 7 Ag (wt %)", 59.43, 6.82},
                      {9510, "Sn - 50 Bi - 22 Ag (wt %)", 49.74, 22.01}, {9511, "Sn - 38 Bi - 40 Ag (wt %)", 38.46, 39.7},
                      {9512, "Sn - 25 Bi - 61 Ag (wt %)", 25.15, 60.57}, {9513, "Sn - 9 Bi - 86 Ag (wt %)", 9.21, 85.56},
                      {9514, "Sn - 43 Bi - 7 Ag (wt %)", 43.33, 7.45},   {9515, "Sn - 36 Bi - 24 Ag (wt %)", 35.72, 23.71},
                      {9516, "Sn - 27 Bi - 42 Ag (wt %)", 27.14, 42.03}, {9517, "Sn - 17 Bi - 63 Ag (wt %)", 17.39, 62.85},
                      {9518, "Sn - 6 Bi - 87 Ag (wt %)", 6.22, 86.71}};

TEST(SoldersP13_TinBismuthSilver, AppendsThirteenMeltsInThreeGroups) {
  EXPECT_EQ(s().start() + 15, s().end());
  std::vector<RecordRow> rows;
  for (const Melt& m : MELTS) {
    // The two melts with about 7 % silver are named for tin and bismuth only.
    const char* family = m.ag < 10 ? "Sn Bi" : "Sn Bi Ag";
    rows.push_back({m.uid, m.name, family, byWeight({{SN, 0}, {BI, m.bi}, {AG, m.ag}}), nullptr, 0, 0, 5, 0});
    if (m.uid == 9508 || m.uid == 9513) rows.push_back({-1, "", "", "", nullptr, 0, 0, 0, 0});
  }
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(65, t.curves);
  EXPECT_EQ(2, t.separators);
  for (const Melt& m : MELTS) EXPECT_EQ(0, s().byId(m.uid).getTmp()) << m.name;
}

TEST(SoldersP13_TinBismuthSilver, EveryMeltsFiveSets) {
  for (const Melt& m : MELTS) {
    SCOPED_TRACE(m.name);
    const BlockOfData& rho = s().at(m.uid, P::DENSITY, 1);
    expectMeltExpansionFromDensity(s(), m.uid, rho.getTemperature(0));
    const BlockOfData& st = s().at(m.uid, P::SURFACE_TENSION, 1);
    for (const BlockOfData* d : {&rho, &st}) {
      EXPECT_EQ("sessile drop method on a graphite plate", str(d->getNote()));
      EXPECT_EQ(0, d->getRefTemperatureK());
    }
    EXPECT_EQ(rho.getTemperature(0), st.getTemperature(0));
    EXPECT_EQ(rho.getTemperature(1), st.getTemperature(1));
    EXPECT_NEAR(0.16, rho.getTemperature(1) - (long)rho.getTemperature(1), 1e-9);
  }
}

}  // namespace
