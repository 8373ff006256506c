#pragma once
// The screenshot gallery's registry: gallery.cpp takes every screen of the
// main window's command table; a gallery_<name>.cpp adds views of its own
// with a static GalleryEntry (one named as the screen stands in for the
// plain row). Each opens over the sample league and is saved as <file>.png.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/results/report_output.hpp"
#include "gui_fixture.hpp"

struct GalleryScreen {
    std::string file;
    // Opens the screen (shown) over a fixture that holds the sample league
    // with Adams's round entered; returns the window to grab.
    std::function<QWidget*(GuiFixture&)> open;
};

std::vector<GalleryScreen>& galleryScreens();

struct GalleryEntry {
    GalleryEntry(const char* file, std::function<QWidget*(GuiFixture&)> open) {
        galleryScreens().push_back({file, std::move(open)});
    }
};

// The first printed page as the printer back end draws it on A4 paper at
// 100 dpi with 15 mm margins, shown.
QWidget* printedPage(const teecard::PrintedReport& printed);
