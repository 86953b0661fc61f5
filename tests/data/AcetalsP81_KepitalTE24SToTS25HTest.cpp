// KEPITAL TE-24S to TE-25 LOF and, behind a separator, TS-22H to TS-25H
// (zDefineAcetalsP81): records and counts, the UL 94 and breakdown notes
// of the impact-modified grades, sources and versions, the values of the
// data sheets with their limits and the expansion parallel to the flow
// with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"

namespace {

using namespace AcetalsTest;

constexpr long TE24S = 13369, TE24S_LOF = 13370, TE25 = 13371, TE25_LOF = 13372, TS22H = 13373, TS22H_LOF = 13374,
               TS25A = 13375, TS25A_LOF = 13376, TS25H = 13377;

const Run& run() { return classRun(81, 10); }

// Eight single values (the volume resistivity twice) and four curves each.
// clang-format off
const Record RECORDS[] = {
    {TE24S,     "KEPITAL TE-24S",         0, 438.15, 0, 4, 8},
    {TE24S_LOF, "KEPITAL TE-24S LOF",     0, 438.15, 0, 4, 8},
    {TE25,      "KEPITAL TE-25 (FU2025)", 0, 438.15, 0, 4, 8},
    {TE25_LOF,  "KEPITAL TE-25 LOF",      0, 438.15, 0, 4, 8},
    {-1,        "-----",                  0, 0,      0, 0, 0},
    {TS22H,     "KEPITAL TS-22H",         0, 438.15, 0, 4, 8},
    {TS22H_LOF, "KEPITAL TS-22H LOF",     0, 438.15, 0, 4, 8},
    {TS25A,     "KEPITAL TS-25A",         0, 438.15, 0, 4, 8},
    {TS25A_LOF, "KEPITAL TS-25A LOF",     0, 438.15, 0, 4, 8},
    {TS25H,     "KEPITAL TS-25H",         0, 457.15, 0, 4, 8},
};
// clang-format on

// Nine grades, the separator fifth; the impact-modified grades share one
// wording, the silicone-modified ones another; TS-25H alone melts at
// 184 C, converted at load.
TEST(AcetalsP81_KepitalTE24SToTS25H, AppendsNineGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(TempConversion::convertCtoK(184.0), run().byId(TS25H).getTmp());
  for (long uid : {TE24S_LOF, TE25, TE25_LOF}) {
    EXPECT_EQ(str(run().byId(TE24S).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ(str(run().byId(TE24S).getComposition()), str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {TS22H_LOF, TS25A, TS25A_LOF, TS25H}) {
    EXPECT_EQ(str(run().byId(TS22H).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ(str(run().byId(TS22H).getComposition()), str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ("", str(run().byId(TS22H).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(TE24S).getOtherNames()).find("impact modified"));
  EXPECT_EQ(0u, str(run().byId(TS22H).getOtherNames()).find("silicone modified"));
  EXPECT_NE(str(run().byId(TE24S).getOtherNames()), str(run().byId(TE24S).getComposition()));
}

// The impact-modified grades are rated UL 94 HB at 3.2 mm; the TE-25
// grades add their breakdown strength.
TEST(AcetalsP81_KepitalTE24SToTS25H, FlammabilityAndBreakdownNotes) {
  const std::string rated = str(UserLabels::getULFlammability("HB", "3.2"));
  const std::string breakdown = rated + ", breakdown strength (AC) = DS(21 kV/mm)DS";
  EXPECT_EQ(rated, str(run().byId(TE24S).getMaterialNote()));
  EXPECT_EQ(rated, str(run().byId(TE24S_LOF).getMaterialNote()));
  EXPECT_EQ(breakdown, str(run().byId(TE25).getMaterialNote()));
  EXPECT_EQ(breakdown, str(run().byId(TE25_LOF).getMaterialNote()));
}

// Every data set cites the Celanese data sheet at the default version but
// the surface resistivities ("992").
TEST(AcetalsP81_KepitalTE24SToTS25H, SourcesAndVersions) { expectDataSheetSources(run()); }

// The data sheets' values; the LOF grades TE-24S LOF and TE-25 LOF give
// their resistivities by the standard alone, the others as limits; the
// elongation at break of TE-24S, TE-24S LOF and TE-25 is a minimum.
TEST(AcetalsP81_KepitalTE24SToTS25H, DataSheetValues) {
  // clang-format off
  const KepitalSheet sheets[] = {
      {TE24S,     1e16, 0, 38, 100, 23,  1.3,  46, 1e14, true,  true,  true},
      {TE24S_LOF, 1e16, 0, 38, 100, 17,  1.3,  43, 1e12, false, false, true},
      {TE25,      1e16, 0, 39, 50,  14,  1.25, 46, 1e14, true,  true,  true},
      {TE25_LOF,  1e16, 0, 40, 50,  10,  1.2,  48, 1e12, false, false, false},
      {TS22H,     1e16, 0, 64, 22,  10,  2.5,  85, 1e12, true,  true,  false},
      {TS22H_LOF, 1e16, 0, 60, 25,  7.5, 2.6,  85, 1e12, true,  true,  false},
      {TS25A,     1e16, 0, 58, 30,  12,  2.5,  80, 1e12, true,  true,  false},
      {TS25A_LOF, 1e16, 0, 56, 45,  10,  2.35, 78, 1e12, true,  true,  false},
      {TS25H,     1e16, 0, 59, 23,  9,   2.55, 83, 1e12, true,  true,  false},
  };
  // clang-format on
  for (const KepitalSheet& s : sheets) expectKepitalSheet(run(), s);
  EXPECT_EQ(0u, str(run().at(TE24S, P::ELECTRICAL_RESISTIVITY, 0, 0).note).find("maximum value, "));
  EXPECT_EQ(0u, str(run().at(TE24S, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note).find("minimum value, "));
  EXPECT_EQ(0u, str(run().at(TE24S, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note).find("minimum value, "));
  EXPECT_NEAR(1e-14, run().value(TE24S, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-26);
}

// Every grade expands by 130e-6 1/K along the flow; the density along it
// from 1.32 g/cm3 (TE-24S grades), 1.34 (TE-25 grades), 1.40 (TS-22H
// grades) and 1.39 (TS-25A grades and TS-25H); the grades of one base
// resin share one density text.
TEST(AcetalsP81_KepitalTE24SToTS25H, ExpansionAndDensity) {
  const struct {
    long uid;
    double rho;
  } grades[] = {{TE24S, 1.32010},     {TE24S_LOF, 1.32010}, {TE25, 1.34012},      {TE25_LOF, 1.34012}, {TS22H, 1.40013},
                {TS22H_LOF, 1.40013}, {TS25A, 1.39013},     {TS25A_LOF, 1.39013}, {TS25H, 1.39013}};
  for (const auto& g : grades) expectKepitalExpansion(run(), g.uid, 1.3e-4, g.rho);
  const std::pair<long, long> alike[] = {
      {TE24S, TE24S_LOF}, {TE25, TE25_LOF}, {TS22H, TS22H_LOF}, {TS25A, TS25A_LOF}, {TS25A, TS25H}};
  for (const auto& a : alike) {
    EXPECT_EQ(str(run().at(a.first, P::DENSITY, 0).getEquation(0)),
              str(run().at(a.second, P::DENSITY, 0).getEquation(0)))
        << a.second;
  }
}

}  // namespace
