// The renderer on texts without markup, most of what the listings, the
// changes files and the export dialogs render: a step with nothing to
// change leaves the text as it is, without a copy.  The heap blocks are
// counted where this program asks the system's allocator for them.
#include <gtest/gtest.h>

#include <cstddef>

#include "catalog/UserLabels.h"

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);

namespace {
bool counting = false;
long blocks = 0;
}  // namespace

extern "C" void* malloc(std::size_t size) {
  if (counting) ++blocks;
  return __libc_malloc(size);
}
extern "C" void* realloc(void* block, std::size_t size) {
  if (counting) ++blocks;
  return __libc_realloc(block, size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  if (counting) ++blocks;
  return __libc_calloc(count, size);
}

namespace {

// The blocks one rendering asks for: the argument's copy, its copy into
// the full form (getLabel without skipUnitConversions) and the result.
constexpr long BLOCKS_OF_A_CALL = 3;

template <class Render>
long blocksOf(Render render) {
  blocks = 0;
  counting = true;
  render();
  counting = false;
  return blocks;
}

}  // namespace

TEST(UserLabelsCopies, ATextWithoutMarkupPassesEveryStepWithoutACopy) {
  const FXString texts[] = {"  ||   20 &#176;C to 100 &#176;C (68 &#176;F to 212 &#176;F)",
                            "  ||   room temperature value", "annealed, longitudinal (L) direction, sheet 1 to 3 mm",
                            ""};
  const OutputOptions::Formatting formatting;
  // The marker texts are made on first use.
  UserLabels::getLabel(UserLabels::HTML_ENCODING, formatting, "$$300K$$ ;deg; ;deg_ns;");
  for (const FXString& text : texts)
    for (int e : {UserLabels::PLAIN_TEXT_ENCODING, UserLabels::UNICODE_ENCODING, UserLabels::HTML_ENCODING}) {
      FXString shown;
      const long n = blocksOf([&] { shown = UserLabels::getLabel(UserLabels::Encoding(e), formatting, text); });
      EXPECT_STREQ(shown.text(), text.text()) << e;
      EXPECT_LE(n, BLOCKS_OF_A_CALL + 1) << text.text() << " encoding " << e;  // + the assignment's
      FXString name;
      EXPECT_LE(blocksOf([&] { name = UserLabels::getCompoWithSubScripts(UserLabels::Encoding(e), text); }),
                BLOCKS_OF_A_CALL + 1)
          << text.text() << " encoding " << e;
    }
}
