// The Sumita optical glasses of zDefineGlassesP232, no separator, in the order of their names: the phosphate dense
// flints K-PSFn3 to K-PSFn214P and the phosphate crowns K-PSK100 to K-PSK300 of the maker's sheet, each with its
// thermal values; K-PSFn166 and K-PSFn190 with their density at 20 C alone, every set of version 9.84; K-PSFn214P
// with its index against temperature at 587.6 and 1548.1 nm only.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long PSFN3 = 14361, PSFN166 = 17340, PSFN185 = 14413, PSFN190 = 17341, PSFN202 = 14362, PSFN214P = 14363,
           PSK100 = 14364, PSK200 = 14365, PSK300 = 14366;

const Glasses& classP232() { return sumitaClass(232); }

// clang-format off
const SumitaRow ROWS[] = {
    {{PSFN3, "Sumita K-PSFn3", 10, 7}, 404, 1548.1, 10, 3, true, 3, true},
    {{PSFN166, "Sumita K-PSFn166", 6, 8}, 365, 1548.1, 10, 3, true, 3, false},
    {{PSFN185, "Sumita K-PSFn185", 10, 7}, 404, 1548.1, 10, 3, true, 3, true},
    {{PSFN190, "Sumita K-PSFn190", 6, 8}, 404.7, 1548.1, 10, 3, true, 3, false},
    {{PSFN202, "Sumita K-PSFn202", 10, 7}, 404, 1548.1, 10, 3, true, 3, true},
    {{PSFN214P, "Sumita K-PSFn214P", 9, 7}, 435, 1548.1, 10, 3, true, 2, true},
    {{PSK100, "Sumita K-PSK100", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PSK200, "Sumita K-PSK200", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PSK300, "Sumita K-PSK300", 10, 7}, 365, 1548.1, 10, 3, true, 3, true}};
// clang-format on

// The supplied glasses as in zDefineGlassesP230, their edge reaching past 400 nm: the two thicknesses within 0.02 of
// Beer-Lambert there; K-PSFn166's and K-PSFn190's diffusivity k / (rho c) of their own density within 5E-07; the
// curves against temperature up to the sheet's 1.6E-04 below the index at 20 C (K-PSFn3's own 7.8E-05).
const SumitaNear SUPPLIED = {1.6e-4, 4e-4, 3.1e-5, 0.02, 0.05, 1e-5};

TEST(GlassesP232_Sumita, AppendsNineGlassesOfTheSheetsLayout) {
  const Glasses& g = classP232();
  std::map<long, SumitaNear> near;
  for (long uid : {PSFN185, PSFN202, PSFN214P, PSK100, PSK200, PSK300}) near[uid] = SUPPLIED;
  near[PSFN166] = near[PSFN190] = {1.6e-4, 4e-4, 3.1e-5, 0.02, 0.05, 5e-7};
  near[PSFN3].line = 1.6e-4;
  // K-PSFn190's yielding point 54 K above Tg.
  const SetCounts total = expectSumitaRows(g, ROWS, 0, near, 54);
  EXPECT_EQ(81, total.curves);
  EXPECT_EQ(65, total.singles);
  for (const SumitaRow& r : ROWS) expectSumitaSheetRules(g, r.count.uid);
}

// K-PSFn166 and K-PSFn190: their density at 20 C (3.11 and 4.15 g/cm^3) a single value of the moduli's note, nothing
// of the expansion group; K-PSFn214P: its curves against temperature at 587.6 and 1548.1 nm in orientations 0 and 1.
TEST(GlassesP232_Sumita, Variants) {
  const Glasses& g = classP232();
  EXPECT_DOUBLE_EQ(3.11, DataChecker::value(g.at(PSFN166, P::DENSITY, 0), P::DENSITY, 293.15));
  EXPECT_DOUBLE_EQ(4.15, DataChecker::value(g.at(PSFN190, P::DENSITY, 0), P::DENSITY, 293.15));
  for (long uid : {PSFN166, PSFN190}) {
    EXPECT_TRUE(g.at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(str(g.at(uid, P::ELASTIC_MODULUS, 0).getNote()), str(g.at(uid, P::DENSITY, 0).getNote())) << uid;
  }
  const double lines[] = {ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM, 1548.1};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& t = g.at(PSFN214P, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_DOUBLE_EQ(lines[o], t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(lines[o])),
              g.orientationLabel(PSFN214P, P::REFRACTIVE_INDEX_VS_T, 0, o));
  }
  EXPECT_EQ(nullptr, g.find(PSFN214P, P::REFRACTIVE_INDEX_VS_T, 0, 2));
  // The codes of indices above 2, as written.
  EXPECT_EQ("020215", str(g.byId(PSFN202).getOtherNames()));
  EXPECT_EQ("144178", str(g.byId(PSFN214P).getOtherNames()));
}

// The thinner sample the clearer in the supplied curves, as clear on the plateau of 0.998.
TEST(GlassesP232_Sumita, Transmission) {
  const Glasses& g = classP232();
  expectSumitaTransmissionRows(g, ROWS, PSFN3, 350, true);
}

}  // namespace
