// The Udel P-1700 grades and P-1710 (zDefinePolysulfonesP00): records and
// counts, the resistivity pairs, P-1700's elastic constants, expansion in
// three orientations shared with P-1710, specific heat, melt viscosity,
// specific volume by pressure and dielectric lines, and P-1700 NT11's
// optical data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolysulfonesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace PolysulfonesTest;

constexpr long P1700 = 3068, LCD = 12879, NT11 = 17386, P1710 = 12643;
constexpr int DLL = P::DL_L, CTE = P::CTE, MTE = P::MTE, SV = P::SPECIFIC_VOLUME, TR = P::TRANSMISSION_VS_WL,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(0, 4); }

// clang-format off
const Record RECORDS[] = {
    {P1700, "Udel P-1700",      458.1, 0, 0, 41, 8},
    {LCD,   "Udel P-1700 LCD",  458.1, 0, 0, 6,  6},
    {NT11,  "Udel P-1700 NT11", 458.1, 0, 0, 4,  0},
    {P1710, "Udel P-1710",      458.1, 0, 0, 12, 8},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolysulfonesP00_UdelP1700Grades, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", text(run().record(2).getMaterialNote()));
  EXPECT_EQ(text(run().record(1).getMaterialNote()), text(run().record(3).getMaterialNote()));
  const std::string note = text(run().record(0).getMaterialNote()), tail = text(run().record(1).getMaterialNote());
  EXPECT_EQ(0u, note.find(text(UserLabels::getULFlammability("HB", "", "0.51-1.5 mm", 160))));
  EXPECT_EQ(note.size() - tail.size(), note.find(tail));
}

// One literal each for resistivity and conductivity; P-1700's surface
// resistivity at its own version, every other set at the default but
// NT11's optical sets.
TEST(PolysulfonesP00_UdelP1700Grades, ResistivityPairsAndVersions) {
  const double volume[] = {3e14, 5e14, 5e14};
  const long grades[] = {P1700, LCD, P1710};
  for (int i = 0; i < 3; ++i) PolymerGradesTest::expectResistivityPairOf(run(), grades[i], volume[i], -1);
  EXPECT_EQ(4e15, run().value(P1700, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  const BlockOfData& surface = run().at(P1700, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  for (int i = 0; i < 4; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      const char* want = &d == &surface ? "992" : i == 2 ? "988" : "948";
      EXPECT_EQ(want, text(d.getAddEditHistoryVersionStr())) << i << ": " << p << "|" << q << "|" << r;
    });
  }
}

// The shear and bulk moduli are those of the room temperature modulus and
// Poisson's ratio; the diffusivity the conductivity over specific heat
// (J/g-K) and density.
TEST(PolysulfonesP00_UdelP1700Grades, P1700ElasticConstantsAndDiffusivity) {
  const double e = run().value(P1700, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = run().value(P1700, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(P1700, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-3 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(P1700, P::BULK_MODULUS, 0, -1, 293.15), 1e-3 * e);
  const double k = run().value(P1700, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               rho = run().value(P1700, P::DENSITY, 0, -1, 296),
               cp = run().value(P1700, P::SPECIFIC_HEAT, 0, -1, 296) * 4.184;
  EXPECT_NEAR(k / (rho * cp), run().value(P1700, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 0.03 * k / (rho * cp));
}

// P-1710 carries P-1700's expansion and density: the same texts in every
// orientation, the parallel and transverse notes naming P-1700; dL/L is
// zero at 293 K, the weighted curve between the two directions.
TEST(PolysulfonesP00_UdelP1700Grades, ExpansionInThreeOrientationsSharedByP1710) {
  for (int o = 0; o < 3; ++o) {
    for (int p : {DLL, CTE, MTE}) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData &a = run().at(P1700, p, 0, o), &b = run().at(P1710, p, 0, o);
      EXPECT_EQ(text(a.getEquation(0)), text(b.getEquation(0)));
      EXPECT_EQ(run().orientationLabel(P1700, p, 0, o), run().orientationLabel(P1710, p, 0, o));
      const std::string same = ", same data as given for P-1700";
      EXPECT_EQ(o < 2, text(b.note).find(same) != std::string::npos);
      if (o == 2) {
        EXPECT_EQ(text(a.note), text(b.note));
      }
    }
    EXPECT_NEAR(0.0, run().value(P1700, DLL, 0, o, 293), 2e-5) << o;
  }
  for (double t : {273.0, 330.0, 397.0}) {
    const double par = run().value(P1700, DLL, 0, 0, t), trv = run().value(P1700, DLL, 0, 1, t),
                 ave = run().value(P1700, DLL, 0, 2, t);
    EXPECT_LE(std::min(par, trv) - 1e-5, ave) << t;
    EXPECT_GE(std::max(par, trv) + 1e-5, ave) << t;
  }
  EXPECT_EQ(text(run().at(P1700, P::DENSITY, 0).getEquation(0)), text(run().at(P1710, P::DENSITY, 0).getEquation(0)));
  // LCD's limited data: a constant 56e-6 1/K parallel to the flow.
  EXPECT_EQ(56e-6, run().value(LCD, CTE, 0, 0, 330));
  EXPECT_NEAR(56e-6 * 80, run().value(LCD, DLL, 0, 0, 373), 1e-9);
  EXPECT_EQ(373.16, run().at(LCD, DLL, 0, 0).getTemperature(1));
}

// The specific heat steps up at the glass transition, 458 K.
TEST(PolysulfonesP00_UdelP1700Grades, SpecificHeatStepsAtTheGlassTransition) {
  const BlockOfData& cp = run().at(P1700, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, cp.getNumOfEqu());
  EXPECT_EQ(458.0, cp.getTemperature(1));
  EXPECT_GT(run().value(P1700, P::SPECIFIC_HEAT, 0, -1, 458.01),
            run().value(P1700, P::SPECIFIC_HEAT, 0, -1, 457.99) + 0.03);
}

TEST(PolysulfonesP00_UdelP1700Grades, MeltViscosityFrom340To400C) {
  expectViscosityByTemperature(run(), P1700, {340, 360, 380, 400});
  EXPECT_EQ(nullptr, run().find(P1710, P::APPARENT_VISCOSITY, 1, 0));
}

// Nineteen pressures from 0.1 to 180 MPa, one phase each, the pressure in
// the label and the extra value; each melt curve ends at 573.16 K and
// starts the higher the pressure; the volume rises with temperature and,
// at 573.16 K, falls with pressure.
TEST(PolysulfonesP00_UdelP1700Grades, SpecificVolumeByPressure) {
  double previous = 1e10;
  for (int phase = 0; phase < 19; ++phase) {
    const double mpa = phase == 0 ? 0.1 : 10.0 * phase;
    SCOPED_TRACE(mpa);
    const BlockOfData& d = run().at(P1700, SV, phase);
    EXPECT_EQ("tested at " + text(UserLabels::getSpecificVolumeLabel(mpa)), run().phaseLabel(P1700, SV, phase));
    EXPECT_EQ(mpa, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double lo = mpa <= 40 ? 461 : mpa <= 60 ? 490 : mpa <= 100 ? 511 : mpa <= 160 ? 532 : 552;
    EXPECT_EQ(lo, d.getTemperature(0));
    EXPECT_EQ(573.16, d.getTemperature(1));
    EXPECT_LT(run().value(P1700, SV, phase, -1, lo), run().value(P1700, SV, phase, -1, 573.16));
    const double hot = run().value(P1700, SV, phase, -1, 573.16);
    EXPECT_LT(hot, previous);
    previous = hot;
  }
  EXPECT_EQ(nullptr, run().find(P1700, SV, 19));
}

// P-1700 and P-1700 LCD share their permittivity, not their dissipation
// factor; P-1710's lines are both in ln f, its dissipation factor in two
// pieces that meet at 1 kHz.
TEST(PolysulfonesP00_UdelP1700Grades, DielectricLines) {
  EXPECT_EQ(text(run().at(P1700, DK, 0, 0).getEquation(1)), text(run().at(LCD, DK, 0, 0).getEquation(1)));
  EXPECT_NE(text(run().at(P1700, DF, 0, 0).getEquation(0)), text(run().at(LCD, DF, 0, 0).getEquation(0)));
  for (long uid : {P1700, LCD, P1710}) {
    for (int p : {DK, DF}) {
      EXPECT_EQ(TempConversion::convertCtoK(23), run().at(uid, p, 0, 0).getRefTemperatureK()) << uid << " " << p;
    }
  }
  const BlockOfData& df = run().at(P1710, DF, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, df.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(P1710, DK, 0, 0).getEquationType());
  EXPECT_NEAR(run().value(P1710, DF, 0, 0, 999.999), run().value(P1710, DF, 0, 0, 1000.001), 1e-6);
  EXPECT_NEAR(run().value(P1700, DK, 0, 0, 999.999), run().value(P1700, DK, 0, 0, 1000.001), 1e-3);
}

// NT11: the refractive index falling over the visible at 25 C, and the
// transmission of three plates, one phase per thickness, the thinner the
// clearer at 600 nm; three pieces that meet.
TEST(PolysulfonesP00_UdelP1700Grades, P1700NT11OpticalData) {
  const BlockOfData& ri = run().at(NT11, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(TempConversion::convertCtoK(25), ri.getRefTemperatureK());
  EXPECT_GT(run().value(NT11, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 486),
            run().value(NT11, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 656));
  const char* mm[] = {"3.2", "2.5", "1.7"};
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(mm[phase]);
    const BlockOfData& d = run().at(NT11, TR, phase, 0);
    EXPECT_EQ(std::string("LL(") + mm[phase] + " mm)LL thick", run().phaseLabel(NT11, TR, phase));
    EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_23C_ASTM_D1003_TRANSMISSION, d.getRefTemperatureK());
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(390.0, d.getTemperature(0));
    EXPECT_EQ(730.0, d.getTemperature(3));
    for (int i = 1; i < 3; ++i) {
      const double x = d.getTemperature(i);
      EXPECT_NEAR(run().value(NT11, TR, phase, 0, x - 1e-6), run().value(NT11, TR, phase, 0, x + 1e-6), 0.01) << x;
    }
    if (phase > 0) {
      EXPECT_GT(run().value(NT11, TR, phase, 0, 600), run().value(NT11, TR, phase - 1, 0, 600));
    }
  }
}

}  // namespace
