// The Isuzu filter glasses of zDefineGlassesP070: blue, colour compensation,
// UV transmitting, IR transmitting, light balancing and neutral density
// filters, each kind after a separator; their index at 25 C, their internal
// and external transmission and the values the files give.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP070_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Built once, on the first call, and shared by the tests. The 26 records are twenty glasses and
// six separators.
const Glasses& g() {
  static const Glasses glasses(70, 70, 54, 26);
  return glasses;
}

const long IEB400 = 14414, IEB470 = 14415, IEC501 = 14417, IHU310 = 14422, IHU350 = 14424, SF1 = 14425, SF2 = 14426;
const char* const BLUE = "blue filter";
// These texts are compared exactly with both the other names and the note of each record, so the
// spelling "color" has to stay as the data has it.
const char* const CC = "color compensation filter";
const char* const UVT = "UV transmitting filter";
const char* const LB = "light balancing filter";
const char* const ND = "neutral density filter";

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {IEB400, "Isuzu IEB-400", 1, 0}, {IEB470, "Isuzu IEB-470", 3, 0}, {14449, "Isuzu IVB-490", 3, 0},
    {-1, "-----", 0, 0}, {14416, "Isuzu IEC-131K", 3, 0}, {IEC501, "Isuzu IEC-501", 3, 0}, {14418, "Isuzu IEC-508", 3, 0},
    {14419, "Isuzu IEC-518", 3, 0}, {14420, "Isuzu IEC-578", 3, 0}, {-1, "-----", 0, 0}, {14421, "Isuzu IHU-290", 3, 0},
    {IHU310, "Isuzu IHU-310", 3, 0}, {14423, "Isuzu IHU-340", 3, 0}, {IHU350, "Isuzu IHU-350", 3, 0},
    {-1, "-----", 0, 0}, {SF1, "Isuzu IIR-SF1", 1, 0}, {SF2, "Isuzu IIR-SF2", 1, 0}, {-1, "-----", 0, 0},
    {14427, "Isuzu ILA-400", 3, 0}, {14428, "Isuzu ILB-90", 3, 0}, {-1, "-----", 0, 0}, {14429, "Isuzu IND-10", 3, 0},
    {14430, "Isuzu IND-30", 3, 0}, {14431, "Isuzu IND-40", 3, 0}, {14432, "Isuzu IND-60", 3, 0},
};

// A null thickness makes the helper require that no transmission is found, which is why IEB-400
// has one curve in ROWS and the others three: index, internal and external. The last two numbers
// may differ, as for IEC-501 with 16 and 13, since each transmission curve has its own segments.
const IsuzuRow VISIBLE[] = {
    {IEB400, BLUE, 3, nullptr, 0, 0}, {IEB470, BLUE, 3, "1 mm", 12, 12}, {14449, BLUE, 3, "2.5 mm", 11, 11},
    {14416, CC, 3, "0.4 mm", 12, 12}, {IEC501, CC, 3, "1 mm", 16, 13}, {14418, CC, 3, "1 mm", 11, 11},
    {14419, CC, 3, "1 mm", 11, 11}, {14420, CC, 3, "1 mm", 14, 14}, {14421, UVT, 4, "2.5 mm", 9, 9},
    {IHU310, UVT, 4, "2.5 mm", 9, 8}, {14423, UVT, 3, "2.5 mm", 13, 13}, {IHU350, UVT, 3, "2.5 mm", 15, 12},
    {14427, LB, 3, "2 mm", 5, 5}, {14428, LB, 3, "2.4 mm", 11, 11}, {14429, ND, 4, "2.2 mm", 12, 12},
    {14430, ND, 4, "2.2 mm", 15, 15}, {14431, ND, 4, "2.2 mm", 14, 14}, {14432, ND, 4, "2.2 mm", 15, 15},
};

const IsuzuRow INFRARED[] = {{SF1, "IR transmitting filter", 5, nullptr, 0, 0}, {SF2, "IR transmitting filter", 5, nullptr, 0, 0}};
// clang-format on

TEST(GlassesP070_Isuzu, AppendsSixKindsEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  // Three glasses have the index alone and seventeen have three curves: 3 + 17 * 3 = 54.
  EXPECT_EQ(54, total.curves);
  EXPECT_EQ(0, total.singles);
  EXPECT_EQ(g().start() + 26, g().end());
  // Positions of the separators in ROWS, counted from 0; they share the ID -1 and cannot be told
  // apart by it.
  for (int at : {0, 4, 10, 15, 18, 21}) {
    EXPECT_EQ("Si", str(g().record(at).getElementFamily())) << at;
    EXPECT_EQ(-1, g().record(at).getUniqueID()) << at;
  }
}

TEST(GlassesP070_Isuzu, IndexAndTransmission) {
  // The reflections are checked where the glass passes a fifth of the light:
  // on the steep edges each fitted curve strays from its model by up to 0.05.
  expectIsuzuGlasses(g(), VISIBLE, 1e-6, 1.45, 1.59, 0.2);
  // The infrared glasses need a call of their own because one index range serves a whole table,
  // and theirs lies far above 1.59. The final 0.2 plays no part here, as neither row has a
  // transmission.
  expectIsuzuGlasses(g(), INFRARED, 1e-6, 2.169, 2.911, 0.2);
  for (long uid : {SF1, SF2}) {
    const BlockOfData& n = g().at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    // For this property getTemperature gives wavelength limits in nm. Five segments have six
    // limits, so number 5 is the upper end of the last segment.
    EXPECT_EQ(2000, n.getTemperature(0));
    EXPECT_EQ(25000, n.getTemperature(5));
  }
}

TEST(GlassesP070_Isuzu, TheFilesValues) {
  const auto n = [](double x) {
    return DataChecker::value(g().at(IEB400, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, x);
  };
  // The tolerance is half a unit in the fifth decimal, the last one given.
  EXPECT_NEAR(1.56054, n(300), 5e-6);
  EXPECT_NEAR(1.52688, n(500), 5e-6);
  EXPECT_NEAR(1.50000, n(2000), 5e-6);
  const auto t = [](int orientation, double x) {
    return DataChecker::value(g().at(IEB470, P::TRANSMISSION_VS_WL, 0, orientation), P::TRANSMISSION_VS_WL, x);
  };
  // Orientation 0 is the internal and 1 the external transmission. Their ratio, 0.7357 / 0.8038 =
  // 0.915, is what two surfaces of index about 1.525 let through: each reflects (0.525 / 2.525)^2
  // = 0.043, and 0.957^2 is about 0.915.
  for (double side : {-1e-9, 1e-9}) {
    EXPECT_NEAR(0.8038, t(0, 550 + side), 5e-5);
    EXPECT_NEAR(0.7357, t(1, 550 + side), 5e-5);
  }
}

}  // namespace
