// The grades of zDefinePBTsP49, NOVADURAN 5010GN2-30 X2, 5010GN6-15M8 AM,
// 5010GN6-15M8X, 5010GN6-15T, 5010GN6-15TS and 5010GN6-20: records and
// counts, notes, the properties guide's and data sheets' single values and
// resistivities, the expansion from their mean coefficients and the
// densities from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long GN2_30X2 = 10050, GN6_15M8AM = 10051, GN6_15M8X = 10052, GN6_15T = 10053, GN6_15TS = 12655,
               GN6_20 = 12656;
constexpr long GRADES[] = {GN2_30X2, GN6_15M8AM, GN6_15M8X, GN6_15T, GN6_15TS, GN6_20};
constexpr long GN6[] = {GN6_15M8AM, GN6_15M8X, GN6_15T, GN6_15TS, GN6_20};

const PBTs& run() { return classRun(49, 7); }

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}
bool fromGuide(long uid) { return uid != GN6_15TS && uid != GN6_20; }
std::string refOf(long uid) { return fromGuide(uid) ? guide() : P48Line::novaduranSheet(); }

// clang-format off
const Record RECORDS[] = {
    {GN2_30X2,   "NOVADURAN 5010GN2-30 X2",   308.15, 497.15, 30, 10, 8},
    {-1,         "-----",                     0,      0,      0,  0,  0},
    {GN6_15M8AM, "NOVADURAN 5010GN6-15M8 AM", 308.15, 497.15, 15, 10, 8},
    {GN6_15M8X,  "NOVADURAN 5010GN6-15M8X",   308.15, 497.15, 15, 10, 8},
    {GN6_15T,    "NOVADURAN 5010GN6-15T",     308.15, 497.15, 15, 10, 8},
    {GN6_15TS,   "NOVADURAN 5010GN6-15TS",    308.15, 497.15, 15, 10, 7},
    {GN6_20,     "NOVADURAN 5010GN6-20",      308.15, 497.15, 20, 10, 8},
};
// clang-format on

// The 30 % grade, a separator and the five 5010GN6 grades; the notes end
// with the permittivity and dissipation factor at 1 MHz, the three
// flame-retardant 15 % grades sharing one, the two data-sheet grades' of
// that part alone.
TEST(PBTsP49_NOVADURAN5010GN2_30X2ToNOVADURAN5010GN6_20, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  struct Note {
    long uid;
    const char* dk;
    const char* df;
  };
  for (const Note& n :
       {Note{GN2_30X2, "3.9", "0.014"}, Note{GN6_15M8AM, "3.7", "0.017"}, Note{GN6_15M8X, "3.7", "0.017"},
        Note{GN6_15T, "3.7", "0.017"}, Note{GN6_15TS, "3.7", "0.017"}, Note{GN6_20, "3.7", "0.016"}}) {
    const Material& m = run().byId(n.uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << n.uid;
    const std::string note = str(m.getMaterialNote()), dcdf = str(UserLabels::DC_DF_single_value("1 MHz", n.dk, n.df));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << n.uid;
    EXPECT_EQ(fromGuide(n.uid), note != dcdf) << n.uid;
    EXPECT_EQ(fromGuide(n.uid), str(m.getComposition()).find("flame retardant") != std::string::npos) << n.uid;
  }
  for (long uid : {GN6_15M8X, GN6_15T}) {
    EXPECT_EQ(str(run().byId(GN6_15M8AM).getMaterialNote()), str(run().byId(uid).getMaterialNote())) << uid;
  }
}

// The single values: the guide's grades in its layout, the data sheets'
// in theirs, 5010GN6-15TS without a tensile modulus; the conductivity of
// 5010GN2-30 X2 reads 2e-15 S/m.
TEST(PBTsP49_NOVADURAN5010GN2_30X2ToNOVADURAN5010GN6_20, SingleValues) {
  for (const P48Line::SheetSingles& g : {P48Line::SheetSingles{GN2_30X2, 6e15, 11, 135, 2, 10.5, 135, 5e14},
                                         P48Line::SheetSingles{GN6_15M8AM, 4e16, 6.7, 110, 3, 6.1, 170, 3e14},
                                         P48Line::SheetSingles{GN6_15M8X, 4e16, 6.8, 105, 3, 6.6, 165, 3e14},
                                         P48Line::SheetSingles{GN6_15T, 2e16, 6.9, 100, 3, 5.9, 150, 3e13},
                                         P48Line::SheetSingles{GN6_15TS, 2e16, 0, 100, 3, 5.9, 155, 3e13},
                                         P48Line::SheetSingles{GN6_20, 1e15, 7.6, 120, 2.6, 7.5, 180, 1e14}}) {
    P48Line::expectSheetSingles(run(), g, refOf(g.uid), fromGuide(g.uid));
  }
  EXPECT_NEAR(2e-15, run().value(GN2_30X2, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-24);
}

// Every grade's expansion from its mean coefficients: 2e-5 in the flow for
// 5010GN2-30 X2 (its transverse 6.3e-5 at 243 K, 1.33e-4 at 393 K), 3e-5
// for the 5010GN6 grades (7.3e-5 and 1.43e-4).
TEST(PBTsP49_NOVADURAN5010GN2_30X2ToNOVADURAN5010GN6_20, Expansion) {
  for (long uid : GRADES) P48Line::expectNovaduranExpansion(run(), uid, refOf(uid));
  auto mte = [](long uid, int o, double T) { return run().value(uid, P::MTE, 0, o, T); };
  EXPECT_NEAR(2e-5, mte(GN2_30X2, 0, 300), 1e-15);
  EXPECT_NEAR(6.3e-5, mte(GN2_30X2, 1, 243), 1e-7);
  EXPECT_NEAR(1.33e-4, mte(GN2_30X2, 1, 393), 1e-7);
  for (long uid : GN6) {
    EXPECT_NEAR(3e-5, mte(uid, 0, 250), 1e-15) << uid;
    EXPECT_NEAR(3e-5, run().value(uid, P::CTE, 0, 0, 390), 1e-15) << uid;
    EXPECT_NEAR(7.3e-5, mte(uid, 1, 243), 1e-7) << uid;
    EXPECT_NEAR(1.43e-4, mte(uid, 1, 393), 1e-7) << uid;
  }
}

// The 5010GN6 grades share their transverse and weighted-average sets,
// texts and notes (the transverse ones with 5010GN1-30TX2 of the class
// before), and but for two spellings of the same numbers their parallel
// ones: the parallel dL/L of 5010GN6-15M8X and the parallel CTE of
// 5010GN6-15T printed with nine decimals.
TEST(PBTsP49_NOVADURAN5010GN2_30X2ToNOVADURAN5010GN6_20, SharedExpansion) {
  auto text = [](long uid, int p, int o) { return str(run().at(uid, p, 0, o).getEquation(0)); };
  for (long uid : GN6) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      SCOPED_TRACE(testing::Message() << uid << " " << p);
      for (int o : {1, 2}) {
        EXPECT_EQ(text(GN6_15M8AM, p, o), text(uid, p, o)) << o;
        EXPECT_EQ(str(run().at(GN6_15M8AM, p, 0, o).note), str(run().at(uid, p, 0, o).note)) << o;
      }
      const bool spelt = (uid == GN6_15M8X && p == P::DL_L) || (uid == GN6_15T && p == P::CTE);
      EXPECT_EQ(!spelt, text(GN6_15M8AM, p, 0) == text(uid, p, 0));
      EXPECT_NEAR(run().value(GN6_15M8AM, p, 0, 0, 380), run().value(uid, p, 0, 0, 380), 1e-15);
    }
  }
  const PBTs& before = classRun(48, 7);
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    EXPECT_EQ(str(before.at(12653, p, 0, 1).getEquation(0)), text(GN6_15M8AM, p, 1)) << p;
  }
}

// The densities from the room-temperature density and the weighted
// average's expansion; 5010GN6-15M8X and 5010GN6-20, both 1.57 g/cm3,
// store one text.
TEST(PBTsP49_NOVADURAN5010GN2_30X2ToNOVADURAN5010GN6_20, Density) {
  struct Density {
    long uid;
    double rho;
  };
  for (const Density& g : {Density{GN2_30X2, 1.66}, Density{GN6_15M8AM, 1.55}, Density{GN6_15M8X, 1.57},
                           Density{GN6_15T, 1.53}, Density{GN6_15TS, 1.52}, Density{GN6_20, 1.57}}) {
    P48Line::expectNovaduranDensity(run(), g.uid, refOf(g.uid), g.rho);
  }
  EXPECT_EQ(str(run().at(GN6_15M8X, P::DENSITY, 0).getEquation(0)),
            str(run().at(GN6_20, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
