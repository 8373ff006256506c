// The settings screen on each of its tabs and enlarged, and the backup
// screen in both modes.

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "gallery.hpp"
#include "gui/screens/backup_screen.hpp"
#include "gui/screens/settings_screen.hpp"

using namespace teecard;

namespace {

// Settings a club would have made.
QWidget* settingsOnTab(GuiFixture& f, int tab) {
    // The workspace settings are changed before the screen is created, so these values are in
    // place when it opens.
    SettingsRecord& s = f.ws.settings();
    s.CalcHandicaps = 'Y';
    s.AllowStats = 'Y';
    s.UsHandicap = 'Y';
    s.QuotaAllow = {0, 1, 2, 4, 6, 8};
    s.HhMultiplier = 2.75f;
    s.HiddenHoles = {2, 5, 7, 11, 14, 18};
    s.SkinsWager = 48;
    s.SkinsCarry = 'Y';
    const char* title = "Pine Valley Golf Club";
    // Copies the 21 characters one by one with no terminator written, so any bytes of OwnerTitle
    // past them keep what they held.
    for (int i = 0; title[i]; ++i) s.OwnerTitle[std::size_t(i)] = title[i];
    auto* w = new SettingsScreen(f.ctx);
    w->show();
    // Tab indices run from 0; going by the entry names below, 1 is quota, 2 hidden holes and 3
    // wagers.
    w->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(tab);
    return w;
}

const GalleryEntry kDflt("dflt", [](GuiFixture& f) { return settingsOnTab(f, 0); });
const GalleryEntry kDfltQuota("dflt_quota", [](GuiFixture& f) { return settingsOnTab(f, 1); });
const GalleryEntry kDfltHidden("dflt_hidden", [](GuiFixture& f) { return settingsOnTab(f, 2); });
const GalleryEntry kDfltWagers("dflt_wagers", [](GuiFixture& f) { return settingsOnTab(f, 3); });
// The enlarged shot uses the hidden-holes tab, grown by half in each direction; integer division
// drops any remainder.
const GalleryEntry kDfltEnlarged("dflt_enlarged", [](GuiFixture& f) {
    QWidget* w = settingsOnTab(f, 2);
    w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
    return w;
});

const GalleryEntry kBkup("bkup", [](GuiFixture& f) -> QWidget* {
    auto* w = new BackupScreen(f.ctx, BackupMode::Backup);
    w->show();
    return w;
});
// Restore mode with Option3 clicked before a path is typed into Text1, as the file name's restore
// from another place.
const GalleryEntry kBkupRestore("bkup_restore_other", [](GuiFixture& f) -> QWidget* {
    auto* w = new BackupScreen(f.ctx, BackupMode::Restore);
    w->show();
    w->findChild<QRadioButton*>("Option3")->click();
    w->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("/MEDIA/BACKUP/LEAGUE/"));
    return w;
});

}  // namespace
