// The LOCTITE ECCOBOND FP, FS, LUX, NCP and UF materials of
// zDefineEpoxiesP28: the records in their groups with identities read
// against their data sheets' compositions (acrylates among the epoxies),
// the references beside the data sheet, FS 245's resistivity against
// temperature, the expansion sets of the recipe and the sheets' curves of
// modulus and of UF 1173's permittivity and loss at microwave frequencies.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(28, 30, 18); }

const std::vector<long> IDS = {11045, 11123, 11124, 11120, 11046, -1,    11047, -1, 11093,
                               11094, 11364, 11095, 11365, -1,    11366, 11049, -1, 11050};

TEST(EpoxiesP28_EccobondFpLuxNcpUf, AppendsEighteenRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 52, 18);
  const Identity rows[] = {
      {11045, 55, 393.15, EP_TYPE, 5},      {11123, 82, 423.15, EP_TYPE, 3},       {11124, 75, 419.15, EP_TYPE, 4},
      {11120, 80, 408.15, EP_TYPE, 4},      {11046, 72, 323.15, EP_TYPE, 7},       {11047, 0, 328.15, EP_TYPE, 8},
      {11093, 3, 387.15, ACRYLATE_TYPE, 5}, {11094, 0, 421.15, ACRYLATE_TYPE, 5},  {11364, 0, 418.15, ACRYLATE_TYPE, 4},
      {11095, 0, 436.15, ACRYLATE_TYPE, 5}, {11365, 0, 358.15, ACRYLATE_TYPE, 4},  {11366, 0, 403.15, ACRYLATE_TYPE, 4},
      {11049, 0, 0, ACRYLATE_TYPE, 5},      {11050, 65, 160 + 273.15, EP_TYPE, 7},
  };
  expectLaterIdentities(run(), rows, "C");
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    const std::string c = str(m.getComposition());
    EXPECT_EQ(r.type == ACRYLATE_TYPE, c.find("acrylate") != std::string::npos) << c;
    // The acrylates carry "epoxy" as their other name.
    if (r.type == ACRYLATE_TYPE) {
      EXPECT_EQ(0u, str(m.getOtherNames()).find("epoxy"));
    }
  }
  // NCP 5209's glass transition is a range in its note; its curves split at
  // 165 C.
  EXPECT_EQ(438, run().at(11049, P::DL_L, 0).getTemperature(1));
  EXPECT_NE(std::string::npos, str(run().byId(11049).getMaterialNote()).find("$$165C$$ is used here"));
  expectVersionAndReference(run(), VERSION, FXString(""));
}

TEST(EpoxiesP28_EccobondFpLuxNcpUf, References) {
  const FXString sheet = run().at(11045, P::DENSITY, 1).getReference();
  const FXString wireBond = run().at(11123, P::DL_L, 0).getReference();
  EXPECT_NE(sheet, wireBond);
  for (long uid : IDS) {
    if (uid < 0) continue;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      if (uid == 11050 && q == 0 && o < 0 && (expansion || p == P::DENSITY)) {
        EXPECT_EQ(0u, str(d.getReference()).find(str(sheet) + str(NoteAndReference::getReferenceSeparator()))) << p;
      } else {
        const bool guide = expansion && (uid == 11123 || uid == 11124 || uid == 11120);
        EXPECT_EQ(guide ? wireBond : sheet, d.getReference()) << uid << " " << p << " " << q << "/" << o;
      }
    });
  }
}

// FS 245's resistivity joins 25 C and 75 C, ln-y, the conductivity its
// reciprocal; the flexural and storage moduli of the sheets.
TEST(EpoxiesP28_EccobondFpLuxNcpUf, ResistivityAndSheetValues) {
  const BlockOfData& r = run().at(11047, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(11047, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(sameCurve(r, c));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
  EXPECT_EQ(str(r.getNote()) + ", calculated as the reciprocal of the resistivity", str(c.getNote()));
  EXPECT_NEAR(4.95e13, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 0.01e13);
  EXPECT_NEAR(2.02e-14, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 0.01e-14);
  for (double t = 293; t < 348; t += 5) {
    EXPECT_GT(valueAt(r, P::ELECTRICAL_RESISTIVITY, t), valueAt(r, P::ELECTRICAL_RESISTIVITY, t + 5)) << t;
    EXPECT_DOUBLE_EQ(1 / valueAt(r, P::ELECTRICAL_RESISTIVITY, t), valueAt(c, P::ELECTRICAL_CONDUCTIVITY, t)) << t;
  }
  EXPECT_EQ(singleNote("ASTM(D790)ASTM"), str(run().at(11045, P::FLEXURAL_MODULUS, 0).getNote()));
  EXPECT_EQ("solid", run().phaseLabel(11045, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(11046, P::FLEXURAL_STRENGTH, 0));
  EXPECT_DOUBLE_EQ(120, valueOf(run(), 11046, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(11093, P::ELASTIC_MODULUS, 0));
  EXPECT_DOUBLE_EQ(1.7, valueOf(run(), 11093, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

TEST(EpoxiesP28_EccobondFpLuxNcpUf, ExpansionRecipe) {
  // NCP 5209 sets no glass transition.
  expectRecipeOfAll(run(), IDS, {}, {11049}, 0.003, 1e-5);
  EXPECT_NEAR(1.67, valueOf(run(), 11045, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(1.93, valueOf(run(), 11123, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NE(std::string::npos, str(run().at(11045, P::DL_L, 0).getNote()).find("cured 1 h at $$165C$$"));
  EXPECT_NE(std::string::npos, str(run().at(11050, P::MTE, 0).getNote()).find("cured 5 minutes at $$150C$$"));
}

// The sheets' curves: LUX OGR FI 146 T's modulus and UF 1173's permittivity
// and loss between 5 and 50 GHz.
TEST(EpoxiesP28_EccobondFpLuxNcpUf, SheetCurves) {
  EXPECT_NEAR(1.6, valueOf(run(), 11365, P::ELASTIC_MODULUS, 0, -1, 208), 0.01);
  EXPECT_NEAR(0.62, valueOf(run(), 11365, P::ELASTIC_MODULUS, 0, -1, 298), 0.01);
  EXPECT_NEAR(0.0072, valueOf(run(), 11365, P::ELASTIC_MODULUS, 0, -1, 373 - 1e-9), 2e-4);
  EXPECT_NEAR(0.0072, valueOf(run(), 11365, P::ELASTIC_MODULUS, 0, -1, 373 + 1e-9), 2e-4);
  const struct { double f, dk; } dk[] = {{5e9, 3.29}, {1e10, 3.19}, {2e10, 3.18}, {3e10, 3.18}, {4e10, 3.18}};
  for (const auto& c : dk) {
    EXPECT_NEAR(c.dk, valueOf(run(), 11050, DK, 0, 0, c.f), 0.006) << c.f;
  }
  EXPECT_NEAR(0.0179, valueOf(run(), 11050, DF, 0, 0, 5e9), 1e-4);
  EXPECT_NEAR(0.0176, valueOf(run(), 11050, DF, 0, 0, 1e10), 1e-4);
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(11050, p, 0, 0);
    EXPECT_EQ("unknown method", run().phaseLabel(11050, p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(11050, p, 0, 0));
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 2e-3 * valueAt(d, p, x))
          << p << " " << x;
    }
    for (double f = 5e9; f <= 5e10; f += 2.5e9) {
      EXPECT_GT(valueAt(d, p, f), 0) << p << " " << f;
    }
  }
}

}  // namespace
