// The LOCTITE ABLESTIK CF, CT, DX, E and ECF adhesives of zDefineEpoxiesP20:
// the records in their groups with identities read against their data
// sheets' compositions, the resistivity pairs (a bound on E 3526 and
// E 3526-5), the expansion sets of the recipe, the moduli and the sheets'
// edge cases (a glass transition below room temperature, a storage
// modulus).
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(20, 30, 20); }

const std::vector<long> IDS = {11306, -1,    11307, -1,    11308, -1,    11309, 10441, 11310, 11311,
                               -1,    11312, 11313, 11314, 11315, 11316, 11317, 11318, 11319, 11320};

TEST(EpoxiesP20_AblestikFilmsAndDieAttach, AppendsTwentyRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 51, 25);
  const Identity rows[] = {
      {11306, 70, 463.15, EP_TYPE, 6}, {11307, 71, 363.15, EP_TYPE, 8},  {11308, 0, 389.15, EP_TYPE, 2},
      {11309, 18, 368.15, EP_TYPE, 6}, {10441, 7.5, 357.15, EP_TYPE, 5}, {11310, 0, 393.15, EP_TYPE, 7},
      {11311, 0, 393.15, EP_TYPE, 7},  {11312, 77, 275.15, EP_TYPE, 2},  {11313, 72, 374.15, EP_TYPE, 3},
      {11314, 77, 382.15, EP_TYPE, 5}, {11315, 65, 323.15, EP_TYPE, 4},  {11316, 75, 320.15, EP_TYPE, 4},
      {11317, 80, 361.15, EP_TYPE, 5}, {11318, 77, 423.15, EP_TYPE, 5},  {11319, 80, 395.15, EP_TYPE, 4},
      {11320, 77, 386.15, EP_TYPE, 3},
  };
  expectLaterIdentities(run(), rows);
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(0u, str(m.getFullName()).find("LOCTITE ABLESTIK "));
  }
  expectVersionAndReference(run(), VERSION, run().at(11306, P::ELECTRICAL_RESISTIVITY, 0).getReference());
}

// The films' loadings are estimates; the ECF films carry their older
// "ablefilm" names up to ECF 561; the element family names silver where
// the sheets' listing does, not for ECF 506 and ECF 568.
TEST(EpoxiesP20_AblestikFilmsAndDieAttach, CompositionsFamiliesAndOlderNames) {
  const std::string estimated = str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING);
  for (long uid : IDS) {
    if (uid < 0) continue;
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    const std::string c = str(m.getComposition()), name = str(m.getFullName());
    const bool film = c.find("film") != std::string::npos;
    EXPECT_EQ(film, c.size() > estimated.size() && c.substr(c.size() - estimated.size()) == estimated) << c;
    const bool silver = c.find("Ag") != std::string::npos;
    EXPECT_EQ(silver && uid != 11312 && uid != 11320 ? "C Ag" : "C", str(m.getElementFamily()));
    const bool older = uid == 11312 || uid == 11313 || uid == 11314 || uid == 11315;
    EXPECT_EQ(older ? "ablefilm " + name.substr(17) : std::string(), str(m.getOtherNames()));
  }
}

TEST(EpoxiesP20_AblestikFilmsAndDieAttach, ResistivityPairs) {
  const struct {
    long uid;
    double ohmM;
  } pairs[] = {{11306, 3e-6}, {11307, 2e-6}, {11310, 1e12}, {11311, 1e12},
               {11314, 8e-5}, {11317, 4e-5}, {11318, 4e-6}, {11319, 4e-6}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    const std::string r = str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote());
    const std::string c = str(run().at(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote());
    const bool bound = p.uid == 11310 || p.uid == 11311;
    EXPECT_EQ(bound ? 0u : std::string::npos, r.find("minimum value, IEC(60093)IEC")) << r;
    EXPECT_EQ(bound ? 0u : std::string::npos, c.find("maximum value, IEC(60093)IEC, ")) << c;
    EXPECT_EQ(0u, r.find(bound ? "minimum value, " : "IEC(60093)IEC")) << r;
  }
  std::vector<long> uids;
  for (const auto& p : pairs) uids.push_back(p.uid);
  expectResistivityPairs(run(), uids);
  EXPECT_NEAR(333333.3, valueOf(run(), 11306, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 0.1);
  EXPECT_DOUBLE_EQ(1e-12, valueOf(run(), 11310, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
}

// Every record's expansion follows the recipe; the two-segment ones split
// at the glass transition, the one-segment ones end below it and carry the
// coefficient.
TEST(EpoxiesP20_AblestikFilmsAndDieAttach, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  // CF 3366: dL/L 0.01445 at 463 K from either segment, the density 3.62
  // g/cm3 at 293 K and about 3.4675 at 463 K, the mean coefficient about
  // 1.1006e-4 1/K at the top of its range.
  EXPECT_NEAR(0.01445, valueOf(run(), 11306, P::DL_L, 0, -1, 463 - 1e-9), 1e-9);
  EXPECT_NEAR(0.01445, valueOf(run(), 11306, P::DL_L, 0, -1, 463 + 1e-9), 1e-9);
  EXPECT_NEAR(3.62, valueOf(run(), 11306, P::DENSITY, 0, -1, 293), 1e-5);
  EXPECT_NEAR(3.4675, valueOf(run(), 11306, P::DENSITY, 0, -1, 463), 2e-4);
  EXPECT_NEAR(1.1006e-4, valueOf(run(), 11306, P::MTE, 0, -1, 513.16), 2e-8);
  // ECF 506's glass transition lies below room temperature: its curves
  // start at 253 K, the mean coefficient is constant above the transition
  // and about 2.104e-4 1/K at 253 K.
  EXPECT_EQ(253, run().at(11312, P::DL_L, 0).getTemperature(0));
  EXPECT_DOUBLE_EQ(4e-4, valueOf(run(), 11312, P::MTE, 0, -1, 300));
  EXPECT_NEAR(2.104e-4, valueOf(run(), 11312, P::MTE, 0, -1, 253), 2e-7);
  // ECF 561 E's density is noted limited, not estimated, and its mean
  // coefficient, like ECF 563's, takes an extra breakpoint above Tg.
  EXPECT_EQ(0u, str(run().at(11316, P::DENSITY, 0).getNote()).find("limited data, "));
  EXPECT_EQ(3, run().at(11316, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(3, run().at(11317, P::MTE, 0).getNumOfEqu());
  // Only the uncured densities stand in the liquid phase.
  for (long uid : {11307L, 11309L, 10441L, 11310L, 11311L}) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, 1).isSinglePointData()) << uid;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, P::DENSITY, 1)) << uid;
  }
  EXPECT_NEAR(1.01 * 1.2, valueOf(run(), 11309, P::DENSITY, 0, -1, 293), 0.03);
}

// CF 3366's storage modulus is labelled and noted as such; the moduli of
// E 3526 and E 3526-5 run through their sheets' temperatures, continuous,
// falling as the adhesive warms through its glass transition.
TEST(EpoxiesP20_AblestikFilmsAndDieAttach, Moduli) {
  const std::string storage = str(ConstantsForPlasticsData::STORAGE_MODULUS);
  EXPECT_EQ(storage, run().phaseLabel(11306, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(0u, str(run().at(11306, P::ELASTIC_MODULUS, 0).getNote()).find(storage + ", limited data, "));
  EXPECT_EQ("solid", run().phaseLabel(11310, P::ELASTIC_MODULUS, 0));
  for (long uid : {11306L, 11310L, 11311L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = run().at(uid, P::ELASTIC_MODULUS, 0);
    EXPECT_EQ(293.0, e.getTemperature(0));
    EXPECT_EQ(0.0, e.getRefTemperatureK());
    const double hi = e.getTemperature(e.getNumOfEqu());
    for (double t = 293; t + 5 <= hi; t += 5) {
      EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, t), valueAt(e, P::ELASTIC_MODULUS, t + 5)) << t;
    }
    for (int k = 1; k < e.getNumOfEqu(); ++k) {
      const double x = e.getTemperature(k);
      EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, x - 1e-7), valueAt(e, P::ELASTIC_MODULUS, x + 1e-7),
                  1e-4 * valueAt(e, P::ELASTIC_MODULUS, x))
          << x;
    }
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, hi), 0);
  }
  // The sheet's storage moduli of CF 3366: 4.5, 2.5 and 0.9 GPa at 25, 100 and
  // 150 C.
  EXPECT_NEAR(4.5, valueOf(run(), 11306, P::ELASTIC_MODULUS, 0, -1, 298), 1e-6);
  EXPECT_NEAR(2.5, valueOf(run(), 11306, P::ELASTIC_MODULUS, 0, -1, 373), 1e-6);
  EXPECT_NEAR(0.9, valueOf(run(), 11306, P::ELASTIC_MODULUS, 0, -1, 423), 1e-6);
  EXPECT_NEAR(1.2, valueOf(run(), 11310, P::ELASTIC_MODULUS, 0, -1, 298.15), 0.01);
  EXPECT_NE(run().at(11310, P::ELASTIC_MODULUS, 0).getNote(), run().at(11311, P::ELASTIC_MODULUS, 0).getNote());
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_TRUE(sameCurve(run().at(11310, p, 0), run().at(11311, p, 0))) << p;
  }
}

}  // namespace
