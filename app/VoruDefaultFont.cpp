/*
 * Picks an installed face from a fixed preference list and rebuilds the application's normal font
 * with it. apply() gathers the installed faces by weight, chooseFace() ranks them by normalised
 * name, and the winner is made as a temporary font whose description, read back after creation,
 * goes to the normal font. That font object is changed in place, not replaced.
 */
#include "app/VoruDefaultFont.h"

#include <cstring>
#include <vector>

#include "widgets/FallbackFont.h"

const char* const VoruDefaultFont::PREFERRED_FACES[NUM_PREFERRED_FACES] = {
    "DejaVu Sans [PfEd]", "FreeSans",   "Liberation Sans", "DejaVu Sans",
    "Droid Sans Fallback", "DejaVu",    "Courier",         "Luxi",
    "Liberation",          "Droid Sans", "Nimbus Sans",    "Nimbus",
    "Droid",               "Gothic",     "Sans",           "Helvetica"};

namespace {

const FXuint UPRIGHT = 5;
const FXuint NORMAL_WIDTH = 100;
const FXuint MEDIUM_WEIGHT = 50;
const FXuint NORMAL_WEIGHT = 40;
const FXuint SIZE_POINTS = 9;
// What stands in for a listed face the window system then cannot make.
const char* const STAND_IN_FACE = "FreeSans [unknown]";

// The installed faces of a weight, upright and of normal width.
std::vector<FXString> listFaces(FXuint weight) {
  std::vector<FXString> faces;
  FXFontDesc* fonts = nullptr;
  FXuint n = 0;
  if (FXFont::listFonts(fonts, n, "", weight, UPRIGHT, NORMAL_WIDTH, 0, 0)) {
    for (FXuint i = 0; i < n; ++i) faces.push_back(fonts[i].face);
    FXFREE(&fonts);
  }
  return faces;
}

int findIn(const std::vector<FXString>& faces, bool containing) {
  return faces.empty() ? -1 : VoruDefaultFont::chooseFace(faces.data(), (int)faces.size(), containing);
}

}  // namespace

FXString VoruDefaultFont::normalizedFace(const FXString& face) {
  FXString text = face;
  return FoxCompat::upperCase(text.simplify());
}

int VoruDefaultFont::chooseFace(const FXString* listed, int numListed, bool containing) {
  // The preferences form the outer loop, so their order outranks the order of the installed faces:
  // for "Liberation Sans", "FreeSans" the result is 1, because "FreeSans" is preferred.
  for (const char* preferred : PREFERRED_FACES) {
    const FXString want = normalizedFace(preferred);
    for (int i = 0; i < numListed; ++i) {
      const FXString have = normalizedFace(listed[i]);
      if (containing ? have.find(want) >= 0 : have == want) return i;
    }
  }
  return -1;
}

void VoruDefaultFont::apply(FXApp* app) {
  FXString face;
  std::vector<FXString> medium = listFaces(MEDIUM_WEIGHT);
  int found = findIn(medium, false);
  if (found >= 0) {
    face = medium[found];
  } else {
    std::vector<FXString> normal = listFaces(NORMAL_WEIGHT);
    found = findIn(normal, false);
    // Containing names come last, because a short entry such as "Sans" matches many faces.
    if (found < 0) found = findIn(normal, true);
    if (found >= 0) face = normal[found];
  }
  // Leaves before the normal font is touched, so it stays usable.
  if (face.empty()) return;
  FXFont* chosen = new FXFont(app, face, SIZE_POINTS, NORMAL_WEIGHT, UPRIGHT, FONTENCODING_DEFAULT,
                              NORMAL_WIDTH);
  FXFontDesc description;
  chosen->getFontDesc(description);
  FXFontDesc standIn = description;
  std::strncpy(standIn.face, STAND_IN_FACE, sizeof(standIn.face) - 1);
  FoxCompat::createFont(chosen, standIn);
  // Read back before the delete; the description is a copy and outlives the temporary font.
  chosen->getFontDesc(description);
  delete chosen;
  FXFont* normalFont = app->getNormalFont();
  // The old font resource must be released before the description changes; createFont then makes
  // the new one.
  normalFont->destroy();
  normalFont->setFontDesc(description);
  FoxCompat::createFont(normalFont, FallbackFont::toolkitDefault());
}
