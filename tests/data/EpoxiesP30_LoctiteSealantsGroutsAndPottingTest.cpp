// The LOCTITE ECCOBOND XE 1218, EO 7021, the IS acrylic sealants, the PC
// coatings, grouts and repair compounds and PE 3140 / PE 3160 of
// zDefineEpoxiesP30: the records in their groups with identities read
// against their data sheets' compositions, the versions and references,
// the sheets' moduli in tension and compression, the resistivity pairs,
// the expansion sets of the recipe and the dielectric curves.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(30, 30, 15); }

const std::vector<long> IDS = {-1,    11374, -1,    11125, -1,    18752, 11058, -1,
                               11071, 11072, 11073, 11074, 11075, -1,    11096};

TEST(EpoxiesP30_LoctiteSealantsGroutsAndPotting, AppendsFifteenRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 33, 61);
  const Identity rows[] = {
      {11374, 0, 333.15, EP_TYPE, 7},  {11125, 0, 398.15, EP_TYPE, 3},   {18752, 0, 0, ACRYLIC_TYPE, 6},
      {11058, 0, 0, ACRYLIC_TYPE, 10}, {11071, 34, 324.15, EP_TYPE, 10}, {11072, 0, 311.15, EP_TYPE, 12},
      {11073, 0, 336.15, EP_TYPE, 10}, {11074, 85, 338.15, EP_TYPE, 14}, {11075, 75, 327.15, EP_TYPE, 14},
      {11096, 45, 300.15, EP_TYPE, 8},
  };
  // PC 9422's 85 % counts the silica its composition names without a figure.
  expectLaterIdentities(run(), rows, "C", {11074});
  EXPECT_EQ("flexseal 5100", str(run().byId(18752).getOtherNames()));
  EXPECT_EQ("flexseal 5110", str(run().byId(11058).getOtherNames()));
  EXPECT_EQ("hysol 3140/3160", str(run().byId(11096).getOtherNames()));
}

// Every set cites the data sheet but EO 7021's, which cite the assembly
// guide; IS 5100's sets and the surface resistivities are of the later
// edit.
TEST(EpoxiesP30_LoctiteSealantsGroutsAndPotting, VersionsAndReferences) {
  const FXString sheet = run().at(11374, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  const FXString guide = run().at(11125, P::DL_L, 0).getReference();
  EXPECT_NE(sheet, guide);
  for (long uid : IDS) {
    if (uid < 0) continue;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool later = uid == 18752 || p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(later ? SURFACE_VERSION : VERSION, str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      EXPECT_EQ(uid == 11125 ? guide : sheet, d.getReference()) << uid << " " << p << " " << q << "/" << o;
    });
  }
  EXPECT_EQ(3, DataTest::countDataSets(run().byId(11125)));
  EXPECT_EQ(nullptr, run().find(11125, P::DENSITY, 0, -1));
}

// The moduli by loading mode: PC 9020's as phases, PC 9416, 9422 and 9428's
// as orientations of the solid; the IS sealants' in compression.
TEST(EpoxiesP30_LoctiteSealantsGroutsAndPotting, ModuliByLoadingMode) {
  const std::string tension = str(ConstantsForEstimatedFrom::IN_TENSION);
  const std::string compression = str(ConstantsForEstimatedFrom::IN_COMPRESSION);
  EXPECT_EQ(tension, run().phaseLabel(11072, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(compression, run().phaseLabel(11072, P::ELASTIC_MODULUS, 1));
  EXPECT_DOUBLE_EQ(4.7, valueOf(run(), 11072, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(9.428, valueOf(run(), 11072, P::ELASTIC_MODULUS, 1, -1, 293.15));
  const struct {
    long uid;
    int o;
    const std::string& mode;
    double v;
  } oriented[] = {{11073, 0, compression, 11.3},
                  {11074, 0, tension, 44.08},
                  {11074, 1, compression, 11.13},
                  {11075, 0, tension, 3.775},
                  {11075, 1, compression, 3.52}};
  for (const auto& c : oriented) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.o);
    EXPECT_EQ("solid", run().phaseLabel(c.uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(c.mode, run().orientationLabel(c.uid, P::ELASTIC_MODULUS, 0, c.o));
    EXPECT_DOUBLE_EQ(c.v, valueOf(run(), c.uid, P::ELASTIC_MODULUS, 0, c.o, 293.15));
    EXPECT_EQ(0u, str(run().at(c.uid, P::ELASTIC_MODULUS, 0, c.o).getNote()).find(c.mode + ", "));
  }
  for (long uid : {18752L, 11058L}) {
    EXPECT_EQ(compression, run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(11374, P::ELASTIC_MODULUS, 0));
  // PC 9422's flexural modulus names no standard, its strength ASTM D790.
  EXPECT_EQ(singleNote(""), str(run().at(11074, P::FLEXURAL_MODULUS, 0).getNote()));
  EXPECT_EQ(singleNote("ASTM(D790)ASTM"), str(run().at(11074, P::FLEXURAL_STRENGTH, 0).getNote()));
}

TEST(EpoxiesP30_LoctiteSealantsGroutsAndPotting, ResistivityPairs) {
  const struct {
    long uid;
    double ohmM;
    const char* mark;
  } pairs[] = {{11374, 4e9, ""},
               {18752, 7.3e11, "IEC(60093)IEC"},
               {11058, 9e11, "IEC(60093)IEC"},
               {11071, 2e12, "IEC(60093)IEC"},
               {11072, 2.7e13, "IEC(60093)IEC"},
               {11073, 7.8e12, "IEC(60093)IEC"},
               {11074, 6e11, "IEC(60093)IEC"},
               {11075, 3e11, "IEC(60093)IEC"},
               {11096, 6e12, "ASTM(D257)ASTM"}};
  std::vector<long> uids;
  for (const auto& p : pairs) {
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << p.uid;
    EXPECT_EQ(singleNote(p.mark), str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << p.uid;
    if (p.uid != 18752) uids.push_back(p.uid);
  }
  expectResistivityPairs(run(), uids);
  EXPECT_TRUE(sameCurve(run().at(18752, P::ELECTRICAL_RESISTIVITY, 0), run().at(18752, P::ELECTRICAL_CONDUCTIVITY, 0)));
  EXPECT_DOUBLE_EQ(2.5e-10, valueOf(run(), 11374, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(11125, P::ELECTRICAL_RESISTIVITY, 0, -1));
}

// The recipe holds for every record but the sealant IS 5100, which has no
// expansion; PC 9020's mean coefficient notes the sheet's value it
// replaced.
TEST(EpoxiesP30_LoctiteSealantsGroutsAndPotting, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS, {18752});
  EXPECT_NEAR(0.00155, valueOf(run(), 11071, P::DL_L, 0, -1, 324 - 1e-9), 1e-9);
  EXPECT_NEAR(0.00155, valueOf(run(), 11071, P::DL_L, 0, -1, 324 + 1e-9), 1e-9);
  EXPECT_NEAR(0.0, valueOf(run(), 11374, P::DL_L, 0, -1, 293), 1e-15);
  const std::string note = str(run().at(11072, P::MTE, 0).getNote());
  EXPECT_NE(std::string::npos, note.find(str(ConstantsForPlasticsData::get_Loctite_MTE_error(390, 39))));
  const double slope = (valueOf(run(), 11072, P::DL_L, 0, -1, 350) - valueOf(run(), 11072, P::DL_L, 0, -1, 320)) / 30;
  EXPECT_NEAR(3.9e-4, slope, 1e-12);
  EXPECT_EQ(4, run().at(11096, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(nullptr, run().find(18752, P::DL_L, 0, -1));
  EXPECT_DOUBLE_EQ(1.1, valueOf(run(), 18752, P::DENSITY, 0, -1, 293.15));
}

TEST(EpoxiesP30_LoctiteSealantsGroutsAndPotting, DielectricCurves) {
  for (long uid : {18752L, 11058L}) {
    const BlockOfData& dk = run().at(uid, DK, 0, 0);
    EXPECT_EQ("IEC 60250", run().phaseLabel(uid, DK, 0)) << uid;
    EXPECT_DOUBLE_EQ(296.15, dk.getRefTemperatureK()) << uid;
    EXPECT_NEAR(valueAt(dk, DK, 1000 * (1 - 1e-9)), valueAt(dk, DK, 1000 * (1 + 1e-9)), 1e-6) << uid;
    EXPECT_EQ(nullptr, run().find(uid, DF, 0, 0)) << uid;
  }
  EXPECT_EQ(run().at(18752, DK, 0, 0).getNote(), run().at(11058, DK, 0, 0).getNote());
  for (double f : {100.0, 300.0, 1000.0}) {
    EXPECT_DOUBLE_EQ(0.008, valueOf(run(), 11096, DF, 0, 0, f)) << f;
  }
  EXPECT_EQ("ASTM D150", run().phaseLabel(11096, DK, 0));
  EXPECT_EQ(run().at(11096, DK, 0, 0).getNote(), run().at(11096, DF, 0, 0).getNote());
  EXPECT_GT(valueOf(run(), 11096, DK, 0, 0, 100), valueOf(run(), 11096, DK, 0, 0, 1e5));
}

}  // namespace
