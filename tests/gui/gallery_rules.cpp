// The rules browser on each of its categories.

#include "core/models/rules_text.hpp"
#include "gallery.hpp"
#include "gui/screens/rules_screen.hpp"

using namespace teecard;

namespace {

// Shows the screen first, then switches it to the given category number, so the grabbed window is
// on that category rather than the one it opens on.
QWidget* rulesOn(GuiFixture& f, int category) {
    auto* w = new RulesScreen(f.ctx);
    w->show();
    w->showCategory(category);
    return w;
}

// Category numbers run from 1, and each file name carries its number after rules_, except this
// first, plain one.
const GalleryEntry kRules("rules", [](GuiFixture& f) { return rulesOn(f, 1); });
const GalleryEntry kRulesTee("rules_2_tee", [](GuiFixture& f) { return rulesOn(f, 2); });
const GalleryEntry kRulesFairway("rules_3_fairway", [](GuiFixture& f) { return rulesOn(f, 3); });
const GalleryEntry kRulesHazards("rules_4_hazards", [](GuiFixture& f) { return rulesOn(f, 4); });
const GalleryEntry kRulesInterference("rules_5_interference", [](GuiFixture& f) { return rulesOn(f, 5); });
const GalleryEntry kRulesGreen("rules_6_green", [](GuiFixture& f) { return rulesOn(f, 6); });
const GalleryEntry kRulesMisc("rules_7_miscellaneous", [](GuiFixture& f) { return rulesOn(f, 7); });
// The last shot takes kRulesCategories from rules_text.hpp as its category number instead of a
// literal, unlike the entries above.
const GalleryEntry kRulesCardinal("rules_8_cardinal",
                                  [](GuiFixture& f) { return rulesOn(f, kRulesCategories); });

}  // namespace
