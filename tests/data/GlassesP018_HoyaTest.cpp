// The Hoya optical glasses E-FL5 to FCD1 (zDefineGlassesP018): the five
// glasses and the separator between E-LAF7 and FC5 with their data sets by
// number, the relations of the room-temperature values, the expansion groups,
// the melts, the index curves (E-FL5's and FCD1's at eleven temperatures and
// ten wavelengths) and the transmission curves.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "model/Material.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(18, 18, 40, 6);
  return glasses;
}

const long FL5 = 14131, FL6 = 14132, LAF7 = 14133, FC5 = 14134, FCD1 = 14135;

const CountRow ROWS[] = {
    {FL5, "Hoya E-FL5", 29, 7}, {FL6, "Hoya E-FL6", 10, 7}, {LAF7, "Hoya E-LAF7", 9, 3},
    {-1, "-----", 0, 0},        {FC5, "Hoya FC5", 10, 7},   {FCD1, "Hoya FCD1", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  double visHi;
  const char* visVersion;
  bool full;
  int transmissionSegments[3];  // 10, 5 and 2 mm; 0: none
  double end;
};
const HoyaRow HOYA[] = {
    {FL5, "581-409", 564, 575, 710, 858.15, 0.0105, 0.751, 0.0053982, 2.59, 983.16, "952", true, {8, 9, 6}, 1550},
    {FL6, "567-428", 542, 573, 710, 853.15, 0.0116, 0.656, 0.0069893, 2.53, 983.16, "944", false, {12, 10, 7}, 1550},
    {LAF7, "750-350", 604, 619, 725, 900.15, 0.00961, 0.571, 0.0045242, 3.72, 998.16, "944", false, {10, 10, 0}, 1550},
    {FC5, "487-704", 454, 475, 688, 755.15, 0.0101, 0.745, 0.0055335, 2.45, 961.16, "952", false, {8, 7, 6}, 1550},
    {FCD1, "497-816", 439, 450, 560, 730.15, 0.00837, 0.636, 0.0035569, 3.70, 833.16, "952", true, {5, 5, 5}, 2500},
};

TEST(GlassesP018_Hoya, AppendsFiveGlassesAndASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(87, total.curves);
  EXPECT_EQ(31, total.singles);
  const Material& separator = g().record(3);
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ("Si GLASSES", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  for (int prop : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(nullptr, g().find(LAF7, prop, 0)) << prop;
  // The designations of other makers keep their inner blanks.
  EXPECT_EQ("750-350 N-LAF7 S-LAM 7 J-LAF7 H-LaF4", str(g().byId(LAF7).getOtherNames()));
  EXPECT_EQ("487-704 N-FK5 S-FSL 5 J-FK5 K-FK5 H-QK3L", str(g().byId(FC5).getOtherNames()));
}

TEST(GlassesP018_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
}

TEST(GlassesP018_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.full) {
      expectFullExpansion(g(), r.uid, r.rho, 573.16);
    } else {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.visVersion);
  }
}

// E-FL5's own 587.6 nm curve lies 1.08e-4 below its 20 C curve at 20 C (the
// file's own); its own -30 C curve is shaped a little apart from the 20 C
// curve, within the shared check.
TEST(GlassesP018_Hoya, RefractiveIndexOfTheFullRecords) {
  expectFullIndex(g(), FL5, "581-409", 1e-6, 404, 0, 0.7, 1.1e-4, 5);
  expectFullIndex(g(), FCD1, "497-816", 1e-6);
  // The fluorophosphate crown's index falls as it warms; the flint's rises.
  const int NT = P::REFRACTIVE_INDEX_VS_T;
  const BlockOfData& fcd1 = g().at(FCD1, NT, 0, 5);
  EXPECT_LT(DataChecker::value(fcd1, NT, 343.15), DataChecker::value(fcd1, NT, 293.15));
  const BlockOfData& fl5 = g().at(FL5, NT, 0, 5);
  EXPECT_GT(DataChecker::value(fl5, NT, 343.15), DataChecker::value(fl5, NT, 293.15));
}

TEST(GlassesP018_Hoya, RefractiveIndexOfTheReducedRecords) {
  for (const HoyaRow& r : HOYA)
    if (!r.full) expectBasicIndex(g(), r.uid, r.code);
}

TEST(GlassesP018_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (r.transmissionSegments[q] == 0) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      expectHoyaTransmission(g(), r.uid, q, r.end, 1e-6);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
      EXPECT_EQ("0.000000000E+00", str(t.getEquation(0)));
    }
  }
}

}  // namespace
