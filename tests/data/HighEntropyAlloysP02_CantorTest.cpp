// The Co-Cr-Fe-Mn-Ni alloys and their neighbours
// (zDefineHighEntropyEquiatomicAlloysP02): the twelve records and their data
// sets by number, the three separators with their element families,
// CoCrFeMnNi from seven studies, the eutectic AlCoCrFeNi2.1, the refractory
// Al0.5Nb1.25Ta1.25TiZr and the expansion family of the Co-Fe-Cr-Ni alloy.
#include <cmath>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace HighEntropyAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return cantorAndNeighbours(); }

constexpr int C = 5, N = 6, Al = 12, Ti = 21, Cr = 23, Mn = 24, Fe = 25, Co = 26, Ni = 27, Zr = 39, Nb = 40, Mo = 41,
              Ta = 72;
constexpr long CANTOR = 10216, EUTECTIC = 15077, REFRACTORY = 15164, CO30 = 12278, CO29 = 9030;
const long IRON_VARIANTS[] = {15375, 15376, 15377, 15378};

const char* const PLAIN = "high entropy alloy HEA equiatomic";
// Order in the class (separators at 0, 6 and 9), with the sets each record holds.
const std::vector<Row> ROWS = {
    {{-1, "-----", "Co Cr Fe Mn Ni", {}, "", 0}, 0, 0},
    {{15375, "CC(CoCrFe0.2MnNi)CC", "Co Cr Fe Mn Ni", {{Co, 1}, {Cr, 1}, {Fe, 0.2}, {Mn, 1}, {Ni, 1}}, PLAIN, 0}, 1, 3},
    {{CANTOR, "CoCrFeMnNi", "Co Cr Fe Mn Ni", {{Co, 1}, {Cr, 1}, {Fe, 1}, {Mn, 1}, {Ni, 1}},
      "CoCrFeMnNi FeCoCrNiMn CrMnFeCoNi high entropy alloy HEA equiatomic cantor alloy", 1553},
     19, 4},
    {{15376, "CC(CoCrFe4MnNi)CC", "Co Cr Fe Mn Ni", {{Co, 1}, {Cr, 1}, {Fe, 4}, {Mn, 1}, {Ni, 1}}, PLAIN, 0}, 1, 3},
    {{15377, "CC(CoCrFe8MnNi)CC", "Co Cr Fe Mn Ni", {{Co, 1}, {Cr, 1}, {Fe, 8}, {Mn, 1}, {Ni, 1}}, PLAIN, 0}, 1, 3},
    {{15378, "CC(CoCrFe16MnNi)CC", "Co Cr Fe Mn Ni", {{Co, 1}, {Cr, 1}, {Fe, 16}, {Mn, 1}, {Ni, 1}}, PLAIN, 0}, 1, 3},
    {{-1, "-----", "Co Cr Fe Ni", {}, "", 0}, 0, 0},
    {{EUTECTIC, "CC(AlCoCrFeNi2.1)CC", "Al Co Cr Fe Ni", {{Al, 1}, {Co, 1}, {Cr, 1}, {Fe, 1}, {Ni, 2.1}}, PLAIN, 0}, 12, 3},
    {{REFRACTORY, "CC(Al0.5Nb1.25Ta1.25TiZr)CC", "Al Nb Ta Ti Zr", {{Al, 0.5}, {Nb, 1.25}, {Ta, 1.25}, {Ti, 1}, {Zr, 1}},
      PLAIN, 0},
     4, 0},
    {{-1, "-----", "Co Cr Fe Ni", {}, "", 0}, 0, 0},
    {{CO30, "CC(Co30Cr25Ni25Fe20)CC", "Co Cr Fe Ni", {{Co, 30}, {Cr, 25}, {Ni, 25}, {Fe, 20}},
      "CoCrNiFe FeCoCrNi high entropy alloy HEA equiatomic", 0},
     2, 6},
    {{CO29, "CC(Co29Fe24Cr23Ni20Mn2Mo1.5CN0.5)CC", "Co Fe Cr Ni",
      {{Co, 29.11}, {Fe, 23.65}, {Cr, 22.94}, {Ni, 19.84}, {Mn, 1.73}, {Mo, 1.44}, {N, 0.48}, {C, 0.8}}, PLAIN, 0},
     4, 0},
};

TEST(HighEntropyAlloysP02_Cantor, AppendsTwelveRecordsAtTheIndex) {
  expectRecords(a(), ROWS, 45, 25);
  EXPECT_EQ("21.02 Co, 18.54 Cr, 19.92 Fe, 19.59 Mn, 20.93 Ni (wt %) or 20 Co, 20 Cr, 20 Fe, 20 Mn, 20 Ni (at %)",
            str(a().byId(CANTOR).getComposition()));
}

// The resistivity and conductivity of CoCrFeMnNi are one text; the batch
// composition is the weight-per-cent builder's text.
TEST(HighEntropyAlloysP02_Cantor, CantorElectricalPairSharesItsText) {
  const BlockOfData& r = a().at(CANTOR, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& s = a().at(CANTOR, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(s.getEquation(0)));
  EXPECT_NEAR(1.0600002e-06, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-13);
  EXPECT_NEAR(1.1069672e-06, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 400), 1e-13);
  EXPECT_NEAR(943396, DataChecker::value(s, P::ELECTRICAL_CONDUCTIVITY, 293), 1);
  EXPECT_EQ(str(r.getNote() + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(s.getNote()));
  EXPECT_EQ("24 h at $$1100C$$, water quenched", a().orientationLabel(CANTOR, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  const std::string c1 = str(r.getComposition());
  EXPECT_EQ(c1, str(a().at(CANTOR, P::THERMAL_CONDUCTIVITY, 0).getComposition()));
  EXPECT_NE(std::string::npos, c1.find("(wt %) or ")) << c1;
  EXPECT_EQ(std::string::npos, c1.find(CompoStr::COMPO_ERROR.text())) << c1;
  // The conductivity follows the resistivity by the Wiedemann-Franz law
  // plus a lattice share.
  const double k = DataChecker::value(a().at(CANTOR, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293);
  EXPECT_GT(k, 2.44e-8 * 293 / 1.06e-6 / 100);
  EXPECT_LT(k, 2 * 2.44e-8 * 293 / 1.06e-6 / 100);
}

// The strength curves of recrystallized CoCrFeMnNi pass through the values
// its tensile tests state; the elastic modulus is the source's curve with
// its joined reference.
TEST(HighEntropyAlloysP02_Cantor, CantorCurvesMeetTheStatedValues) {
  const BlockOfData& uts = a().at(CANTOR, P::ULTIMATE_TENSILE_STRENGTH, 0);
  const BlockOfData& ys = a().at(CANTOR, P::YIELD_STRENGTH, 0);
  const BlockOfData& el = a().at(CANTOR, P::PERCENT_ELONGATION, 0);
  EXPECT_NEAR(1280.00, DataTest::curveValue(uts, 77), 0.005);
  EXPECT_NEAR(759.00, DataTest::curveValue(ys, 77), 0.005);
  EXPECT_NEAR(763.00, DataTest::curveValue(uts, 293.15), 0.05);
  EXPECT_NEAR(410.00, DataTest::curveValue(ys, 293.15), 0.05);
  EXPECT_NEAR(71, DataTest::curveValue(el, 77), 0.01);
  EXPECT_NEAR(57, DataTest::curveValue(el, 293.15), 0.05);
  EXPECT_EQ("740", str(el.getAddEditHistoryVersionStr()));
  EXPECT_EQ(300.16, uts.getTemperature(1));
  const BlockOfData& e = a().at(CANTOR, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(217.46, DataTest::curveValue(e, 77), 0.005);
  EXPECT_NEAR(197.66, DataTest::curveValue(e, 293), 0.005);
  EXPECT_NEAR(135.80, DataTest::curveValue(e, 1013.16), 0.005);
  const std::string ref = str(e.getReference());
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  ASSERT_NE(std::string::npos, ref.find(sep));
  EXPECT_EQ(ref.substr(0, ref.find(sep)), str(uts.getReference()));
}

// The stress-strain property of CoCrFeMnNi: phase 0 "annealed" (7 tests),
// phase 1 "welded" (2) and phase 2 "recrystallized" (3), each test starting
// at its yield and ending at the true stress of its tensile strength.
TEST(HighEntropyAlloysP02_Cantor, CantorTensileTestsByPhase) {
  const int SSC = P::TRUE_STRESS_TRUE_STRAIN;
  EXPECT_EQ("annealed", a().phaseLabel(CANTOR, SSC, 0));
  EXPECT_EQ("welded", a().phaseLabel(CANTOR, SSC, 1));
  EXPECT_EQ("recrystallized", a().phaseLabel(CANTOR, SSC, 2));
  const struct {
    int phase, orientation;
    double ys, uts, rate, T;
    const char* version;
  } tests[] = {{0, 0, 930, 1031, 0.0005, 293.15, "948"},  {0, 1, 729, 902, 0.0005, 293.15, "948"},
               {0, 2, 495, 736, 0.0005, 293.15, "948"},   {0, 3, 367, 673, 0.0005, 293.15, "948"},
               {0, 4, 291, 619, 0.0005, 293.15, "948"},   {0, 5, 259, 599, 0.0005, 293.15, "948"},
               {0, 6, 187, 500, 0.001, 293.15, "948"},    {2, 0, 759, 1280, 0.001, 77, "970"},
               {2, 1, 518, 925, 0.001, 200, "970"},       {2, 2, 410, 763, 0.001, 293.15, "970"},
               {1, 0, 355, 641, 0.001, 293.15, "956"},    {1, 1, 284, 519, 0.001, 293.15, "956"}};
  for (const auto& t : tests) {
    SCOPED_TRACE(testing::Message() << t.phase << " " << t.orientation);
    const BlockOfData& d = a().at(CANTOR, SSC, t.phase, t.orientation);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(t.ys, DataTest::curveValue(d, 0), 0.01 * t.ys);
    EXPECT_NEAR(t.uts * std::exp(end), DataTest::curveValue(d, end), 0.01 * t.uts * std::exp(end));
    EXPECT_EQ(t.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(t.T, d.getRefTemperatureK());
    EXPECT_EQ(t.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)));
  }
  // The six annealing temperatures share the batch composition C2.
  const std::string c2 = str(a().at(CANTOR, SSC, 0, 0).getComposition());
  for (int o = 1; o < 6; ++o) EXPECT_EQ(c2, str(a().at(CANTOR, SSC, 0, o).getComposition())) << o;
  EXPECT_EQ("", str(a().at(CANTOR, SSC, 0, 6).getComposition()));
  EXPECT_NE(c2, str(a().at(CANTOR, P::THERMAL_CONDUCTIVITY, 0).getComposition()));
  EXPECT_NE(std::string::npos, str(a().at(CANTOR, SSC, 2, 0).getNote()).find(str(UserLabels::UTS_et_al_MPa_at_T("77K", 1280.0, 759.0, 71.0, 64.0))));
}

// The iron variants: their single values carry the strain rate 0.001 as
// second value and every set the version 960; CoCrFe0.2MnNi's curve meets
// itself at 0.1.
TEST(HighEntropyAlloysP02_Cantor, IronVariantsCarryTheirStrainRateAndVersion) {
  for (long uid : IRON_VARIANTS)
    DataTest::forEachDataSet(a().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << p;
      EXPECT_EQ("960", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  const BlockOfData& d = a().at(15375, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_NEAR(232.97, segmentValue(d, 0, 0), 0.005);
  EXPECT_NEAR(347.25, segmentValue(d, 0, 0.1), 0.005);
  EXPECT_NEAR(347.25, segmentValue(d, 1, 0.1), 0.005);
  EXPECT_NEAR(602.71, segmentValue(d, 1, 0.3), 0.005);
  for (long uid : {15376L, 15377L, 15378L}) {
    const BlockOfData& c = a().at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
    const double ys = DataTest::curveValue(a().at(uid, P::YIELD_STRENGTH, 0), 293.15);
    EXPECT_NEAR(ys, DataTest::curveValue(c, 0), 0.01 * ys) << uid;
  }
  // Only the iron variants' single values carry a second value.
  for (long uid : {CANTOR, EUTECTIC, CO30})
    DataTest::forEachDataSet(a().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      if (d.isSinglePointData()) {
        EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << p;
      }
    });
}

// The eutectic's four-segment curve of the sheet annealed 120 minutes meets
// itself at every breakpoint; tests without a strain rate carry 1e10 and
// say so in their labels.
TEST(HighEntropyAlloysP02_Cantor, EutecticCurvesAndUnknownStrainRates) {
  const int SSC = P::TRUE_STRESS_TRUE_STRAIN;
  const BlockOfData& d = a().at(EUTECTIC, SSC, 1, 5);
  ASSERT_EQ(4, d.getNumOfEqu());
  const double at[] = {1242.78, 1241.09, 1251.03, 1355.15, 1610.81};
  EXPECT_NEAR(at[0], segmentValue(d, 0, 0), 0.005);
  for (int k = 1; k < 4; ++k) {
    EXPECT_NEAR(at[k], segmentValue(d, k - 1, d.getTemperature(k)), 0.005) << k;
    EXPECT_NEAR(at[k], segmentValue(d, k, d.getTemperature(k)), 0.005) << k;
  }
  EXPECT_NEAR(at[4], segmentValue(d, 3, 0.15), 0.005);
  const std::string unknown = str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR);
  for (auto s : {std::make_tuple(EUTECTIC, 0), std::make_tuple(CO30, 0), std::make_tuple(CO30, 1)}) {
    const long uid = std::get<0>(s);
    const int phase = std::get<1>(s);
    EXPECT_EQ(1e10, a().at(uid, SSC, phase, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
    EXPECT_NE(std::string::npos, a().orientationLabel(uid, SSC, phase, 0).find(unknown)) << uid;
  }
  DataTest::forEachDataSet(a().byId(EUTECTIC), [&](int p, int, int, const BlockOfData& s) {
    EXPECT_EQ("956", str(s.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ(973.15, a().at(EUTECTIC, SSC, 0, 4).getRefTemperatureK());
  EXPECT_EQ(1e-06, a().at(EUTECTIC, SSC, 0, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The refractory alloy: its compressive yield aged at 600 C is the source's
// curve, version 958 on every set; tension lies near compression.
TEST(HighEntropyAlloysP02_Cantor, RefractoryAlloyYieldUpTo1200C) {
  const BlockOfData& y = a().at(REFRACTORY, P::COMP_YIELD_STRENGTH, 0, 0);
  EXPECT_NEAR(1707.20, segmentValue(y, 0, 293), 0.005);
  EXPECT_NEAR(679.13, segmentValue(y, 0, 1073), 0.005);
  EXPECT_NEAR(679.13, segmentValue(y, 1, 1073), 0.005);
  EXPECT_NEAR(99.64, segmentValue(y, 1, 1473.16), 0.005);
  EXPECT_EQ("aged $$800C$$", a().orientationLabel(REFRACTORY, P::COMP_YIELD_STRENGTH, 0, 1));
  DataTest::forEachDataSet(a().byId(REFRACTORY), [&](int p, int, int o, const BlockOfData& s) {
    EXPECT_EQ("958", str(s.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(p == P::COMP_YIELD_STRENGTH ? 0.0004 : 0.00033, s.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p << " " << o;
    for (int k = 1; k < s.getNumOfEqu(); ++k)
      EXPECT_NEAR(segmentValue(s, k - 1, s.getTemperature(k)), segmentValue(s, k, s.getTemperature(k)), 0.01) << p << " " << o;
  });
}

// The expansion family of the Co-Fe-Cr-Ni alloy, derived from one dL/L.
TEST(HighEntropyAlloysP02_Cantor, ExpansionFamilyFollowsItsLinearExpansion) {
  const BlockOfData& dll = a().at(CO29, P::DL_L, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_NEAR(0, DataTest::curveValue(dll, 293), 2e-7);
  EXPECT_NEAR(0.0199636, DataTest::curveValue(dll, 1290), 1e-7);
  EXPECT_NEAR(1.62227e-05, DataTest::curveValue(a().at(CO29, P::MTE, 0), 283), 1e-10);
  EXPECT_NEAR(1.62352e-05, DataTest::curveValue(a().at(CO29, P::CTE, 0), 293), 1e-10);
  EXPECT_NEAR(8.2903, DataTest::curveValue(a().at(CO29, P::DENSITY, 0), 293), 1e-4);
  EXPECT_NEAR(7.8130, DataTest::curveValue(a().at(CO29, P::DENSITY, 0), 1290), 1e-4);
  // The sets with an empty note.
  for (int i = 0; i < 12; ++i)
    DataTest::forEachDataSet(a().record(i), [&](int p, int, int, const BlockOfData& d) {
      const long uid = a().record(i).getUniqueID();
      const bool empty = (uid == CANTOR && (p == P::DENSITY || p == P::POISSONS_RATIO || p == P::SHEAR_MODULUS ||
                                            p == P::ELASTIC_MODULUS)) ||
                         (uid == CO29 && p == P::DL_L);
      EXPECT_EQ(empty, d.note.length() == 0) << uid << " " << p;
    });
}

}  // namespace
