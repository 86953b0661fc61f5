// 2-Ethylhexanol and benzyl chloride (zDefineOrganicHydrocarbonMixesP52,
// after the propanoic acid record and the separator): the separator, the
// identity, the viscosity alone at the eleven compositions from pure benzyl
// chloride to pure 2-ethylhexanol under their labels and composition texts,
// with its range, notes and references, and its values at both ends of the
// range rising with the 2-ethylhexanol.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP52_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::EthylhexanolBenzylChloride;

// The propanoic acid record, the separator and this record.
const WeightedClassRun& run() { return classRun(52, 40, 3); }

TEST(OrganicHydrocarbonMixesP52_EthylhexanolBenzylChloride, TheSeparatorAndTheRecord) {
  expectSeparator(run().record(1));
  const Material& m = run().record(2);
  expectIdentity(m, UID, "CC(C8H18O)CC - CC(C7H7Cl)CC mixtures (2-ethylhexanol/benzyl chloride)",
                 "104-76-7 / 100-44-7", "203-234-3 / 202-853-6", "C H O Cl");
  expectRecordSets(m, COMPOSITIONS, {P::VISCOSITY});
}

// The labels round each mol % on its own (9.05/90.95 as 9/91, 43.51/56.49
// as 44/56); every set spans 293 K to 313.16 K in the Arrhenius form, the
// pure liquids' from their shared bounds; every set cites the 2020 study,
// and all but pure benzyl chloride's are extrapolated from 30 C.
TEST(OrganicHydrocarbonMixesP52_EthylhexanolBenzylChloride, LabelsCompositionTextsRangesNotesAndReferences) {
  EXPECT_EQ("9 CC(C8H18O)CC, 91 CC(C7H7Cl)CC (mol %)", label(1));
  EXPECT_EQ("44 CC(C8H18O)CC, 56 CC(C7H7Cl)CC (mol %)", label(5));
  EXPECT_EQ("83 CC(C8H18O)CC, 17 CC(C7H7Cl)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::VISCOSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(0).find(" Cl (wt %) or 46.67 C, 46.67 H, 6.67 Cl (at %), MW = 126.5")) << compo(0);
  EXPECT_NE(std::string::npos, compo(10).find(" O (wt %) or 29.63 C, 66.67 H, 3.7 O (at %), MW = 130.2")) << compo(10);
  EXPECT_DOUBLE_EQ(293, CommonData::BENZYL_CHLORIDE_VISCO_T0);
  EXPECT_DOUBLE_EQ(313.16, CommonData::ETHYLHEXANOL_2_VISCO_T1);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const bool pure = o == 0 || o == COMPOSITIONS - 1;
    expectSetLayout(run(), UID, P::VISCOSITY, o, label(o), pure ? compo(o) : compositionOfLabel(label(o)),
                    {293, 313.16, 0, 9});
    const BlockOfData& d = run().at(UID, P::VISCOSITY, LIQUID, o);
    EXPECT_EQ(o == 0 ? atmospheric() : atmosphericAnd(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(d.getNote()))
        << o;
    EXPECT_EQ(str(References::ETHYLHEXANOL_BINARY_MIXTURES_SN_2020), str(d.getReference())) << o;
  }
  EXPECT_EQ(FXString(CommonData::BENZYL_CHLORIDE_VISCO_EQN), run().at(UID, P::VISCOSITY, LIQUID, 0).getEquation(0));
  EXPECT_EQ(FXString(CommonData::ETHYLHEXANOL_2_VISCO_EQN), run().at(UID, P::VISCOSITY, LIQUID, 10).getEquation(0));
}

// The viscosity (mPa-s) at 293 K and 313.16 K rises from pure benzyl
// chloride to pure 2-ethylhexanol.
TEST(OrganicHydrocarbonMixesP52_EthylhexanolBenzylChloride, ViscosityRisesWithTheEthylhexanol) {
  const double mPas[COMPOSITIONS][2] = {{1.2506, 1.0027}, {2.0989, 1.3592}, {3.0643, 1.7461}, {3.7362, 2.0096},
                                        {4.5787, 2.3357}, {5.5057, 2.6914}, {6.4478, 3.0532}, {7.3841, 3.4079},
                                        {8.3608, 3.7749}, {9.4771, 4.1935}, {11.182, 4.8244}};
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const BlockOfData& d = run().at(UID, P::VISCOSITY, LIQUID, o);
    EXPECT_NEAR(mPas[o][0] * 1e-3, valueAt(d, P::VISCOSITY, 293), 5e-4 * mPas[o][0] * 1e-3) << o;
    EXPECT_NEAR(mPas[o][1] * 1e-3, valueAt(d, P::VISCOSITY, 313.16), 5e-4 * mPas[o][1] * 1e-3) << o;
  }
  expectMixturesBetween(run(), UID, COMPOSITIONS, {P::VISCOSITY}, 303.15);
  for (int o = 1; o < COMPOSITIONS; ++o)
    for (double T : {293.0, 303.15, 313.16})
      EXPECT_GT(valueAt(run().at(UID, P::VISCOSITY, LIQUID, o), P::VISCOSITY, T),
                valueAt(run().at(UID, P::VISCOSITY, LIQUID, o - 1), P::VISCOSITY, T))
          << o << " " << T;
}

}  // namespace
