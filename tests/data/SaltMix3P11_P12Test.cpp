// zDefine3SaltMixP12, the last ternary class: the sodium chloride - sodium
// hydroxide - sodium carbonate series, the sodium hydroxide - carbonate -
// silicate series and the lead chloride - lead sulfide - lead oxide melts,
// each after a separator.  Its records in order, the ternary checks over
// every record, the separators, the atoms of each series, values worked
// from the quoted texts, the neighbouring melts and the sources.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix3P11_Support.h"

using namespace ternary11;

namespace {

const Mixtures& run() { return p12Run(); }

const std::vector<long> CHLORIDE_SERIES = {8249, 8250, 5507, 8251, 18399, 8252, 8253, 8254, 8255,
                                           5508, 8256, 18400, 5509, 8257, 5510, 8872, 18401, 5511};
const std::vector<long> SILICATE_SERIES = {8886, 8369, 5745, 8370, 5746};
const std::vector<long> LEAD_SERIES = {16498, 16499, 16500, 16501};
const std::vector<long> DENSITIES_1981 = {18399, 18400, 18401};

}  // namespace

// The array order is the class's, not that of the unique IDs.
TEST(SaltMix3P12, AppendsItsRecordsInOrder) {
  expectRecords(run(), joined({{-1}, CHLORIDE_SERIES, {-1}, SILICATE_SERIES, {-1}, LEAD_SERIES}),
                {0, 2, 2, 7, 2, 4, 2, 2, 2, 2, 6, 2, 4, 4, 2, 6, 1, 4, 6, 0, 1, 2, 4, 2, 4, 0, 2, 2, 2, 2});
}

TEST(SaltMix3P12, EveryRecordPassesTheTernaryChecks) {
  for (long i = 0; i < run().count(); ++i) expectTernaryRecord(run().record(i));
}

// No record of the class has other names, a note or a characteristic
// temperature.
TEST(SaltMix3P12, NoOtherIdentityFields) {
  for (long i = 0; i < run().count(); ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(i);
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(0.0, m.getTbp());
  }
}

// Each separator puts a blank after the tag and names the salts of the
// series it opens; the third writes lead sulfide "PsS" as its source does.
TEST(SaltMix3P12, ItsSeparators) {
  const std::string tag = CompoStr::SALTS_FAMILY.text();
  for (long i : {0, 19, 25}) EXPECT_EQ(tag + " ", str(run().record(i).getElementFamily()).substr(0, tag.size() + 1));
  EXPECT_NE(std::string::npos, str(run().record(0).getElementFamily()).find(" Na2CO3"));
  EXPECT_NE(std::string::npos, str(run().record(19).getElementFamily()).find(" Na2SiO3"));
  const std::string lead = str(run().record(25).getElementFamily());
  EXPECT_NE(std::string::npos, lead.find(" PsS "));
  EXPECT_EQ(std::string::npos, lead.find("PbS"));
  // The 15 mol % PbO melt alone names its oxygen.
  EXPECT_EQ(1u, familySymbols(run().byId(16501)).count("O"));
  EXPECT_EQ(0u, familySymbols(run().byId(16500)).count("O"));
}

// The atoms of each series in 100 formula units: for a NaCl - b NaOH - c
// Na2CO3 sodium a + b + 2c, for a NaOH - b Na2CO3 - c Na2SiO3 oxygen a + 3b
// + 3c, for a PbCl2 - b PbS - c PbO lead a + b + c; the atom per cents of
// each composition follow them (the ternary checks), so two of each.
TEST(SaltMix3P12, TheAtomsOfEachSeries) {
  const auto atPercent = [&](long uid, const char* symbol) {
    return listBefore(str(run().byId(uid).getComposition()), " (at %)").at(symbol);
  };
  // 2.3 NaCl - 87.2 NaOH - 10.5 Na2CO3: Na 110.5 of 2.3 + 110.5 + 118.7 +
  // 87.2 + 10.5 atoms.
  EXPECT_NEAR(100 * 110.5 / 329.2, atPercent(8255, "Na"), 0.006);
  EXPECT_NEAR(100 * 112.8 / (106.4 + 112.8 + 93.6 + 1.7 + 4.7), atPercent(8886, "O"), 0.006);
  EXPECT_NEAR(100 * 100 / (100 + 161.5 + 4.25 + 15), atPercent(16501, "Pb"), 0.006);
}

// Values worked from the quoted texts: the 2 mol % NaCl melt's pair at
// 650 K, the two segments of the 15 mol % PbO melt meeting at 836 K.
TEST(SaltMix3P12, ValuesOfTheQuotedTexts) {
  EXPECT_NEAR(4.8016e-3, valueAt(run().at(5507, RES, LIQUID), RES, 650), 1e-7);
  EXPECT_NEAR(208.27, valueAt(run().at(5507, SIGMA, LIQUID), SIGMA, 650), 0.01);
  const BlockOfData& pair = run().at(16501, RES, LIQUID);
  ASSERT_EQ(2, pair.getNumOfEqu());
  EXPECT_EQ(836.0, pair.getTemperature(1));
  EXPECT_NEAR(7.7845e-3, valueAt(pair, RES, 836), 1e-7);
  EXPECT_NEAR(7.7845e-3, valueAt(pair, RES, 836 + 1e-9), 1e-7);
  for (long uid : LEAD_SERIES) {
    const BlockOfData& d = run().at(uid, RES, LIQUID);
    EXPECT_EQ(uid == 16501 ? 3u : 4u, powerTerms(d.getEquation(0)).size()) << uid;
  }
}

// Every dL/L is zero at its lower end and every coefficient the
// derivative of its dL/L.
TEST(SaltMix3P12, TheExpansionOfEachDensity) {
  expectExpansionStartsAtZero(run(), {5507, 18399, 5508, 18400, 5509, 5510, 18401, 5511, 5745, 5746});
}

// The pairs of 5508, 5510 and 5511 were measured on the neighbouring melts
// with 1.7 mol % Na2CO3: the ternary checks hold their compositions to the
// melts their notes name; 5508's own composition holds 94.8 mol % NaOH, its
// pair's 94.7.
TEST(SaltMix3P12, PairsMeasuredOnNeighbouringMelts) {
  for (long uid : {5508, 5510, 5511}) {
    for (int p : {RES, SIGMA}) {
      const BlockOfData& d = run().at(uid, p, LIQUID);
      EXPECT_NEAR(1.7, listBefore(str(d.getComposition()), " (mol %)").at("Na2CO3"), 1e-9) << uid;
    }
  }
  EXPECT_NEAR(94.8, listBefore(str(run().byId(5508).getComposition()), " (mol %)").at("NaOH"), 1e-9);
  EXPECT_NEAR(94.7, listBefore(str(run().at(5508, RES, LIQUID).getComposition()), " (mol %)").at("NaOH"), 1e-9);
  int onNeighbours = 0;
  for (long i = 0; i < run().count(); ++i)
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData& d) {
      if (!str(d.getComposition()).empty()) ++onNeighbours;
    });
  EXPECT_EQ(6, onNeighbours);
}

// The upper bounds of Celsius plus 273.16, and the other ranges that differ
// from the series' usual ones.
TEST(SaltMix3P12, EachSetKeepsItsOwnRange) {
  EXPECT_EQ(723.16, high(run().at(8250, RES, LIQUID)));
  EXPECT_EQ(933.16, high(run().at(16498, SIGMA, LIQUID)));
  EXPECT_EQ(983.16, high(run().at(16499, RES, LIQUID)));
  EXPECT_EQ(973.16, high(run().at(16500, RES, LIQUID)));
  EXPECT_EQ(968.16, high(run().at(16501, SIGMA, LIQUID)));
  for (long uid : DENSITIES_1981) EXPECT_EQ(590.0, low(run().at(uid, RHO, LIQUID))) << uid;
  EXPECT_EQ(620.0, low(run().at(5508, RES, LIQUID)));
  EXPECT_EQ(640.0, low(run().at(5510, RES, LIQUID)));
  EXPECT_EQ(630.0, low(run().at(8872, VIS, LIQUID)));
  EXPECT_EQ(730.0, low(run().at(8886, VIS, LIQUID)));
}

// The 1981 densities with their expansion; every other set the 1988
// correlations', the lead melts' the 1977 study's.
TEST(SaltMix3P12, TheSourcesOfEverySet) {
  const std::string c88 = ReferencesSalts::JPCRD_V17_SUPPL_2_1988.text(), c81 = ReferencesSalts::NSRDS_61_PT_4_1981.text();
  for (long uid : joined({CHLORIDE_SERIES, SILICATE_SERIES})) {
    const bool of1981 = std::find(DENSITIES_1981.begin(), DENSITIES_1981.end(), uid) != DENSITIES_1981.end();
    expectSources(run(), uid, of1981 ? SetSource{c81, 990} : SetSource{c88, 878});
  }
  for (long uid : LEAD_SERIES) expectSources(run(), uid, {ReferencesMetTrans::MT_V8B_1977.text(), 978});
  // The 1981 densities carry the method; the correlations' none.
  for (long uid : DENSITIES_1981) EXPECT_FALSE(str(run().at(uid, RHO, LIQUID).getNote()).empty()) << uid;
  for (long uid : {5507, 5508, 5509, 5510, 5511, 5745, 5746}) EXPECT_EQ("", str(run().at(uid, RHO, LIQUID).getNote())) << uid;
}
