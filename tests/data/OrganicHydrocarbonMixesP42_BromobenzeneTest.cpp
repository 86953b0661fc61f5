// N-formylmorpholine and bromobenzene (zDefineOrganicHydrocarbonMixesP42,
// its first record): the identity, the eleven compositions from pure
// bromobenzene to pure N-formylmorpholine under their labels and
// composition texts, each one's five curves with their notes, references
// and ranges, the viscosities through the 2015 measurements, the expansion
// each mixture's density gives, and pure bromobenzene on its shared curves,
// whose expansion does not follow its density line.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicHydrocarbonMixesP37_Support.h"
#include "model/NoteAndReference.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::FormylmorpholineBromobenzene;

// The bromobenzene record so far alone.
// The class: this record, the separator and the two benzene records.
const WeightedClassRun& run() { return classRun(42, 40, 4); }

std::string label(int o) {
  return compositionLabel(o, COMPOSITIONS, "CC(C6H5Br)CC", "CC(C5H9NO2)CC", FORMAT, molFractions());
}

TEST(OrganicHydrocarbonMixesP42_Bromobenzene, TheRecordAndItsCounts) {
  const Material& m = run().record(0);
  expectMixtureRecord(m, UID, "CC(C5H9NO2)CC - CC(C6H5Br)CC mixtures (N-formylmorpholine/bromobenzene)",
                      "4394-85-8 / 108-86-1", "224-518-3 / 203-623-8", "C H N O Br", "", COMPOSITIONS);
}

// Labels, composition texts and ranges; only pure bromobenzene's viscosity
// cites the 2014 study beside the 2015 one.
TEST(OrganicHydrocarbonMixesP42_Bromobenzene, LabelsCompositionTextsRangesNotesAndReferences) {
  EXPECT_EQ("10 CC(C5H9NO2)CC, 90 CC(C6H5Br)CC (mol %)", label(1));
  EXPECT_EQ("41 CC(C5H9NO2)CC, 59 CC(C6H5Br)CC (mol %)", label(4));
  EXPECT_EQ("90 CC(C5H9NO2)CC, 10 CC(C6H5Br)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  const std::string three = str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  const std::string jsc = str(References::JSC_2015_N_FORMYLMORPHOLINE_HALOBENZENES);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    SCOPED_TRACE(o);
    const bool pure = o == 0 || o == COMPOSITIONS - 1;
    expectCompositionLayout(run(), UID, o, label(o), pure ? compo(o) : compositionOfLabel(label(o)), 303,
                            pure ? 313.15 : 313.16);
    EXPECT_EQ(three, str(run().at(UID, P::DENSITY, LIQUID, o).getNote()));
    for (int p : FIVE) {
      const bool both = o == 0 && p == P::VISCOSITY;
      EXPECT_EQ(both ? str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES) +
                           str(NoteAndReference::getReferenceSeparator()) + jsc
                     : jsc,
                str(run().at(UID, p, LIQUID, o).getReference()))
          << p;
    }
  }
}

// The viscosities pass through the measured values, pure bromobenzene's
// line through 1.0012, 0.9499 and 0.9027 mPa-s; the mixtures' expansion
// follows their densities (the MTE within 3e-5 of the exact mean), pure
// bromobenzene's shared dL/L reaches 6.58e-3 at 313.15 K where its density
// line gives 6.14e-3.
TEST(OrganicHydrocarbonMixesP42_Bromobenzene, ViscositiesAndExpansion) {
  for (const Mixture& x : MIXTURES) expectViscositiesOfThree(run(), UID, x.o, x.mPas);
  expectViscositiesOfThree(run(), UID, 10, {6.623, 5.731, 5.141});
  const BlockOfData& bromo = run().at(UID, P::VISCOSITY, LIQUID, 0);
  const double T[] = {303.15, 308.15, 313.15}, mPas[] = {1.0012, 0.9499, 0.9027};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(mPas[k] * 1e-3, valueAt(bromo, P::VISCOSITY, T[k]), 6e-8) << T[k];
  for (int o = 1; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o, 3e-5);
  const BlockOfData& rho = run().at(UID, P::DENSITY, LIQUID, 0);
  EXPECT_NEAR(6.58e-3, valueAt(run().at(UID, P::DL_L, LIQUID, 0), P::DL_L, 313.15), 5e-6);
  EXPECT_NEAR(6.14e-3, std::cbrt(valueAt(rho, P::DENSITY, 293) / valueAt(rho, P::DENSITY, 313.15)) - 1, 5e-6);
}

}  // namespace
