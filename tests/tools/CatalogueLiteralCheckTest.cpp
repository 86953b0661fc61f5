// The rule that no citation of the catalogue reads like a literal reference
// of the data: it finds a literal that repeats a citation's text, and no
// citation of the whole catalogue reads like any literal reference of the
// whole database.
#include <gtest/gtest.h>

#include "CatalogueLiteralCheck.h"
#include "DataFileParser.h"
#include "DataNameTable.h"
#include "WholeSourceTree.h"
#include "notes/ReferencesBASF.h"

namespace {

const DataNameTable& catalogueNames() { return ToolsTest::catalogueNames(VORU_BINARY_DIR); }

std::vector<std::string> problemsOf(const std::string& sets) {
  DataFileParser parser(catalogueNames());
  DataClassDef def;
  std::string error;
  EXPECT_TRUE(parser.parseClassText("class zDefineTestP00\nrecord\nsetUniqueID 1\n" + sets, "t.vdat", def, error))
      << error;
  return CatalogueLiteralCheck::problems(CatalogueLiteralCheck::literals({def}));
}

}  // namespace

TEST(CatalogueLiteralCheck, FindsAConstantWordedAsALiteral) {
  const std::string constant = ReferencesBASF::BASF_TECHNICAL_DATA_SHEET.text();
  // The constant cited by name, a literal of other words: nothing to report.
  EXPECT_TRUE(problemsOf("single DENSITY 0 \"solid\"\n  ref ReferencesBASF::BASF_TECHNICAL_DATA_SHEET\n  value 1\n"
                         "single ELASTIC_MODULUS 0 \"solid\"\n  ref \"ALBIS GmbH datasheet\"\n  value 2\n")
                  .empty());
  // A literal (alone, or as a part of a joined note) that reads as the constant.
  for (const std::string& text : {"\"" + constant + "\"", "\"" + constant + "\" + \", p12\""}) {
    const std::vector<std::string> found = problemsOf("single DENSITY 0 \"solid\"\n  ref " + text + "\n  value 1\n");
    ASSERT_EQ(found.size(), 1u) << text;
    EXPECT_EQ(found[0].rfind("ReferencesBASF::BASF_TECHNICAL_DATA_SHEET reads \"", 0), 0u) << found[0];
    EXPECT_NE(found[0].find("zDefineTestP00:"), std::string::npos) << found[0];
  }
}

TEST(CatalogueLiteralCheck, NoCitationReadsLikeALiteralReferenceOfTheData) {
  const ToolsTest::SourceTree& tree = ToolsTest::wholeSourceTree(VORU_SOURCE_DIR, VORU_BINARY_DIR);
  ASSERT_EQ(tree.faults, 0);
  ASSERT_GT(tree.classes.size(), 1000u);
  const std::vector<CatalogueLiteralCheck::Literal> literals = CatalogueLiteralCheck::literals(tree.classes);
  EXPECT_GT(literals.size(), 1000u);
  std::string report;
  const std::vector<std::string> problems = CatalogueLiteralCheck::problems(literals);
  for (const std::string& p : problems) report += p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):\n" << report;
}
