// The n-alkane mixtures of zDefineOrganicHydrocarbonMixesP21: four groups,
// each opened by a separator; the identity of every mixture (the
// components' CAS and EC numbers in name order, the composition the mixture
// builder makes of its full name, the group's other names); the hot-wire
// conductivity of the two groups by weight; the density, the expansion
// calculated from it and the viscosity of the two groups by mole, each a
// phase-level set of the liquid under its note, reference, reference
// temperature, range and version code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP16_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Mixes;
using IJTP = ReferencesInternationalJournalOfThermophysics;

// The tests all read one run of records, reached in two ways. The identity test walks it by
// position beside a table of expected rows, so order counts there; the property tests look
// mixtures up by unique ID and send each set through one shared check of its labels and range.
// Only then do they compare values, first within a mixture and then between mixtures of one group,
// and last against a few fixed numbers. The count here takes in the whole run, the records after
// the alkanes too.
constexpr int RECORDS = 31;
/// The n-alkane mixtures and their separators come first.
constexpr int ALKANE_RECORDS = 20;
const Mixtures& run() { return classRun(21, 40, RECORDS); }

// The other names are shared by a whole group. This one gives the formulas alone, while the three
// below give the component names first and then the formulas.
const char* const PAIR = "paraffin wax n-C11H24 n-C16H34";
const char* const TRIPLE = "paraffin wax n-heptane n-undecane n-hexadecane n-C7H16 n-C11H24 n-C16H34";
const char* const HEXANE_GROUP = "paraffin wax n-hexane n-decane n-dodecane n-hexadecane n-C6H14 n-C10H22 n-C12H26 n-C16H34";
const char* const HEPTANE_GROUP = "paraffin wax n-heptane n-nonane n-dodecane n-hexadecane n-C7H16 n-C9H20 n-C12H26 n-C16H34";

// Puts " / " before each number but the first, giving "A / B / C", or an empty string for an empty
// list. The order of the list is kept, so it must follow the order of the components in the
// mixture's name.
FXString joined(const std::vector<TextConstant>& numbers) {
  FXString s;
  for (const TextConstant& n : numbers) s += (s.empty() ? "" : " / ") + n.str();
  return s;
}
// These lists are named objects at namespace scope because the rows below keep their addresses;
// they must outlive the table.
const std::vector<TextConstant> C11_C16_CAS = {CASNumbers::N_UNDECANE, CASNumbers::N_HEXADECANE};
const std::vector<TextConstant> C11_C16_EC = {ECNumbers::N_UNDECANE, ECNumbers::N_HEXADECANE};
const std::vector<TextConstant> C7_CAS = {CASNumbers::N_HEPTANE, CASNumbers::N_UNDECANE, CASNumbers::N_HEXADECANE};
const std::vector<TextConstant> C7_EC = {ECNumbers::N_HEPTANE, ECNumbers::N_UNDECANE, ECNumbers::N_HEXADECANE};
const std::vector<TextConstant> C6_CAS = {CASNumbers::N_HEXANE, CASNumbers::N_DECANE, CASNumbers::N_DODECANE,
                                          CASNumbers::N_HEXADECANE};
const std::vector<TextConstant> C6_EC = {ECNumbers::N_HEXANE, ECNumbers::N_DECANE, ECNumbers::N_DODECANE,
                                         ECNumbers::N_HEXADECANE};
// Differs from the list of the n-hexane group in the two light components, n-heptane and n-nonane
// in place of n-hexane and n-decane.
const std::vector<TextConstant> C79_CAS = {CASNumbers::N_HEPTANE, CASNumbers::N_NONANE, CASNumbers::N_DODECANE,
                                           CASNumbers::N_HEXADECANE};
const std::vector<TextConstant> C79_EC = {ECNumbers::N_HEPTANE, ECNumbers::N_NONANE, ECNumbers::N_DODECANE,
                                          ECNumbers::N_HEXADECANE};

/// One position of the class's records: a separator (uid -1) or a mixture.
struct Row {
  // Negative marks a separator, whose pointers are all null; test this before following any of
  // them.
  long uid;
  const char* name;
  const std::vector<TextConstant>* cas;
  const std::vector<TextConstant>* ec;
  const char* otherNames;
};
// The index of a row is the position of its record: 4 separators and 3 + 3 + 5 + 5 mixtures make
// the 20. Change the rows and the count together: a row left out at the end would be zero-filled,
// and its uid of 0 would pass for a mixture with null lists.
const Row ROWS[ALKANE_RECORDS] = {
    {-1, nullptr, nullptr, nullptr, nullptr},
    {17015, "75 CC(C11H24)CC - 25 CC(C16H34)CC (wt %) (n-undecane/n-hexadecane)", &C11_C16_CAS, &C11_C16_EC, PAIR},
    {17016, "50 CC(C11H24)CC - 50 CC(C16H34)CC (wt %) (n-undecane/n-hexadecane)", &C11_C16_CAS, &C11_C16_EC, PAIR},
    {17017, "25 CC(C11H24)CC - 75 CC(C16H34)CC (wt %) (n-undecane/n-hexadecane)", &C11_C16_CAS, &C11_C16_EC, PAIR},
    {-1, nullptr, nullptr, nullptr, nullptr},
    {17021, "60 CC(C7H16)CC - 30 CC(C11H24)CC - 10 CC(C16H34)CC (wt %) (n-heptane/n-undecane/n-hexadecane)", &C7_CAS,
     &C7_EC, TRIPLE},
    {17022, "10 CC(C7H16)CC - 30 CC(C11H24)CC - 60 CC(C16H34)CC (wt %) (n-heptane/n-undecane/n-hexadecane)", &C7_CAS,
     &C7_EC, TRIPLE},
    {17023, "34 CC(C7H16)CC - 33 CC(C11H24)CC - 33 CC(C16H34)CC (wt %) (n-heptane/n-undecane/n-hexadecane)", &C7_CAS,
     &C7_EC, TRIPLE},
    {-1, nullptr, nullptr, nullptr, nullptr},
    {17083, "8.5 CC(C6H14)CC - 7.5 CC(C10H22)CC - 42 CC(C12H26)CC - 42 CC(C16H34)CC (mol %) "
            "(n-hexane/n-decane/n-dodecane/n-hexadecane)", &C6_CAS, &C6_EC, HEXANE_GROUP},
    {17084, "17.5 CC(C6H14)CC - 17.5 CC(C10H22)CC - 32.5 CC(C12H26)CC - 32.5 CC(C16H34)CC (mol %) "
            "(n-hexane/n-decane/n-dodecane/n-hexadecane)", &C6_CAS, &C6_EC, HEXANE_GROUP},
    {17085, "25 CC(C6H14)CC - 25 CC(C10H22)CC - 25 CC(C12H26)CC - 25 CC(C16H34)CC (mol %) "
            "(n-hexane/n-decane/n-dodecane/n-hexadecane)", &C6_CAS, &C6_EC, HEXANE_GROUP},
    {17086, "33 CC(C6H14)CC - 33 CC(C10H22)CC - 17 CC(C12H26)CC - 17 CC(C16H34)CC (mol %) "
            "(n-hexane/n-decane/n-dodecane/n-hexadecane)", &C6_CAS, &C6_EC, HEXANE_GROUP},
    {17087, "42.5 CC(C6H14)CC - 42.5 CC(C10H22)CC - 7.5 CC(C12H26)CC - 7.5 CC(C16H34)CC (mol %) "
            "(n-hexane/n-decane/n-dodecane/n-hexadecane)", &C6_CAS, &C6_EC, HEXANE_GROUP},
    {-1, nullptr, nullptr, nullptr, nullptr},
    {17078, "7.5 CC(C7H16)CC - 7.5 CC(C9H20)CC - 42.5 CC(C12H26)CC - 42.5 CC(C16H34)CC (mol %) "
            "(n-heptane/n-nonane/n-dodecane/n-hexadecane)", &C79_CAS, &C79_EC, HEPTANE_GROUP},
    {17079, "17.5 CC(C7H16)CC - 17.5 CC(C9H20)CC - 32.5 CC(C12H26)CC - 32.5 CC(C16H34)CC (mol %) "
            "(n-heptane/n-nonane/n-dodecane/n-hexadecane)", &C79_CAS, &C79_EC, HEPTANE_GROUP},
    {17080, "25 CC(C7H16)CC - 25 CC(C9H20)CC - 25 CC(C12H26)CC - 25 CC(C16H34)CC (mol %) "
            "(n-heptane/n-nonane/n-dodecane/n-hexadecane)", &C79_CAS, &C79_EC, HEPTANE_GROUP},
    {17081, "32.5 CC(C7H16)CC - 32.5 CC(C9H20)CC - 17.5 CC(C12H26)CC - 17.5 CC(C16H34)CC (mol %) "
            "(n-heptane/n-nonane/n-dodecane/n-hexadecane)", &C79_CAS, &C79_EC, HEPTANE_GROUP},
    {17082, "42.5 CC(C7H16)CC - 42.5 CC(C9H20)CC - 7.5 CC(C12H26)CC - 7.5 CC(C16H34)CC (mol %) "
            "(n-heptane/n-nonane/n-dodecane/n-hexadecane)", &C79_CAS, &C79_EC, HEPTANE_GROUP},
};

// Asks without an orientation, which is how a phase-level set is reached; the isobars of the
// pressure mixtures are asked for with one.
const BlockOfData& set(long uid, int property) { return run().at(uid, property, LIQUID_PHASE); }

/// Expects a phase-level set of the liquid: one segment over [low, high],
/// its note, reference, reference temperature and fit type, version 980.
void expectLiquidSet(long uid, int property, const std::string& note, const FXString& ref, double refT, int fit,
                     double low, double high) {
  SCOPED_TRACE(testing::Message() << uid << ", property " << property);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, property, LIQUID_PHASE));
  // Nothing may sit at orientation 0 as well, so the set belongs to the phase alone.
  EXPECT_EQ(nullptr, run().find(uid, property, LIQUID_PHASE, 0));
  const BlockOfData& d = set(uid, property);
  EXPECT_EQ(note, str(d.getNote()));
  EXPECT_EQ(str(ref), str(d.getReference()));
  EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(fit, (int)d.getEquationType());
  // Callers pass 0 where the property has no reference temperature. This argument comes just
  // before the fit type and both are plain numbers, so swapping them would still compile.
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
  // One equation is bounded by temperatures 0 and 1. A failure here leaves this helper before they
  // are read, but the calling test goes on.
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(low, d.getTemperature(0));
  EXPECT_DOUBLE_EQ(high, d.getTemperature(1));
}

// The separators and mixtures in order, unique IDs not rising (17083 to
// 17087 before 17078 to 17082), each mixture's identity.
TEST(OrganicHydrocarbonMixesP21_AlkaneMixtures, SeparatorsAndMixturesInOrder) {
  // Holds the size of the whole run, whereas the loop below checks only the alkane records at its
  // head.
  EXPECT_EQ(run().start() + RECORDS, run().end());
  for (int i = 0; i < ALKANE_RECORDS; ++i) {
    SCOPED_TRACE(i);
    const Row& r = ROWS[i];
    // A separator must be finished with here, since the code below dereferences the row's lists.
    if (r.uid < 0) {
      expectSeparator(run(), i);
      EXPECT_EQ("", str(run().record(i).getOtherNames()));
      EXPECT_EQ("", str(run().record(i).getComposition()));
      continue;
    }
    const Material& m = run().record(i);
    // The weight handed over is the record's own, so it is the floor of 100 below and the printed
    // weight of 17083 that hold it.
    expectMixIdentity(m, {r.uid, r.name, joined(*r.cas), joined(*r.ec), m.getMolecularWeight(), r.otherNames});
    EXPECT_GT(m.getMolecularWeight(), 100);
  }
  // The molecular weight the composition prints, e.g. of the first mixture by mole.
  EXPECT_NE(std::string::npos, str(run().byId(17083).getComposition()).find("(mol %), MW = 184.64 g/mol"));
}

// The two groups by weight: one hot-wire conductivity line each, 293 K to
// 343.16 K, falling with warmth and rising with the heavier n-hexadecane.
TEST(OrganicHydrocarbonMixesP21_AlkaneMixtures, ConductivityOfTheGroupsByWeight) {
  for (long uid : {17015, 17016, 17017, 17021, 17022, 17023}) {
    EXPECT_EQ(1, countSets(run().byId(uid), P::THERMAL_CONDUCTIVITY).curves) << uid;
    // With the count above, this makes the conductivity curve the only set of the record.
    EXPECT_EQ(1, DataTest::countDataSets(run().byId(uid)));
    expectLiquidSet(uid, P::THERMAL_CONDUCTIVITY, "hot-wire method", IJTP::IJTP_V6_P251_1985, 0, 0, 293, 343.16);
    EXPECT_LT(valueAt(set(uid, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, 343.16),
              valueAt(set(uid, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, 293));
  }
  // Both ends of the range are compared; as each curve is a single line, the order then holds
  // between them too.
  for (double T : {293.0, 343.16}) {
    const auto k = [&](long uid) { return valueAt(set(uid, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, T); };
    EXPECT_LT(k(17015), k(17016));
    EXPECT_LT(k(17016), k(17017));
    // The order is by n-hexadecane, 10, 33 and 60 wt %, which puts 17023 between 17021 and 17022.
    EXPECT_LT(k(17021), k(17023));
    EXPECT_LT(k(17023), k(17022));
  }
  // The two ends fix the line: a fall of 8.943e-5 over 50.16 K, about 6.5 %.
  EXPECT_NEAR(1.366784e-3, valueAt(set(17015, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, 293), 1e-9);
  EXPECT_NEAR(1.277354e-3, valueAt(set(17015, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, 343.16), 1e-9);
}

// The two groups by mole: density, dL/L, MTE and CTE over 293 K to 308.16 K
// (the expansion the density's), the viscosity from 303 K; lighter and
// thinner as the light components grow.
TEST(OrganicHydrocarbonMixesP21_AlkaneMixtures, DensityExpansionAndViscosityOfTheGroupsByMole) {
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  // The notes are compared as whole strings, so the extrapolation must come first and the
  // separator must match exactly.
  const std::string derived = extrapolated + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const FXString ref = IJTP::IJTP_V9_P365_1988;
  // Each group runs from heavy to light, the two light components together rising from 16 to 85
  // mol % in the first and from 15 to 85 in the second. The comparisons with the previous mixture
  // depend on this order.
  for (const std::vector<long>& group : {std::vector<long>{17083, 17084, 17085, 17086, 17087},
                                         std::vector<long>{17078, 17079, 17080, 17081, 17082}}) {
    for (size_t i = 0; i < group.size(); ++i) {
      const long uid = group[i];
      // Density, dL/L, MTE, CTE and viscosity; a sixth set would fail here even if these five were
      // right.
      EXPECT_EQ(5, DataTest::countDataSets(run().byId(uid))) << uid;
      expectLiquidSet(uid, P::DENSITY, extrapolated, ref, 0, 0, 293, 308.16);
      expectLiquidSet(uid, P::DL_L, derived, ref, 293, 0, 293, 308.16);
      expectLiquidSet(uid, P::MTE, derived, ref, 293, 0, 293, 308.16);
      expectLiquidSet(uid, P::CTE, derived, ref, 0, 0, 293, 308.16);
      expectLiquidSet(uid, P::VISCOSITY, "U-tube Ostwald viscometer", ref, 0, 9, 303, 308.16);
      // The shared check traces itself; this names the mixture for the comparisons that follow.
      SCOPED_TRACE(uid);
      expectExpansionOfDensity(set(uid, P::DENSITY), set(uid, P::DL_L), set(uid, P::CTE), set(uid, P::MTE), 293,
                               {5e-9, 1e-5, 1e-5});
      EXPECT_LT(valueAt(set(uid, P::VISCOSITY), P::VISCOSITY, 308.16), valueAt(set(uid, P::VISCOSITY), P::VISCOSITY, 303));
      // The first mixture of a group has no heavier neighbour, and the two groups are not compared
      // with each other.
      if (i == 0) continue;
      const long heavier = group[i - 1];
      // 300 K lies inside the density and expansion range but below the viscosity's start at 303
      // K, hence 305 K for the viscosity.
      EXPECT_LT(valueAt(set(uid, P::DENSITY), P::DENSITY, 300), valueAt(set(heavier, P::DENSITY), P::DENSITY, 300));
      EXPECT_LT(valueAt(set(uid, P::VISCOSITY), P::VISCOSITY, 305), valueAt(set(heavier, P::VISCOSITY), P::VISCOSITY, 305));
      EXPECT_GT(valueAt(set(uid, P::CTE), P::CTE, 300), valueAt(set(heavier, P::CTE), P::CTE, 300));
    }
  }
  // The density falls by a factor of 1.01455 to 308.16 K; its cube root puts dL/L near 4.83e-3
  // there.
  EXPECT_NEAR(7.5678456e-01, valueAt(set(17083, P::DENSITY), P::DENSITY, 293), 1e-8);
  EXPECT_NEAR(7.4593e-01, valueAt(set(17083, P::DENSITY), P::DENSITY, 308.16), 1e-5);
  // dL/L is zero at its reference temperature, so the tolerance only leaves room for rounding.
  EXPECT_NEAR(0, valueAt(set(17083, P::DL_L), P::DL_L, 293), 1e-11);
  EXPECT_NEAR(1.6313e-3, valueAt(set(17083, P::VISCOSITY), P::VISCOSITY, 303), 1e-7);
  EXPECT_NEAR(1.4878e-3, valueAt(set(17083, P::VISCOSITY), P::VISCOSITY, 308.16), 1e-7);
  // The lightest mixture of the other group, about 2.6 times thinner than 17083 at the same
  // temperature.
  EXPECT_NEAR(6.3897e-4, valueAt(set(17082, P::VISCOSITY), P::VISCOSITY, 303), 1e-8);
}

}  // namespace
