// The cellulose acetate butyrate sheet and the fourteen acrylic polymers
// (zDefineMiscPolymersP00), the first class of the miscellaneous polymers:
// records, the sheet's strengths converted from ksi and its exposure
// curves, and the heat capacity and specific heat pairs of the repeat
// units with their computed compositions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/MiscPolymersP00_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace MiscPolymersP00Test;

constexpr long CAB = 9801, PAN = 17944, PMA = 17945, PMAM = 17954;
constexpr int HC = P::HEAT_CAPACITY, SH = P::SPECIFIC_HEAT, SS = P::ENG_STRESS_ENG_STRAIN;

// The filler content of a record that sets none: a fresh record's.
constexpr double NO_FILLER = 0;

const Run& run() { return classRun(0, 15); }

// clang-format off
const Record RECORDS[] = {
    {CAB,   "Cellulose acetate butyrate (CAB)", 403.15, 433.15, NO_FILLER, 6, 14},
    {17944, "PAN (CC(C3H3N)CC)",     0,   0, NO_FILLER, 2, 0},
    {17945, "PMA (CC(C4H6O2)CC)",    279, 0, NO_FILLER, 4, 0},
    {17946, "PEA (CC(C5H8O2)CC)",    249, 0, NO_FILLER, 4, 0},
    {17947, "PNBA (CC(C7H12O2)CC)",  218, 0, NO_FILLER, 4, 0},
    {17948, "PIBA (CC(C7H12O2)CC)",  249, 0, NO_FILLER, 4, 0},
    {17949, "PODA (CC(C21H40O2)CC)", 0,   0, NO_FILLER, 2, 0},
    {17950, "PMAA (CC(C4H6O2)CC)",   378, 0, NO_FILLER, 2, 0},
    {17951, "PEMA (CC(C6H10O2)CC)",  338, 0, NO_FILLER, 4, 0},
    {17952, "PNBMA (CC(C8H14O2)CC)", 293, 0, NO_FILLER, 4, 0},
    {17953, "PIBMA (CC(C8H14O2)CC)", 326, 0, NO_FILLER, 4, 0},
    {17954, "PMAM (CC(C4H7NO)CC)",   0,   0, NO_FILLER, 2, 0},
    {17955, "PHMA (CC(C10H18O2)CC)", 0,   0, NO_FILLER, 2, 0},
    {17956, "PDDMA (CC(C16H30O2)CC)", 0,  0, NO_FILLER, 2, 0},
    {17957, "PODMA (CC(C22H42O2)CC)", 0,  0, NO_FILLER, 2, 0},
};
// clang-format on

// The repeat units' molar masses (g/mol) and the phases each holds:
// glassy (0), melt (1) or both.
struct Unit {
  long uid;
  double m;
  bool glass, melt;
};
const Unit UNITS[] = {
    {17944, 53.063, true, false}, {17945, 86.09, true, true},   {17946, 100.12, true, true},
    {17947, 128.17, true, true},  {17948, 128.17, true, true},  {17949, 324.55, false, true},
    {17950, 86.09, true, false},  {17951, 114.14, true, true},  {17952, 142.2, true, true},
    {17953, 142.2, true, true},   {17954, 85.105, true, false}, {17955, 170.25, false, true},
    {17956, 254.41, false, true}, {17957, 338.57, false, true},
};

TEST(MiscPolymersP00_CabAndAcrylics, AppendsTheSheetAndTheRepeatUnits) {
  expectRecords(run(), RECORDS);
  const Material& cab = run().byId(CAB);
  EXPECT_EQ(str(cab.getFullName()), str(cab.getComposition()));
  EXPECT_EQ(0.0, cab.getMolecularWeight());
  EXPECT_EQ(7, (int)cab.getGenericPolymerType());
  EXPECT_EQ(40, (int)run().byId(PAN).getGenericPolymerType());
  EXPECT_EQ("", str(run().byId(PMAM).getOtherNames()));
  for (long uid = 17945; uid <= 17957; ++uid) EXPECT_EQ(0, (int)run().byId(uid).getGenericPolymerType()) << uid;
}

// The compositions computed from the repeat units with the element
// records' weights; the molecular weight read from their "MW =" part.
TEST(MiscPolymersP00_CabAndAcrylics, CompositionsOfTheRepeatUnits) {
  EXPECT_EQ(
      "67.91 C, 5.7 H, 26.4 N (wt %) or 42.86 C, 42.86 H, 14.29 N (at "
      "%), MW = 53.06 g/mol",
      str(run().byId(PAN).getComposition()));
  EXPECT_EQ(53.06, run().byId(PAN).getMolecularWeight());
  EXPECT_EQ(
      "56.45 C, 8.29 H, 16.46 N, 18.8 O (wt %) or 30.77 C, 53.85 H, 7.69 "
      "N, 7.69 O (at %), MW = 85.11 g/mol",
      str(run().byId(PMAM).getComposition()));
  for (const Unit& u : UNITS) EXPECT_NEAR(u.m, run().byId(u.uid).getMolecularWeight(), 0.01) << u.uid;
  // Isomers: one composition, separate records.
  for (auto pair : {std::make_pair(17945L, 17950L), {17947L, 17948L}, {17952L, 17953L}}) {
    EXPECT_EQ(str(run().byId(pair.first).getComposition()), str(run().byId(pair.second).getComposition()));
    EXPECT_NE(run().byId(pair.first).getTg(), run().byId(pair.second).getTg());
  }
}

// The sheet's strengths, given in ksi, in MPa; the four media as phases
// of the strengths and elongations, the elongation at break per medium.
TEST(MiscPolymersP00_CabAndAcrylics, SheetStrengthsByMedium) {
  const BlockOfData& uts = run().at(CAB, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_TRUE(uts.isSinglePointData());
  EXPECT_NEAR(4.26 * 6.895, run().value(CAB, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(293.15, uts.getTemperature(0));
  EXPECT_EQ(293.15, uts.getTemperature(1));
  const char* media[] = {"air", "sea water", "isobutane", "propane"};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(media[q]);
    const std::string phase = std::string("tested after 7 days in ") + media[q];
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
      EXPECT_EQ(phase, run().phaseLabel(CAB, p, q));
      EXPECT_EQ("sheet, " + phase, str(run().at(CAB, p, q).note).substr(0, phase.size() + 7));
    }
    EXPECT_EQ(phase, run().phaseLabel(CAB, P::PERCENT_ELONGATION, q));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(CAB, P::PERCENT_ELONGATION, q, 0));
    EXPECT_LT(run().value(CAB, P::YIELD_STRENGTH, q, -1, 293.15),
              run().value(CAB, P::ULTIMATE_TENSILE_STRENGTH, q, -1, 293.15));
    // Strengths converted from ksi: a ksi number with at most two decimals.
    const double ksi = run().value(CAB, P::YIELD_STRENGTH, q, -1, 293.15) / ConstantsForSinglePointData::KSI_TO_MPA;
    EXPECT_NEAR(ksi, std::round(ksi * 100) / 100, 1e-6);
  }
  EXPECT_EQ(nullptr, run().find(CAB, P::ULTIMATE_TENSILE_STRENGTH, 4));
  EXPECT_EQ(nullptr, run().find(CAB, P::PERCENT_ELONGATION, 0, -1));
  EXPECT_EQ("typical value", run().phaseLabel(CAB, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ("ASTM D790", run().orientationLabel(CAB, P::FLEXURAL_MODULUS, 0, 0));
  const std::string report = str(ReferencesGovernment::ADA305290_1979);
  DataTest::forEachDataSet(run().byId(CAB), [&](int p, int, int, const BlockOfData& d) {
    if (p != P::FLEXURAL_MODULUS && p != P::REFRACTIVE_INDEX_VS_WL) {
      EXPECT_EQ(report, str(d.getReference())) << p;
    }
    EXPECT_EQ(p == P::REFRACTIVE_INDEX_VS_WL ? "974" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
  });
}

// The curves after exposure at 80 F: one phase labelled by the speed,
// five orientations; 23 C, the strain rate of 5 mm/min, continuous at
// 0.2 strain, from zero stress, and rising again after the yield.
TEST(MiscPolymersP00_CabAndAcrylics, StressStrainAfterExposure) {
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(CAB, SS, 0));
  const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                    head = str(UserLabels::getCrossHeadSpeedNote(5)) + ", Eastman Chemical Uvex SN T44924 grade, ";
  const int degrees[][2] = {{5, 4}, {5, 5}, {5, 4}, {5, 4}, {4, 6}};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(CAB, SS, 0, o);
    const std::string label = run().orientationLabel(CAB, SS, 0, o), note = str(d.note);
    EXPECT_EQ(0u, label.find("tested at $$23C$$ after "));
    EXPECT_EQ(stop, label.substr(label.size() - stop.size()));
    EXPECT_EQ(0u, note.find(head));
    EXPECT_EQ(stop, note.substr(note.size() - stop.size()));
    EXPECT_EQ(o > 0, note.find("held in ") != std::string::npos);
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.001667, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.2, d.getTemperature(1));
    EXPECT_EQ(1.0, d.getTemperature(2));
    for (int k = 0; k < 2; ++k) {
      const std::string eq = str(d.getEquation(k));
      EXPECT_NE(std::string::npos, eq.find("x" + std::to_string(degrees[o][k]) + " ")) << eq;
      EXPECT_EQ(std::string::npos, eq.find("x" + std::to_string(degrees[o][k] + 1) + " ")) << eq;
    }
    EXPECT_NEAR(0.0, run().value(CAB, SS, 0, o, 0.0), 1e-12);
    const double left = DataTest::polynomialValue(d.getEquation(0), 0.2);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(1), 0.2), 1e-3 * left);
    EXPECT_GT(run().value(CAB, SS, 0, o, 1.0), run().value(CAB, SS, 0, o, 0.3));
    if (o > 0) {
      EXPECT_LT(run().value(CAB, SS, 0, o, 0.1), run().value(CAB, SS, 0, 0, 0.1));
    }
  }
  EXPECT_EQ(nullptr, run().find(CAB, SS, 0, 5));
  const BlockOfData& n = run().at(CAB, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(CAB, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ(TempConversion::convertCtoK(23), n.getRefTemperatureK());
  EXPECT_EQ(400.0, n.getTemperature(0));
  EXPECT_EQ(800.0, n.getTemperature(1));
}

// Heat capacity and specific heat in pairs: one phase, one range, the
// specific heat the heat capacity over the repeat unit's molar mass; the
// 1982 review, "990", no note and no reference temperature; the glass
// labelled "glassy", the melt liquid, and the phases a unit lacks empty.
TEST(MiscPolymersP00_CabAndAcrylics, HeatCapacityAndSpecificHeatPairs) {
  const std::string review = str(References::PHYS_CHEM_REF_DATA_V11_1982);
  for (const Unit& u : UNITS) {
    SCOPED_TRACE(u.uid);
    for (int q = 0; q < 2; ++q) {
      const bool present = q == 0 ? u.glass : u.melt;
      if (!present) {
        EXPECT_EQ(nullptr, run().find(u.uid, HC, q));
        EXPECT_EQ(nullptr, run().find(u.uid, SH, q));
        continue;
      }
      const BlockOfData &hc = run().at(u.uid, HC, q), &sh = run().at(u.uid, SH, q);
      expectDividedBy(hc, sh, u.m);
      for (int p : {HC, SH}) {
        const BlockOfData& d = run().at(u.uid, p, q);
        EXPECT_EQ(q == 0 ? "glassy" : str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(u.uid, p, q));
        EXPECT_EQ(review, str(d.getReference()));
        EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
        EXPECT_EQ("", str(d.note));
        EXPECT_EQ(0.0, d.getRefTemperatureK());
        EXPECT_EQ(0, d.getEquationType());
      }
    }
  }
  // PAN from 0 K: no constant term, zero there.
  EXPECT_EQ(0.0, run().at(PAN, HC, 0).getTemperature(0));
  EXPECT_EQ(0.0, run().value(PAN, HC, 0, -1, 0.0));
  EXPECT_EQ(370.0, run().at(PAN, HC, 0).getTemperature(4));
  // The PMA melt, the review's own pair.
  EXPECT_EQ(280.0, run().at(PMA, SH, 1).getTemperature(0));
  EXPECT_EQ(500.0, run().at(PMA, SH, 1).getTemperature(1));
  // The melt above the glass where a unit has both.
  for (const Unit& u : UNITS)
    if (u.glass && u.melt) {
      const BlockOfData &g = run().at(u.uid, SH, 0), &l = run().at(u.uid, SH, 1);
      const double tg = g.getTemperature(g.getNumOfEqu()), tl = l.getTemperature(0);
      EXPECT_LT(tg, tl) << u.uid;
      EXPECT_GT(run().value(u.uid, SH, 1, -1, tl), run().value(u.uid, SH, 0, -1, tg)) << u.uid;
    }
}

}  // namespace
