// Acetophenone and the phenols (zDefineOrganicsHydrocarbonsP055): the
// separator that opens their group and their identities; the densities'
// references, the vapour pressures' labels, notes and fit, one atmosphere
// at each boiling point and 3-ethylphenol's zones meeting at 361 K.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p053;

/// The class loaded alone at index 40 (its records so far).
const Fluids& run() { return classRun(55, 40, 18); }

constexpr double C = 273.15;
constexpr long ACETOPHENONE = 1736, ETHYLPHENOL_2 = 18176, ETHYLPHENOL_3 = 18177;

TEST(OrganicsHydrocarbonsP055_AcetophenoneAndPhenols, TheEntries) {
  expectEntry(run().record(14), {-1, "", "", "", "", 0, 0, 0, 0, 0});
  const struct {
    Row row;
    double hydrogens;
  } rows[] = {
      {{ACETOPHENONE, "CC(C8H8O)CC (acetophenone)", "98-86-2", "202-708-7", "Phenylethanone C6H5C(O)CH3 C6H5COCH3", 8,
        293, 475, 2, 1},
       8},
      {{ETHYLPHENOL_2, "CC(C8H10O)CC (2-ethylphenol)", "90-00-6", "201-958-4", "o-Ethylphenol", 8, 18 + C, 207 + C, 1,
        1},
       10},
      {{ETHYLPHENOL_3, "CC(C8H10O)CC (3-ethylphenol)", "620-17-7", "210-627-3", "m-Ethylphenol", 8, -4 + C, 218 + C, 1,
        1},
       10},
  };
  for (int i = 0; i < 3; ++i) expectCompoundEntry(run().record(15 + i), rows[i].row, rows[i].hydrogens, 1);
  EXPECT_NEAR(269.15, run().record(17).getTmp(), 1e-9);
  EXPECT_EQ(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) +
                "cameochemicals.noaa.gov/chemical/7421",
            str(run().at(ACETOPHENONE, P::DENSITY, LIQUID_PHASE).getReference()));
  EXPECT_EQ("988", str(run().at(ACETOPHENONE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(1.04, valueAt(run().at(ETHYLPHENOL_2, P::DENSITY, LIQUID_PHASE), P::DENSITY, 298.15), 1e-12);
}

// ln p polynomials in T of the 1993 work: the liquid's for acetophenone and
// 2-ethylphenol, the saturated liquid's (so noted) for 3-ethylphenol on two
// zones that meet at 361 K; some 760 mm Hg at each boiling point.
TEST(OrganicsHydrocarbonsP055_AcetophenoneAndPhenols, VapourPressures) {
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const struct {
    long uid;
    std::string label, note;
    double Tb;
  } cases[] = {{ACETOPHENONE, str(PhaseOrientationNames::LIQUID_PHASE), "", 475},
               {ETHYLPHENOL_2, str(PhaseOrientationNames::LIQUID_PHASE), "", 207 + C},
               {ETHYLPHENOL_3, saturated, saturated, 218 + C}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& vp = run().at(c.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(c.label, run().phaseLabel(c.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(c.note, str(vp.getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(ReferencesThermo::NITROGEN_COMPOUNDS_II_PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
    EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, c.Tb), 15);
  }
  const BlockOfData& vp3 = run().at(ETHYLPHENOL_3, P::VAPOR_PRESSURE, LIQUID_PHASE);
  expectBreakpoints(vp3, {278, 361, 503});
  EXPECT_NEAR(valueAt(vp3, P::VAPOR_PRESSURE, 360.999), valueAt(vp3, P::VAPOR_PRESSURE, 361.001), 1e-3);
}

}  // namespace
