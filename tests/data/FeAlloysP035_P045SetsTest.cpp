// The data sets of the creep-resisting Cr-Mo steels: slots that must stay
// empty, temperatures converted when loaded, the metadata of fatigue, master
// and creep curves, isochronous time series and version histories.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/TempConversion.h"
#include "data/FeAlloysP035_P045Support.h"
#include "model/Orientation.h"
#include "model/RawData.h"

using namespace FeAlloysTest;

namespace {

const Steels& steels = creepSteels();
const Steels p035(35, 35, 1900, 1);

}  // namespace

TEST(FeAlloysP035, GradeTwentyTwoHoldsOnlyCurvesInDistinctSlots) {
  const Material& m = steels.byId(1186);
  EXPECT_EQ(countSets(m).curves, 110);
  EXPECT_EQ(countSets(m).singles, 0);
  for (int p : {2, 9, 6, 17}) EXPECT_EQ(countSets(m, p).all(), 0) << p;
  EXPECT_EQ(countSets(m, 39).curves, 48);
  // the first and last sets written
  EXPECT_EQ(str(steels.at(1186, 0, 0).getDatasetUniqueIdentifierStr()), "1186|0|0|-1");
  EXPECT_EQ(str(steels.at(1186, 51, 1, 2).getDatasetUniqueIdentifierStr()), "1186|51|1|2");
  // two citations for the elastic modulus, no note on the measured sets
  EXPECT_NE(str(steels.at(1186, 3, 0).getReference()).find("|||"), std::string::npos);
  for (int p : {16, 1, 25, 3, 11}) EXPECT_EQ(str(steels.at(1186, p, 0).note), "") << p;
  for (int p : {0, 8}) EXPECT_EQ(steels.at(1186, p, 0).getRefTemperatureK(), 293.0) << p;
  for (int p : {24, 16, 1, 25, 3, 11, 19, 27}) EXPECT_EQ(steels.at(1186, p, 0).getRefTemperatureK(), 0.0) << p;
  // the 900 F isochronous family starts at 1 h, the 1050 F family ends at 100,000 h
  EXPECT_EQ(steels.orientation(1186, 39, 0, 0), nullptr);
  EXPECT_EQ(steels.orientation(1186, 39, 3, 11), nullptr);
  EXPECT_EQ(steels.orientation(1186, 39, 3, 12), nullptr);
  EXPECT_NE(steels.orientation(1186, 39, 2, 0), nullptr);
}

TEST(FeAlloysP035, TestTemperaturesAreConvertedWhenLoaded) {
  const ReferenceTemperature cases[] = {
      {1186, 4, 1, 0, TempConversion::convertCtoK(20)},     {1186, 4, 1, 1, 575.0},
      {1186, 4, 0, 2, TempConversion::convertFtoK(750)},    {1186, 4, 0, 5, TempConversion::convertFtoK(1200)},
      {1186, 14, 0, 0, TempConversion::convertFtoK(700)},   {1186, 14, 1, 0, TempConversion::convertFtoK(1000)},
      {1186, 22, 0, 8, TempConversion::convertCtoK(650)},   {1186, 22, 1, 0, TempConversion::convertFtoK(850)},
      {1186, 22, 0, 9, 0.0},                                {1186, 30, 1, 3, TempConversion::convertFtoK(1050)},
      {1186, 39, 3, 10, TempConversion::convertFtoK(1050)}, {1186, 51, 1, 2, TempConversion::convertFtoK(1300)},
  };
  for (const auto& c : cases) steels.expectReferenceTemperature(c);
}

TEST(FeAlloysP035, FatigueMasterAndCreepCurvesCarryTheirMetadata) {
  const Extras cases[] = {
      {1186, 14, 0, 0, -1, 0.004, 1.0}, {1186, 14, 1, 0, -1, 0.004, 1.0}, {1186, 4, 0, 3, 1.67e-4, 1e10, 1.0},
      {1186, 30, 0, 4, 0.5, 1e10, 1.0}, {1186, 30, 1, 4, 1.0, 1e10, 1.0}, {1186, 30, 1, 0, 1.0, 1e10, 1.0},
      {1186, 39, 0, 6, 1000, 1e10, 1.0}, {1186, 39, 2, 0, 0.1, 1e10, 1.0}, {1186, 39, 1, 12, 1e6, 1e10, 1.0},
  };
  for (const auto& c : cases) steels.expectExtras(c);
  expectMasterCurve(&steels.at(1186, 22, 0, 9), steels.orientation(1186, 22, 0, 9), {16, 723, 924, 5}, 13.02, 18.87);
  expectMasterCurve(&steels.at(1186, 22, 1, 3), steels.orientation(1186, 22, 1, 3), {21.5, 727, 839, 10}, 16.884,
                    20.774);
  expectMasterCurve(&steels.at(1186, 30, 0, 4), steels.orientation(1186, 30, 0, 4), {28, 755, 839, 10}, 21.15, 27.68);
  expectMasterCurve(&steels.at(1186, 30, 1, 4), steels.orientation(1186, 30, 1, 4), {27, 755, 839, 10}, 20.39, 26.84);
  // the tested batch travels with the fatigue sets in air only
  EXPECT_NE(str(steels.at(1186, 14, 0, 2).getComposition()), "");
  EXPECT_EQ(str(steels.at(1186, 14, 1, 0).getComposition()), "");
  // measured points of the creep-rate curves
  EXPECT_EQ(steels.orientation(1186, 51, 0, 1)->getRawData().getNumDataPoints(), 10);
  EXPECT_EQ(steels.orientation(1186, 51, 1, 0)->getRawData().getNumDataPoints(), 3);
}

TEST(FeAlloysP035, IsochronousTimesAreLabelledWithThousandsSeparators) {
  EXPECT_EQ(steels.orientationLabel(1186, 39, 0, 6), "1,000 h");
  EXPECT_EQ(steels.orientationLabel(1186, 39, 1, 12), "1,000,000 h");
  EXPECT_EQ(steels.orientationLabel(1186, 39, 2, 0), "0.1 h");
  EXPECT_EQ(str(steels.at(1186, 39, 2, 0).getAddEditHistoryVersionStr()), "948");
  EXPECT_EQ(str(steels.at(1186, 39, 0, 1).getAddEditHistoryVersionStr()), "948 994");
  // every curve starts at zero stress at zero strain and passes the creep
  // strength of its time: 0.5% strain gives the 0.5% creep strength
  for (int phase = 0; phase < 4; ++phase)
    for (int o = 0; o < 13; ++o) {
      if (!steels.orientation(1186, 39, phase, o)) continue;
      const BlockOfData& d = steels.at(1186, 39, phase, o);
      EXPECT_NEAR(valueAt(d, 39, 0.0), 0.0, 1e-9) << phase << " " << o;
    }
  const double hours = 1000, T = TempConversion::convertFtoK(1000);
  const double p = T * (28 + std::log10(hours)) / 1000;
  EXPECT_NEAR(valueAt(steels.at(1186, 39, 2, 6), 39, 0.005), valueAt(steels.at(1186, 30, 0, 4), 30, p),
              0.02 * valueAt(steels.at(1186, 30, 0, 4), 30, p));
  const std::string suffix = ", estimated from the 100 h and 1,000 h data";
  const std::string note = str(steels.at(1186, 39, 3, 5).note);
  EXPECT_EQ(note.substr(note.size() - suffix.size()), suffix);
  p035.expectVersionCounts(110, {{"994", 7}, {"948 994", 40}});
}
