#pragma once
// The screenshot gallery's registry: each gallery_<name>.cpp adds its
// screens with a static GalleryEntry; gallery.cpp opens each over the sample
// league and saves <file>.png.

#include <QWidget>
#include <functional>
#include <vector>

#include "gui_fixture.hpp"

struct GalleryScreen {
    const char* file;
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
