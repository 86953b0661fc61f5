// The Schott optical glasses of zDefineGlassesP188: the barium light flints N-BALF4 and N-BALF5, the barium heavy
// flints N-BASF2 and N-BASF64 and the boron crown N-BK7, each named by its glass code, with the data sheet's
// room-temperature values, expansion, density, conductivity and melt, and from the overview file the index at four
// temperatures and three wavelengths and the internal transmission of 25 and 10 mm; N-BK7 with the literature's
// conductivity, specific heat and diffusivity and the data sheet's modulus over temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_BALF4 = 10685, N_BALF5 = 10686, N_BASF2 = 10721, N_BASF64 = 10722, N_BK7 = 1430;
const long CATALOGUE[] = {N_BALF4, N_BALF5, N_BASF2, N_BASF64};

const Glasses& classP188() { return oharaClass(188, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_BALF4, "Schott N-BALF4", 15, 6}, {N_BALF5, "Schott N-BALF5", 15, 6}, {N_BASF2, "Schott N-BASF2", 15, 6},
    {N_BASF64, "Schott N-BASF64", 14, 4}, {N_BK7, "Schott N-BK7", 18, 0}};
// clang-format on

TEST(GlassesP188_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP188();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(77, total.curves);
  EXPECT_EQ(22, total.singles);
  for (long uid : CATALOGUE) expectSchottCodedGlass(g, uid);
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(nullptr, g.find(N_BASF64, p, 0)) << p;
  // N-BK7: the identity of a coded glass; no shear modulus, Poisson's ratio or bulk modulus.
  const Material& bk7 = g.byId(N_BK7);
  EXPECT_EQ("Si GLASSES", str(bk7.getElementFamily()));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(str(bk7.getOtherNames()).substr(0, 10).c_str())),
            str(bk7.getMaterialNote()));
  EXPECT_EQ(str(bk7.getOtherNames()).substr(11), str(bk7.getComposition()));
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) EXPECT_EQ(nullptr, g.find(N_BK7, p, 0)) << p;
}

TEST(GlassesP188_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP188();
  for (long uid : CATALOGUE) expectSchottCatalogueRecord(g, {uid});
  const SchottCatalogueRecord bk7{N_BK7};
  expectSchottCatalogueExpansion(g, bk7);
  expectSchottCatalogueIndex(g, bk7);
  expectSchottCatalogueMelt(g, N_BK7);
  expectSchottTransmissionThicknesses(g, N_BK7);
  EXPECT_EQ(1060, g.at(N_BALF5, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(2));
}

// N-BK7's curves over temperature: the conductivity from 79 to 773.16 K of two citations, the specific heat of
// three, both joined by the reference separator, the diffusivity k / (rho cp) from them within 3 parts in 10^5, the
// modulus in two zones meeting at 273 K within 0.004 GPa, with Poisson's ratio in its note; their history codes.
TEST(GlassesP188_SchottCatalogue, NBk7LiteratureCurves) {
  const Glasses& g = classP188();
  using J = ReferencesInternationalJournalOfThermophysics;
  const FXString sep = NoteAndReference::getReferenceSeparator();
  const BlockOfData &k = g.at(N_BK7, P::THERMAL_CONDUCTIVITY, 0), &cp = g.at(N_BK7, P::SPECIFIC_HEAT, 0),
                    &a = g.at(N_BK7, P::THERMAL_DIFFUSIVITY, 0), &e = g.at(N_BK7, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(trimmedText(J::SOLID_REFERENCE_CORRELATIONS_IJTP_2020 + sep + J::PMMA_BK7_PYREX_CONDUCTIVITY_IJTP_2008),
            str(k.getReference()));
  EXPECT_EQ(trimmedText(J::PMMA_BK7_CONDUCTIVITY_IJTP_2005 + sep + J::SOLID_REFERENCE_CORRELATIONS_IJTP_2020 + sep +
                        J::PMMA_BK7_PYREX_CONDUCTIVITY_IJTP_2008),
            str(cp.getReference()));
  EXPECT_EQ(trimmedText(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
  EXPECT_EQ("936 978", str(k.getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(cp.getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(a.getAddEditHistoryVersionStr()));
  EXPECT_EQ("936", str(e.getAddEditHistoryVersionStr()));
  EXPECT_EQ(79, k.getTemperature(0));
  EXPECT_DOUBLE_EQ(773.16, k.getTemperature(1));
  for (const BlockOfData* d : {&k, &cp, &a, &e}) EXPECT_FALSE(d->isSinglePointData());
  for (double T = 293; T <= 498; T += 15) {
    const double expected = DataChecker::value(k, P::THERMAL_CONDUCTIVITY, T) /
                            (schottValue(g, N_BK7, P::DENSITY, 0, T) * DataChecker::value(cp, P::SPECIFIC_HEAT, T) /
                             ConstantsForSinglePointData::JOULES_TO_CALS);
    EXPECT_NEAR(expected, DataChecker::value(a, P::THERMAL_DIFFUSIVITY, T), 3e-5 * expected) << T;
  }
  EXPECT_NEAR(DataChecker::value(e, P::ELASTIC_MODULUS, 273 - 1e-9),
              DataChecker::value(e, P::ELASTIC_MODULUS, 273 + 1e-9), 0.004);
  EXPECT_NE(std::string::npos, str(e.getNote()).find("v = 0.206"));
}

// The overview file for every index curve, the 20 C curves included, and for the transmission; the data sheet for
// the room-temperature values, expansion, density, conductivity, melt and N-BK7's modulus.
TEST(GlassesP188_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP188(), {N_BALF4, N_BALF5, N_BASF2, N_BASF64, N_BK7}, {}, N_BK7);
}

}  // namespace
