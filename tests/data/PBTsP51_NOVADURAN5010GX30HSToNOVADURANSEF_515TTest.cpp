// The grades of zDefinePBTsP51, NOVADURAN 5010GX30HS, 5830GN6-40,
// 5810GN6-30, 5817GN3-30, SEF-500T and SEF-515T: records and counts, notes,
// the data sheet's and properties guide's single values and resistivities,
// the expansion from their mean coefficients and the densities from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long GX30HS = 12658, GN6_40 = 10064, GN6_30LW = 10065, GN3_30LW = 10066, SEF500T = 10033, SEF515T = 10058;
constexpr long GRADES[] = {GX30HS, GN6_40, GN6_30LW, GN3_30LW, SEF500T, SEF515T};

const PBTs& run() { return classRun(51, 8); }

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}
std::string refOf(long uid) { return uid == GX30HS ? P48Line::novaduranSheet() : guide(); }

// clang-format off
const Record RECORDS[] = {
    {GX30HS,   "NOVADURAN 5010GX30HS", 308.15, 497.15, 30, 10, 8},
    {-1,       "-----",                0,      0,      0,  0,  0},
    {GN6_40,   "NOVADURAN 5830GN6-40", 308.15, 497.15, 40, 10, 8},
    {GN6_30LW, "NOVADURAN 5810GN6-30", 308.15, 497.15, 30, 10, 8},
    {GN3_30LW, "NOVADURAN 5817GN3-30", 308.15, 497.15, 30, 10, 8},
    {-1,       "-----",                0,      0,      0,  0,  0},
    {SEF500T,  "NOVADURAN SEF-500T",   308.15, 497.15, 0,  10, 8},
    {SEF515T,  "NOVADURAN SEF-515T",   308.15, 497.15, 15, 10, 8},
};
// clang-format on

// The data-sheet grade, a separator, three GN grades, a separator and the
// two SEF grades, SEF-500T with no filler content; the notes end with the
// permittivity and dissipation factor at 1 MHz, 5010GX30HS's that part
// alone, the others' after a breakdown strength.
TEST(PBTsP51_NOVADURAN5010GX30HSToNOVADURANSEF_515T, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  struct Note {
    long uid;
    const char* dk;
    const char* df;
  };
  for (const Note& n : {Note{GX30HS, "3.4", "0.016"}, Note{GN6_40, "3.9", "0.015"}, Note{GN6_30LW, "3.9", "0.015"},
                        Note{GN3_30LW, "3.9", "0.015"}, Note{SEF500T, "3.5", "0.019"}, Note{SEF515T, "3.8", "0.02"}}) {
    const Material& m = run().byId(n.uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << n.uid;
    const std::string note = str(m.getMaterialNote()), dcdf = str(UserLabels::DC_DF_single_value("1 MHz", n.dk, n.df));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << n.uid;
    EXPECT_EQ(n.uid == GX30HS ? std::string::npos : 0u, note.find("breakdown strength")) << n.uid;
  }
  EXPECT_EQ(str(run().byId(GN6_30LW).getComposition()), str(run().byId(GN3_30LW).getComposition()));
  EXPECT_NE(str(run().byId(GN6_30LW).getMaterialNote()), str(run().byId(GN3_30LW).getMaterialNote()));
}

// The single values: 5010GX30HS in the data sheet's layout, the others in
// the guide's; SEF-500T's tensile strength a yield strength; the
// conductivity of SEF-515T reads 2.5e-14 S/m.
TEST(PBTsP51_NOVADURAN5010GX30HSToNOVADURANSEF_515T, SingleValues) {
  for (const P48Line::SheetSingles& g :
       {P48Line::SheetSingles{GX30HS, 1e15, 8.5, 135, 4, 7.5, 200, 1e14},
        P48Line::SheetSingles{GN6_40, 4e15, 11.5, 100, 1, 10.7, 150, 4e14},
        P48Line::SheetSingles{GN6_30LW, 4e15, 10.3, 114, 2, 9.7, 172, 4e14},
        P48Line::SheetSingles{GN3_30LW, 2e16, 11, 136, 2, 9.8, 196, 3e14},
        P48Line::SheetSingles{SEF500T, 1e15, 2.7, 35, 40, 2.2, 62, 1e14, P::YIELD_STRENGTH},
        P48Line::SheetSingles{SEF515T, 2e16, 5.3, 75, 3, 5.3, 110, 4e13}}) {
    P48Line::expectSheetSingles(run(), g, refOf(g.uid), g.uid != GX30HS);
  }
  EXPECT_NEAR(2.5e-14, run().value(SEF515T, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-23);
}

// Every grade's expansion from its mean coefficients, each measured line
// through whole multiples of 1e-6 1/K at 258 and 408 K; 5010GX30HS's
// parallel CTE falling from 3.06e-5 at 243 K to 4.6e-6 at 393.16 K.
TEST(PBTsP51_NOVADURAN5010GX30HSToNOVADURANSEF_515T, Expansion) {
  for (long uid : GRADES) P48Line::expectNovaduranExpansion(run(), uid, refOf(uid));
  struct Line {
    long uid;
    double par258, par408, tra258, tra408;
  };
  for (const Line& l :
       {Line{GX30HS, 25, 12, 81, 130}, Line{GN6_40, 10, 10, 70, 110}, Line{GN6_30LW, 10, 10, 70, 120},
        Line{GN3_30LW, 10, 10, 70, 120}, Line{SEF500T, 110, 170, 110, 160}, Line{SEF515T, 30, 30, 90, 150}}) {
    SCOPED_TRACE(l.uid);
    EXPECT_NEAR(l.par258 * 1e-6, run().value(l.uid, P::MTE, 0, 0, 258), 1e-12);
    EXPECT_NEAR(l.par408 * 1e-6, run().value(l.uid, P::MTE, 0, 0, 408), 1e-12);
    EXPECT_NEAR(l.tra258 * 1e-6, run().value(l.uid, P::MTE, 0, 1, 258), 1e-12);
    EXPECT_NEAR(l.tra408 * 1e-6, run().value(l.uid, P::MTE, 0, 1, 408), 1e-12);
  }
  EXPECT_NEAR(3.06e-5, run().value(GX30HS, P::CTE, 0, 0, 243), 1e-7);
  EXPECT_NEAR(4.6e-6, run().value(GX30HS, P::CTE, 0, 0, 393.16), 1e-7);
}

// The two low-warpage grades share all nine expansion sets, texts and
// notes, and their densities stand in the ratio of their room-temperature
// densities, 1.58 : 1.53; SEF-515T's weighted average has the texts of
// 5830GN6-40's transverse line.
TEST(PBTsP51_NOVADURAN5010GX30HSToNOVADURANSEF_515T, SharedExpansion) {
  auto text = [](long uid, int p, int o) { return str(run().at(uid, p, 0, o).getEquation(0)); };
  for (int o = 0; o < 3; ++o) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      EXPECT_EQ(text(GN6_30LW, p, o), text(GN3_30LW, p, o)) << p << " " << o;
      EXPECT_EQ(str(run().at(GN6_30LW, p, 0, o).note), str(run().at(GN3_30LW, p, 0, o).note)) << p << " " << o;
    }
  }
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) EXPECT_EQ(text(GN6_40, p, 1), text(SEF515T, p, 2)) << p;
  for (double T : {243.0, 293.0, 350.0, 393.16}) {
    EXPECT_NEAR(1.58 / 1.53, run().value(GN6_30LW, P::DENSITY, 0, -1, T) / run().value(GN3_30LW, P::DENSITY, 0, -1, T),
                1e-6)
        << T;
  }
}

// The densities from the room-temperature density and the weighted
// average's expansion.
TEST(PBTsP51_NOVADURAN5010GX30HSToNOVADURANSEF_515T, Density) {
  struct Density {
    long uid;
    double rho;
  };
  for (const Density& g : {Density{GX30HS, 1.49}, Density{GN6_40, 1.70}, Density{GN6_30LW, 1.58},
                           Density{GN3_30LW, 1.53}, Density{SEF500T, 1.31}, Density{SEF515T, 1.44}}) {
    P48Line::expectNovaduranDensity(run(), g.uid, refOf(g.uid), g.rho);
  }
}

}  // namespace
