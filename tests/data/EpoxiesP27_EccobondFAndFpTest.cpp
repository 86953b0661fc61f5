// The LOCTITE ECCOBOND F assembly adhesives and FP encapsulants, glob tops,
// damming materials and underfill of zDefineEpoxiesP27: the records with
// identities read against their data sheets' compositions, the references
// beside the data sheet, the resistivity pairs, the expansion sets of the
// recipe and the sheets' dielectric and conductivity curves.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

// The tests look up records in the result of run() by uid, property, phase index and orientation
// index, and compare values, notes, labels and references with those written here. Rules common to
// the records go through shared helpers that take IDS together with lists of exempt uids; each
// exemption is then backed by a direct check of what that record holds instead. Joints between
// curve pieces are tested by reading a value just below and just above the breakpoint. The tests
// only read, so they can run in any order.
const Epoxies& run() { return classRun(27, 30, 17); }

// The 17 entries match the last argument of classRun. Two are -1, positions without a uid, and the
// other 15 each have an Identity row in the first test.
const std::vector<long> IDS = {-1,  11042, 11361, 11048, 11041, 11043, 11362, -1,   11121,
                               950, 10406, 11122, 10403, 10404, 10412, 10407, 11363};

TEST(EpoxiesP27_EccobondFAndFp, AppendsSeventeenRecords) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 62, 26);
  const Identity rows[] = {
      {11042, 8, 375.15, EP_TYPE, 5},  {11361, 0, 318.15, EP_TYPE, 7},  {11048, 0, 368.15, EP_TYPE, 4},
      {11041, 0, 326.15, EP_TYPE, 7},  {11043, 0, 306.15, EP_TYPE, 5},  {11362, 0, 389.15, EP_TYPE, 4},
      {11121, 70, 448.15, EP_TYPE, 9}, {950, 65, 447.15, EP_TYPE, 9},   {10406, 73, 428.15, EP_TYPE, 4},
      {11122, 72, 437.15, EP_TYPE, 4}, {10403, 72, 428.15, EP_TYPE, 4}, {10404, 65, 423.15, EP_TYPE, 3},
      {10412, 75, 446.15, EP_TYPE, 5}, {10407, 75, 421.15, EP_TYPE, 8}, {11363, 62, 434.15, EP_TYPE, 10},
  };
  // 11121 is passed by name because its row holds 70 while its composition opens with 76 %; the
  // next line checks that text directly.
  expectLaterIdentities(run(), rows, "C", {11121});
  EXPECT_EQ(0u, str(run().byId(11121).getComposition()).find("76% "));
  EXPECT_EQ(run().byId(11121).getOtherNames(), run().byId(11122).getOtherNames());
  std::vector<std::pair<long, int>> surface = {{11121, P::SURFACE_ELECTRICAL_RESISTIVITY},
                                               {11363, P::SURFACE_ELECTRICAL_RESISTIVITY}};
  expectVersionAndReference(run(), VERSION, FXString(""), surface);
}

// The data sheet, or the maker's guides for the expansion sets (and all of
// FP 4323's but its conductivity, a journal's).
TEST(EpoxiesP27_EccobondFAndFp, References) {
  // The four references are read from the data, not written out, so they must be shown to differ
  // first. If two were equal, the loop below could not tell a set citing the wrong source.
  const FXString sheet = run().at(11042, P::DENSITY, 1).getReference();
  const FXString wireBond = run().at(11121, P::DL_L, 0).getReference();
  const FXString assembly = run().at(950, P::DL_L, 0).getReference();
  const FXString journal = run().at(950, P::THERMAL_CONDUCTIVITY, 0).getReference();
  EXPECT_NE(sheet, wireBond);
  EXPECT_NE(sheet, assembly);
  EXPECT_NE(wireBond, assembly);
  EXPECT_NE(assembly, journal);
  for (long uid : IDS) {
    if (uid < 0) continue;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      // Density is not counted as expansion here, so the density of 10406, for example, must cite
      // the sheet although its expansion sets cite the assembly guide.
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      FXString expected = sheet;
      if (expansion && (uid == 11121 || uid == 11122 || uid == 10403 || uid == 10404)) expected = wireBond;
      if (expansion && (uid == 10406 || uid == 10412)) expected = assembly;
      // This comes last because it replaces whatever was chosen above for 950. Its conductivity
      // takes the journal, its phase 0 sets without orientation the assembly guide, and the rest
      // the sheet; its permittivity at 0/0 has an orientation and so falls to the sheet.
      if (uid == 950) expected = p == P::THERMAL_CONDUCTIVITY ? journal : (q == 0 && o < 0 ? assembly : sheet);
      EXPECT_EQ(expected, d.getReference()) << uid << " " << p << " " << q << "/" << o;
    });
  }
}

TEST(EpoxiesP27_EccobondFAndFp, ResistivityPairsAndSheetValues) {
  const struct {
    long uid;
    double ohmM;
  } pairs[] = {{11361, 9e6}, {11041, 6e11}, {11121, 6.34e12}, {950, 6.2e12}, {10407, 5e14}, {11363, 1.7e14}};
  std::vector<long> uids;
  for (const auto& p : pairs) {
    uids.push_back(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << p.uid;
    // 10407 is the one record of the table whose note names a test standard.
    EXPECT_EQ(p.uid == 10407 ? singleNote("IEC(60093)IEC") : singleNote(""),
              str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()))
        << p.uid;
  }
  expectResistivityPairs(run(), uids);
  // For the flexural sets the method is carried by the phase label, not by the note as for the
  // resistivity above.
  EXPECT_EQ("ASTM D790", run().phaseLabel(10407, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(10407, P::FLEXURAL_STRENGTH, 0));
  EXPECT_DOUBLE_EQ(12.7, valueOf(run(), 10407, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(137, valueOf(run(), 10407, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(7e15, valueOf(run(), 11121, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(1.9e16, valueOf(run(), 11363, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The recipe holds but for FP 4450 HF's density, held constant above 323 K
// on its own breakpoints.
TEST(EpoxiesP27_EccobondFAndFp, ExpansionRecipe) {
  // F 120's curves run past its glass transition.
  expectRecipeOfAll(run(), IDS, {11122}, {11043});
  const BlockOfData& hf = run().at(11122, P::DENSITY, 0);
  EXPECT_EQ(323, hf.getTemperature(1));
  // One comparison covers two rules: the first piece must end at the value of the second, and the
  // second must still hold that value 17 K further on.
  EXPECT_NEAR(valueAt(hf, P::DENSITY, 323 - 1e-9), valueAt(hf, P::DENSITY, 340), 1e-7);
  // The expansion curve keeps its own breakpoint at 417 K, so density and expansion cannot be
  // checked piece against piece for this record.
  EXPECT_EQ(417, run().at(11122, P::DL_L, 0).getTemperature(1));
  // 5.6775e-3 over the 75 K from 293 K to 368 K is a mean of 75.7e-6 per K. Reading both sides of
  // 368 K shows that the pieces meet.
  EXPECT_NEAR(5.6775e-3, valueOf(run(), 11048, P::DL_L, 0, -1, 368 - 1e-9), 1e-9);
  EXPECT_NEAR(5.6775e-3, valueOf(run(), 11048, P::DL_L, 0, -1, 368 + 1e-9), 1e-9);
  // F 253's notes say its values above and below Tg are the other way round.
  const std::string reversed = str(ConstantsForPlasticsData::DATA_ABOVE_BELOW_TG_REVERSED);
  // The commas in the searched text make the remark a separate item of the note, directly after
  // the cure state.
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_NE(std::string::npos, str(run().at(11362, p, 0).getNote()).find("cured material, " + reversed + ", ")) << p;
  }
  // 10404 has expansion sets but no density curve, so find has to return null here; code that
  // reads densities for all of IDS must allow for that.
  EXPECT_EQ(nullptr, run().find(10404, P::DENSITY, 0, -1));
  // The note has to begin with the cure: a stated schedule for 10412, the general wording for 950.
  EXPECT_EQ(0u, str(run().at(10412, P::DENSITY, 0).getNote()).find("cured 3 h at $$150C$$, "));
  EXPECT_EQ(0u, str(run().at(950, P::DENSITY, 0).getNote()).find("cured material, "));
}

// The dielectric curves through the sheets' values and FP 4323's
// conductivity from the journal, continuous at 353 K.
TEST(EpoxiesP27_EccobondFAndFp, SheetCurves) {
  EXPECT_NEAR(3.34, valueOf(run(), 11121, DK, 0, 0, 1000), 1e-3);
  // The argument is a frequency, so the step across the joint is a factor and not a fixed amount;
  // at 1e4 it comes to 1e-5.
  EXPECT_NEAR(3.32, valueOf(run(), 11121, DK, 0, 0, 1e4 * (1 - 1e-9)), 1e-3);
  EXPECT_NEAR(3.32, valueOf(run(), 11121, DK, 0, 0, 1e4 * (1 + 1e-9)), 1e-3);
  EXPECT_NEAR(3.2, valueOf(run(), 11121, DK, 0, 0, 1e5), 1e-3);
  const struct {
    long uid;
    const char* method;
    const char* tested;
    // The label and the reference temperature must tell the same story: 23 C is 296.15 K and 25 C
    // is 298.15 K.
    double refT;
  } pairs[] = {{11121, "IEC 60250", "tested at $$23C$$", 296.15},
               {950, "IEC 60250", "tested at $$23C$$", 296.15},
               {11363, "unknown method", "tested at $$25C$$", 298.15}};
  for (const auto& c : pairs) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(c.uid, p, 0, 0);
      EXPECT_EQ(c.method, run().phaseLabel(c.uid, p, 0)) << c.uid;
      EXPECT_EQ(c.tested, run().orientationLabel(c.uid, p, 0, 0)) << c.uid;
      EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK()) << c.uid;
      // Permittivity and loss of a record must carry the same note. The check does its work in the
      // DF pass, since in the DK pass the set is compared with itself.
      EXPECT_EQ(run().at(c.uid, DK, 0, 0).getNote(), d.getNote()) << c.uid;
      // getTemperature returns breakpoints of the curve's argument, which is frequency for these
      // sets. Index 1 is the joint after the first piece and index 2 the next breakpoint, where
      // the value must still be positive.
      const double x = d.getTemperature(1);
      EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 1e-3) << c.uid << " " << p;
      EXPECT_GT(valueAt(d, p, d.getTemperature(2)), 0) << c.uid << " " << p;
    }
  }
  EXPECT_NEAR(6.6364e-3, valueOf(run(), 950, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-7);
  // The pieces differ by 4e-7 at 353 K, about 0.005 %, which is more than the tolerance of 1e-7,
  // so each side has its own expected value. The numbers are per centimetre: 7.7e-3 corresponds to
  // 0.77 W/(m-K).
  EXPECT_NEAR(7.7273e-3, valueOf(run(), 950, P::THERMAL_CONDUCTIVITY, 0, -1, 353 - 1e-9), 1e-7);
  EXPECT_NEAR(7.7269e-3, valueOf(run(), 950, P::THERMAL_CONDUCTIVITY, 0, -1, 353 + 1e-9), 1e-7);
}

}  // namespace
