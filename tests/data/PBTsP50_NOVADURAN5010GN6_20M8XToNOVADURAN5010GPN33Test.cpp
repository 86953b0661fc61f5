// The grades of zDefinePBTsP50, NOVADURAN 5010GN6-20M8X, 5010GN6-30,
// 5010GN6-30M8X, 5010GN6-30T, 5010GN6-30TS and 5010GPN33: records and
// counts, notes, the properties guide's and data sheet's single values and
// resistivities, the expansion from their mean coefficients and the
// densities from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long GN6_20M8X = 10054, GN6_30 = 10055, GN6_30M8X = 10056, GN6_30T = 10057, GN6_30TS = 12657, GPN33 = 10063;
constexpr long GRADES[] = {GN6_20M8X, GN6_30, GN6_30M8X, GN6_30T, GN6_30TS, GPN33};

const PBTs& run() { return classRun(50, 7); }

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}
std::string refOf(long uid) { return uid == GN6_30TS ? P48Line::novaduranSheet() : guide(); }

// clang-format off
const Record RECORDS[] = {
    {GN6_20M8X, "NOVADURAN 5010GN6-20M8X", 308.15, 497.15, 20, 10, 8},
    {GN6_30,    "NOVADURAN 5010GN6-30",    308.15, 497.15, 30, 10, 8},
    {GN6_30M8X, "NOVADURAN 5010GN6-30M8X", 308.15, 497.15, 30, 10, 8},
    {GN6_30T,   "NOVADURAN 5010GN6-30T",   308.15, 497.15, 30, 10, 8},
    {GN6_30TS,  "NOVADURAN 5010GN6-30TS",  308.15, 497.15, 30, 10, 8},
    {-1,        "-----",                   0,      0,      0,  0,  0},
    {GPN33,     "NOVADURAN 5010GPN33",     308.15, 497.15, 33, 10, 8},
};
// clang-format on

// Five 5010GN6 grades, a separator and 5010GPN33; the notes end with the
// permittivity and dissipation factor at 1 MHz, the four 30 % grades
// sharing one, 5010GN6-20M8X's that part alone; all but 5010GN6-30TS flame
// retardant.
TEST(PBTsP50_NOVADURAN5010GN6_20M8XToNOVADURAN5010GPN33, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  struct Note {
    long uid;
    const char* dk;
    const char* df;
  };
  for (const Note& n : {Note{GN6_20M8X, "3.7", "0.017"}, Note{GN6_30, "3.9", "0.014"}, Note{GPN33, "3.9", "0.016"}}) {
    const std::string note = str(run().byId(n.uid).getMaterialNote()),
                      dcdf = str(UserLabels::DC_DF_single_value("1 MHz", n.dk, n.df));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << n.uid;
    EXPECT_EQ(n.uid != GN6_20M8X, note != dcdf) << n.uid;
  }
  for (long uid : {GN6_30M8X, GN6_30T, GN6_30TS}) {
    EXPECT_EQ(str(run().byId(GN6_30).getMaterialNote()), str(run().byId(uid).getMaterialNote())) << uid;
  }
  for (long uid : GRADES) {
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ(uid != GN6_30TS, str(run().byId(uid).getComposition()).find("flame retardant") != std::string::npos)
        << uid;
  }
}

// The single values: the guide's grades in its layout, 5010GN6-30TS in the
// data sheet's, 5010GPN33's surface resistivity from the data sheet; the
// conductivity of 5010GN6-20M8X reads 1e-15 S/m, of 5010GN6-30T and
// 5010GN6-30TS 2.5e-14.
TEST(PBTsP50_NOVADURAN5010GN6_20M8XToNOVADURAN5010GPN33, SingleValues) {
  for (const P48Line::SheetSingles& g : {P48Line::SheetSingles{GN6_20M8X, 2e16, 8.4, 116, 3, 7.9, 186, 1e15},
                                         P48Line::SheetSingles{GN6_30, 6e15, 11, 142, 3, 10.5, 215, 3e14},
                                         P48Line::SheetSingles{GN6_30M8X, 6e15, 11, 142, 3, 10.5, 215, 3e14},
                                         P48Line::SheetSingles{GN6_30T, 2e15, 11.2, 125, 3, 9.9, 195, 4e13},
                                         P48Line::SheetSingles{GN6_30TS, 2e15, 12, 125, 3, 10.3, 204, 4e13}}) {
    P48Line::expectSheetSingles(run(), g, refOf(g.uid), g.uid != GN6_30TS);
  }
  P48Line::expectSheetSingles(run(), {GPN33, 4e15, 7.2, 75, 2, 7, 110, 1e15}, guide(), true, P48Line::novaduranSheet());
  EXPECT_NEAR(1e-15, run().value(GN6_20M8X, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-24);
  for (long uid : {GN6_30T, GN6_30TS}) {
    EXPECT_NEAR(2.5e-14, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-23) << uid;
  }
}

// Every grade's expansion from its mean coefficients: constant in the flow
// for the 5010GN6 grades, rising for 5010GPN33 (its CTE about 1.57e-5 at
// 243 K, 3.57e-5 at 393.16 K); 5010GN6-30, 5010GN6-30T and 5010GN6-30TS
// share all nine sets, and with 5010GN1-20 AM of zDefinePBTsP48;
// 5010GN6-30M8X's are those of 5010GN2-30 X2, 5010GN6-20M8X's those of
// 5010GN6-15T of zDefinePBTsP49.
TEST(PBTsP50_NOVADURAN5010GN6_20M8XToNOVADURAN5010GPN33, Expansion) {
  for (long uid : GRADES) P48Line::expectNovaduranExpansion(run(), uid, refOf(uid));
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  for (long uid : {GN6_20M8X, GN6_30, GN6_30M8X, GN6_30T, GN6_30TS}) {
    EXPECT_EQ(run().value(uid, P::MTE, 0, 0, lo), run().value(uid, P::MTE, 0, 0, hi)) << uid;
  }
  EXPECT_NEAR(1.57e-5, run().value(GPN33, P::CTE, 0, 0, lo), 1e-7);
  EXPECT_NEAR(3.57e-5, run().value(GPN33, P::CTE, 0, 0, hi), 1e-7);
  EXPECT_NEAR(1.9e-5, run().value(GPN33, P::MTE, 0, 0, 243), 1e-9);
  EXPECT_NEAR(2.9e-5, run().value(GPN33, P::MTE, 0, 0, 393), 1e-9);
  auto text = [](const PBTs& r, long uid, int p, int o) { return str(r.at(uid, p, 0, o).getEquation(0)); };
  const PBTs &p48 = classRun(48, 7), &p49 = classRun(49, 7);
  for (int o = 0; o < 3; ++o) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      for (long uid : {GN6_30, GN6_30T, GN6_30TS}) EXPECT_EQ(text(p48, 12650, p, o), text(run(), uid, p, o)) << uid;
      EXPECT_EQ(text(p49, 10050, p, o), text(run(), GN6_30M8X, p, o));
      EXPECT_EQ(text(p49, 10053, p, o), text(run(), GN6_20M8X, p, o));
      EXPECT_EQ(str(run().at(GN6_30, p, 0, o).note), str(run().at(GN6_30T, p, 0, o).note));
    }
  }
}

// The densities from the room-temperature density and the weighted
// average's expansion, 5010GN6-30M8X's 1.71 g/cm3 the highest of the class.
TEST(PBTsP50_NOVADURAN5010GN6_20M8XToNOVADURAN5010GPN33, Density) {
  struct Density {
    long uid;
    double rho;
  };
  for (const Density& g : {Density{GN6_20M8X, 1.66}, Density{GN6_30, 1.66}, Density{GN6_30M8X, 1.71},
                           Density{GN6_30T, 1.64}, Density{GN6_30TS, 1.65}, Density{GPN33, 1.64}}) {
    P48Line::expectNovaduranDensity(run(), g.uid, refOf(g.uid), g.rho);
  }
}

}  // namespace
