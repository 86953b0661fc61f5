// The copolymer Celcon M90 (zDefineAcetalsP06): its record and counts,
// sources and versions and the data of its data sheet (see
// AcetalsM90Support.h).
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsM90Support.h"
#include "data/AcetalsTestSupport.h"

namespace {

using namespace AcetalsTest;

constexpr long M90 = 13260;

const Run& run() { return classRun(6, 1); }

const Record RECORDS[] = {
    {M90, "Celcon M90", 0, 439.15, 0, 54, 9},
};

TEST(AcetalsP06_CelconM90, AppendsOneGradeAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(M90).getComposition()) + " acetal", str(run().byId(M90).getOtherNames()));
  EXPECT_EQ("", str(run().byId(M90).getMaterialNote()));
}

TEST(AcetalsP06_CelconM90, SourcesAndVersions) { expectDataSheetSources(run()); }

TEST(AcetalsP06_CelconM90, TheDataSheetsData) { expectM90Data(run(), M90); }

}  // namespace
