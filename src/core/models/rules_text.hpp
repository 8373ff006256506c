#pragma once
// The rules and penalties browser's fixed table of texts.

#include <string>
#include <vector>

namespace teecard {

// A category of the rules browser: its title and its lines, each shown as
// stored, leading blanks included.
struct RulesCategory {
    std::string title;
    std::vector<std::string> lines;
};

inline constexpr int kRulesCategories = 8;

// The categories in their fixed order, "Golf Equipment" first.
const std::vector<RulesCategory>& rulesCategories();

// Category k, 1 to kRulesCategories.
const RulesCategory& rulesCategory(int k);

}  // namespace teecard
