#include "ui/rules_text.hpp"
