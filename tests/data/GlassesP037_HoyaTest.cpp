// The Hoya dense lanthanum flints TAFD5G, TAFD25, TAFD34 and TAFD33
// (zDefineGlassesP037): the records with their data sets by number,
// identity, room-temperature values and the files they cite (TAFD34 the 2024
// file), the expansion groups, the melts, the index and the transmission
// curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(37, 37, 40, 4);
  return glasses;
}

const long TAFD5G = 14200, TAFD25 = 14189, TAFD34 = 17357, TAFD33 = 14192;

const CountRow ROWS[] = {
    {TAFD5G, "Hoya TAFD5G", 29, 7}, {TAFD25, "Hoya TAFD25", 29, 7},
    {TAFD34, "Hoya TAFD34", 29, 7}, {TAFD33, "Hoya TAFD33", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif;
  bool full, of2024;
  double expansionHi, visHi, topDecade, trEnd, nd;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {TAFD5G, "835-427", 641, 662, 738, 946.15, 0.00873, 0.511, 0.0037383, true, false, 573.16, 1011.16, 6.59, 2500, 1.83491, {12, 11, 9}},
    {TAFD25, "904-313", 634, 651, 735, 928.15, 0.0082, 0.474, 0.0038358, true, false, 573.16, 1008.16, 6.59, 2500, 1.90393, {12, 13, 10}},
    {TAFD34, "850-427", 667, 690, 773, 968.15, 0.00815, 0.473, 0.0034879, true, true, 573, 1046, 6.60, 2500, 1.8504, {11, 12, 9}},
    {TAFD33, "881-401", 691, 711, 798, 991.15, 0.00806, 0.411, 0.0036316, true, false, 573.16, 1071.16, 6.59, 2500, 1.8811, {14, 11, 10}},
};

double rhoOf(const HoyaRow& r) { return std::round(r.k / (r.cpJ * r.dif) * 1e4) / 1e4; }
double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP037_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(116, total.curves);
  EXPECT_EQ(28, total.singles);
}

TEST(GlassesP037_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString f2017(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
  const FXString f2021(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
  const FXString f2024(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  for (const HoyaRow& r : HOYA) {
    expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, rhoOf(r),
                       r.of2024 ? f2024 : f2017, r.of2024 ? "984" : "944", r.of2024 ? f2024 : f2021);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(str(r.of2024 ? f2024 : f2017), str(v.getReference())) << r.uid;
  }
  EXPECT_EQ("850-427", str(g().byId(TAFD34).getOtherNames()));
  EXPECT_EQ("881-401", str(g().byId(TAFD33).getOtherNames()));
  const double cp[] = {0.12213193116634799, 0.1132887189292543};
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(cp[i], at(g().at(HOYA[i].uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9) << i;
}

TEST(GlassesP037_Hoya, ExpansionGroupsAndMelts) {
  for (const HoyaRow& r : HOYA) expectFullExpansion(g(), r.uid, rhoOf(r), r.expansionHi);
  // The mean coefficients at 293 K the file's curves give.
  EXPECT_NEAR(6.230e-6, at(g().at(TAFD5G, P::MTE, 0), P::MTE, 293), 5e-10);
  EXPECT_NEAR(6.995e-6, at(g().at(TAFD25, P::MTE, 0), P::MTE, 293), 5e-10);
  // A request at 573.1 K lies past TAFD34's expansion and within TAFD33's.
  EXPECT_LT(g().at(TAFD34, P::DENSITY, 0).getTemperature(1), 573.1);
  EXPECT_GT(g().at(TAFD33, P::DENSITY, 0).getTemperature(1), 573.1);
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(r.strain + 273, v.getTemperature(0));
    EXPECT_EQ(r.visHi, v.getTemperature(1));
    EXPECT_NEAR(13.5, std::log10(at(v, P::VISCOSITY, r.strain + 273)), 0.005);
    EXPECT_NEAR(r.topDecade, std::log10(at(v, P::VISCOSITY, r.visHi)), 0.005);
  }
}

TEST(GlassesP037_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    if (r.full) expectFullIndex(g(), r.uid, r.code, 1e-6);
    else expectBasicIndex(g(), r.uid, r.code);
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, r.full ? 3 : 0);
    EXPECT_NEAR(r.nd, at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-5) << r.uid;
  }
}

TEST(GlassesP037_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (!r.full && q == 2) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, 2, 0));
        continue;
      }
      const BlockOfData& t = tr(r.uid, q);
      expectHoyaTransmission(g(), r.uid, q, r.trEnd, 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(0.0, at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2));
    }
}

}  // namespace
