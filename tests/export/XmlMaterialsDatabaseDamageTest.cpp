// A database file damaged on disk but still readable is refused, with a
// notice that names the file and the line where the damage starts.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "export/XmlDatabaseDamage.h"
#include "export/XmlMaterialsDatabase.h"
#include "tests/export/DatabaseFileFixtures.h"
#include "tests/support/ProgramRunSupport.h"

using namespace DatabaseFileFixtures;

namespace {

std::string write(const std::string& name, const std::string& bytes) {
  static const std::string dir = ProgramRun::makeTempDir();
  const std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The line a damage notice names, 0 when it names none.
int lineNamed(const std::string& text) {
  const size_t at = text.find("is damaged at line ");
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 19);
}

}  // namespace

TEST(XmlMaterialsDatabaseDamage, EveryDamageIsReportedWithItsPlace) {
  for (bool workbench : {false, true}) {
    for (const Damage& d : damages(workbench)) {
      SCOPED_TRACE(std::string(workbench ? "Workbench, " : "SOLIDWORKS, ") + d.name);
      const std::string path = write(workbench ? "lab.xml" : "lab.sldmat", d.text);
      XmlMaterialsDatabase db(workbench);
      EXPECT_FALSE(db.read(path.c_str()));
      EXPECT_EQ(db.count(), 0);
      ASSERT_FALSE(db.notices.empty());
      const XmlMaterialsDatabase::Notice& n = db.notices.back();
      EXPECT_TRUE(n.error);
      EXPECT_STREQ(n.title.text(), "File error");
      const std::string text = n.text.text();
      EXPECT_NE(text.find(path), std::string::npos) << text;
      if (d.line == 0) {
        EXPECT_NE(text.find("Some XML is missing in:"), std::string::npos) << text;
      } else if (d.foundOnItsLine) {
        EXPECT_EQ(lineNamed(text), d.line) << text;
      } else {
        EXPECT_GE(lineNamed(text), d.line) << text;
      }
    }
  }
}

// A value in a database file is a plain decimal number, as every CAD and
// FEA program reads one; what strtod would also take is none.
TEST(XmlMaterialsDatabaseDamage, NumbersArePlainDecimalNumbers) {
  for (const char* number : {"7850", "2.1e+011", "-.5", "1.", "+3E-7", "00000e+11"})
    EXPECT_TRUE(XmlDatabaseDamage::isNumber(number, (FXint)strlen(number))) << number;
  for (const char* none : {"", "nan", "inf", "0x1p3", "1e", "1.2.3", " 1", "7.8#!q0e+03", "1,5", "."})
    EXPECT_FALSE(XmlDatabaseDamage::isNumber(none, (FXint)strlen(none))) << none;
}
