// Fuzz target of the plot text markup: axis titles, unit texts and notes
// come from data files and typed text.  The parsers must never write past
// the caller's arrays, whatever the carets, tags and bytes.
//
// Build (not part of the normal build), e.g.:
//   clang++ -std=c++17 -fsanitize=fuzzer,address -I. -Ibuild/gen $(pkg-config --cflags fox) \
//     fuzz/PlotMarkupFuzz.cpp <voru_core sources or library> $(pkg-config --libs fox)
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "plot/GraphicsTextUtilities.h"
#include "plot/MakePlotImage.h"

namespace {

constexpr int GUARD = 2;
const char* const GUARD_TEXT = "guard";

template <int N>
struct Parts {
  FXString parts[N + GUARD];
  GraphicsTextUtilities::TEXT_POSITION levels[N + GUARD];
  Parts() {
    for (int i = N; i < N + GUARD; ++i) {
      parts[i] = GUARD_TEXT;
      levels[i] = GraphicsTextUtilities::SUBSCRIPT_2;
    }
  }
  void check(int count, int limit) const {
    if (count < 0 || count > limit) abort();
    for (int i = N; i < N + GUARD; ++i)
      if (parts[i] != GUARD_TEXT || levels[i] != GraphicsTextUtilities::SUBSCRIPT_2) abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const FXString text((const FXchar*)data, (FXint)size);
  // The first byte picks how many entries the caller offers.
  const int maxParts = size > 0 ? data[0] % 24 : 0;
  {
    Parts<24> p;
    int count = 0;
    bool raised = false;
    GraphicsTextUtilities::parseStringForExponents(maxParts, text, count, p.levels, p.parts, raised);
    p.check(count, maxParts);
    // The extra entries of the caller's arrays beyond maxParts stay as they were.
    for (int i = maxParts > 1 ? maxParts : 1; i < 24; ++i)
      if (!p.parts[i].empty()) abort();
  }
  {
    Parts<MakePlotImage::MAX_Y_TITLE_PARTS> p;
    int count = 0;
    bool raised = false;
    GraphicsTextUtilities::parseStringForExponents(MakePlotImage::MAX_Y_TITLE_PARTS, text, count, p.levels, p.parts,
                                                   raised);
    p.check(count, MakePlotImage::MAX_Y_TITLE_PARTS);
  }
  // The title and note splitters of the renderer need no display.
  for (int unicode = 0; unicode < 2; ++unicode) {
    MakePlotImage plot(nullptr, false, nullptr, "x", "y", size > 1 ? data[1] % 12 : 0, size > 2 ? data[2] % 52 : 0,
                       PlotOptions());
    plot.setData(unicode == 1);
    Parts<MakePlotImage::MAX_TITLE_PARTS> note, xTitle, yTitle;
    int count = 0;
    plot.parsePlotNoteString(size > 3 && (data[3] & 1), size > 3 && (data[3] & 2), text, count, note.parts,
                             note.levels);
    note.check(count, MakePlotImage::MAX_TITLE_PARTS);
    count = 0;
    plot.parseXaxisTemperatureLabelString(text, count, xTitle.parts, xTitle.levels);
    xTitle.check(count, MakePlotImage::MAX_TITLE_PARTS);
    count = 0;
    bool raised = false;
    plot.parseYaxisMteCteLabelString(text, count, yTitle.parts, yTitle.levels, raised);
    yTitle.check(count, MakePlotImage::MAX_TITLE_PARTS);
  }
  return 0;
}
