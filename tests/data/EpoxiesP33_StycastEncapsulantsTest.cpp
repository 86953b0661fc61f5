// The LOCTITE Stycast 1090, 1264, 2017 M 4 and 2057 encapsulants of
// zDefineEpoxiesP33: the records after their separator with identities
// read against their data sheets' compositions, the resistivity pairs
// (bounds on three 1090 SI grades), the sheets' values, the expansion sets
// of the recipe, the moduli against temperature and the dielectric curves.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(33, 30, 11); }

const std::vector<long> IDS = {-1, 11403, 11404, 11405, 11406, 11407, 11408, 11409, 11410, 11413, 11412};

TEST(EpoxiesP33_StycastEncapsulants, AppendsElevenRecords) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 43, 47);
  const Identity rows[] = {
      {11403, 20, 356.15, EP_TYPE, 11}, {11404, 20, 328.15, EP_TYPE, 12}, {11405, 20, 0, EP_TYPE, 9},
      {11406, 20, 0, EP_TYPE, 12},      {11407, 0, 364.15, EP_TYPE, 9},   {11408, 0, 0, EP_TYPE, 7},
      {11409, 0, 409.15, EP_TYPE, 6},   {11410, 45, 335.15, EP_TYPE, 10}, {11413, 45, 313.15, EP_TYPE, 7},
      {11412, 0, 356.15, EP_TYPE, 7},
  };
  expectLaterIdentities(run(), rows, "C");
  std::vector<std::pair<long, int>> surface;
  for (long uid : {11403L, 11407L, 11410L, 11413L, 11412L}) surface.push_back({uid, P::SURFACE_ELECTRICAL_RESISTIVITY});
  expectVersionAndReference(run(), VERSION, run().at(11403, P::ELECTRICAL_RESISTIVITY, 0).getReference(), surface);
  // Two grades give their dielectric values at 1 MHz in their notes only.
  for (long uid : {11405L, 11407L}) {
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("at 1 MHz: Dk = ")) << uid;
  }
}

TEST(EpoxiesP33_StycastEncapsulants, ResistivityPairsAndSheetValues) {
  std::vector<long> uids;
  for (long uid : IDS) {
    if (uid < 0 || uid == 11409) continue;
    uids.push_back(uid);
    const bool bound = uid == 11404 || uid == 11405 || uid == 11406;
    EXPECT_EQ(0u, str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                      .find(bound ? "minimum value, IEC(60093)IEC" : "room temperature value"))
        << uid;
  }
  expectResistivityPairs(run(), uids);
  EXPECT_EQ(nullptr, run().find(11409, P::ELECTRICAL_RESISTIVITY, 0, -1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(11404, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ASTM D412", run().phaseLabel(11408, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(11405, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ(singleNote("+/- 10% spread in values"), str(run().at(11404, P::THERMAL_CONDUCTIVITY, 0).getNote()));
  // The glass-filled 1090 grades are light: below 0.9 g/cm3 cured.
  for (long uid : {11403L, 11404L, 11405L, 11406L, 11407L}) {
    EXPECT_LT(valueOf(run(), uid, P::DENSITY, 0, -1, 293), 0.9) << uid;
  }
}

// The recipe holds for every grade with expansion curves.
TEST(EpoxiesP33_StycastEncapsulants, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS, {11408, 11413, 11412});
  for (long uid : {11404L, 11405L, 11406L}) {
    EXPECT_EQ(313.16, run().at(uid, P::DL_L, 0).getTemperature(1)) << uid;
  }
}

// The moduli against temperature fall and stay continuous; the dielectric
// curves at 23 C or 25 C.
TEST(EpoxiesP33_StycastEncapsulants, SheetCurves) {
  EXPECT_NEAR(2.0, valueOf(run(), 11403, P::ELASTIC_MODULUS, 0, -1, 298), 0.01);
  for (long uid : {11403L, 11407L, 11410L, 11413L, 11412L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = run().at(uid, P::ELASTIC_MODULUS, 0);
    for (int k = 1; k < e.getNumOfEqu(); ++k) {
      const double x = e.getTemperature(k);
      EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, x - 1e-7), valueAt(e, P::ELASTIC_MODULUS, x + 1e-7),
                  2e-3 * valueAt(e, P::ELASTIC_MODULUS, x) + 1e-6)
          << x;
    }
    const double lo = e.getTemperature(0), hi = e.getTemperature(e.getNumOfEqu());
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, lo), valueAt(e, P::ELASTIC_MODULUS, hi));
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, hi), 0);
  }
  const struct {
    long uid;
    const char* method;
    double refT;
  } pairs[] = {{11403, "unknown method", 296.15}, {11404, "IEC 60250", 296.15},      {11406, "IEC 60250", 296.15},
               {11408, "ASTM D150", 298.15},      {11410, "unknown method", 298.15}, {11413, "unknown method", 298.15},
               {11412, "unknown method", 298.15}};
  for (const auto& c : pairs) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(c.uid, p, 0, 0);
      EXPECT_EQ(c.method, run().phaseLabel(c.uid, p, 0)) << c.uid;
      EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK()) << c.uid;
      EXPECT_EQ(run().at(c.uid, DK, 0, 0).getNote(), d.getNote()) << c.uid;
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 1e-4 * valueAt(d, p, x)) << c.uid;
      }
      EXPECT_GT(valueAt(d, p, 1e6), 0) << c.uid;
    }
  }
}

}  // namespace
