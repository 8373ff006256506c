#include "ui/chart_series.hpp"
