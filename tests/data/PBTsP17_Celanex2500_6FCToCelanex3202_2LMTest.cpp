// The Celanex grades of zDefinePBTsP17, the unfilled 2500-6 FC and the
// 7.5 to 20 % glass fibre grades 3100-2 to 3202-2 LM between their
// separators: records and counts, identity, versions, the tensile values
// and their notes, the resistivity pairs, expansion, densities, dielectric
// lines, the stress-strain curves against the strength and elongation
// curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace PBTsTest;

constexpr long FC = 13011, C2500 = 13012, G3100 = 13013, G3126 = 13014, G3200 = 13015, G3201 = 13016, LM = 13017;
constexpr int EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(17, 8); }
const PBTs& run2500() { return classRun(16, 2); }

// clang-format off
const Record RECORDS[] = {
    {FC,    "Celanex 2500-6 FC",  0,      498.15, 0,   8,  8},
    {-1,    "-----",              0,      0,      0,   0,  0},
    {G3100, "Celanex 3100-2",     333.15, 498.15, 7.5, 10, 9},
    {G3126, "Celanex 3126",       333.15, 498.15, 10,  5,  7},
    {-1,    "-----",              0,      0,      0,   0,  0},
    {G3200, "Celanex 3200-2",     333.15, 498.15, 15,  13, 8},
    {G3201, "Celanex 3201",       333.15, 498.15, 15,  3,  6},
    {LM,    "Celanex 3202-2 LM",  0,      498.15, 20,  5,  3},
};
// clang-format on

}  // namespace

// The compositions follow the other names ("reinforced" only for 3100-2,
// 3200-2 and 3201 sharing theirs); 3202-2 LM has no note.
TEST(PBTsP17_Celanex2500_6FCToCelanex3202_2LM, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {FC, G3100, G3126, G3200, G3201, LM}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    const std::string other = str(m.getOtherNames()), composition = str(m.getComposition());
    if (uid == FC) {
      EXPECT_EQ("non-reinforced, " + other, composition);
    } else {
      const size_t cut = other.find(" PBT");
      EXPECT_EQ(other.substr(0, cut) + "," + other.substr(cut), composition) << uid;
    }
  }
  EXPECT_EQ(str(run().byId(G3200).getComposition()), str(run().byId(G3201).getComposition()));
  EXPECT_EQ("Vicat softening temperature (50 N) = $$190C$$", str(run().byId(FC).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.38-1.5")) +
                ", Vicat softening temperature (B50) = $$205C$$, breakdown strength (AC) = DS(29 kV/mm)DS",
            str(run().byId(G3126).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(LM).getMaterialNote()));
}

TEST(PBTsP17_Celanex2500_6FCToCelanex3202_2LM, VersionsAndReferences) {
  expectSheetVersions(run(), {FC, G3100, G3126, G3200, G3201, LM});
}

// 2500-6 FC holds Celanex 2500's first 16 sets, text for text.
TEST(PBTsP17_Celanex2500_6FCToCelanex3202_2LM, Celanex2500_6FCIsCelanex2500sSheet) {
  int n = 0;
  DataTest::forEachDataSet(run().byId(FC), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const BlockOfData& twin = run2500().at(C2500, p, q, o);
    EXPECT_EQ(str(twin.note), str(d.note));
    EXPECT_EQ(str(twin.getEquation(0)), str(d.getEquation(0)));
    EXPECT_EQ(twin.getTemperature(1), d.getTemperature(1));
    ++n;
  });
  EXPECT_EQ(16, n);
  EXPECT_EQ(2.7, run().value(FC, P::ELASTIC_MODULUS, 0, 0, 293));
}

namespace {

// A glass grade's tensile values at 23 C (-1: none).
struct Tensile {
  long uid;
  double modulus, strength, elongation, flexModulus, flexStrength, density;
};

const Tensile TENSILE[] = {
    {G3100, 3.7, 78, 8, 3.55, 105, 1.35},   {G3126, 5.2, 85, 3, -1, -1, 1.53}, {G3200, 5.8, 100, 3.5, 5.2, 150, -1},
    {G3201, 6.0, 100, 3.5, 5.6, 160, 1.42}, {LM, -1, -1, -1, 6.8, 180, 1.45},
};

}  // namespace

// The single values under their forms' labels and notes: strength and
// elongation at break at 5 mm/min, the speed first in the notes.
TEST(PBTsP17_Celanex2500_6FCToCelanex3202_2LM, TensileFlexuralAndDensityValues) {
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5));
  for (const Tensile& t : TENSILE) {
    SCOPED_TRACE(t.uid);
    const std::vector<std::pair<int, double>> phaseLevel = {
        {P::FLEXURAL_MODULUS, t.flexModulus}, {P::FLEXURAL_STRENGTH, t.flexStrength}, {P::DENSITY, t.density}};
    for (const auto& v : phaseLevel) {
      if (v.second < 0) {
        const BlockOfData* d = run().find(t.uid, v.first, 0, -1);
        EXPECT_TRUE(d == nullptr || !d->isSinglePointData()) << v.first;
      } else {
        EXPECT_TRUE(run().at(t.uid, v.first, 0).isSinglePointData()) << v.first;
        EXPECT_EQ(v.second, run().value(t.uid, v.first, 0, -1, 293)) << v.first;
      }
    }
    if (t.density > 0) {
      EXPECT_EQ("ISO(1183)ISO", str(run().at(t.uid, P::DENSITY, 0).note));
    }
    if (t.modulus < 0) continue;
    EXPECT_EQ(t.modulus, run().value(t.uid, P::ELASTIC_MODULUS, 0, 0, 293));
    EXPECT_EQ(t.strength, run().value(t.uid, UTS, 0, 0, 293));
    EXPECT_EQ(t.elongation, run().value(t.uid, EL, 0, 0, 293));
    EXPECT_EQ(speed5 + ", ISO(527)ISO", str(run().at(t.uid, UTS, 0, 0).note));
    EXPECT_EQ(speed5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
              str(run().at(t.uid, EL, 0, 0).note));
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(t.uid, EL, 0));
  }
}

// The surface resistivity 1e15 ohm and the volume resistivity pairs (1e11
// ohm-m for 3100-2) where the grade has them; the melt constants of
// 3100-2 from its melting point.
TEST(PBTsP17_Celanex2500_6FCToCelanex3202_2LM, ElectricalAndMeltValues) {
  const std::vector<std::pair<long, double>> volumes = {{FC, 1e13}, {G3100, 1e11}, {G3126, 1e13}, {G3200, 1e13}};
  for (const auto& v : volumes) {
    expectResistivityValuePair(run(), v.first, v.second, 0);
    EXPECT_EQ(1e15, run().value(v.first, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293)) << v.first;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  P::ELECTRICAL_RESISTIVITY, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(
                                                 P::ELECTRICAL_RESISTIVITY, "IEC(62631-3-1)IEC"))),
              str(run().at(v.first, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  }
  for (long uid : {G3201, LM}) {
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
  }
  expectMeltConstants(run(), G3100, {1.11, 1.31e-3, 0.4708413, 5.990762e-4});
  EXPECT_EQ(nullptr, run().find(G3126, P::DENSITY, 1, -1));
}

// The expansion in the flow alone but for 3200-2's three directions and
// the density from their weighted average; the dielectric lines through
// the data sheet's values.
TEST(PBTsP17_Celanex2500_6FCToCelanex3202_2LM, ExpansionDensityAndDielectricLines) {
  const std::vector<std::pair<long, double>> flow = {{G3100, 1.3e-4}, {G3126, 6e-5}, {G3201, 3.5e-5}};
  for (const auto& f : flow) {
    expectConstantDirection(run(), f.first, 0, 293, 328.16, f.second, true);
    EXPECT_EQ(nullptr, run().find(f.first, P::MTE, 0, 1)) << f.first;
  }
  expectDataSheetExpansion(run(), G3200, 4e-5, 1.1e-4, 1.41003);
  EXPECT_NEAR(1.39718, run().value(G3200, P::DENSITY, 0, -1, 328.16), 1e-5);
  expectDielectricAt23C(run(), G3100, 4.0, 3.6, 0.0013, 0.02);
  expectDielectricAt23C(run(), G3126, 3.6, 3.5, 0.0033, 0.0165);
  expectDielectricAt23C(run(), G3200, 4.2, 3.8, 0.0016, 0.02);
  EXPECT_EQ(nullptr, run().find(G3201, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

// 3100-2's curve stopped before fracture and converted from true stress;
// the others tested to fracture, through their stated values, continuous;
// 3202-2 LM's ending on its strength curve and within 6 % of its
// elongation curve (the data sheet's -40 C curve ends at 2.5 %, the
// elongation line at 2.36 %).
TEST(PBTsP17_Celanex2500_6FCToCelanex3202_2LM, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  const double at23[] = {23}, lm[] = {-40, 23, 125};
  for (long uid : {G3100, G3200}) expectStressStrainAtSpeed(run(), uid, 5, rate, at23);
  expectStressStrainAtSpeed(run(), LM, 5, rate, lm);
  const std::string head = str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, ",
                    tail = ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  EXPECT_EQ(head + str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK) + tail + ", " +
                str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN),
            str(run().at(G3100, SS, 0, 0).note));
  EXPECT_EQ(head + str(ConstantsForPlasticsData::TESTED_TO_BREAK) + tail, str(run().at(G3200, SS, 0, 0).note));
  // The stated stresses (MPa) at the strains.
  const std::vector<std::vector<double>> stated = {
      {G3200, 0, 0.014, 75.277}, {G3200, 0, 0.035, 110.625}, {LM, 0, 0.025, 140.552}, {LM, 1, 0.01, 63.537},
      {LM, 1, 0.0305, 109.206},  {LM, 2, 0.012, 27.322},     {LM, 2, 0.058, 50.899}};
  for (const auto& s : stated) {
    const long uid = (long)s[0];
    const int o = (int)s[1];
    EXPECT_NEAR(s[3], run().value(uid, SS, 0, o, s[2] * (1 - 1e-12)), 1e-4) << uid << " " << s[2];
    EXPECT_NEAR(s[3], run().value(uid, SS, 0, o, s[2] * (1 + 1e-12)), 1e-4) << uid << " " << s[2];
  }
  const double celsius[] = {-40, 23, 125};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(LM, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()), T = TempConversion::convertCtoK(celsius[o]);
    EXPECT_NEAR(run().value(LM, UTS, 0, 0, T), run().value(LM, SS, 0, o, end), 0.025 * run().value(LM, SS, 0, o, end));
    EXPECT_NEAR(100 * end, run().value(LM, EL, 0, 0, T), 0.06 * 100 * end);
  }
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(LM, p, 0, 0);
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(398.16, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
  }
  EXPECT_NEAR(137.770, run().value(LM, UTS, 0, 0, 233), 1e-3);
  EXPECT_NEAR(50.808, run().value(LM, UTS, 0, 0, 398.16), 1e-3);
  EXPECT_NEAR(2.361, run().value(LM, EL, 0, 0, 233), 1e-3);
  EXPECT_NEAR(5.789, run().value(LM, EL, 0, 0, 398.16), 1e-3);
}
