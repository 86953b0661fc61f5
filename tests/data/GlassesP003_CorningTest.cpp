// The Corning glasses 7578 to 7732 (zDefineGlassesP003): thirteen lead
// sealing glasses, each an expansion group on one mean coefficient and one
// density, four with the melt's viscosity, and the borosilicate 7720 with
// its electrical and dielectric sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Checks one shared, read-only set of glass records from the general to the particular: counts and
// names first, then notes, expansion, viscosity and electrical data. The thirteen sealing glasses
// go through tables of expected numbers keyed by unique ID, while 7720 is checked on its own
// because its sets are of other kinds. The fixed points in the notes return, converted to kelvin,
// as the limits of the viscosity curves, so the two tables have to agree. Helpers shared with the
// neighbouring glass classes hold the physical relations.
const Glasses& g() { return p003(); }

const CountRow ROWS[] = {
    {14971, "Corning 7578", 4, 0}, {14972, "Corning 7580", 5, 0}, {14973, "Corning 7583", 4, 0},
    {14974, "Corning 7585", 5, 0}, {14975, "Corning 7586", 5, 0}, {14976, "Corning 7589", 4, 0},
    {14977, "Corning 7590", 4, 0}, {14978, "Corning 7595", 4, 0}, {14979, "Corning 7597", 4, 0},
    {14980, "Corning 7598", 4, 0}, {14981, "Corning 7599", 4, 0}, {10595, "Corning 7720", 4, 0},
    {14982, "Corning 7723", 5, 0}, {14983, "Corning 7732", 4, 0},
};

TEST(GlassesP003_Corning, AppendsFourteenRecordsWithTheirSets) {
  const SetCounts total = expectCounts(g(), ROWS);
  // The 60 curves are thirteen expansion groups of four (52), four viscosities and the four
  // electrical and dielectric sets of 7720.
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(0, total.singles);
  for (int i = 0; i < 14; ++i) {
    const Material& m = g().record(i);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << i;
    EXPECT_EQ(0.0, m.getTg()) << i;
    // 7720 is skipped because it has a molar mass and dielectric sets, which the checks below rule
    // out for the sealing glasses. It gets its own checks after the loop.
    if (m.getUniqueID() == 10595) continue;
    EXPECT_EQ(str(m.getOtherNames()), str(m.getComposition())) << i;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << i;
    EXPECT_EQ(nullptr, g().find(m.getUniqueID(), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0)) << i;
  }
  const Material& nonex = g().byId(10595);
  EXPECT_EQ("borosilicate nonex", str(nonex.getOtherNames()));
  EXPECT_EQ("", str(nonex.getMaterialNote()));
  EXPECT_GT(nonex.getMolecularWeight(), 60);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) EXPECT_EQ(nullptr, g().find(10595, p, 0)) << p;
}

TEST(GlassesP003_Corning, MaterialNotesNameOnlyTheGivenPoints) {
  using UL = UserLabels;
  // A 0 stands for a point that is not given and must leave no trace in the text. 7578 gives only
  // its working point, the fourth argument, so its note has to begin with those words.
  const struct {
    long uid;
    FXString note;
  } rows[] = {
      {14971, UL::getGlassCriticalTempsC(0, 0, 0, 445)},
      {14972, UL::getGlassCriticalTempsC(293, 311, 374)},
      {14973, UL::getGlassCriticalTempsC(0, 0, 370) + ", " + UL::DC_DF_single_value("1 MHz", "18.9", "0.0071")},
      {14974, UL::getGlassCriticalTempsC(0, 309, 365) + ", " + UL::DC_DF_single_value("1 MHz", "12.38", "0.0025")},
      {14975, UL::getGlassCriticalTempsC(404, 427, 513) + ", " + UL::DC_single_value("1 MHz", "12.0")},
      {14976, UL::getGlassCriticalTempsC(0, 0, 335) + ", " + UL::DC_single_value("1 MHz", "18.9")},
      {14977, UL::getGlassCriticalTempsC(0, 0, 374)},
      {14978, UL::getGlassCriticalTempsC(0, 0, 362)},
      {14979, UL::getGlassCriticalTempsC(0, 0, 374)},
      {14980, UL::getGlassCriticalTempsC(0, 0, 374)},
      {14981, UL::getGlassCriticalTempsC(0, 0, 320) + ", " + UL::DC_DF_single_value("1 MHz", "17.7", "0.011")},
      {14982, UL::getGlassCriticalTempsC(480, 522, 770) + ", " + UL::DC_DF_single_value("1 MHz", "5.73", "0.0005")},
      {14983, UL::getGlassCriticalTempsC(0, 0, 315) + ", " + UL::DF_single_value("1 MHz", "0.005")},
  };
  for (const auto& r : rows) {
    const std::string note = str(g().byId(r.uid).getMaterialNote());
    EXPECT_EQ(str(r.note), note) << r.uid;
    // The expected text comes from the same helper as the note, so the comparison above would
    // still pass if the helper printed missing points as 0 C. This search catches that case.
    EXPECT_EQ(std::string::npos, note.find("$$0C$$")) << r.uid;
  }
  EXPECT_EQ(0u, str(g().byId(14971).getMaterialNote()).find("working point"));
}

TEST(GlassesP003_Corning, MeanCoefficientGroups) {
  const struct {
    long uid;
    double a, rho;
  } rows[] = {{14971, 6.5e-6, 5.82}, {14972, 1.0e-5, 6.47},  {14973, 8.4e-6, 6.00}, {14974, 6.8e-6, 5.10},
              {14975, 6.65e-6, 5.04}, {14976, 8.0e-6, 6.00}, {14977, 9.7e-6, 6.45}, {14978, 9.7e-6, 6.45},
              {14979, 1.0e-5, 6.40},  {14980, 1.0e-5, 6.40}, {14981, 8.9e-6, 5.78}, {14982, 3.5e-6, 2.90},
              {14983, 9.16e-6, 5.80}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    expectMeanExpansion(g(), r.uid, r.a, r.rho);
    const BlockOfData& dll = g().at(r.uid, P::DL_L, 0);
    const BlockOfData& rho = g().at(r.uid, P::DENSITY, 0);
    // 7580 is the one glass here whose range stops at 200 C instead of 300 C. Its dL/L at the
    // upper end is 180.16 * 1.0e-5 = 1.8016e-3.
    const double hi = r.uid == 14972 ? 473.16 : 573.16;
    EXPECT_EQ(273, dll.getTemperature(0));
    EXPECT_EQ(hi, dll.getTemperature(1));
    // The shared helper checks dL/L at 293 K and 273 K, so this adds the far end, where an error
    // in the slope shows most. The density loop below is likewise stricter than the helper, which
    // allows 1e-4 of the density, or 6.5e-4 for a density of 6.47.
    EXPECT_NEAR((hi - 293) * r.a, DataChecker::value(dll, P::DL_L, hi), 1e-12);
    // The density is the room-temperature density carried along dL/L to
    // within 1e-7 g/cm3 over the whole range.
    for (double T = 273; T <= hi; T += 10)
      EXPECT_NEAR(r.rho / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3), DataChecker::value(rho, P::DENSITY, T), 1e-7) << T;
    EXPECT_EQ(958, dll.getLastAddEditHistoryVersion());
  }
  // 7597 and 7598 are one glass under two numbers.
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    EXPECT_EQ(str(g().at(14979, p, 0).getEquation(0)), str(g().at(14980, p, 0).getEquation(0))) << p;
  EXPECT_EQ(str(g().byId(14979).getMaterialNote()), str(g().byId(14980).getMaterialNote()));
}

TEST(GlassesP003_Corning, ViscositySets) {
  // The limits are the strain and softening points of the notes in kelvin: 7580's 293 C and 374 C
  // become 566 and 647.16. The value 6.6 is the usual log10 viscosity in Pa-s at the softening
  // point.
  expectViscosity(g(), 14972, 566, 647.16, 6.6);
  expectViscosity(g(), 14975, 677, 786.16, 6.6);
  expectViscosity(g(), 14982, 753, 1043.16, 6.6);
  // 7585 gives no strain point: its line starts at the annealing point.
  // Its sheet's line, kept as given, falls only to 10^11.9 Pa-s at the
  // softening point, where a glass is near 10^6.6.
  const BlockOfData& d = g().at(14974, P::VISCOSITY, 1);
  EXPECT_EQ("limited data", str(d.getNote()));
  EXPECT_EQ(582, d.getTemperature(0));
  EXPECT_NEAR(12.0, std::log10(DataChecker::value(d, P::VISCOSITY, 582)), 0.05);
  EXPECT_NEAR(11.92, std::log10(DataChecker::value(d, P::VISCOSITY, 638.16)), 0.01);
  EXPECT_EQ(952, d.getLastAddEditHistoryVersion());
}

TEST(GlassesP003_Corning, Corning7720ElectricalAndDielectricSets) {
  expectElectricalPair(g(), 10595, UserLabels::limitedData("$$25C$$, $$250C$$, and $$350C$$"));
  const BlockOfData& r = g().at(10595, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = g().at(10595, P::ELECTRICAL_CONDUCTIVITY, 0);
  // The helper checks the product at the lowest temperature only; this loop repeats it every 30 K
  // from 293 K to 623 K. Both sets hold the same equation text, so it is the property passed to
  // DataChecker::value that makes one result the reciprocal of the other.
  for (double T = 293; T <= 623.16; T += 30)
    EXPECT_NEAR(1.0, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, T) * DataChecker::value(c, P::ELECTRICAL_CONDUCTIVITY, T), 1e-9);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    // Without an orientation nothing may be found, because these sets are filed under the
    // orientation that names their test temperature. 24 C is stored as the reference temperature
    // 297.15 K, and the range bounds are frequencies, ending at 1e10.
    EXPECT_EQ(nullptr, g().find(10595, p, 0));
    const BlockOfData& d = g().at(10595, p, 0, 0);
    EXPECT_EQ("tested at $$24C$$", g().orientationLabel(10595, p, 0, 0));
    EXPECT_DOUBLE_EQ(297.15, d.getRefTemperatureK());
    EXPECT_EQ(1e10, d.getTemperature(d.getNumOfEqu()));
  }
  // The dissipation factor changes from its first equation to the next at this frequency.
  EXPECT_EQ(1e7, g().at(10595, P::DISSIPATION_FACTOR, 0, 0).getTemperature(1));
}

}  // namespace
