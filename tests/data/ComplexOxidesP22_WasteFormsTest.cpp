// Fly ash and the Synroc waste forms (zDefineComplexOxidesP22): the record
// table opening with a separator, the literal compositions without a
// molecular weight, Synroc-B's expansion family and Synroc-C's joined note.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long FLY_ASH = 17243, SYNROC_B = 684, SYNROC_C = 685;
const Oxides& run() { return classRun(22, 1500, 5); }
double value(long uid, int p, double x) { return run().value(uid, p, 0, -1, x); }

TEST(ComplexOxidesP22_WasteForms, RecordsInOrder) {
  const int separators[] = {0, 2};
  const MaterialRow materials[] = {
      {1, FLY_ASH, "Fly ash", "Si Al Fe Ca Mg O", "", 1, 0},
      {3, SYNROC_B, "Synroc-B", "Ca Ba Zr Ti Al O", "39.9 Ti, 7.1 Zr, 3.5 Al, 8.8 Ba, 5.2 Ca, 35.4 O (wt %)", 4, 0},
      {4, SYNROC_C, "Synroc-C", "Ca Ba Zr Ti O",
       "30 zirconolite (CC(CaZrTi2O7)CC), 30 hollandite (CC(BaAl2Ti6O16)CC), 20 perovskite (CC(CaTiO3)CC), 15 rutile "
       "(CC(TiO2)CC), 5% others, trace hibonite (CC(CaAl12O19)CC) (volume %)",
       2, 1},
  };
  expectRecords(run(), separators, materials);
  for (long uid : {FLY_ASH, SYNROC_B, SYNROC_C}) EXPECT_EQ(0.0, run().byId(uid).getMolecularWeight()) << uid;
  const BlockOfData& rho = run().at(SYNROC_C, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// Synroc-B's CTE is the derivative of its dL/L (seven digits), its density
// the room-temperature value over (1 + dL/L)^3.
TEST(ComplexOxidesP22_WasteForms, SynrocBExpansion) {
  for (double x = 293; x <= 1373; x += 40) {
    const double h = 0.01;
    const double slope = (value(SYNROC_B, P::DL_L, x + h) - value(SYNROC_B, P::DL_L, x - h)) / (2 * h);
    EXPECT_NEAR(1.0, value(SYNROC_B, P::CTE, x) / slope, 1e-5) << x;
  }
  expectDensityFollowsExpansion(run().at(SYNROC_B, P::DENSITY, 0), run().at(SYNROC_B, P::DL_L, 0), 3e-4);
}

// Synroc-C's modulus and strength carry one note, holding the degree token
// after "cooled at < 2".
TEST(ComplexOxidesP22_WasteForms, SynrocCNoteHoldsTheDegreeToken) {
  const std::string note = str(run().at(SYNROC_C, P::ELASTIC_MODULUS, 0).note);
  EXPECT_EQ(note, str(run().at(SYNROC_C, P::ULTIMATE_TENSILE_STRENGTH, 0).note));
  EXPECT_NE(std::string::npos, note.find("cooled at < 2" + str(UserLabels::getDegreeSymbolLeadingSpace()) + "C/min"))
      << note;
}

// Fly ash's specific heat carries "982", every other set the default.
TEST(ComplexOxidesP22_WasteForms, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 5, [&](long uid, int, int, int) { return uid == FLY_ASH ? std::string("982") : byDefault; });
}

}  // namespace
