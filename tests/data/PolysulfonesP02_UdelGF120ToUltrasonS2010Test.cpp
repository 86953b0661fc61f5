// Udel GF-120 and GF-130 and, after a separator, Ultrason S 2010
// (zDefinePolysulfonesP02): records and counts, the mended composition
// and density of Ultrason S 2010, the resistivity pairs, the glass fibre
// grades' elastic constants, expansion and moduli by glass content,
// GF-120's melt viscosity, and Ultrason S 2010's expansion, isochronous
// creep, creep strength and transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolysulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace PolysulfonesTest;

constexpr long GF110 = 3069, GF120 = 3070, GF130 = 3071, S2010 = 3211;
constexpr int DLL = P::DL_L, CTE = P::CTE, MTE = P::MTE, AV = P::APPARENT_VISCOSITY, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH, TR = P::TRANSMISSION_VS_WL;

const Run& run() { return classRun(2, 4); }
const Run& p01() { return classRun(1, 6); }

// clang-format off
const Record RECORDS[] = {
    {GF120, "Udel GF-120",     458.1, 0, 20, 20, 8},
    {GF130, "Udel GF-130",     458.1, 0, 30, 17, 7},
    {-1,    "-----",           0,     0, 0,  0,  0},
    {S2010, "Ultrason S 2010", 460.1, 0, 0,  22, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, AppendsThreeGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("20% glass fiber reinforced, PSU Polysulfone", text(run().record(0).getOtherNames()));
  EXPECT_EQ("30% glass fiber reinforced, PSU Polysulfone", text(run().record(1).getOtherNames()));
}

// Ultrason S 2010 is filed as a PSU; its composition names the polysulfone
// (the source's text named the polyethersulfone), its other names keep the
// source's wording.
TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, UltrasonS2010CompositionNamesThePolysulfone) {
  const Material& m = run().record(3);
  EXPECT_EQ(PSU_TYPE, (int)m.getGenericPolymerType());
  const std::string composition = text(m.getComposition());
  EXPECT_NE(std::string::npos, composition.find("PSU (polysulfone)"));
  EXPECT_EQ(std::string::npos, composition.find("polyethersulfone"));
  EXPECT_EQ("non-reinforced, PES Polyethersulfone PSU", text(m.getOtherNames()));
}

// One literal each for resistivity and conductivity; Ultrason S 2010's a
// limit to IEC 60093 and its surface resistivity under the minimum word;
// surfaces at 992, the transmission at 988, the rest at the default.
TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, ResistivityPairsAndVersions) {
  PolymerGradesTest::expectResistivityPairOf(run(), GF120, 2e14, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), GF130, 2e14, -1);
  EXPECT_EQ("IEC(60093)IEC", expectLimitResistivityPair(run(), S2010, 1e11, true));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
            text(run().at(S2010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  const double surface[] = {4e15, 6e15, 0, 1e14};
  for (int i : {0, 1, 3}) {
    const long uid = run().record(i).getUniqueID();
    EXPECT_EQ(surface[i], run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      const char* want = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : p == TR ? "988" : "948";
      EXPECT_EQ(want, text(d.getAddEditHistoryVersionStr())) << uid << ": " << p << "|" << q << "|" << r;
    });
  }
}

// The shear and bulk moduli are those of the room temperature modulus and
// Poisson's ratio; the more glass, the stiffer, the stronger, the denser
// and the lower the expansion along the flow, from GF-110 to GF-130.
TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, GlassFibreGradesByGlassContent) {
  for (long uid : {GF120, GF130}) {
    SCOPED_TRACE(uid);
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
                 v = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(e / (2 * (1 + v)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 2e-3 * e);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 2e-3 * e);
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(0.0, run().value(uid, DLL, 0, o, 293), 2e-5) << o;
    }
    const BlockOfData& e2 = run().at(uid, P::ELASTIC_MODULUS, 0);
    ASSERT_EQ(2, e2.getNumOfEqu());
    const double x = e2.getTemperature(1);
    EXPECT_NEAR(run().value(uid, P::ELASTIC_MODULUS, 0, -1, x - 1e-9),
                run().value(uid, P::ELASTIC_MODULUS, 0, -1, x + 1e-9), 0.02);
  }
  for (int p :
       {(int)P::ELASTIC_MODULUS, (int)P::FLEXURAL_MODULUS, (int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::DENSITY}) {
    SCOPED_TRACE(p);
    EXPECT_LT(p01().value(GF110, p, 0, -1, 296), run().value(GF120, p, 0, -1, 296));
    EXPECT_LT(run().value(GF120, p, 0, -1, 296), run().value(GF130, p, 0, -1, 296));
  }
  EXPECT_GT(p01().value(GF110, CTE, 0, 0, 296), run().value(GF120, CTE, 0, 0, 296));
  EXPECT_GT(run().value(GF120, CTE, 0, 2, 296), run().value(GF130, CTE, 0, 2, 296));
  EXPECT_EQ(nullptr, run().find(GF130, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().find(GF130, AV, 1, 0));
}

TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, GF120MeltViscosity) {
  expectViscosityByTemperature(run(), GF120, {320, 340, 360});
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(10000.0, run().at(GF120, AV, 1, o).getTemperature(1)) << o;
    EXPECT_EQ("ISO(11403-2)ISO", text(run().at(GF120, AV, 1, o).note)) << o;
  }
}

// Ultrason S 2010's dL/L is zero at 293 K, its CTE the slope and its mean
// CTE the secant from 293 K, to 180 C.
TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, UltrasonS2010Expansion) {
  EXPECT_NEAR(0.0, run().value(S2010, DLL, 0, -1, 293), 1e-6);
  for (double t = 300; t <= 453; t += 25) {
    SCOPED_TRACE(t);
    const double dll = run().value(S2010, DLL, 0, -1, t);
    EXPECT_NEAR(run().value(S2010, DLL, 0, -1, t + 0.5) - run().value(S2010, DLL, 0, -1, t - 0.5),
                run().value(S2010, CTE, 0, -1, t), 1e-8);
    EXPECT_NEAR(dll / (t - 293), run().value(S2010, MTE, 0, -1, t), 1e-8);
  }
  EXPECT_EQ(453.16, run().at(S2010, P::DENSITY, 0).getTemperature(1));
}

// The density follows the expansion from 1.24 g/cm3 at 293 K, the
// unreinforced grade's (the brochure's curve started from the 30 % glass
// fibre grade's 1.46), below every glass fibre Udel grade's.
TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, UltrasonS2010DensityIsTheUnreinforcedGrades) {
  const double rho0 = run().value(S2010, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(1.24, rho0, 1e-4);
  for (double t = 320; t <= 453; t += 40) {
    const double dll = run().value(S2010, DLL, 0, -1, t);
    EXPECT_NEAR(rho0 / std::pow(1 + dll, 3), run().value(S2010, P::DENSITY, 0, -1, t), 2e-3) << t;
  }
  EXPECT_LT(rho0, run().value(GF120, P::DENSITY, 0, -1, 293));
}

// Thirteen loading times from 0.1 to 100000 h at 23 C, the thousands with
// separators, each softer at 0.5 % strain and reaching further; the
// creep strength of 1 and 1.5 % plastic strain.
TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, UltrasonS2010CreepData) {
  const char* texts[] = {"0.1", "0.3",   "1",     "3",      "10",     "30",     "100",
                         "300", "1,000", "3,000", "10,000", "30,000", "100,000"};
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  for (int o = 0; o < 13; ++o) {
    expectIsochronousAt(run(), S2010, 0, o, texts[o], hours[o], 23);
    if (o > 0) {
      EXPECT_LT(run().value(S2010, IC, 0, o, 0.005), run().value(S2010, IC, 0, o - 1, 0.005)) << o;
      EXPECT_GT(run().at(S2010, IC, 0, o).getTemperature(1), run().at(S2010, IC, 0, o - 1).getTemperature(1)) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(S2010, IC, 0, 13));
  const char* levels[] = {"1% ", "1.5% "};
  const double extra[] = {1, 1.5}, from[] = {0.1, 10000};
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData& d = run().at(S2010, CS, phase, 0);
    EXPECT_EQ(levels[phase] + text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(S2010, CS, phase));
    EXPECT_EQ(extra[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(from[phase], d.getTemperature(0));
    EXPECT_EQ(100000.0, d.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  }
  EXPECT_GT(run().value(S2010, CS, 1, 0, 30000), run().value(S2010, CS, 0, 0, 30000));
}

// The transmission of a 2 mm plate at 20 C, five pieces from 325 to 745 nm
// that meet, between 0 and 1.
TEST(PolysulfonesP02_UdelGF120ToUltrasonS2010, UltrasonS2010Transmission) {
  const BlockOfData& d = run().at(S2010, TR, 0, 0);
  expectTransmissionPieces(run(), S2010, 0, 5, 325, 745, 330);
  EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, d.getRefTemperatureK());
}

}  // namespace
