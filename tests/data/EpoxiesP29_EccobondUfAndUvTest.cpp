// The LOCTITE ECCOBOND UF underfills and UV glob tops and adhesive of
// zDefineEpoxiesP29: the records with identities read against their data
// sheets' compositions, the storage moduli, the references beside the data
// sheet, the expansion sets of the recipe and the sheets' dielectric and
// viscosity curves.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace EpoxiesP20Test;

// Each test below reads its records through this accessor, by const reference, so none can alter
// what another sees. The 14 equals the length of IDS, so adding or removing a record means
// changing both.
const Epoxies& run() { return classRun(29, 30, 14); }

// The -1 keeps the place of a record that has no id to look up. It counts towards the fourteen,
// but loops over IDS have to skip it before calling byId.
const std::vector<long> IDS = {11367, 11368, 11369, 10427, 11052, 11053, 11054,
                               11055, 11370, 11371, -1,    10413, 11372, 11373};

TEST(EpoxiesP29_EccobondUfAndUv, AppendsFourteenRecords) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 44, 26);
  // Thirteen rows for fourteen records, as the -1 entry has no identity. The second column is the
  // filler percentage and the third the glass transition in kelvin, so 307.15 stands for 34 C.
  const Identity rows[] = {
      {11367, 0, 307.15, EP_TYPE, 10},      {11368, 1, 350.15, EP_TYPE, 3},  {11369, 1, 393.15, EP_TYPE, 3},
      {10427, 1, 342.15, EP_TYPE, 7},       {11052, 3, 386.15, EP_TYPE, 7},  {11053, 1, 375.15, EP_TYPE, 7},
      {11054, 1, 397.15, EP_TYPE, 7},       {11055, 1, 404.15, EP_TYPE, 5},  {11370, 41, 365.15, EP_TYPE, 5},
      {11371, 55, 391.15, EP_TYPE, 5},      {10413, 54, 302.15, EP_TYPE, 5}, {11372, 0, 320.15, EP_TYPE, 2},
      {11373, 0, 348.15, ACRYLATE_TYPE, 4},
  };
  expectLaterIdentities(run(), rows, "C");
  // The two surface resistivities are listed apart because such sets belong to a later edit than
  // VERSION.
  expectVersionAndReference(run(), VERSION, FXString(""),
                            {{11367, P::SURFACE_ELECTRICAL_RESISTIVITY}, {11054, P::SURFACE_ELECTRICAL_RESISTIVITY}});
}

// The joined references of UF 3800 (the data sheet first) and UV 8800 M
// (the assembly guide first).
TEST(EpoxiesP29_EccobondUfAndUv, References) {
  // This resistivity cites the data sheet alone, which makes its reference the baseline for the
  // comparisons below.
  const FXString sheet = run().at(11367, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  const std::string separator = str(NoteAndReference::getReferenceSeparator());
  const std::string uf3800 = str(run().at(10427, P::DL_L, 0).getReference());
  const std::string uv8800 = str(run().at(10413, P::DL_L, 0).getReference());
  EXPECT_EQ(0u, uf3800.find(str(sheet) + separator));
  const size_t at = uv8800.find(separator);
  // Has to stop the test: npos plus the separator's length would wrap round to a small offset, and
  // the substr calls below would compare the wrong text.
  ASSERT_NE(std::string::npos, at);
  EXPECT_EQ(str(sheet), uv8800.substr(at + separator.size()));
  // Both materials cite the same two sources in opposite order, so the text after UF 3800's
  // separator must equal the text before UV 8800 M's.
  EXPECT_EQ(uf3800.substr(uf3800.find(separator) + separator.size()), uv8800.substr(0, at));
  for (long uid : IDS) {
    if (uid < 0) continue;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      // Only density, dL/L and mean coefficient of the first phase, without an orientation (o
      // below zero), carry the joined reference. Any other set of these two materials must cite
      // the sheet alone.
      const bool joined =
          (uid == 10427 || uid == 10413) && q == 0 && o < 0 && (p == P::DENSITY || p == P::DL_L || p == P::MTE);
      if (joined) {
        EXPECT_EQ(uid == 10427 ? uf3800 : uv8800, str(d.getReference())) << uid << " " << p;
      } else {
        EXPECT_EQ(sheet, d.getReference()) << uid << " " << p << " " << q << "/" << o;
      }
    });
  }
}

// The storage moduli of the sheets, UF 2800 A's resistivity pair to ASTM
// D257 and UF 3811's surface resistivity after damp heat.
TEST(EpoxiesP29_EccobondUfAndUv, SheetValues) {
  const std::string storage = str(ConstantsForPlasticsData::STORAGE_MODULUS);
  const struct {
    long uid;
    int property;
    double v;
  } moduli[] = {
      {11367, P::ELASTIC_MODULUS, 0.63}, {11368, P::ELASTIC_MODULUS, 3.5},  {11369, P::FLEXURAL_MODULUS, 2.445},
      {10427, P::ELASTIC_MODULUS, 3.08}, {11055, P::ELASTIC_MODULUS, 3},    {11370, P::ELASTIC_MODULUS, 5.8},
      {11371, P::ELASTIC_MODULUS, 11.5}, {10413, P::ELASTIC_MODULUS, 2.85}, {11373, P::ELASTIC_MODULUS, 2.2}};
  for (const auto& c : moduli) {
    SCOPED_TRACE(c.uid);
    EXPECT_EQ(storage, run().phaseLabel(c.uid, c.property, 0));
    // A find result of 0 means the note begins with the label, not merely that it contains it.
    EXPECT_EQ(0u, str(run().at(c.uid, c.property, 0).getNote()).find(storage));
    EXPECT_DOUBLE_EQ(c.v, valueOf(run(), c.uid, c.property, 0, -1, 293.15));
  }
  // These two moduli are not storage moduli, so they stay under the plain solid phase.
  EXPECT_EQ("solid", run().phaseLabel(11052, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("solid", run().phaseLabel(11054, P::FLEXURAL_MODULUS, 0));
  expectResistivityPairs(run(), {11367});
  EXPECT_EQ(singleNote("ASTM(D257)ASTM"), str(run().at(11367, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  // The conductivity is the reciprocal of a resistivity near 8.1e12 ohm m, hence a tolerance
  // instead of an exact match.
  EXPECT_NEAR(1.23e-13, valueOf(run(), 11367, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 0.01e-13);
  const std::string damp = "after 160 h at $$60C$$ and 90% relative humidity";
  EXPECT_EQ(damp, run().phaseLabel(11054, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(singleNote(damp), str(run().at(11054, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_DOUBLE_EQ(1e10, valueOf(run(), 11054, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The recipe holds but for UV 8800 M, whose mean coefficient runs past its
// dL/L to 323.16 K.
TEST(EpoxiesP29_EccobondUfAndUv, ExpansionRecipe) {
  // UV 8800 M is left out here and checked by the lines that follow.
  expectRecipeOfAll(run(), IDS, {10413}, {}, 0.012, 1e-5);
  expectSplitAtTg(run(), 10413);
  EXPECT_EQ(322, run().at(10413, P::DL_L, 0).getTemperature(2));
  EXPECT_EQ(323.16, run().at(10413, P::MTE, 0).getTemperature(4));
  EXPECT_DOUBLE_EQ(4.1e-5, valueOf(run(), 10413, P::MTE, 0, -1, 290));
  // The mean coefficient is dL/L divided by the distance from 293 K. Starting at 310 keeps that
  // divisor at 17 or more, and 322 is the last temperature the dL/L covers. The tolerance is 1.2 %
  // of the expected value.
  for (double t = 310; t <= 322; t += 2) {
    const double e = valueOf(run(), 10413, P::DL_L, 0, -1, t);
    EXPECT_NEAR(e / (t - 293), valueOf(run(), 10413, P::MTE, 0, -1, t), 0.012 * e / (t - 293)) << t;
  }
  for (long uid : {11368L, 11369L, 11372L, 11373L}) {
    // Only the first phase is asked for, so a density stored under another phase would not fail
    // this.
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0, -1)) << uid;
  }
  EXPECT_NE(std::string::npos, str(run().at(11368, P::DL_L, 0).getNote()).find("cured for 1 h at $$120C$$"));
}

// The dielectric curves through the sheets' values, continuous; UV 9060 F's
// resin viscosity.
TEST(EpoxiesP29_EccobondUfAndUv, SheetCurves) {
  // The three arrays run in parallel: dk[k] and df[k] belong to frequency f[k].
  const double f[] = {1000, 1e5, 1e8, 1e9}, dk[] = {4.3, 4.1, 3.4, 3.3}, df[] = {0.02, 0.01, 0.02, 0.03};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(dk[k], valueOf(run(), 11367, DK, 0, 0, f[k]), 1e-3) << f[k];
    EXPECT_NEAR(df[k], valueOf(run(), 11367, DF, 0, 0, f[k]), 1e-4) << f[k];
  }
  for (long uid : {11367L, 10427L, 11052L, 11053L}) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(uid == 11367 ? "ASTM D150" : "unknown method", run().phaseLabel(uid, p, 0)) << uid;
      EXPECT_DOUBLE_EQ(uid == 11367 ? 298.15 : 296.15, d.getRefTemperatureK()) << uid;
      // The dissipation curve must carry the same note as the permittivity curve of its material.
      EXPECT_EQ(run().at(uid, DK, 0, 0).getNote(), d.getNote()) << uid;
      // For these curves getTemperature returns frequencies. The loop visits the inner bounds
      // where two equations meet and compares the value just below and just above each; a curve of
      // one equation has none to check.
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 1e-4) << uid << " " << p;
      }
      // The last bound is tested because a fitted equation can drop through zero at the end of its
      // range.
      EXPECT_GT(valueAt(d, p, d.getTemperature(d.getNumOfEqu())), 0) << uid << " " << p;
    }
  }
  const BlockOfData& eta = run().at(11373, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_EQ("tested at $$25C$$", run().orientationLabel(11373, P::APPARENT_VISCOSITY, 1, 0));
  // The viscosity falls about fivefold, from 11 to 2.1, while the argument rises tenfold. The
  // argument is not a temperature, which the orientation label fixes at 25 C.
  EXPECT_NEAR(11, valueAt(eta, P::APPARENT_VISCOSITY, 5), 0.1);
  EXPECT_NEAR(2.1, valueAt(eta, P::APPARENT_VISCOSITY, 50), 0.05);
}

}  // namespace
