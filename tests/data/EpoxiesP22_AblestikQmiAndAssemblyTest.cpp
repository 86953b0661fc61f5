// The LOCTITE ABLESTIK QMI bismaleimide die attach grades, the SF 40 foam,
// TE 3530, WBC 8901 UV and the XCE and XE assembly adhesives of
// zDefineEpoxiesP22: the records in their groups with identities read
// against their data sheets' compositions, the resistivity pairs, the
// expansion sets of the recipe (glass transitions below room temperature)
// and the sheets' moduli against temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(22, 30, 17); }

const std::vector<long> IDS = {10401, 10400, 10402, 11025, 10399, -1,    11331, -1,   11332,
                               -1,    11127, -1,    11333, 11027, 11334, -1,    11028};

TEST(EpoxiesP22_AblestikQmiAndAssembly, AppendsSeventeenRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 43, 40);
  const Identity rows[] = {
      {10401, 80, 276.45, 6, 8},        {10400, 80, 276.45, 5, 8},       {10402, 85, 276.45, 5, 7},
      {11025, 45, 242.15, 5, 8},        {10399, -1, 277.15, 6, 8},       {11331, 0, 380.15, EP_TYPE, 8},
      {11332, 75, 328.15, EP_TYPE, 10}, {11127, 0, 299.15, 0, 5},        {11333, -1, 376.15, EP_TYPE, 4},
      {11027, 70, 382.15, EP_TYPE, 7},  {11334, 30, 455.15, EP_TYPE, 4}, {11028, 0, 325.15, EP_TYPE, 6},
  };
  expectLaterIdentities(run(), rows);
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    const std::string c = str(m.getComposition());
    // The bismaleimides are acrylates (6) or hybrids and plain resins (5).
    const bool bmi = c.find("BMI (Bismaleimide resin)") != std::string::npos;
    const bool acrylate = c.find("acrylate") != std::string::npos;
    EXPECT_EQ(bmi && acrylate, r.type == 6) << c;
    EXPECT_EQ(bmi && !acrylate, r.type == 5) << c;
  }
  // SF 40 and TE 3530 name no element family; WBC 8901 UV is of a hybrid
  // chemistry without a polymer type.
  EXPECT_EQ("", str(run().byId(11331).getElementFamily()));
  EXPECT_EQ("", str(run().byId(11332).getElementFamily()));
  EXPECT_EQ("hybrid chemistry", str(run().byId(11127).getComposition()));
  expectVersionAndReference(run(), VERSION, run().at(10401, P::ELECTRICAL_RESISTIVITY, 0).getReference(),
                            {{10399, P::ELASTIC_MODULUS}, {11332, P::SURFACE_ELECTRICAL_RESISTIVITY}});
}

TEST(EpoxiesP22_AblestikQmiAndAssembly, ResistivityPairsAndSheetValues) {
  const struct {
    long uid;
    double ohmM;
  } pairs[] = {{10401, 4e-7}, {10400, 4e-7}, {10402, 5e-7}, {11025, 1e11}, {10399, 1e11},
               {11331, 1e10}, {11332, 1e13}, {11333, 2e-6}, {11027, 5e-6}};
  std::vector<long> uids;
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    uids.push_back(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    const bool bound = p.uid == 11025 || p.uid == 11331;
    EXPECT_EQ(0u, str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                      .find(bound ? "minimum value, IEC(60093)IEC" : "IEC(60093)IEC"));
    EXPECT_EQ(0u, str(run().at(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote())
                      .find(bound ? "maximum value, IEC(60093)IEC, " : "IEC(60093)IEC, "));
  }
  expectResistivityPairs(run(), uids);
  EXPECT_DOUBLE_EQ(2.5e6, valueOf(run(), 10401, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(1e14, valueOf(run(), 11332, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  // The QMI 536 moduli are dynamic ones.
  for (long uid : {11025L, 10399L}) {
    EXPECT_EQ("DMA modulus", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_EQ(singleNote("DMA modulus"), str(run().at(uid, P::ELASTIC_MODULUS, 0).getNote())) << uid;
  }
  // SF 40's and TE 3530's uncured densities are estimates.
  for (long uid : {11331L, 11332L}) {
    EXPECT_EQ(singleNote("estimated value, uncured material"), str(run().at(uid, P::DENSITY, 1).getNote())) << uid;
  }
  EXPECT_DOUBLE_EQ(0.85, valueOf(run(), 11331, P::DENSITY, 1, -1, 293.15));
}

// Every record's expansion follows the recipe; the QMI grades' glass
// transitions lie below room temperature.
TEST(EpoxiesP22_AblestikQmiAndAssembly, ExpansionRecipe) {
  // QMI 536 HT's split lies at its Tg in whole kelvin.
  expectRecipeOfAll(run(), IDS, {}, {10399});
  EXPECT_EQ(277, run().at(10399, P::DL_L, 0).getTemperature(1));
  EXPECT_NEAR(-2.6052e-3, valueOf(run(), 10401, P::DL_L, 0, -1, 276.3), 1e-7);
  EXPECT_NEAR(1.250496e-2, valueOf(run(), 10401, P::DL_L, 0, -1, 373.16), 1e-8);
  // Density times (1 + dL/L)^3 is the room-temperature density throughout.
  const struct {
    long uid;
    double rho;
  } products[] = {{10401, 4.23}, {10402, 3.80}, {11025, 1.29}, {10399, 1.30}, {11331, 0.64},
                  {11332, 2.90}, {11027, 3.50}, {11334, 1.45}, {11028, 1.19}};
  for (const auto& c : products) {
    const BlockOfData& rho = run().at(c.uid, P::DENSITY, 0);
    for (double t = rho.getTemperature(0); t <= rho.getTemperature(rho.getNumOfEqu()); t += 10) {
      const double e = valueOf(run(), c.uid, P::DL_L, 0, -1, t);
      EXPECT_NEAR(c.rho, valueAt(rho, P::DENSITY, t) * std::pow(1 + e, 3), 0.006) << c.uid << " at " << t;
    }
  }
  EXPECT_DOUBLE_EQ(1.56e-4, valueOf(run(), 10401, P::MTE, 0, -1, 300));
  EXPECT_DOUBLE_EQ(4.5e-5, valueOf(run(), 11127, P::MTE, 0, -1, 280));
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_TRUE(sameCurve(run().at(10401, p, 0), run().at(10400, p, 0))) << p;
  }
}

// The sheets' moduli against temperature, through their stated values and
// continuous where their segments meet.
TEST(EpoxiesP22_AblestikQmiAndAssembly, ModuliAgainstTemperature) {
  const struct {
    long uid;
    double t, e, within;
  } points[] = {{10401, 208, 7.478, 2e-3}, {10401, 298, 4.048, 2e-3}, {10401, 423, 0.785, 2e-3},
                {11028, 298, 10.0, 0.05},  {11028, 323, 3.0, 1e-3},   {11028, 373, 2.0, 1e-3},
                {11332, 233, 20.0, 0.01},  {11332, 273, 10.0, 0.01},  {11332, 323, 1.5, 1e-3},
                {11332, 373, 0.3, 1e-3},   {11332, 423, 0.2, 1e-3}};
  for (const auto& c : points) {
    EXPECT_NEAR(c.e, valueOf(run(), c.uid, P::ELASTIC_MODULUS, 0, -1, c.t), c.within) << c.uid << " at " << c.t;
  }
  for (long uid : {10401L, 10402L, 11332L, 11027L, 11028L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = run().at(uid, P::ELASTIC_MODULUS, 0);
    for (int k = 1; k < e.getNumOfEqu(); ++k) {
      const double x = e.getTemperature(k);
      EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, x - 1e-7), valueAt(e, P::ELASTIC_MODULUS, x + 1e-7),
                  2e-3 * valueAt(e, P::ELASTIC_MODULUS, x))
          << x;
    }
    const double lo = e.getTemperature(0), hi = e.getTemperature(e.getNumOfEqu());
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, lo), valueAt(e, P::ELASTIC_MODULUS, hi));
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, hi), 0);
  }
  EXPECT_EQ(0u, str(run().at(10402, P::ELASTIC_MODULUS, 0).getNote()).find("data only given at "));
}

}  // namespace
