// The Hoya dense flints FD140, FD225, FD270 and FD60 (zDefineGlassesP022):
// the four records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts, the index curves
// (the full records' at eleven temperatures and ten wavelengths) and the
// transmission curves.
#include <cmath>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(22, 22, 40, 4);
  return glasses;
}

const long FD140 = 14144, FD225 = 14145, FD270 = 15022, FD60 = 14146;

const CountRow ROWS[] = {
    {FD140, "Hoya FD140", 10, 7}, {FD225, "Hoya FD225", 29, 7}, {FD270, "Hoya FD270", 29, 7}, {FD60, "Hoya FD60", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;  // rho: the file's density as its curve carries it at 293 K
  double expansionHi, visHi;
  bool full, laterFile;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {FD140, "762-266", 584, 604, 696, 884.15, 0.0102, 0.694, 0.0046807, 3.14, 573.16, 969.16, false, false, {10, 10, 9}},
    {FD225, "808-228", 517, 536, 621, 816.15, 0.00856, 0.646, 0.0039912, 3.31995, 573.16, 894.16, true, false, {11, 11, 10}},
    {FD270, "684-268", 473, 497, 585, 773.15, 0.00828, 0.741, 0.0038007, 2.94, 573, 858, true, true, {11, 11, 10}},
    {FD60, "805-255", 563, 586, 676, 865.15, 0.011, 0.636, 0.0051475, 3.36, 573.16, 949.16, true, false, {10, 10, 10}},
};

TEST(GlassesP022_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(97, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ("808-228 S-NPH 1W J-SFH1 H-ZF71", str(g().byId(FD225).getOtherNames()));
  EXPECT_EQ("684-268", str(g().byId(FD270).getOtherNames()));
}

TEST(GlassesP022_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, r.laterFile);
}

// The 2021 file ends FD270's melt at the softening point + 273 K, where it is
// 10^6.6 Pa-s; the others end 0.16 K higher, a little below 10^6.6.
TEST(GlassesP022_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.full) {
      expectFullExpansion(g(), r.uid, r.rho, r.expansionHi);
    } else {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.laterFile ? "952" : "944");
    const double atEnd = std::log10(DataChecker::value(g().at(r.uid, P::VISCOSITY, 1), P::VISCOSITY, r.visHi));
    if (r.laterFile) {
      EXPECT_NEAR(6.6, atEnd, 1e-6);
    } else {
      EXPECT_LT(atEnd, 6.6);
      EXPECT_GT(atEnd, 6.59);
    }
  }
}

// The zones of FD270's 20 C curve (the 2021 file's) meet only within 1e-4,
// and its n_d 1.68471 truncates to the code's 684.
TEST(GlassesP022_Hoya, RefractiveIndex) {
  expectFullIndex(g(), FD225, "808-228", 1e-6);
  expectFullIndex(g(), FD60, "805-255", 1e-6);
  expectFullIndex(g(), FD270, "684-268", 1e-4, 404, 0, 0.75);
  expectBasicIndex(g(), FD140, "762-266");
  for (long uid : {FD140, FD225, FD60})
    EXPECT_EQ(404, g().at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, uid == FD140 ? 0 : 3).getTemperature(0)) << uid;
  EXPECT_EQ(365, g().at(FD270, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
  // FD140's curve against temperature is a cubic.
  const std::string nt = str(g().at(FD140, P::REFRACTIVE_INDEX_VS_T, 0, 0).getEquation(0));
  EXPECT_NE(std::string::npos, nt.find("x3 "));
  EXPECT_EQ(std::string::npos, nt.find("x4"));
}

TEST(GlassesP022_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, r.uid == FD140 ? 1550 : 2500, 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ("0.000000000E+00", str(t.getEquation(0)));
    }
  }
}

}  // namespace
