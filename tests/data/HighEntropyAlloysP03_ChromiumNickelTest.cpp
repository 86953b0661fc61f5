// The Cr-Mn-Fe-Co-Ni series in which chromium replaces nickel
// (zDefineHighEntropyEquiatomicAlloysP03): the eleven records, the eight
// curves of every alloy, the expansion the neighbouring compositions share
// from one place, and the relations of the derived curves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace HighEntropyAlloysTest;
using P = DefinePropNames;

// The separator is record 0 and the ten alloys are records 1 to 10, so loops over alloys start at
// 1, or at 0 with i + 1 as the record index.
const Alloys& a() { return chromiumForNickel(); }

constexpr int Cr = 23, Mn = 24, Fe = 25, Co = 26, Ni = 27;
constexpr long CR20 = 15157;
// Entry i belongs to record i + 1 and to number 15151 + i: entry 6 is 20, which gives record 7 and
// 15157, the value of CR20. The steps are uneven, so the contents are tabulated rather than
// computed.
const int CHROMIUM[] = {0, 5, 10, 14, 16, 18, 20, 22, 24, 26};
const int PROPERTIES[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO,
                          P::BULK_MODULUS};

TEST(HighEntropyAlloysP03_ChromiumNickel, AppendsElevenRecordsAtTheIndex) {
  // The range is half-open: end() is the index just past the last alloy, and the entry found there
  // has to be one numbered -1.
  EXPECT_EQ(a().start() + 11, a().end());
  EXPECT_EQ(-1, a().materials()[(FXint)a().end()].getUniqueID());
  const Material& s = a().record(0);
  EXPECT_TRUE(s.getFullName() == Material::BREAK_STRING);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ("Fe Mn Co Cr", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
  for (int i = 0; i < 10; ++i) {
    const int cr = CHROMIUM[i];
    SCOPED_TRACE(cr);
    // The chromium-free alloy drops the Cr term instead of writing Cr0. For cr = 14 the name is
    // CC(Cr14Mn20Fe20Co20Ni26)CC.
    const std::string name =
        cr == 0 ? "CC(Mn20Fe20Co20Ni40)CC" : "CC(Cr" + std::to_string(cr) + "Mn20Fe20Co20Ni" + std::to_string(40 - cr) + ")CC";
    // Chromium and nickel share 40 parts beside the fixed 60 of Mn, Fe and Co, so the amounts add
    // up to 100 for each alloy.
    std::vector<Amount> amounts = {{Mn, 20}, {Fe, 20}, {Co, 20}, {Ni, 40.0 - cr}};
    // Chromium goes in front because its place is first in the name, the element family and the
    // composition text.
    if (cr > 0) amounts.insert(amounts.begin(), Amount{Cr, (double)cr});
    expectIdentity(a().record(i + 1), {15151 + i, name.c_str(), cr == 0 ? "Fe Mn Co Ni" : "Cr Fe Mn Co Ni", amounts,
                                       "high entropy alloy HEA", 0});
    // Eight curves and no single values match the length of PROPERTIES. The next test looks up
    // each of those properties, so a set added to an alloy has to change this count as well.
    EXPECT_EQ(8, countSets(a().record(i + 1)).curves);
    EXPECT_EQ(0, countSets(a().record(i + 1)).singles);
  }
  EXPECT_EQ("18.54 Cr, 19.59 Mn, 19.92 Fe, 21.02 Co, 20.93 Ni (wt %) or 20 Cr, 20 Mn, 20 Fe, 20 Co, 20 Ni (at %)",
            str(a().byId(CR20).getComposition()));
}

// Every set: phase 0 "solid", one segment on 100 to 673.16 K, version 958;
// dL/L and the mean coefficient refer to 293 K.
TEST(HighEntropyAlloysP03_ChromiumNickel, EveryCurveSpansTheStudysRange) {
  for (int i = 1; i <= 10; ++i)
    for (int p : PROPERTIES) {
      SCOPED_TRACE(testing::Message() << i << " " << p);
      // This lookup passes no orientation index, so the sets are addressed by property and phase
      // alone.
      const BlockOfData& d = a().at(a().record(i).getUniqueID(), p, 0);
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(100.0, d.getTemperature(0));
      EXPECT_EQ(673.16, d.getTemperature(1));
      EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
      // The comparisons bind before the conditional, so DL_L and MTE expect 293 and the other six
      // expect 0. CTE is among those six, since a slope needs no reference length at a stated
      // temperature.
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK());
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), a().phaseLabel(a().record(i).getUniqueID(), p, 0));
    }
}

// Cr10 to Cr22 carry Cr20's expansion, Cr24 and Cr26 one of their own; the
// nickel-rich alloys theirs.
TEST(HighEntropyAlloysP03_ChromiumNickel, NeighbouringCompositionsShareTheirExpansion) {
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    SCOPED_TRACE(p);
    // Equation texts are compared, not values, so a curve that is numerically equal but written
    // differently fails.
    const std::string cr20 = str(a().at(CR20, p, 0).getEquation(0));
    for (long uid = 15153; uid <= 15158; ++uid) EXPECT_EQ(cr20, str(a().at(uid, p, 0).getEquation(0))) << uid;
    EXPECT_EQ(str(a().at(15159, p, 0).getEquation(0)), str(a().at(15160, p, 0).getEquation(0)));
    EXPECT_NE(cr20, str(a().at(15159, p, 0).getEquation(0)));
    EXPECT_NE(cr20, str(a().at(15151, p, 0).getEquation(0)));
    EXPECT_NE(cr20, str(a().at(15152, p, 0).getEquation(0)));
    // Sharing an expansion does not mean sharing its note: Cr10 and Cr14 have the same equations
    // but must keep different notes.
    EXPECT_NE(str(a().at(15153, p, 0).getNote()), str(a().at(15154, p, 0).getNote()));
  }
}

// The study's values of Cr20, and the relations every alloy's curves keep:
// MTE = dL/L / (T - 293), CTE = d(dL/L)/dT at 293 K, v = E / (2G) - 1 and
// K = E / (3(1 - 2v)).
TEST(HighEntropyAlloysP03_ChromiumNickel, DerivedCurvesKeepTheirRelations) {
  EXPECT_NEAR(-0.0025127, DataTest::curveValue(a().at(CR20, P::DL_L, 0), 100), 1e-7);
  EXPECT_NEAR(0.0061156, DataTest::curveValue(a().at(CR20, P::DL_L, 0), 673.16), 1e-7);
  // This follows from the dL/L value at 100 K: -0.0025127 / (100 - 293) is about 1.3019e-05.
  EXPECT_NEAR(1.30191e-05, DataTest::curveValue(a().at(CR20, P::MTE, 0), 100), 1e-10);
  EXPECT_NEAR(7.9200, DataTest::curveValue(a().at(CR20, P::DENSITY, 0), 293), 1e-4);
  EXPECT_NEAR(200.93, DataTest::curveValue(a().at(CR20, P::ELASTIC_MODULUS, 0), 293), 0.005);
  EXPECT_NEAR(79.489, DataTest::curveValue(a().at(CR20, P::SHEAR_MODULUS, 0), 293), 0.0005);
  EXPECT_NEAR(0.26389, DataTest::curveValue(a().at(CR20, P::POISSONS_RATIO, 0), 293), 0.000005);
  // With E = 200.93 and G = 79.489, v = 200.93 / 158.978 - 1 = 0.26389, and K = 200.93 / (3 *
  // 0.47222) = 141.83.
  EXPECT_NEAR(141.83, DataTest::curveValue(a().at(CR20, P::BULK_MODULUS, 0), 293), 0.005);
  for (int i = 1; i <= 10; ++i) {
    const long uid = a().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    const double dll100 = DataTest::curveValue(a().at(uid, P::DL_L, 0), 100);
    // The quotient is taken at 100 K, far from 293 K, where both dL/L and the divisor go to zero.
    EXPECT_NEAR(dll100 / (100 - 293), DataTest::curveValue(a().at(uid, P::MTE, 0), 100), 2e-9);
    // At the reference temperature the mean coefficient tends to the slope of dL/L, so the two
    // fitted curves have to meet there.
    EXPECT_NEAR(DataTest::curveValue(a().at(uid, P::MTE, 0), 293), DataTest::curveValue(a().at(uid, P::CTE, 0), 293), 1e-9);
    for (double T : {100.0, 293.0, 673.16}) {
      const double E = DataTest::curveValue(a().at(uid, P::ELASTIC_MODULUS, 0), T);
      const double G = DataTest::curveValue(a().at(uid, P::SHEAR_MODULUS, 0), T);
      const double v = DataTest::curveValue(a().at(uid, P::POISSONS_RATIO, 0), T);
      EXPECT_NEAR(E / (2 * G) - 1, v, 2e-4) << T;
      // The tolerance scales with E, about 0.4 for E = 200, because 1 - 2v is small enough to
      // magnify a rounding difference in v.
      EXPECT_NEAR(E / (3 * (1 - 2 * v)), DataTest::curveValue(a().at(uid, P::BULK_MODULUS, 0), T), 0.002 * E) << T;
    }
  }
  // Chromium for nickel lightens the alloy and stiffens it.
  for (int i = 1; i < 10; ++i) {
    // Neighbours are compared pairwise, so the loop stops at 9 to keep i + 1 on the last alloy.
    // Each step in chromium must lower the density and raise the shear modulus.
    const long lo = a().record(i).getUniqueID(), hi = a().record(i + 1).getUniqueID();
    EXPECT_GT(DataTest::curveValue(a().at(lo, P::DENSITY, 0), 293), DataTest::curveValue(a().at(hi, P::DENSITY, 0), 293)) << lo;
    EXPECT_LT(DataTest::curveValue(a().at(lo, P::SHEAR_MODULUS, 0), 293), DataTest::curveValue(a().at(hi, P::SHEAR_MODULUS, 0), 293)) << lo;
  }
}

// Cr20's elastic data are estimated from its neighbours, the others
// measured by resonant ultrasound spectroscopy.
TEST(HighEntropyAlloysP03_ChromiumNickel, NotesSayHowTheElasticDataWereFound) {
  const std::string rus = "measured by resonant ultrasound spectroscopy";
  const std::string neighbours = str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS);
  const std::string fromEG = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G);
  for (int i = 1; i <= 10; ++i) {
    const long uid = a().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    const std::string e = str(a().at(uid, P::ELASTIC_MODULUS, 0).getNote());
    const std::string v = str(a().at(uid, P::POISSONS_RATIO, 0).getNote());
    // Comparing two truth values tests both directions: the text must be in the notes of the nine
    // other alloys and absent from Cr20's. The next check is its mirror image.
    EXPECT_EQ(uid != CR20, e.find(rus) != std::string::npos);
    EXPECT_EQ(uid == CR20, e.find(neighbours) != std::string::npos);
    // The text has to close the note, not merely occur in it. A note shorter than the text makes
    // the unsigned difference wrap, and substr then throws.
    EXPECT_EQ(fromEG, v.substr(v.size() - fromEG.size()));
    // The density note is built on the dL/L note of the same alloy, so rewording one requires the
    // same change in the other.
    EXPECT_EQ(str(a().at(uid, P::DL_L, 0).getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              str(a().at(uid, P::DENSITY, 0).getNote()));
  }
}

}  // namespace
