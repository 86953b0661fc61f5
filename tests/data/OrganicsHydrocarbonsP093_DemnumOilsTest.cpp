// The perfluoropolyether oils (zDefineOrganicsHydrocarbonsP093): the
// separator and the two records with their identity, their sets by property
// and orientation, the two pressure ladders with their labels, notes,
// ranges and reference temperatures, the data sheet's single values, the
// expansion computed from the densities and the isobars' order in pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP093_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesMiscCompanies.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p093;

const long OILS[] = {S20, S65};
const int LADDER_A[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE};

// A separator, then the two oils; the index moves on by 3.
TEST(OrganicsHydrocarbonsP093_DemnumOils, TheRecords) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(1, run().separators());
  const Material& s = run().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).all());
  struct Row {
    long uid;
    const char* name;
    const char* note;
    double tg;
  };
  const Row ROWS[] = {
      {S20, "Demnum S-20", "average molecular weight = 2700, pour point = $$-75C$$", -115 + 273.15},
      {S65, "Demnum S-65", "average molecular weight = 4500, pour point = $$-65C$$", -111 + 273.15},
  };
  for (int i = 0; i < 2; ++i) {
    const Material& m = run().record(i + 1);
    const Row& row = ROWS[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.uid, m.getUniqueID());
    EXPECT_EQ(row.name, str(m.getFullName()));
    EXPECT_EQ("perfluoropolyether oil PFPE", str(m.getOtherNames()));
    EXPECT_EQ("C F", str(m.getElementFamily()));
    EXPECT_EQ(row.note, str(m.getMaterialNote()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_DOUBLE_EQ(row.tg, m.getTg());
  }
}

// S-20: 2 single values and 48 curves (9 on each expansion-ladder
// property, 11 viscosities, 1 vapour pressure); S-65: 2 and 40 (7 each).
TEST(OrganicsHydrocarbonsP093_DemnumOils, TheSetsByPropertyAndOrientation) {
  for (long uid : OILS) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    std::map<int, int> found;
    int singles = 0;
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) {
        ++singles;
        EXPECT_EQ(OIL_SHEET, phase) << p;
        return;
      }
      EXPECT_EQ(OIL_LIQUID, phase) << p;
      ++found[p];
      EXPECT_EQ(p == P::VAPOR_PRESSURE ? -1 : found[p] - 1, o) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p << "|" << o;
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr())) << p << "|" << o;
    });
    EXPECT_EQ(2, singles);
    for (int p : LADDER_A) EXPECT_EQ(densityIsobars(uid), found[p]) << p;
    EXPECT_EQ(11, found[P::VISCOSITY]);
    EXPECT_EQ(1, found[P::VAPOR_PRESSURE]);
    EXPECT_EQ(uid == S20 ? 50 : 42, countSets(m).all());
  }
}

// The density ladder from 0.1 MPa to 175 MPa (S-65 to 125 MPa) and the
// viscosity ladder to 98.2 MPa: each orientation's label, note, reference,
// fit, range and reference temperature.
TEST(OrganicsHydrocarbonsP093_DemnumOils, IsobarLadders) {
  const std::string ijtp = str(ReferencesInternationalJournalOfThermophysics::IJTP_V10_P857_1989);
  for (long uid : OILS) {
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VISCOSITY}) {
      const int n = p == P::VISCOSITY ? 11 : densityIsobars(uid);
      EXPECT_EQ(nullptr, run().find(uid, p, OIL_LIQUID, n)) << uid << " " << p;
      for (int o = 0; o < n; ++o) {
        SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << o);
        const BlockOfData& d = run().at(uid, p, OIL_LIQUID, o);
        EXPECT_EQ(label(p, o), run().orientationLabel(uid, p, OIL_LIQUID, o));
        EXPECT_EQ(note(p, o), str(d.getNote()));
        EXPECT_EQ(ijtp, str(d.getReference()));
        EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
        EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
        if (p == P::VISCOSITY) {
          expectBreakpoints(d, {293, 313.16});
        } else {
          expectBreakpoints(d, {uid == S20 ? 273.0 : 293.0, 333.16});
        }
      }
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, p, OIL_LIQUID));
    }
  }
  // The same orientation stands for different pressures on the two ladders.
  EXPECT_EQ("at SS(10 MPa)SS", run().orientationLabel(S20, P::DENSITY, OIL_LIQUID, 1));
  EXPECT_EQ("at SS(9.9 MPa)SS", run().orientationLabel(S20, P::VISCOSITY, OIL_LIQUID, 1));
  EXPECT_EQ("at SS(175 MPa)SS", run().orientationLabel(S20, P::CTE, OIL_LIQUID, 8));
  EXPECT_EQ("at SS(125 MPa)SS", run().orientationLabel(S65, P::CTE, OIL_LIQUID, 6));
}

// The data sheet's specific heat of 1 J/(g-K) (stored per calorie, in the
// solid slot, its empty note read as the room temperature value's), its
// refractive index at the sodium D line with the
// wavelength 589.26 nm under the label of 589.3 nm, and its vapour pressure
// from 293 K to 373.16 K.
TEST(OrganicsHydrocarbonsP093_DemnumOils, TheDataSheetValues) {
  const std::string daikin = str(ReferencesMiscCompanies::DAIKIN_DATASHEET);
  for (long uid : OILS) {
    SCOPED_TRACE(uid);
    const BlockOfData& cp = run().at(uid, P::SPECIFIC_HEAT, OIL_SHEET);
    EXPECT_TRUE(cp.isSinglePointData());
    EXPECT_NEAR(ConstantsForSinglePointData::JOULES_TO_CALS, valueAt(cp, P::SPECIFIC_HEAT, 293.15), 1e-9);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::SPECIFIC_HEAT, OIL_SHEET));
    EXPECT_EQ("room temperature value", str(cp.getNote()));
    EXPECT_EQ(daikin, str(cp.getReference()));
    const BlockOfData& n = run().at(uid, P::REFRACTIVE_INDEX_VS_T, OIL_SHEET, 0);
    EXPECT_TRUE(n.isSinglePointData());
    EXPECT_DOUBLE_EQ(uid == S20 ? 1.29 : 1.295, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 293.15));
    EXPECT_DOUBLE_EQ(589.26, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("measured in air", run().phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, OIL_SHEET));
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, OIL_SHEET, 0));
    EXPECT_EQ("measured in air, room temperature value", str(n.getNote()));
    EXPECT_EQ(daikin, str(n.getReference()));
    const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, OIL_LIQUID);
    expectBreakpoints(vp, {293, 373.16});
    EXPECT_EQ(8, (int)vp.getEquationType());
    EXPECT_EQ("boiling point method", str(vp.getNote()));
    EXPECT_EQ(daikin, str(vp.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, P::VAPOR_PRESSURE, OIL_LIQUID));
  }
}

// Each dL/L is zero at 293 K and follows its density within 0.05 % of its
// largest value; each CTE is its slope, its x coefficient twice the dL/L's
// x2 coefficient to the last printed digit and its constant the dL/L's x
// coefficient; the MTE dL/L / (T - 293 K), the source's own 0.1 MPa fits
// within 2 %, the supplied ones within 0.01 %.
TEST(OrganicsHydrocarbonsP093_DemnumOils, ExpansionFollowsTheDensity) {
  for (long uid : OILS) {
    for (int o = 0; o < densityIsobars(uid); ++o) {
      SCOPED_TRACE(testing::Message() << uid << " " << label(P::DENSITY, o));
      const BlockOfData& rho = run().at(uid, P::DENSITY, OIL_LIQUID, o);
      const BlockOfData& dll = run().at(uid, P::DL_L, OIL_LIQUID, o);
      const BlockOfData& cte = run().at(uid, P::CTE, OIL_LIQUID, o);
      EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 5e-12);
      p079::expectExpansionFollows(rho, dll, &cte, run().at(uid, P::MTE, OIL_LIQUID, o), rho.getTemperature(0),
                                   333.16, 5e-4, o == 0 ? 0.02 : 1e-4);
      std::map<int, double> e = coefficients(dll), c = coefficients(cte);
      ASSERT_EQ(3u, e.size());
      ASSERT_EQ(2u, c.size());
      EXPECT_NEAR(2 * e[2], c[1], 1.01e-9 * std::pow(10, std::floor(std::log10(std::fabs(c[1])))));
      EXPECT_EQ(e[1], c[0]);
    }
  }
}

// At every temperature the higher isobar is the denser, the less expanding
// and the more viscous.
TEST(OrganicsHydrocarbonsP093_DemnumOils, IsobarsKeepTheirOrderInPressure) {
  for (long uid : OILS) {
    for (int p : {P::DENSITY, P::CTE, P::VISCOSITY}) {
      const int n = p == P::VISCOSITY ? 11 : densityIsobars(uid), sign = p == P::CTE ? -1 : +1;
      for (int o = 1; o < n; ++o) {
        const BlockOfData& low = run().at(uid, p, OIL_LIQUID, o - 1);
        const BlockOfData& high = run().at(uid, p, OIL_LIQUID, o);
        for (double T = high.getTemperature(0); T <= high.getTemperature(1); T += 5) {
          EXPECT_GT(sign * valueAt(high, p, T), sign * valueAt(low, p, T)) << uid << " " << p << "|" << o << " at " << T;
        }
      }
    }
  }
}

}  // namespace
