// The Crastin grades of zDefinePBTsP31: records and counts with their
// separators, references and versions, the surface and volume
// resistivities and their notes, the values by colour and the dissipation
// line of HR5330HF.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long HR5330HF = 11859;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY, DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(31, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",            0, 0,      0,  0, 0},
    {HR5330HF, "Crastin HR5330HF", 0, 498.15, 30, 1, 13},
    {-1,       "-----",            0, 0,      0,  0, 0},
};
// clang-format on

TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, AppendsTheGradesAndSeparators) {
  expectRecords(run(), RECORDS);
  const Material& hr = run().byId(HR5330HF);
  EXPECT_EQ(PBT_TYPE, (int)hr.getGenericPolymerType());
  EXPECT_EQ("", str(hr.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(hr.getOtherNames()).find("PBT-IGF30"));
}

// HR5330HF cites the resin guide but for its density (the design guide);
// its first set, the surface resistivity, alone carries "992".
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, ReferencesAndVersions) {
  P23Line::expectReferences(run(), HR5330HF, str(ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF),
                            str(ReferencesDupont::DUPONT_CRASTIN_RYNITE_DESIGN_GUIDE_PDF), {P::DENSITY});
  P23Line::expectVersions(run(), HR5330HF);
}

// The surface resistivity, the volume resistivity and its conductivity
// share the NC010 phase and one note (the resistivity's note is the
// builder's input unchanged); the conductivity reads 1e-15 S/m.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, ResistivitiesShareTheirNote) {
  expectResistivityValuePair(run(), HR5330HF, 1e15, -1);
  EXPECT_NEAR(1e-15, run().value(HR5330HF, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
  EXPECT_NEAR(6e15, run().value(HR5330HF, SR, 0, -1, 293.15), 1e6);
  for (int p : {SR, RES, (int)P::ELECTRICAL_CONDUCTIVITY}) EXPECT_EQ("NC010", run().phaseLabel(HR5330HF, p, 0)) << p;
  EXPECT_EQ(str(run().at(HR5330HF, SR, 0).note), str(run().at(HR5330HF, RES, 0).note));
  EXPECT_EQ(std::to_string(HR5330HF) + "|50|0|-1", str(run().at(HR5330HF, SR, 0).getDatasetUniqueIdentifierStr()));
}

// The tensile and flexural values of NC010 and the black BK503; the
// flexural strength of NC010 alone; the single density with no note.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, ValuesByColour) {
  expectColourValues(run(), HR5330HF,
                     {{P::YIELD_STRENGTH, "BK503", 132, 120},
                      {P::PERCENT_ELONGATION, "BK503", 3.5, 3.5},
                      {P::ELASTIC_MODULUS, "BK503", 8.4, 8.4},
                      {P::FLEXURAL_MODULUS, "BK503", 7.7, 7.5},
                      {P::FLEXURAL_STRENGTH, "", 200, 0}});
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(HR5330HF, P::PERCENT_ELONGATION, 0, 0));
  P23Line::expectSingleDensity(run(), HR5330HF, 1.5, "");
  EXPECT_EQ(nullptr, run().find(HR5330HF, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

// The dissipation line ends exactly at the two frequencies of its note:
// 0.007 at 1 kHz, 0.020 at 1 MHz, at 23 C.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, DissipationLineEndsAtItsFrequencies) {
  const BlockOfData& d = run().at(HR5330HF, DF, 0, 0);
  EXPECT_EQ(1000.0, d.getTemperature(0));
  EXPECT_EQ(1e6, d.getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ("IEC 60250, NC010", run().phaseLabel(HR5330HF, DF, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(HR5330HF, DF, 0, 0));
  EXPECT_NE(std::string::npos, str(d.note).find(str(UserLabels::limitedData("1 kHz and 1 MHz"))));
  EXPECT_NEAR(0.007, run().value(HR5330HF, DF, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(0.020, run().value(HR5330HF, DF, 0, 0, 1e6), 1e-6);
}

}  // namespace
