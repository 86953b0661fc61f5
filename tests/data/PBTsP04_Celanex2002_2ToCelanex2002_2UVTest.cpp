// Celanex 2002-2 and its variants 2002-2 FC and 2002-2 UV
// (zDefinePBTsP04): records and counts, 2002-2's designation, references
// and versions, the resistivity pairs, the elongations, 2002-2 FC's yield
// strength against temperature met by its stress-strain curves, 2002-2's
// stress-strain curves by temperature and the melt viscosities.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "catalog/TempConversion.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C2002_2 = 3357, FC = 12976, UV = 12977;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              VISC = P::APPARENT_VISCOSITY, YS = P::YIELD_STRENGTH;

const PBTs& run() { return classRun(4, 3); }

// clang-format off
const Record RECORDS[] = {
    {C2002_2, "Celanex 2002-2",    333.15, 498.15, 0, 21, 9},
    {FC,      "Celanex 2002-2 FC", 333.15, 498.15, 0, 19, 8},
    {UV,      "Celanex 2002-2 UV", 333.15, 498.15, 0, 12, 9},
};
// clang-format on

TEST(PBTsP04_Celanex2002_2ToCelanex2002_2UV, AppendsThreeGradesWithoutASeparator) {
  expectRecords(run(), RECORDS);
  const auto astm = (MaterialStandardsEnums::MaterialStandardsTypes)4;
  const std::string other = str(run().byId(C2002_2).getOtherNames());
  std::string tail = other.substr(other.rfind(") ") + 2);
  tail.erase(std::remove(tail.begin(), tail.end(), ' '), tail.end());
  EXPECT_EQ(tail, str(run().byId(C2002_2).getMaterialStandard(astm)));
  for (long uid : {FC, UV}) {
    EXPECT_EQ("", str(run().byId(uid).getMaterialStandard(astm))) << uid;
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  EXPECT_EQ(0u,
            str(run().byId(UV).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.8")) + ", Vicat"));
}

// 2002-2 cites the polyester manual for its modulus, yield strength,
// flexural values, resistivity pair and most stress-strain curves, its own
// data sheet by name for its 60 C curve, melt viscosities and dielectric
// lines, both for its 120 C curve; every other set cites the data sheet.
// The surface resistivities carry "992", every other set the default.
TEST(PBTsP04_Celanex2002_2ToCelanex2002_2UV, ReferencesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    own = "Celanex 2002-2 datasheet, Celanese",
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {C2002_2, FC, UV})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      std::string want = sheet;
      if (uid == C2002_2) {
        if (p == P::ELASTIC_MODULUS || p == YS || p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH || p == RES ||
            p == COND || (p == SS && o != 3 && o != 5))
          want = manual;
        if (p == VISC || p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR ||
            (p == SS && o == 3))
          want = own;
        if (p == SS && o == 5) want = manual + ", and " + own;
      }
      EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
      EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << o;
    });
}

// The resistivity pairs, 1e13 ohm-m, noted by their standard alone: 2002-2's
// at phase level to IEC 60093, the variants' at orientation 0 named after
// IEC 62631-3-1; the surface resistivities 1e15 ohm at phase level.
TEST(PBTsP04_Celanex2002_2ToCelanex2002_2UV, ResistivityPairsNotedByTheirStandard) {
  expectResistivityValuePair(run(), C2002_2, 1e13, -1);
  EXPECT_EQ("IEC(60093)IEC", str(run().at(C2002_2, RES, 0).note));
  for (long uid : {FC, UV}) {
    expectResistivityValuePair(run(), uid, 1e13, 0);
    EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(uid, RES, 0, 0).note)) << uid;
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(uid, RES, 0, 0)) << uid;
  }
  for (long uid : {C2002_2, FC, UV}) EXPECT_NEAR(1e15, run().value(uid, SR, 0, -1, 293.15), 1e6) << uid;
  EXPECT_EQ("IEC(60093)IEC", str(run().at(C2002_2, SR, 0).note));
  EXPECT_EQ(str(run().at(FC, SR, 0).note), str(run().at(UV, SR, 0).note));
}

// The elongations: 4 % at yield for all three, 220 % at break for 2002-2
// and a minimum of 50 % for the variants; the yield strength 60 MPa for
// 2002-2 and 2002-2 UV, 2002-2 FC's a curve from 56.27 MPa at 293 K
// through 31.79 MPa at 333 K from both segments to 19.97 MPa at 393.16 K.
TEST(PBTsP04_Celanex2002_2ToCelanex2002_2UV, ElongationsAndYieldStrength) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : {C2002_2, FC, UV}) EXPECT_NEAR(4, run().value(uid, EL, 0, 1, 293.15), 1e-9) << uid;
  EXPECT_NEAR(220, run().value(C2002_2, EL, 0, 0, 293.15), 1e-9);
  EXPECT_EQ(std::string::npos, str(run().at(C2002_2, EL, 0, 0).note).find(minimum));
  for (long uid : {FC, UV}) {
    EXPECT_NEAR(50, run().value(uid, EL, 0, 0, 293.15), 1e-9) << uid;
    EXPECT_NE(std::string::npos, str(run().at(uid, EL, 0, 0).note).find(minimum)) << uid;
  }
  for (long uid : {C2002_2, UV}) EXPECT_NEAR(60, run().value(uid, YS, 0, 0, 293.15), 1e-9) << uid;
  EXPECT_NEAR(56.27, run().value(FC, YS, 0, 0, 293), 0.01);
  EXPECT_NEAR(31.788, run().value(FC, YS, 0, 0, 333 - 1e-9), 0.01);
  EXPECT_NEAR(31.788, run().value(FC, YS, 0, 0, 333 + 1e-9), 0.01);
  EXPECT_NEAR(19.97, run().value(FC, YS, 0, 0, 393.16), 0.01);
}

// 2002-2's stress-strain curves to ISO 527 at an unstated speed, stopped
// before fracture at -40 to 120 C; 2002-2 FC's at 50 mm/min to the yield,
// each ending within 1 % of its yield strength curve at the test
// temperature.  From the origin; two-segment curves meet; hotter, the
// stress at 2 % strain is lower.
TEST(PBTsP04_Celanex2002_2ToCelanex2002_2UV, StressStrainCurvesByTemperature) {
  const double c2002[] = {-40, 0, 23, 60, 80, 120}, cFC[] = {23, 60, 120};
  EXPECT_EQ("ISO 527", run().phaseLabel(C2002_2, SS, 0));
  EXPECT_EQ(nullptr, run().find(C2002_2, SS, 0, 6));
  const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C2002_2, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(c2002[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at $$" + std::to_string((int)c2002[o]) + "C$$, " + stop,
              run().orientationLabel(C2002_2, SS, 0, o));
    EXPECT_NEAR(0.0, run().value(C2002_2, SS, 0, o, 0), 1e-12);
    if (d.getNumOfEqu() == 2) {
      const double x1 = d.getTemperature(1);
      EXPECT_NEAR(run().value(C2002_2, SS, 0, o, x1 - 1e-9), run().value(C2002_2, SS, 0, o, x1 + 1e-9), 0.05);
    }
    if (o > 0) {
      EXPECT_LT(run().value(C2002_2, SS, 0, o, 0.02), run().value(C2002_2, SS, 0, o - 1, 0.02));
    }
  }
  expectStressStrainAtSpeed(run(), FC, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN, cFC);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(FC, SS, 0, o);
    const double ys = run().value(FC, YS, 0, 0, d.getRefTemperatureK());
    EXPECT_NEAR(ys, run().value(FC, SS, 0, o, d.getTemperature(d.getNumOfEqu())), 0.01 * ys) << o;
  }
  EXPECT_EQ(nullptr, run().find(UV, SS, 0, 0));
}

// The melt viscosities at 250, 260 and 270 C, phase 1, an empty note, the
// test temperature their reference: 2002-2's 260 C curve 262.5 Pa-s at
// 100 1/s and 188.6 Pa-s at 914 1/s from both segments; every curve falls
// with the shear rate, and at a given rate the hotter melt is the thinner,
// 2002-2 FC's below 2002-2's.
TEST(PBTsP04_Celanex2002_2ToCelanex2002_2UV, MeltViscosities) {
  const double celsius[] = {250, 260, 270};
  for (long uid : {C2002_2, FC}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, VISC, 1));
    EXPECT_EQ(nullptr, run().find(uid, VISC, 1, 3));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(uid, VISC, 1, o);
      EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$", run().orientationLabel(uid, VISC, 1, o));
      EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(3, d.getEquationType());
      EXPECT_EQ("", str(d.note));
      EXPECT_EQ(100.0, d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(d.getNumOfEqu()));
      for (double g = 100; g < 10000; g *= 1.5) {
        EXPECT_GT(run().value(uid, VISC, 1, o, g), run().value(uid, VISC, 1, o, g * 1.5)) << o << " at " << g;
        if (o > 0) {
          EXPECT_LT(run().value(uid, VISC, 1, o, g), run().value(uid, VISC, 1, o - 1, g)) << o << " at " << g;
        }
      }
      EXPECT_LT(run().value(FC, VISC, 1, o, 1000), run().value(C2002_2, VISC, 1, o, 1000)) << o;
    }
  }
  EXPECT_NEAR(262.54, run().value(C2002_2, VISC, 1, 1, 100), 0.01);
  EXPECT_NEAR(188.61, run().value(C2002_2, VISC, 1, 1, 914 - 1e-9), 0.01);
  EXPECT_NEAR(188.61, run().value(C2002_2, VISC, 1, 1, 914 + 1e-9), 0.01);
  EXPECT_EQ(nullptr, run().find(UV, VISC, 1, 0));
}

// The expansion and density: 2002-2 and 2002-2 FC 1.1e-4 1/K in the flow
// and 1.27e-4 across it, 1.3101 g/cm3 at 293 K; 2002-2 UV 1.1e-4 and
// 1.2e-4, 1.3100 g/cm3; the dielectric lines 4.0 at 100 Hz and 3.5 at
// 1 MHz, 0.0014 and 0.022.
TEST(PBTsP04_Celanex2002_2ToCelanex2002_2UV, ExpansionDensityAndDielectricLines) {
  for (long uid : {C2002_2, FC, UV}) {
    const double tra = uid == UV ? 1.2e-4 : 1.27e-4;
    expectDataSheetExpansion(run(), uid, 1.1e-4, tra, uid == UV ? 1.3100 : 1.3101);
    expectDielectricAt23C(run(), uid, 4.0, 3.5, 0.0014, 0.022);
  }
}

}  // namespace
