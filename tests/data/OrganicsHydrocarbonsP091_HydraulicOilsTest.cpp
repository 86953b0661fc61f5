// The hydraulic and lubricating oils of zDefineOrganicsHydrocarbonsP091:
// the six groups after their separators, each oil with its two data sets
// only (the density at 15 C at phase 0 and the liquid viscosity, ln y in
// 1/T, of its data sheet) and its identifiers; the two Mobil stocks with
// their CAS and EC numbers; the viscosity of each oil back as the
// kinematic viscosity its grade names at 40 C, thinning as it warms.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p091::Oil;
using VN = OrganicsHydrocarbonsTest::p091::ViscosityNote;
namespace p091 = OrganicsHydrocarbonsTest::p091;

const Fluids& run() { return p091::p091Run(); }

constexpr double L = 313, H = 373.16, COLD = 263, WARM = 383.16;

const Oil MOBIL[] = {
    {1, 16159, "Mobil DTE 21 hydraulic oil", "ISO 10", "ISO grade 10", 0.845, L, H, 1, VN::SHEET_40_100, 10},
    {2, 16160, "Mobil DTE 22 hydraulic oil", "ISO 22", "ISO grade 22", 0.852, L, H, 1, VN::SHEET_40_100, 22},
    {3, 16162, "Mobil DTE 24 hydraulic oil", "ISO 32", "ISO grade 32", 0.871, L, H, 1, VN::SHEET_40_100, 32},
    {4, 16163, "Mobil DTE 25 hydraulic oil", "ISO 46", "ISO grade 46", 0.876, L, H, 1, VN::SHEET_40_100, 46},
    {5, 16164, "Mobil DTE 26 hydraulic oil", "ISO 68", "ISO grade 68", 0.881, L, H, 1, VN::SHEET_40_100, 68},
    {6, 16165, "Mobil DTE 27 hydraulic oil", "ISO 100", "ISO grade 100", 0.887, L, H, 1, VN::SHEET_40_100, 100},
    {7, 16161, "Mobil DTE 28 hydraulic oil", "ISO 150", "ISO grade 150", 0.895, L, H, 1, VN::SHEET_40_100, 150},
};

const Oil SHELL[] = {
    {9, 16138, "Shell Tellus S2 MX 22 hydraulic oil", "", "", 0.852, COLD, WARM, 3, VN::SHEET, 22},
    {10, 16139, "Shell Tellus S2 MX 32 hydraulic oil", "", "", 0.854, COLD, WARM, 3, VN::SHEET_WITH_REMARK, 32},
    {11, 16140, "Shell Tellus S2 MX 46 hydraulic oil", "", "", 0.856, COLD, WARM, 3, VN::SHEET_WITH_REMARK, 46},
    {12, 16141, "Shell Tellus S2 MX 68 hydraulic oil", "", "", 0.86, COLD, WARM, 3, VN::SHEET, 68},
    {13, 16142, "Shell Tellus S2 MX 100 hydraulic oil", "", "", 0.87, COLD, WARM, 3, VN::SHEET, 100},
    {15, 16143, "Shell Tellus S3 M 22 hydraulic oil", "", "", 0.85, COLD, WARM, 3, VN::SHEET, 22},
    {16, 16144, "Shell Tellus S3 M 32 hydraulic oil", "", "", 0.855, COLD, WARM, 3, VN::SHEET, 32},
    {17, 16145, "Shell Tellus S3 M 46 hydraulic oil", "", "", 0.865, COLD, WARM, 3, VN::SHEET, 46},
    {18, 16146, "Shell Tellus S3 M 68 hydraulic oil", "", "", 0.87, COLD, WARM, 3, VN::SHEET, 68},
    {19, 16147, "Shell Tellus S3 M 100 hydraulic oil", "", "", 0.875, COLD, WARM, 3, VN::SHEET, 100},
    {21, 16156, "Shell Tellus S4 VX 32 hydraulic oil", "Shell Tellus Arctic", "", 0.88, COLD, WARM, 2, VN::SHEET, 32},
    {23, 16158, "Shell AW hydraulic oil S2 32", "", "", 0.875, L, H, 1, VN::SHEET_40_100, 32},
    {24, 16148, "Shell AW hydraulic oil S2 68", "", "", 0.886, 273, H, 2, VN::SHEET_WITH_REMARK, 68},
    {25, 16149, "Shell Naturelle S2 hydraulic fluid 68", "", "", 0.886, COLD, WARM, 2, VN::SHEET_WITH_REMARK, 68},
    {26, 16150, "Shell Gadinia S3 40", "SAE 40", "", 0.89, L, H, 1, VN::SHEET_40_100, 0},
    {27, 16157, "Shell Turbo Oil T 46", "SAE 40", "", 0.858, L, H, 1, VN::SHEET_40_100, 46},
};

const Oil CITGO[] = {
    {29, 16137, "CITGO AW 32 hydraulic oil", "", "ISO grade 32", 0.86, 293, 333.16, 1, VN::NONE, 32},
    {30, 16166, "CITGO AW 64 hydraulic oil", "", "ISO grade 64", 0.8675, L, H, 1, VN::SHEET_40_100, 64},
    {31, 16167, "CITGO AW 68 hydraulic oil", "", "ISO grade 68", 0.87, L, H, 1, VN::SHEET_40_100, 68},
};

const std::string CITGO_SHEET = "CITGO Lubricants Datasheet";

template <class Each>
void forEachOil(Each each) {
  for (const Oil& o : MOBIL) each(o);
  for (const Oil& o : SHELL) each(o);
  for (const Oil& o : CITGO) each(o);
}

TEST(OrganicsHydrocarbonsP091_HydraulicOils, TheGroupsAfterTheirSeparators) {
  for (int s : {0, 8, 14, 20, 22, 28}) {
    SCOPED_TRACE(s);
    p091::expectSeparator(run(), s);
  }
  // The fourth group holds the one arctic oil.
  EXPECT_EQ(-1, run().record(22).getUniqueID());
  EXPECT_EQ(16158, run().record(23).getUniqueID());
}

TEST(OrganicsHydrocarbonsP091_HydraulicOils, EachOilWithItsDensityAndViscosity) {
  const std::string mobil = str(ReferencesMiscCompanies::MOBIL_OIL_DTE_WEB_SITE);
  const std::string shell = str(ReferencesMiscCompanies::SHELL_OIL_WEB_SITE);
  for (const Oil& o : MOBIL) p091::expectOil(run(), o, mobil, mobil);
  for (const Oil& o : SHELL) p091::expectOil(run(), o, shell, shell);
  p091::expectOil(run(), CITGO[1], CITGO_SHEET, CITGO_SHEET);
  p091::expectOil(run(), CITGO[2], CITGO_SHEET, CITGO_SHEET);
  // CITGO AW 32's viscosity is of a study of sealing systems, not the sheet.
  const std::string sealing = str(run().at(16137, P::VISCOSITY, p091::LIQUID_PHASE).getReference());
  p091::expectOil(run(), CITGO[0], CITGO_SHEET, sealing);
  EXPECT_NE(CITGO_SHEET, sealing);
  EXPECT_NE(std::string::npos, sealing.find("2020"));
}

// The oils' density value note is one text; each oil's two identifiers are
// its unique ID with |24|0|-1 and |26|1|-1.
TEST(OrganicsHydrocarbonsP091_HydraulicOils, OneDensityNoteAndTheIdentifiers) {
  const std::string note = str(run().at(16159, P::DENSITY, p091::DENSITY_PHASE).getNote());
  EXPECT_NE(std::string::npos, note.find("15C"));
  forEachOil([&](const Oil& o) {
    SCOPED_TRACE(o.name);
    EXPECT_EQ(note, str(run().at(o.uid, P::DENSITY, p091::DENSITY_PHASE).getNote()));
    EXPECT_EQ(std::to_string(o.uid) + "|24|0|-1", str(run().at(o.uid, P::DENSITY, p091::DENSITY_PHASE).getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(std::to_string(o.uid) + "|26|1|-1", str(run().at(o.uid, P::VISCOSITY, p091::LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(nullptr, run().find(o.uid, P::DENSITY, p091::LIQUID_PHASE));
    EXPECT_EQ(nullptr, run().find(o.uid, P::VISCOSITY, p091::DENSITY_PHASE));
  });
}

TEST(OrganicsHydrocarbonsP091_HydraulicOils, TheMobilStocks) {
  const auto standard = [](int i, int type) {
    return str(run().record(i).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type));
  };
  EXPECT_EQ("64742-55-8", standard(1, 11));
  EXPECT_EQ("265-158-7", standard(1, 12));
  EXPECT_EQ("64742-54-7 / 64742-65-0", standard(2, 11));
  EXPECT_EQ("265-157-1 / 265-169-7", standard(2, 12));
  EXPECT_NE("", str(run().record(1).getComposition()));
  EXPECT_NE("", str(run().record(2).getComposition()));
  // A composition text names no molecular weight.
  EXPECT_EQ(0, run().record(1).getMolecularWeight());
  for (int i = 3; i < 8; ++i) {
    EXPECT_EQ("", str(run().record(i).getComposition())) << i;
    EXPECT_EQ("", standard(i, 11)) << i;
  }
}

// Back to kinematic viscosity with the 15 C density, each oil holds its
// grade at 40 C within the grade's 10 %, and every curve thins as it warms;
// the SAE 40 engine oil holds 12.5 to 16.3 cSt at 100 C.
TEST(OrganicsHydrocarbonsP091_HydraulicOils, TheViscosityGivesTheGradeAt40C) {
  forEachOil([](const Oil& o) {
    SCOPED_TRACE(o.name);
    const BlockOfData& mu = run().at(o.uid, P::VISCOSITY, p091::LIQUID_PHASE);
    if (o.grade > 0) {
      EXPECT_NEAR(o.grade, p091::kinematicAt(mu, o.density, 313.15), 0.1 * o.grade);
    }
    double before = valueAt(mu, P::VISCOSITY, o.lo);
    for (int j = 1; j <= 10; ++j) {
      const double T = o.lo + (o.hi - o.lo) * j / 10, v = valueAt(mu, P::VISCOSITY, T);
      EXPECT_LT(v, before) << T;
      before = v;
    }
  });
  const double gadinia = p091::kinematicAt(run().at(16150, P::VISCOSITY, p091::LIQUID_PHASE), 0.89, 373.15);
  EXPECT_GE(gadinia, 12.5);
  EXPECT_LT(gadinia, 16.3);
}

}  // namespace
