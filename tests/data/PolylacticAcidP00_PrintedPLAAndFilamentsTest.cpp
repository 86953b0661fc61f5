// Generic PLA, PLA with 1 wt% graphene and the printed filaments
// (zDefinePolylacticAcidP00): records and counts, versions; the printed
// PLA's in-plane expansion and density, the three studies' phases and
// raster orientations, moduli from E and v, strain rates, the
// stress-strain curves from zero with their pieces meeting; the thermal
// group of every filament and the UltiMaker data sheet's build
// orientations.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolylacticAcidTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolylacticAcidTest;

constexpr long PLA = 15129, GRAPHENE = 15130, RED = 15586, BLUE = 15587, LAVA = 15588, CONDUCTIVE = 15589,
               TOUGH = 15585;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(0, 8); }

// clang-format off
const Record RECORDS[] = {
    {PLA,        "PLA",                                   332.15, 408.15, 0, 24, 18},
    {GRAPHENE,   "PLA + 1 wt% graphene",                  0,      408.15, 1, 3,  21},
    {-1,         "-----",                                 0,      0,      0, 0,  0},
    {RED,        "Devil Design PLA Red",                  0,      0,      0, 13, 9},
    {BLUE,       "Devil Design PLA Super Blue",           0,      0,      0, 13, 0},
    {LAVA,       "Hello3d PLA LAVA (CY190415)",           0,      0,      0, 13, 9},
    {CONDUCTIVE, "Proto-pasta PLA Conductive (CDP12805)", 0,      0,      0, 13, 9},
    {TOUGH,      "UltiMaker PLA Tough White",             332.25, 424.95, 0, 13, 28},
};
// clang-format on

// No set carries the default version; the separator carries no data.
TEST(PolylacticAcidP00_PrintedPLAAndFilaments, AppendsTwoGradesASeparatorAndFiveFilaments) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(-1, run().record(2).getUniqueID());
  for (int i = 0; i < 8; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_NE(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()))
          << i << ": " << p << "|" << q << "|" << r;
      EXPECT_EQ(0, (int)d.getEquationType()) << i << ": " << p << "|" << q << "|" << r;
    });
  }
  EXPECT_EQ("", str(run().byId(PLA).getComposition()));
  EXPECT_NE("", str(run().byId(CONDUCTIVE).getComposition()));
  EXPECT_EQ("thermochromatic", str(run().byId(LAVA).getMaterialNote()));
  EXPECT_NE(
      std::string::npos,
      str(run().byId(TOUGH).getMaterialNote()).find(str(UserLabels::DC_DF_single_value("1 MHz", "2.62", "0.014"))));
}

// The printed PLA's density is a phase-level set beside the expansion at
// orientation 0; the mean coefficient's note keeps the source's garbled
// head, its tail the coefficient's; dL/L zero near 293 K, the coefficient
// its slope, the density 1.24 g/cm3 at 293 K falling along it.
TEST(PolylacticAcidP00_PrintedPLAAndFilaments, InPlaneExpansionAndDensity) {
  EXPECT_EQ("15129|24|0|-1", str(run().at(PLA, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ("xy (in-plane) direction", run().orientationLabel(PLA, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(PLA, p, 0, 1)) << p;
  }
  const std::string dll = str(run().at(PLA, P::DL_L, 0, 0).note), cte = str(run().at(PLA, P::CTE, 0, 0).note),
                    mte = str(run().at(PLA, P::MTE, 0, 0).note);
  EXPECT_EQ(dll + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), cte);
  const std::string head = "measured in the xy (in-plane) direction, approximate values, ";
  ASSERT_EQ(0u, cte.find(head));
  EXPECT_EQ(std::string::npos, mte.find(head));
  EXPECT_EQ(cte.substr(head.size()), mte.substr(mte.size() - (cte.size() - head.size())));
  EXPECT_NEAR(0.0, run().value(PLA, P::DL_L, 0, 0, 293), 2e-4);
  for (double t = 240; t < 318; t += 10) {
    EXPECT_NEAR(run().value(PLA, P::DL_L, 0, 0, t + 0.5) - run().value(PLA, P::DL_L, 0, 0, t - 0.5),
                run().value(PLA, P::CTE, 0, 0, t), 1e-9)
        << t;
  }
  EXPECT_NEAR(1.24, run().value(PLA, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_GT(run().value(PLA, P::DENSITY, 0, -1, 240), run().value(PLA, P::DENSITY, 0, -1, 318));
}

// The three studies as phases of the modulus; the tensile strength only
// from the raster study; its elongations without a strain rate, its other
// values at 0.0079 1/s.
TEST(PolylacticAcidP00_PrintedPLAAndFilaments, StudiesAndRasterOrientations) {
  const std::string fff = str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS);
  EXPECT_EQ(fff + ", Quarnby et al.", run().phaseLabel(PLA, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(fff + ", Ostrek et al.", run().phaseLabel(PLA, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(fff + ", Pandry et al.", run().phaseLabel(PLA, P::ELASTIC_MODULUS, 2));
  EXPECT_EQ(fff + ", Ostrek et al.", run().phaseLabel(PLA, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(nullptr, run().find(PLA, P::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  const char* RASTERS[] = {"0/90", "30/-60", "45/-45"};
  for (int o = 0; o < 3; ++o) {
    const std::string head = std::string(RASTERS[o]) + " raster orientation, ";
    EXPECT_EQ(head + str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(PLA, P::YIELD_STRENGTH, 1, o));
    EXPECT_EQ(1e10, run().at(PLA, EL, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH}) {
      EXPECT_EQ(0.0079, run().at(PLA, p, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    }
    // Along the rasters the modulus falls from 0/90 to 45/-45.
    if (o > 0) {
      EXPECT_LT(run().value(PLA, P::ELASTIC_MODULUS, 1, o, 293), run().value(PLA, P::ELASTIC_MODULUS, 1, o - 1, 293));
    }
  }
  // The V study's modulus and yield strength fall with temperature, the
  // yield strength at 20 mm/min above 0.5 mm/min; its modulus at 0.5
  // mm/min lies above the one at 20 mm/min, as the source gives it.
  for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH}) {
    for (int o = 0; o < 2; ++o) {
      EXPECT_GT(run().value(PLA, p, 0, o, 260), run().value(PLA, p, 0, o, 305)) << p;
    }
  }
  EXPECT_GT(run().value(PLA, P::YIELD_STRENGTH, 0, 0, 300), run().value(PLA, P::YIELD_STRENGTH, 0, 1, 300));
  EXPECT_LT(run().value(PLA, P::ELASTIC_MODULUS, 0, 0, 300), run().value(PLA, P::ELASTIC_MODULUS, 0, 1, 300));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(0.5)), run().orientationLabel(PLA, P::ELASTIC_MODULUS, 0, 1));
}

// Shear and bulk moduli from E and v: the V study's from one modulus near
// its room-temperature curve; the graphene grade's of each raster's own E
// and v, whose Poisson's ratio, shear and bulk labels at 30/-60 and
// 45/-45 name 20 mm/min while their notes name 5.
TEST(PolylacticAcidP00_PrintedPLAAndFilaments, ModuliFromEAndPoissonsRatio) {
  const auto at = [](long uid, int p, int ph, int o) { return run().value(uid, p, ph, o, 293); };
  const double v = at(PLA, P::POISSONS_RATIO, 0, 0), fromG = 2 * (1 + v) * at(PLA, P::SHEAR_MODULUS, 0, 0),
               fromK = 3 * (1 - 2 * v) * at(PLA, P::BULK_MODULUS, 0, 0);
  EXPECT_NEAR(fromG, fromK, 1e-3 * fromG);
  EXPECT_NEAR(at(PLA, P::ELASTIC_MODULUS, 0, 0), fromG, 0.03 * fromG);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    const std::string note = str(run().at(PLA, p, 0, 0).note), e = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V);
    EXPECT_EQ(e, note.substr(note.size() - e.size())) << p;
    EXPECT_EQ(std::string::npos, str(run().at(GRAPHENE, p, 0, 0).note).find(e)) << p;
  }
  for (int o = 0; o < 3; ++o) {
    const double e = at(GRAPHENE, P::ELASTIC_MODULUS, 0, o), nu = at(GRAPHENE, P::POISSONS_RATIO, 0, o);
    EXPECT_NEAR(e / (2 * (1 + nu)), at(GRAPHENE, P::SHEAR_MODULUS, 0, o), 2e-3 * e) << o;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), at(GRAPHENE, P::BULK_MODULUS, 0, o), 2e-3 * e) << o;
    for (int p : {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
      const std::string label = run().orientationLabel(GRAPHENE, p, 0, o);
      EXPECT_NE(std::string::npos, label.find(str(UserLabels::getCrossHeadSpeedLabel(o == 0 ? 5 : 20)))) << p << o;
      EXPECT_NE(std::string::npos,
                str(run().at(GRAPHENE, p, 0, o).note).find(str(UserLabels::getCrossHeadSpeedNote(5))));
    }
    EXPECT_EQ(2.0, at(GRAPHENE, EL, 0, o));
  }
  const double RATES[] = {1.25, 1.7, 0.0079};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(RATES[o], run().at(GRAPHENE, EL, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

// Every engineering stress-strain curve starts from zero and its pieces
// meet; the V study's at its test temperature converted at load (-20 C
// the double sum), fracture strains shrinking from 0 to 45 C.
TEST(PolylacticAcidP00_PrintedPLAAndFilaments, StressStrainCurves) {
  for (long uid : {PLA, GRAPHENE}) {
    for (int ph = 0; ph < 3; ++ph) {
      for (int o = 0; run().find(uid, SS, ph, o); ++o) {
        SCOPED_TRACE(testing::Message() << uid << ", " << ph << ", " << o);
        const BlockOfData& d = run().at(uid, SS, ph, o);
        EXPECT_EQ(0.0, d.getTemperature(0));
        EXPECT_NEAR(0.0, valueAt(d, SS, 0), 1e-9);
        if (d.getNumOfEqu() == 2) {
          const double x = d.getTemperature(1), left = valueAt(d, SS, x - 1e-12);
          EXPECT_NEAR(left, run().value(uid, SS, ph, o, x + 1e-12), 0.02 * left);
        }
        EXPECT_GT(run().value(uid, SS, ph, o, d.getTemperature(d.getNumOfEqu())), 20.0);
      }
    }
  }
  const double CELSIUS[] = {-20, 0, 25, 35, 45};
  for (int o = 0; o < 5; ++o) {
    EXPECT_EQ(TempConversion::convertCtoK(CELSIUS[o]), run().at(PLA, SS, 0, o).getRefTemperatureK()) << o;
    if (o > 0) {
      EXPECT_LT(run().at(PLA, SS, 0, o).getTemperature(run().at(PLA, SS, 0, o).getNumOfEqu()),
                run().at(PLA, SS, 0, o - 1).getTemperature(run().at(PLA, SS, 0, o - 1).getNumOfEqu()));
    }
  }
  EXPECT_EQ("tested at $$25C$$, " + str(UserLabels::getCrossHeadSpeedMetersSecondLabel(4)) + ", " +
                str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(PLA, SS, 0, 7));
  EXPECT_EQ(200.0, run().at(PLA, SS, 0, 7).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("injection molded", run().phaseLabel(PLA, P::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_EQ("994", str(run().at(PLA, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getAddEditHistoryVersionStr()));
}

// The thermal group: 15587 without single values and with the build
// direction's mean coefficient for the average, 15589 up to 413.16 K.
TEST(PolylacticAcidP00_PrintedPLAAndFilaments, ThermalGroupOfTheFilaments) {
  expectThermalGroup(run(), RED, 333.16, 1.203, true);
  expectThermalGroup(run(), BLUE, 333.16, 1.22, false);
  expectThermalGroup(run(), LAVA, 333.16, 1.246, true);
  expectThermalGroup(run(), CONDUCTIVE, 413.16, 1.212, true);
  expectThermalGroup(run(), TOUGH, 333.16, 1.227, true);
  EXPECT_EQ(str(run().at(BLUE, P::MTE, 0, 2).getEquation(0)), str(run().at(BLUE, P::MTE, 0, 3).getEquation(0)));
  EXPECT_EQ("966", str(run().at(LAVA, P::MTE, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("966 988", str(run().at(LAVA, P::MTE, 0, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("966 988", str(run().at(CONDUCTIVE, P::THERMAL_DIFFUSIVITY, 0, 3).getAddEditHistoryVersionStr()));
  EXPECT_EQ("966", str(run().at(CONDUCTIVE, P::THERMAL_DIFFUSIVITY, 0, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ(0u,
            str(run().at(TOUGH, P::SPECIFIC_HEAT, 0, 0).note).find("measured by DSC, material supplied by UltiMaker"));
  EXPECT_EQ(valueAt(run().at(TOUGH, P::THERMAL_DIFFUSIVITY, 0, 0), P::THERMAL_DIFFUSIVITY, 293),
            valueAt(run().at(TOUGH, P::THERMAL_DIFFUSIVITY, 0, 2), P::THERMAL_DIFFUSIVITY, 293));
  // The conductive grade conducts heat best.
  for (long uid : {RED, LAVA, TOUGH}) {
    EXPECT_GT(run().value(CONDUCTIVE, P::THERMAL_CONDUCTIVITY, 0, 3, 293),
              run().value(uid, P::THERMAL_CONDUCTIVITY, 0, 3, 293));
  }
}

// The data sheet by build orientation: property 29 at five orientations
// (at break and at yield), the yield strength at two, the others at three;
// no value with a strain rate; the flat bar stiffest in flexure.
TEST(PolylacticAcidP00_PrintedPLAAndFilaments, UltiMakerDataSheet) {
  const struct {
    int p, orientations;
  } COUNTS[] = {{P::ELASTIC_MODULUS, 3},  {P::ULTIMATE_TENSILE_STRENGTH, 3}, {P::YIELD_STRENGTH, 2}, {EL, 5},
                {P::FLEXURAL_MODULUS, 3}, {P::FLEXURAL_STRENGTH, 3}};
  for (const auto& c : COUNTS) {
    for (int o = 0; o < c.orientations; ++o) {
      const BlockOfData& d = run().at(TOUGH, c.p, 0, o);
      EXPECT_TRUE(d.isSinglePointData()) << c.p << ", " << o;
      EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << c.p << ", " << o;
      EXPECT_EQ("968", str(d.getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ(nullptr, run().find(TOUGH, c.p, 0, c.orientations)) << c.p;
  }
  const char* ENDS[] = {"at break", "at yield", "at break", "at yield", "at break"};
  for (int o = 0; o < 5; ++o) {
    const std::string label = run().orientationLabel(TOUGH, EL, 0, o), end = ENDS[o];
    EXPECT_EQ(end, label.substr(label.size() - end.size())) << o;
  }
  EXPECT_EQ(0u, run().orientationLabel(TOUGH, EL, 0, 2).find("YZ (side), "));
  EXPECT_EQ(0u, run().orientationLabel(TOUGH, P::ELASTIC_MODULUS, 0, 2).find("Z (up), "));
  EXPECT_GT(run().value(TOUGH, P::FLEXURAL_MODULUS, 0, 0, 293), run().value(TOUGH, P::FLEXURAL_MODULUS, 0, 2, 293));
}

}  // namespace
