// Pentaerythritol tetranonanoate (zDefineOrganicsHydrocarbonsP063, its first
// record) and the separator after it: the records in append order, the
// ester's identity; its isobar families with their pressures, labels, notes
// and ranges; the phase-level heat sets and the bulk modulus; the relations
// between the sets (the expansion of each density isobar, the diffusivity
// of the conductivity, density and one-atmosphere specific heat, the heat
// capacity over the specific heat); the isobars rising with pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP063_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p063;
namespace p060 = OrganicsHydrocarbonsTest::p060;

// The molar mass of C41H76O8 as the composition prints it, g/mol.
constexpr double MW = 697.05;

using E = EquationTypeEnums::EquationFitTypes;
const E POLY = EquationTypeEnums::POLYNOMINAL;
const E ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;

const std::vector<std::string> DENSITY_PRESSURES = {"0.1", "10", "20", "30", "40", "50"};
const std::vector<std::vector<double>> DENSITY_RANGES = {{290, 470}, {290, 470}, {290, 470},
                                                         {293, 470}, {293, 470}, {293, 470}};
const std::vector<std::string> CONDUCTIVITY_PRESSURES = {"0.1", "10", "20", "30", "40", "50", "60", "70"};
const std::vector<std::string> VISCOSITY_PRESSURES = {"0.1", "2",  "4",  "6",  "8",   "10",  "15",
                                                      "20",  "25", "30", "35", "40",  "45",  "50",
                                                      "55",  "60", "65", "70", "75",  "80",  "85",
                                                      "90",  "95", "100", "110", "120", "130", "140"};

std::vector<std::vector<double>> viscosityRanges() {
  std::vector<std::vector<double>> r;
  for (int k = 0; k < 28; ++k) {
    const double lo = k <= 2 ? 290 : k <= 7 ? 295 : k <= 11 ? 300 : k == 12 ? 305 : k <= 17 ? 310 : k <= 25 ? 320 : 330;
    const double hi = k <= 10 ? 380 : k <= 12 ? 440 : 450;
    r.push_back({lo, hi});
  }
  return r;
}

std::string fromDensity() { return ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY); }

std::vector<Series> families() {
  const std::string TD_TAIL =
      ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + " with the specific heat at 1 atm";
  return {
      {P::DENSITY, DENSITY_PRESSURES, DENSITY_RANGES, "", 0, POLY},
      {P::DL_L, DENSITY_PRESSURES, DENSITY_RANGES, fromDensity(), 293, POLY},
      {P::CTE, DENSITY_PRESSURES, DENSITY_RANGES, fromDensity(), 0, POLY},
      {P::MTE, DENSITY_PRESSURES, DENSITY_RANGES, fromDensity(), 293, POLY},
      {P::THERMAL_CONDUCTIVITY, CONDUCTIVITY_PRESSURES, std::vector<std::vector<double>>(8, {293, 500}), "", 0, POLY},
      {P::THERMAL_DIFFUSIVITY, DENSITY_PRESSURES, std::vector<std::vector<double>>(6, {293, 412.16}), TD_TAIL, 0, POLY},
      {P::VISCOSITY, VISCOSITY_PRESSURES, viscosityRanges(), "", 0, ARRHENIUS},
  };
}

TEST(OrganicsHydrocarbonsP063_PolyolEster, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  const p060::Row ester = {0,
                           {POE9, "CC(C41H76O8)CC (pentaerythritol tetranonanoate)", "14450-05-6", "238-430-8",
                            "polyol ester lubricants POE9", 41, 76, 8, 0, 0, MW, 69},
                           "C H O",
                           {970, 1.08}};
  p060::expectRecord(run(), ester);
  EXPECT_EQ(0, countSets(run().record(0)).singles);
  p060::expectSeparator(run(), 1, "C H");
  EXPECT_EQ(0, run().record(1).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11).length());
}

// Every isobar family: 6 orientations of the density, its expansion and the
// diffusivity, 8 of the conductivity, 28 of the viscosity, none at phase
// level.
TEST(OrganicsHydrocarbonsP063_PolyolEster, TheIsobarFamilies) {
  for (const Series& s : families()) expectSeries(s);
}

// The specific heat and heat capacity at phase level without a note, and the
// bulk modulus at orientation 0 alone, its label for 383 kPa and its note
// another pressure's.
TEST(OrganicsHydrocarbonsP063_PolyolEster, TheHeatSetsAndTheBulkModulus) {
  for (int p : {P::SPECIFIC_HEAT, P::HEAT_CAPACITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(POE9, p, POE_LIQUID);
    expectBreakpoints(d, {313, 412.16});
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_8263_2019), str(d.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(POE9, p, POE_LIQUID));
    EXPECT_EQ(nullptr, run().find(POE9, p, POE_LIQUID, 0));
  }
  const BlockOfData& k = run().at(POE9, P::BULK_MODULUS, POE_LIQUID, 0);
  expectBreakpoints(k, {283, 343});
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("383 kPa")),
            run().orientationLabel(POE9, P::BULK_MODULUS, POE_LIQUID, 0));
  EXPECT_NE(run().orientationLabel(POE9, P::BULK_MODULUS, POE_LIQUID, 0), str(k.getNote()));
  EXPECT_NE(std::string::npos, str(k.getNote()).find("83 kPa"));
  EXPECT_EQ(nullptr, run().find(POE9, P::BULK_MODULUS, POE_LIQUID, 1));
  EXPECT_EQ(nullptr, run().find(POE9, P::BULK_MODULUS, POE_LIQUID));
}

// Each dL/L isobar is the expansion of the density isobar of its pressure,
// zero at 293 K, with its CTE the slope and its MTE dL/L / (T - 293 K).
TEST(OrganicsHydrocarbonsP063_PolyolEster, EachExpansionIsobarIsThatOfItsDensity) {
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    Alcohols::expectExpansion(run().at(POE9, P::DENSITY, POE_LIQUID, o), run().at(POE9, P::DL_L, POE_LIQUID, o),
                              run().at(POE9, P::CTE, POE_LIQUID, o), run().at(POE9, P::MTE, POE_LIQUID, o), 1e-5, 1e-6, 1e-9);
  }
}

// Each diffusivity isobar is k / (rho cp) of the conductivity and density of
// its pressure with the one-atmosphere specific heat, which the data
// checker cannot pair (the specific heat is a phase-level set); the heat
// capacity is the specific heat times the molar mass.
TEST(OrganicsHydrocarbonsP063_PolyolEster, TheDiffusivitiesAndHeatCapacityHoldTheirRelations) {
  const BlockOfData& sh = run().at(POE9, P::SPECIFIC_HEAT, POE_LIQUID);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    Alcohols::expectDiffusivityOf(run().at(POE9, P::THERMAL_DIFFUSIVITY, POE_LIQUID, o),
                                  run().at(POE9, P::THERMAL_CONDUCTIVITY, POE_LIQUID, o),
                                  run().at(POE9, P::DENSITY, POE_LIQUID, o), sh, 2e-3);
  }
  Alcohols::expectSpecificHeatOf(run().at(POE9, P::HEAT_CAPACITY, POE_LIQUID), sh, run().record(0).getMolecularWeight(),
                                 1e-8);
}

// At every temperature of two neighbouring isobars a higher pressure gives
// a denser, better conducting and more viscous liquid.
TEST(OrganicsHydrocarbonsP063_PolyolEster, TheIsobarsRiseWithPressure) {
  for (const Series& s : families()) {
    if (s.property != P::DENSITY && s.property != P::THERMAL_CONDUCTIVITY && s.property != P::VISCOSITY) continue;
    for (size_t o = 1; o < s.pressures.size(); ++o) {
      const double lo = s.ranges[o][0], hi = std::fmin(s.ranges[o][1], s.ranges[o - 1][1]);
      for (int j = 0; j <= 10; ++j) {
        const double T = lo + (hi - lo) * j / 10;
        EXPECT_GT(isobarAt(s.property, (int)o, T), isobarAt(s.property, (int)o - 1, T))
            << s.property << " orientation " << o << " at " << T << " K";
      }
    }
  }
}

}  // namespace
