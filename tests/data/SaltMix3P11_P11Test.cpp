// zDefine3SaltMixP11: the fluoride eutectics FLiNaK and FMgNaK, the
// potassium hydroxide, carbonate, chloride and nitrate melts, the heat
// transfer salt and sodium chloride - fluoride - iodide.  Its records in
// order, the ternary checks over every record, the separators, the
// identity fields, the computed names, values worked from the quoted
// texts, the neighbouring melts, ranges at the melting points and the
// sources of every set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/SaltMix3P11_Support.h"

using namespace ternary11;

namespace {

const Mixtures& run() { return p11Run(); }

const int FLINAK = 3509, FMGNAK = 17438, CARBONATE_EUTECTIC = 6488, NITRATE_EUTECTIC = 18297, HITEC = 17024;

}  // namespace

TEST(SaltMix3P11, AppendsItsRecordsInOrder) {
  expectRecords(run(),
                {-1, FLINAK, -1, FMGNAK, -1, 7943, 5072, 5082, 8816, -1, 7956, CARBONATE_EUTECTIC, 7957, 7958, -1,
                 18278, 18279, 18280, 18281, 18282, -1, NITRATE_EUTECTIC, -1, HITEC, -1, 5491},
                {0, 11, 0, 7, 0, 2, 6, 6, 1, 0, 2, 10, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 0, 8, 0, 6});
}

TEST(SaltMix3P11, EveryRecordPassesTheTernaryChecks) {
  for (long i = 0; i < run().count(); ++i) expectTernaryRecord(run().record(i));
}

// The separators around FLiNaK store their list straight after the tag
// (SALTSF ...), and are one text; so are the two around the nitrate
// eutectic.  The others put a blank after the tag.
TEST(SaltMix3P11, ItsSeparators) {
  const std::string tag = CompoStr::SALTS_FAMILY.text();
  for (long i : {0, 2}) {
    EXPECT_EQ(tag + "F", str(run().record(i).getElementFamily()).substr(0, tag.size() + 1));
  }
  EXPECT_EQ(str(run().record(0).getElementFamily()), str(run().record(2).getElementFamily()));
  EXPECT_EQ(str(run().record(20).getElementFamily()), str(run().record(22).getElementFamily()));
  for (long i : {4, 9, 14, 20, 22, 24}) {
    EXPECT_EQ(tag + " ", str(run().record(i).getElementFamily()).substr(0, tag.size() + 1)) << i;
  }
  // Each separator names the salts of the group after it.
  EXPECT_NE(std::string::npos, str(run().record(9).getElementFamily()).find(" Li2CO3 "));
  EXPECT_NE(std::string::npos, str(run().record(14).getElementFamily()).find(" LiCl "));
  EXPECT_NE(std::string::npos, str(run().record(24).getElementFamily()).find(" NaI"));
}

// Melting and boiling points (Celsius converted at load), other names and
// notes: the eutectics alone carry them.
TEST(SaltMix3P11, IdentityFields) {
  struct Row {
    long uid;
    double tmp, tbp;
    bool otherNames;
  };
  const std::vector<Row> rows = {{FLINAK, 727, 1843.15, true},           {FMGNAK, 960, 0, true},
                                 {CARBONATE_EUTECTIC, 670.15, 0, false}, {NITRATE_EUTECTIC, 393.15, 0, false},
                                 {HITEC, 415.15, 0, true}};
  for (long i = 0; i < run().count(); ++i) {
    const Material& m = run().record(i);
    if (isSeparator(m)) continue;
    SCOPED_TRACE(m.getUniqueID());
    const Row* row = nullptr;
    for (const Row& r : rows)
      if (r.uid == m.getUniqueID()) row = &r;
    EXPECT_NEAR(row ? row->tmp : 0.0, m.getTmp(), 1e-9);
    EXPECT_NEAR(row ? row->tbp : 0.0, m.getTbp(), 1e-9);
    EXPECT_EQ(row && row->otherNames, !str(m.getOtherNames()).empty());
    EXPECT_EQ(row ? eutecticNote() : "", str(m.getMaterialNote()));
  }
}

// The chloride melts' names print (100 - KCl) - LiCl with two decimals
// after the KCl and LiCl contents as they are written (one of them with one
// decimal); their sodium is that difference unrounded.
TEST(SaltMix3P11, TheChlorideNamesAreComputed) {
  const std::vector<long> chlorides = {18278, 18279, 18280, 18281, 18282};
  for (long uid : chlorides) {
    const Material& m = run().byId(uid);
    const std::string name = str(m.getFullName());
    const std::vector<Salt> salts = saltsOf(name);
    ASSERT_EQ(3u, salts.size()) << name;
    EXPECT_EQ("KCl", salts[0].formula);
    EXPECT_EQ("NaCl", salts[2].formula);
    const double nacl = (100 - salts[0].molPercent) - salts[1].molPercent;
    char printed[32];
    std::snprintf(printed, sizeof printed, " - %.2f NaCl ", nacl);
    EXPECT_NE(std::string::npos, name.find(printed)) << name;
    // The KCl : LiCl ratio of the series.
    EXPECT_NEAR(0.724, salts[0].molPercent / salts[1].molPercent, 5e-4) << name;
    // Na at % = NaCl / 2 of 100 formula units of two atoms each.
    EXPECT_NEAR(nacl / 2, listBefore(str(m.getComposition()), " (at %)").at("Na"), 5e-4) << uid;
  }
  // One decimal where the number is written so: 57.3 mol % LiCl, 41.8 KCl.
  EXPECT_EQ(0u, str(run().byId(18280).getFullName()).find("41.8 KCl - "));
  EXPECT_NE(std::string::npos, str(run().byId(18279).getFullName()).find(" - 57.3 LiCl - "));
  // The mixture weight 55.998 prints with one decimal.
  EXPECT_NE(std::string::npos, str(run().byId(18278).getComposition()).find(", MW = 56.0 g/mol"));
  EXPECT_NEAR(41.29, run().byId(FLINAK).getMolecularWeight(), 1e-9);
  // FLiNaK's composition uses only its name before " (mol %)".
  EXPECT_EQ(std::string::npos, str(run().byId(FLINAK).getComposition()).find("FLiNaK"));
}

// Values worked from the quoted texts: both sets of a pair give the
// resistivity and its reciprocal; FLiNaK's two segments meet at 899 K; its
// density and dL/L at 800 K, dL/L zero at 760 K.
TEST(SaltMix3P11, ValuesOfTheQuotedTexts) {
  EXPECT_NEAR(3.8083e-3, valueAt(run().at(5072, RES, LIQUID), RES, 800), 1e-7);
  EXPECT_NEAR(262.59, valueAt(run().at(5072, SIGMA, LIQUID), SIGMA, 800), 0.01);
  const BlockOfData& pair = run().at(FLINAK, RES, LIQUID);
  ASSERT_EQ(2, pair.getNumOfEqu());
  EXPECT_EQ(899.0, pair.getTemperature(1));
  // At 899 K the first segment holds; just above it the second.
  EXPECT_NEAR(6.9174e-3, valueAt(pair, RES, 899), 1e-7);
  EXPECT_NEAR(6.9174e-3, valueAt(pair, RES, 899 + 1e-9), 1e-7);
  EXPECT_NEAR(2.09051, valueAt(run().at(FLINAK, RHO, LIQUID), RHO, 800), 1e-5);
  EXPECT_NEAR(4.0768e-3, valueAt(run().at(FLINAK, DLL, LIQUID), DLL, 800), 1e-7);
  EXPECT_NEAR(0.0, valueAt(run().at(FLINAK, DLL, LIQUID), DLL, 760), 1e-11);
  for (int p : {RES, SIGMA}) EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, run().at(FLINAK, p, LIQUID).getEquationType());
}

// Every dL/L is zero at its lower end and every coefficient the
// derivative of its dL/L.
TEST(SaltMix3P11, TheExpansionOfEachDensity) {
  expectExpansionStartsAtZero(run(), {FLINAK, FMGNAK, 5072, 5082, CARBONATE_EUTECTIC, HITEC, 5491});
}

// The pairs of 5072 and 5082 were measured on the neighbouring melts with
// 94.2 and 96.4 mol % KOH: both sets carry those melts' compositions, the
// records keep their own.
TEST(SaltMix3P11, PairsMeasuredOnNeighbouringMelts) {
  const std::vector<std::pair<long, double>> neighbours = {{5072, 94.2}, {5082, 96.4}};
  for (const auto& n : neighbours) {
    for (int p : {RES, SIGMA}) {
      const BlockOfData& d = run().at(n.first, p, LIQUID);
      EXPECT_NEAR(n.second, listBefore(str(d.getComposition()), " (mol %)").at("KOH"), 1e-9);
    }
    EXPECT_EQ(str(run().at(n.first, RES, LIQUID).getComposition()), str(run().at(n.first, SIGMA, LIQUID).getComposition()));
  }
  for (long uid : {FLINAK, 7943, CARBONATE_EUTECTIC, 18278, NITRATE_EUTECTIC}) {
    EXPECT_EQ("", str(run().at(uid, SIGMA, LIQUID).getComposition())) << uid;
  }
  // The nitrate eutectic's notes name the method: the conductivity's alone,
  // the resistivity's with the reciprocal remark.
  const std::string method = str(run().at(NITRATE_EUTECTIC, SIGMA, LIQUID).getNote());
  EXPECT_FALSE(method.empty());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(RES, method.c_str())),
            str(run().at(NITRATE_EUTECTIC, RES, LIQUID).getNote()));
}

// Ranges at the melting points and the upper breakpoints of Celsius plus
// 273.16.
TEST(SaltMix3P11, RangesAtTheMeltingPoints) {
  for (int p : {RHO, DLL, MTE, CTE, RES, SIGMA}) EXPECT_EQ(670.0, low(run().at(CARBONATE_EUTECTIC, p, LIQUID))) << p;
  EXPECT_EQ(run().byId(FMGNAK).getTmp(), low(run().at(FMGNAK, RHO, LIQUID)));
  EXPECT_EQ(410.0, high(run().at(HITEC, TC, SOLID)));
  EXPECT_EQ(430.0, low(run().at(HITEC, TC, LIQUID)));
  EXPECT_EQ(973.16, high(run().at(FLINAK, SPH, LIQUID)));
  EXPECT_EQ(1003.16, high(run().at(FLINAK, TC, LIQUID)));
  EXPECT_EQ(1003.16, high(run().at(FLINAK, DIFFUSIVITY, LIQUID)));
  EXPECT_EQ(1000.16, high(run().at(FMGNAK, TC, LIQUID)));
  const BlockOfData& viscosity = run().at(HITEC, VIS, LIQUID);
  ASSERT_EQ(3, viscosity.getNumOfEqu());
  EXPECT_EQ(580.0, viscosity.getTemperature(1));
  EXPECT_EQ(640.0, viscosity.getTemperature(2));
}

// The thermal diffusivities are k / (density cp) of the record's own sets
// (cp in J/(g K)), FMgNaK's with its specific heat taken below 994 K.
TEST(SaltMix3P11, DiffusivityFromConductivitySpecificHeatAndDensity) {
  for (long uid : {FLINAK, FMGNAK}) {
    const BlockOfData& a = run().at(uid, DIFFUSIVITY, LIQUID);
    const BlockOfData& cp = run().at(uid, SPH, LIQUID);
    for (int k = 0; k <= 10; ++k) {
      const double T = low(a) + (high(a) - low(a)) * k / 10;
      // The specific heats are constants: their one value serves outside
      // their range.
      const double expected = valueAt(run().at(uid, TC, LIQUID), TC, T) /
                              (4.184 * valueAt(cp, SPH, low(cp)) * valueAt(run().at(uid, RHO, LIQUID), RHO, T));
      EXPECT_NEAR(expected, valueAt(a, DIFFUSIVITY, T), 1e-3 * expected) << uid << " at " << T;
    }
  }
  EXPECT_EQ(0u, str(run().at(FMGNAK, DIFFUSIVITY, LIQUID).getNote())
                    .find(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY.text()));
}

TEST(SaltMix3P11, TheSourcesOfEverySet) {
  const std::string aip = ReferencesSalts::AIP_CP_1850_2017.text(), c81 = ReferencesSalts::NSRDS_61_PT_4_1981.text(),
                    c79 = ReferencesSalts::NSRDS_61_PT_2_1979.text(), c88 = ReferencesSalts::JPCRD_V17_SUPPL_2_1988.text(),
                    tc22 = ReferencesInternationalJournalOfThermophysics::IJTP_V43_2022.text(),
                    f24 = ReferencesInternationalJournalOfThermophysics::IJTP_V45_2024.text(),
                    tcShRho = ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY.text();
  const std::string sep = NoteAndReference::getReferenceSeparator().text();
  expectSources(run(), FLINAK, {aip + sep + c81, 990},
                {{SPH, {aip, 980}}, {TC, {tc22, 980}}, {DIFFUSIVITY, {tcShRho, 980}}, {RES, {c81, 990}}, {ST, {c88, 878}}});
  expectSources(run(), FMGNAK, {f24, 992}, {{TC, {tc22 + sep + f24, 992}}, {DIFFUSIVITY, {tcShRho, 992}}});
  for (long uid : {7943, 5072, 5082, 8816, 7956, 7957, 7958, 5491}) expectSources(run(), uid, {c88, 878});
  expectSources(run(), CARBONATE_EUTECTIC, {c79, 990}, {{RES, {c88, 878}}, {VIS, {c88, 878}}, {ST, {c88, 878}}});
  for (long uid : {18278, 18279, 18280, 18281, 18282}) expectSources(run(), uid, {c79, 990});
  expectSources(run(), NITRATE_EUTECTIC, {c88, 990});
  expectSources(run(), HITEC, {c81, 990});
}
