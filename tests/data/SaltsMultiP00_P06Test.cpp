// zDefineSaltsMultiP06: the ammonium and sodium perchlorates, chromates,
// potassium dichromate, periodate, iodate, permanganate and the first
// molybdates, in groups after five separators.  Its records in order, the
// family's record checks, the crystal forms as orientations, the axis
// expansions, the two-phase loops and the molybdates' own sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltsIodidesP02_Support.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p06() {
  static const Complexes r(6, 6, 25, 21);
  return r;
}

constexpr long NACLO4 = 9319, CS2CRO4 = 15868, NA2CRO4 = 5475, K2CR2O7 = 6493, AGIO4 = 2469, ALSC = 15162,
               BAMOO4 = 497, CS2MOO4 = 526, CSLIMOO4 = 18560, CUTH = 527;

}  // namespace

TEST(SaltsMultiP06, AppendsItsRecordsAndFiveSeparators) {
  const Complexes& r = p06();
  EXPECT_EQ(r.start() + 21, r.end());
  const struct {
    int at;
    const char* family;
  } separators[] = {{2, "Li Cl Na Cr O"}, {6, "Na K Cr O"}, {8, "Ba F Cl Ag I O"}, {11, "O"}, {13, "Ag I O Ba Mo"}};
  for (const auto& s : separators) {
    EXPECT_EQ(-1, r.record(s.at).getUniqueID()) << s.at;
    EXPECT_EQ(s.family, str(r.record(s.at).getElementFamily()));
  }
  EXPECT_EQ(5, r.separators());
  EXPECT_EQ(15969, r.record(0).getUniqueID());
  EXPECT_EQ(CUTH, r.record(20).getUniqueID());
  expectSaltRecords(r);
  for (long uid : {CS2CRO4, NA2CRO4, K2CR2O7}) EXPECT_GT(r.byId(uid).getTmp(), 0.0) << uid;
  EXPECT_EQ(0.0, r.byId(CS2MOO4).getTmp());
}

// Crystal forms as orientations of single densities; the two-phase loops
// store both heat capacities before both specific heats and join at the
// melting point; K2Cr2O7's conductance covers the solid and the melt.
TEST(SaltsMultiP06, CrystalFormsAndLoops) {
  const Complexes& r = p06();
  EXPECT_EQ("orthorhombic", r.orientationLabel(NACLO4, P::DENSITY, SOLID, 0));
  EXPECT_EQ("tetragonal", r.orientationLabel(NACLO4, P::DENSITY, SOLID, 1));
  EXPECT_EQ("2.230000E+00", str(r.at(K2CR2O7, P::DENSITY, SOLID, 1).getEquation(0)));
  EXPECT_EQ(nullptr, r.find(NACLO4, P::DENSITY, SOLID));
  for (long uid : {CS2CRO4, NA2CRO4, K2CR2O7}) {
    const double tmp = r.byId(uid).getTmp();
    EXPECT_EQ(tmp, high(r.at(uid, P::SPECIFIC_HEAT, SOLID))) << uid;
    EXPECT_EQ(tmp, low(r.at(uid, P::HEAT_CAPACITY, LIQUID))) << uid;
    EXPECT_EQ(2, r.at(uid, P::HEAT_CAPACITY, SOLID).getNumOfEqu());
  }
  const BlockOfData& solid = r.at(K2CR2O7, P::ELECTRICAL_CONDUCTIVITY, SOLID);
  const BlockOfData& melt = r.at(K2CR2O7, P::ELECTRICAL_RESISTIVITY, LIQUID);
  EXPECT_EQ("992", str(solid.getAddEditHistoryVersionStr()));
  EXPECT_EQ("878", str(melt.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(r.at(K2CR2O7, P::ELECTRICAL_RESISTIVITY, SOLID).getEquation(0)), str(solid.getEquation(0)));
  // The solid conducts far less than the melt.
  EXPECT_GT(valueAt(r.at(K2CR2O7, P::ELECTRICAL_RESISTIVITY, SOLID), P::ELECTRICAL_RESISTIVITY, 631),
            10 * valueAt(melt, P::ELECTRICAL_RESISTIVITY, 675));
  iodides02::expectConductanceLoop(r.byId(NA2CRO4), "");
}

// The axis expansions: each orientation's mean coefficient is its dL/L
// over T - 293 and its coefficient the derivative; the polycrystal of
// AgIO4 and BaMoO4 is (2a + c) / 3 and the densities follow it.
TEST(SaltsMultiP06, AxisExpansions) {
  const Complexes& r = p06();
  const struct {
    long uid;
    int orientations;
  } crystals[] = {{AGIO4, 3}, {ALSC, 4}, {BAMOO4, 3}};
  for (const auto& c : crystals)
    for (int o = 0; o < c.orientations; ++o) {
      const BlockOfData& l = r.at(c.uid, P::DL_L, SOLID, o);
      const double lo = low(l), hi = high(l);
      EXPECT_NEAR(0.0, valueAt(l, P::DL_L, 293), 1e-9) << c.uid << " " << o;
      for (int k = 0; k <= 4; ++k) {
        const double T = lo + (hi - lo) * k / 4, h = 0.5;
        EXPECT_NEAR((valueAt(l, P::DL_L, T + h) - valueAt(l, P::DL_L, T - h)) / (2 * h),
                    valueAt(r.at(c.uid, P::CTE, SOLID, o), P::CTE, T), 1e-9)
            << c.uid << " " << o << " " << T;
        if (std::fabs(T - 293) > 5) {
          EXPECT_NEAR(valueAt(l, P::DL_L, T) / (T - 293), valueAt(r.at(c.uid, P::MTE, SOLID, o), P::MTE, T), 1e-8)
              << c.uid << " " << o << " " << T;
        }
      }
    }
  EXPECT_EQ("b-axis", r.orientationLabel(ALSC, P::DL_L, SOLID, 2));
  EXPECT_EQ("c-axis", r.orientationLabel(ALSC, P::CTE, SOLID, 3));
  EXPECT_LT(valueAt(r.at(ALSC, P::CTE, SOLID, 1), P::CTE, 300), 0.0);
  for (long uid : {AGIO4, BAMOO4}) {
    const BlockOfData& rho = r.at(uid, P::DENSITY, SOLID);
    for (double T : {293.0, 400.0}) {
      const double a = valueAt(r.at(uid, P::DL_L, SOLID, 1), P::DL_L, T);
      const double c = valueAt(r.at(uid, P::DL_L, SOLID, 2), P::DL_L, T);
      EXPECT_NEAR((2 * a + c) / 3, valueAt(r.at(uid, P::DL_L, SOLID, 0), P::DL_L, T), 1e-8);
      EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + (2 * a + c) / 3, 3), valueAt(rho, P::DENSITY, T), 1e-4);
    }
  }
  EXPECT_EQ("interpolated between $$20C$$ and $$301K$$", str(r.at(AGIO4, P::CTE, SOLID, 1).getNote()));
  EXPECT_EQ(150.0, low(r.at(CUTH, P::DL_L, SOLID)));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(r.at(CUTH, P::DENSITY, SOLID).getAddEditHistoryVersionStr()));
}

// Cs2MoO4's measured conductivity jumps at its transition; its melt's
// heat pair and CsLiMoO4's are separate polynomials in the ratio of the
// molecular weight.
TEST(SaltsMultiP06, MolybdateSets) {
  const Complexes& r = p06();
  const BlockOfData& k = r.at(CS2MOO4, P::THERMAL_CONDUCTIVITY, SOLID);
  EXPECT_EQ(845.0, k.getTemperature(1));
  EXPECT_EQ("", str(r.at(CS2MOO4, P::DENSITY, SOLID).getReference()));
  EXPECT_EQ(1230.0, low(r.at(CS2MOO4, P::HEAT_CAPACITY, LIQUID)));
  EXPECT_NEAR(r.byId(CS2MOO4).getMolecularWeight(),
              valueAt(r.at(CS2MOO4, P::HEAT_CAPACITY, LIQUID), P::HEAT_CAPACITY, 1300) /
                  valueAt(r.at(CS2MOO4, P::SPECIFIC_HEAT, LIQUID), P::SPECIFIC_HEAT, 1300),
              0.1);
  for (double T : {293.0, 600.0, 1000.0})
    EXPECT_NEAR(r.byId(CSLIMOO4).getMolecularWeight(),
                valueAt(r.at(CSLIMOO4, P::HEAT_CAPACITY, SOLID), P::HEAT_CAPACITY, T) /
                    valueAt(r.at(CSLIMOO4, P::SPECIFIC_HEAT, SOLID), P::SPECIFIC_HEAT, T),
                0.1);
  EXPECT_EQ("992", str(r.at(CSLIMOO4, P::DENSITY, SOLID).getAddEditHistoryVersionStr()));
}
