// The Hoya fluorophosphate crowns FCD1B, FCD10 and FCD10A
// (zDefineGlassesP019): the three records with their data sets by number,
// the relations of the room-temperature values, the expansion groups, the
// melts, the index curves (FCD1B's and FCD10A's at eleven temperatures and
// ten wavelengths) and the transmission curves.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(19, 19, 40, 3);
  return glasses;
}

const long FCD1B = 14139, FCD10 = 14136, FCD10A = 14138;

// The unique IDs do not rise in load order.
const CountRow ROWS[] = {
    {FCD1B, "Hoya FCD1B", 29, 7}, {FCD10, "Hoya FCD10", 9, 7}, {FCD10A, "Hoya FCD10A", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;  // rho: the file's 3.64, 3.60 and 3.63 as its curves carry them at 293 K
  double visHi;
  bool full;
  int transmissionSegments[3];  // 10, 5 and 2 mm; 0: none
};
const HoyaRow HOYA[] = {
    {FCD1B, "497-816", 369, 381, 513, 657.15, 0.00755, 0.583, 0.0035578, 3.63995, 786.16, true, {9, 8, 5}},
    {FCD10, "457-903", 422, 434, 564, 714.15, 0.00733, 0.608, 0.0033489, 3.60, 837.16, false, {7, 5, 0}},
    {FCD10A, "459-902", 398, 411, 601, 690.15, 0.00861, 0.689, 0.0034425, 3.62993, 874.16, true, {7, 6, 5}},
};

TEST(GlassesP019_Hoya, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(67, total.curves);
  EXPECT_EQ(21, total.singles);
  // FCD1B carries FCD1's names (zDefineGlassesP018) with a head of its own.
  EXPECT_EQ("497-816 N-PK52A S-FPL51 J-FK01 H-FK61", str(g().byId(FCD1B).getOtherNames()));
  EXPECT_EQ("457-903 (N-FK58) (J-FKH2) H-FK71", str(g().byId(FCD10).getOtherNames()));
  EXPECT_EQ("459-902", str(g().byId(FCD10A).getOtherNames()));
}

TEST(GlassesP019_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
}

// The file rounds FCD1B's mean coefficient to 2.6e-8 of dL/L / (T - 293 K)
// and carries FCD10's density along dL/L to 6.7e-6 g/cm3 (its own).
TEST(GlassesP019_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.full) {
      expectFullExpansion(g(), r.uid, r.rho, 573.16, 2.7e-8);
    } else {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11, false, 7e-6);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "952");
  }
}

TEST(GlassesP019_Hoya, RefractiveIndex) {
  expectFullIndex(g(), FCD1B, "497-816", 1e-6);
  expectFullIndex(g(), FCD10A, "459-902", 1e-6);
  expectBasicIndex(g(), FCD10, "457-903");
  // These crowns' index falls as they warm.
  const int NT = P::REFRACTIVE_INDEX_VS_T;
  for (long uid : {FCD1B, FCD10A, FCD10}) {
    const BlockOfData& n = g().at(uid, NT, 0, uid == FCD10 ? 0 : 6);
    EXPECT_LT(DataChecker::value(n, NT, 343.15), DataChecker::value(n, NT, 293.15)) << uid;
  }
}

TEST(GlassesP019_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (r.transmissionSegments[q] == 0) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      expectHoyaTransmission(g(), r.uid, q, 1550, 1e-6);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ("0.000000000E+00", str(t.getEquation(0)));
    }
  }
}

}  // namespace
