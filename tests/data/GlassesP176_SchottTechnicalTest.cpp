// The Schott technical glasses 8337B to 8412 of zDefineGlassesP176: eight records without separators, each noting
// its annealing, softening and working points (and, but 8366, its dielectric data), its moduli, n_d, expansion group,
// resistivity pair and melt from its lists.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8337B = 10640, S8347 = 10641, S8350 = 14735, S8360 = 14760, S8366 = 14768, S8405 = 10642, S8409 = 14736,
           S8412 = 14737;
const long GLASSES[] = {S8337B, S8347, S8350, S8360, S8366, S8405, S8409, S8412};

const Glasses& classP176() { return oharaClass(176, 8); }

// clang-format off
const CountRow ROWS[] = {
    {S8337B, "Schott 8337B", 7, 6}, {S8347, "Schott 8347", 7, 6}, {S8350, "Schott 8350", 7, 6},
    {S8360, "Schott 8360", 7, 5}, {S8366, "Schott 8366", 7, 0}, {S8405, "Schott 8405", 7, 6},
    {S8409, "Schott 8409", 7, 6}, {S8412, "Schott 8412", 7, 6}};
// clang-format on

TEST(GlassesP176_SchottTechnical, AppendsEightGlasses) {
  const Glasses& g = classP176();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(56, total.curves);
  EXPECT_EQ(41, total.singles);
  for (long uid : GLASSES) {
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << uid;
    EXPECT_TRUE(str(m.getOtherNames()).empty()) << uid;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << uid;
    const bool described = uid == S8337B || uid == S8347 || uid == S8405;
    EXPECT_EQ(described, !str(m.getComposition()).empty()) << uid;
    expectSchottSets(g, uid);
  }
  EXPECT_EQ(str(g.byId(S8337B).getComposition()), str(g.byId(S8347).getComposition()));
  EXPECT_EQ(nullptr, g.find(S8360, P::THERMAL_CONDUCTIVITY, 0));
}

// The notes name no strain point and, but 8366's, end in the dielectric data; the Tg lies within 40 K of the annealing
// point, as a glass's does (8409's 5 K above it).
TEST(GlassesP176_SchottTechnical, NotesNameThePointsAndTheDielectricData) {
  const Glasses& g = classP176();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    const std::string note = str(g.byId(uid).getMaterialNote());
    const std::vector<int> points = schottPointsOf(note);
    EXPECT_EQ(0, points[0]);
    EXPECT_LT(points[1], points[2]);
    EXPECT_LT(points[2], points[3]);
    EXPECT_NEAR(points[1] + 273.15, g.byId(uid).getTg(), 40.0);
    EXPECT_EQ(uid != S8366, note.find(", at 1 ") != std::string::npos);
  }
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(0, 480, 675, 1015)), str(g.byId(S8366).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(0, 465, 705, 1085) + ", " +
                UserLabels::DC_DF_single_value("1 kHz", "4.7", "0.0022")),
            str(g.byId(S8337B).getMaterialNote()));
}

// The brochure's glasses give their expansion from a mean CTE alone ("limited data") and their resistivity at 250 and
// 350 C only; the technical lists' glasses their measured expansion.
TEST(GlassesP176_SchottTechnical, ExpansionResistivityAndMelt) {
  const Glasses& g = classP176();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    expectSchottExpansion(g, uid);
    expectSchottMelt(g, uid);
    const bool brochure = str(g.at(uid, P::DL_L, 0).getReference()) == str(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET);
    const bool limited = brochure && uid != S8366;
    EXPECT_EQ(limited ? "limited data" : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L),
              str(g.at(uid, P::MTE, 0).getNote()));
    EXPECT_EQ(limited ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)
                      : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L),
              str(g.at(uid, P::DENSITY, 0).getNote()));
    expectSchottResistivity(g, uid, brochure ? schottLimitedResistivityNote() : FXString());
    DataTest::forEachDataSet(g.byId(uid), [&](int, int, int, const BlockOfData& d) {
      EXPECT_EQ(str(g.at(uid, P::DL_L, 0).getReference()), str(d.getReference()));
    });
  }
  EXPECT_EQ(str(FXString(ReferencesGlasses::SCHOTT_GLASS_CHEM_INDUSTRY_ELECTRICAL_ENGG).trim()),
            str(g.at(S8360, P::DL_L, 0).getReference()));
  EXPECT_EQ(setTexts(g.at(S8350, P::DL_L, 0)), setTexts(g.at(S8360, P::DL_L, 0)));
  EXPECT_EQ(setTexts(g.at(S8337B, P::DL_L, 0)), setTexts(g.at(S8409, P::DL_L, 0)));
  EXPECT_NE(str(g.at(S8337B, P::DL_L, 0).getNote()), str(g.at(S8409, P::DL_L, 0).getNote()));
  // The pair of 8337B at 250 C, 1.585E+07 ohm-m.
  EXPECT_NEAR(1.585e7, DataChecker::value(g.at(S8337B, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 523),
              0.001e7);
}

// The moduli related through E and Poisson's ratio; the conductivity a single value, at 90 C in the technical lists.
TEST(GlassesP176_SchottTechnical, ModuliConductivityAndIndex) {
  const Glasses& g = classP176();
  for (long uid : GLASSES) {
    if (uid == S8366) continue;
    SCOPED_TRACE(uid);
    expectSchottModuli(g, uid, 0.01);
    const BlockOfData& nd = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(nd.isSinglePointData());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), g.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0));
    if (uid == S8360) continue;
    const bool lists = str(g.at(uid, P::DL_L, 0).getReference()) != str(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET);
    EXPECT_EQ(lists, str(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote()).find("at $$90C$$") == 0);
  }
}

}  // namespace
