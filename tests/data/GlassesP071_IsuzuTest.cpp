// The Isuzu filter glasses of zDefineGlassesP071: heat absorbing, UV sharp
// cut, UV transmitting and green filters, each series after a separator;
// their index at 25 C, their internal and external transmission and the
// values the files give.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP070_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(71, 71, 1000, 22);
  return glasses;
}

const long ISK150 = 14433, ISK167 = 14436, ISK171 = 14437, ITY430 = 14443, IUV365 = 14447, IVG540 = 14451;
const char* const HA = "heat absorbing filter";
const char* const SC = "UV sharp cut filter";
const char* const UV = "UV transmitting, visible absorbing filter";
const char* const GR = "green filter";

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {ISK150, "Isuzu ISK-150", 3, 0}, {14434, "Isuzu ISK-153", 3, 0}, {14435, "Isuzu ISK-157", 3, 0},
    {ISK167, "Isuzu ISK-167", 3, 0}, {ISK171, "Isuzu ISK-171", 3, 0}, {14439, "Isuzu ISK-370", 3, 0},
    {-1, "-----", 0, 0}, {14440, "Isuzu ITY-385", 3, 0}, {14441, "Isuzu ITY-418", 3, 0}, {14442, "Isuzu ITY-425", 3, 0},
    {ITY430, "Isuzu ITY-430", 3, 0}, {-1, "-----", 0, 0}, {14444, "Isuzu IUV-340", 3, 0}, {14445, "Isuzu IUV-355", 3, 0},
    {14446, "Isuzu IUV-360", 3, 0}, {IUV365, "Isuzu IUV-365", 3, 0}, {14448, "Isuzu IUV-380W", 3, 0},
    {-1, "-----", 0, 0}, {14450, "Isuzu IVG-530", 3, 0}, {IVG540, "Isuzu IVG-540", 3, 0}, {14452, "Isuzu IVG-550", 3, 0},
};

const IsuzuRow GLASSES[] = {
    {ISK150, HA, 3, "3 mm", 16, 16}, {14434, HA, 3, "3 mm", 16, 16}, {14435, HA, 3, "3 mm", 17, 17},
    {ISK167, HA, 3, "3 mm", 16, 16}, {ISK171, HA, 3, "3 mm", 11, 10}, {14439, HA, 4, "3 mm", 9, 9},
    {14440, SC, 4, "1.1 mm", 9, 9}, {14441, SC, 3, "1.1 mm", 9, 9}, {14442, SC, 3, "1.1 mm", 10, 10},
    {ITY430, SC, 2, "1.1 mm", 10, 10}, {14444, UV, 4, "1 mm", 16, 16}, {14445, UV, 4, "3 mm", 15, 16},
    {14446, UV, 5, "2.5 mm", 15, 16}, {IUV365, UV, 5, "5 mm", 15, 15}, {14448, UV, 5, "5 mm", 17, 17},
    {14450, GR, 4, "2.5 mm", 13, 13}, {IVG540, GR, 4, "2.5 mm", 14, 14}, {14452, GR, 3, "2.5 mm", 11, 12},
};
// clang-format on

double at(long uid, int property, int orientation, double x) {
  return DataChecker::value(g().at(uid, property, 0, orientation), property, x);
}

TEST(GlassesP071_Isuzu, AppendsFourSeriesEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(54, total.curves);
  EXPECT_EQ(0, total.singles);
  EXPECT_EQ(1022, g().end());
  for (int i : {0, 7, 12, 18}) {
    EXPECT_EQ("Si", str(g().record(i).getElementFamily())) << i;
    EXPECT_EQ(-1, g().record(i).getUniqueID()) << i;
  }
  for (int i = 0; i < 22; ++i) {
    EXPECT_NE(14438, g().record(i).getUniqueID());
    EXPECT_NE(14449, g().record(i).getUniqueID());
  }
}

// The files' external curves of ISK-167 and IVG-540 repeat the internal
// ones; here they lie below them by the surfaces' reflections like every
// other glass's.  ISK-171's index rises a little at the end of the files'
// zone to 800 nm.
TEST(GlassesP071_Isuzu, IndexAndTransmission) { expectIsuzuGlasses(g(), GLASSES, 4e-6, 1.468, 1.688, 0.05, {ISK171}); }

TEST(GlassesP071_Isuzu, TheFilesValues) {
  EXPECT_NEAR(1.5162, at(ISK150, P::REFRACTIVE_INDEX_VS_WL, 0, 587.6), 5e-5);
  EXPECT_NEAR(0.9350, at(ISK150, P::TRANSMISSION_VS_WL, 0, 540), 5e-5);
  EXPECT_NEAR(0.8580, at(ISK150, P::TRANSMISSION_VS_WL, 1, 540), 5e-5);
  for (int orientation : {0, 1}) EXPECT_EQ(0.0, at(ISK171, P::TRANSMISSION_VS_WL, orientation, 1500));
  EXPECT_EQ(900, g().at(ISK171, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(10));
  EXPECT_EQ(1500, g().at(ISK171, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(3));
  for (double x : {220.0, 260.0, 305.0}) {
    EXPECT_EQ(0.0, at(IUV365, P::TRANSMISSION_VS_WL, 0, x)) << x;
    EXPECT_DOUBLE_EQ(7.5e-7, at(IUV365, P::TRANSMISSION_VS_WL, 1, x)) << x;
  }
  EXPECT_DOUBLE_EQ(453.6, g().at(14446, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(7));
  EXPECT_DOUBLE_EQ(210.4625551, g().at(IUV365, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(1));
  EXPECT_EQ(2, g().at(ITY430, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNumOfEqu());
  for (long uid : {ISK167, IVG540})
    EXPECT_LT(at(uid, P::TRANSMISSION_VS_WL, 1, 540), 0.93 * at(uid, P::TRANSMISSION_VS_WL, 0, 540));
}

}  // namespace
