// The records of zDefineOrganicsHydrocarbonsP040: the four
// dimethylpentanes (identity, the liquid's density, conductivity, surface
// tension, vapour pressure and the refractive-index block), the separator,
// and the identity of adamantane and cis-decahydronaphthalene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP040_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p040;
using Liquids::LIQUID_PHASE;

// Per material: its position in the class, identity, its curves and single
// values.
struct Row : RecordPlace, HydrocarbonIdentity {
  // Both temperatures are in kelvin. A Tmp of 0 is compared like any other value, so for
  // 2,3-dimethylpentane and adamantane the record itself must return 0.
  double Tmp, Tbp;
  // The number of curve sets and of single-value sets the record must hold, as countSets reports
  // them.
  int curves, singles;
};

// Each row fills the two base classes first, in the order Row names them, then Tmp, Tbp, curves
// and singles, so a new base or member shifts the initialisers. Position 4 is left out because the
// separator there has no hydrocarbon identity; the test reads it on its own.
const Row ROWS[] = {
    {0, 17616, "CC(C7H16)CC (2,2-dimethylpentane)", "590-35-2", "209-680-5", "neoheptane", 7, 16, 149, 352.35, 13, 1},
    {1, 17617, "CC(C7H16)CC (2,3-dimethylpentane)", "565-59-3", "209-280-0", "", 7, 16, 0, 362.95, 13, 1},
    {2, 17618, "CC(C7H16)CC (2,4-dimethylpentane)", "108-08-7", "203-548-0", "", 7, 16, 153, 353.65, 13, 1},
    {3, 17619, "CC(C7H16)CC (3,3-dimethylpentane)", "562-49-2", "209-230-8", "", 7, 16, 138.15, 359.25, 13, 1},
    {5, 18439, "CC(C10H16)CC (adamantane)", "281-23-2", "206-001-4",
     "Adamantan Diamantane Tricyclo[3.3.1.13,7]decane Tricyclo[3.3.1.1(3,7)]decane", 10, 16, 0, 481, 1, 1},
    {6, 17030, "CC(C10H18)CC (cis-decahydronaphthalene)", "91-17-8", "202-046-9",
     "coal liquefaction Perhydronaphthalene decalin cis-decaline Decahydronaphthalene cis-bicyclo[4.4.0]decane)", 10, 18,
     230.2, 443.15, 10, 0},
};

// Seven records in load order, the fifth a separator.
TEST(OrganicsHydrocarbonsP040_Dimethylpentanes, TheRecords) {
  // Fatal on purpose: the loop below reads records by position, which means nothing if the class
  // loaded another number of them.
  ASSERT_EQ(run40().start() + P040_RECORDS, run40().end());
  int curves = 0, singles = 0;
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.name);
    const Material& m = run40().record(r.position);
    expectHydrocarbonIdentity(m, r);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // The sums come from the records, not from the table, so a dropped or added row shows here too:
  // four pentanes of 13, adamantane's 1 and cis-decalin's 10 give 4 * 13 + 1 + 10 = 63.
  EXPECT_EQ(63, curves);
  // Likewise 4 * 1 + 1 + 0 = 5.
  EXPECT_EQ(5, singles);
  // The position ROWS skips. A separator is known by the ID -1 and the break string as its name;
  // it keeps an element family but holds no data.
  const Material& s = run40().record(4);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).curves + countSets(s).singles);
}

// Each dimethylpentane: the density at room temperature, the handbook's
// conductivity to 373.16 K (above every boiling point, as its note says),
// the surface tension by maximum bubble pressure falling over 253 K to
// 353.16 K, the 1949 vapour pressure of the saturated liquid through one
// atmosphere at the boiling point, and the refractive-index block.
TEST(OrganicsHydrocarbonsP040_Dimethylpentanes, TheirSets) {
  // The order matters: entry k must be the record at position k, since the loop finds the sets by
  // uid but the boiling point by position.
  const struct {
    long uid;
    double density;
    std::string densityRef;
    // Ends of the single vapour-pressure segment. They must enclose the record's boiling point, as
    // 285 to 353.2 does 352.35, because the curve is evaluated there.
    double vpLow, vpHigh;
  } PENTANES[] = {
      {17616, 0.674, str(ReferencesGovernment::JRNBS_V36_1946), 285, 353.2},
      {17617, 0.71, "https://en.wikipedia.org/wiki/2,3-Dimethylpentane", 291, 364},
      {17618, 0.69, "https://en.wikipedia.org/wiki/2,4-Dimethylpentane", 286, 354.5},
      {17619, 0.693, str(ReferencesGovernment::JRNBS_V36_1946), 286, 360},
  };
  for (int k = 0; k < 4; ++k) {
    const auto& p = PENTANES[k];
    SCOPED_TRACE(p.uid);
    const BlockOfData& rho = run40().at(p.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(p.density, valueAt(rho, P::DENSITY, 298.15));
    EXPECT_EQ("", std::string(rho.note.text()));
    EXPECT_EQ(p.densityRef, str(rho.getReference()));
    EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& tc = run40().at(p.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run40().phaseLabel(p.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE));
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(tc.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(tc.getReference()));
    EXPECT_EQ("988", str(tc.getAddEditHistoryVersionStr()));
    expectBreakpoints(tc, {248, 373.16});
    // The highest of the four boiling points is 362.95 K, so the range passes each of them and the
    // note applies to all four.
    EXPECT_GT(373.16, run40().record(k).getTbp());
    const BlockOfData& st = run40().at(p.uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972), str(st.getReference()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, {253, 353.16});
    EXPECT_LT(valueAt(st, P::SURFACE_TENSION, 353.16), valueAt(st, P::SURFACE_TENSION, 253));
    const BlockOfData& vp = run40().at(p.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    // The phase number is the one used for conductivity, yet the label differs: a label belongs to
    // the property and phase together.
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run40().phaseLabel(p.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V43_1949), str(vp.getReference()));
    EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
    // The fit yields the logarithm of the pressure: at one atmosphere ln 760 is about 6.63, and
    // valueAt must return the 760 itself.
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    expectBreakpoints(vp, {p.vpLow, p.vpHigh});
    EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, run40().record(k).getTbp()), 1);
    Cycloalkanes::expectIndexBlock(run40(), p.uid, 1e-5);
  }
  // The identifier reads uid, property, phase, orientation; -1 stands for a set without
  // orientations.
  EXPECT_EQ("17616|24|1|-1", str(run40().at(17616, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  const BlockOfData& first = run40().at(17616, P::REFRACTIVE_INDEX_VS_WL, Cycloalkanes::IN_AIR, 0);
  EXPECT_EQ("17616|45|0|0", str(first.getDatasetUniqueIdentifierStr()));
  // For the index against temperature the orientation selects the wavelength: 3 is the 546.1 nm
  // line and 6 the 435.8 nm one.
  const BlockOfData& last = run40().at(17616, P::REFRACTIVE_INDEX_VS_T, Cycloalkanes::IN_AIR, 6);
  EXPECT_EQ("17616|46|0|6", str(last.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("measured at 435.8 nm", run40().orientationLabel(17616, P::REFRACTIVE_INDEX_VS_T, Cycloalkanes::IN_AIR, 6));
  EXPECT_EQ("measured at 546.1 nm", run40().orientationLabel(17616, P::REFRACTIVE_INDEX_VS_T, Cycloalkanes::IN_AIR, 3));
  // The label rounds to one decimal, while the block keeps the wavelength as 546.07 nm. The getter
  // is shared by several quantities; for this property it returns the wavelength.
  EXPECT_DOUBLE_EQ(546.07, run40().at(17616, P::REFRACTIVE_INDEX_VS_T, Cycloalkanes::IN_AIR, 3)
                               .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
